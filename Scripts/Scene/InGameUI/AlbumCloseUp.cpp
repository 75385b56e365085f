// The album's close-up: lifting a photo off the page, putting it back, stepping to its
// neighbours, and what each photo remembers of its zoom.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// AlbumCloseUpZoom looks up the tap areas with its own copy of this text, so both must change
// together.
constexpr const char* TapAreaPrefix = "ScreenshotButton_";
// Shares of the close-up time.
constexpr double TapeFadeShare = 0.32;
constexpr double ControlsInShare = 0.35;
// The controls are faded out at 0.65 of the close-up time, well before AlbumCloseUpX hides them at
// 0.9.
constexpr double ControlsOutShare = 0.65;
// An absolute time, not a share of the close-up time like the values above.
constexpr double ArrowFaceFadeTime = 0.2;
// Stands in for upright when a photo rests at half a turn or more.
constexpr double StraightTurn = 359.9;

// AttachmentID(3, 1) gives PolImage3_Attachment1, the name FadeAllAttachments looks up.
std::string AttachmentID(int Photo, int Index) {
  return "PolImage" + std::to_string(Photo) + "_Attachment" + std::to_string(Index);
}

}  // namespace

// Returns the number after the prefix, or -1 if the rest is not entirely a non-negative int.
// ScreenshotButton_12 gives 12, while an empty number, 12x, -3 and a number too large for an int
// all give -1.
int AlbumUI::GetPhotoNumberFromButtonID(const std::string& ButtonID) {
  if (!ButtonID.starts_with(TapAreaPrefix)) return -1;
  const std::string_view Number = std::string_view(ButtonID).substr(std::string_view(TapAreaPrefix).size());
  int Photo = -1;
  const auto [Stop, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Photo);
  if (Error != std::errc() || Stop != Number.data() + Number.size() || Photo < 0) return -1;
  return Photo;
}

// Zoom records hold positions in this relative form, and ToAbsolute converts them back on each
// read. Without a screen manager both return a default Vec2.
Vec2 AlbumUI::ToRelative(Vec2 PositionAbs) const {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  return Screens != nullptr ? Screens->GetLeadingTopForUIXY(PositionAbs) : Vec2{};
}

Vec2 AlbumUI::ToAbsolute(Vec2 PositionRel) const {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  return Screens != nullptr ? Screens->GetUIXYForLeadingTop(PositionRel) : Vec2{};
}

// The photo's centre on the page in absolute coordinates. A cached centre wins over the layout's
// default for the slot. Both are fractions of the page box: with a page starting at x 100 and 800
// wide, a centre of 0.25 lands at 300.
Vec2 AlbumUI::GetRestingCentre(int g) const {
  const auto Found = CachedPolImageCenterXYs.find(g);
  const Vec2 Centre = Found != CachedPolImageCenterXYs.end()
                          ? Found->second
                          : AlbumPhotoLayout::GetPositionForIndex(g, g % PhotosPerPage);
  const Vector4QVL Page = GetAlbumPageBox();
  return {Page.X + Centre.x * Page.GetSize().x, Page.Y + Centre.y * Page.GetSize().y};
}

double AlbumUI::GetRestingRotation(int g) const {
  const auto Found = CachedPolImageBaseRots.find(g);
  return Found != CachedPolImageBaseRots.end() ? Found->second : 0.0;
}

// Zoom records

bool AlbumUI::GetIsZoomedFromZoomInfoDict(int g) const {
  const auto Found = ZoomInfoDict.find(g);
  if (Found == ZoomInfoDict.end()) {
    Log::Line("No zoom record for photo " + std::to_string(g) + ": not zoomed");
    return false;
  }
  return Found->second.bIsZoomed;
}

// Without a record the photo goes to the album centre, which SetDimensionOfScreenshotButtonUpClose
// last worked out.
Vec2 AlbumUI::GetZoomPositionFromZoomInfoDict(int g) const {
  const auto Found = ZoomInfoDict.find(g);
  return Found != ZoomInfoDict.end() ? ToAbsolute(Found->second.PositionRel) : AlbumCenterXYAbs;
}

double AlbumUI::GetZoomLevelFromZoomInfoDict(int g) const {
  const auto Found = ZoomInfoDict.find(g);
  return Found != ZoomInfoDict.end() ? Found->second.ZoomLevel : FocusedImageScale;
}

// Replaces the whole record, so the caller must pass all three values even if one changed. The
// position comes in absolute and is stored relative.
void AlbumUI::SetZoomInfoDictByIndex(int g, bool bIsZoomed, Vec2 PositionAbs, double ZoomLevel) {
  ZoomInfoDict[g] = {bIsZoomed, ToRelative(PositionAbs), ZoomLevel};
}

// Controls

void AlbumUI::RaiseAllCloseUpButtons() {
  // Order matters: the controls are raised after the background areas and so end up over them.
  for (BaseComponent* Area : GetMultitouchBackgrounds()) Area->RaiseComponent();
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) Control->RaiseComponent();
}

// Locks the left arrow on photo 0 and the right one on the last photo. With 5 photos, photo 4
// gives 4 < 4 and locks the right arrow; a single photo locks both.
void AlbumUI::SetEnableStateOfCloseUpArrows(int g) {
  for (const auto& [Arrow, bUsable] : {std::pair{CloseUpLeftArrow.Get(), g > 0},
                                       std::pair{CloseUpRightArrow.Get(), g < NumberOfScreenshots - 1}}) {
    if (Arrow == nullptr) continue;
    // The face's alpha multiplies with the control's, so a locked arrow stays invisible.
    FadeFace(Arrow, bUsable ? 1.0 : 0.0, ArrowFaceFadeTime);
    if (bUsable) {
      Arrow->UnlockInteraction();
    } else {
      Arrow->LockInteraction();
    }
  }
}

// NewAlpha is a share of the attachment's own full alpha, not the final value: 1.0 brings a paper
// clip back to ClipAlpha and the other types to AttachmentAlpha.
void AlbumUI::FadeAllAttachments(int g, double NewAlpha, double AnimTime) {
  const auto Type = ImageAttachments.find(g);
  if (Type == ImageAttachments.end()) {
    Log::Line("ERROR: no attachment type cached for photo " + std::to_string(g) + " (FadeAllAttachments)");
    return;
  }
  const double OwnAlpha =
      Type->second == AlbumPhotoLayout::PaperClipType ? AlbumPhotoLayout::ClipAlpha : AttachmentAlpha;
  for (int Index = 0; Index < AlbumPhotoLayout::GetNumAttachmentsForType(Type->second); ++Index) {
    FadeComponent(GetComponentByName(AttachmentID(g, Index)), NewAlpha * OwnAlpha, AnimTime);
  }
}

// Into and out of the close-up

void AlbumUI::TapOnImage(const std::string& ButtonID) {
  // One photo at a time: a tap is ignored while something animates or a photo is already up.
  if (bIsAnimatingAlbum || bIsAnimatingWindow || FocusedPolImageInt >= 0) return;
  const int Photo = GetPhotoNumberFromButtonID(ButtonID);
  ImageComponent* Frame = Photo >= 0 ? GetPolImage(Photo) : nullptr;
  if (Frame == nullptr) {
    Log::Line("ERROR: TapOnImage has no photo for " + ButtonID);
    return;
  }
  if (BaseComponent* TapArea = GetComponentByName(ButtonID)) TapArea->LockInteraction();
  FocusedPolImageInt = Photo;
  FocusedPolImageComponent = Frame;
  // Blocks input until the scale animation started below ends. The second flag is what lets
  // OnTweenComplete pass that end on to FinishScaleAnimation, which lifts the block; without it
  // the album would stay blocked.
  bIsAnimatingAlbum = true;
  bHasAnimatedFocusedScreenshot = true;

  // Raised from back to front, so the photo lies over the cover and the background. The controls
  // follow after and lie over the photo.
  for (BaseComponent* Each : {static_cast<BaseComponent*>(CloseUpCover.Get()),
                              static_cast<BaseComponent*>(CloseUpBackground.Get()), static_cast<BaseComponent*>(Frame)}) {
    if (Each != nullptr) Each->RaiseComponent();
  }
  LockCloseUpControls(false);
  ShowCloseUpControls(true);
  RaiseAllCloseUpButtons();

  FadeAllAttachments(Photo, 0.0, TapeFadeShare * CloseUpAnimTime);
  FadeComponent(CloseUpCover.Get(), CloseUpCoverAlpha, CloseUpAnimTime);
  FadeComponent(AlbumArrowLeftButton.Get(), CloseUpPageArrowAlpha, CloseUpAnimTime);
  FadeComponent(AlbumArrowRightButton.Get(), CloseUpPageArrowAlpha, CloseUpAnimTime);
  SetEnableStateOfCloseUpArrows(Photo);
  SetMaxTargetFPS();

  // The record decides how the photo opens: at its remembered scale and place if it was left
  // zoomed, otherwise centred at FocusedImageScale.
  bIsZoomedIn = GetIsZoomedFromZoomInfoDict(Photo);
  SetZoomButtonFaces(bIsZoomedIn);
  if (bIsZoomedIn) {
    ScaleFrame(Frame, GetZoomLevelFromZoomInfoDict(Photo), CloseUpAnimTime);
    MoveFrame(Frame, GetZoomPositionFromZoomInfoDict(Photo), CloseUpAnimTime);
  } else {
    ScaleFrame(Frame, FocusedImageScale, CloseUpAnimTime);
    MoveFrame(Frame, GetAlbumCenterPos(), CloseUpAnimTime);
  }
  if (ButtonRectTapComponent* Background = CloseUpBackground.Get()) Background->UnlockInteraction();
  // A rest of 352 turns 7.9 degrees up to 359.9, and a rest of 8 turns 8 degrees down to 0.
  const double Rest = GetRestingRotation(Photo);
  // The short way round from angles just below 360.
  RotateFrame(Frame, Rest >= 180.0 && Rest < 540.0 ? StraightTurn : 0.0, CloseUpAnimTime);

  After(0.075, [this] { PlayPickupPaperSound(); });
  After(0.8 * CloseUpAnimTime, [this] {
    SetAlbumArrowEnabled(false, false);
    for (ButtonRectTextureComponent* Control : GetCloseUpControls()) {
      FadeComponent(Control, 1.0, ControlsInShare * CloseUpAnimTime);
    }
    if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) {
      Drag->UnlockInteraction();
      Drag->RaiseComponent(false);
    }
    // The drag area has just been raised, so the controls must go up again or it would lie over
    // them.
    RaiseAllCloseUpButtons();
    // Fires at 0.8 + 0.225 = 1.025 of the close-up time, just after the photo has reached its
    // final scale and place, so the drag area is measured from the settled photo.
    After(0.225 * CloseUpAnimTime, [this] {
      SetDimensionOfScreenshotButtonUpClose();
      // Fetched through the ref again, because the component may have gone while the timer ran.
      ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
      if (bUseMultitouch && Drag != nullptr) {
        // In finger mode the layout call above has copied the photo's scale to the drag area, so
        // this is the photo's zoom. It must be set before the boundary is worked out from it.
        CurrZoomLevel = Drag->ComponentScale.x;
        Drag->RemoveAllTetheredComponents();
        if (FocusedPolImageComponent) Drag->AddTetheredComponent(Ref<BaseComponent>(FocusedPolImageComponent.Get()));
      }
      SetBoundaryForZoomedImageByZoomLevel();
      SetMinTargetFPS();
    });
  });
}

void AlbumUI::AlbumCloseUpX(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  ImageComponent* Frame = FocusedPolImageComponent.Get();
  if (Frame == nullptr) {
    Log::Line("ERROR: AlbumCloseUpX has no photo in close-up");
    return;
  }
  // Checked before the first state change, so a refused close leaves the close-up as it was.
  if (!DoesComponentExistByName("AlbumImage" + std::to_string(CurrentPage))) {
    Log::Line("ERROR: AlbumCloseUpX has no page image for page " + std::to_string(CurrentPage));
    return;
  }
  const int Photo = FocusedPolImageInt;
  // As in TapOnImage, the end of the scale animation back to 1.0 lifts this block. The zoom record
  // is not touched, so the photo reopens the way it was left.
  bIsAnimatingAlbum = true;
  bHasAnimatedFocusedScreenshot = true;
  if (ButtonRectTapComponent* Background = CloseUpBackground.Get()) Background->LockInteraction();
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) {
    FadeComponent(Control, 0.0, ControlsOutShare * CloseUpAnimTime);
  }
  SetEnableStateOfComponents(-1);
  for (ButtonRectTextureComponent* Arrow : {AlbumArrowLeftButton.Get(), AlbumArrowRightButton.Get()}) {
    if (Arrow != nullptr) Arrow->RaiseComponent();
  }
  LockCloseUpControls(true);
  FadeComponent(CloseUpCover.Get(), 0.0, CloseUpAnimTime);
  FadeComponent(AlbumArrowLeftButton.Get(), 1.0, CloseUpAnimTime);
  FadeComponent(AlbumArrowRightButton.Get(), 1.0, CloseUpAnimTime);
  SetMaxTargetFPS();
  ScaleFrame(Frame, 1.0, CloseUpAnimTime);
  MoveFrame(Frame, GetRestingCentre(Photo), CloseUpAnimTime);
  RotateFrame(Frame, GetRestingRotation(Photo), CloseUpAnimTime);

  After(0.35, [this] { PlayPlacePaperSound(); });
  // Photo is captured by value, because FocusedPolImageInt is cleared inside this callback.
  After(0.9 * CloseUpAnimTime, [this, Photo] {
    ShowCloseUpControls(false);
    for (const auto& [Each, Area] : GetPageTapAreas()) {
      if (Area != nullptr) Area->UnlockInteraction();
    }
    FadeAllAttachments(Photo, 1.0, TapeFadeShare * CloseUpAnimTime);
    // Cleared at 0.9 of the time, before the scale animation ends, so FinishScaleAnimation finds
    // no photo and does not tether it to the drag area again.
    FocusedPolImageInt = -1;
    FocusedPolImageComponent = Ref<ImageComponent>();
    // Must follow the clearing above: with no photo in focus this shrinks the drag area to
    // nothing.
    SetDimensionOfScreenshotButtonUpClose();
    if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) Drag->RemoveAllTetheredComponents();
    SetMinTargetFPS();
  });
}

// Restores a photo's slot, rotation, attachments and tap area without animation. It does not clear
// the focused photo itself, so a caller that ends the close-up must do that too. A photo without a
// frame is skipped.
void AlbumUI::PutPhotoBackAtOnce(int g) {
  ImageComponent* Frame = GetPolImage(g);
  if (Frame == nullptr) return;
  if (platform::SceneTree* Tree = GetTree()) {
    // Whatever still moves the photo would carry on from its slot.
    Tree->Tweens().StopAll(Frame);
  }
  SetPositionOfImageByIndex(g, g % PhotosPerPage, false, 0.0, 1.0);
  Frame->SetComponentRotation(GetRestingRotation(g));
  FadeAllAttachments(g, 1.0, 0.0);
  if (BaseComponent* TapArea = GetComponentByName(TapAreaPrefix + std::to_string(g))) TapArea->UnlockInteraction();
}

// Stepping to a neighbour

void AlbumUI::AlbumCloseUpLeftArrow(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  SwapImageAnimation(-1);
  After(0.15, [this] { PlayChangePolaroidSound(); });
}

void AlbumUI::AlbumCloseUpRightArrow(const std::string& /*ButtonID*/) {
  if (bIsAnimatingAlbum || bIsAnimatingWindow) return;
  SwapImageAnimation(1);
  After(0.15, [this] { PlayChangePolaroidSound(); });
}

void AlbumUI::SwapImageAnimation(int WhichSide) {
  const int Old = FocusedPolImageInt;
  ImageComponent* OldFrame = FocusedPolImageComponent.Get();
  if (Old < 0 || OldFrame == nullptr) {
    Log::Line("ERROR: SwapImageAnimation has no photo in close-up");
    return;
  }
  // Negative steps to the previous photo; everything else, zero included, steps to the next.
  const int Side = WhichSide < 0 ? -1 : 1;
  const int Next = Old + Side;
  if (Next < 0 || Next >= std::min(NumberOfScreenshots, MaxPhotos)) {
    Log::Line("ERROR: SwapImageAnimation has no photo " + std::to_string(Next));
    return;
  }
  const int NextPage = std::clamp(Next / PhotosPerPage, 0, NumberOfPages - 1);
  // Added to PageSwapAnimTime below. On the same page the slide takes PageSwapAnimTime + 0.05;
  // across a page turn the swap time cancels out and it takes CloseUpAnimTime + 0.06.
  double Extra = 0.05;
  if (NextPage != CurrentPage) {
    Extra += CloseUpAnimTime - PageSwapAnimTime + 0.01;
    TurnPage(Side, 1.0, false, false);
  }
  // The photos move the same way: stepping right, the old one leaves by SlideOffset to the left
  // while the new one comes in from SlideOffset on the right.
  const Vec2 Exit = GetAlbumCenterPos({-SlideOffset * Side, 0.0});
  ImageComponent* NextFrame = SetPositionOfImageByIndex(Next, Next % PhotosPerPage, true, SlideOffset * Side, 0.0);
  if (NextFrame == nullptr) {
    bIsAnimatingAlbum = false;
    return;
  }
  // No completion flag is set here, unlike in TapOnImage: the inner timer below lifts the block,
  // not the end of a scale animation.
  bIsAnimatingAlbum = true;
  // The new photo grows from this scale and the old one shrinks to it.
  const double SlideScale = AnimPageLesserScale * FocusedImageScale;
  NextFrame->SetComponentScale({SlideScale, SlideScale});
  for (BaseComponent* Each : {static_cast<BaseComponent*>(CloseUpCover.Get()),
                              static_cast<BaseComponent*>(CloseUpBackground.Get()), static_cast<BaseComponent*>(OldFrame),
                              static_cast<BaseComponent*>(NextFrame)}) {
    if (Each != nullptr) Each->RaiseComponent();
  }
  if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) Drag->RaiseComponent(false);
  RaiseAllCloseUpButtons();
  FadeAllAttachments(Next, 0.0, 0.0);
  SetMaxTargetFPS();

  const double Time = PageSwapAnimTime + Extra;
  bIsZoomedIn = GetIsZoomedFromZoomInfoDict(Next);
  SetZoomButtonFaces(bIsZoomedIn);
  if (bIsZoomedIn) {
    if (BaseComponent* TapArea = GetComponentByName(TapAreaPrefix + std::to_string(Next))) TapArea->LockInteraction();
    ScaleFrame(NextFrame, GetZoomLevelFromZoomInfoDict(Next), Time);
    MoveFrame(NextFrame, GetZoomPositionFromZoomInfoDict(Next), Time);
  } else {
    ScaleFrame(NextFrame, FocusedImageScale, Time);
    MoveFrame(NextFrame, GetAlbumCenterPos(), Time);
  }
  FadeComponent(NextFrame, 1.0, Time);
  ScaleFrame(OldFrame, SlideScale, Time);
  MoveFrame(OldFrame, Exit, Time);
  FadeComponent(OldFrame, 0.0, Time);

  // Focus passes to the new photo while the slide still runs. The frame is held as a Ref, not a
  // raw pointer, since it may be gone when a timer fires.
  After(0.75 * PageSwapAnimTime, [this, Old, Next, Extra, NextRef = Ref<ImageComponent>(NextFrame)] {
    FocusedPolImageInt = Next;
    FocusedPolImageComponent = NextRef;
    SetEnableStateOfCloseUpArrows(Next);
    const double ControlTime = 0.35 * PageSwapAnimTime;
    // SetEnableStateOfCloseUpArrows fades the arrows' faces; this fades the controls themselves.
    FadeComponent(CloseUpRightArrow.Get(), Next == NumberOfScreenshots - 1 ? 0.0 : 1.0, ControlTime);
    FadeComponent(CloseUpLeftArrow.Get(), Next == 0 ? 0.0 : 1.0, ControlTime);
    // Counted from the start this is 0.75 + 0.4725 = 1.2225 of PageSwapAnimTime plus Extra, while
    // the slide ends at 1.0 plus Extra. The old photo is therefore faded out before it is put back
    // in its slot.
    After(PageSwapAnimTime * 0.35 * 1.35 + Extra, [this, Old, NextRef] {
      // After a page turn the old photo has gone with its page.
      if (ImageComponent* OldFrame = GetPolImage(Old)) {
        SetPositionOfImageByIndex(Old, Old % PhotosPerPage, false, 0.0, 1.0);
        OldFrame->SetComponentRotation(GetRestingRotation(Old));
        FadeAllAttachments(Old, 1.0, 0.0);
      }
      ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get();
      if (bUseMultitouch && Drag != nullptr) {
        // Emptied first, so the drag area stops carrying the old photo before it takes the new
        // one.
        Drag->RemoveAllTetheredComponents();
        if (ImageComponent* Focused = NextRef.Get()) Drag->AddTetheredComponent(Ref<BaseComponent>(Focused));
        SetDimensionOfScreenshotButtonUpClose();
        SetFocusedImageZoomLevel(Drag->ComponentScale.x);
      }
      bIsAnimatingAlbum = false;
      SetMinTargetFPS();
    });
  });
}
