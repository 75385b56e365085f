/*
 * Checks the strip of 60 pictures in room 124, which a vertical drag turns by one picture per
 * step. CurrSpriteNum holds the position, may be negative, and is stored unwrapped in 3_Dispenser.
 * The picture shown is that position wrapped to 0 to 59 and split over two sheets of 30 frames,
 * which ShownPicture joins into one number again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "tests/Scripts/Scene/Scenes/Act3IndoorTest.h"

namespace act3indoor_tests {
namespace {

class Act3IndoorDispenserTest : public Act3IndoorTest {
 protected:
  void SetUp() override {
    Act3IndoorTest::SetUp();
    // Long enough for several slices.
    AddSound("Audio/Sound/SFX/sfx_misc_clothmovement_02.wav", 3.0);
  }
  // The picture shown, 0 to 59, from the visible sheet and its frame; -1 when both or neither show.
  int ShownPicture() const {
    const bool bFirst = AlphaOf("Dispenser1Sheet") == 1.0;
    const bool bSecond = AlphaOf("Dispenser2Sheet") == 1.0;
    if (bFirst == bSecond) return -1;
    // Frame 5 of the second sheet, for example, is picture 35.
    return bFirst ? FrameOf("Dispenser1Sheet") : 30 + FrameOf("Dispenser2Sheet");
  }
  // One picture's drag distance in window pixels.
  double Step() const { return CurrentAs<Scene124>()->AbsDistanceToSwitchSprite; }
  // A positive distance moves the pointer towards smaller y and raises the picture number; a
  // negative one lowers it.
  void DragBy(double Pixels) {
    const platform::Vec2 From = CentreOfComponent("Dispenser1Button");
    Drag(From, {From.x, From.y - Pixels}, 8);
  }
};

TEST_F(Act3IndoorDispenserTest, ANewGameShowsTheFirstPictureAndMarksTheDispenserSeen) {
  EnterAt(124);
  EXPECT_EQ(ShownPicture(), 0);
  EXPECT_EQ(ReadMainFromDisk("3_DispenserSeen"), platform::Variant("yes"));
  // 0.035 * 1080 = 37.8 pixels for one picture.
  EXPECT_NEAR(Step(), 0.035 * 1080.0, 1e-3) << "0.035 of the virtual screen's height";
}

TEST_F(Act3IndoorDispenserTest, DraggingTurnsTheStripOnePicturePerStepAroundTheLoop) {
  EnterAt(124);
  DragBy(Step() - 2.0);
  EXPECT_EQ(ShownPicture(), 0) << "just under one step";
  EXPECT_EQ(CountPlays("sfx_misc_clothmovement_02"), 0u);
  // The two drags add up to exactly two steps, yet the strip moves by one picture: what is left of
  // a drag is not carried into the next.
  DragBy(Step() + 2.0);
  EXPECT_EQ(ShownPicture(), 1);
  EXPECT_EQ(CountPlays("sfx_misc_clothmovement_02"), 1u) << "the cloth sound starts with the change";

  // The position goes from 1 to -1, shown as 59. The next drags take it to -30, shown as 30, and
  // to -31, shown as 29.
  DragBy(-2.0 * Step() - 2.0);
  EXPECT_EQ(ShownPicture(), 59) << "down past the first picture: the second sheet's last frame";
  DragBy(-29.0 * Step() - 2.0);
  EXPECT_EQ(ShownPicture(), 30);
  DragBy(-Step() - 2.0);
  EXPECT_EQ(ShownPicture(), 29) << "back on the first sheet";
  EXPECT_EQ(CurrentAs<Scene124>()->CurrSpriteNum, -31);

  const platform::Vec2 Rest = CentreOfComponent("Dispenser1Button");
  Tap(Rest);
  EXPECT_EQ(ShownPicture(), 29) << "a press without movement changes nothing";

  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(ReadMainFromDisk("3_Dispenser"), platform::Variant(int64_t{-31})) << "stored as it is";
  MoveTo(124);
  EXPECT_EQ(ShownPicture(), 29);
}

TEST_F(Act3IndoorDispenserTest, TheWayHomeStoresThePositionAndLeavesTheRoomToItsFadeOut) {
  EnterAt(124);
  DragBy(Step() + 2.0);
  ASSERT_EQ(ShownPicture(), 1);
  // The second way to leave the room. The position must reach the save here too, without a scene
  // change.
  Icons().TapOnHome("HomeIcon");
  EXPECT_EQ(ReadMainFromDisk("3_Dispenser"), platform::Variant(int64_t{1}));
  EXPECT_FALSE(Current()->bPrepSceneForDeletion) << "the leave hook stores the position and nothing else";
}

TEST_F(Act3IndoorDispenserTest, TheStoredPositionIsShownAroundTheLoopAndDamagedValuesStartAtTheTop) {
  // Whole turns are taken off or added: 75 - 60 = 15, and -61 + 120 = 59. A fraction is cut, so
  // 12.7 gives 12. Text, a number far too large and an empty value all give 0.
  const std::vector<std::pair<platform::Variant, int>> Cases = {
      {platform::Variant(int64_t{-3}), 57}, {platform::Variant(int64_t{75}), 15},
      {platform::Variant(int64_t{-61}), 59}, {platform::Variant(12.7), 12},
      {platform::Variant("12"), 0},          {platform::Variant(1.0e300), 0},
      {platform::Variant(), 0}};
  for (const auto& [Stored, Picture] : Cases) {
    EnterAt(124, {{"3_Dispenser", Stored}});
    EXPECT_EQ(ShownPicture(), Picture) << Stored.ToDisplayString();
    StopLevel();
  }
}

TEST_F(Act3IndoorDispenserTest, TheDragAreaReturnsToRestOnRelease) {
  EnterAt(124);
  const platform::Vec2 Rest = CurrentAs<Scene124>()->Dispenser1Button->GetComponentPosition();
  DragBy(3.0 * Step());
  const platform::Vec2 After = CurrentAs<Scene124>()->Dispenser1Button->GetComponentPosition();
  EXPECT_NEAR(After.x, Rest.x, 1e-6);
  EXPECT_NEAR(After.y, Rest.y, 1e-6);
  // The area is back at rest, but the strip keeps the three pictures it was turned by.
  EXPECT_EQ(ShownPicture(), 3);
}

}  // namespace
}  // namespace act3indoor_tests
