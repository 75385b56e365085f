#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

class BaseComponent;
class ButtonRectDragComponent;
class ButtonRectTapComponent;
class ButtonRectTextureComponent;
class ColoredRectComponent;
class ImageComponent;
class TextRectComponent;

namespace platform {
class Texture;
}

// How a photo was last looked at in the close-up: zoomed or not, where (its centre in fractions
// of the virtual screen, so it survives resizes) and how far. Kept for the level only.
struct AlbumZoomRecord {
  bool bIsZoomed = false;
  platform::Vec2 PositionRel;
  double ZoomLevel = 3.1;
};

// The photo album: a window of six pages of four photos, each a polaroid print taped onto the
// page. Two arrows turn the pages; a tap on a photo lifts it into a close-up, where it can be
// zoomed and panned, stepped to its neighbours or thrown away. The photos come from the camera's
// records in the main store and their files in the user data folder; only the photos of the page
// on screen exist as components.
//
// The work is shared out over several files: the window and its layout (AlbumUI.cpp), pages and
// page turns (AlbumPages.cpp), building and placing one photo (AlbumPagePhotos.cpp), the
// close-up (AlbumCloseUp.cpp), zoom, pan and pinch (AlbumCloseUpZoom.cpp) and throwing a photo
// away (AlbumDeletion.cpp). Every tap and drag handler returns at once while an album animation
// (bIsAnimatingAlbum) or a window fade runs.
class AlbumUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;
  static constexpr int NumberOfPages = 6;
  static constexpr int PhotosPerPage = 4;
  static constexpr int MaxPhotos = AlbumPhotoRecord::MaxPhotos;
  // The page image: left edge, reciprocal right edge and top of the interface screen; its height
  // follows its aspect.
  static constexpr Vector4QVL PageConstraints{0.1215, 1.12, 0.015, Vector4QVL::FreeEdge};
  static constexpr double PageAR = 1.52;
  // Close-up constants.
  static constexpr double MaxPinchScale = 7.5;
  static constexpr double ZoomedThreshold = 3.41;
  static constexpr double CloseUpCoverAlpha = 0.4;
  static constexpr double CloseUpPageArrowAlpha = 0.65;
  static constexpr double SlideOffset = 0.55;
  static constexpr double SnapBackTime = 0.125;

  AlbumUI();

  // The popup base's opening; when it begins, the close-up controls are readied: shown for the
  // photo in close-up, else hidden, with the page arrows for the current page.
  bool FadeInWindow() override;
  // When the close begins, the icon bar's album icon plays its closing animation with its sound
  // and, once the window has faded, is drawn at its normal draw order again.
  bool FadeOutWindow() override;
  // Closes the window, except while an album animation runs.
  void WindowBackground(const std::string& ButtonID) override;
  // The base's handling, then the ends of the close-up's scale animations.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;

  // After the camera stored photo number NewNumberOfScreenshots: the album shows that photo's
  // page (floor((n - 1) / 4), held to 0 to 5), builds it and counts it, also for the camera. A
  // close-up, or any album animation, ends at once. A window opened meanwhile takes taps as one
  // opened now does; a closed one takes none.
  void UpdateAlbumOnScreenshot(int NewNumberOfScreenshots);
  // The album's count and the camera's.
  void SetNumberOfScreenshots(int NewNumberOfScreenshots);

  // Pages (AlbumPages.cpp).
  // Turns one page (PageTurnDir -1 or +1) with a cross-fade; FadeTimeMult 0 turns at once.
  // "AlbumPosition" is stored at once.
  void TurnPage(int PageTurnDir, double FadeTimeMult = 1.0, bool bShouldSetEnableStateOfComponents = true,
                bool bShouldUnlockAlbum = true);
  void FadeInAlbumPage(int AlbumPageToFade, int AlbumPageToDelete, double FadeTimeMult = 1.0,
                       bool bShouldUnlockAlbum = true);
  void AlbumTapLeftArrow(const std::string& ButtonID);
  void AlbumTapRightArrow(const std::string& ButtonID);
  // The page image "AlbumImage<p>", placed for wide windows too.
  void SetupMainAlbumImage(int PageNum, double AlphaOverride = 1.0);
  // Removes the photos of the page with their children.
  void RemovePolByPage(int Page);
  // Builds the photos of slots StartOffset to EndOffset - 1 of the page that exist.
  void SetupImages(int PageNum, double AlphaOverride = 1.0, int StartOffset = 0, int EndOffset = PhotosPerPage);
  // Page arrows by page (both locked with bForceCloseUpMode); with no photo in close-up the
  // page's photos take taps and the close-up background does not, else the other way round.
  void SetEnableStateOfComponents(int PassedFocusedPolImageInt, bool bForceCloseUpMode = false);
  void SetAlbumArrowEnabled(bool bIsLeftEnabled, bool bIsRightEnabled);
  void SetAlbumLabelTextAlphas();
  // The page arrows, label, label texts, finger-mode areas and close-up controls go on top.
  void RaiseNeededComponents();
  // The last page that holds photos: page 0 for an empty album.
  int GetLastPageWithPhotos() const;

  // Layout (AlbumUI.cpp).
  // Places every control inside the current page image's box.
  void SetPositionOfCustomComponents();
  // The page image (and the shadow) on a window wider than 16:9: raised and shrunk a little.
  void OffsetAlbumIfNeeded(int Page);
  // The on-screen pixel box of the page images (all pages share it).
  Vector4QVL GetAlbumPageBox() const;

  // Photos (AlbumPagePhotos.cpp).
  // The record of photo g; an unset record is stored as the default.
  AlbumPhotoInfo GetCachedScreenshotInfoForImage(int g);
  // Builds photo g from its record and file in the slot; without loading, sets up the existing
  // photo for a new slot (after a deletion).
  void SetupScreenshotByIndex(int g, int Slot, double AlphaOverride = 1.0, bool bShouldLoadImages = true);
  // Places photo g in its slot, or at the album centre (moved by OffsetX page widths) when it is
  // in close-up or bForceImageInFocus. Null, with a log line, when the photo has no frame.
  ImageComponent* SetPositionOfImageByIndex(int g, int Slot, bool bForceImageInFocus = false, double OffsetX = 0.0,
                                            double ImageAlphaOverride = 1.0);
  // The warp and vintage looks of the slot, and the slot's own rotation.
  void SetShaderForImage(int g, int Slot);
  void SetTapeAndPinForImageByType(int g, int Slot, int Type);
  // By the cached type; 0, with a log line, for a photo not built yet.
  int GetNumAttachmentsForPolImage(int g) const;
  // The resting size of a frame in pixels.
  platform::Vec2 GetWidthAndHeightOfImages() const;
  // The centre of the book, moved by fractions of the page image.
  platform::Vec2 GetAlbumCenterPos(platform::Vec2 Offset = {}) const;
  // Places every photo of the current page again.
  void SetPositionOfImages();
  ImageComponent* GetPolImage(int g) const;

  // Close-up (AlbumCloseUp.cpp).
  void TapOnImage(const std::string& ButtonID);
  void AlbumCloseUpX(const std::string& ButtonID);
  void AlbumCloseUpLeftArrow(const std::string& ButtonID);
  void AlbumCloseUpRightArrow(const std::string& ButtonID);
  // From the photo in close-up to its neighbour (-1 previous, +1 next), turning the page when
  // the neighbour lies on another.
  void SwapImageAnimation(int WhichSide);
  // Tapes and clip of photo g to NewAlpha times their own alpha.
  void FadeAllAttachments(int g, double NewAlpha, double AnimTime);
  void SetEnableStateOfCloseUpArrows(int g);
  void RaiseAllCloseUpButtons();
  // A photo without a record counts as not zoomed, at the album centre, at 3.1.
  bool GetIsZoomedFromZoomInfoDict(int g) const;
  platform::Vec2 GetZoomPositionFromZoomInfoDict(int g) const;
  double GetZoomLevelFromZoomInfoDict(int g) const;
  void SetZoomInfoDictByIndex(int g, bool bIsZoomed, platform::Vec2 PositionAbs, double ZoomLevel);

  // Zoom, pan and pinch (AlbumCloseUpZoom.cpp).
  void AlbumCloseUpZoom(const std::string& ButtonID);
  void DragScreenshotButtonUpClose(const std::string& ComponentID, const std::string& EventID,
                                   const DragPayload& DelPos);
  void DragScreenshotButtonUpCloseForMultitouch(const std::string& ComponentID, const std::string& EventID,
                                                const DragPayload& MultitouchParams);
  // Clamps the focused photo's centre into the pan boundary, moving the photo itself or (finger
  // mode) the drag area that carries it.
  void ProjectZoomedScreenshotToBoundary(bool bMoveDragArea = false);
  void SetFocusedImageZoomLevel(double ZoomLevel);
  // A single point at 3.1 that grows with the zoom level.
  void SetBoundaryForZoomedImageByZoomLevel();
  void SetDimensionOfScreenshotButtonUpClose();
  void SetMultitouchBackgroundBlocker(bool bSetComponentPosition = true, bool bRaiseComponents = false);

  // Throwing a photo away (AlbumDeletion.cpp).
  void AlbumCloseUpTrash(const std::string& ButtonID);
  // The photo's file and record go; every later photo moves down one place, on screen and in the
  // records, and the count drops by one.
  void DeleteImage(int ImageNum);
  // Gives photo OldPolNum's components the IDs of NewPolNum (plus the suffix). Returns the frame,
  // or null with a log line.
  ImageComponent* RenamePolaroid(int OldPolNum, int NewPolNum, const std::string& AdditionalAppend = "");

  // Sounds.
  void PlayChangePageSound();
  void PlayChangePolaroidSound();
  void PlayPickupPaperSound();
  void PlayPlacePaperSound();
  void PlayTrashPolaroidSound();

  int CurrentPage = 0;
  int NumberOfScreenshots = 0;
  int FocusedPolImageInt = -1;
  platform::Ref<ImageComponent> FocusedPolImageComponent;
  bool bIsAnimatingAlbum = false;
  bool bUseMultitouch = false;
  double LabelTextAlpha = 0.525;
  double AttachmentAlpha = 0.775;
  double FocusedImageScale = 3.1;
  double ZoomImageScale = 6.2;
  double CurrZoomLevel = 3.1;
  bool bIsZoomedIn = false;
  double CloseUpAnimTime = 0.45;
  double PageTurnAnimTime = 0.45;
  double PageSwapAnimTime = 0.4;
  double AnimPageLesserScale = 0.75;
  // A focus, put-back or zoom animation awaits its scale completion.
  bool bHasAnimatedFocusedScreenshot = false;
  // A snap-back after a pinch awaits its scale completion.
  bool bHasAnimatedOnMultitouchEnd = false;
  // By photo number, for the level: attachment type, resting rotation (degrees, not wrapped),
  // resting centre (fractions of the page image).
  std::map<int, int> ImageAttachments;
  std::map<int, double> CachedPolImageBaseRots;
  std::map<int, platform::Vec2> CachedPolImageCenterXYs;
  std::map<int, AlbumZoomRecord> ZoomInfoDict;
  platform::Vec2 AlbumCenterXYAbs;
  platform::Vec2 AlbumCenterXYRel;
  // Pixels (left, top, right, bottom).
  Vector4QVL AlbumBoundaryRectForZoom;

  platform::Ref<ButtonRectTapComponent> CloseUpBackground;
  platform::Ref<ColoredRectComponent> CloseUpCover;
  platform::Ref<ButtonRectTextureComponent> AlbumArrowLeftButton;
  platform::Ref<ButtonRectTextureComponent> AlbumArrowRightButton;
  platform::Ref<ButtonRectTextureComponent> CloseUpLeftArrow;
  platform::Ref<ButtonRectTextureComponent> CloseUpRightArrow;
  platform::Ref<ButtonRectTextureComponent> CloseUpXButton;
  platform::Ref<ButtonRectTextureComponent> CloseUpTrashButton;
  platform::Ref<ButtonRectTextureComponent> CloseUpZoomButton;
  platform::Ref<ButtonRectDragComponent> ScreenshotButtonUpClose;

 protected:
  void Ready() override;

 private:
  void BuildComponents();
  // A button with the faces "<FacePrefix>_Normal.png", "_Hover.png" and "_Pressed.png" and, unless
  // DisabledFace is empty, the disabled face "<FacePrefix><DisabledFace>".
  ButtonRectTextureComponent* LoadAlbumButton(const std::string& ID, const std::string& FacePrefix,
                                              void (AlbumUI::*Handler)(const std::string&),
                                              const std::string& DisabledFace);
  // The five close-up controls, in the order they are raised.
  std::vector<ButtonRectTextureComponent*> GetCloseUpControls() const;
  std::vector<BaseComponent*> GetMultitouchBackgrounds() const;
  void SetZoomButtonFaces(bool bShowZoomOut);
  void ShowCloseUpControls(bool bShow);
  void LockCloseUpControls(bool bLock);
  // What an opening window unlocks beyond the popup base: the close-up controls of the photo in
  // close-up, or else the page's photos and arrows, with the close-up controls hidden and locked.
  void SetInteractionOfOpenWindow();
  // Ends a close-up at once, without animation: focus cleared, controls locked and invisible,
  // cover off, page arrows back.
  void EndCloseUpAtOnce();
  // Removes every photo component (of any page, also one leaving with a suffix) and every page
  // image.
  void RemoveAllPagesAtOnce();
  // Puts photo g back into its slot at once: scale 1, resting centre and rotation, tapes shown.
  void PutPhotoBackAtOnce(int g);

  // Alpha fades and animations of the window's components; each falls back to setting the end
  // value at once (a scale animation then still reports its end) when its manager is missing.
  void FadeComponent(BaseComponent* Component, double NewAlpha, double Time);
  void FadeFace(ButtonRectTextureComponent* Button, double NewAlpha, double Time);
  void MoveFrame(ImageComponent* Frame, platform::Vec2 Target, double Time);
  void ScaleFrame(ImageComponent* Frame, double Scale, double Time);
  void RotateFrame(ImageComponent* Frame, double Degrees, double Time);
  // Runs Step after Seconds, unless UpdateAlbumOnScreenshot ended the sequence meanwhile.
  void After(double Seconds, std::function<void()> Step);

  // The photo tap areas of the current page, by photo number.
  std::vector<std::pair<int, ButtonRectTapComponent*>> GetPageTapAreas() const;
  // The photo's centre in fractions of the virtual screen and back.
  platform::Vec2 ToRelative(platform::Vec2 PositionAbs) const;
  platform::Vec2 ToAbsolute(platform::Vec2 PositionRel) const;
  platform::Vec2 GetRestingCentre(int g) const;
  double GetRestingRotation(int g) const;
  // Photo g's number from "ScreenshotButton_<g>"; -1 when it is not one.
  static int GetPhotoNumberFromButtonID(const std::string& ButtonID);
  void FinishScaleAnimation();

  // Raised by UpdateAlbumOnScreenshot, so that the steps still waiting of an interrupted
  // sequence do nothing.
  int SequenceSerial = 0;
  std::shared_ptr<platform::Texture> LookupTable;
  bool bHasLookedForLookupTable = false;
};
