/*
 * Checks the layer that lies over a level: black bars beside the virtual screen, a black cover for
 * fades and an additive white picture for the brightness setting. StartOverlay prepares the
 * window, the picture and the stored setting before it creates the overlay, which reads them as it
 * enters the tree. FadeOutBlackRect and FadeInBlackRect move the cover and the picture in opposite
 * directions. What brightness adds on screen is the product of the layer's alpha, taken from the
 * setting, and the picture's alpha, driven by those fades.
 */
#include "Scripts/Scene/GeneralUI/OverlayUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/EffectManager.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

// Where a bar goes when it isn't needed: left, top, right and bottom in pixels, one pixel wide and
// high, just outside the window's top left corner. These boxes hold plain edges, not the
// reciprocals used for button constraints.
const Vector4QVL Parked{-1.0, -1.0, 0.0, 0.0};

class OverlayUITest : public scene_tests::SceneTest {
 protected:
  // The overlay of a level on a window of the given size, with the brightness setting stored
  // before it enters the tree.
  OverlayUI& StartOverlay(platform::Vec2i WindowSize = {1920, 1080}, double Brightness = 0.0,
                          bool bWithPicture = true) {
    // The size is set before the level starts, so the first layout is already made for it.
    platform::Window::SetSize(WindowSize);
    if (bWithPicture) AddPicture(OverlayUI::BrightnessImagePath, 4, 4);
    StartPlainLevel();
    // Stored once the level provides the store, but before the overlay is made; a later change
    // would not be read at the start.
    Store().SetValueInConfig("Brightness", Brightness);
    Overlay = Level().MakeChild<OverlayUI>();
    return *Overlay;
  }

  double CoverAlpha() const { return Overlay->BlackRect->GetComponentAlpha(); }
  // The alpha of the image node inside the component, which the cover fades drive. It is separate
  // from the component's own alpha, which holds the strength.
  double PictureAlpha() const { return Overlay->BrightnessRectOverlay->BaseImage->GetModulate().a; }
  // What the additive layer adds to each colour channel now: both alphas multiplied.
  double AddedBrightness() const {
    // For example, at full setting with the cover gone: 0.065 * 1.0 = 0.065. A hidden layer adds
    // nothing, whatever its alphas are.
    const ImageComponent& Layer = *Overlay->BrightnessRectOverlay;
    if (!Layer.IsVisible()) return 0.0;
    return Layer.GetComponentAlpha() * PictureAlpha();
  }

  OverlayUI* Overlay = nullptr;
};

struct BarsCase {
  platform::Vec2i Window;
  Vector4QVL Left;
  Vector4QVL Right;
  Vector4QVL Top;
  Vector4QVL Bottom;
};

TEST_F(OverlayUITest, BarsCoverWhatTheVirtualScreenDoesNotReach) {
  // The uncovered rest is split evenly between two bars: (2500 - 2000) / 2 = 250 pixels on each
  // side, or (1000 - 937.5) / 2 = 31.25 above and below. The limits 1.6 and 2.0 themselves need no
  // bars.
  const std::vector<BarsCase> Cases{
      // Aspect 2.5: the virtual screen is twice the window height wide.
      {{2500, 1000}, {0, 0, 250, 1000}, {2250, 0, 2500, 1000}, Parked, Parked},
      // Aspect 1.5: the virtual screen is 1500 / 1.6 = 937.5 pixels high.
      {{1500, 1000}, Parked, Parked, {0, 0, 1500, 31.25}, {0, 968.75, 1500, 1000}},
      // Within 1.6 to 2.0 the virtual screen meets the window edges.
      {{1600, 1000}, Parked, Parked, Parked, Parked},
      {{1920, 1080}, Parked, Parked, Parked, Parked},
      {{1800, 1000}, Parked, Parked, Parked, Parked},
      {{2000, 1000}, Parked, Parked, Parked, Parked},
  };
  for (const BarsCase& Each : Cases) {
    SCOPED_TRACE(std::to_string(Each.Window.x) + "x" + std::to_string(Each.Window.y));
    OverlayUI& Screen = StartOverlay(Each.Window);
    ExpectBox(Screen.LeftRect->GetComponentDimension(), Each.Left);
    ExpectBox(Screen.RightRect->GetComponentDimension(), Each.Right);
    ExpectBox(Screen.TopRect->GetComponentDimension(), Each.Top);
    ExpectBox(Screen.BottomRect->GetComponentDimension(), Each.Bottom);
    // The cover and the brightness layer span the whole window, bars included, and not just the
    // virtual screen.
    const Vector4QVL Window{0, 0, static_cast<double>(Each.Window.x), static_cast<double>(Each.Window.y)};
    ExpectBox(Screen.BlackRect->GetComponentDimension(), Window);
    ExpectBox(Screen.BrightnessRectOverlay->GetComponentDimension(), Window);
    StopLevel();
  }
}

TEST_F(OverlayUITest, AResizePlacesBarsCoverAndBrightnessLayerAnew) {
  OverlayUI& Screen = StartOverlay({1920, 1080});
  ExpectBox(Screen.LeftRect->GetComponentDimension(), Parked);

  // No frame is stepped after the resize, so the boxes must be placed anew within the call itself.
  platform::Window::SetSize({2500, 1000});
  ExpectBox(Screen.LeftRect->GetComponentDimension(), {0, 0, 250, 1000});
  ExpectBox(Screen.RightRect->GetComponentDimension(), {2250, 0, 2500, 1000});
  ExpectBox(Screen.BlackRect->GetComponentDimension(), {0, 0, 2500, 1000});
  ExpectBox(Screen.BrightnessRectOverlay->GetComponentDimension(), {0, 0, 2500, 1000});

  platform::Window::SetSize({1500, 1000});
  // Going from a wide to a tall window must also park the side bars again, or they would stay over
  // the picture.
  ExpectBox(Screen.LeftRect->GetComponentDimension(), Parked);
  ExpectBox(Screen.RightRect->GetComponentDimension(), Parked);
  ExpectBox(Screen.TopRect->GetComponentDimension(), {0, 0, 1500, 31.25});
  ExpectBox(Screen.BlackRect->GetComponentDimension(), {0, 0, 1500, 1000});
}

// The brightness layer at 510 lies above the cover at 490 and adds light, so it would turn a black
// cover grey. That is why the picture has to be fully transparent as long as the cover is opaque.
TEST_F(OverlayUITest, BuildsAnOpaqueCoverBelowTheAdditiveBrightnessLayer) {
  OverlayUI& Screen = StartOverlay({1920, 1080}, 1.0);
  EXPECT_EQ(Screen.GetName(), "OverlayUI");
  EXPECT_EQ(Screen.SceneMode, 1);
  for (const char* ID : {"BrightnessRectOverlay", "LeftRect", "RightRect", "TopRect", "BottomRect", "BlackRect"}) {
    EXPECT_TRUE(Screen.DoesComponentExistByName(ID)) << ID;
  }
  EXPECT_EQ(Screen.BlackRect->GetZIndex(), 490);
  EXPECT_EQ(Screen.BrightnessRectOverlay->GetZIndex(), 510);
  EXPECT_EQ(Screen.BrightnessRectOverlay->GetBlendMode(), platform::BlendMode::Add);
  EXPECT_EQ(Screen.LeftRect->GetZIndex(), 0) << "the bars stay at the overlay's own layer";
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0) << "a level starts black";
  EXPECT_DOUBLE_EQ(Screen.ScreenBrightness, 1.0);
  EXPECT_DOUBLE_EQ(AddedBrightness(), 0.0) << "no brightening before the cover has faded out";
  // Time alone changes nothing: the layer waits for the cover to fade out, even with the setting
  // at its maximum.
  StepSeconds(2.0);
  EXPECT_DOUBLE_EQ(AddedBrightness(), 0.0);
}

// As the cover goes from 1 to 0, the picture goes from 0 to 1 in the same time, and back again
// with the opposite fade.
TEST_F(OverlayUITest, CoverFadesMoveTheCoverAndTheBrightnessTogether) {
  OverlayUI& Screen = StartOverlay({1920, 1080}, 1.0);
  Screen.FadeOutBlackRect(1.0);
  StepSeconds(0.5);
  EXPECT_NEAR(CoverAlpha(), 0.5, 0.05);
  EXPECT_NEAR(PictureAlpha(), 0.5, 0.05);
  // Each alpha may be off by a few frames' worth, but their sum must be exact; it would drift if
  // the two fades ran on different clocks.
  EXPECT_NEAR(CoverAlpha() + PictureAlpha(), 1.0, 1e-9) << "both fades run over the same time";
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);
  EXPECT_NEAR(AddedBrightness(), 0.065, 1e-9) << "full brightness adds 0.065 to every channel";

  Screen.FadeInBlackRect(0.4);
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(AddedBrightness(), 0.0);
}

// A new fade replaces a running one, starts from the current alpha and takes its own full duration
// for the rest of the way. Otherwise the old, slower fade would go on or the cover would jump.
TEST_F(OverlayUITest, ANewFadeEitherWayRestartsFromWhereTheCoverIsOverItsOwnTime) {
  OverlayUI& Screen = StartOverlay();
  Screen.FadeOutBlackRect(1.0);
  StepSeconds(0.5);
  // The same direction again: the rest of the way now takes 0.1 s.
  Screen.FadeOutBlackRect(0.1);
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(PictureAlpha(), 1.0);

  // Going home while the cover still comes down slowly, and a quicker fade of the same way.
  Screen.FadeInBlackRect(2.0);
  StepSeconds(0.5);
  const double PartWay = CoverAlpha();
  // 0.5 s of a 2 s fade from 0 is a quarter of the way.
  EXPECT_NEAR(PartWay, 0.25, 0.02);
  Screen.FadeInBlackRect(0.2);
  StepSeconds(0.1);
  // Half of the new 0.2 s covers half of what is left: from 0.25 that gives 0.25 + 0.75 / 2 =
  // 0.625.
  EXPECT_NEAR(CoverAlpha(), PartWay + (1.0 - PartWay) / 2, 0.05);
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(PictureAlpha(), 0.0);
}

TEST_F(OverlayUITest, FadesWithoutTheEffectManagerAreRefusedWithOneLine) {
  OverlayUI& Screen = StartOverlay();
  Level().EffectManagerNode->QueueFree();
  // The manager is only queued for deletion, so a frame has to pass before it is gone.
  StepFrames(1);
  platform::Log::ClearCaptured();
  Screen.FadeOutBlackRect(1.0);
  EXPECT_EQ(CountLog("ERROR: EffectManagerRef == null in FadeOutBlackRect"), 1u);
  // The refused fade leaves the cover as it was, still black.
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
}

struct BrightnessCase {
  double Setting;
  // What each colour channel gains at this setting, once the cover is gone.
  double Strength;
  bool bVisible;
};

// The strength grows in proportion to the setting: 0.5 * 0.065 = 0.0325. At zero the layer is
// hidden altogether.
TEST_F(OverlayUITest, BrightnessSettingSetsTheStrengthOfTheLayer) {
  OverlayUI& Screen = StartOverlay({1920, 1080}, 0.0);
  // The cover has to be gone first, since until then the picture's alpha would make every measured
  // strength 0.
  Screen.FadeOutBlackRect(0.1);
  StepSeconds(0.2);
  const std::vector<BrightnessCase> Cases{
      {0.0, 0.0, false}, {0.5, 0.0325, true}, {1.0, 0.065, true},
      // The slider's range holds whatever arrives.
      {1.5, 0.065, true}, {-0.25, 0.0, false},
  };
  for (const BrightnessCase& Each : Cases) {
    SCOPED_TRACE(Each.Setting);
    Screen.SetSceneBrightness(Each.Setting);
    EXPECT_EQ(Screen.BrightnessRectOverlay->IsVisible(), Each.bVisible);
    EXPECT_NEAR(AddedBrightness(), Each.Strength, 1e-9);
    // The setting must change only the component's alpha. If it touched the picture as well, the
    // strength would be applied twice.
    EXPECT_EQ(Screen.BrightnessRectOverlay->BaseImage->GetModulate(), platform::Color(1.0, 1.0, 1.0, 1.0))
        << "the picture is opaque white";
  }
}

TEST_F(OverlayUITest, AStoredBrightnessOutsideTheSliderRangeIsHeldToIt) {
  OverlayUI& Screen = StartOverlay({1920, 1080}, 4.0);
  EXPECT_DOUBLE_EQ(Screen.ScreenBrightness, 1.0);
  EXPECT_TRUE(LogContains("WARNING: Brightness 4.000000 held to 0..1 in OverlayUI"));
  Screen.FadeOutBlackRect(0.1);
  StepSeconds(0.2);
  EXPECT_NEAR(AddedBrightness(), 0.065, 1e-9);
}

// The missing picture costs only the brightening and an error in the log; the bars are still
// placed and the cover still fades.
TEST_F(OverlayUITest, AMissingBrightnessPictureStillLeavesAWorkingCover) {
  OverlayUI& Screen = StartOverlay({2500, 1000}, 0.5, false);
  EXPECT_TRUE(LogContains("ERROR: BaseImage.texture is null!"));
  ExpectBox(Screen.LeftRect->GetComponentDimension(), {0, 0, 250, 1000});
  Screen.FadeOutBlackRect(0.1);
  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);
}

}  // namespace
}  // namespace ui_tests
