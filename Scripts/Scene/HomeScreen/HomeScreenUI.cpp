/*
 * Builds the home menu layer and turns button releases into page changes or the start of play.
 * Ready runs the whole set-up behind the black cover: it reads the stores, trims the menu for the
 * touch layout, loads and places the pages, hides two of them, locks input and schedules the
 * cover's fade-out. After that the layer only reacts: DragButton passes a release to
 * ActOnButtonRelease, which starts a page fade, a prompt or the fade to the game. Resizes repeat
 * the layout, and finished slides of option texts free the arrows.
 */
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Translation.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"

using platform::Log;
using platform::Variant;

namespace {

constexpr double OpeningFadeDelay = 1.0;
// The fades that hide the start and settings pages at set-up: short enough to end at the next frame.
constexpr double HideAtSetUpMult = 0.01;

// A stored slider value, held to the slider's range; anything that is no number keeps the start
// value, since the configuration file is outside input.
double ReadUnitValue(const InventoryManager& Store, const char* Key, double StartValue) {
  const Variant Stored = Store.GetValueFromConfig(Key);
  // A missing key is no error and gives the start value silently; only a stored value of the wrong
  // kind is logged.
  if (Stored.IsNull()) return StartValue;
  const double Value = Stored.AsReal(StartValue);
  // NaN has to be caught here: it compares false with both limits, so the range check below would
  // not report it and std::clamp would hand it back unchanged.
  if (!Stored.IsNumber() || std::isnan(Value)) {
    Log::Line(std::string("WARNING: ") + Key + " in the configuration is not a number, " +
              std::to_string(StartValue) + " is used");
    return StartValue;
  }
  if (Value < 0.0 || Value > 1.0) Log::Line(std::string("WARNING: ") + Key + " held to 0..1 in HomeScreenUI");
  // A stored 1.3 becomes 1.0 and -0.2 becomes 0.0. The configuration itself is not corrected, so
  // the warning returns at the next read.
  return std::clamp(Value, 0.0, 1.0);
}

bool ReadFlag(const InventoryManager& Store, const char* Key, bool StartValue) {
  const Variant Stored = Store.GetValueFromConfig(Key);
  return Stored.IsNull() ? StartValue : Stored.AsBool(StartValue);
}

}  // namespace

HomeScreenUI::HomeScreenUI() : BaseUIScene("HomeScreenUI") { AssetPath = "UI/"; }

// Linear map of 0..1 onto the knob's range: 0 gives GlobalLeastSliderVal, 1 gives
// GlobalMostSliderVal and 0.5 the point halfway between them.
double HomeScreenUI::ConvertGlobalSliderValToImageSliderVal(double SliderVal) {
  return GlobalLeastSliderVal + (GlobalMostSliderVal - GlobalLeastSliderVal) * SliderVal;
}

// Exact inverse of the map above; the two limits must differ, or this divides by zero.
double HomeScreenUI::ConvertImageSliderValToGlobalSliderVal(double ImageVal) {
  return (ImageVal - GlobalLeastSliderVal) / (GlobalMostSliderVal - GlobalLeastSliderVal);
}

void HomeScreenUI::Ready() {
  BaseUIScene::Ready();
  if (IsNextChapterOut(platform::Clock::UnixTime())) bLoadAppLinkIcon = true;

  HomeScreenManagerRef = FindHomeScreenManager();
  if (!HomeScreenManagerRef) Log::Line("ERROR: HomeScreenManagerRef == null!!");

  PlaceLanguageSign();
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store != nullptr && Store->GetValueFromMain("FinishedGame").AsBool(false)) RunFinishedGameSteps();
  // Has to come before the pages are loaded and laid out, because it shortens the lists of buttons
  // and rows and replaces the layout parameters.
  if (IsTouchLayout()) ApplyTouchLayout();

  SetLocaleForLanguage(Language, "WARNING: Default locale to english (Language not in GlobalAllLanguagesAssociation)");
  if (Store != nullptr) CurrentFont = Store->GetFontForLanguage(Language, bUseDynamicFont);
  // The setting members hold the stored values from here on, ahead of the loading of the settings
  // page that shows them.
  ReadSettingsFromConfig();
  SetUpBloom();
  DifficultyMode = ReadStoredDifficulty();
  CurrentlyInteractingWithComponent = nullptr;

  OverlayUINode = AddChild(std::make_unique<OverlayUI>());
  OverlayUINode->SetZIndex(OverlayZIndex);

  LoadMainPage();
  LoadSettingsPage();
  LoadStartPage();
  UpdateSpecificTextBoxes();
  SetSizeAndPositionOfAllUIElements();
  HidePagesAtSetUp();
  LoadResetPrompt();
  // The prompts of a finished game were made before the pages; as dialogs they take the taps
  // aimed at what they cover.
  for (PromptUI* Prompt : {static_cast<PromptUI*>(RequestReviewNode.Get()),
                           static_cast<PromptUI*>(ChinesePromptNode.Get())}) {
    if (Prompt != nullptr) Prompt->RaiseToTop();
  }
  // Runs after the pages and prompts have been added, so that nothing can be pressed under the
  // cover; the main page is opened to presses again once the cover has faded out.
  DisableInteractionOfComponents();
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, OpeningFadeDelay, [this] { FadeOutBlackRect(); });
}

void HomeScreenUI::HidePagesAtSetUp() {
  // All steps run now rather than one per frame: on slow frames a chain of steps would still be
  // under way when the black cover fades out, and show the pages it has not reached yet.
  bRunFadeStepsAtOnce = true;
  FadeSettingsScene(0, false, "none", HideAtSetUpMult);
  FadeStartScene(0, false, "none", HideAtSetUpMult);
  // Cleared again so that later page changes run their steps staggered over time.
  bRunFadeStepsAtOnce = false;
}

HomeScreenManager* HomeScreenUI::FindHomeScreenManager() const {
  const auto* Level = dynamic_cast<const HomeScreenLevel*>(BaseLevel::Of(*this));
  // Null when the layer stands in some other level; Ready logs that and carries on with the
  // set-up.
  if (Level == nullptr) return nullptr;
  if (HomeScreenManager* Named = Level->HomeScreenManagerNode.Get()) return Named;
  // The level names its manager only once the manager's start, which builds this layer, has
  // returned; until then it is found among the level's managers.
  const platform::Node* Managers = Level->ManagerNode.Get();
  if (Managers == nullptr) return nullptr;
  for (size_t Index = 0; Index < Managers->GetChildCount(); ++Index) {
    if (auto* Manager = dynamic_cast<HomeScreenManager*>(Managers->GetChild(Index))) return Manager;
  }
  return nullptr;
}

// Gives 0 or 1 whatever the save holds. A stored 7, for example, is logged and shown as normal,
// while the save keeps its 7.
int HomeScreenUI::ReadStoredDifficulty() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return 0;
  const Variant Stored = Store->GetValueFromMain("Difficulty");
  const int64_t Mode = Stored.AsInt(0);
  // The in-game parts know only normal (0) and hard (1); a save holding anything else plays
  // normal, and the arrows must not step to a difficulty that has no text.
  if (Mode != 0 && Mode != 1) {
    Log::Line("WARNING: Difficulty " + Stored.ToDisplayString() + " is not 0 or 1, normal is shown");
    return 0;
  }
  return static_cast<int>(Mode);
}

bool HomeScreenUI::IsTouchLayout() const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr) {
    Log::Line("ERROR: DeviceManagerRef == null in HomeScreenUI, the layout without touch is used");
    return false;
  }
  return Device->bIsMobile;
}

void HomeScreenUI::ApplyTouchLayout() {
  const DeviceManager* Device = DeviceManagerRef.Get();
  const bool bSupportsBloom = Device != nullptr && Device->bSupportsBloom;
  // Cutting from the end drops "EXIT_TEXT". The rows below lose "FULLSCREEN_TEXT" at 5 and
  // "BLOOM_TEXT" as well at 4, so the entries a touch layout goes without must stay last in their
  // lists, in this order.
  MainButtonsText.resize(4);
  SettingsDisplayRows.resize(bSupportsBloom ? 5 : 4);
  const double ScreenAR = ScreenManagerRef ? ScreenManagerRef->ScreenAR : 0.0;
  LayoutParameters = HomeMenuLayoutParameters::ForTouchLayout(bSupportsBloom, ScreenAR);
}

// The two global lists are paired by index: the language at place 2 uses the locale at place 2.
// They must be kept in the same order, and the association list no shorter than the other.
void HomeScreenUI::SetLocaleForLanguage(const std::string& LanguageName, std::string_view WarningLine) {
  for (size_t Index = 0; Index < GlobalAllLanguages.size(); ++Index) {
    if (GlobalAllLanguages[Index] == LanguageName) {
      platform::Translation::SetLocale(GlobalAllLanguagesAssociation[Index]);
      return;
    }
  }
  Log::Line(std::string(WarningLine));
  platform::Translation::SetLocale("en");
}

// Each member is passed as its own start value, so an unset key leaves the initial value in force,
// such as 0.5 for the sound volume. Without a store all of them stay as they are.
void HomeScreenUI::ReadSettingsFromConfig() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  BrightnessVal = ReadUnitValue(*Store, "Brightness", BrightnessVal);
  bFullScreen = ReadFlag(*Store, "Fullscreen", bFullScreen);
  bSubtitlesAreEnabled = ReadFlag(*Store, "Subtitles", bSubtitlesAreEnabled);
  SoundVal = ReadUnitValue(*Store, "SoundVolume", SoundVal);
  MusicVal = ReadUnitValue(*Store, "MusicVolume", MusicVal);
  bColorBlindMode = ReadFlag(*Store, "ColorBlindMode", bColorBlindMode);
}

void HomeScreenUI::SetUpBloom() {
  const DeviceManager* Device = DeviceManagerRef.Get();
  const bool bSupportsBloom = Device != nullptr && Device->bSupportsBloom;
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    const Variant Stored = Store->GetValueFromConfig("Bloom");
    // With nothing stored, the device decides: bloom is on if supported and the device is not an
    // old one. The result is written back, so later starts take the stored choice instead.
    if (Stored.IsNull()) {
      bBloomEnabled = bSupportsBloom && !(Device != nullptr && Device->bIsOldDevice);
      Store->SetValueInConfig("Bloom", bBloomEnabled);
    } else {
      bBloomEnabled = Stored.AsBool(false);
    }
  }
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null in HomeScreenUI, no bloom");
    return;
  }
  // Support is tested again because a stored true is taken over as it is, even on a device without
  // bloom; the flag then stays true but the effect is not loaded.
  if (bBloomEnabled && bSupportsBloom) {
    Effects->bLoadBloom = true;
    Effects->LoadBloom();
    AnimateWorldEnvironment(0.1, 0.08);
  } else {
    Effects->bLoadBloom = false;
  }
  Effects->bEnableFlaring = false;
}

bool HomeScreenUI::DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) {
  BaseUIScene::DragButton(ComponentID, EventID, DelPos);
  // A button locked while it was held (another finger changed the page) comes back up only.
  if (EventID == DragEvent::End && !IsComponentLocked(ComponentID)) ActOnButtonRelease(ComponentID);
  return true;
}

// The digit in a main button's ID is its index in MainButtonsText, so reordering that list means
// changing these branches too. IDs not named here do nothing.
void HomeScreenUI::ActOnButtonRelease(const std::string& ComponentID) {
  if (ComponentID == "MainButtonTapRect0") {
    const InventoryManager* Store = InventoryManagerRef.Get();
    // The same stored flag chooses the button's label, so "START_TEXT" leads to the choice of
    // difficulty and "CONTINUE_TEXT" straight into the game.
    if (Store != nullptr && Store->GetValueFromMain("Starting").AsBool(false)) {
      FadeScene("main", false, "start");
    } else {
      FadeInBlackRect();
    }
  } else if (ComponentID == "MainButtonTapRect1") {
    FadeScene("main", false, "settings");
  } else if (ComponentID == "MainButtonTapRect2") {
    ShowResetPrompt();
  } else if (ComponentID == "MainButtonTapRect3") {
    OpenMoreGames();
  } else if (ComponentID == "MainButtonTapRect4") {
    if (platform::SceneTree* Tree = GetTree()) Tree->Quit();
  } else if (ComponentID == "StartButtonGoTapRect") {
    FadeInBlackRect();
  } else if (ComponentID == "StartButtonBackTapRect") {
    FadeScene("start", false, "main");
  } else if (ComponentID == "SettingsButtonBackTapRect") {
    FadeScene("settings", false, "main");
  }
}

void HomeScreenUI::HandleResize() {
  BaseUIScene::HandleResize();
  SetSizeAndPositionOfAllUIElements();
}

void HomeScreenUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseUIScene::OnTweenComplete(Obj, Key);
  // Only finished moves count; the end of a fade on the same text must not free the arrows while
  // it still slides.
  if (Key != ":position") return;
  const auto* Moved = dynamic_cast<const platform::Node*>(Obj);
  if (Moved == nullptr) return;
  const std::string& Name = Moved->GetName();
  if (Name.find("LanguageText_") != std::string::npos || Name.find("DifficultyText_") != std::string::npos) {
    // In a slide two texts move, and whichever ends first clears the flag.
    bIsAnimatingArrows = false;
  }
}

// Null also when the ID belongs to a component of another type, so callers have to check the
// result.
TextRectComponent* HomeScreenUI::GetText(std::string_view ComponentID) const {
  return dynamic_cast<TextRectComponent*>(GetComponentByName(ComponentID));
}

ImageComponent* HomeScreenUI::GetImage(std::string_view ComponentID) const {
  return dynamic_cast<ImageComponent*>(GetComponentByName(ComponentID));
}
