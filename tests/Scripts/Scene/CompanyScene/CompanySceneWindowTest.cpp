/*
 * Starts the logo level with stored display settings and checks where the window ends up. The
 * settings are written first, then the level starts and places a HeadlessWindow, whose position
 * and size the tests read back. DesktopLogoLevel switches the touch layout off, since a window is
 * only restored without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Scripts/Level/CompanyLogoLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/CompanyLogo/CompanyLogoManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::DisplayArea;
using platform::Vec2i;

// The logo level on a desktop: without the touch layout, so a stored window is restored.
class DesktopLogoLevel : public CompanyLogoLevel {
 public:
  // Calls BaseLevel directly, bypassing CompanyLogoLevel's own setup. The flag must be cleared
  // after the device manager exists and before the logo manager is attached.
  void SetupAllManagers() override {
    BaseLevel::SetupAllManagers();
    DeviceManagerNode->bIsMobile = false;
    CompanyLogoManagerNode = AttachManager(std::make_unique<CompanyLogoManager>());
  }
};

class CompanySceneWindowTest : public testing_support::HeadlessTest {
 protected:
  // The order matters: RegisterAllLevels comes before the logo level is registered again, so that
  // the desktop variant is the one in force. Window is kept as a plain pointer because the backend
  // takes ownership.
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterAllLevels();
    auto Display = std::make_unique<platform::HeadlessWindow>();
    Window = Display.get();
    platform::Window::SetBackend(std::move(Display));
    platform::SceneTree::RegisterLevel(LevelNames::CompanyLogo, [] { return std::make_unique<DesktopLogoLevel>(); });
  }

  void TearDown() override {
    HeadlessTest::TearDown();
    // Puts the standard levels back, so later tests don't start the desktop variant.
    RegisterAllLevels();
  }

  // Starts the logo level with these configuration values stored before it reads them.
  void StartLogo(bool bFullscreen, const platform::Variant& ScreenResolution) {
    {
      // The block ends this manager's life before the level starts.
      InventoryManager Saved;
      Saved.SetValueInConfig("Fullscreen", bFullscreen);
      Saved.SetValueInConfig("ScreenResolution", ScreenResolution);
    }
    ASSERT_TRUE(Tree().SetLevelNow(LevelNames::CompanyLogo));
  }

  DisplayArea ShownWindow() const { return {Window->GetPosition(), Window->GetSize()}; }

  platform::HeadlessWindow* Window = nullptr;
};

// The stored size is held between 350 by 200 and the usable area, each side on its own, then
// centred.
TEST_F(CompanySceneWindowTest, AStoredWindowSizeIsFittedToTheUsableDisplayAndCentredOnIt) {
  struct Case {
    Vec2i Stored;
    DisplayArea Usable;
    DisplayArea Expected;
  };
  const DisplayArea FullHd{{0, 0}, {1920, 1080}};
  const DisplayArea BelowATopBar{{0, 40}, {1920, 1040}};
  // For 1280 by 720 the left edge is (1920 - 1280) / 2 = 320. A width of -5 becomes 350 while the
  // height of 500 stays, giving 785 and 290. Below the bar, the top is 40 + (1040 - 720) / 2 =
  // 200.
  const std::vector<Case> Cases{
      {{1280, 720}, FullHd, {{320, 180}, {1280, 720}}},
      {{100000, 90000}, FullHd, {{0, 0}, {1920, 1080}}},
      {{0, 0}, FullHd, {{785, 440}, {350, 200}}},
      {{-5, 500}, FullHd, {{785, 290}, {350, 500}}},
      {{1920, 1080}, BelowATopBar, {{0, 40}, {1920, 1040}}},
      {{1280, 720}, BelowATopBar, {{320, 200}, {1280, 720}}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Stored.x << " x " << Each.Stored.y);
    Window->SetUsableArea(Each.Usable);
    StartLogo(false, Each.Stored);
    EXPECT_EQ(ShownWindow(), Each.Expected);
  }
}

// Restoring the window doesn't update the layout by itself; ScreenManager has the new size once
// the resize has been notified.
TEST_F(CompanySceneWindowTest, TheLayoutFollowsTheRestoredWindowAtTheNextSizeCheck) {
  StartLogo(false, Vec2i{1280, 720});
  platform::Window::NotifyIfResized();  // as the event pump does between frames
  const ScreenManager& Screen = *dynamic_cast<BaseLevel*>(Tree().GetLevel())->ScreenManagerNode;
  EXPECT_DOUBLE_EQ(Screen.ScreenWidth, 1280);
  EXPECT_DOUBLE_EQ(Screen.ScreenHeight, 720);
}

TEST_F(CompanySceneWindowTest, FullScreenOrNoStoredSizeLeavesTheWindowAsItWas) {
  const DisplayArea Before = ShownWindow();
  StartLogo(true, Vec2i{1280, 720});
  EXPECT_EQ(ShownWindow(), Before);
  // An empty Variant stands for a size that was never stored.
  StartLogo(false, platform::Variant());
  EXPECT_EQ(ShownWindow(), Before);
}

}  // namespace
