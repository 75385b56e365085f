/*
 * Checks the popup base class through a small subclass with a panel in the middle. A background
 * button closes the open window, a foreground button absorbs taps on the panel, and ScreenBeneath
 * counts the taps that get past both. FadeInWindow and FadeOutWindow return whether they started,
 * and both refuse while a fade is running, so the tests step time between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

using platform::Vec2;

// A window with a panel over the middle of the screen, built as the game's windows are: the
// panel button after the base, then everything locked again.
class TestWindow : public BaseInGameUIPopupScene {
 public:
  explicit TestWindow(double BackdropAlpha) : BaseInGameUIPopupScene("TestWindow") {
    // Set in the constructor so that the value is in place before Ready builds the window.
    BlackRectTargetAlpha = BackdropAlpha;
  }

  void HandleResize() override {
    // The base class knows nothing of the panel's position, so the subclass has to place it again
    // after each resize.
    BaseInGameUIPopupScene::HandleResize();
    PlacePanel();
  }

  static constexpr Vector4QVL Panel{0.3, 1.0 / 0.7, 0.3, 1.0 / 0.7};

 protected:
  void Ready() override {
    BaseInGameUIPopupScene::Ready();
    // The button has to exist before it can be placed, and the lock comes last so that it covers
    // this button too. Left unlocked, it would take taps while the window is closed.
    LoadForegroundButton();
    PlacePanel();
    DisableInteractionOfComponents();
  }

 private:
  void PlacePanel() {
    // Does nothing while the button does not exist, so a resize that arrives early does no harm.
    if (ButtonRectTapComponent* Button = ForegroundButton.Get()) {
      Button->SetDimensionOfRect(GetBoundingBoxForConstraints(Panel));
    }
  }
};

class PopupWindowTest : public scene_tests::SceneTest {
 protected:
  TestWindow& StartWindow(double BackdropAlpha = 0.4) {
    StartPlainLevel();
    // Created before the window, so the window lies over it. The level owns both; the pointers
    // kept here are valid only until the level stops.
    Beneath = Level().MakeChild<ScreenBeneath>();
    Window = Level().MakeChild<TestWindow>(BackdropAlpha);
    return *Window;
  }

  double WindowAlpha() const { return Window->GetModulate().a; }
  Vec2 PanelCentre() const { return CentreOf(TestWindow::Panel); }
  static Vec2 Outside() { return {100.0, 100.0}; }

  ScreenBeneath* Beneath = nullptr;
  TestWindow* Window = nullptr;
};

TEST_F(PopupWindowTest, AClosedWindowIsHiddenAndLeavesTheSceneBelowUsable) {
  TestWindow& Screen = StartWindow();
  EXPECT_EQ(Screen.GetAssetPath(), "Assets/UI/");
  EXPECT_EQ(Screen.SceneMode, 1);
  EXPECT_FALSE(Screen.IsVisible());
  EXPECT_DOUBLE_EQ(WindowAlpha(), 0.0);
  EXPECT_FALSE(Screen.bIsWindowOpen);
  EXPECT_FALSE(Screen.bIsAnimatingWindow);
  EXPECT_TRUE(Screen.BackgroundButton->bLockInteraction);
  EXPECT_TRUE(Screen.ForegroundButton->bLockInteraction);
  EXPECT_EQ(Screen.ForegroundButton->ComponentID, "WindowForeground");
  // Both taps must get through, one beside the panel and one on it, since both buttons are locked
  // while the window is closed.
  Tap(Outside());
  Tap(PanelCentre());
  EXPECT_EQ(Beneath->Taps, 2);
}

TEST_F(PopupWindowTest, OpeningRefusesASecondFadeAndCannotBeClosedUntilItEnds) {
  TestWindow& Screen = StartWindow();
  ASSERT_TRUE(Screen.FadeInWindow());
  EXPECT_TRUE(Screen.IsVisible());
  EXPECT_TRUE(Screen.bIsWindowOpen);
  EXPECT_FALSE(Screen.BackgroundButton->bLockInteraction) << "taps count from the start of the fade-in";
  StepSeconds(0.2);
  const double Halfway = WindowAlpha();
  EXPECT_GT(Halfway, 0.3);
  EXPECT_LT(Halfway, 0.8);
  // Both directions are refused while the window is opening, and neither refusal disturbs the
  // fade.
  EXPECT_FALSE(Screen.FadeInWindow());
  EXPECT_FALSE(Screen.FadeOutWindow());

  Tap(Outside());
  EXPECT_TRUE(Screen.bIsWindowOpen) << "the close is refused during the fade-in";
  EXPECT_EQ(Beneath->Taps, 0) << "the background button takes the tap all the same";
  EXPECT_GE(WindowAlpha(), Halfway) << "the fade under way goes on";

  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(WindowAlpha(), 1.0);
  EXPECT_FALSE(Screen.bIsAnimatingWindow);
  // The same tap that was refused earlier now closes the window. The background button is locked
  // as the fade-out starts, so a second tap cannot close it again.
  Tap(Outside());
  EXPECT_FALSE(Screen.bIsWindowOpen);
  EXPECT_TRUE(Screen.bIsAnimatingWindow);
  EXPECT_TRUE(Screen.BackgroundButton->bLockInteraction);
  StepSeconds(0.4);
  EXPECT_FALSE(Screen.IsVisible());
  EXPECT_DOUBLE_EQ(WindowAlpha(), 0.0);
  EXPECT_EQ(Beneath->Taps, 0);
  Tap(Outside());
  EXPECT_EQ(Beneath->Taps, 1);
}

TEST_F(PopupWindowTest, TapsOnThePanelNeitherCloseTheWindowNorReachTheScene) {
  TestWindow& Screen = StartWindow();
  ASSERT_TRUE(Screen.FadeInWindow());
  StepSeconds(0.4);
  // The foreground button takes this tap before the background button can, and the wait gives a
  // wrongly started fade-out time to show.
  Tap(PanelCentre());
  StepSeconds(0.4);
  EXPECT_TRUE(Screen.bIsWindowOpen);
  EXPECT_TRUE(Screen.IsVisible());
  EXPECT_EQ(Beneath->Taps, 0);
}

TEST_F(PopupWindowTest, ClosingAClosedWindowFadesAndHidesItAgain) {
  TestWindow& Screen = StartWindow();
  // Closing is not refused just because the window is already closed. The call starts a real fade,
  // which keeps the window busy and blocks opening until it ends.
  ASSERT_TRUE(Screen.FadeOutWindow());
  EXPECT_TRUE(Screen.bIsAnimatingWindow);
  EXPECT_FALSE(Screen.FadeInWindow()) << "refused while the close runs";
  StepSeconds(0.4);
  EXPECT_FALSE(Screen.bIsAnimatingWindow);
  EXPECT_FALSE(Screen.IsVisible());
  EXPECT_TRUE(Screen.FadeInWindow());
}

TEST_F(PopupWindowTest, TheOpenWindowDarkensTheSceneByItsBackdropAlpha) {
  for (const double Backdrop : {0.4, 0.55}) {
    SCOPED_TRACE(Backdrop);
    TestWindow& Screen = StartWindow(Backdrop);
    ASSERT_TRUE(Screen.FadeInWindow());
    StepSeconds(0.4);
    // Read after the fade, when the window's own alpha is 1 and the global value equals the
    // backdrop's. The colour itself stays opaque black; only the alpha differs between windows.
    EXPECT_NEAR(Screen.BlackRect->GetGlobalModulate().a, Backdrop, 1e-9);
    EXPECT_EQ(Screen.BlackRect->GetColorRect()->GetColor(), platform::Color(0.0, 0.0, 0.0, 1.0));
    // Ends the level together with the window, so Screen must not be used after this.
    StopLevel();
  }
}

TEST_F(PopupWindowTest, FadesOfTheWindowsOwnComponentsDoNotEndItsFade) {
  TestWindow& Screen = StartWindow();
  ASSERT_TRUE(Screen.FadeInWindow());
  // This fade names the same window as its owner but another item as its target. It must not be
  // taken for the end of the window's own fade, which is still running at 0.15 s.
  Level().EffectManagerNode->AlphaFadeImage(platform::Ref<Base2D>(&Screen),
                                            platform::Ref<platform::CanvasItem>(Screen.BlackRect.Get()), 0.4, 0.05);
  StepSeconds(0.15);
  EXPECT_TRUE(Screen.bIsAnimatingWindow);
  StepSeconds(0.3);
  EXPECT_FALSE(Screen.bIsAnimatingWindow);
}

TEST_F(PopupWindowTest, WithoutTheEffectManagerTheWindowOpensAndClosesAtOnce) {
  TestWindow& Screen = StartWindow();
  Level().EffectManagerNode->QueueFree();
  // QueueFree removes the node only when a frame is processed, so one frame has to pass before the
  // manager is gone.
  StepFrames(1);
  platform::Log::ClearCaptured();
  EXPECT_TRUE(Screen.FadeInWindow());
  EXPECT_EQ(CountLog("ERROR: EffectManagerRef == null, TestWindow opens and closes without a fade"), 1u);
  EXPECT_TRUE(Screen.IsVisible());
  EXPECT_DOUBLE_EQ(WindowAlpha(), 1.0);
  EXPECT_FALSE(Screen.bIsAnimatingWindow) << "never left busy";
  // Closing works at once as well: no time is stepped between this tap and the checks.
  Tap(Outside());
  EXPECT_FALSE(Screen.bIsWindowOpen);
  EXPECT_FALSE(Screen.IsVisible());
}

}  // namespace
}  // namespace ui_tests
