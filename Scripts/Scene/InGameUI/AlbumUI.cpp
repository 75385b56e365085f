/*
 * Builds the photo album popup, lays it out inside the page image's box and opens and closes it.
 * Ready reads the saved state, creates the components and locks them until FadeInWindow lets the
 * right group take input. Components are mostly found again by name, so the names given at
 * creation and those used in layout must match. FocusedPolImageInt decides whether the open pages
 * or the close-up of one photo is active. The helpers at the end fade, move, scale and rotate, and
 * fall back to setting the final value when a manager is absent.
 */
#include "Scripts/Scene/InGameUI/AlbumUI.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/AlbumRecords.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// The property name under which FadeComponent and FadeFace stop a running fade before they set an
// alpha directly.
constexpr const char* ModulateKey = ":modulate";
constexpr double LabelBrightness = 0.8;
constexpr double PageArrowBrightness = 0.84;
constexpr int LabelFontSize = 48;
constexpr const char* LabelFont = "Caveat-SemiBold_Album.ttf";
constexpr double LabelTextShift = 0.025;
constexpr double LabelTextSizeShare = 0.2855;
constexpr const char* OwnDisabledFace = "_Disabled.png";
constexpr const char* NormalAsDisabledFace = "_Normal.png";

// Wide windows: the book is raised by up to this share of its height and shrunk by up to this
// share of its size at aspect 2.0.
constexpr double MaxWideRaise = 0.025;
// This is the total loss in width and height, and half of it comes off each side.
constexpr double MaxWideShrink = 0.05;

// Control boxes in constraint form inside the page image's box.
constexpr Vector4QVL ForegroundBox{0.12, 1.065, 0.08, 1.105};
constexpr Vector4QVL Foreground2Box{0.055, 7.065, 0.41, 1.68};
constexpr Vector4QVL LeftArrowBox{0.01, 10.065, 0.345, 1.565};
constexpr Vector4QVL RightArrowBox{0.8255, 1.095, 0.345, 1.565};
constexpr Vector4QVL LabelBox{0.805, 1.115, 0.855, 1.081};
constexpr Vector4QVL CloseUpLeftBox{0.062, 6.0, 0.42, 1.64};
constexpr Vector4QVL CloseUpRightBox{0.895, 1.0, 0.42, 1.64};
constexpr Vector4QVL CloseUpXBox{0.905, 1.005, 0.02, 6.8};
constexpr Vector4QVL CloseUpTrashBox{0.825, 1.0845, 0.845, 1.0085};
constexpr Vector4QVL CloseUpZoomBox{0.1125, 4.8545, 0.845, 1.0085};

// Box is passed by value because AddVector2 changes it in place; the caller's box stays as it was.
Vector4QVL Moved(Vector4QVL Box, Vec2 By) {
  Box.AddVector2(By);
  return Box;
}

}  // namespace

AlbumUI::AlbumUI() : BaseInGameUIPopupScene("AlbumUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.55;
  // FadeOutWindow also uses this time as its delay before it resets the album icon's draw order.
  FadeTime = 0.35;
}

// The order matters. The photo count, page and multitouch flag must be set before BuildComponents,
// which reads the page and the flag, and the layout needs the components to exist. Input stays off
// until the window has begun to fade in.
void AlbumUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    NumberOfScreenshots = AlbumRecords::ReadCount(*Store);
    // A stored page past the last photos (a damaged save) opens on the last page with photos.
    CurrentPage = std::clamp(static_cast<int>(Store->GetValueFromMain("AlbumPosition").AsInt(0)), 0,
                             GetLastPageWithPhotos());
  }
  if (const DeviceManager* Device = DeviceManagerRef.Get()) bUseMultitouch = Device->bTouchScreenIsAvailable;
  BuildComponents();
  SetPositionOfCustomComponents();
  DisableInteractionOfComponents();
  // The keys are photo indexes from 0, and each photo starts with the same zoom state. An empty
  // album gets no entries.
  for (int Photo = 0; Photo < NumberOfScreenshots; ++Photo) {
    ZoomInfoDict[Photo] = {false, AlbumCenterXYRel, FocusedImageScale};
  }
}

// Loads a button whose pictures share a prefix: "AlbumArrow_Left" gives
// "Album/AlbumArrow_Left_Normal.png" and so on below the asset path. Handler is a member function,
// called with the button's ID. The result is null when the manager or the button is absent, so
// callers have to check it.
ButtonRectTextureComponent* AlbumUI::LoadAlbumButton(const std::string& ID, const std::string& FacePrefix,
                                                     void (AlbumUI::*Handler)(const std::string&),
                                                     const std::string& DisabledFace) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return nullptr;
  ButtonRectTextureComponent* Button =
      Factory
          ->LoadTextureButtonWithCustomPosition(
              Ref<Base2D>(this),
              [Window = Ref<AlbumUI>(this), Handler](const std::string& ButtonID) {
                // The window is looked up at each tap, so a tap that comes after it has gone does
                // nothing.
                if (AlbumUI* Album = Window.Get()) (Album->*Handler)(ButtonID);
              },
              ID)
          .Get();
  if (Button == nullptr) return nullptr;
  const std::string Faces = GetAssetPath() + "Album/" + FacePrefix;
  Button->SetNormalTexture(Faces + "_Normal.png");
  Button->SetHoverTexture(Faces + "_Hover.png");
  Button->SetPressedTexture(Faces + "_Pressed.png");
  // An empty suffix leaves the disabled texture unset, as for the zoom button.
  if (!DisabledFace.empty()) Button->SetDisabledTexture(Faces + DisabledFace);
  return Button;
}

// Creates the components without final positions for those loaded "WithCustomPosition";
// SetPositionOfCustomComponents must run afterwards. It finds them by the IDs given here, so an ID
// has to be changed in both places.
void AlbumUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, AlbumUI has no pages");
    return;
  }
  const Ref<Base2D> Self(this);
  const std::string Album = GetAssetPath() + "Album/";
  const TapHandler OnBackground = [Window = Ref<AlbumUI>(this)](const std::string& ButtonID) {
    if (AlbumUI* Self = Window.Get()) Self->WindowBackground(ButtonID);
  };
  const TapHandler OnForeground = [Window = Ref<AlbumUI>(this)](const std::string& ButtonID) {
    if (AlbumUI* Self = Window.Get()) Self->WindowForeground(ButtonID);
  };

  Factory->LoadUIImageFromConstraintsAndAR(Album + "PhotoAlbum_Shadow.png", PageConstraints, PageAR, Self,
                                           "AlbumShadow");
  CloseUpBackground =
      Factory->LoadTapRectButtonFromConstraints({-0.05, 1.0, 0.0, 1.0}, Self, OnBackground, "WindowBackgroundCloseUp");
  CloseUpCover = Factory->LoadUIColoredRectFromConstraints({0.0, 1.0, 0.0, 1.0}, Self, "BlackRectCloseUp");
  // The cover's colour is opaque black while its component alpha starts at 0, so it is invisible
  // until that alpha is raised.
  if (ColoredRectComponent* Cover = CloseUpCover.Get()) {
    Cover->SetColorOfRect(platform::Color(0.0, 0.0, 0.0, 1.0));
    Cover->SetComponentAlpha(0.0);
  }
  SetupMainAlbumImage(CurrentPage);

  if (ImageComponent* Label = Factory->LoadImageWithCustomPosition(Album + "AlbumLabel_01.png", Self, "AlbumLabel").Get()) {
    Label->SetComponentBrightness(LabelBrightness);
  }
  // The page texts, "1 / 6" to "6 / 6", are all created at the start. SetAlbumLabelTextAlphas has
  // to come after this loop, once they exist.
  for (int Page = 0; Page < NumberOfPages; ++Page) {
    TextRectComponent* Text =
        Factory->LoadTextWithCustomPosition(Self, "LabelText" + std::to_string(Page), LabelFontSize, LabelFont).Get();
    if (Text == nullptr) continue;
    Text->SetText(std::to_string(Page + 1) + " / " + std::to_string(NumberOfPages));
    Text->SetTextColor(platform::Color(0.0, 0.0, 0.0, 1.0));
  }
  SetAlbumLabelTextAlphas();

  // Taps on the open book are swallowed, so that they do not close the window.
  LoadForegroundButton();
  Factory->LoadTapRectButtonWithCustomPosition(Self, OnForeground, "WindowForeground2");
  Factory->LoadTapRectButtonWithCustomPosition(Self, OnForeground, "AlbumArrowLeftBackgroundButton");
  Factory->LoadTapRectButtonWithCustomPosition(Self, OnForeground, "AlbumArrowRightBackgroundButton");
  AlbumArrowLeftButton =
      LoadAlbumButton("AlbumArrowLeftButton", "AlbumArrow_Left", &AlbumUI::AlbumTapLeftArrow, OwnDisabledFace);
  AlbumArrowRightButton =
      LoadAlbumButton("AlbumArrowRightButton", "AlbumArrow_Right", &AlbumUI::AlbumTapRightArrow, OwnDisabledFace);
  // Either pointer may be null if its button failed to load, hence the check inside the loop.
  for (ButtonRectTextureComponent* Arrow : {AlbumArrowLeftButton.Get(), AlbumArrowRightButton.Get()}) {
    if (Arrow != nullptr) Arrow->SetComponentBrightness(PageArrowBrightness);
  }

  // The close-up controls show their normal face when locked; the zoom button has no such face.
  CloseUpRightArrow = LoadAlbumButton("AlbumCloseUpRightArrowButton", "Button_CloseUp_ArrowRight",
                                      &AlbumUI::AlbumCloseUpRightArrow, NormalAsDisabledFace);
  CloseUpLeftArrow = LoadAlbumButton("AlbumCloseUpLeftArrowButton", "Button_CloseUp_ArrowLeft",
                                     &AlbumUI::AlbumCloseUpLeftArrow, NormalAsDisabledFace);
  CloseUpXButton =
      LoadAlbumButton("AlbumCloseUpXButton", "Button_CloseUp_X", &AlbumUI::AlbumCloseUpX, NormalAsDisabledFace);
  CloseUpTrashButton = LoadAlbumButton("AlbumCloseUpTrashButton", "Button_CloseUp_Trash", &AlbumUI::AlbumCloseUpTrash,
                                       NormalAsDisabledFace);
  CloseUpZoomButton =
      LoadAlbumButton("AlbumCloseUpZoomButton", "Button_CloseUp_ZoomIn", &AlbumUI::AlbumCloseUpZoom, "");
  // The controls are hidden in two separate ways, by alpha and by visibility. Bringing them back
  // needs both: ShowCloseUpControls(true) alone would leave them transparent.
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) Control->SetComponentAlpha(0.0);
  ShowCloseUpControls(false);
  for (ButtonRectTextureComponent* Arrow : {CloseUpLeftArrow.Get(), CloseUpRightArrow.Get()}) {
    if (Arrow != nullptr) Arrow->LockInteraction();
  }

  SetupImages(CurrentPage);

  ScreenshotButtonUpClose = Factory->LoadDragRectButtonWithCustomPosition(
      Self,
      [Window = Ref<AlbumUI>(this)](const std::string& ID, const std::string& EventID, const DragPayload& Payload) {
        AlbumUI* Album = Window.Get();
        if (Album == nullptr) return;
        // The flag picks the handler at each event, and it must agree with the drag settings made
        // below, which are fixed when the button is built.
        if (Album->bUseMultitouch) {
          Album->DragScreenshotButtonUpCloseForMultitouch(ID, EventID, Payload);
        } else {
          Album->DragScreenshotButtonUpClose(ID, EventID, Payload);
        }
      },
      "ScreenshotButtonUpClose");
  if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) {
    Drag->bShouldIgnoreBounds = true;
    Drag->bShouldIgnoreOvershooting = true;
    Drag->bShouldBringToFront = false;
    // With multitouch the component moves itself on a drag and may be pinched between
    // FocusedImageScale and MaxPinchScale. Without it the component stays put and the handler gets
    // the drag events.
    Drag->bShouldMoveOnDrag = bUseMultitouch;
    Drag->bShouldUseMultitouch = bUseMultitouch;
    if (bUseMultitouch) {
      Drag->SetPositionOffset({0.5, 0.5});
      Drag->MinComponentScale = FocusedImageScale;
      Drag->MaxComponentScale = MaxPinchScale;
    }
    // The drag area starts locked, and SetInteractionOfOpenWindow locks it again whenever no photo
    // is in focus.
    Drag->LockInteraction();
  }
  if (bUseMultitouch) {
    // The count and name prefix must match the loop in GetMultitouchBackgrounds. These areas use
    // the background tap handler, so a tap on one acts like a tap beside the album.
    for (int Area = 0; Area < 4; ++Area) {
      Factory->LoadTapRectButtonWithCustomPosition(Self, OnBackground, "MultitouchWindowBackground" + std::to_string(Area));
    }
  }
}

// Leaves out controls that failed to load, so the loops over this list need no null checks.
std::vector<ButtonRectTextureComponent*> AlbumUI::GetCloseUpControls() const {
  std::vector<ButtonRectTextureComponent*> Controls;
  for (const Ref<ButtonRectTextureComponent>& Each :
       {CloseUpRightArrow, CloseUpLeftArrow, CloseUpXButton, CloseUpTrashButton, CloseUpZoomButton}) {
    if (ButtonRectTextureComponent* Control = Each.Get()) Controls.push_back(Control);
  }
  return Controls;
}

// Returns an empty list without multitouch, because the four areas are then never created.
std::vector<BaseComponent*> AlbumUI::GetMultitouchBackgrounds() const {
  std::vector<BaseComponent*> Areas;
  for (int Area = 0; Area < 4; ++Area) {
    if (BaseComponent* Each = GetComponentByName("MultitouchWindowBackground" + std::to_string(Area))) {
      Areas.push_back(Each);
    }
  }
  return Areas;
}

void AlbumUI::ShowCloseUpControls(bool bShow) {
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) Control->SetComponentVisibility(bShow);
}

// Locking is independent of visibility: hiding the controls does not stop them from taking taps,
// so code that hides them must lock them too.
void AlbumUI::LockCloseUpControls(bool bLock) {
  for (ButtonRectTextureComponent* Control : GetCloseUpControls()) {
    if (bLock) {
      Control->LockInteraction();
    } else {
      Control->UnlockInteraction();
    }
  }
}

// Swaps the three faces of the one zoom button instead of keeping two buttons. True shows the
// zoom-out pictures.
void AlbumUI::SetZoomButtonFaces(bool bShowZoomOut) {
  ButtonRectTextureComponent* Zoom = CloseUpZoomButton.Get();
  if (Zoom == nullptr) return;
  const std::string Faces = GetAssetPath() + "Album/Button_CloseUp_" + (bShowZoomOut ? "ZoomOut" : "ZoomIn");
  Zoom->SetNormalTexture(Faces + "_Normal.png");
  Zoom->SetHoverTexture(Faces + "_Hover.png");
  Zoom->SetPressedTexture(Faces + "_Pressed.png");
}

// Layout

Vector4QVL AlbumUI::GetAlbumPageBox() const {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) return {};
  Vector4QVL Box = Screens->GetUIBoundingBoxForConstraintsAndAR(PageConstraints, PageAR);
  // Up to the normal aspect the box is used unchanged. Beyond it, Wideness grows from 0 to 1 at
  // MaxAR and stays there.
  if (Screens->ScreenAR <= ScreenManager::VisibleAR) return Box;
  const double Wideness = std::clamp((Screens->ScreenAR - ScreenManager::VisibleAR) /
                                         (ScreenManager::MaxAR - ScreenManager::VisibleAR),
                                     0.0, 1.0);
  const Vec2 Size = Box.GetSize();
  // Halfway, at Wideness 0.5, the box moves up by 0.0125 of its height and then loses 0.0125 of
  // its size on each side, 0.025 in all. Size is taken before both steps, and the equal trim keeps
  // the centre where the move put it.
  Box.AddVector2({0.0, -MaxWideRaise * Wideness * Size.y});
  const Vec2 Shrink = Size * (MaxWideShrink * Wideness / 2.0);
  return {Box.X + Shrink.x, Box.Y + Shrink.y, Box.Z - Shrink.x, Box.W - Shrink.y};
}

void AlbumUI::OffsetAlbumIfNeeded(int Page) {
  const Vector4QVL Box = GetAlbumPageBox();
  // Page numbers without an image are skipped by the null check, so this can be called for every
  // page. The shadow takes the same box each time.
  for (const std::string& ID : {"AlbumImage" + std::to_string(Page), std::string("AlbumShadow")}) {
    auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID));
    // An image whose position is being animated is left alone, so that a resize does not make it
    // jump in the middle of a move.
    if (Image != nullptr && !Image->bIsAnimatingPosition) Image->SetDimensionOfRect(Box);
  }
}

void AlbumUI::SetPositionOfCustomComponents() {
  if (ScreenManagerRef.Get() == nullptr) {
    Log::Line("ERROR: ScreenManagerRef == null, AlbumUI is not laid out");
    return;
  }
  // The boxes placed below derive from this one page box, so the controls follow the book when a
  // wide window raises and shrinks it.
  const Vector4QVL Page = GetAlbumPageBox();
  const Vec2 Size = Page.GetSize();
  const auto In = [&Page](const Vector4QVL& Constraints) {
    return ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(Constraints, Page);
  };
  const auto Place = [this](const std::string& ID, const Vector4QVL& Box) {
    // A component that does not exist is passed over silently, which lets the layout run even when
    // some of them failed to load.
    if (auto* Rect = dynamic_cast<RectComponent*>(GetComponentByName(ID))) Rect->SetDimensionOfRect(Box);
  };

  Place("WindowForeground", In(ForegroundBox));
  Place("WindowForeground2", In(Foreground2Box));
  // The shifts are shares of the page size, not pixels, so they scale with the window. On a page
  // 1000 wide this arrow moves 30 to the left.
  const Vector4QVL LeftArrow = Moved(In(LeftArrowBox), {-0.03 * Size.x, 0.0});
  Place("AlbumArrowLeftButton", LeftArrow);
  Place("AlbumArrowLeftBackgroundButton", LeftArrow);
  const Vector4QVL RightArrow = Moved(In(RightArrowBox), {0.135 * Size.x, 0.0});
  Place("AlbumArrowRightButton", RightArrow);
  // The area that catches taps behind the right arrow reaches further left than the arrow by 0.05
  // of the page width. The left one has exactly its arrow's box.
  Place("AlbumArrowRightBackgroundButton",
        {RightArrow.X - 0.05 * Size.x, RightArrow.Y, RightArrow.Z, RightArrow.W});

  const Vector4QVL Label = Moved(In(LabelBox), {0.0, 0.055 * Size.y});
  if (auto* LabelImage = dynamic_cast<ImageComponent*>(GetComponentByName("AlbumLabel"))) {
    LabelImage->SetDimensionOfRect(Label);
  }
  const double LabelWidth = Label.GetSize().x;
  for (int Text = 0; Text < NumberOfPages; ++Text) {
    auto* LabelText = dynamic_cast<TextRectComponent*>(GetComponentByName("LabelText" + std::to_string(Text)));
    if (LabelText == nullptr) continue;
    // The page texts lie on top of each other on the label, and shift and font size follow its
    // width. A label 200 wide moves the text 5 to the left and sets size 57.1.
    LabelText->SetDimensionOfRect(Moved(Label, {-LabelTextShift * LabelWidth, 0.0}));
    LabelText->SetCustomTextSize(LabelTextSizeShare * LabelWidth);
  }

  Place("AlbumCloseUpLeftArrowButton", Moved(In(CloseUpLeftBox), {-0.0549 * Size.x, 0.0}));
  Place("AlbumCloseUpRightArrowButton", Moved(In(CloseUpRightBox), {0.0255 * Size.x, 0.0}));
  Place("AlbumCloseUpXButton", Moved(In(CloseUpXBox), {0.005 * Size.x, -0.005 * Size.y}));
  Place("AlbumCloseUpTrashButton", Moved(In(CloseUpTrashBox), {0.0, 0.0375 * Size.y}));
  Place("AlbumCloseUpZoomButton", Moved(In(CloseUpZoomBox), {0.0, 0.0375 * Size.y}));

  // These two run on every layout, so that the close-up's drag area and its limits fit the new
  // page box.
  SetDimensionOfScreenshotButtonUpClose();
  SetBoundaryForZoomedImageByZoomLevel();
}

void AlbumUI::HandleResize() {
  BaseInGameUIPopupScene::HandleResize();
  // During a page turn two page images exist.
  for (int Page = 0; Page < NumberOfPages; ++Page) OffsetAlbumIfNeeded(Page);
  // The page images are sized before this, then the controls, then the photos. The multitouch
  // areas come last and are handled only when they were created.
  SetPositionOfCustomComponents();
  SetPositionOfImages();
  if (bUseMultitouch) SetMultitouchBackgroundBlocker();
}

// The window

bool AlbumUI::FadeInWindow() {
  // When the base class refuses to open the window, input stays as it was and the caller gets
  // false.
  if (!BaseInGameUIPopupScene::FadeInWindow()) return false;
  SetInteractionOfOpenWindow();
  return true;
}

void AlbumUI::SetInteractionOfOpenWindow() {
  // An index of 0 or more means that a photo is in close-up, so photo 0 counts as focused. The
  // close-up arrows get their state after the general call, which also receives the photo's index.
  if (FocusedPolImageInt >= 0) {
    SetEnableStateOfComponents(FocusedPolImageInt, true);
    SetEnableStateOfCloseUpArrows(FocusedPolImageInt);
  } else {
    SetEnableStateOfComponents(-1);
    // Hidden controls must not take taps either.
    ShowCloseUpControls(false);
    LockCloseUpControls(true);
    if (ButtonRectDragComponent* Drag = ScreenshotButtonUpClose.Get()) Drag->LockInteraction();
  }
}

bool AlbumUI::FadeOutWindow() {
  if (!BaseInGameUIPopupScene::FadeOutWindow()) return false;
  InGameUIManager* Interface = RequireInGameUIManager("FadeOutWindow");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  // Missing icons do not undo the closing: the window is already fading out, so the result is
  // still true.
  if (Icons == nullptr) {
    Log::Line("ERROR: IconUINode == null; the album icon does not close (AlbumUI)");
    return true;
  }
  Icons->PlayAlbumIconAnim(false, true);
  if (platform::SceneTree* Tree = GetTree()) {
    // The album icon's two sheets drop back to draw order 0 after the fade time, not at once. The
    // icon bar is looked up again then, because it may be gone by that time.
    Tree->Delay(this, FadeTime, [IconsRef = platform::Ref<IconUI>(Icons)] {
      IconUI* Bar = IconsRef.Get();
      if (Bar == nullptr) return;
      for (SpriteComponent* Sheet : {Bar->AlbumImage.Get(), Bar->AlbumImage2.Get()}) {
        if (Sheet != nullptr) Sheet->SetZIndex(0);
      }
    });
  }
  return true;
}

void AlbumUI::WindowBackground(const std::string& ButtonID) {
  // Background taps are ignored while the album animates, so the window cannot be closed through
  // them in the middle of a page turn.
  if (bIsAnimatingAlbum) return;
  BaseInGameUIPopupScene::WindowBackground(ButtonID);
}

void AlbumUI::SetNumberOfScreenshots(int NewNumberOfScreenshots) {
  // The count is kept here and in the camera, and changes should go through this method so that
  // the two agree. The album's own copy is set first and stays set even when the camera cannot be
  // reached.
  NumberOfScreenshots = NewNumberOfScreenshots;
  InGameUIManager* Interface = RequireInGameUIManager("SetNumberOfScreenshots");
  CameraUI* Camera = Interface != nullptr ? Interface->CameraUINode.Get() : nullptr;
  if (Camera == nullptr) {
    Log::Line("ERROR: CameraUINode == null; the camera does not count the album's photos");
    return;
  }
  Camera->NumberOfScreenshots = NewNumberOfScreenshots;
}

// Sounds

void AlbumUI::PlayChangePageSound() { PlaySound("sfx_paper_turn_05", 0.35, false, 0.0, 0.95); }
void AlbumUI::PlayChangePolaroidSound() { PlaySound("sfx_paper_turn_01", 0.4, false, 0.0, 0.75); }
void AlbumUI::PlayPickupPaperSound() { PlaySound("sfx_paper_pickup_03", 0.5, false, 0.0, 0.85); }
void AlbumUI::PlayPlacePaperSound() { PlaySound("sfx_puzzle_paper_01", 0.75, false, 0.0, 0.925); }
void AlbumUI::PlayTrashPolaroidSound() { PlaySound("sfx_paper_crumple_03", 0.2, false, 0.0, 0.9); }

// Animations

void AlbumUI::After(double Seconds, std::function<void()> Step) {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: AlbumUI is outside the scene tree; a step runs at once");
    Step();
    return;
  }
  // The step remembers the serial that was current when it was queued and is dropped if the serial
  // has changed since. A step queued at 4 does nothing once the serial is 5, so raising the number
  // cancels the waiting steps of an old sequence.
  Tree->Delay(this, Seconds, [this, Serial = SequenceSerial, Step = std::move(Step)] {
    if (Serial == SequenceSerial) Step();
  });
}

void AlbumUI::FadeComponent(BaseComponent* Component, double NewAlpha, double Time) {
  if (Component == nullptr) return;
  EffectManager* Effects = EffectManagerRef.Get();
  // A time of zero or less asks for an immediate change and takes the same path as a missing
  // manager.
  if (Effects == nullptr || Time <= 0.0) {
    // A running fade would otherwise carry on from the new alpha.
    if (platform::SceneTree* Tree = GetTree()) Tree->Tweens().StopAll(Component, ModulateKey);
    Component->SetComponentAlpha(NewAlpha, false);
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Component), NewAlpha, Time, false);
}

// Fades the picture inside the button and leaves the component's own alpha alone, unlike
// FadeComponent. A null button or one without an inner picture is ignored.
void AlbumUI::FadeFace(ButtonRectTextureComponent* Button, double NewAlpha, double Time) {
  platform::CanvasItem* Face = Button != nullptr ? Button->GetInnerButton() : nullptr;
  if (Face == nullptr) return;
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr || Time <= 0.0) {
    if (platform::SceneTree* Tree = GetTree()) Tree->Tweens().StopAll(Face, ModulateKey);
    // The colour is read first and just its alpha replaced, so a brightness or tint on the face is
    // kept.
    platform::Color Tint = Face->GetModulate();
    Tint.a = NewAlpha;
    Face->SetModulate(Tint);
    return;
  }
  Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(Face), NewAlpha, Time);
}

void AlbumUI::MoveFrame(ImageComponent* Frame, Vec2 Target, double Time) {
  if (Frame == nullptr) return;
  AnimationManager* Animations = AnimationManagerRef.Get();
  // Without the manager the frame jumps to its target and Time is ignored. No completion is
  // reported on this path, so a sequence must not wait for the move.
  if (Animations == nullptr) {
    Frame->SetComponentToPosition(Target);
    return;
  }
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Frame), Target, Time, true, true,
                           platform::TweenCurve::Quad);
}

void AlbumUI::ScaleFrame(ImageComponent* Frame, double Scale, double Time) {
  if (Frame == nullptr) return;
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr) {
    Frame->SetComponentScale({Scale, Scale});
    // The close-up's sequences end with the scale's completion, which must still come.
    After(Time, [this, FrameRef = Ref<ImageComponent>(Frame)] {
      // Stands in for the completion of a real scale tween after the same time, though the frame
      // already has its final size. It goes through After, so it is dropped if SequenceSerial
      // changes first, and it is skipped if the frame has gone.
      if (ImageComponent* Done = FrameRef.Get()) OnTweenComplete(Done, ":scale");
    });
    return;
  }
  Animations->ScaleNode(Ref<Base2D>(this), Ref<BaseComponent>(Frame), {Scale, Scale}, Time, true, true,
                        platform::TweenCurve::Quad);
}

void AlbumUI::RotateFrame(ImageComponent* Frame, double Degrees, double Time) {
  if (Frame == nullptr) return;
  AnimationManager* Animations = AnimationManagerRef.Get();
  // As with moving, the fallback sets the angle at once and reports no completion; in this path
  // the scale alone carries a sequence on.
  if (Animations == nullptr) {
    Frame->SetComponentRotation(Degrees);
    return;
  }
  Animations->RotateNode(Ref<Base2D>(this), Ref<BaseComponent>(Frame), Degrees, Time, true, true,
                         platform::TweenCurve::Quad);
}
