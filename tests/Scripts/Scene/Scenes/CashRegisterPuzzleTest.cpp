/*
 * Plays the cash register puzzle, scene 23, through its keys and checks the entered numbers, the
 * count lights, the sounds and the saved result. Enter starts the puzzle from the shop counter,
 * Press and PressAll tap keys, and the tests then read the state of Scene23 directly. The time
 * each press takes is part of the sums, because the register blinks and leaves by the clock. A
 * register solved by code or by hint saves 2_CashRegister as open and goes back to the shop
 * counter by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Input.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene23.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Variant;
using platform::Vec2;

// The room each entry comes from, and the one the puzzle returns to.
constexpr int ShopCounter = 73;

class CashRegisterPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_button_02", "sfx_puzzle_beep_01", "sfx_puzzle_beep_02"});
  }

  Scene23* Enter() { return EnterPuzzle<Scene23>(23, {ShopCounter}); }
  // A tap on the key, then time for its two short sounds to end.
  void Press(int Key) {
    Tap(CentreOfComponent("Button_" + std::to_string(Key)));
    StepSeconds(PressTime);
  }
  // Every Press moves the clock on by this much, so a wait measured from an earlier key has to
  // subtract it.
  static constexpr double PressTime = 0.07;
  void PressAll(const std::vector<int>& Keys) {
    for (const int Key : Keys) Press(Key);
  }
  std::vector<int> CodeKeys() const { return {Scene23::Code.begin(), Scene23::Code.end()}; }
  double AlphaOf(const std::string& ID) const { return Current()->GetComponentByName(ID)->GetComponentAlpha(); }
  // Only a light at full alpha counts; one in the middle of a fade is off here.
  int LightsOn() const {
    int On = 0;
    for (int Light = 1; Light <= Scene23::NumLights; ++Light) On += AlphaOf("light" + std::to_string(Light)) == 1.0;
    return On;
  }
  size_t KeySounds() const { return CountPlays("sfx_puzzle_button_02"); }
};

TEST_F(CashRegisterPuzzleTest, NumberKeysLightTheCountAndTheRightCodeOpensTheRegister) {
  Scene23* Register = Enter();
  ASSERT_NE(Register, nullptr);
  EXPECT_EQ(LightsOn(), 0);
  Press(2);
  EXPECT_EQ(Register->ButtonsPressed, (std::vector<int>{2}));
  EXPECT_EQ(AlphaOf("light1"), 1.0);
  EXPECT_EQ(KeySounds(), 2u) << "one sound down, one up";
  Press(Scene23::ClearKey);
  EXPECT_TRUE(Register->ButtonsPressed.empty());
  EXPECT_EQ(LightsOn(), 0);

  PressAll(CodeKeys());
  EXPECT_EQ(LightsOn(), 6);
  Press(Scene23::EnterKey);
  EXPECT_TRUE(Register->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("2_CashRegister"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_puzzle_beep_01"), 1u);
  EXPECT_EQ(LightsOn(), 6) << "the lights stay as they are";
  Press(Scene23::ClearKey);
  EXPECT_EQ(LightsOn(), 6) << "an open register takes no keys";
  // The register leaves 2.2 s after Enter. The Enter and Clear presses have used 0.14 s of that,
  // so this wait ends 0.02 s before the change and the next one 0.08 s after it.
  StepSeconds(2.2 - 2 * PressTime - 0.02);
  EXPECT_EQ(CurrentSceneNum(), 23);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), ShopCounter);
}

TEST_F(CashRegisterPuzzleTest, ASeventhKeyClicksButEntersNothing) {
  Scene23* Register = Enter();
  ASSERT_NE(Register, nullptr);
  PressAll({1, 1, 1, 1, 1, 1});
  const size_t SoundsBefore = KeySounds();
  // Pressed and released on the spot. A 3 is used after six 1s, so that the last entry would show
  // it if it had been taken.
  Drag(CentreOfComponent("Button_3"), CentreOfComponent("Button_3"), 1);
  EXPECT_EQ(KeySounds(), SoundsBefore + 2);
  EXPECT_EQ(Register->ButtonsPressed.size(), 6u);
  EXPECT_EQ(Register->ButtonsPressed.back(), 1);
}

TEST_F(CashRegisterPuzzleTest, AKeyReleasedOffItsButtonStillActsAndItsImagesFollowThePress) {
  Scene23* Register = Enter();
  ASSERT_NE(Register, nullptr);
  const Vec2 Key = CentreOfComponent("Button_4");
  Send(InputEvent::Touch(InputKind::TouchPress, Key, 0));
  EXPECT_EQ(AlphaOf("Button_4_pressed"), 1.0);
  EXPECT_EQ(AlphaOf("Button_4_unpressed"), 0.0);
  // Far outside the key, yet the release belongs to the key that was pressed, not to what lies
  // under the finger.
  const Vec2 Away = Key + Vec2{400.0, 300.0};
  Send(InputEvent::Touch(InputKind::TouchDrag, Away, 0, Away - Key));
  Send(InputEvent::Touch(InputKind::TouchRelease, Away, 0));
  EXPECT_EQ(Register->ButtonsPressed, (std::vector<int>{4}));
  EXPECT_EQ(AlphaOf("Button_4_pressed"), 0.0);
  EXPECT_EQ(AlphaOf("Button_4_unpressed"), 1.0);
}

TEST_F(CashRegisterPuzzleTest, AKeyHeldWhileTheHintOpensTheRegisterComesUpEnteringNothing) {
  Scene23* Register = Enter();
  ASSERT_NE(Register, nullptr);
  const Vec2 Key = CentreOfComponent("Button_4");
  Send(InputEvent::Touch(InputKind::TouchPress, Key, 0));
  // Solves while the finger is still down. The release has to put the key's images back, but the
  // solved register takes no more numbers.
  Register->SolvePuzzle();
  Send(InputEvent::Touch(InputKind::TouchRelease, Key, 0));
  EXPECT_EQ(AlphaOf("Button_4_pressed"), 0.0);
  EXPECT_EQ(AlphaOf("Button_4_unpressed"), 1.0);
  EXPECT_TRUE(Register->ButtonsPressed.empty());
}

TEST_F(CashRegisterPuzzleTest, AWrongOrShortEntryBlinksWhileEveryKeyAndSceneChangeWaits) {
  struct Case {
    const char* What;
    std::vector<int> Keys;
  };
  std::vector<int> Wrong = CodeKeys();
  // Turns the last key into another one between 1 and 6 without knowing the code: a 3 becomes 4, a
  // 6 becomes 1. The result is never the key it started from.
  Wrong.back() = Wrong.back() % 6 + 1;
  const std::vector<Case> Cases{{"nothing entered", {}}, {"five keys", {1, 2, 3, 4, 5}}, {"a wrong last key", Wrong}};
  for (const Case& Each : Cases) {
    Scene23* Register = Enter();
    ASSERT_NE(Register, nullptr);
    PressAll(Each.Keys);
    Press(Scene23::EnterKey);
    EXPECT_TRUE(Register->bIsAnimating) << Each.What;
    EXPECT_TRUE(Register->ButtonsPressed.empty()) << Each.What;
    EXPECT_EQ(CountPlays("sfx_puzzle_beep_02"), 1u) << Each.What;
    EXPECT_EQ(LightsOn(), 0) << Each.What;
    // 0.33 s after Enter all six lights are on, however many keys were entered. After the presses
    // and waits that follow the clock stands at 1.45 s, when the blinking is over.
    StepSeconds(0.26);
    EXPECT_EQ(LightsOn(), 6) << Each.What << ": the first blink";

    Press(1);
    Icons().TapOnBackArrow("");
    Icons().TapOnHome("");
    StepSeconds(0.1);
    EXPECT_TRUE(Register->ButtonsPressed.empty()) << Each.What;
    EXPECT_EQ(CurrentSceneNum(), 23) << Each.What;
    EXPECT_FALSE(Register->bPrepSceneForDeletion) << Each.What << ": the home icon was refused";

    StepSeconds(0.95);
    EXPECT_FALSE(Register->bIsAnimating) << Each.What;
    EXPECT_EQ(LightsOn(), 0) << Each.What << ": the lights end off";
    Press(1);
    EXPECT_EQ(Register->ButtonsPressed, (std::vector<int>{1})) << Each.What;
    EXPECT_FALSE(Register->bPuzzleIsComplete) << Each.What;
    Icons().TapOnBackArrow("");
    StepSeconds(1.0);
    EXPECT_EQ(CurrentSceneNum(), ShopCounter) << Each.What << ": the back arrow works again";
    StopLevel();
    // Each case expects exactly one beep, so the recorded calls must go before the next case.
    dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend()).ClearCalls();
  }
}

TEST_F(CashRegisterPuzzleTest, AnOpenRegisterRefusesKeysAndReturnsAndTheHintSolvesSilently) {
  StoreInMain({{"2_CashRegister", "open"}});
  Scene23* Register = Enter();
  ASSERT_NE(Register, nullptr);
  Press(3);
  EXPECT_TRUE(Register->ButtonsPressed.empty());
  EXPECT_EQ(KeySounds(), 0u);
  StepSeconds(2.2 - 1.5 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), ShopCounter);
  StopLevel();

  StoreInMain({{"Act", 2},
               {"2_CashRegister", "closed"},
               {"2_Gemstone1", "placed"},
               {"2_Gemstone2", "placed"},
               {"2_Gemstone3", "placed"},
               {"2_Gemstone4", "placed"},
               {"2_Gemstone5", "placed"},
               {"2_Gemstone6", "placed"}});
  Register = Enter();
  ASSERT_NE(Register, nullptr);
  // Lights one light first, so that a solve which touched the lights would change the count.
  Press(5);
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  ASSERT_TRUE(Hints.bSolveOnEnd);
  // Calls the solve at once instead of waiting for the hint window to run to its end.
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_TRUE(Register->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("2_CashRegister"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_puzzle_beep_01"), 0u) << "a solve makes no sound";
  EXPECT_EQ(LightsOn(), 1) << "nor changes the lights";
  StepSeconds(2.25);
  EXPECT_EQ(CurrentSceneNum(), ShopCounter);
}

}  // namespace
}  // namespace puzzle_tests
