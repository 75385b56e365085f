/*
 * Checks trees that sway as flat pictures: a skeleton component owns a small sway screen, which
 * holds the image that is really drawn. The factory on the component manager builds this chain and
 * places it from constraints, and StartAnimation sets it moving. The rotation is computed from the
 * clock's absolute time plus settings of the sway screen, so it does not depend on how frames were
 * stepped. The tests compare the drawn window box and the rotation with values worked out from the
 * same constraints and the same clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Texture.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"
#include "Scripts/Manager/ComponentManager.h"
#include "tests/Scripts/Components/ComponentTest.h"

using component_tests::ExpectBox;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* TreePicture = "Assets/Test/tree.png";
// The tree spans 0.2 to 0.5 of the width and 0.1 to 0.9 of the height; the far edges are passed as
// reciprocals.
const Vector4QVL TreeConstraints{0.2, 1.0 / 0.5, 0.1, 1.0 / 0.9};
// Bottom centre of the picture, the point it turns about.
constexpr Vec2 TrunkPivot{0.5, 1.0};

// The window box the picture is drawn on, read from its image node: the sway screen and the flat
// picture lie between the component and its image node.
Vector4QVL DrawnBox(const platform::ImageNode& Image) {
  const platform::Transform2D Full = Image.GetGlobalTransform();
  const platform::Rect2 Local = Image.GetRect();
  const Vec2 First = Full.Apply(Local.position);
  const Vec2 Last = Full.Apply(Local.End());
  return {First.x, First.y, Last.x, Last.y};
}

class SkeletonComponentTest : public component_tests::ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    WritePicture(TreePicture, 120, 300);
    // The manager is the factory that LoadTree calls, so it must be in place before a test loads
    // anything.
    Level->ComponentManagerNode = Level->ManagerNode->AddChild(std::make_unique<ComponentManager>());
    Screen->SceneMode = 1;
  }

  SkeletonComponent* LoadTree(const std::string& ID = "Tree", bool bForceSkeleton = false) {
    return Level->ComponentManagerNode
        ->LoadSkeletonFromConstraints(TreePicture, TreeConstraints, Screen, ID, "Trees/TreeSkeleton_02", TrunkPivot,
                                      "main", bForceSkeleton)
        .Get();
  }

  // Reads the window measurements and the screen's biases at the moment of the call, so call it
  // after changing them.
  Vector4QVL ExpectedBox() {
    return Screens().GetBoundingBoxForConstraints(TreeConstraints, Screen->ScreenOffsetXBias, Screen->ScreenOffsetYBias,
                                                  Screen->ScreenGlobalShiftX, Screen->ScreenGlobalShiftY);
  }

  static double RotationOf(const SkeletonComponent& Skeleton) {
    return Skeleton.SkeletonNode->SkeletonTreeInstance->GetComponentRotation(false);
  }
};

TEST_F(SkeletonComponentTest, TheFlatPictureIsDrawnExactlyOnItsBoxOnEveryWindow) {
  Screen->ScreenOffsetYBias = 0.8;
  Screen->ScreenGlobalShiftX = 0.03;
  SkeletonComponent* Skeleton = LoadTree();
  ASSERT_NE(Skeleton, nullptr);
  // The shapes differ on purpose: 16:9, wider, 4:3 and square.
  const std::vector<platform::Vec2i> Windows = {{1920, 1080}, {2400, 1080}, {1600, 1200}, {1000, 1000}};
  for (const platform::Vec2i& Window : Windows) {
    SCOPED_TRACE(testing::Message() << Window.x << " x " << Window.y);
    // The real resize path: the owning screen re-lays out, and so does the sway screen.
    platform::Window::SetSize(Window);
    // As for any image, the node stands on the box's left-top corner and the picture's pivot
    // point, the trunk's foot, lies on it.
    const Vector4QVL Box = ExpectedBox();
    // With the pivot at {0.5, 1.0} the drawing moves left by half the box width and up by its full
    // height. A box of 576 x 864 would be drawn 288 further left and 864 higher.
    const Vec2 Size = Box.GetSize();
    const Vector4QVL Drawn{Box.X - Size.x * TrunkPivot.x, Box.Y - Size.y * TrunkPivot.y, Box.Z - Size.x * TrunkPivot.x,
                           Box.W - Size.y * TrunkPivot.y};
    ExpectBox(DrawnBox(*Skeleton->BaseImage), Drawn);
    ExpectBox(Skeleton->GetComponentDimension(), Drawn);
    component_tests::ExpectPoint(Skeleton->GetPosition(), {Box.X, Box.Y});
  }
}

TEST_F(SkeletonComponentTest, TheSwayScreenHoldsTheFlatPictureAndTheFactoryListsItForClearing) {
  SkeletonComponent* Skeleton = LoadTree("Birch");
  ASSERT_NE(Skeleton, nullptr);
  EXPECT_EQ(Skeleton->GetName(), "SkeletonNode_Birch");
  const SkeletonScene& Sway = *Skeleton->SkeletonNode;
  EXPECT_EQ(Sway.GetName(), "AnimationScene_Birch");
  EXPECT_EQ(Sway.GetParent(), Skeleton);
  EXPECT_EQ(Sway.WhichSkeleton, "Trees/TreeSkeleton_02");
  ImageComponent* Flat = Sway.SkeletonTreeInstance.Get();
  ASSERT_NE(Flat, nullptr);
  EXPECT_EQ(Sway.GetComponentByName(SkeletonScene::FlatImageID), Flat);
  EXPECT_TRUE(Flat->bDoesUseCustomPlacement);
  // The component has no picture of its own: its BaseImage refers to the flat image's node, so
  // changes through either reach the same node.
  EXPECT_EQ(Skeleton->BaseImage.Get(), Flat->BaseImage.Get());
  ASSERT_NE(Skeleton->BaseImage->GetTexture(), nullptr);
  EXPECT_EQ(Skeleton->BaseImage->GetTexture()->GetAssetPath(), TreePicture);

  ASSERT_EQ(Screen->ComponentsToBeClearedManually.size(), 1u);
  EXPECT_EQ(Screen->ComponentsToBeClearedManually[0].Get(), Skeleton);
  // Clearing the screen must also empty the list, or it would keep entries for components that are
  // gone.
  Screen->DeleteBase2D();
  EXPECT_TRUE(Screen->ComponentsToBeClearedManually.empty());
}

TEST_F(SkeletonComponentTest, ThePictureStandsStillUntilStartedThenFollowsTheClockAlone) {
  SkeletonComponent* Skeleton = LoadTree();
  ASSERT_NE(Skeleton, nullptr);
  Skeleton->SkeletonNode->RotationMult = 0.4;
  StepSeconds(1.0);
  // Compared exactly, since before the start no rotation may be applied at all.
  EXPECT_EQ(RotationOf(*Skeleton), 0.0);

  Skeleton->StartAnimation();
  StepSeconds(1.0);
  const SkeletonScene& Sway = *Skeleton->SkeletonNode;
  // The expected angle comes from the current clock, not from summed frame times. That is why the
  // check at 30 frames a second below can use the same formula.
  EXPECT_NEAR(RotationOf(*Skeleton), Sway.GetSwayAngle(platform::Clock::Msec() / 1000.0), 1e-9);
  // The same at another frame rate.
  Loop().StepSeconds(0.7, 1.0 / 30.0);
  EXPECT_NEAR(RotationOf(*Skeleton), Sway.GetSwayAngle(platform::Clock::Msec() / 1000.0), 1e-9);
  EXPECT_NE(RotationOf(*Skeleton), 0.0);

  // It turns about the pivot: the trunk's foot stays on the node while the crown moves.
  const Vector4QVL Still = Skeleton->GetComponentDimension();
  // A far larger amplitude moves the crown by more than a pixel, so the check below does not hang
  // on rounding.
  Skeleton->SkeletonNode->RotationMult = 20.0;
  StepFrames(1);
  const platform::Transform2D Drawn = Skeleton->BaseImage->GetGlobalTransform();
  component_tests::ExpectPoint(Drawn.Origin(), Skeleton->GetGlobalPosition());
  const Vec2 CrownLeft = Drawn.Apply(Skeleton->BaseImage->GetOffset());
  EXPECT_GT(std::abs(CrownLeft.x - Still.X), 1.0);
}

TEST_F(SkeletonComponentTest, SwayFollowsItsPeriodsAndStaysWithinItsAmplitude) {
  // Built on its own without a parent, because GetSwayAngle needs only the settings and the time
  // passed to it.
  SkeletonScene Sway("Grass", "Grass/GrassSkeleton_01");
  EXPECT_GE(Sway.StartingOffset, 0.0);
  EXPECT_LT(Sway.StartingOffset, 100.0);

  // With no offset and both macro factors at 1, the angle reduces to RotationMult x sin(Seconds /
  // RotationPeriod).
  Sway.StartingOffset = 0.0;
  Sway.MacroRotationMinMult = 1.0;
  Sway.MacroRotationMaxMult = 1.0;
  Sway.RotationMult = 0.35;
  const double Slow = Sway.GetSwayAngle(0.8);
  Sway.RotationPeriod = 0.5;
  // Half the period reaches the same phase in half the time: 0.4 / 0.5 = 0.8.
  EXPECT_NEAR(Sway.GetSwayAngle(0.4), Slow, 1e-12);
  EXPECT_NEAR(Slow, 0.35 * std::sin(0.8), 1e-12);

  // The breathing factor runs from 0.5 to 1 of the amplitude.
  Sway.RotationPeriod = 1.0;
  Sway.MacroRotationMinMult = 0.5;
  double Largest = 0.0;
  // Samples a minute in steps of 0.01 s, long enough for a peak of the swing to meet a breathing
  // factor close to 1. The largest angle must then come within 0.01 of the amplitude without
  // passing it.
  for (double Seconds = 0.0; Seconds < 60.0; Seconds += 0.01) {
    Largest = std::max(Largest, std::abs(Sway.GetSwayAngle(Seconds)));
  }
  EXPECT_LE(Largest, 0.35);
  EXPECT_GT(Largest, 0.34);
}

TEST_F(SkeletonComponentTest, TwoTreesMadeTogetherSwingOutOfPhase) {
  SkeletonComponent* First = LoadTree("First");
  SkeletonComponent* Second = LoadTree("Second");
  ASSERT_NE(First, nullptr);
  ASSERT_NE(Second, nullptr);
  // Both trees read the same clock, so the starting offset is what keeps them from swinging in
  // step.
  EXPECT_NE(First->SkeletonNode->StartingOffset, Second->SkeletonNode->StartingOffset);
  First->StartAnimation();
  Second->StartAnimation();
  StepSeconds(0.5);
  EXPECT_NE(RotationOf(*First), RotationOf(*Second));
}

TEST_F(SkeletonComponentTest, AMissingPictureLeavesTheTreeUnsizedAndBonesAreNeverBuilt) {
  TakeLogLines();
  SkeletonComponent* Missing = Level->ComponentManagerNode
                                   ->LoadSkeletonFromConstraints("Assets/Test/none.png", TreeConstraints, Screen,
                                                                 "Ghost", "Trees/TreeSkeleton_03")
                                   .Get();
  ASSERT_NE(Missing, nullptr);
  // Comparing the whole list also proves that nothing else was logged. The component is still
  // returned and registered under its ID.
  EXPECT_EQ(TakeLogLines(), std::vector<std::string>{"ERROR: BaseImage.texture is null!"});
  EXPECT_EQ(Screen->GetComponentByName("Ghost"), Missing);

  // Asking for bones brings a warning and the same flat picture, which must be placed and must
  // sway like any other.
  SkeletonComponent* Forced = LoadTree("Forced", true);
  ASSERT_NE(Forced, nullptr);
  EXPECT_EQ(TakeLogLines(), std::vector<std::string>{
                                "WARNING: bone animation is not available, Forced sways Trees/TreeSkeleton_02 as a "
                                "flat picture"});
  ExpectBox(DrawnBox(*Forced->BaseImage), Forced->GetComponentDimension());
  component_tests::ExpectPoint(Forced->GetPosition(), {ExpectedBox().X, ExpectedBox().Y});
  Forced->StartAnimation();
  StepSeconds(0.5);
  EXPECT_NE(RotationOf(*Forced), 0.0);
}

TEST_F(SkeletonComponentTest, ASwayWhosePictureIsGoneWarnsOnceAndStops) {
  SkeletonComponent* Skeleton = LoadTree();
  ASSERT_NE(Skeleton, nullptr);
  SkeletonScene& Sway = *Skeleton->SkeletonNode;
  ASSERT_TRUE(Sway.RemoveComponentByName(SkeletonScene::FlatImageID));
  // The image goes away only once a frame has passed; until then the sway screen could still reach
  // it.
  StepFrames(1);
  ASSERT_FALSE(Sway.SkeletonTreeInstance.IsValid());
  TakeLogLines();
  Skeleton->StartAnimation();
  // Five frames but one warning: the first one finds the picture gone and switches the processing
  // off.
  StepFrames(5);
  EXPECT_EQ(TakeLogLines(), std::vector<std::string>{"WARNING: SkeletonTreeInstance == null"});
  EXPECT_FALSE(Sway.bShouldProcess);
}

TEST_F(SkeletonComponentTest, AnotherTextureReplacesThePictureQuietly) {
  WritePicture("Assets/Test/autumn.png", 60, 150);
  SkeletonComponent* Skeleton = LoadTree();
  ASSERT_NE(Skeleton, nullptr);
  TakeLogLines();
  Skeleton->SetImageTexture("Assets/Test/autumn.png");
  EXPECT_EQ(Skeleton->BaseImage->GetTexture()->GetWidth(), 60);
  Skeleton->UpdateImageTexture("Assets/Test/none.png");
  // A missing file clears the picture instead of keeping the previous one, and does so without a
  // report.
  EXPECT_EQ(Skeleton->BaseImage->GetTexture(), nullptr);
  EXPECT_TRUE(TakeLogLines().empty());
}

}  // namespace
