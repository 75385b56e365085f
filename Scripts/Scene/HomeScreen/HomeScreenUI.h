#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/GeneralUI/BaseUIScene.h"
#include "Scripts/Scene/HomeScreen/HomeMenuLayout.h"

class ButtonRectDragComponent;
class ChinesePromptUI;
class DebugUI;
class HomeScreenManager;
class ImageComponent;
class OverlayUI;
class RequestReviewUI;
class ResetGameUI;
class TextRectComponent;

// The home menu layer, drawn above the backdrop: three pages of which one shows at a time, the
// main page (start or continue, settings, reset, more games and, without the touch layout, exit),
// the start page with the choice of difficulty, and the settings page. Pages change by staggered
// fades during which the option controls ignore input. The layer also owns the level's black
// cover and brightness overlay, the language sign over the backdrop and the front-end prompts,
// and it ends the home screen by changing to the in-game level.
//
// Every component is placed by the layer itself (HomeMenuLayout.cpp), from the window's top-left
// corner, at set-up, on resizes, after a reset and on a change of language. The settings are
// written to the configuration store as they change, the difficulty to the main store.
class HomeScreenUI : public BaseUIScene {
 public:
  // The next chapter counts as released strictly after this system time (seconds since 1970).
  static constexpr int64_t NextChapterReleaseTime = 1772825496;
  static constexpr int OverlayZIndex = 500;
  static constexpr platform::Color SettingsLanguageTextTint{0.0, 0.0, 0.0, 0.6};
  static constexpr double NextChapterTextSize = 78;
  static constexpr const char* NextChapterIconPath = "Assets/Misc/tz_ch2_icon.png";
  static constexpr const char* SignImagePrefix = "Assets/SceneAssets/HomeScene/homescreen_sign_";

  static bool IsNextChapterOut(int64_t SystemTime) { return SystemTime > NextChapterReleaseTime; }
  // The setting v (0 to 1) as the knob's place on its bar, and back (not clamped).
  static double ConvertGlobalSliderValToImageSliderVal(double SliderVal);
  static double ConvertImageSliderValToGlobalSliderVal(double ImageVal);

  HomeScreenUI();

  // --- Main page and start of play (HomeScreenUI.cpp, HomeMenuMainPage.cpp) ---

  // Press feedback, then on "end" the button's action. The action itself does not look at
  // bIsTransitioning: buttons that must not act are locked, and a button locked at its release
  // does not act.
  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;
  void TapOnTZ2Icon(const std::string& ComponentID);
  // Two handlers no control is bound to: the maker's other game, and the log-file prompt.
  void TapOnBorvaneIcon(const std::string& ComponentID);
  void TapOnDebug(const std::string& ComponentID);
  // After a confirmed reset: the difficulty and the first button from the stores, then a layout.
  void ResetGameHomeScreenFunc();
  void SetInteractionOfAllFirstButtons(bool bEnableInteraction);
  // "START_TEXT" while main "Starting" is true, else "CONTINUE_TEXT".
  void UpdateSpecificTextBoxes();
  // The opening: the cover fades out, and the main page takes presses once it has.
  void FadeOutBlackRect();
  void EnableInteractionOfMainButtons();
  // The start of play: everything locks, the cover fades in, the music fades out, the home
  // screen hides and the level changes to the game.
  void FadeInBlackRect();
  void HideVisibilityOfHomeScreen();
  void TransitionToInGameScene();
  void FadeInRequestReviewPrompt();
  void FadeInChinesePrompt();
  void FadeInDebugUI();
  void HandleResize() override;
  // Ends of moves of the option texts let the option arrows take taps again.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // --- Start page (HomeMenuStartPage.cpp) ---

  void LoadStartPage();
  // "NORMALBODY_TEXT" for 0, "HARDBODY_TEXT" for anything else.
  void SetDifficultyMessageTextForDifficulty(int PassedDifficulty);
  // Chinese and Japanese lines are set closer.
  void SetSpacingOfStartMessageBody();

  // --- Option arrows of both pages (HomeMenuOptionArrows.cpp) ---

  // The difficulty arrows of both pages and the language arrows; ignored while a page fades or
  // an option text slides.
  void TapOnArrow(const std::string& ComponentID);
  void FadeInTextComponent(platform::Ref<BaseComponent> LangComponent);
  // Halfway between Prefix + "ArrowLeftImage" and Prefix + "ArrowRightImage", at the left one's
  // height; and the distance between them.
  platform::Vec2 GetCenterForArrows(std::string_view ArrowPrefix) const;
  double GetWidthOfArrowsBox(std::string_view ArrowPrefix) const;
  // The language after (+1) or before (-1) Language, going round.
  std::string GetNextLanguageForArrowTap(int Direction) const;
  // The current font on every menu text, then a layout that leaves the language texts alone.
  void UpdateTextFontForLanguageChange();

  // --- Settings page (HomeMenuSettingsPage.cpp, HomeMenuSettingsControls.cpp) ---

  void LoadSettingsPage();
  // Moves the knob and applies its value on "moved", except while bIsTransitioning; writes the
  // value on every "end".
  void DragSliderButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // The knob's centre (plus the offset) as a fraction of its bar SliderStr + "_bar", not clamped.
  double GetSliderValueForSlidingBar(const std::string& SliderStr, double AdditionalOffsetX = 0.0) const;
  // Puts the knob's centre at the fraction of its bar's width, at the bar's vertical centre.
  void SetSliderToBar(const std::string& SliderStr, double SlideVal);
  void TapOnCheckmark(const std::string& ComponentID);
  void UnlockSetBloom();

  // --- Page fades (HomeMenuPageFades.cpp) ---

  // Leaves SceneName for DestScene ("main", "settings" or "start"); a fade-out marks the change.
  void FadeScene(const std::string& SceneName, bool bFadeInScene, const std::string& DestScene);
  // One step of a page's chain; the next runs one step time later until the page is done.
  void FadeMainScene(int SceneNum, bool bFadeInScene, const std::string& DestScene, double FadeTimeMult = 1.35);
  void FadeSettingsScene(int SceneNum, bool bFadeInScene, const std::string& DestScene, double FadeTimeMult = 1.0);
  void FadeStartScene(int SceneNum, bool bFadeInScene, const std::string& DestScene, double FadeTimeMult = 1.25);

  // --- Layout (HomeMenuLayout.cpp) ---

  void SetSizeAndPositionOfAllUIElements(bool bIgnoreLangText = false);
  void SetSizeAndPositionOfFirstScene();
  void SetSizeAndPositionOfSettingsScene(bool bIgnoreLangText = false);
  void SetSizeAndPositionOfStartScene();

  platform::Ref<HomeScreenManager> HomeScreenManagerRef;
  platform::Ref<OverlayUI> OverlayUINode;
  platform::Ref<ResetGameUI> ResetPromptUINode;
  platform::Ref<RequestReviewUI> RequestReviewNode;
  platform::Ref<ChinesePromptUI> ChinesePromptNode;
  platform::Ref<DebugUI> DebugUINode;
  platform::Ref<ImageComponent> HomeScreenSign;

  std::vector<std::string> MainButtonsText{"START_TEXT", "SETTINGS_TEXT", "RESETGAME_TEXT", "MOREGAMES_TEXT",
                                           "EXIT_TEXT"};
  std::vector<std::string> SettingsDisplayRows{"BRIGHTNESS_TEXT",     "LANGUAGE_TEXT", "DIFFICULTY_TEXT",
                                               "COLORBLINDMODE_TEXT", "BLOOM_TEXT",    "FULLSCREEN_TEXT"};
  std::vector<std::string> SettingsAudioRows{"SOUNDVOLUME_TEXT", "MUSICVOLUME_TEXT", "SUBTITLES_TEXT"};
  HomeMenuLayoutParameters LayoutParameters;

  bool bLoadAppLinkIcon = false;
  bool bSettingsAreLoaded = false;
  bool bStartMenuIsLoaded = false;
  // 0 normal, 1 hard; mirrors main "Difficulty".
  int DifficultyMode = 0;
  double BrightnessVal = 0.0;
  bool bColorBlindMode = false;
  bool bFullScreen = true;
  bool bSubtitlesAreEnabled = true;
  double SoundVal = 0.5;
  double MusicVal = 0.5;
  bool bBloomEnabled = false;
  bool bLockSetBloom = false;
  // An option text is sliding.
  bool bIsAnimatingArrows = false;
  double FadeSceneDelayTimeForComponents = 0.045;
  double FadeSceneTimePerComponent = 0.25;
  double SettingsLanguageSlideAnimTime = 0.35;
  // Bloom taps closer together than this count once.
  double BloomLockTime = 0.25;

 protected:
  // The set-up of the whole menu, in the order the home level relies on.
  void Ready() override;

 private:
  // HomeScreenUI.cpp
  HomeScreenManager* FindHomeScreenManager() const;
  // The start and settings pages faded out and locked within the set-up's frame.
  void HidePagesAtSetUp();
  void ReadSettingsFromConfig();
  void SetUpBloom();
  bool IsTouchLayout() const;
  void ApplyTouchLayout();
  // Main "Difficulty" as 0 or 1.
  int ReadStoredDifficulty() const;
  // The locale of the language, "en" with the warning line for a name without one.
  void SetLocaleForLanguage(const std::string& LanguageName, std::string_view WarningLine);
  void ActOnButtonRelease(const std::string& ComponentID);
  TextRectComponent* GetText(std::string_view ComponentID) const;
  ImageComponent* GetImage(std::string_view ComponentID) const;
  int NumberOfMainButtons() const { return static_cast<int>(MainButtonsText.size()); }

  // HomeMenuMainPage.cpp
  // A drag rectangle that does not move, pressed about its centre; its pictures and text are
  // added as its children.
  ButtonRectDragComponent* LoadPressButton(const std::string& ButtonID);
  void LoadMainPage();
  void PlaceLanguageSign();
  void OpenMoreGames() const;

  // HomeMenuPrompts.cpp
  void RunFinishedGameSteps();
  void LoadResetPrompt();
  void ShowResetPrompt();

  // HomeMenuOptionArrows.cpp
  void TapOnDifficultyArrow(const std::string& ComponentID);
  void TapOnLanguageArrow(const std::string& ComponentID);
  // Next takes Current's place sliding in from Direction x its width while Current slides out
  // the other way; with bShouldFade Current fades out and Next in, else both are hidden at once.
  void SlideOptionTexts(TextRectComponent* Current, TextRectComponent* Next, int Direction, bool bShouldFade);
  // Called when a page starts to fade out: an option text's fade-in that has not begun yet would
  // show it over the next page.
  void CancelPendingOptionFades();

  // HomeMenuSettingsPage.cpp
  void LoadDisplayRowControl(const std::string& RowKey);
  void LoadSliderControl(const std::string& SliderID, const std::string& BarID, const std::string& CircleID);
  // Prefix + "ArrowLeft" / "ArrowRight" and their pictures.
  void LoadArrowPair(const std::string& Prefix);
  void LoadCheckMark(const std::string& CheckMarkID, bool bIsOn);
  void SetCheckMarkLook(const std::string& CheckMarkID, bool bIsOn);

  // HomeMenuSettingsControls.cpp
  void ApplySliderValue(const std::string& SliderID, double Value);
  void WriteSliderValue(const std::string& SliderID);
  void ToggleFullScreen();
  void ToggleBloom();

  // HomeMenuPageFades.cpp
  // After a page's last step: a fade-out starts the destination's fade-in, a fade-in ends the
  // change of page.
  void EndFadeChain(bool bFadeInScene, const std::string& DestScene, bool bFromMainPage);
  void FadeSettingsRowControls(const std::string& RowKey, bool bFadeIn, double FadeTime);
  // The current option fades; the others are hidden at once.
  void FadeOptionTexts(std::string_view Prefix, const std::vector<std::string>& Suffixes,
                       const std::string& CurrentSuffix, bool bFadeIn, double FadeTime);
  // Texts and buttons fade as components, images by their pictures; missing ones are skipped.
  void FadeComponent(std::string_view ComponentID, bool bFadeIn, double FadeTime);
  void FadeImage(std::string_view ImageID, bool bFadeIn, double FadeTime);
  // Shows or hides a control with its children, and unlocks or locks it with bSetLock.
  void ShowControl(std::string_view ComponentID, bool bShow, bool bSetLock = true);
  void SetLockOfComponent(std::string_view ComponentID, bool bLocked);
  void ScheduleFadeStep(double StepTime, std::function<void(HomeScreenUI&)> Step);

  // HomeMenuLayout.cpp
  void PlaceMainButton(int Index, platform::Vec2 Centre, platform::Vec2 BaseSize);
  void PlaceNextChapterNotice();
  void PlaceSettingsRow(const std::string& RowKey, const std::string& ImageID, const std::string& TextID,
                        platform::Vec2 Centre, platform::Vec2 RowSize, bool bIgnoreLangText);
  // The current option centred between the row's arrows, the others one box to the right.
  void PlaceOptionTexts(std::string_view ArrowPrefix, std::string_view TextPrefix,
                        const std::vector<std::string>& Suffixes, std::string_view CurrentSuffix,
                        platform::Vec2 RowSize);

  // The label picture each main button shows, so a layout loads a picture only when it changes.
  std::vector<std::string> MainButtonFaces;
  // While set, a fade chain runs its next step at once instead of after its step time.
  bool bRunFadeStepsAtOnce = false;
  // Owns the delayed fade-ins of option texts; replaced to cancel them.
  std::unique_ptr<platform::Object> PendingOptionFades = std::make_unique<platform::Object>();
};
