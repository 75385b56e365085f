/*
 * Checks a component that shows one cell of a sprite sheet at a time and steps through the cells
 * with an animation player. Placement works as for an image, except that the box is filled by one
 * cell instead of the whole sheet. Playback goes through named tracks: "normal" covers the frames
 * in use, and custom tracks run between two chosen frames. Time moves only when a test steps
 * frames or seconds, so the shown frame is read after stepping, seeking or setting it directly.
 */
#include "Scripts/Components/Media/Image/SpriteComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Scripts/Components/ComponentTest.h"

namespace component_tests {
namespace {

class SpriteComponentTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // 7 x 6 cells of 20 x 20 pixels.
    WritePicture(SheetPath, 140, 120);
    TakeLogLines();
  }

  // The sheet is cut into 7 columns and 6 rows with all 42 cells in use, so frames run from 0 to
  // 41.
  SpriteComponent* MakeSprite(bool bLooping = false, double Length = 1.4, const std::string& ID = "Spark") {
    return Make<SpriteComponent>(SheetPath, 7, 6, 42, Length, ID, bLooping);
  }
  int ShownFrame(const SpriteComponent& Sprite) const { return Sprite.BaseImage->GetFrame(); }

  const std::string SheetPath = "Assets/Test/sheet.png";
};

TEST_F(SpriteComponentTest, OneCellFillsThePlacedBoxWhateverTheSheetSize) {
  SpriteComponent* Sprite = MakeSprite();
  Sprite->PositionOffset = {0.5, 0.5};
  Sprite->SetDimensionOfRect({100, 100, 170, 160});
  ExpectPoint(Sprite->GetComponentSize(), {70, 60});
  ExpectBox(Sprite->GetComponentDimension(), {65, 70, 135, 130});
  // The scale is multiplied by the number of cells each way, since the box is meant for one 20 x
  // 20 cell and not for the 140 x 120 sheet.
  ExpectPoint(Sprite->AdditionalScale, {7, 6});
}

TEST_F(SpriteComponentTest, SetFrameWrapsIntoTheFramesInUse) {
  // The wrap works below zero too: -43 is one step before -42, which is a full round, so it gives
  // 41. A bare C++ remainder would give -1.
  const int Cases[][2] = {{-1, 41}, {42, 0}, {-43, 41}, {5, 5}, {84, 0}, {-42, 0}};
  SpriteComponent* Sprite = MakeSprite();
  for (const auto& Each : Cases) {
    SCOPED_TRACE(Each[0]);
    Sprite->SetFrame(Each[0]);
    EXPECT_EQ(ShownFrame(*Sprite), Each[1]);
  }
}

TEST_F(SpriteComponentTest, SeekingTakesTheFrameNumberAsAShareOfTheLength) {
  const double Length = 1.4;
  const struct {
    int Frame;
    // The expected time is Frame / 42 of the length, with the frame held between 1 and 42: 0
    // counts as 1 and 100 as 42.
    double Seconds;
  } Cases[] = {{0, Length / 42}, {1, Length / 42}, {21, Length / 2}, {42, Length}, {100, Length}};
  SpriteComponent* Sprite = MakeSprite(false, Length);
  Sprite->PlayAnim();
  for (const auto& Each : Cases) {
    SCOPED_TRACE(Each.Frame);
    Sprite->SeekAnimationToFrame(Each.Frame);
    EXPECT_NEAR(Sprite->AnimationPlayer->GetPosition(), Each.Seconds, 1e-9);
  }
  // The last seek went to the very end, where the final frame is shown instead of wrapping to 0.
  EXPECT_EQ(ShownFrame(*Sprite), 41);

  SpriteComponent* Idle = MakeSprite(false, Length, "Idle");
  TakeLogLines();
  // Seeking before anything has been played is reported with a single line.
  Idle->SeekAnimationToFrame(3);
  EXPECT_EQ(TakeLogLines().size(), 1u);
}

TEST_F(SpriteComponentTest, ACustomTrackStepsToItsLastFrameAndStaysThere) {
  SpriteComponent* Dial = MakeSprite(false, 1.4, "Dial");
  // The track goes from frame 0 at 0 s to frame 7 at 0.5 s. The loop below has to outlast that
  // half second.
  Dial->AddCustomTrack("0_1", 0.0, 0, 0.5, 7);
  Dial->PlayAnim("0_1");
  EXPECT_EQ(ShownFrame(*Dial), 0);
  std::vector<int> Seen{ShownFrame(*Dial)};
  for (int Step = 0; Step < 40; ++Step) {
    StepFrames(1);
    // Records a frame only when it changes, so a skipped, repeated or reversed frame shows up in
    // the list.
    if (Seen.back() != ShownFrame(*Dial)) Seen.push_back(ShownFrame(*Dial));
  }
  EXPECT_EQ(Seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(Dial->IsAnimPlaying());
  EXPECT_EQ(ShownFrame(*Dial), 7);

  // Backwards from the end to the first key.
  Dial->AddCustomTrack("9_0", 0.0, 9, 0.3, 0);
  // The false plays the track from its end, so it opens on the last key, frame 0, and climbs to 9.
  // Halfway, at 0.15 s, it is near 4.5, hence the tolerance of one.
  Dial->PlayAnim("9_0", false);
  EXPECT_EQ(ShownFrame(*Dial), 0);
  StepSeconds(0.15);
  EXPECT_NEAR(ShownFrame(*Dial), 5, 1);
  StepSeconds(0.3);
  EXPECT_EQ(ShownFrame(*Dial), 9);
  EXPECT_FALSE(Dial->IsAnimPlaying());
}

TEST_F(SpriteComponentTest, NormalRepeatsWhenLoopingAndStopsOnItsLastFrameOtherwise) {
  SpriteComponent* Looping = MakeSprite(true, 1.4, "Looping");
  SpriteComponent* Once = MakeSprite(false, 1.4, "Once");
  Looping->PlayAnim();
  Once->PlayAnim();
  bool bSawLastFrame = false;
  // The steps must cover more than 1.4 s, so that one sprite has wrapped round and the other has
  // finished.
  for (int Step = 0; Step < 120; ++Step) {
    StepFrames(1);
    bSawLastFrame = bSawLastFrame || ShownFrame(*Looping) == 41;
  }
  EXPECT_TRUE(Looping->IsAnimPlaying());
  EXPECT_TRUE(bSawLastFrame);
  EXPECT_LT(Looping->AnimationPlayer->GetPosition(), 1.4);
  EXPECT_FALSE(Once->IsAnimPlaying());
  EXPECT_EQ(ShownFrame(*Once), 41);
}

TEST_F(SpriteComponentTest, StoppingLogsAndResetsOnlyWhenAsked) {
  SpriteComponent* Sprite = MakeSprite(true);
  Sprite->PlayAnim();
  StepSeconds(0.5);
  const int Reached = ShownFrame(*Sprite);
  // The reset below is only visible if the animation has left frame 0 by now.
  ASSERT_GT(Reached, 0);
  TakeLogLines();
  Sprite->StopAnim();
  EXPECT_FALSE(Sprite->IsAnimPlaying());
  StepSeconds(0.5);
  EXPECT_EQ(ShownFrame(*Sprite), Reached);
  // Works on a sprite that has already stopped: it rewinds to frame 0 and logs a second line.
  Sprite->StopAnim(true);
  EXPECT_EQ(ShownFrame(*Sprite), 0);
  const std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "StopAnim called on Sprite SpriteNode_Spark");

  // An unknown track starts nothing and is reported once.
  Sprite->PlayAnim("missing");
  EXPECT_FALSE(Sprite->IsAnimPlaying());
  EXPECT_EQ(TakeLogLines().size(), 1u);
}

TEST_F(SpriteComponentTest, TheBlendModeStaysOnTheComponentAndTheImageDrawsWithIt) {
  SpriteComponent* Sprite = MakeSprite();
  Sprite->SetBlendMode("add");
  EXPECT_EQ(Sprite->GetBlendMode(), platform::BlendMode::Add);
  // The mode is set on the component's node, so the image node has to borrow its parent's material
  // for it to show.
  EXPECT_TRUE(Sprite->BaseImage->IsUsingParentMaterial());
}

TEST_F(SpriteComponentTest, SpritesAreNamedAfterTheirID) {
  SpriteComponent* Sprite = MakeSprite(false, 1.0, "Dust_2");
  EXPECT_EQ(Sprite->GetName(), "SpriteNode_Dust_2");
  EXPECT_EQ(Sprite->BaseImage->GetName(), "Sprite_Dust_2");
  EXPECT_EQ(Sprite->AnimationPlayer->GetName(), "AnimPlayer_Dust_2");
  EXPECT_TRUE(Sprite->AnimationPlayer->HasAnimation("MainLibrary/normal"));
}

}  // namespace
}  // namespace component_tests
