// The staggered fades that change the home menu's page: the source page's parts fade out one
// step after another, then the destination page's parts fade in the same way. The steps also
// show, hide, lock and unlock the pages' controls.

#include <array>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Ref;

namespace {

// The next chapter's notice fades slower than the buttons.
constexpr double NoticeFadeMult = 2.0;
// The settings page's audio rows in order: each row's control is chosen by its place.
constexpr std::array<const char*, 3> AudioRowControls{"SOUNDVOLUME_TEXT", "MUSICVOLUME_TEXT", "SUBTITLES_TEXT"};
// Counts the title, three audio rows and the back button, so it has to grow with AudioRowControls.
// With 6 display rows the last step is 6 + 5 - 1 = 10: step 0 is the title, 1 to 6 are display
// rows, 7 to 9 audio rows and 10 the back button.
constexpr int SettingsStepsAfterDisplayRows = 5;
// Title, difficulty row, message and the two buttons. The last branch of FadeStartScene takes
// whatever step is left, so a new step needs a branch of its own as well as a higher count here.
constexpr int StartPageSteps = 4;

}  // namespace

// A page change is started with a single call for the source page with bFadeInScene false. Its
// chain of steps ends in EndFadeChain, which starts the destination's chain. bIsTransitioning is
// set here and cleared when the fade-in has run its steps, so TapOnArrow ignores the arrows during
// the whole change.
void HomeScreenUI::FadeScene(const std::string& SceneName, bool bFadeInScene, const std::string& DestScene) {
  if (!bFadeInScene) bIsTransitioning = true;
  if (SceneName == "main") {
    FadeMainScene(0, bFadeInScene, DestScene);
  } else if (SceneName == "settings") {
    FadeSettingsScene(0, bFadeInScene, DestScene);
  } else if (SceneName == "start") {
    FadeStartScene(0, bFadeInScene, DestScene);
  } else {
    Log::Line("WARNING: no page named " + SceneName + " in FadeScene");
  }
}

// Called by each page's chain when it runs out of steps. After a fade-in the change is over and
// DestScene is not looked at, which is why "none" will do below. After a fade-out the main page
// can lead to settings or start, and those two lead back to main; there is no direct way between
// them. The new chain is started without a FadeTimeMult, so the source page's multiplier is not
// carried over.
void HomeScreenUI::EndFadeChain(bool bFadeInScene, const std::string& DestScene, bool bFromMainPage) {
  if (bFadeInScene) {
    bIsTransitioning = false;
    return;
  }
  if (bFromMainPage && DestScene == "settings") {
    FadeSettingsScene(0, true, "none");
  } else if (bFromMainPage && DestScene == "start") {
    FadeStartScene(0, true, "none");
  } else if (!bFromMainPage && DestScene == "main") {
    FadeMainScene(0, true, "none");
  }
}

// Fades one button per step. With 4 buttons, steps 0 to 3 each fade one, and step 4 just ends the
// chain.
void HomeScreenUI::FadeMainScene(int SceneNum, bool bFadeInScene, const std::string& DestScene, double FadeTimeMult) {
  const int NumButtons = NumberOfMainButtons();
  if (SceneNum >= NumButtons) {
    EndFadeChain(bFadeInScene, DestScene, true);
    return;
  }
  const double FadeTime = FadeSceneTimePerComponent * FadeTimeMult;
  const bool bHasNotice = DoesComponentExistByName("AppButton");
  // On the way out the buttons and the notice are locked in the first step, before the first
  // button fades, so a button that is still visible cannot start another page change.
  if (!bFadeInScene && SceneNum == 0) {
    SetInteractionOfAllFirstButtons(false);
    if (bHasNotice) {
      FadeComponent("AppText", false, FadeTime * NoticeFadeMult);
      FadeImage("AppIcon", false, FadeTime * NoticeFadeMult);
      SetLockOfComponent("AppButton", true);
    }
  }
  FadeComponent("MainButtonTapRect" + std::to_string(SceneNum), bFadeInScene, FadeTime);
  // On the way in the locks open in the last step, when the last button has begun to fade in. The
  // earlier buttons can already be seen by then but do not respond yet.
  if (bFadeInScene && SceneNum == NumButtons - 1) {
    SetInteractionOfAllFirstButtons(true);
    if (bHasNotice) {
      FadeComponent("AppText", true, FadeTime * NoticeFadeMult);
      FadeImage("AppIcon", true, FadeTime * NoticeFadeMult);
      SetLockOfComponent("AppButton", false);
    }
  }
  // The wait between steps is separate from the fade time, so neighbouring fades overlap when the
  // wait is shorter. The arguments are copied, because the step may run long after this call has
  // returned.
  ScheduleFadeStep(FadeSceneDelayTimeForComponents * FadeTimeMult, [=](HomeScreenUI& Menu) {
    Menu.FadeMainScene(SceneNum + 1, bFadeInScene, DestScene, FadeTimeMult);
  });
}

void HomeScreenUI::FadeSettingsScene(int SceneNum, bool bFadeInScene, const std::string& DestScene,
                                     double FadeTimeMult) {
  const int NumDisplayRows = static_cast<int>(SettingsDisplayRows.size());
  const int LastStep = NumDisplayRows + SettingsStepsAfterDisplayRows - 1;
  // The test depends on the number of display rows, which must not change while a chain is
  // running.
  if (SceneNum > LastStep) {
    EndFadeChain(bFadeInScene, DestScene, false);
    return;
  }
  const double FadeTime = FadeSceneTimePerComponent * FadeTimeMult;
  if (SceneNum == 0) {
    // These controls are locked or unlocked together in the first step, whichever row they belong
    // to. Names without a component are ignored, so the list also fits a page that lacks some
    // rows. "BloomCheckMark" is not listed; its lock changes along with its own row.
    for (const char* Control : {"BrightnessSlider", "SoundSlider", "MusicSlider", "CBCheckMark", "SubtitlesCheckMark",
                                "FullscreenCheckMark"}) {
      SetLockOfComponent(Control, !bFadeInScene);
    }
    if (!bFadeInScene) {
      // Locked at once, though it hides only at the last step: a second release meanwhile would
      // start a second chain, and its fade-in of the main page would outlive the next change.
      SetLockOfComponent("SettingsButtonBackTapRect", true);
      // A slide may still have a fade-in waiting. If it ran after this page had faded its texts
      // out, the option would show up again on the page being left.
      CancelPendingOptionFades();
    }
    // The background is the first part to come and, in the last step, the last to go, so the rows
    // have it behind them in both directions.
    if (bFadeInScene) FadeImage("SettingsBackgroundImage", true, FadeTime);
    FadeImage("SettingsTitleImage", bFadeInScene, FadeTime);
    FadeComponent("SettingsTitleText", bFadeInScene, FadeTime);
  } else if (SceneNum <= NumDisplayRows) {
    const int Row = SceneNum - 1;
    FadeImage("SettingsDisplayRowImage" + std::to_string(Row), bFadeInScene, FadeTime);
    FadeComponent("SettingsDisplayRowText" + std::to_string(Row), bFadeInScene, FadeTime);
    FadeSettingsRowControls(SettingsDisplayRows[Row], bFadeInScene, FadeTime);
  } else if (SceneNum < LastStep) {
    // Step 0 and the display rows come first: with 6 of them, step 7 is audio row 0 and step 9 is
    // audio row 2.
    const int Row = SceneNum - NumDisplayRows - 1;
    FadeImage("SettingsAudioRowImage" + std::to_string(Row), bFadeInScene, FadeTime);
    FadeComponent("SettingsAudioRowText" + std::to_string(Row), bFadeInScene, FadeTime);
    FadeSettingsRowControls(AudioRowControls[Row], bFadeInScene, FadeTime);
  } else {
    if (!bFadeInScene) FadeImage("SettingsBackgroundImage", false, FadeTime);
    ShowControl("SettingsButtonBackTapRect", bFadeInScene);
    FadeImage("SettingsBackLabelImage", bFadeInScene, FadeTime);
    FadeImage("SettingsBackArrowImage", bFadeInScene, FadeTime);
  }
  ScheduleFadeStep(FadeSceneDelayTimeForComponents * FadeTimeMult, [=](HomeScreenUI& Menu) {
    Menu.FadeSettingsScene(SceneNum + 1, bFadeInScene, DestScene, FadeTimeMult);
  });
}

// Picks the controls by the key of the row, so the order of the display rows can change freely.
// The part that takes presses is shown or hidden at once through ShowControl, while the pictures
// fade. A key without a branch here leaves just the row's image and text to fade.
void HomeScreenUI::FadeSettingsRowControls(const std::string& RowKey, bool bFadeIn, double FadeTime) {
  const auto Slider = [&](const std::string& Knob, const std::string& Circle) {
    FadeImage(Knob + "_bar", bFadeIn, FadeTime);
    FadeImage(Circle, bFadeIn, FadeTime);
    ShowControl(Knob, bFadeIn);
  };
  const auto Arrows = [&](const std::string& Prefix) {
    ShowControl(Prefix + "ArrowLeft", bFadeIn);
    ShowControl(Prefix + "ArrowRight", bFadeIn);
    FadeImage(Prefix + "ArrowLeftImage", bFadeIn, FadeTime);
    FadeImage(Prefix + "ArrowRightImage", bFadeIn, FadeTime);
  };
  const auto CheckMark = [&](const std::string& ID, bool bSetLock) {
    ShowControl(ID, bFadeIn, bSetLock);
    FadeImage(ID + "Image", bFadeIn, FadeTime);
  };
  if (RowKey == "BRIGHTNESS_TEXT") {
    Slider("BrightnessSlider", "BrightnessBarCircle");
  } else if (RowKey == "SOUNDVOLUME_TEXT") {
    Slider("SoundSlider", "SoundBarCircle");
  } else if (RowKey == "MUSICVOLUME_TEXT") {
    Slider("MusicSlider", "MusicBarCircle");
  } else if (RowKey == "LANGUAGE_TEXT") {
    Arrows("Language");
    // The names of the other languages are passed along too, so that FadeOptionTexts can hide
    // them.
    std::vector<std::string> Names(GlobalAllLanguages.begin(), GlobalAllLanguages.end());
    FadeOptionTexts("LanguageText_", Names, Language, bFadeIn, FadeTime);
  } else if (RowKey == "DIFFICULTY_TEXT") {
    Arrows("SettingsDifficulty");
    FadeOptionTexts("SettingsDifficultyText_", {"0", "1"}, std::to_string(DifficultyMode), bFadeIn, FadeTime);
  } else if (RowKey == "COLORBLINDMODE_TEXT") {
    // Its lock belongs to the page's first step.
    CheckMark("CBCheckMark", false);
  } else if (RowKey == "BLOOM_TEXT") {
    CheckMark("BloomCheckMark", true);
  } else if (RowKey == "FULLSCREEN_TEXT") {
    CheckMark("FullscreenCheckMark", true);
  } else if (RowKey == "SUBTITLES_TEXT") {
    CheckMark("SubtitlesCheckMark", true);
  }
}

// Works like FadeSettingsScene with a fixed number of steps, since no row of this page depends on
// the device.
void HomeScreenUI::FadeStartScene(int SceneNum, bool bFadeInScene, const std::string& DestScene, double FadeTimeMult) {
  if (SceneNum >= StartPageSteps) {
    EndFadeChain(bFadeInScene, DestScene, false);
    return;
  }
  const double FadeTime = FadeSceneTimePerComponent * FadeTimeMult;
  if (SceneNum == 0) {
    // On the way out the lock comes before the first fade, so neither button can be pressed during
    // the steps that follow. On the way in the lock opens here, but the arrows are made visible in
    // step 1 and the two buttons in step 3.
    for (const char* Control : {"DifficultyArrowLeft", "DifficultyArrowRight", "StartButtonBackTapRect",
                                "StartButtonGoTapRect"}) {
      SetLockOfComponent(Control, !bFadeInScene);
    }
    // As on the settings page, an option waiting to fade in must not appear on a page that is
    // going.
    if (!bFadeInScene) CancelPendingOptionFades();
    if (bFadeInScene) FadeImage("StartBackgroundImage", true, FadeTime);
    FadeImage("StartTitleImage", bFadeInScene, FadeTime);
    FadeComponent("StartTitleText", bFadeInScene, FadeTime);
  } else if (SceneNum == 1) {
    FadeImage("StartRowImage", bFadeInScene, FadeTime);
    FadeComponent("StartRowText", bFadeInScene, FadeTime);
    ShowControl("DifficultyArrowLeft", bFadeInScene);
    ShowControl("DifficultyArrowRight", bFadeInScene);
    FadeImage("DifficultyArrowLeftImage", bFadeInScene, FadeTime);
    FadeImage("DifficultyArrowRightImage", bFadeInScene, FadeTime);
    FadeOptionTexts("DifficultyText_", {"0", "1"}, std::to_string(DifficultyMode), bFadeInScene, FadeTime);
  } else if (SceneNum == 2) {
    FadeImage("StartRowMessageImage", bFadeInScene, FadeTime);
    FadeComponent("StartRowMessageText", bFadeInScene, FadeTime);
  } else {
    if (!bFadeInScene) FadeImage("StartBackgroundImage", false, FadeTime);
    ShowControl("StartButtonBackTapRect", bFadeInScene);
    ShowControl("StartButtonGoTapRect", bFadeInScene);
    FadeImage("StartBackLabelImage", bFadeInScene, FadeTime);
    FadeImage("StartBackArrowImage", bFadeInScene, FadeTime);
    FadeImage("StartGoLabelImage", bFadeInScene, FadeTime);
    FadeComponent("StartGoText", bFadeInScene, FadeTime);
  }
  ScheduleFadeStep(FadeSceneDelayTimeForComponents * FadeTimeMult, [=](HomeScreenUI& Menu) {
    Menu.FadeStartScene(SceneNum + 1, bFadeInScene, DestScene, FadeTimeMult);
  });
}

// Fades just the current option. The others are set to 0.0 at once in both directions, which also
// clears one left half visible by a slide. The current suffix therefore has to be up to date
// before a page fades in.
void HomeScreenUI::FadeOptionTexts(std::string_view Prefix, const std::vector<std::string>& Suffixes,
                                   const std::string& CurrentSuffix, bool bFadeIn, double FadeTime) {
  for (const std::string& Suffix : Suffixes) {
    const std::string ID = std::string(Prefix) + Suffix;
    if (Suffix == CurrentSuffix) {
      FadeComponent(ID, bFadeIn, FadeTime);
    } else if (BaseComponent* Other = GetComponentByName(ID)) {
      Other->SetComponentAlpha(0.0);
    }
  }
}

// A missing part or manager is passed over without a log line, so the steps can name parts that a
// given layout does not create.
void HomeScreenUI::FadeComponent(std::string_view ComponentID, bool bFadeIn, double FadeTime) {
  BaseComponent* Component = GetComponentByName(ComponentID);
  EffectManager* Effects = EffectManagerRef.Get();
  if (Component == nullptr || Effects == nullptr) return;
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Component), bFadeIn ? 1.0 : 0.0, FadeTime);
}

void HomeScreenUI::FadeImage(std::string_view ImageID, bool bFadeIn, double FadeTime) {
  ImageComponent* Image = GetImage(ImageID);
  EffectManager* Effects = EffectManagerRef.Get();
  // The fade works on the picture inside the component, not on the component itself, so one
  // without a picture is left alone.
  if (Image == nullptr || Effects == nullptr || !Image->BaseImage) return;
  Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(Image->BaseImage.Get()), bFadeIn ? 1.0 : 0.0,
                          FadeTime);
}

// Visible goes with unlocked and hidden with locked. With bSetLock false the lock stays as it is,
// for controls whose lock is handled in another step.
void HomeScreenUI::ShowControl(std::string_view ComponentID, bool bShow, bool bSetLock) {
  BaseComponent* Control = GetComponentByName(ComponentID);
  if (Control == nullptr) return;
  Control->SetComponentVisibility(bShow);
  if (bSetLock) SetLockOfComponent(ComponentID, !bShow);
}

// Does nothing for an unknown ID, which the lists of controls in the fade steps rely on.
void HomeScreenUI::SetLockOfComponent(std::string_view ComponentID, bool bLocked) {
  BaseComponent* Control = GetComponentByName(ComponentID);
  if (Control == nullptr) return;
  if (!bLocked) {
    Control->UnlockInteraction();
    return;
  }
  Control->LockInteraction();
}

// With bRunFadeStepsAtOnce each step calls the next directly, so the source page's chain and the
// destination's chain are both through before FadeScene returns. Otherwise each step waits for
// StepTime. Without a scene tree the chain ends at the current step and EndFadeChain is not
// reached.
void HomeScreenUI::ScheduleFadeStep(double StepTime, std::function<void(HomeScreenUI&)> Step) {
  if (bRunFadeStepsAtOnce) {
    Step(*this);
    return;
  }
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  Tree->Delay(this, StepTime, [this, Step = std::move(Step)] { Step(*this); });
}
