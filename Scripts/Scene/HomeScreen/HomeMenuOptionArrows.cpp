// The option rows of the home menu that step through values with two arrows: the difficulty on
// the start and settings pages, and the language on the settings page. A step slides the shown
// option out and the next one in from the side of the arrow.

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// Of the slide time: the outgoing option fades over this share...
constexpr double FadeOutShare = 0.6;
// ...and the incoming one starts to fade in after this share, over half the slide time.
constexpr double FadeInDelayShare = 0.45;
// The fade-in so ends at 0.45 + 0.5 = 0.95 of the slide, just before the move does. From 0.45 to
// 0.6 both options are partly visible.
constexpr double FadeInShare = 0.5;

}  // namespace

// Taps are dropped while a page change or an earlier slide is running, since both work on the same
// texts. The search is for a part of the ID, so "DifficultyArrowLeft" and
// "SettingsDifficultyArrowLeft" reach the same handler.
void HomeScreenUI::TapOnArrow(const std::string& ComponentID) {
  if (bIsTransitioning || bIsAnimatingArrows) return;
  if (ComponentID.find("DifficultyArrow") != std::string::npos) {
    TapOnDifficultyArrow(ComponentID);
  } else if (ComponentID.find("LanguageArrow") != std::string::npos) {
    TapOnLanguageArrow(ComponentID);
  }
}

void HomeScreenUI::TapOnDifficultyArrow(const std::string& ComponentID) {
  const int Direction = ComponentID.find("Left") != std::string::npos ? -1 : 1;
  // Tells which page the tap came from, and so which pair of texts is on view.
  const bool bFromSettings = ComponentID.starts_with("SettingsDifficulty");
  // There are two modes, 0 and 1, so either arrow leads to the other one. The direction decides
  // just the side the text comes in from.
  const int NextMode = 1 - DifficultyMode;
  bIsAnimatingArrows = true;
  // Both pages have their own pair of difficulty texts, and both pairs move so that the pages
  // agree later. For a tap on the settings page, the settings texts get bShouldFade true and the
  // start page's texts get false, which keeps them hidden.
  for (const bool bSettingsPage : {true, false}) {
    const std::string Prefix = bSettingsPage ? "SettingsDifficultyText_" : "DifficultyText_";
    SlideOptionTexts(GetText(Prefix + std::to_string(DifficultyMode)), GetText(Prefix + std::to_string(NextMode)),
                     Direction, bSettingsPage == bFromSettings);
  }
  // Changed after the loop, because the names of the outgoing texts are built from the old mode.
  DifficultyMode = NextMode;
  SetDifficultyMessageTextForDifficulty(DifficultyMode);
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInMain("Difficulty", DifficultyMode);
  } else {
    Log::Line("ERROR: InventoryManagerRef == null in TapOnArrow, the difficulty is not stored");
  }
}

void HomeScreenUI::TapOnLanguageArrow(const std::string& ComponentID) {
  const int Direction = ComponentID == "LanguageArrowLeft" ? -1 : 1;
  const std::string NextLanguage = GetNextLanguageForArrowTap(Direction);
  bIsAnimatingArrows = true;
  SetLocaleForLanguage(NextLanguage, "WARNING: Default locale to english");
  // The outgoing text is found by the old Language, so the member must not change before this
  // call.
  SlideOptionTexts(GetText("LanguageText_" + Language), GetText("LanguageText_" + NextLanguage), Direction, true);

  Language = NextLanguage;
  InventoryManager* Store = InventoryManagerRef.Get();
  // The font has to be chosen before the prompt and UpdateTextFontForLanguageChange use it.
  // Without an inventory the former font stays in use.
  if (Store != nullptr) CurrentFont = Store->GetFontForLanguage(Language, bUseDynamicFont);
  ResetGameUI* ResetPrompt = ResetPromptUINode.Get();
  if (ResetPrompt != nullptr) ResetPrompt->CurrentFont = CurrentFont;
  if (Store != nullptr) {
    Store->SetValueInConfig("Language", Language);
  } else {
    Log::Line("ERROR: InventoryManagerRef == null in TapOnArrow, the language is not stored");
  }
  // Runs after Language and CurrentFont are both set, as it hands the font to the texts and then
  // lays them out again.
  UpdateTextFontForLanguageChange();
  if (ResetPrompt != nullptr) {
    ResetPrompt->UpdatePrompt();
    if (TextRectComponent* Message = ResetPrompt->PromptMessageText.Get()) Message->SetWrappingForLanguage();
  }
  SetSizeAndPositionOfFirstScene();
  PlaceLanguageSign();
}

// Moves both texts by the width of the current one. With the current text at x = 0.5, a width of
// 0.2 and the right arrow, the next text is put at 0.7 and slides to 0.5 while the current one
// slides to 0.3. The left arrow mirrors this, starting the next text at 0.3.
void HomeScreenUI::SlideOptionTexts(TextRectComponent* Current, TextRectComponent* Next, int Direction,
                                    bool bShouldFade) {
  if (Current == nullptr || Next == nullptr) {
    Log::Line("ERROR: an option text is missing in TapOnArrow of " + GetName());
    // No move will start, so the flag is taken back here; left set, it would make TapOnArrow drop
    // further taps.
    bIsAnimatingArrows = false;
    return;
  }
  const Vec2 From = Current->GetComponentPosition();
  const Vec2 Step{Current->GetComponentSize().x * Direction, 0.0};
  Next->SetComponentToPosition(From + Step);
  EffectManager* Effects = EffectManagerRef.Get();
  if (bShouldFade && Effects != nullptr) {
    Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Current), 0.0,
                                SettingsLanguageSlideAnimTime * FadeOutShare);
    if (platform::SceneTree* Tree = GetTree()) {
      // Handed to PendingOptionFades and not to the menu, so that CancelPendingOptionFades can
      // withdraw this fade-in without touching the menu's other delays.
      Tree->Delay(PendingOptionFades.get(), SettingsLanguageSlideAnimTime * FadeInDelayShare,
                  [this, Incoming = Ref<BaseComponent>(Next)] { FadeInTextComponent(Incoming); });
    }
  } else {
    // The page not shown keeps both options hidden; its fade-in shows the current one.
    Current->SetComponentAlpha(0.0);
    // Also reached on the visible page when there is no EffectManager: the next option then
    // appears at once instead of fading in.
    Next->SetComponentAlpha(bShouldFade ? 1.0 : 0.0);
  }
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr) {
    // Without moves no move ends either: the options jump, and the arrows stay usable.
    Log::Line("ERROR: AnimationManagerRef == null in TapOnArrow, the options do not slide");
    Current->SetComponentToPosition(From - Step);
    Next->SetComponentToPosition(From);
    bIsAnimatingArrows = false;
    return;
  }
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Current), From - Step,
                           SettingsLanguageSlideAnimTime, true, true, platform::TweenCurve::Quad,
                           platform::TweenEase::InOut);
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Next), From, SettingsLanguageSlideAnimTime, true,
                           true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
}

// Runs after a delay, so both the manager and the text are tested again here.
void HomeScreenUI::FadeInTextComponent(Ref<BaseComponent> LangComponent) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr || !LangComponent) return;
  Effects->AlphaFadeComponent(Ref<Base2D>(this), LangComponent, 1.0, SettingsLanguageSlideAnimTime * FadeInShare);
}

// Replacing the object drops the fade-ins that were waiting on it and leaves a fresh one for the
// next slide. Fades that have already begun are not affected by this.
void HomeScreenUI::CancelPendingOptionFades() { PendingOptionFades = std::make_unique<platform::Object>(); }

// The middle between the two arrow images across, at the height of the left one, so the arrows are
// taken to be level. If either image is missing, the result is a default point.
Vec2 HomeScreenUI::GetCenterForArrows(std::string_view ArrowPrefix) const {
  const std::string Prefix(ArrowPrefix);
  const ImageComponent* Left = GetImage(Prefix + "ArrowLeftImage");
  const ImageComponent* Right = GetImage(Prefix + "ArrowRightImage");
  if (Left == nullptr || Right == nullptr) return {};
  const Vec2 LeftPoint = Left->GetComponentPosition();
  return {(LeftPoint.x + Right->GetComponentPosition().x) * 0.5, LeftPoint.y};
}

// Measured from position to position, without regard to the widths of the images. It is 0.0 when
// either one is missing.
double HomeScreenUI::GetWidthOfArrowsBox(std::string_view ArrowPrefix) const {
  const std::string Prefix(ArrowPrefix);
  const ImageComponent* Left = GetImage(Prefix + "ArrowLeftImage");
  const ImageComponent* Right = GetImage(Prefix + "ArrowRightImage");
  if (Left == nullptr || Right == nullptr) return 0.0;
  return Right->GetComponentPosition().x - Left->GetComponentPosition().x;
}

// Steps through the list and wraps at both ends. With 5 languages, a left tap at index 0 gives (-1
// % 5 + 5) % 5 = 4, and a right tap at index 4 gives 0. The added Count is needed because % keeps
// the minus sign in C++. A Language that is not in the list counts as index 0, and the list must
// not be empty.
std::string HomeScreenUI::GetNextLanguageForArrowTap(int Direction) const {
  const int Count = static_cast<int>(GlobalAllLanguages.size());
  int Index = 0;
  for (int Candidate = 0; Candidate < Count; ++Candidate) {
    if (GlobalAllLanguages[Candidate] == Language) Index = Candidate;
  }
  return std::string(GlobalAllLanguages[((Index + Direction) % Count + Count) % Count]);
}

// Gives the current font to the menu's texts by name. The language names themselves,
// "LanguageText_", are not among them. Parts that depend on the layout, such as "AppText", may be
// missing and are passed over; just the difficulty texts are logged.
void HomeScreenUI::UpdateTextFontForLanguageChange() {
  // Reports whether the text exists, so that the caller can decide if its absence deserves a log
  // line.
  const auto SetFont = [this](std::string_view ID, bool bRefreshSize) {
    TextRectComponent* Text = GetText(ID);
    if (Text == nullptr) return false;
    Text->SetCustomFont(CurrentFont);
    if (bRefreshSize) Text->RefreshTextSize();
    return true;
  };
  for (int Index = 0; Index < NumberOfMainButtons(); ++Index) SetFont("MainButtonText" + std::to_string(Index), true);
  SetFont("SettingsTitleText", false);
  SetFont("StartRowText", false);
  SetSpacingOfStartMessageBody();
  SetFont("StartRowMessageText", false);
  SetFont("StartTitleText", false);
  SetFont("StartGoText", false);
  for (int Mode = 0; Mode < 2; ++Mode) {
    if (!SetFont("DifficultyText_" + std::to_string(Mode), false)) Log::Line("ERROR: DifficultyText == null!");
    if (!SetFont("SettingsDifficultyText_" + std::to_string(Mode), false)) {
      Log::Line("ERROR: SettingsDifficultyText == null!");
    }
  }
  for (size_t Index = 0; Index < SettingsDisplayRows.size(); ++Index) {
    SetFont("SettingsDisplayRowText" + std::to_string(Index), false);
  }
  for (size_t Index = 0; Index < SettingsAudioRows.size(); ++Index) {
    SetFont("SettingsAudioRowText" + std::to_string(Index), false);
  }
  SetFont("AppText", true);
  // Comes after the last font change, because the new font can alter the sizes the layout works
  // with.
  SetSizeAndPositionOfAllUIElements(true);
}
