// The main page of the home menu: its buttons and the next chapter's notice, the language sign,
// the opening behind the black cover and the start of play.

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr Vector4QVL SignConstraints{0.63056, 1.23274, 0.45534, 1.88317};
// The colour 158, 147, 136 out of 255, made a tenth brighter. The largest part comes to about
// 0.68, so none goes past 1.
constexpr platform::Color NextChapterTextColor{1.1 * 158.0 / 255.0, 1.1 * 147.0 / 255.0, 1.1 * 136.0 / 255.0, 1.0};
constexpr platform::Color NextChapterIconTint{0.925, 0.925, 0.925, 1.0};
// The main page takes presses a little after the cover has gone.
constexpr double EnableAfterOpeningShare = 1.05;
// The level changes a little after the cover is down and the home screen hidden.
constexpr double ChangeLevelAfterCoverShare = 1.15;

}  // namespace

// Returns null when the factory is missing or makes no button, so callers have to check the
// result. The ID is the string that locking and fading use later to find the button again.
ButtonRectDragComponent* HomeScreenUI::LoadPressButton(const std::string& ButtonID) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return nullptr;
  ButtonRectDragComponent* Button =
      Factory->LoadDragRectButtonWithCustomPosition(Ref<Base2D>(this), MakeDragButtonHandler(), ButtonID).Get();
  if (Button == nullptr) return nullptr;
  // Menu buttons stay put and keep the page's drawing order; a press shrinks them about their
  // centres.
  Button->bShouldMoveOnDrag = false;
  Button->bShouldBringToFront = false;
  Button->SetPositionOffset({0.5, 0.5});
  Button->SetComponentTint(GlobalButtonTint);
  return Button;
}

// Creates the parts of the main page under names that end in the button's index. The font update,
// the locks and the fades build the same names to look the parts up, so a name changed here has to
// change there as well.
void HomeScreenUI::LoadMainPage() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, HomeScreenUI has no main page");
    return;
  }
  const Ref<Base2D> Self(this);
  for (int Index = 0; Index < NumberOfMainButtons(); ++Index) {
    const std::string Number = std::to_string(Index);
    ButtonRectDragComponent* Button = LoadPressButton("MainButtonTapRect" + Number);
    const Ref<ImageComponent> Label =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + "General/button_label_01.png", Self,
                                             "MainButtonLabel" + Number);
    const Ref<TextRectComponent> Text =
        Factory->LoadTextWithCustomPosition(Self, "MainButtonText" + Number, LayoutParameters.MainButtonsTextSize,
                                            CurrentFont);
    if (TextRectComponent* Caption = Text.Get()) {
      // MainButtonsText needs an entry for each index below NumberOfMainButtons().
      Caption->SetText(MainButtonsText[Index]);
      Caption->SetTextColor(GlobalButtonTextColor);
    }
    // FadeMainScene names just the button and neither of these two parts, so being its children is
    // what ties them to it. The button can be null here even though the factory exists.
    if (Button != nullptr) {
      Button->AddChildComponent(Label);
      Button->AddChildComponent(Text);
    }
  }
  // From here on the parts belong to the next chapter's notice. EnableInteractionOfMainButtons and
  // FadeMainScene don't read this flag; they ask whether "AppButton" exists, so that name stands
  // for the whole notice.
  if (!bLoadAppLinkIcon) return;

  if (TextRectComponent* Notice =
          Factory->LoadTextWithCustomPosition(Self, "AppText", static_cast<int>(NextChapterTextSize), CurrentFont)
              .Get()) {
    Notice->SetText("NOWAVAILABLE_TEXT");
    Notice->SetBlendMode("add");
    Notice->SetTextColor(NextChapterTextColor);
  }
  if (ImageComponent* Icon = Factory->LoadImageWithCustomPosition(NextChapterIconPath, Self, "AppIcon").Get()) {
    // Set directly: a missing icon would report each pivot change once more.
    Icon->PositionOffset = {0.5, 0.5};
    Icon->SetComponentTint(NextChapterIconTint);
  }
  // The handler keeps a Ref and tests it at each tap, so a tap that finds no menu does nothing.
  Factory->LoadTapRectButtonWithCustomPosition(
      Self,
      [Menu = Ref<HomeScreenUI>(this)](const std::string& ID) {
        if (HomeScreenUI* Screen = Menu.Get()) Screen->TapOnTZ2Icon(ID);
      },
      "AppButton");
}

// Creates the sign on the first successful call and from then on just changes its picture. The
// language comes from the inventory when there is one, and from the menu's own copy otherwise.
// TapOnLanguageArrow calls this after it has stored the new language.
void HomeScreenUI::PlaceLanguageSign() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Path = SignImagePrefix + (Store != nullptr ? Store->GetLanguage() : Language) + ".png";
  if (ImageComponent* Sign = HomeScreenSign.Get()) {
    Sign->SetImageTexture(Path);
    // Another language's picture may have another pixel size.
    Sign->ResizeComponent();
    return;
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, HomeScreenUI has no sign");
    return;
  }
  HomeScreenSign = Factory->LoadImageFromConstraints(Path, SignConstraints, Ref<Base2D>(this), "sign");
}

// The first button reads START_TEXT only when the stored "Starting" value is true. A missing value
// and a missing inventory both count as false and give CONTINUE_TEXT.
void HomeScreenUI::UpdateSpecificTextBoxes() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  const bool bIsStarting = Store != nullptr && Store->GetValueFromMain("Starting").AsBool(false);
  if (TextRectComponent* First = GetText("MainButtonText0")) First->SetText(bIsStarting ? "START_TEXT" : "CONTINUE_TEXT");
}

// The flag is turned round on its way to SetLockOfComponent, which takes true for locked. A button
// that was not created is passed over there.
void HomeScreenUI::SetInteractionOfAllFirstButtons(bool bEnableInteraction) {
  for (int Index = 0; Index < NumberOfMainButtons(); ++Index) {
    SetLockOfComponent("MainButtonTapRect" + std::to_string(Index), !bEnableInteraction);
  }
}

void HomeScreenUI::EnableInteractionOfMainButtons() {
  SetInteractionOfAllFirstButtons(true);
  if (DoesComponentExistByName("AppButton")) SetLockOfComponent("AppButton", false);
}

// Opens the home screen. The time comes from BlackRectFadeInTime, the same value the closing uses,
// or is 1.0 without a ScreenManager; the buttons are then unlocked at 1.05. The unlocking is
// scheduled even when the overlay is missing, so the page does not stay locked for want of a
// cover.
void HomeScreenUI::FadeOutBlackRect() {
  const double FadeTime = ScreenManagerRef ? ScreenManagerRef->BlackRectFadeInTime : 1.0;
  if (OverlayUI* Overlay = OverlayUINode.Get()) {
    Overlay->FadeOutBlackRect(FadeTime);
  } else {
    Log::Line("ERROR: OverlayUINode == null in FadeOutBlackRect");
  }
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, FadeTime * EnableAfterOpeningShare, [this] { EnableInteractionOfMainButtons(); });
  }
}

void HomeScreenUI::FadeInBlackRect() {
  // Locked before anything else, so that no further press lands while the cover comes down and the
  // two delayed steps wait.
  DisableInteractionOfComponents();
  const double FadeTime = ScreenManagerRef ? ScreenManagerRef->BlackRectFadeInTime : 1.0;
  if (OverlayUI* Overlay = OverlayUINode.Get()) {
    Overlay->FadeInBlackRect(FadeTime);
  } else {
    Log::Line("ERROR: OverlayUINode == null in FadeInBlackRect");
  }
  // The music stops as the cover starts to come down, not when the level changes.
  if (MusicController* Music = RequireMusicController("FadeInBlackRect")) Music->StopMusic();
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  // With a fade time of 1.0, the home screen is hidden at 1.0, when the cover is complete, and the
  // level changes at 1.15. Hiding it earlier would show the parts vanish behind a half-faded
  // cover. Without a scene tree neither step takes place.
  Tree->Delay(this, FadeTime, [this] { HideVisibilityOfHomeScreen(); });
  Tree->Delay(this, FadeTime * ChangeLevelAfterCoverShare, [this] { TransitionToInGameScene(); });
}

// Reaches both the backdrop and the menu through the manager. A missing one is logged and does not
// keep the other from being hidden; without the manager neither is touched.
void HomeScreenUI::HideVisibilityOfHomeScreen() {
  HomeScreenManager* Manager = HomeScreenManagerRef.Get();
  if (Manager == nullptr) {
    Log::Line("ERROR: not is_instance_valid(HomeScreenManagerRef)!");
    return;
  }
  if (HomeScreenScene* Backdrop = Manager->HomeScreenSceneNode.Get()) {
    Backdrop->SetVisible(false);
  } else {
    Log::Line("ERROR: not is_instance_valid(HomeScreenManagerRef.HomeScreenSceneNode)");
  }
  if (HomeScreenUI* Menu = Manager->HomeScreenUINode.Get()) {
    Menu->SetVisible(false);
  } else {
    Log::Line("ERROR: not is_instance_valid(HomeScreenManagerRef.HomeScreenUINode)");
  }
}

void HomeScreenUI::TransitionToInGameScene() {
  if (platform::SceneTree* Tree = GetTree()) Tree->ChangeLevel(LevelNames::InGame);
}

// The stored difficulty is read first, because the message is chosen from it. The layout comes
// last, after the texts it has to place have changed.
void HomeScreenUI::ResetGameHomeScreenFunc() {
  DifficultyMode = ReadStoredDifficulty();
  SetDifficultyMessageTextForDifficulty(DifficultyMode);
  UpdateSpecificTextBoxes();
  SetSizeAndPositionOfAllUIElements();
}

// The link depends on both the device and the store, so without a device manager nothing is
// opened.
void HomeScreenUI::OpenMoreGames() const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) {
    Log::Line("ERROR: DeviceManagerRef == null in HomeScreenUI, no store page");
    return;
  }
  FrontEndLinks::OpenLink(FrontEndLinks::GetMoreGamesLink(Device->DeviceName, Device->StoreName));
}

// Reached from the handler LoadMainPage gives to "AppButton". The handler passes the pressed ID
// along, but the link does not depend on it.
void HomeScreenUI::TapOnTZ2Icon(const std::string& /*ComponentID*/) {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) {
    Log::Line("ERROR: DeviceManagerRef == null in TapOnTZ2Icon");
    return;
  }
  FrontEndLinks::OpenLink(FrontEndLinks::GetNextChapterLink(Device->DeviceName, Device->StoreName));
}

// Takes the same path as TapOnTZ2Icon and differs in the link it asks for.
void HomeScreenUI::TapOnBorvaneIcon(const std::string& /*ComponentID*/) {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) {
    Log::Line("ERROR: DeviceManagerRef == null in TapOnBorvaneIcon");
    return;
  }
  FrontEndLinks::OpenLink(FrontEndLinks::GetOtherGameLink(Device->DeviceName, Device->StoreName));
}
