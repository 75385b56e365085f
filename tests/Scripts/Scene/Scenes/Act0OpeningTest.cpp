/*
 * Runs the opening of a new game in scene 1 against the clock and checks what is shown and what is
 * locked at each stage. StartNewGame stores the progress, ends the film and stops one frame after
 * the scene change, so the times in the tests count from entry into the bedroom. From there the
 * first message comes at about 2 s, the second a little over 6 s and the end or the prompt at 9.75
 * s. The tests differ in playthrough count, difficulty and answer to the prompt, which decide how
 * the locks are released.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "tests/Scripts/Scene/Scenes/Act0SceneTest.h"

namespace act0_tests {
namespace {

using platform::Variant;

// One frame at 60 frames per second.
constexpr double Frame = 1.0 / 60.0;

class Act0OpeningTest : public Act0SceneTest {
 protected:
  // A new game, through the opening cinematic, up to the frame in which scene 1 is loaded.
  Scene1* StartNewGame(int Playthroughs, std::map<std::string, Variant> Values = {}) {
    StoreInConfig({{"NumberOfPlaythroughs", Playthroughs}});
    // Written after the caller's values, so a test cannot override the start flag or the scene by
    // accident; the map is a copy and the caller's own stays unchanged.
    Values["Starting"] = true;
    Values["Scene"] = 1;
    StoreInMain(Values);
    StartInGameLevel();
    Interface().CinematicUINode->OnCinematicFinished();
    // The extra frame lets the scene change happen while using up almost none of the opening's own
    // time.
    StepSeconds(CinematicUI::TimeUntilNextScene + Frame);
    return CurrentAs<Scene1>();
  }

  PromptTooltipUI* Prompt() const { return Interface().PromptTooltipUINode.Get(); }
  // The null check comes first because later playthroughs have no prompt at all.
  bool IsPromptShown() const { return Prompt() != nullptr && Prompt()->IsVisible(); }
  void PressPromptButton(const platform::Ref<ButtonRectDragComponent>& Button) {
    ASSERT_TRUE(Button.IsValid());
    Tap(Button->GetComponentDimension().GetCenter());
  }

  bool IsHomeLocked() const { return Icons().HomeButton->bLockInteraction; }
  bool IsObjectiveLocked() const { return Icons().ObjectiveButton->bLockInteraction; }
  bool IsHintLocked() const { return Icons().HintButton->bLockInteraction; }
  bool IsCombineLocked() const { return Inventory().CombineButton->bLockInteraction; }
  // True only if all four are locked. A false result proves just one of them open, so tests that
  // care about a certain button check it separately.
  bool IsHudLockedForOpening() const {
    return IsHomeLocked() && IsObjectiveLocked() && IsHintLocked() && IsCombineLocked();
  }
};

TEST_F(Act0OpeningTest, TheFirstPlaythroughShowsTwoMessagesThenThePromptAndKeepsTheRoomLockedUntilItAnswers) {
  Scene1* Bedroom = StartNewGame(0);
  ASSERT_NE(Bedroom, nullptr);
  ASSERT_NE(Prompt(), nullptr) << "a new game of the first playthrough has the tutorial prompt";
  EXPECT_EQ(Main("Starting"), Variant(false));
  EXPECT_EQ(ReadMainFromDisk("Starting"), Variant(false));
  EXPECT_TRUE(Bedroom->bIsAnimatingTutorial);

  StepSeconds(1.9);
  EXPECT_TRUE(Shown().empty());
  TapOn("Scene1To3");
  TapOn("Scene1Mess");
  EXPECT_TRUE(Shown().empty()) << "the room's remark ignores taps during the opening";
  // Brings the time to about 2.05 s, just past the first message; the step before ended at 1.9 s
  // with an empty label.
  StepSeconds(0.15);
  EXPECT_NE(Shown().find("night"), std::string::npos) << Shown();
  EXPECT_TRUE(IsHudLockedForOpening()) << "locked again after the cover's fade-out enabled the HUD at 1.05 s";
  EXPECT_EQ(Current()->SceneNum, 1) << "the exit ignores taps during the opening";

  // About 2.05 + 4.1 = 6.15 s is still too early for the second message; 0.15 s later, at about
  // 6.3 s, it is there.
  StepSeconds(4.1);
  EXPECT_EQ(Shown().find("INGAMETEXT_735"), std::string::npos);
  StepSeconds(0.15);
  EXPECT_EQ(Shown(), "INGAMETEXT_735");

  // Ends at about 9.65 s, just before the prompt; the next 0.15 s passes the 9.75 s mark.
  StepSeconds(3.35);
  EXPECT_FALSE(IsPromptShown());
  StepSeconds(0.15);
  EXPECT_TRUE(IsPromptShown()) << "the prompt opens 9.75 s after entry";
  EXPECT_EQ(Prompt()->CurrentTutorial, "main");
  StepSeconds(1.0);
  EXPECT_TRUE(IsHudLockedForOpening());
  EXPECT_TRUE(Bedroom->bIsAnimatingTutorial);
  EXPECT_EQ(Main("TooltipEnabled"), Variant(true));
}

TEST_F(Act0OpeningTest, RefusingTheTutorialUnlocksTheHudAtOnceAndSwitchesTheTipsOff) {
  Scene1* Bedroom = StartNewGame(0);
  ASSERT_NE(Bedroom, nullptr);
  // The prompt opens at 9.75 s and gets another 0.4 s before its button is tapped.
  StepSeconds(9.75 + 0.4);
  ASSERT_TRUE(IsPromptShown());

  PressPromptButton(Prompt()->PromptButton2);
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(IsHudLockedForOpening());
  EXPECT_FALSE(IsHintLocked());
  EXPECT_EQ(ReadMainFromDisk("TooltipEnabled"), Variant(false));

  TapOn("Scene1To3");
  SettleTransition();
  EXPECT_EQ(Current()->SceneNum, 3);
}

TEST_F(Act0OpeningTest, AcceptingKeepsTheOpeningRunningUntilTheWalkThroughIsDone) {
  Scene1* Bedroom = StartNewGame(0);
  ASSERT_NE(Bedroom, nullptr);
  StepSeconds(9.75 + 0.4);
  PressPromptButton(Prompt()->PromptButton1);
  EXPECT_TRUE(Bedroom->bIsAnimatingTutorial) << "\"yes\" leaves the opening running";
  EXPECT_TRUE(IsHomeLocked());

  // Reports the end of the walk-through directly instead of tapping through its pages. This call,
  // and not the "yes", is what ends the opening and frees the HUD.
  Bedroom->OnPromptEnd("done");
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(IsHudLockedForOpening());
  EXPECT_EQ(Main("TooltipEnabled"), Variant(true));
}

TEST_F(Act0OpeningTest, ALaterPlaythroughShowsTheMessagesAndUnlocksWithoutAPrompt) {
  Scene1* Bedroom = StartNewGame(2);
  ASSERT_NE(Bedroom, nullptr);
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(ReadMainFromDisk("TooltipEnabled"), Variant(false)) << "no tips from the start";
  StepSeconds(6.4);
  EXPECT_EQ(Shown(), "INGAMETEXT_735");
  // 6.4 + 3.2 = 9.6 s is just before the end and 0.2 s more is just after it, so the opening lasts
  // as long as with a prompt.
  StepSeconds(3.2);
  EXPECT_TRUE(IsHudLockedForOpening());
  EXPECT_TRUE(Bedroom->bIsAnimatingTutorial);
  StepSeconds(0.2);
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(IsHudLockedForOpening());
  EXPECT_FALSE(LogContains("PromptTooltipUINode == null"));
}

TEST_F(Act0OpeningTest, OnTheHardDifficultyTheHintButtonStaysLockedAfterTheOpening) {
  // One earlier playthrough means no prompt, so the opening ends by itself within the 10 s. The
  // buttons are checked one at a time because the hint button has to stay locked while the others
  // open.
  Scene1* Bedroom = StartNewGame(1, {{"Difficulty", 1}});
  ASSERT_NE(Bedroom, nullptr);
  StepSeconds(10.0);
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(IsHomeLocked());
  EXPECT_FALSE(IsCombineLocked());
  EXPECT_TRUE(IsHintLocked());
}

TEST_F(Act0OpeningTest, AMissingPromptOnTheFirstPlaythroughEndsTheOpeningWithAnError) {
  Scene1* Bedroom = StartNewGame(0);
  ASSERT_NE(Bedroom, nullptr);
  // Removed before the 9.75 s at which the opening needs it. The opening must still end then, or
  // the player would be stuck in a locked room.
  Interface().PromptTooltipUINode.Reset();
  StepSeconds(10.0);
  EXPECT_TRUE(LogContains("ERROR: InGameUIManagerRef.PromptTooltipUINode == null!"));
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(IsHudLockedForOpening());
}

TEST_F(Act0OpeningTest, AContinuedGameInSceneOneRunsNoOpening) {
  EnterAt(1, {{"HasCamera", true}});
  Scene1* Bedroom = CurrentAs<Scene1>();
  ASSERT_NE(Bedroom, nullptr);
  EXPECT_FALSE(Bedroom->bIsAnimatingTutorial);
  EXPECT_FALSE(Has("polaroid")) << "the camera has been taken";
  // Longer than the 2 s after which an opening would have shown its first message.
  StepSeconds(2.5);
  EXPECT_TRUE(Shown().empty());
  TapOn("Scene1Mess2");
  EXPECT_NE(Shown().find("mess"), std::string::npos);
  TapOn("Scene1To2");
  SettleTransition();
  EXPECT_EQ(Current()->SceneNum, 2);
}

}  // namespace
}  // namespace act0_tests
