/*
 * Runs the bar of icons over the game: creates them, shows those the stored progress allows, and
 * turns taps into calls on the scene manager and the other interface windows. Ready builds the
 * icons first and then hides the ones not yet earned. An icon's alpha and its lock are changed
 * separately, and flags such as bHasCamera and bBackArrowIsHidden record which icons may be
 * unlocked later. Sizes follow the width of the inventory strip, so without that strip the icons
 * are not laid out. A photo runs through delayed steps, with bIsTakingScreenshot set until the
 * shot is due.
 */
#include "Scripts/Scene/InGameUI/IconUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/FlashUI.h"
#include "Scripts/Scene/InGameUI/HintDecisionLists.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// Factor on the strip's width from which the icon sizes are taken: a strip 200 wide gives 207 on
// mobile and 172 on desktop.
constexpr double MobileIconMult = 1.035;
constexpr double DesktopIconMult = 0.86;
// Key of the alpha fades. SetAlphaAtOnce stops fades by it, and OnTweenComplete ignores tweens
// with another key.
constexpr const char* ModulateKey = ":modulate";
constexpr const char* SheetAnimation = "normal";
// The album icon is drawn above the open album window.
constexpr int AlbumSheetsOverWindow = AlbumUI::DrawOrder + 1;
// The icon stays above the objective window's backdrop while the window is open.
constexpr int ObjectiveIconOverWindow = 1;
constexpr double AlbumCrossFadeTime = 0.2;
// Into the cross-fade, the photo animation is stopped and put back to its start.
constexpr double AlbumCrossFadeStopDelay = 0.1;
// Longer than a single fade of 0.35, so one fade has ended 0.4 before the next begins.
constexpr double ObjectiveFlashStep = 0.75;
constexpr double ObjectiveFlashFadeTime = 0.35;
// Must stay even: the odd-numbered steps fade to 0, so an even count ends with the overlay hidden.
constexpr int ObjectiveFlashFades = 4;
constexpr double NoAlbumMessageTime = 3.85;

// The icon's box for its placement: components stand on their placement point and draw their
// pivot point there, so the anchor of the layout is the box's first corner.
template <class Icon>
void PlaceIcon(Icon* Component, Vec2 Anchor, Vec2 Size) {
  if (Component == nullptr) return;
  Component->SetDimensionOfRect({Anchor.x, Anchor.y, Anchor.x + Size.x, Anchor.y + Size.y});
}

void Unlock(BaseComponent* Component) {
  if (Component != nullptr) Component->UnlockInteraction();
}

void Lock(BaseComponent* Component) {
  if (Component != nullptr) Component->LockInteraction();
}

}  // namespace

IconUI::IconUI() : BaseInGameUIScene("IconUI") { AssetPath = "InGame/"; }

void IconUI::Ready() {
  BaseInGameUIScene::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) Log::Line("ERROR: DeviceManagerRef == null in IconUI; the touch layout is used");
  // A missing device manager counts as mobile. The factor has to be set before the first layout,
  // which multiplies by it.
  IconMult = Device == nullptr || Device->bIsMobile ? MobileIconMult : DesktopIconMult;
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) Log::Line("ERROR: InventoryManagerRef == null in IconUI; a new game's icons are shown");
  // Only a stored 1 means hard. A missing value reads as 0, and another number, such as 2, also
  // gives 0. BuildComponents needs the result to decide whether the hint icon is hidden.
  DifficultyMode = Store != nullptr && Store->GetValueFromMain("Difficulty").AsInt(0) == 1 ? 1 : 0;
  if (InGameUIManager* Interface = RequireInGameUIManager("IconUI")) FlashUINode = Interface->FlashUINode;

  BuildComponents();

  const bool bStoredCamera = Store != nullptr && Store->GetValueFromMain("HasCamera").AsBool(false);
  // Only a missing camera needs a call; otherwise the icon stays as it was built. The album below
  // is treated the same way.
  if (!bStoredCamera) ShowHideCamera(false);
  bHasCamera = bStoredCamera;
  const bool bStoredAlbum = Store != nullptr && Store->GetValueFromMain("HasAlbum").AsBool(false);
  if (!bStoredAlbum) ShowHideAlbum(false);
  bHasAlbum = bStoredAlbum;
  // The argument asks to hide. BuildComponents has already locked the icon and made it invisible;
  // this call makes sure bResetButtonIsHidden agrees, and does nothing if it already does.
  ShowHideResetButton(true);
  SetUpBloom();
}

void IconUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, IconUI has no icons");
    return;
  }
  const Ref<Base2D> Self(this);
  const std::string Icons = GetAssetPath() + "Icons/";
  // Creates one texture button and binds its tap to a member function of this class. The Anchor
  // here is the pivot within the icon, unlike the Anchor of PlaceIcon, which is the screen point
  // where that pivot is drawn. The handler tests its Ref on each tap, and an icon that could not
  // be created comes back as an empty Ref, which PlaceIcon skips.
  const auto MakeIcon = [&](const std::string& ID, const std::string& Normal, const std::string& Pressed, Vec2 Anchor,
                            void (IconUI::*Handler)(const std::string&)) {
    Ref<ButtonRectTextureComponent> Icon = Factory->LoadTextureButtonWithCustomPosition(
        Self,
        [Screen = Ref<IconUI>(this), Handler](const std::string& TappedID) {
          if (IconUI* Bar = Screen.Get()) (Bar->*Handler)(TappedID);
        },
        ID);
    if (ButtonRectTextureComponent* Button = Icon.Get()) {
      Button->SetNormalTexture(Icons + Normal);
      Button->SetPressedTexture(Icons + Pressed);
      Button->SetPositionOffset(Anchor);
    }
    return Icon;
  };

  CameraButton = MakeIcon("CameraIcon", "camera_icon.png", "camera_icon_pressed.png", {1.0, 1.0}, &IconUI::TapOnCamera);
  HomeButton = MakeIcon("HomeIcon", "home_icon.png", "home_icon_pressed.png", {1.0, 0.0}, &IconUI::TapOnHome);
  ResetButton =
      MakeIcon("ResetIcon", "reset_icon_normal.png", "reset_icon_pressed.png", {1.0, 0.0}, &IconUI::TapOnReset);
  BackArrowButton =
      MakeIcon("BackButton", "back_icon_normal.png", "back_icon_pressed.png", {0.0, 1.0}, &IconUI::TapOnBackArrow);
  HintButton = MakeIcon("HintButton", "hint_icon_normal.png", "hint_icon_pressed.png", {0.0, 0.0}, &IconUI::TapOnHint);
  ObjectiveButton = MakeIcon("ObjectiveButton", "objective_icon_normal.png", "objective_icon_pressed.png", {0.0, 0.0},
                             &IconUI::TapOnObjective);
  // A second picture over the objective icon, kept at alpha 0 except while FlashObjectiveIcon
  // fades it up and down.
  ObjectiveButtonOverlay =
      Factory->LoadImageWithCustomPosition(Icons + "objective_icon_overlay.png", Self, "ObjectiveOverlay");
  // The album icon consists of two sheets on the same spot: this one shows a photo being taken in,
  // the other the plain opening and closing.
  AlbumImage = Factory->LoadSpriteWithCustomPosition(Icons + "PhotoAlbum_image_sheet.png", 7, 6, PhotoSheetFrames,
                                                     PhotoSheetLength, Self, "AlbumImage");
  AlbumImage2 = Factory->LoadSpriteWithCustomPosition(Icons + "PhotoAlbum_noimage_sheet.png", 5, 4, PlainSheetFrames,
                                                      PlainSheetLength, Self, "AlbumImage2");
  // The sheets are only pictures; this area, laid out over the same box, takes the taps for both.
  AlbumButton = Factory->LoadTapRectButtonWithCustomPosition(
      Self,
      [Screen = Ref<IconUI>(this)](const std::string& TappedID) {
        if (IconUI* Bar = Screen.Get()) Bar->TapOnAlbum(TappedID);
      },
      "AlbumButton");
  if (ButtonRectTapComponent* Button = AlbumButton.Get()) Button->SetPositionOffset({1.0, 1.0});
  // Set directly: a picture that failed to load would report a pivot change once more.
  if (ImageComponent* Overlay = ObjectiveButtonOverlay.Get()) Overlay->PositionOffset = {0.0, 0.0};
  for (SpriteComponent* Sheet : {AlbumImage.Get(), AlbumImage2.Get()}) {
    if (Sheet != nullptr) Sheet->PositionOffset = {1.0, 1.0};
  }

  if (ButtonRectTextureComponent* Reset = ResetButton.Get()) {
    Reset->LockInteraction();
    Reset->SetComponentVisibility(false);
  }
  // On hard the hint icon is locked here, and EnableInteractionOfAllNeededComponents does not
  // unlock it later.
  if (DifficultyMode == 1) {
    if (ButtonRectTextureComponent* Hint = HintButton.Get()) {
      Hint->LockInteraction();
      Hint->SetComponentAlpha(0.0);
    }
  }
  if (ImageComponent* Overlay = ObjectiveButtonOverlay.Get()) Overlay->SetComponentAlpha(0.0);
  // Of the two sheets only the plain one starts visible, since both would otherwise be drawn over
  // each other.
  if (SpriteComponent* Photo = AlbumImage.Get()) Photo->SetComponentAlpha(0.0);
  if (SpriteComponent* Plain = AlbumImage2.Get()) Plain->SetComponentAlpha(1.0);
}

void IconUI::SetUpBloom() {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null in IconUI; the glow is not set up");
    return;
  }
  const InventoryManager* Store = InventoryManagerRef.Get();
  const platform::Variant Bloom = Store != nullptr ? Store->GetValueFromConfig("Bloom") : platform::Variant();
  // Unset counts as wanted; only a stored false turns the glow down.
  const bool bIsWanted = !(Bloom.IsBool() && !Bloom.AsBool());
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Needs both the player's wish and a device that supports it. A missing device manager counts as
  // no support here, although Ready treats it as mobile.
  if (bIsWanted && Device != nullptr && Device->bSupportsBloom) {
    Effects->bLoadBloom = true;
    Effects->LoadBloom();
  } else {
    Effects->bLoadBloom = false;
  }
}

// Copies the window references from the interface manager. The tap handlers call it when they find
// a reference empty. If one window is missing, the others are still stored.
void IconUI::SetupCameraRef() {
  InGameUIManager* Interface = RequireInGameUIManager("SetupCameraRef");
  if (Interface == nullptr) return;
  CameraNodeRef = Interface->CameraUINode;
  AlbumNodeRef = Interface->AlbumUINode;
  ObjectiveNodeRef = Interface->ObjectiveUINode;
  if (!CameraNodeRef || !AlbumNodeRef || !ObjectiveNodeRef) {
    Log::Line("ERROR: the camera, album or objective screen is missing in SetupCameraRef of IconUI");
  }
}

// Fades and alphas

void IconUI::FadeAlpha(BaseComponent* Component, double NewAlpha, double Time) {
  if (Component == nullptr) {
    Log::Line("ERROR: an icon of IconUI is missing (FadeAlpha)");
    return;
  }
  EffectManager* Effects = EffectManagerRef.Get();
  // The result tells whether a fade really started; if it did, OnTweenComplete does the remaining
  // work at its end.
  if (Effects != nullptr && Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Component), NewAlpha,
                                                        Time, false)
                                .IsRunning()) {
    return;
  }
  // Without a fade the icon still reaches its end state, as a completed fade would leave it.
  Log::Line("ERROR: no fade for " + Component->GetName() + " in IconUI; its alpha is set at once");
  SetAlphaAtOnce(Component, NewAlpha);
  // Called by hand because no tween will report its end. Without it a reset icon being hidden
  // would stay visible at alpha 0.
  OnTweenComplete(Component, ModulateKey);
}

// Changes the alpha and nothing else: lock and visibility stay as they are, and work due at the
// end of a fade is left to the caller, as in FadeAlpha.
void IconUI::SetAlphaAtOnce(BaseComponent* Component, double NewAlpha) {
  if (Component == nullptr) {
    Log::Line("ERROR: an icon of IconUI is missing (SetAlphaAtOnce)");
    return;
  }
  // A running fade would otherwise carry on from the new alpha.
  if (platform::SceneTree* Tree = GetTree()) Tree->Tweens().StopAll(Component, ModulateKey);
  Component->SetComponentAlpha(NewAlpha);
}

// Only the reset icon needs work after a fade, because it is also switched invisible once it is
// hidden.
void IconUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIScene::OnTweenComplete(Obj, Key);
  if (Key != ModulateKey) return;
  ButtonRectTextureComponent* Reset = ResetButton.Get();
  // The mark, not the fade that ended, decides: a show that overtook a hide leaves it visible.
  if (Reset != nullptr && Obj == static_cast<platform::Object*>(Reset)) {
    Reset->SetComponentVisibility(!bResetButtonIsHidden);
  }
}

// Showing and hiding

void IconUI::ShowHideCamera(bool bShouldShow) {
  ButtonRectTextureComponent* Camera = CameraButton.Get();
  if (Camera == nullptr) {
    Log::Line("ERROR: CameraButton == null in ShowHideCamera");
    return;
  }
  // Showing fades in, hiding is immediate. The lock changes at once either way, so the icon takes
  // taps while it is still fading in. bHasCamera is not touched here; Ready sets it separately.
  if (bShouldShow) {
    Camera->UnlockInteraction();
    FadeAlpha(Camera, 1.0, ShowHideTime);
  } else {
    Camera->LockInteraction();
    SetAlphaAtOnce(Camera, 0.0);
  }
}

void IconUI::ShowHideAlbum(bool bShouldShow) {
  // All three parts are required before anything changes, so the icon is not left with a picture
  // but no tap area, or the reverse.
  if (!AlbumImage || !AlbumImage2 || !AlbumButton) {
    Log::Line("ERROR: the album icon is missing in ShowHideAlbum");
    return;
  }
  if (bShouldShow) {
    FadeAlpha(AlbumImage.Get(), 1.0, ShowHideTime);
    FadeAlpha(AlbumImage2.Get(), 1.0, ShowHideTime);
    AlbumButton->UnlockInteraction();
  } else {
    AlbumButton->LockInteraction();
    SetAlphaAtOnce(AlbumImage.Get(), 0.0);
    SetAlphaAtOnce(AlbumImage2.Get(), 0.0);
  }
}

// The parameter means hide, so false shows the icon. That is the opposite of ShowHideCamera and
// ShowHideAlbum.
void IconUI::ShowHideResetButton(bool bShouldHideResetButton) {
  ButtonRectTextureComponent* Reset = ResetButton.Get();
  if (Reset == nullptr) {
    Log::Line("ERROR: ResetButton == null in ShowHideResetButton");
    return;
  }
  // A repeated request returns here, so it does not start the fade again.
  if (bShouldHideResetButton == bResetButtonIsHidden) return;
  // Stored before the fade starts, because OnTweenComplete reads it, and FadeAlpha may call that
  // at once when no fade is available.
  bResetButtonIsHidden = bShouldHideResetButton;
  if (bShouldHideResetButton) {
    Reset->LockInteraction();
    FadeAlpha(Reset, 0.0, ShowHideTime);
  } else {
    // Made visible before fading in; otherwise the alpha would rise on an icon that is not drawn.
    Reset->SetComponentVisibility(true);
    Reset->UnlockInteraction();
    FadeAlpha(Reset, 1.0, ShowHideTime);
  }
}

void IconUI::ShowHideBackArrow(bool bShouldHideBackArrow) {
  ButtonRectTextureComponent* Back = BackArrowButton.Get();
  if (Back == nullptr) {
    Log::Line("ERROR: BackArrowButton == null in ShowHideBackArrow");
    return;
  }
  if (bShouldHideBackArrow == bBackArrowIsHidden) return;
  bBackArrowIsHidden = bShouldHideBackArrow;
  // A hidden arrow stays visible at alpha 0; its lock keeps it from taking taps.
  if (bShouldHideBackArrow) {
    Back->LockInteraction();
    FadeAlpha(Back, 0.0, ShowHideTime);
  } else {
    Back->UnlockInteraction();
    FadeAlpha(Back, 1.0, ShowHideTime);
  }
}

// Unlocks by the state of the game, so that an icon the player should not have, such as a camera
// not yet found, is not woken by a general unlock. Icons that fail their test are left as they
// are, except reset, which is locked explicitly.
void IconUI::EnableInteractionOfAllNeededComponents() {
  if (bHasCamera) Unlock(CameraButton.Get());
  if (bHasAlbum) Unlock(AlbumButton.Get());
  if (DifficultyMode == 0) Unlock(HintButton.Get());
  if (!bBackArrowIsHidden) Unlock(BackArrowButton.Get());
  const ObjectiveUI* Objective = ObjectiveNodeRef.Get();
  if (Objective == nullptr) Log::Line("WARNING: ObjectiveNodeRef == null in EnableInteractionOfAllNeededComponents");
  // A missing objective window only gives a warning; the icon is then unlocked as if nothing hid
  // it.
  if (Objective == nullptr || !Objective->bIsObjectiveUIHidden) Unlock(ObjectiveButton.Get());
  Unlock(HomeButton.Get());
  if (bResetButtonIsHidden) {
    Lock(ResetButton.Get());
  } else {
    Unlock(ResetButton.Get());
  }
}

void IconUI::FlashObjectiveIcon() {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: IconUI is outside the scene tree in FlashObjectiveIcon");
    return;
  }
  // Up, down, up, down, each step on its own timer; a second call runs a second sequence.
  for (int Step = 0; Step < ObjectiveFlashFades; ++Step) {
    // The fades start at 0.75, 1.5, 2.25 and 3.0 after the call, going to ObjectiveFlashAlpha, 0,
    // ObjectiveFlashAlpha and 0.
    const double Target = Step % 2 == 0 ? ObjectiveFlashAlpha : 0.0;
    // The overlay is looked up when the timer fires, not when it is set, so no pointer is held
    // over the delay.
    Tree->Delay(this, ObjectiveFlashStep * (Step + 1),
                [this, Target] { FadeAlpha(ObjectiveButtonOverlay.Get(), Target, ObjectiveFlashFadeTime); });
  }
}

// Album icon

int IconUI::GetAlbumFrameForPhotoFrame(int PhotoFrame) {
  // Covers photo frames 20 to 28, during which the album counts as fully open on the plain sheet.
  int Frame = PlainSheetFrames;
  // Up to here the two sheets open in step, so photo frame 12 continues at plain frame 12.
  if (PhotoFrame < 20) {
    Frame = PhotoFrame;
  } else if (PhotoFrame >= 29) {
    // The photo sheet closes the album from its frame 29 on, a little faster than the plain
    // sheet opens it.
    Frame = static_cast<int>(std::lround(PlainSheetFrames - 1.2 * (PhotoFrame - 25)));
  }
  // Keeps the result on the sheet. Photo frame 29 lands 5 frames before the last and 35 lands 12
  // before it; frame 0, also used when there is no base image, becomes 1.
  return std::clamp(Frame, 1, PlainSheetFrames);
}

// Uses the plain sheet for both directions: forward opens the album, backward closes it. The sound
// for closing is played here, the one for opening in TapOnAlbum.
void IconUI::PlayAlbumIconAnim(bool bForward, bool bShouldPlayCloseSound) {
  SpriteComponent* Plain = AlbumImage2.Get();
  SpriteComponent* Photo = AlbumImage.Get();
  if (Plain == nullptr || Photo == nullptr) {
    Log::Line("ERROR: the album icon is missing in PlayAlbumIconAnim");
    return;
  }
  Plain->PlayAnim(SheetAnimation, bForward);
  // Setting both alphas at once also stops a cross-fade still running from TapOnAlbum, which would
  // otherwise go on changing them.
  SetAlphaAtOnce(Plain, 1.0);
  SetAlphaAtOnce(Photo, 0.0);
  if (!bForward && bShouldPlayCloseSound) PlaySound("sfx_misc_closebook_01", 0.75);
}

// The counterpart of PlayAlbumIconAnim: it shows the photo sheet and hides the plain one.
// TakeScreenshotOfScene starts it after a successful photo.
void IconUI::PlayPhotoAnim() {
  SpriteComponent* Plain = AlbumImage2.Get();
  SpriteComponent* Photo = AlbumImage.Get();
  if (Plain == nullptr || Photo == nullptr) {
    Log::Line("ERROR: the album icon is missing in PlayPhotoAnim");
    return;
  }
  // Not looping: the sheet stays on its last frame.
  Photo->PlayAnim(SheetAnimation, true);
  SetAlphaAtOnce(Plain, 0.0);
  SetAlphaAtOnce(Photo, 1.0);
}

// Layout

std::optional<Vector4QVL> IconUI::GetInventoryStripBox() {
  InGameUIManager* Interface = RequireInGameUIManager("SetPositionAndSizeOfUIElements");
  // A gap at any link ends in the same null Strip and an empty result. The caller then leaves the
  // icons where they are instead of placing them around an empty box.
  const InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  const BaseComponent* Strip = Inventory != nullptr ? Inventory->GetComponentByName("InventoryMain") : nullptr;
  if (Strip == nullptr) {
    Log::Line("ERROR: InventoryMain is missing; the icons of IconUI are not laid out");
    return std::nullopt;
  }
  return Strip->GetComponentDimension();
}

void IconUI::SetPositionAndSizeOfUIElements() {
  const ScreenManager* Screens = RequireScreenManager("SetPositionAndSizeOfUIElements");
  const std::optional<Vector4QVL> Strip = GetInventoryStripBox();
  if (Screens == nullptr || !Strip) return;
  const double X0 = Strip->X;
  const double Y0 = Strip->Y;
  // The strip's box holds edges, not a size: X and Y are the first corner, Z and W the opposite
  // one.
  const double W = Strip->Z - Strip->X;
  const double H = Strip->W - Strip->Y;
  // Widths and heights are both taken from this one value, so the icons keep their proportions
  // whatever the strip's height. With Wm at 207 the back arrow is about 115.7 by 113.5. Anchors on
  // the strip use the unscaled W and H.
  const double Wm = W * IconMult;
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Both conditions are needed. On such a screen the home icon sits further down and the camera
  // further up, away from the edges.
  const bool bIsWideMobile = Device != nullptr && Device->bIsMobile && Screens->ViewableAR >= ScreenManager::MaxAR;

  PlaceIcon(BackArrowButton.Get(), {X0 + 0.96 * W, Y0 + 0.988 * H}, {0.559125 * Wm, 0.548475 * Wm});
  PlaceIcon(HomeButton.Get(), Screens->GetUIXYForLeadingTop(bIsWideMobile ? Vec2{0.995, 0.07005} : Vec2{0.995, 0.0105}),
            {0.6875 * Wm, 0.6425 * Wm});
  PlaceIcon(ResetButton.Get(), Screens->GetUIXYForLeadingTop({0.965, 0.42505}), {0.790625 * Wm, 0.738875 * Wm});

  // The objective icon hangs from this point too: with Wm at 200 its anchor lies 119.05 lower in
  // the normal mode and only 4 lower on hard.
  const Vec2 HintAnchor{X0 + 0.95 * W, Y0 + 0.01 * H};
  const Vec2 HintSize{0.551 * Wm, 0.6375 * Wm};
  PlaceIcon(HintButton.Get(), HintAnchor, HintSize);
  // On hard the objective icon takes the hint's place.
  const Vec2 ObjectiveAnchor = HintAnchor + Vec2{0.025 * Wm, (DifficultyMode == 1 ? 0.02 : 0.59525) * Wm};
  PlaceIcon(ObjectiveButton.Get(), ObjectiveAnchor, HintSize);
  // Must keep the same anchor and size as the objective icon, or the flash would not cover it.
  PlaceIcon(ObjectiveButtonOverlay.Get(), ObjectiveAnchor, HintSize);

  PlaceIcon(CameraButton.Get(),
            Screens->GetUIXYForLeadingTop(bIsWideMobile ? Vec2{0.999, 0.945} : Vec2{0.9995, 0.9865}),
            {0.8625 * Wm, 0.61 * Wm});
  // The album stands above the camera: its anchor is raised by 0.675 of Wm, a little more than the
  // camera icon's height of 0.61.
  const Vec2 AlbumAnchor = Screens->GetUIXYForLeadingTop({0.9975, 0.996}) - Vec2{0.0, 0.675 * Wm};
  const Vec2 AlbumSize{0.7455 * Wm, 0.775 * Wm};
  // Sheets and tap area share one box, so the cross-fade does not jump and the taps match the
  // picture.
  PlaceIcon(AlbumImage.Get(), AlbumAnchor, AlbumSize);
  PlaceIcon(AlbumImage2.Get(), AlbumAnchor, AlbumSize);
  PlaceIcon(AlbumButton.Get(), AlbumAnchor, AlbumSize);
}

void IconUI::HandleResize() {
  BaseInGameUIScene::HandleResize();
  // The icons are placed first, because the label below is laid out from the hint and home icons.
  SetPositionAndSizeOfUIElements();
  InGameUIManager* Interface = RequireInGameUIManager("HandleResize");
  LabelUI* Label = Interface != nullptr ? Interface->LabelUINode.Get() : nullptr;
  if (Label == nullptr || !HintButton || !HomeButton) {
    Log::Line("ERROR: the message label or its icons are missing; the label is not laid out (IconUI)");
    return;
  }
  Label->SetPositionAndSizeOfLabels(*HintButton, *HomeButton);
}

// Taps

bool IconUI::IsSceneTransitioning(std::string_view Operation) {
  const SceneManager* Scenes = RequireSceneManager(Operation);
  // A missing manager counts as a running transition. Callers that get false may therefore use
  // SceneManagerRef without testing it again; keep this if the function changes.
  if (Scenes == nullptr) return true;
  if (!Scenes->IsTransitioning()) return false;
  Log::Line(std::string(Operation) + " ignored while a scene transition runs");
  return true;
}

void IconUI::TapOnHome(const std::string& /*ComponentID*/) {
  if (IsSceneTransitioning("TapOnHome")) return;
  SceneManager* Scenes = SceneManagerRef.Get();
  Scenes->ExecuteGoingHome();
  Scenes->LockTransition();
  // Puzzles save their partial state on the way out.
  if (BaseGameScene* Current = Scenes->GetCurrentLoadedScene()) Current->ExecuteOnLeaveScene();
  // Interface and music are optional here: if one is missing, the way home that has already begun
  // goes on without it.
  if (InGameUIManager* Interface = RequireInGameUIManager("TapOnHome")) Interface->FadeInBlackRect();
  if (MusicController* Music = RequireMusicController("TapOnHome")) Music->StopMusic();
}

void IconUI::TapOnReset(const std::string& /*ComponentID*/) {
  if (IsSceneTransitioning("TapOnReset")) return;
  BaseGameScene* Current = SceneManagerRef->GetCurrentLoadedScene();
  if (Current == nullptr) {
    Log::Line("ERROR: there is no current scene to reset (TapOnReset)");
    return;
  }
  Current->ResetScene();
}

void IconUI::TapOnBackArrow(const std::string& /*ComponentID*/) {
  // The scene manager refuses it itself while a transition runs.
  if (SceneManager* Scenes = RequireSceneManager("TapOnBackArrow")) Scenes->GoBackScene();
}

void IconUI::TapOnObjective(const std::string& /*ComponentID*/) {
  // Fetched on demand, so the icon also works if SetupCameraRef has not run before the first tap.
  if (!ObjectiveNodeRef) SetupCameraRef();
  ObjectiveUI* Objective = ObjectiveNodeRef.Get();
  if (Objective == nullptr) {
    Log::Line("ERROR: ObjectiveNodeRef == null in TapOnObjective");
    return;
  }
  // If the window refuses to open, the icon keeps its present drawing order.
  if (!Objective->FadeInWindow()) return;
  if (ButtonRectTextureComponent* Icon = ObjectiveButton.Get()) Icon->SetZIndex(ObjectiveIconOverWindow);
}

void IconUI::TapOnCamera(const std::string& /*ComponentID*/) {
  if (IsSceneTransitioning("TapOnCamera")) return;
  // Blocks a second tap during the delay before the shot, when the scene's parts are already
  // hidden.
  if (bIsTakingScreenshot) {
    Log::Line("TapOnCamera ignored while a photo is being taken");
    return;
  }
  // The camera can be owned before the album; the tap then only explains this in the label and
  // takes no photo.
  if (!bHasAlbum) {
    AnimateMainLabel("INGAMETEXT_734", NoAlbumMessageTime);
    return;
  }
  if (!CameraNodeRef || !AlbumNodeRef) SetupCameraRef();
  const CameraUI* Camera = CameraNodeRef.Get();
  if (Camera == nullptr) {
    Log::Line("ERROR: CameraNodeRef == null in TapOnCamera");
    return;
  }
  if (!Camera->CanTakeScreenshot()) {
    Log::Line("TapOnCamera ignored while the camera is busy");
    return;
  }
  // Kept from before the shot, because TakeScreenshotOfScene recognises success by a changed
  // count.
  const int OldNumScreenshots = Camera->NumberOfScreenshots;
  BaseGameScene* Current = SceneManagerRef->GetCurrentLoadedScene();
  if (Current == nullptr) {
    Log::Line(
        "ERROR: SceneManagerRef.GetCurrentLoadedScene() == null or not "
        "is_instance_valid(SceneManagerRef.GetCurrentLoadedScene())!!!");
    return;
  }
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: IconUI is outside the scene tree in TapOnCamera");
    return;
  }
  // Done only after all checks have passed, so no early return leaves the parts hidden.
  // TakeScreenshotOfScene shows them again on each of its paths, provided the scene still exists.
  Current->SetVisibilityOfComponentsToBeHiddenForScreenshot(false);
  bIsTakingScreenshot = true;
  // The scene is passed as a Ref because it may be gone when the delay ends. Passing this very
  // scene also makes sure the parts are shown again on the one where they were hidden.
  Tree->Delay(this, ScreenshotDelay, [this, SceneRef = Ref<BaseGameScene>(Current), OldNumScreenshots] {
    TakeScreenshotOfScene(SceneRef, OldNumScreenshots);
  });
}

void IconUI::TakeScreenshotOfScene(const Ref<BaseGameScene>& SceneRef, int OldNumScreenshots) {
  // Cleared before any check, so that a failed shot does not block the camera for good.
  bIsTakingScreenshot = false;
  CameraUI* Camera = CameraNodeRef.Get();
  BaseGameScene* Scene = SceneRef.Get();
  if (Camera == nullptr) {
    Log::Line("ERROR: CameraNodeRef == null when the photo was due (TapOnCamera)");
    if (Scene != nullptr) Scene->SetVisibilityOfComponentsToBeHiddenForScreenshot(true);
    return;
  }
  Camera->TakeScreenshot();
  const int NewNumScreenshots = Camera->NumberOfScreenshots;
  // An unchanged count means that no photo was added, so album, sound, flash and icon animation
  // are left out.
  if (NewNumScreenshots == OldNumScreenshots) {
    Log::Line("ERROR: OldNumScreenshots == NewNumScreenshots " + std::to_string(OldNumScreenshots) + " " +
              std::to_string(NewNumScreenshots));
    if (Scene != nullptr) Scene->SetVisibilityOfComponentsToBeHiddenForScreenshot(true);
    return;
  }
  if (AlbumUI* Album = AlbumNodeRef.Get()) {
    Album->UpdateAlbumOnScreenshot(NewNumScreenshots);
  } else {
    Log::Line("ERROR: AlbumNodeRef == null; the album does not turn to the new photo");
  }
  PlaySound("sfx_camera_shutter_03", 0.25);
  // The parts come back only after the shot, so they do not appear in the photo, and before the
  // flash starts.
  if (Scene != nullptr) Scene->SetVisibilityOfComponentsToBeHiddenForScreenshot(true);
  if (FlashUI* Flash = FlashUINode.Get()) {
    Flash->FlashCamera();
  } else {
    Log::Line("ERROR: FlashUINode == null; the photo is taken without a flash");
  }
  // The icon takes in the photo a little later, and TapOnAlbum has to cope with a tap while that
  // animation is still playing.
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, PhotoAnimDelay, [this] { PlayPhotoAnim(); });
}

void IconUI::TapOnAlbum(const std::string& /*ComponentID*/) {
  if (!AlbumNodeRef) SetupCameraRef();
  AlbumUI* Album = AlbumNodeRef.Get();
  if (Album == nullptr) {
    Log::Line("ERROR: AlbumNodeRef == null in TapOnAlbum");
    return;
  }
  // The same icon opens and closes the album, depending on the window's state.
  if (Album->bIsWindowOpen) {
    // The window plays the closing animation itself.
    Album->FadeOutWindow();
    return;
  }
  // A refused opening leaves the icon's order and animation untouched.
  if (!Album->FadeInWindow()) return;
  SpriteComponent* Photo = AlbumImage.Get();
  SpriteComponent* Plain = AlbumImage2.Get();
  if (Photo == nullptr || Plain == nullptr) {
    Log::Line("ERROR: the album icon is missing in TapOnAlbum");
    return;
  }
  Photo->SetZIndex(AlbumSheetsOverWindow);
  Plain->SetZIndex(AlbumSheetsOverWindow);
  PlayAlbumIconAnim(true);
  // PlayAlbumIconAnim hid the photo sheet but did not stop it, so this still tells whether a photo
  // was being taken in. If not, the plain opening just started is all that is needed.
  if (!Photo->IsAnimPlaying()) {
    PlaySound("sfx_misc_openbook_01", 0.4);
    return;
  }
  // The album was still taking in a photo: the opening goes on from the matching frame.
  const int PhotoFrame = Photo->BaseImage ? Photo->BaseImage->GetFrame() : 0;
  // The opening began at its start; it is moved to where the photo sheet stands. At photo frame
  // 24, for example, it goes to the last frame.
  Plain->SeekAnimationToFrame(GetAlbumFrameForPhotoFrame(PhotoFrame));
  // Undoes the switch made by PlayAlbumIconAnim, so that the fades below lead from the photo sheet
  // to the plain one without a jump.
  SetAlphaAtOnce(Plain, 0.0);
  SetAlphaAtOnce(Photo, 1.0);
  FadeAlpha(Plain, 1.0, AlbumCrossFadeTime);
  FadeAlpha(Photo, 0.0, AlbumCrossFadeTime);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, AlbumCrossFadeStopDelay, [this] {
      if (SpriteComponent* Sheet = AlbumImage.Get()) Sheet->StopAnim(true);
    });
  }
}

void IconUI::TapOnHint(const std::string& /*ComponentID*/) {
  // On hard the icon is hidden and locked, so a call that still arrives is only logged.
  if (DifficultyMode == 1) {
    Log::Line("WARNING: TapOnHint called on hard mode");
    return;
  }
  const InventoryManager* Store = InventoryManagerRef.Get();
  const SceneManager* Scenes = RequireSceneManager("TapOnHint");
  if (Store == nullptr || Scenes == nullptr) {
    if (Store == nullptr) Log::Line("ERROR: InventoryManagerRef == null in TapOnHint");
    return;
  }
  // During a transition the scene manager already holds the number of the scene being entered.
  const HintInputs Inputs{Scenes->CurrentScene, [Store](std::string_view Key) { return Store->GetValueFromMain(Key); }};
  // Without a stored act the value is -1, which is passed on to the decision like any other.
  const int64_t Act = Store->GetValueFromMain("Act").AsInt(-1);
  // Chooses by act, current scene and the stored values it asks for through the lookup. Nothing is
  // shown until ApplyHint carries out the result.
  const HintResult Result = HintDecisionLists::Decide(Act, Inputs);
  if (Result.HintKind == HintResult::Kind::Nothing) {
    Log::Line("TapOnHint gives no hint in act " + std::to_string(Act) + ", scene " +
              std::to_string(Scenes->CurrentScene));
    return;
  }
  ApplyHint(Result);
}

void IconUI::ApplyHint(const HintResult& Result) {
  // Needed only for the hint window and the skip prompt; messages and solving steps work without
  // it.
  InGameUIManager* Interface = RequireInGameUIManager("TapOnHint");
  switch (Result.HintKind) {
    case HintResult::Kind::Nothing:
      return;
    case HintResult::Kind::Message:
      // With an English line the label gets that line first and the key as an extra argument;
      // without one the key takes the place of the text.
      if (Result.EnglishLine.empty()) {
        AnimateMainLabel(Result.MessageKey, Result.MessageTime);
      } else {
        AnimateMainLabel(Result.EnglishLine, Result.MessageTime, Result.MessageKey);
      }
      return;
    case HintResult::Kind::Hints:
      if (HintUI* Hints = Interface != nullptr ? Interface->HintUINode.Get() : nullptr) {
        // The window starts the set at its first picture, also when it is already open with
        // another set.
        Hints->LoadHint(Result.HintImagePrefix, Result.NumberOfHints, Result.bSolveOnEnd, Result.bIsColorBlindHint);
      } else {
        Log::Line("ERROR: HintUINode == null in TapOnHint");
      }
      return;
    case HintResult::Kind::SkipPrompt:
      if (PromptPuzzleSkipUI* Skip = Interface != nullptr ? Interface->PromptPuzzleSkipUINode.Get() : nullptr) {
        Skip->FadePrompt(true);
      } else {
        Log::Line("ERROR: PromptPuzzleSkipUINode == null in TapOnHint");
      }
      return;
    case HintResult::Kind::SolvingStep:
      // The scene manager makes sure the current scene is a puzzle.
      if (SceneManager* Scenes = RequireSceneManager("TapOnHint")) Scenes->CallSolvePuzzleOnCurrentScene();
      return;
  }
}
