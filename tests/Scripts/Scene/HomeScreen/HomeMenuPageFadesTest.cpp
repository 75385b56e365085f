/*
 * Checks the step-by-step fades between the home screen's pages, and what can be pressed while
 * they run. A change of page runs two chains one after the other: the old page's parts fade out in
 * steps, then the new page's parts fade in. Tests press a button, count time from that press and
 * look at locks, visibility and alpha on either side of a step. After the timed part they step on
 * freely, so that the last fades finish before the end state is judged.
 */
#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "tests/Scripts/Scene/HomeScreen/HomeMenuTest.h"

namespace home_menu_tests {
namespace {

// Times of a change of page are checked a little before and a little after the moment they
// name, on fine frames measured from the press.
constexpr double Margin = 0.005;

// Moments are absolute times since the last counted press. Elapsed follows StepTo alone: after
// StepSeconds it is out of date, so a new count has to start before StepTo is used again.
class HomeMenuPageFadesTest : public HomeMenuTest {
 protected:
  // Steps on to just before (or just after) a moment counted from the press.
  void StepTo(double Moment, bool bAfter) {
    // For example, a moment of 0.243 is checked at 0.238 and then at 0.248, so the second call
    // steps just 0.01 s. Moments have to rise from call to call, or the step would be negative.
    const double Target = Moment + (bAfter ? Margin : -Margin);
    StepFine(Target - Elapsed);
    Elapsed = Target;
  }

  void PressAndStartCounting(const std::string& ID) {
    Press(ID);
    Elapsed = 0.0;
  }

  double Elapsed = 0.0;
};

TEST_F(HomeMenuPageFadesTest, AtSetUpTheOtherPagesAreHiddenAndLockedWithinAFewFramesAndNoChangeIsMarked) {
  // The desktop layout is used because it has the most parts: row index 5 below is a sixth display
  // row, while the touch layout has four.
  HomeScreenUI& Home = OpenHome({.bIsMobile = false});
  StepFrames(20);
  EXPECT_FALSE(Home.bIsTransitioning);
  // Pictures and texts are judged by the alpha they are shown with; the tap areas and sliders in
  // the next list are judged by their visibility and lock.
  for (const char* ID : {"SettingsBackgroundImage", "SettingsTitleText", "SettingsDisplayRowImage5",
                         "LanguageText_English", "SettingsDifficultyText_0", "SubtitlesCheckMarkImage",
                         "SettingsBackArrowImage", "StartBackgroundImage", "StartRowMessageText", "DifficultyText_0",
                         "StartGoText", "StartGoLabelImage"}) {
    EXPECT_NEAR(ShownAlpha(ID), 0.0, 1e-9) << ID;
  }
  for (const char* ID : {"SettingsButtonBackTapRect", "BrightnessSlider", "LanguageArrowLeft", "FullscreenCheckMark",
                         "StartButtonGoTapRect", "DifficultyArrowRight"}) {
    EXPECT_FALSE(Component(ID)->IsVisible()) << ID;
    EXPECT_TRUE(IsLocked(ID)) << ID;
  }
  EXPECT_NEAR(ShownAlpha("MainButtonText0"), 1.0, 1e-9) << "the main page shows";
}

TEST_F(HomeMenuPageFadesTest, OnTheSlowestFramesNothingOfTheHiddenPagesShowsThroughTheOpeningFade) {
  const auto IsMainPagePart = [](const std::string& ID) {
    return ID.starts_with("MainButton") || ID.starts_with("App") || ID == "sign";
  };
  for (const bool bIsMobile : {true, false}) {
    SCOPED_TRACE(bIsMobile ? "touch layout" : "desktop layout");
    HomeScreenUI& Home = OpenHome({.bIsMobile = bIsMobile});
    const ColoredRectComponent& Cover = *Home.OverlayUINode->BlackRect;
    // The frame loop's longest frame: the opening fade then begins at the fourth frame.
    for (int Frame = 0; Frame < 16; ++Frame) {
      // While the cover is fully opaque nothing beneath it can be seen, so the hidden pages need
      // to be gone only from the first frame on which it lets something through.
      if (Cover.GetGlobalModulate().a < 1.0) {
        for (const auto& [ID, Part] : Home.Components) {
          // Parts that are not visible in the tree can't show whatever their alpha is, and empty
          // entries have nothing to measure.
          if (IsMainPagePart(ID) || !Part || !Part->IsVisibleInTree()) continue;
          EXPECT_NEAR(ShownAlpha(ID), 0.0, 1e-9) << ID << " shows at frame " << Frame;
        }
      }
      // Stepping after the check means that the first pass looks at the state right after the
      // opening.
      Loop().StepFixed(platform::FrameLoop::MaxFrameDelta);
    }
    // Without this the loop could end with the cover still closed, and the checks inside it would
    // have proved nothing.
    EXPECT_NEAR(Cover.GetGlobalModulate().a, 0.0, 1e-9) << "the opening fade has ended";
  }
}

TEST_F(HomeMenuPageFadesTest, MainToSettingsRunsBothChainsStepByStepAndTheControlsWaitForTheEnd) {
  struct Case {
    DeviceSetup Device;
    double SettingsStart;  // main buttons x 0.06075 s
    int SettingsSteps;     // display rows + 5
  };
  // Touch: the settings chain starts at 4 * 0.06075 = 0.243 s and ends after 9 steps at 0.243 +
  // 0.405 = 0.648 s. Desktop: 5 * 0.06075 = 0.30375 s and 11 steps, ending at 0.79875 s.
  const std::vector<Case> Cases{{{.bIsMobile = true}, 4 * 0.06075, 9}, {{.bIsMobile = false}, 5 * 0.06075, 11}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.SettingsSteps);
    HomeScreenUI& Home = OpenHomeAndWait(Each.Device);
    // The back button belongs to the last step, which begins one step before the end: on touch
    // 0.243 + 8 * 0.045 = 0.603 s.
    const double BackButtonStep = Each.SettingsStart + (Each.SettingsSteps - 1) * 0.045;
    const double End = Each.SettingsStart + Each.SettingsSteps * 0.045;

    PressAndStartCounting("MainButtonTapRect1");
    EXPECT_TRUE(Home.bIsTransitioning);
    EXPECT_TRUE(IsLocked("MainButtonTapRect0")) << "every main button locks at the first step";
    EXPECT_TRUE(IsLocked("MainButtonTapRect3"));
    StepTo(0.1, false);
    // A press on the start button while the main page fades out; the start page's alpha at the end
    // shows that it had no effect.
    Press("MainButtonTapRect0");

    StepTo(Each.SettingsStart, false);
    EXPECT_TRUE(IsLocked("BrightnessSlider"));
    EXPECT_TRUE(IsLocked("CBCheckMark"));
    StepTo(Each.SettingsStart, true);
    EXPECT_FALSE(IsLocked("BrightnessSlider")) << "unlocked at the settings page's first step";
    EXPECT_FALSE(IsLocked("CBCheckMark"));
    EXPECT_FALSE(Component("CBCheckMark")->IsVisible()) << "shown only at its row's step";
    // The chain's first step is step 0, and the row with index 3 comes at step 4, on touch at
    // 0.243 + 0.18 = 0.423 s.
    StepTo(Each.SettingsStart + 4 * 0.045, true);  // the colour-blind row
    ASSERT_TRUE(Component("CBCheckMark")->IsVisible());
    const bool bColourBlindBefore = Home.bColorBlindMode;
    // The check mark is unlocked and visible by now, so it is the running change of page that
    // makes it ignore the press.
    Press("CBCheckMark");
    EXPECT_EQ(Home.bColorBlindMode, bColourBlindBefore) << "the controls ignore input until the change has ended";

    StepTo(BackButtonStep, false);
    EXPECT_TRUE(IsLocked("SettingsButtonBackTapRect"));
    StepTo(BackButtonStep, true);
    EXPECT_FALSE(IsLocked("SettingsButtonBackTapRect"));
    EXPECT_TRUE(Component("SettingsButtonBackTapRect")->IsVisible());
    StepTo(End, false);
    EXPECT_TRUE(Home.bIsTransitioning);
    StepTo(End, true);
    EXPECT_FALSE(Home.bIsTransitioning);
    // The same press after the end does switch the mode, which shows that the earlier one was
    // refused because of its moment.
    Press("CBCheckMark");
    EXPECT_NE(Home.bColorBlindMode, bColourBlindBefore);

    StepSeconds(0.5);
    EXPECT_NEAR(ShownAlpha("StartGoText"), 0.0, 1e-9) << "the press during the fade-out went nowhere";
    EXPECT_NEAR(ShownAlpha("SettingsBackgroundImage"), 1.0, 1e-9);
    EXPECT_NEAR(ShownAlpha("MainButtonText0"), 0.0, 1e-9);
  }
}

TEST_F(HomeMenuPageFadesTest, SettingsBackToMainUnlocksTheMainButtonsAtTheirLastStep) {
  HomeScreenUI& Home = OpenHomeAndWait();
  Press("MainButtonTapRect1");
  StepSeconds(0.9);

  PressAndStartCounting("SettingsButtonBackTapRect");
  EXPECT_TRUE(Home.bIsTransitioning);
  // Nine steps of 0.045 s fade the settings page out, so the last one begins at 8 * 0.045 = 0.36
  // s.
  StepTo(0.36, true);
  EXPECT_TRUE(IsLocked("SettingsButtonBackTapRect")) << "locked at the last step of the fade-out";
  EXPECT_FALSE(Component("SettingsButtonBackTapRect")->IsVisible());
  // The main page starts at 9 * 0.045 = 0.405 s, and its fourth button follows three steps later:
  // 0.405 + 3 * 0.06075 = 0.58725 s. One more step ends the change at 0.648 s.
  StepTo(0.58725, false);
  EXPECT_TRUE(IsLocked("MainButtonTapRect0"));
  StepTo(0.58725, true);
  EXPECT_FALSE(IsLocked("MainButtonTapRect0"));
  EXPECT_FALSE(IsLocked("MainButtonTapRect3"));
  StepTo(0.648, false);
  EXPECT_TRUE(Home.bIsTransitioning);
  StepTo(0.648, true);
  EXPECT_FALSE(Home.bIsTransitioning);
  StepSeconds(0.5);
  EXPECT_NEAR(ShownAlpha("SettingsBackgroundImage"), 0.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("MainButtonLabel0"), 1.0, 1e-9) << "a button's label fades with it";
}

TEST_F(HomeMenuPageFadesTest, TheStartPagesButtonsActFromTheFirstStepOfItsFadeIn) {
  HomeScreenUI& Home = OpenHomeAndWait();
  PressAndStartCounting("MainButtonTapRect0");
  // The start page begins when the four main buttons have had their steps, 4 * 0.06075 = 0.243 s.
  StepTo(0.243, false);
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect"));
  StepTo(0.243, true);
  EXPECT_FALSE(IsLocked("StartButtonGoTapRect"));
  EXPECT_FALSE(IsLocked("StartButtonBackTapRect"));
  EXPECT_FALSE(IsLocked("DifficultyArrowLeft"));
  StepTo(0.3, false);
  EXPECT_TRUE(Home.bIsTransitioning);
  // Pressed while the change is still running: unlike the settings controls, this button acts
  // before the end.
  Press("StartButtonGoTapRect");
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect")) << "the start of play locks everything";
  EXPECT_TRUE(IsLocked("MainButtonTapRect0"));
  // Starting play doesn't cut the change of page short; its flag still clears at its own moment,
  // 0.225 s after the start page began.
  StepTo(0.468, false);
  EXPECT_TRUE(Home.bIsTransitioning);
  StepTo(0.468, true);
  EXPECT_FALSE(Home.bIsTransitioning);
  StepSeconds(1.2);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::InGame);
}

TEST_F(HomeMenuPageFadesTest, ASecondReleaseOfTheSettingsBackButtonStartsNoSecondChangeOfPage) {
  HomeScreenUI& Home = OpenHomeAndWait();
  Press("MainButtonTapRect1");
  StepSeconds(0.9);

  PressAndStartCounting("SettingsButtonBackTapRect");
  // The lock has to come with the press itself. If it waited for the button's fade at the end of
  // the chain, the second press below would start another chain.
  EXPECT_TRUE(IsLocked("SettingsButtonBackTapRect")) << "locked as its change starts";
  StepTo(0.02, true);
  Press("SettingsButtonBackTapRect");
  StepTo(0.6, true);  // the main page takes presses again from 0.58725 s
  // Pressed at 0.605 s, when the main buttons are unlocked but the first change still runs until
  // 0.648 s.
  Press("MainButtonTapRect1");
  StepSeconds(1.5);

  EXPECT_FALSE(Home.bIsTransitioning);
  EXPECT_NEAR(ShownAlpha("SettingsBackgroundImage"), 1.0, 1e-9);
  // A second change back to the main page would show up here, as main buttons made visible or
  // unlocked again beneath the settings page.
  for (int Index = 0; Index < 4; ++Index) {
    const std::string Button = "MainButtonTapRect" + std::to_string(Index);
    EXPECT_NEAR(ShownAlpha(Button), 0.0, 1e-9) << Button;
    EXPECT_TRUE(IsLocked(Button)) << Button << " must not take taps under the settings page";
  }
}

TEST_F(HomeMenuPageFadesTest, AButtonHeldWhileAnotherFingerChangesThePageComesBackUpWithoutActing) {
  HomeScreenUI& Home = OpenHomeAndWait();
  const platform::Vec2 Held = Box("MainButtonTapRect0").GetCenter();
  // Finger 0 goes down on the start button and stays there while finger 1 taps the settings
  // button, which locks the held button before its release arrives.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Held, 0));
  Tap(Box("MainButtonTapRect1").GetCenter(), 1);
  ASSERT_TRUE(IsLocked("MainButtonTapRect0"));
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Held, 0));

  const BaseComponent& Button = *Component("MainButtonTapRect0");
  // A press changes how a button looks, so the held one has to be back at full size and normal
  // tint although its release came while it was locked.
  EXPECT_EQ(Button.ComponentScale, platform::Vec2(1.0, 1.0));
  EXPECT_EQ(Button.GetModulate(), HomeScreenUI::GlobalButtonTint);
  StepSeconds(1.5);
  EXPECT_FALSE(Home.bIsTransitioning);
  EXPECT_NEAR(ShownAlpha("SettingsBackgroundImage"), 1.0, 1e-9) << "the settings page the other finger chose";
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect")) << "the held button did not open the start page";

  // Back on the main page, nothing of the old press is left to act.
  Press("SettingsButtonBackTapRect");
  StepSeconds(1.5);
  // A drag and a release with no new press before them: if the button still remembered the old
  // finger, this release would open the start page.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, Held, 0));
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Held, 0));
  StepSeconds(1.5);
  EXPECT_NEAR(ShownAlpha("MainButtonLabel0"), 1.0, 1e-9);
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect"));
}

TEST_F(HomeMenuPageFadesTest, APageLeftWhileAnOptionSlidesShowsNoneOfItsOptionsOverTheMainPage) {
  struct Case {
    const char* OpeningButton;
    const char* Arrow;
    const char* BackButton;
    std::vector<std::string> Options;
  };
  const std::vector<Case> Cases{
      {"MainButtonTapRect1", "LanguageArrowRight", "SettingsButtonBackTapRect", {"LanguageText_English",
                                                                                  "LanguageText_French"}},
      {"MainButtonTapRect1", "SettingsDifficultyArrowRight", "SettingsButtonBackTapRect",
       {"SettingsDifficultyText_0", "SettingsDifficultyText_1"}},
      {"MainButtonTapRect0", "DifficultyArrowRight", "StartButtonBackTapRect", {"DifficultyText_0", "DifficultyText_1"}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Arrow);
    HomeScreenUI& Home = OpenHomeAndWait();
    Press(Each.OpeningButton);
    StepSeconds(0.9);
    // The change of page has to be over first, since the arrows would otherwise ignore the press
    // and no slide would start.
    ASSERT_FALSE(Home.bIsTransitioning);

    PressAndStartCounting(Each.Arrow);
    // Without a running slide the case would pass without testing anything, so it stops here if
    // none began.
    ASSERT_TRUE(Home.bIsAnimatingArrows);
    // At once: each page's option row fades out before the next option's fade-in is due (0.1575 s).
    StepTo(0.0, true);
    Press(Each.BackButton);
    StepTo(0.5, true);  // fine frames keep each row's step on its side of that moment
    StepSeconds(1.0);

    EXPECT_NEAR(ShownAlpha("MainButtonTapRect0"), 1.0, 1e-9) << "the main page shows";
    // Both the option sliding out and the one sliding in are checked, as a late fade of either
    // would leave its text over the main page.
    for (const std::string& Option : Each.Options) EXPECT_NEAR(ShownAlpha(Option), 0.0, 1e-9) << Option;
  }
}

}  // namespace
}  // namespace home_menu_tests
