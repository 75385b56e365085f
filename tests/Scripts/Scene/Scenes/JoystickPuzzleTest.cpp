/*
 * Drives the joystick lock of Scene53 with touches or direct calls of its drag handler, and checks
 * the entered numbers and the locker. The knob runs along spokes 45 degrees apart; pushed to 0.85
 * of a spoke it enters that spoke's number, and it has to come back to the centre circle before
 * another can follow. On release it springs back and takes no moves until it is home. The release
 * is also when the last five numbers can open the locker, provided that the power is off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene53.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int LockerRoom = 38;
constexpr const char* Knob = "Scene53DragButton";

// Spoke 0 points right and the numbers run clockwise, because y grows downwards on the screen:
// spoke 2 is (0, 1), straight down, and spoke 3 about (-0.71, 0.71).
Vec2 SpokeDirection(int Spoke) {
  const double Radians = Spoke * 45.0 * std::numbers::pi / 180.0;
  return {std::cos(Radians), std::sin(Radians)};
}

class JoystickPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_ratchet_03", "sfx_puzzle_slide_01", "sfx_puzzle_slide_02", "sfx_puzzle_unlock_02"});
  }

  // Power is off by default, as the lock opens only in the dark. Other values that a test needs on
  // entry must be stored before this call.
  Scene53* Enter(bool bPowerIsOn = false) {
    StoreInMain({{"1_PowerOn", bPowerIsOn ? "yes" : "no"}});
    return EnterPuzzle<Scene53>(53, {LockerRoom});
  }
  Scene53& Lock() const { return *dynamic_cast<Scene53*>(Current()); }

  // A real drag from the knob out along the spoke to Share of its length, released there, and the
  // knob's way back to the centre.
  void Push(int Spoke, double Share = 1.2) {
    // A Share of 1.2 goes past the end, where the knob is cut to the spoke's length, so 0.85 is
    // surely passed. The 0.45 s afterwards matter: a push made while the knob still returns would
    // be ignored.
    const Vec2 Centre = Lock().GetCenterPosition();
    Drag(Centre, Centre + SpokeDirection(Spoke) * (Lock().GetSpokeLength(Spoke) * Share), 10);
    StepSeconds(0.45);
  }
  // Calls the handler directly, without touches or time, so a test has to send Start before and
  // End after by itself.
  void Move(Vec2 Delta) { Lock().Scene53DragButton(Knob, DragEvent::Moved, Delta); }
  // The knob's offset from the centre along a spoke and across it, in pixels.
  double Along(int Spoke) const {
    const Vec2 Offset = Lock().GetKnobPosition() - Lock().GetCenterPosition();
    return Offset.x * SpokeDirection(Spoke).x + Offset.y * SpokeDirection(Spoke).y;
  }
  double Across(int Spoke) const {
    const Vec2 Offset = Lock().GetKnobPosition() - Lock().GetCenterPosition();
    // Product with the spoke's unit vector turned by 90 degrees; 0 means that the knob lies on the
    // spoke's line.
    return -Offset.x * SpokeDirection(Spoke).y + Offset.y * SpokeDirection(Spoke).x;
  }
};

TEST_F(JoystickPuzzleTest, OnlyTheLastFiveEntriesCountAndTheFifthOpensTheLockerOnRelease) {
  Scene53* Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  EXPECT_NEAR(Joystick->GetKnobPosition().x, 0.57188 * 1920.0, 1.0) << "the knob rests on the centre";
  EXPECT_NEAR(Joystick->GetKnobPosition().y, 0.55993 * 1080.0, 1.0);
  Push(3);
  Push(5);
  for (int Step = 0; Step < Scene53::CodeLength - 1; ++Step) Push(Scene53::Code[static_cast<size_t>(Step)]);
  // Six entries so far: 3, 5 and four of the code. The last five still begin with the 5, which the
  // next push drives out.
  EXPECT_FALSE(Joystick->bPuzzleIsComplete) << "four numbers of the code after two wrong ones";
  EXPECT_EQ(CountPlays("sfx_puzzle_ratchet_03"), 6u);
  EXPECT_EQ(CountPlays("sfx_puzzle_slide_02"), 6u) << "every push went far";

  Push(Scene53::Code.back());
  EXPECT_TRUE(Joystick->bPuzzleIsComplete);
  EXPECT_EQ(Joystick->GetEnteredSequence(), std::vector<int>(Scene53::Code.begin(), Scene53::Code.end()));
  EXPECT_EQ(ReadMainFromDisk("1_Locker"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u);
  Push(0);
  EXPECT_EQ(CountPlays("sfx_puzzle_ratchet_03"), 7u) << "an open lock takes no pushes";
  // Two pushes of 0.45 s have run since the solve, the last one of the code and the ignored one:
  // 2.5 - 0.9 + 0.1 = 1.7 s.
  StepSeconds(2.5 - 0.45 * 2 + 0.1);
  EXPECT_EQ(CurrentSceneNum(), LockerRoom);
}

TEST_F(JoystickPuzzleTest, AnExcursionEntersAtMostOneNumberAndOnlyWhenPushedFarEnough) {
  Scene53* Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  const double Length = Joystick->GetSpokeLength(2);
  // Down in steps of a fifth of the spoke: stops short of 0.85 of it.
  Joystick->Scene53DragButton(Knob, DragEvent::Start, {});
  for (int Step = 0; Step < 4; ++Step) Move(SpokeDirection(2) * (Length * 0.2));
  EXPECT_NEAR(Along(2), Length * 0.8, 0.5);
  EXPECT_TRUE(Joystick->CurrentSequence.empty());
  // Sideways: the knob stays on its spoke's line.
  Move({40.0, 0.0});
  EXPECT_NEAR(Across(2), 0.0, 1e-6);
  // 0.8 + 0.2 reaches the full spoke and passes 0.85, so the number is entered while the knob is
  // still held.
  Move(SpokeDirection(2) * (Length * 0.2));
  EXPECT_EQ(Joystick->CurrentSequence, std::vector<int>{2});
  // Back a little, still outside the centre circle, and out again: no second number.
  Move(SpokeDirection(2) * (-Length * 0.3));
  Move(SpokeDirection(2) * (Length * 0.3));
  EXPECT_NEAR(Along(2), Length, 0.5) << "cut to the spoke's length";
  EXPECT_EQ(Joystick->CurrentSequence, std::vector<int>{2});
  EXPECT_EQ(CountPlays("sfx_puzzle_ratchet_03"), 1u);
  // Into the centre circle and out along another spoke: a new excursion.
  for (int Step = 0; Step < 5; ++Step) Move(SpokeDirection(2) * (-Length * 0.2));
  for (int Step = 0; Step < 6; ++Step) Move(SpokeDirection(0) * (Joystick->GetSpokeLength(0) * 0.2));
  EXPECT_EQ(Joystick->CurrentSequence, (std::vector<int>{2, 0}));
  Joystick->Scene53DragButton(Knob, DragEvent::End, {});
  EXPECT_TRUE(Joystick->bLockPuzzle);
  Move(SpokeDirection(4) * 30.0);
  EXPECT_EQ(Joystick->CurrentSequence.size(), 2u) << "the returning knob takes no moves";
  StepSeconds(0.45);
  EXPECT_FALSE(Joystick->bLockPuzzle);
  EXPECT_NEAR(Joystick->GetKnobPosition().DistanceTo(Joystick->GetCenterPosition()), 0.0, 0.5);
}

TEST_F(JoystickPuzzleTest, WithThePowerOnTheCodeAndTheSolveDoNothing) {
  Scene53* Joystick = Enter(true);
  ASSERT_NE(Joystick, nullptr);
  for (const int Spoke : Scene53::Code) Push(Spoke);
  // Numbers are still taken with the power on; it is the opening that is withheld.
  EXPECT_EQ(Joystick->CurrentSequence.size(), 5u);
  EXPECT_FALSE(Joystick->bPuzzleIsComplete);
  Joystick->SolvePuzzle();
  EXPECT_FALSE(Joystick->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("1_Locker"), Variant("closed"));
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 0u);
}

TEST_F(JoystickPuzzleTest, TheHintWindowSolvesInTheDarkOnceThePosterWasSeen) {
  StoreInMain({{"Act", 1}, {"1_PosterInDarkSeen", "yes"}});
  Scene53* Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  // One number is left in the sequence, to show that the solve does not need an empty one or the
  // code.
  Push(1);
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  ASSERT_TRUE(Hints.bSolveOnEnd);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_TRUE(Joystick->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("1_Locker"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u);
  StepSeconds(2.6);
  EXPECT_EQ(CurrentSceneNum(), LockerRoom);
}

TEST_F(JoystickPuzzleTest, AKnobHeldWhileTheHintOpensTheLockerSpringsBackAtItsRelease) {
  StoreInMain({{"Act", 1}, {"1_PosterInDarkSeen", "yes"}});
  Scene53* Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  const Vec2 Centre = Joystick->GetCenterPosition();
  // 0.6 of the spoke stays short of 0.85, so no number is entered and the solve alone opens the
  // locker.
  const Vec2 Out = Centre + SpokeDirection(2) * (Joystick->GetSpokeLength(2) * 0.6);
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Centre, 0));
  for (int Step = 1; Step <= 6; ++Step) {
    const Vec2 At = Centre + (Out - Centre) * (Step / 6.0);
    Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, At, 0));
  }
  // Without this check a knob that never left the centre would pass the test.
  ASSERT_GT(Along(2), 10.0);
  Joystick->SolvePuzzle();
  ASSERT_TRUE(Joystick->bPuzzleIsComplete);
  // The release arrives after the lock is complete, and must still send the knob home although
  // pushes are ignored by then.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Out, 0));
  StepSeconds(0.45);
  EXPECT_NEAR(Joystick->GetKnobPosition().DistanceTo(Centre), 0.0, 1e-6);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u) << "the locker opens once";
}

TEST_F(JoystickPuzzleTest, AnOpenLockerReturnsWithoutInputAndEveryVisitStartsEmpty) {
  Scene53* Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  Push(4);
  Icons().TapOnBackArrow("");
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), LockerRoom);
  StopLevel();

  StoreInMain({{"1_Locker", "open"}});
  Joystick = Enter();
  ASSERT_NE(Joystick, nullptr);
  EXPECT_TRUE(Joystick->CurrentSequence.empty()) << "nothing entered is kept";
  EXPECT_TRUE(Joystick->bPuzzleIsComplete);
  Push(0);
  EXPECT_EQ(CountPlays("sfx_puzzle_ratchet_03"), 1u) << "only the push of the first visit";
  // The entry took 1.5 s and the ignored push 0.45 s of the 2.5 s, which leaves 0.55 s, with 0.05
  // s to spare.
  StepSeconds(2.5 - 1.5 - 0.45 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), LockerRoom);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 0u);
}

}  // namespace
}  // namespace puzzle_tests
