/*
 * Checks how an in-game scene adapts its vertical offset bias and global shifts to the window's
 * aspect ratio. The tests put a scene under a plain level's root, resize the window and read the
 * scene's values directly, with no frame stepped between. Values that are a scene's own are set
 * before it is added to the tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Core/Window.h"
#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

constexpr double Near = 1e-4;

class InGameSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StartPlainLevel();
  }
};

TEST_F(InGameSceneTest, WideWindowsKeepLessVerticalOverflowAndShiftRightUpToAspectTwo) {
  auto* Screen = Level().RootSceneNode->MakeChild<BaseInGameScene>("Wide");
  struct Case {
    platform::Vec2i Window;
    double YBias;
    double ShiftX;
  };
  // Between 16:9 and 2.0 the change is linear. 2052 x 1080 is 1.9, which is 0.55 of the way, so
  // the bias is 1 - 0.55 * 0.2 = 0.89 and the shift 0.55 * 0.035 = 0.01925. Beyond 2.0 nothing
  // grows, and the last case shows that the way back leaves no remainder.
  const std::vector<Case> Cases = {
      {{1920, 1080}, 1.0, 0.0},   {{1600, 1080}, 1.0, 0.0},      {{2052, 1080}, 0.89, 0.01925},
      {{2268, 1080}, 0.8, 0.035}, {{2700, 1080}, 0.8, 0.035},    {{1920, 1080}, 1.0, 0.0},
  };
  for (const Case& Each : Cases) {
    platform::Window::SetSize(Each.Window);
    EXPECT_NEAR(Screen->ScreenOffsetYBias, Each.YBias, Near) << Each.Window.x;
    EXPECT_NEAR(Screen->ScreenGlobalShiftX, Each.ShiftX, Near) << Each.Window.x;
    EXPECT_DOUBLE_EQ(Screen->ScreenOffsetXBias, 1.0);
    EXPECT_DOUBLE_EQ(Screen->ScreenGlobalShiftY, 0.0);
  }
}

TEST_F(InGameSceneTest, AScreenThatFixedItsOwnShiftKeepsItAtEveryAspect) {
  auto Made = std::make_unique<BaseInGameScene>("OwnShift");
  Made->SetGlobalShiftX(0.01);
  BaseInGameScene* Screen = Level().RootSceneNode->AddChild(std::move(Made));
  EXPECT_TRUE(LogContains("bDidOverrideOffsetOrShift true"));
  for (const platform::Vec2i Window : {platform::Vec2i{2268, 1080}, platform::Vec2i{1920, 1080}}) {
    platform::Window::SetSize(Window);
    EXPECT_DOUBLE_EQ(Screen->ScreenGlobalShiftX, 0.01);
    // Fixing the shift also keeps the bias at 1.0, where 2268 x 1080 would otherwise give 0.8.
    EXPECT_DOUBLE_EQ(Screen->ScreenOffsetYBias, 1.0);
  }
}

TEST_F(InGameSceneTest, TheLimitsAreTheScreensOwn) {
  auto Made = std::make_unique<BaseInGameScene>("Limits");
  Made->HighARMaxOffsetBiasY = 0.9;
  Made->HighARMaxGlobalShiftY = 0.02;
  BaseInGameScene* Screen = Level().RootSceneNode->AddChild(std::move(Made));
  // Exactly 2.0, where the limits are reached in full. The X shift keeps its default limit of
  // 0.035 because only the two Y limits were changed.
  platform::Window::SetSize({2160, 1080});
  EXPECT_NEAR(Screen->ScreenOffsetYBias, 0.9, Near);
  EXPECT_NEAR(Screen->ScreenGlobalShiftX, 0.035, Near);
  EXPECT_NEAR(Screen->ScreenGlobalShiftY, 0.02, Near);
}

}  // namespace
}  // namespace scene_tests
