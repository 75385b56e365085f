/*
 * Drives Scene54, a grid of toggle buttons that unlocks a drawer, by simulated taps, stored values
 * and its hint. A test may seed the main and puzzle saves first; it then enters the scene, acts on
 * it and checks button states, image alphas, counted sounds, values on disk and the scene reached
 * once time is stepped. Button names and save keys count from 1, while WhichButtonsArePressed and
 * Code count from 0, hence the many "Button - 1" indices.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Platform/Core/SystemInfo.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene54.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int Desk = 28;
constexpr int OpenDrawer = 29;

// Turns a pattern into save entries: the state at index 0 goes under s54_grid1, the one at index
// 15 under s54_grid16.
std::map<std::string, Variant> StoredPattern(const Scene54::Pattern& Pattern) {
  std::map<std::string, Variant> Values;
  for (size_t Button = 0; Button < Pattern.size(); ++Button) {
    Values["s54_grid" + std::to_string(Button + 1)] = Pattern[Button];
  }
  return Values;
}

class ToggleGridPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_button_19", "sfx_puzzle_button_20", "sfx_puzzle_unlock_03"});
  }
  void TearDown() override {
    // The platform name that one test overrides is shared by the whole process, so it is put back
    // before another test can read it.
    platform::SystemInfo::ResetForTests();
    PuzzleSceneTest::TearDown();
  }

  Scene54* Enter() { return EnterPuzzle<Scene54>(54, {Desk, OpenDrawer}); }
  void TapButton(int Button) { Tap(CentreOfComponent("Button_" + std::to_string(Button))); }
  // A button that is out has alpha 1 and a pressed one alpha 0; -1 marks a missing image and so
  // matches neither.
  double ImageAlpha(int Button) const {
    const BaseComponent* Image = Current()->GetComponentByName("ButtonImage" + std::to_string(Button));
    return Image != nullptr ? Image->GetComponentAlpha() : -1.0;
  }
  // Taps every button whose state differs from the code, the last one listed last.
  void TapTowardsCode(Scene54& Grid, int Last) {
    // Last is skipped in the loop and then tapped whatever its state, so it must still differ from
    // the code on entry; a button that already matches would be flipped away from it.
    for (int Button = 1; Button <= Scene54::NumButtons; ++Button) {
      if (Button != Last && Grid.WhichButtonsArePressed[Button - 1] != Scene54::Code[Button - 1]) TapButton(Button);
    }
    TapButton(Last);
  }
};

TEST_F(ToggleGridPuzzleTest, ATapFlipsOnlyItsButtonAndASecondTapRestoresItWithTheOtherSound) {
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  for (int Button = 1; Button <= Scene54::NumButtons; ++Button) EXPECT_EQ(ImageAlpha(Button), 1.0) << Button;
  TapButton(6);
  EXPECT_EQ(Grid->WhichButtonsArePressed[5], 1);
  EXPECT_EQ(ImageAlpha(6), 0.0);
  EXPECT_EQ(ImageAlpha(7), 1.0);
  EXPECT_EQ(CountPlays("sfx_puzzle_button_19"), 1u);
  TapButton(6);
  EXPECT_EQ(Grid->WhichButtonsArePressed[5], 0);
  EXPECT_EQ(ImageAlpha(6), 1.0);
  EXPECT_EQ(CountPlays("sfx_puzzle_button_20"), 1u);
  TapButton(16);
  EXPECT_EQ(Grid->WhichButtonsArePressed[15], 1) << "the last button of the grid";
}

TEST_F(ToggleGridPuzzleTest, ThePatternOpensTheDrawerAndLeadsToItSavingThePattern) {
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  TapTowardsCode(*Grid, 1);
  EXPECT_TRUE(Grid->bPuzzleIsComplete);
  // No frames are stepped between the last tap and these checks, so the save and the new back
  // target may not wait for the sound or the scene change.
  EXPECT_EQ(ReadMainFromDisk("1_Drawer"), Variant("open"));
  EXPECT_EQ(Grid->BackSceneNum, OpenDrawer);
  // 8 frames of 1/60 s are about 0.133 s, just past the 0.1 s delay of the sound.
  StepFrames(8);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 1u) << "0.1 s after the tap";
  // Were this tap accepted, button 2 would flip and the pattern would no longer equal the code.
  TapButton(2);
  EXPECT_EQ(Grid->WhichButtonsArePressed, Scene54::Code) << "an open drawer takes no taps";
  StepSeconds(2.5);
  EXPECT_EQ(CurrentSceneNum(), OpenDrawer);
  for (int Button = 1; Button <= Scene54::NumButtons; ++Button) {
    EXPECT_EQ(PuzzleValueOnDisk("s54_grid" + std::to_string(Button)), Variant(Scene54::Code[Button - 1])) << Button;
  }
}

TEST_F(ToggleGridPuzzleTest, APartialPatternSurvivesTheBackArrowAndTheHomeIcon) {
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  TapButton(3);
  TapButton(12);
  Icons().TapOnBackArrow("");
  // Read before the scene change is stepped through, so the arrow itself has to write the pattern.
  EXPECT_EQ(PuzzleValueOnDisk("s54_grid3"), Variant(1));
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), Desk) << "the drawer is still closed";
  StopLevel();

  Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  EXPECT_EQ(Grid->WhichButtonsArePressed[2], 1);
  EXPECT_EQ(Grid->WhichButtonsArePressed[11], 1);
  EXPECT_EQ(ImageAlpha(12), 0.0);
  // Button 3 goes from 1 back to 0, which shows that leaving also writes zeros over older ones,
  // while button 12 keeps its 1.
  TapButton(3);
  Icons().TapOnHome("");
  EXPECT_EQ(PuzzleValueOnDisk("s54_grid3"), Variant(0));
  EXPECT_EQ(PuzzleValueOnDisk("s54_grid12"), Variant(1));
}

TEST_F(ToggleGridPuzzleTest, AnOpenDrawerShowsItsPatternAndLeadsToTheOpenedDrawer) {
  StoreInMain({{"1_Drawer", "open"}});
  StoreInPuzzle(StoredPattern(Scene54::Code));
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  EXPECT_TRUE(Grid->bPuzzleIsComplete);
  // The image is the inverse of the state: a 1 in the code gives alpha 0, a 0 gives alpha 1.
  EXPECT_EQ(ImageAlpha(1), 1.0 - Scene54::Code[0]);
  TapButton(2);
  // A tap plays one sound or the other depending on the button's state, so only the sum of both
  // proves that nothing was toggled.
  EXPECT_EQ(CountPlays("sfx_puzzle_button_19") + CountPlays("sfx_puzzle_button_20"), 0u);
  StepSeconds(2.5 - 1.5 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), OpenDrawer);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 0u);
}

TEST_F(ToggleGridPuzzleTest, UnusableStoredStatesGiveAllButtonsOutAndMissingOnesReadAsOut) {
  // An integer out of range, a fraction and a text are each refused, even though the text spells a
  // valid state.
  for (const Variant& Bad : {Variant(2), Variant(0.5), Variant("1")}) {
    Scene54::Pattern Pattern{};
    // Button 1 is stored as pressed so that a full reset to zeros can be told from merely dropping
    // the bad ninth entry.
    Pattern[0] = 1;
    std::map<std::string, Variant> Stored = StoredPattern(Pattern);
    Stored["s54_grid9"] = Bad;
    StoreInPuzzle(Stored);
    Scene54* Grid = Enter();
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->WhichButtonsArePressed, Scene54::Pattern{}) << Bad.ToDisplayString();
    EXPECT_EQ(CountLog("s54_grid9"), 1u) << LogText();
    StopLevel();
    // The log count above is per pass, so lines captured in this pass must not reach the next one.
    platform::Log::ClearCaptured();
  }

  Scene54::Pattern Pattern{};
  Pattern[0] = 1;
  std::map<std::string, Variant> Stored = StoredPattern(Pattern);
  // A null entry is milder than a bad one: button 5 reads as 0 with a warning, and button 1 keeps
  // its stored 1.
  Stored["s54_grid5"] = Variant();
  StoreInPuzzle(Stored);
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  EXPECT_EQ(Grid->WhichButtonsArePressed, Pattern);
  EXPECT_TRUE(LogContains("WARNING: IsPressed == null found for 5"));
}

TEST_F(ToggleGridPuzzleTest, TheHintsSolveInTheDarkAlsoOnAnOpenDrawer) {
  StoreInMain({{"Act", 1}, {"1_PowerOn", "no"}, {"1_DarkHintSeen", "yes"}});
  Scene54* Grid = Enter();
  ASSERT_NE(Grid, nullptr);
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  ASSERT_TRUE(Hints.bSolveOnEnd);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_EQ(Grid->WhichButtonsArePressed, Scene54::Code);
  EXPECT_EQ(ImageAlpha(1), 1.0 - Scene54::Code[0]);
  EXPECT_EQ(ReadMainFromDisk("1_Drawer"), Variant("open"));
  // The scene is already solved here, and no frames are stepped since the first solve, so the 8
  // frames below must cover the unlock sounds of both.
  Grid->SolvePuzzle();
  StepFrames(8);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 2u) << "a second solve opens it again";
  StepSeconds(2.5);
  EXPECT_EQ(CurrentSceneNum(), OpenDrawer);
}

TEST_F(ToggleGridPuzzleTest, TheSoftLightOverlayIsLeftOutOnAndroid) {
  for (const char* Platform : {"PC", "Android"}) {
    platform::SystemInfo::Get().PlatformName = Platform;
    Scene54* Grid = Enter();
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->DoesComponentExistByName("overlay"), std::string(Platform) == "PC") << Platform;
    // The first pass may leave button 4 stored as pressed, so the check compares with the state
    // found on entry instead of a fixed 1.
    const int Before = Grid->WhichButtonsArePressed[3];
    TapButton(4);
    EXPECT_EQ(Grid->WhichButtonsArePressed[3], 1 - Before) << Platform;
    StopLevel();
  }
}

}  // namespace
}  // namespace puzzle_tests
