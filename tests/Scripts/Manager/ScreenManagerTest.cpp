/*
 * Checks how ScreenManager turns relative positions, sizes and constraint boxes into pixels, and
 * how it reacts to window changes. The layout tests measure a manager outside the tree through
 * UpdateScreen and compare its conversions with worked numbers, so a measurement has to come
 * before a conversion. The level tests build the managers and the root viewport, then resize the
 * window, change the platform or signal the start and end of tweens. They read the outcome from
 * the manager, the stored config values, the log and a journal filled by FakeScreen.
 */
#include "Scripts/Manager/ScreenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Core/Window.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "tests/Support/HeadlessTest.h"

using platform::Variant;
using platform::Vec2;
using platform::Vec2i;

namespace {

// The worked values are given to a thousandth of a pixel.
constexpr double Px = 0.001;

void ExpectPoint(Vec2 Actual, Vec2 Expected, double Tolerance = Px) {
  EXPECT_NEAR(Actual.x, Expected.x, Tolerance);
  EXPECT_NEAR(Actual.y, Expected.y, Tolerance);
}

void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected) {
  EXPECT_NEAR(Actual.X, Expected.X, Px);
  EXPECT_NEAR(Actual.Y, Expected.Y, Px);
  EXPECT_NEAR(Actual.Z, Expected.Z, Px);
  EXPECT_NEAR(Actual.W, Expected.W, Px);
}

// Returned as a Message so that a caller can append more with << before handing it to
// SCOPED_TRACE.
testing::Message WindowTrace(double Width, double Height) {
  return testing::Message() << Width << " x " << Height;
}

// The conversions of a manager outside the tree: only the measured window matters.
class ScreenLayoutTest : public testing_support::HeadlessTest {
 protected:
  // Returns the fixture's one manager, so a reference kept from an earlier call shows the newest
  // window, not the one it was taken at.
  ScreenManager& Measure(double Width, double Height) {
    Manager.UpdateScreen({Width, Height});
    return Manager;
  }

  ScreenManager Manager;
};

TEST_F(ScreenLayoutTest, WindowMeasurementFollowsTheAspectRange) {
  struct Case {
    double Width, Height, A, V, VW, VH, OX, OY;
    Vec2 Scene00, Scene11, UI00, UI11;
  };
  // For 2400 x 1080 the aspect 2.222 is held to 2.0, which gives a virtual width of 1080 * 2.0 =
  // 2160 and a height of 2160 / 1.77778 = 1215. The offsets are half the excess over the window:
  // (2160 - 2400) / 2 = -120 and (1215 - 1080) / 2 = 67.5. At 1024 x 768 the aspect is raised from
  // 1.333 to 1.6, and 1024 / 1.6 = 640 becomes the virtual height.
  const Case Cases[] = {
      {1920, 1080, 1.777778, 1.777778, 1920.000, 1080.000, 0.000, 0.000, {0, 0}, {1920, 1080}, {0, 0}, {1920, 1080}},
      {2400, 1080, 2.222222, 2.0, 2160.000, 1215.000, -120.000, 67.500, {120, -67.5}, {2280, 1147.5}, {120, 0},
       {2280, 1080}},
      {2560, 1080, 2.370370, 2.0, 2160.000, 1215.000, -200.000, 67.500, {200, -67.5}, {2360, 1147.5}, {200, 0},
       {2360, 1080}},
      {2000, 1000, 2.0, 2.0, 2000.000, 1125.000, 0.000, 62.500, {0, -62.5}, {2000, 1062.5}, {0, 0}, {2000, 1000}},
      {1600, 1000, 1.6, 1.6, 1777.777, 1000.000, 88.889, 0.000, {-88.889, 0}, {1688.889, 1000}, {0, 0},
       {1600, 1000}},
      {1024, 768, 1.333333, 1.6, 1137.777, 640.000, 56.889, -64.000, {-56.889, 64}, {1080.889, 704}, {0, 64},
       {1024, 704}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height));
    const ScreenManager& Screen = Measure(Each.Width, Each.Height);
    EXPECT_EQ(Screen.ScreenWidth, Each.Width);
    EXPECT_EQ(Screen.ScreenHeight, Each.Height);
    EXPECT_NEAR(Screen.ScreenAR, Each.A, 1e-6);
    EXPECT_NEAR(Screen.ViewableAR, Each.V, 1e-6);
    EXPECT_NEAR(Screen.ScreenVirtualWidth, Each.VW, Px);
    EXPECT_NEAR(Screen.ScreenVirtualHeight, Each.VH, Px);
    EXPECT_NEAR(Screen.ScreenOffsetX, Each.OX, Px);
    EXPECT_NEAR(Screen.ScreenOffsetY, Each.OY, Px);
    // Scene points start at the negated offsets and may lie off the window; interface points are
    // clamped to it, so -67.5 becomes 0.
    ExpectPoint(Screen.GetXYForLeadingTop({0, 0}), Each.Scene00);
    ExpectPoint(Screen.GetXYForLeadingTop({1, 1}), Each.Scene11);
    ExpectPoint(Screen.GetUIXYForLeadingTop({0, 0}), Each.UI00);
    ExpectPoint(Screen.GetUIXYForLeadingTop({1, 1}), Each.UI11);
    // An interface component placed through the scene call takes the interface mapping.
    ExpectPoint(Screen.GetXYForLeadingTop({0, 0}, true, 0.5, 0.5, 0.1, 0.1), Each.UI00);
  }
}

TEST_F(ScreenLayoutTest, SixteenByNineIsJustWiderThanTheVirtualScreen) {
  const ScreenManager& Screen = Measure(1920, 1080);
  // VisibleAR lies a little below 16 / 9, so 1920 / VisibleAR comes out slightly above 1080 and
  // the window is handled as the wider case. The offset stays too small to move a point by a
  // thousandth.
  EXPECT_GT(Screen.ScreenOffsetY, 0.0);
  EXPECT_LT(Screen.ScreenOffsetY, 0.001);
  for (const Vec2 Point : {Vec2{0.25, 0.75}, Vec2{0.5, 0.5}, Vec2{1.0, 1.0}}) {
    ExpectPoint(Screen.GetXYForLeadingTop(Point), {1920 * Point.x, 1080 * Point.y});
  }
}

TEST_F(ScreenLayoutTest, BiasedSceneMappingMatchesTheWideScreenDefaults) {
  struct Case {
    double Width, Height, XBias, YBias, ShiftX, ShiftY;
    double VW, VH;
    std::vector<std::pair<Vec2, Vec2>> Points;
  };
  // YBias scales the vertical overflow: at 2400 x 1080 it is 1215 - 1080 = 135, and 0.8 of it
  // gives a height of 1188 and a width of 2112. The shift is a share of that width, 0.035 * 2112 =
  // 73.92, so x for 0 is (2400 - 2112) / 2 + 73.92 = 217.92.
  const Case Cases[] = {
      {2400, 1080, 1.0, 0.8, 0.035, 0.0, 2112.0, 1188.0,
       {{{0, 0}, {217.92, -54.0}}, {{0.5, 0.5}, {1273.92, 540.0}}, {{1, 1}, {2329.92, 1134.0}}}},
      {2052, 1080, 1.0, 0.89, 0.01925, 0.0, 2037.48, 2037.48 / ScreenManager::VisibleAR,
       {{{0.5, 0.5}, {1065.222, 540.0}}}},
      // With both biases 1.0 the plain values.
      {2400, 1080, 1.0, 1.0, 0.0, 0.0, 2160.0, 1215.0, {{{0, 0}, {120, -67.5}}, {{1, 1}, {2280, 1147.5}}}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height) << " YBias " << Each.YBias);
    const ScreenManager& Screen = Measure(Each.Width, Each.Height);
    EXPECT_NEAR(Screen.GetAbsWidthForRelWidth(1.0, Each.XBias, Each.YBias), Each.VW, 0.005);
    EXPECT_NEAR(Screen.GetAbsHeightForRelHeight(1.0, Each.XBias, Each.YBias), Each.VH, 0.005);
    for (const auto& [LeadingTop, Expected] : Each.Points) {
      const Vec2 XY = Screen.GetXYForLeadingTop(LeadingTop, false, Each.XBias, Each.YBias, Each.ShiftX, Each.ShiftY);
      ExpectPoint(XY, Expected);
      // The inverse gets the computed XY and not the rounded table value, along with the same
      // biases and shifts, which is what allows a tolerance of 1e-9.
      ExpectPoint(Screen.GetLeadingTopForXY(XY, false, Each.XBias, Each.YBias, Each.ShiftX, Each.ShiftY), LeadingTop,
                  1e-9);
    }
  }
}

TEST_F(ScreenLayoutTest, OnlyTheBiasOfTheOverflowingSideCounts) {
  // Wider than the virtual screen it overflows vertically: XBias plays no part, and the reverse.
  const ScreenManager& Wide = Measure(2400, 1080);
  ExpectPoint(Wide.GetXYForLeadingTop({0.3, 0.7}, false, 0.2, 0.8),
              Wide.GetXYForLeadingTop({0.3, 0.7}, false, 1.0, 0.8));
  // Wide and Narrow are the same manager, and this measurement changes what Wide sees, so the wide
  // checks have to stay above it.
  const ScreenManager& Narrow = Measure(1024, 768);
  ExpectPoint(Narrow.GetXYForLeadingTop({0.3, 0.7}, false, 0.5, 0.2),
              Narrow.GetXYForLeadingTop({0.3, 0.7}, false, 0.5, 1.0));
  // A bias of 0 shows the whole virtual screen: its width fits the narrow window exactly.
  EXPECT_NEAR(Narrow.GetAbsWidthForRelWidth(1.0, 0.0, 1.0), 1024.0, 1e-9);
  // At 1024 wide the whole virtual screen is 576 high and centred, so its left edge is 0 and its
  // middle 384.
  ExpectPoint(Narrow.GetXYForLeadingTop({0.0, 0.5}, false, 0.0, 1.0), {0.0, 384.0});
}

TEST_F(ScreenLayoutTest, SceneBoxesAndSizesFromConstraints) {
  // The order is left, right, top, bottom, with right and bottom given as reciprocals: 1 / 0.75
  // puts the right edge at 0.75. Boxes come out as left, top, right, bottom in pixels. At 2400 x
  // 1080 without bias the left is 120 + 0.25 * 2160 = 660 and the right 120 + 0.75 * 2160 = 1740.
  const Vector4QVL Constraints(0.25, 1 / 0.75, 0.1, 1 / 0.9);
  struct Case {
    double Width, Height, XBias, YBias, ShiftX;
    Vector4QVL Box;
  };
  const Case Cases[] = {
      {2400, 1080, 1.0, 0.8, 0.035, {745.92, 64.8, 1801.92, 1015.2}},
      {2400, 1080, 1.0, 1.0, 0.0, {660, 54, 1740, 1026}},
      {1920, 1080, 1.0, 1.0, 0.0, {480, 108, 1440, 972}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height) << " YBias " << Each.YBias);
    ExpectBox(Measure(Each.Width, Each.Height)
                  .GetBoundingBoxForConstraints(Constraints, Each.XBias, Each.YBias, Each.ShiftX, 0.0),
              Each.Box);
  }

  // Sizes follow the biased virtual width and take no shift: a circle of radius 0.1.
  const ScreenManager& Screen = Measure(2400, 1080);
  EXPECT_NEAR(Screen.GetAbsWidthForRelWidth(0.1), 216.0, Px);
  EXPECT_NEAR(Screen.GetAbsWidthForRelWidth(0.1, 1.0, 0.8), 211.2, Px);
  ExpectPoint(Screen.GetAbsWidthHeightForRelWidthHeight({0.5, 0.5}, 1.0, 0.8), {1056.0, 594.0});
  ExpectPoint(Screen.GetRelWidthHeightForAbsWidthHeight({1056.0, 594.0}, 1.0, 0.8), {0.5, 0.5}, 1e-6);
  EXPECT_NEAR(Screen.GetRelWidthForAbsWidth(216.0), 0.1, 1e-6);
  EXPECT_NEAR(Screen.GetRelHeightForAbsHeight(121.5), 0.1, 1e-6);
  const Vec2 Size{0.37, 0.61};
  ExpectPoint(Screen.GetRelWidthHeightForAbsWidthHeight(Screen.GetAbsWidthHeightForRelWidthHeight(Size, 1.0, 0.8),
                                                        1.0, 0.8),
              Size, 1e-12);
}

TEST_F(ScreenLayoutTest, InterfaceSizesNeverExceedTheWindow) {
  struct Case {
    double Width, Height;
    Vec2 FullSize;
  };
  const Case Cases[] = {{2400, 1080, {2160, 1080}}, {1024, 768, {1024, 640}}, {1920, 1080, {1920, 1080}}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height));
    const ScreenManager& Screen = Measure(Each.Width, Each.Height);
    ExpectPoint(Screen.GetUIAbsWidthHeightForRelWidthHeight({1.0, 1.0}), Each.FullSize);
    // The full size is the smaller of virtual screen and window on each side, and fractions are
    // taken from that: half the height at 2400 x 1080 is 540, not half of 1215.
    EXPECT_NEAR(Screen.GetUIAbsWidthForRelWidth(0.5), Each.FullSize.x / 2, Px);
    EXPECT_NEAR(Screen.GetUIAbsHeightForRelHeight(0.5), Each.FullSize.y / 2, Px);
  }
}

TEST_F(ScreenLayoutTest, InterfaceInverseTakesPointsOffTheWindowToTheEdgesTheyPlaceAt) {
  struct Case {
    Vec2 Window, Off;
    double Shift;
    Vec2 LeadingTop, PlacedAgain;
  };
  // A far overshoot yields pixels rather than a fraction: 2410 gives 2400, and placing a
  // "fraction" of 2400 lands far to the right and is clamped to 2400 again.
  const Case Cases[] = {
      // Past the far edge: the window size itself, which the placement holds on the window's
      // edge (plus the device shift on x).
      {{2400, 1080}, {2410, 100}, 0.0, {2400, (100 + 67.5) / 1215}, {2400, 100}},
      {{2532, 1170}, {2542, 100}, 0.035, {2532 - 0.035, (100 + 73.125) / 1316.25}, {2532 + 0.035 * 2340, 100}},
      {{1024, 768}, {200, 778}, 0.0, {(200 + 56.889) / 1137.778, 768}, {200, 768}},
      // Before the near edge: 0.0, the virtual screen's own edge, which on a banded side lies
      // inside the window.
      {{2400, 1080}, {-10, 100}, 0.0, {0.0, (100 + 67.5) / 1215}, {120, 100}},
      {{1024, 768}, {200, -10}, 0.0, {(200 + 56.889) / 1137.778, 0.0}, {200, 64}},
      {{1024, 768}, {-10, 100}, 0.0, {0.0, (100 - 64) / 640.0}, {0, 100}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Window.x, Each.Window.y) << " at " << Each.Off.x << ", " << Each.Off.y);
    ScreenManager& Screen = Measure(Each.Window.x, Each.Window.y);
    // Set by hand because a manager outside the tree decides no shift of its own. UpdateScreen
    // leaves the value as it is, so the cases without a shift must write 0.0 back.
    Screen.ScreenGlobalShiftX = Each.Shift;
    const Vec2 LeadingTop = Screen.GetLeadingTopForUIXY(Each.Off);
    ExpectPoint(LeadingTop, Each.LeadingTop, 1e-6);
    ExpectPoint(Screen.GetUIXYForLeadingTop(LeadingTop), Each.PlacedAgain);
    // Inside the window the inverse undoes the placement.
    const Vec2 Inside{Each.Window.x * 0.3, Each.Window.y * 0.6};
    ExpectPoint(Screen.GetUIXYForLeadingTop(Screen.GetLeadingTopForUIXY(Inside)), Inside);
  }
}

TEST_F(ScreenLayoutTest, ScreenSpaceLaysTheVirtualScreenFromTheTopLeftCorner) {
  struct Case {
    double Width, Height;
    Vec2 LeadingTop, Expected;
  };
  // Where the virtual screen hangs over the window its negative start is dropped, so at 1024 x 768
  // x is 0.5 * 1137.778 = 568.889. Where a band remains it still counts, so y is 64 + 0.5 * 640 =
  // 384.
  const Case Cases[] = {
      {2000, 1000, {0.5, 0.5}, {1000, 562.5}},
      {1024, 768, {0.5, 0.5}, {568.889, 384}},
      // Wider than 2.0 the side bands stay.
      {2560, 1080, {0.5, 0.5}, {1280, 607.5}},
      {2560, 1080, {0.0, 0.0}, {200, 0}},
      // Clamped to the window.
      {1024, 768, {1.0, 1.0}, {1024, 704}},
      {2000, 1000, {1.0, 1.0}, {2000, 1000}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height) << " (" << Each.LeadingTop.x << ", " << Each.LeadingTop.y << ")");
    ExpectPoint(Measure(Each.Width, Each.Height).GetScreenSpaceXYForLeadingTop(Each.LeadingTop), Each.Expected);
  }
  const ScreenManager& Screen = Measure(1024, 768);
  ExpectPoint(Screen.GetScreenSpaceAbsWidthHeightForRelWidthHeight({0.5, 0.5}), {568.889, 320});
}

TEST_F(ScreenLayoutTest, WindowFractionsAndPixelBoxesIgnoreTheVirtualScreen) {
  const ScreenManager& Screen = Measure(2400, 1080);
  ExpectPoint(Screen.GetGlobalXYForLeadingTop({0.5, 0.25}), {1200, 270});
  ExpectPoint(Screen.GetCenterOfScreen(), {1200, 540});

  const Vector4QVL Panel(100, 200, 300, 600);
  // Panel runs from 100 to 300 across and 200 to 600 down, so 0.5 and 0.25 give 100 + 100 and 200
  // + 100. Fractions outside 0 to 1 carry on past the panel and are not clamped.
  ExpectPoint(ScreenManager::GetXYForLeadingTopFromBoundingBox({0.5, 0.25}, Panel), {200, 300});
  ExpectPoint(ScreenManager::GetXYForLeadingTopFromBoundingBox({1.5, -0.5}, Panel), {400, 0});
  ExpectBox(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.25, 1 / 0.75, 0.5, 1.0}, Panel),
            {150, 400, 250, 600});
  ExpectPoint(ScreenManager::GetWidthHeightForCustomXY({0.5, 0.25}, {400, 800}), {200, 200});
}

TEST_F(ScreenLayoutTest, InterfaceBoxesAreHeldOnTheWindow) {
  const ScreenManager& Screen = Measure(2400, 1080);
  // 1.0 is its own reciprocal, so these constraints span the whole virtual screen, -67.5 to 1147.5
  // in height, and the clamp cuts that to 0 to 1080.
  ExpectBox(Screen.GetUIBoundingBoxForConstraints({0.0, 1.0, 0.0, 1.0}), {120, 0, 2280, 1080});
}

TEST_F(ScreenLayoutTest, AspectLockedBoxesDeriveTheFreeEdge) {
  struct Case {
    const char* Name;
    double Width, Height;
    Vector4QVL Constraints;
    double AR;
    Vector4QVL Box;
  };
  constexpr double Free = Vector4QVL::FreeEdge;
  // AR is width over height. With the right edge free at 1920 x 1080, the height is 1080 / 1.08 -
  // 54 = 946 and the right edge 355.2 + 1.3 * 946 = 1585. With no edge marked, W is ignored and
  // the bottom follows from the width: 216 + 768 / 2 = 600.
  const Case Cases[] = {
      {"right free", 1920, 1080, {0.185, Free, 0.05, 1.08}, 1.3, {355.2, 54.0, 1585.0, 1000.0}},
      // The top is clamped to the window and the right edge follows the clamped height.
      {"right free, wide", 2400, 1080, {0.185, Free, 0.05, 1.08}, 1.3, {519.6, 0.0, 1894.35, 1057.5}},
      // The derived edge is not held on the window.
      {"left free", 1920, 1080, {Free, 1 / 0.8, 0.1, 1 / 0.9}, 2.0, {-192, 108, 1536, 972}},
      {"top free", 1920, 1080, {0.1, 1 / 0.5, Free, 1 / 0.9}, 2.0, {192, 588, 960, 972}},
      {"none marked: bottom", 1920, 1080, {0.1, 1 / 0.5, 0.2, 12345.0}, 2.0, {192, 216, 960, 600}},
      {"none marked, W ignored", 1920, 1080, {0.1, 1 / 0.5, 0.2, Free}, 2.0, {192, 216, 960, 600}},
      // X is tested first.
      {"left and top marked", 1920, 1080, {Free, 1 / 0.8, Free, 1 / 0.9}, 2.0, {-408, 0, 1536, 972}},
      // Just above the limit is an ordinary value.
      {"-9997 is a value", 1920, 1080, {0.1, 1 / 0.5, -9997.0, 1 / 0.9}, 2.0, {192, 0, 960, 384}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Name << " on " << Each.Width << " x " << Each.Height);
    ExpectBox(Measure(Each.Width, Each.Height).GetUIBoundingBoxForConstraintsAndAR(Each.Constraints, Each.AR),
              Each.Box);
  }
}

TEST_F(ScreenLayoutTest, FullScreenBoxesFillOneSideAroundTheCentre) {
  struct Case {
    double Width, Height, AR;
    Vector4QVL Box;
  };
  // A window wider than the virtual aspect is filled in height and the width follows from AR: 1080
  // * 1.7777777 = 1920, centred at (2400 - 1920) / 2 = 240. A narrower window is filled in width.
  // AR has no part in that choice, so 1600 x 1000 with AR 1.0 gives a height of 1600, from -300 to
  // 1300.
  const Case Cases[] = {
      {2400, 1080, 1.7777777, {240, 0, 2160, 1080}},
      {1024, 768, 1.7777777, {0, 96, 1024, 672}},
      {1920, 1080, 1.6, {96, 0, 1824, 1080}},
      // The test compares the window with the virtual aspect, so this box reaches past the window.
      {1600, 1000, 1.0, {0, -300, 1600, 1300}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(WindowTrace(Each.Width, Each.Height) << " AR " << Each.AR);
    ExpectBox(Measure(Each.Width, Each.Height).GetBoundingBoxForFullscreenComponent(Each.AR), Each.Box);
  }
  ExpectBox(Measure(2400, 1080).GetBoundingBoxForFullscreenComponent(), {240, 0, 2160, 1080});
}

TEST_F(ScreenLayoutTest, AWindowWithoutAreaKeepsTheLastMeasurement) {
  Measure(1920, 1080);
  platform::Log::ClearCaptured();
  // One zero side is enough to drop the whole measurement, including the side that is usable,
  // which also keeps a zero out of the aspect.
  Manager.UpdateScreen({0, 768});
  Manager.UpdateScreen({1024, 0});
  EXPECT_EQ(Manager.ScreenWidth, 1920);
  EXPECT_EQ(Manager.ScreenHeight, 1080);
  ExpectPoint(Manager.GetXYForLeadingTop({1, 1}), {1920, 1080});
  EXPECT_TRUE(LogContains("WARNING: Ignoring a window size of 0"));
}

// A screen on the resize list: it records each resize with the width measured at that moment.
class FakeScreen : public platform::Object {
 public:
  FakeScreen(ScreenManager& Manager, std::vector<std::string>& Journal, std::string Name)
      : Manager(Manager), Journal(Journal), Name(std::move(Name)) {}

  void Register() {
    Manager.AddBase2D(*this, [this] {
      Journal.push_back(Name + "@" + std::to_string(static_cast<int>(Manager.ScreenWidth)));
      if (OnResize) OnResize();
    });
  }

  std::function<void()> OnResize;

 private:
  ScreenManager& Manager;
  std::vector<std::string>& Journal;
  std::string Name;
};

// The parts of a level the screen manager works with, built in the level's order.
class ScreenManagerLevelTest : public testing_support::HeadlessTest {
 protected:
  // Tests change PlatformName on the shared SystemInfo, which would otherwise carry over into the
  // next test.
  void TearDown() override {
    HeadlessTest::TearDown();
    platform::SystemInfo::ResetForTests();
  }

  // Set the window size and the platform before calling this, because the screen manager measures
  // and decides its shift as it joins the tree. The device and inventory managers are added before
  // it, and the root viewport is handed over last, after that first measurement.
  void BuildLevel(bool bWithDeviceManager = true, bool bStartInFullScreen = true) {
    platform::Node* Level = Root().MakeChild<platform::Node>("RootNode");
    platform::Node* Managers = Level->MakeChild<platform::Node>("ManagerNode");
    RootContainer = Level->MakeChild<platform::ViewportContainer>("RootSceneContainer");
    RootScene = RootContainer->MakeChild<platform::Viewport>("RootSceneNode");
    if (bWithDeviceManager) Managers->MakeChild<DeviceManager>();
    Inventory = Managers->MakeChild<InventoryManager>();
    Screen = Managers->MakeChild<ScreenManager>(bStartInFullScreen);
    Screen->SetReferencesToRootSceneNodes();
  }

  void SetWindowed(bool bWindowed) { Inventory->SetValueInConfig("Fullscreen", !bWindowed); }
  Variant StoredResolution() const { return Inventory->GetValueFromConfig("ScreenResolution"); }

  // The caller owns the screen; being on the manager's list does not keep it alive, so resetting
  // the pointer frees it.
  std::unique_ptr<FakeScreen> AddScreen(const std::string& Name) {
    auto Made = std::make_unique<FakeScreen>(*Screen, Journal, Name);
    Made->Register();
    return Made;
  }

  ScreenManager* Screen = nullptr;
  InventoryManager* Inventory = nullptr;
  platform::Viewport* RootScene = nullptr;
  platform::ViewportContainer* RootContainer = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(ScreenManagerLevelTest, StartSizesTheRootViewportAndSetsTheMinimumWindow) {
  platform::Window::SetSize({2400, 1080});
  BuildLevel();
  EXPECT_EQ(Screen->GetName(), "ScreenManager");
  // The first measurement runs before the level hands over its viewport.
  EXPECT_TRUE(LogContains("ERROR is null RootSceneNodeRef"));
  EXPECT_TRUE(LogContains("ERROR is null RootSceneContainerRef"));
  EXPECT_EQ(platform::Window::Backend().GetMinimumSize(), ScreenManager::MinimumWindowSize);
  EXPECT_EQ(RootScene->GetSize(), Vec2(2400, 1080));
  EXPECT_EQ(RootContainer->GetSize(), Vec2(2400, 1080));

  platform::Log::ClearCaptured();
  // A request below the minimum is raised to it, here 350 x 200, and the viewport and its
  // container follow the size actually reached rather than the one asked for.
  platform::Window::SetSize({100, 50});
  EXPECT_EQ(Screen->ScreenWidth, 350);
  EXPECT_EQ(Screen->ScreenHeight, 200);
  EXPECT_EQ(RootScene->GetSize(), Vec2(350, 200));
  EXPECT_EQ(RootContainer->GetSize(), Vec2(350, 200));
  EXPECT_FALSE(LogContains("ERROR is null"));
}

TEST_F(ScreenManagerLevelTest, DesktopsTakeTheStartModeAndPhonesKeepTheirs) {
  struct Case {
    const char* PlatformName;
    bool bDesktop;
  };
  const Case Cases[] = {{"PC", true}, {"MacOS", true}, {"Android", false}, {"iOS", false}};
  for (const Case& Each : Cases) {
    for (const bool bStartInFullScreen : {true, false}) {
      SCOPED_TRACE(testing::Message() << Each.PlatformName << (bStartInFullScreen ? " full screen" : " windowed"));
      platform::SystemInfo::Get().PlatformName = Each.PlatformName;
      // Puts the window in the opposite mode first, so that a mode applied by the constructor is
      // told apart from one that was there already.
      platform::Window::SetFullscreen(!bStartInFullScreen);
      const ScreenManager Manager(bStartInFullScreen);
      // The flag records the requested mode on phones as well, though their window keeps its own.
      EXPECT_EQ(Manager.bIsFullScreen, bStartInFullScreen);
      EXPECT_EQ(platform::Window::IsFullscreen(), Each.bDesktop ? bStartInFullScreen : !bStartInFullScreen);
    }
  }
}

TEST_F(ScreenManagerLevelTest, TheDeviceShiftIsDecidedOnceAtStart) {
  struct Case {
    const char* PlatformName;
    Vec2i StartSize;
    Vec2i LaterSize;
    double Shift;
  };
  // The shift needs iOS and a wide start window: 2532 / 1170 = 2.164 and exactly 2.0 get it, 1920
  // / 1080 = 1.778 does not. Later sizes on the other side of that border leave it unchanged.
  const Case Cases[] = {
      {"iOS", {2532, 1170}, {1920, 1080}, 0.035},
      {"iOS", {2000, 1000}, {1600, 1000}, 0.035},
      {"iOS", {1920, 1080}, {2532, 1170}, 0.0},
      {"PC", {2532, 1170}, {2532, 1170}, 0.0},
      {"Android", {2532, 1170}, {2532, 1170}, 0.0},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.PlatformName << " " << Each.StartSize.x << " x " << Each.StartSize.y);
    // The level of the previous case goes first, so that a single set of managers answers the
    // resize.
    if (platform::Node* Old = Tree().GetLevel()) Root().RemoveChild(Old);
    platform::SystemInfo::Get().PlatformName = Each.PlatformName;
    platform::Window::SetSize(Each.StartSize);
    BuildLevel();
    EXPECT_EQ(Screen->ScreenGlobalShiftX, Each.Shift);
    platform::Window::SetSize(Each.LaterSize);
    EXPECT_EQ(Screen->ScreenWidth, Each.LaterSize.x);
    EXPECT_EQ(Screen->ScreenGlobalShiftX, Each.Shift);
  }
}

TEST_F(ScreenManagerLevelTest, TheDeviceShiftMovesPlacementsButNotSizes) {
  platform::SystemInfo::Get().PlatformName = "iOS";
  platform::Window::SetSize({2532, 1170});
  BuildLevel();
  ASSERT_EQ(Screen->ScreenGlobalShiftX, 0.035);
  // Window-based placements shift by a share of the window width, 0.035 * 2532 = 88.62, and
  // virtual ones by a share of the virtual width, 0.035 * 2340 = 81.9. So the centre is 1266 +
  // 88.62 and the interface origin 96 + 81.9.
  ExpectPoint(Screen->GetCenterOfScreen(), {1354.62, 585.0});
  ExpectPoint(Screen->GetUIXYForLeadingTop({0, 0}), {177.9, 0});
  // Held on the window first, then shifted: a point past the right edge stays past it.
  ExpectPoint(Screen->GetUIXYForLeadingTop({1.2, 1}), {2532 + 81.9, 1170});
  ExpectPoint(Screen->GetXYForLeadingTop({0, 0}), {96 + 81.9, -73.125});
  ExpectPoint(Screen->GetGlobalXYForLeadingTop({0.5, 0.5}), {1266 + 0.035 * 2532, 585});
  // The extra argument leaves the shift out, which gives the plain middle of the window.
  ExpectPoint(Screen->GetGlobalXYForLeadingTop({0.5, 0.5}, true), {1266, 585});
  ExpectPoint(Screen->GetScreenSpaceXYForLeadingTop({0, 0}), {96 + 81.9, 0});
  EXPECT_NEAR(Screen->GetAbsWidthForRelWidth(0.5), 1170.0, Px);
  EXPECT_NEAR(Screen->GetUIAbsWidthForRelWidth(0.5), 1170.0, Px);
  // The inverses take the shift off again.
  ExpectPoint(Screen->GetLeadingTopForXY(Screen->GetXYForLeadingTop({0.3, 0.6})), {0.3, 0.6}, 1e-12);
  ExpectPoint(Screen->GetLeadingTopForUIXY(Screen->GetUIXYForLeadingTop({0.3, 0.6})), {0.3, 0.6}, 1e-12);
}

TEST_F(ScreenManagerLevelTest, AMissingDeviceProfileIsReportedAndLeavesTheShiftOff) {
  platform::SystemInfo::Get().PlatformName = "iOS";
  platform::Window::SetSize({2532, 1170});
  BuildLevel(/*bWithDeviceManager=*/false);
  EXPECT_TRUE(LogContains("ERROR: DeviceManagerRef is null in ScreenManager"));
  EXPECT_EQ(Screen->ScreenGlobalShiftX, 0.0);
  // Measuring goes on without the device profile; just the shift is lost.
  EXPECT_EQ(Screen->ScreenWidth, 2532);
}

TEST_F(ScreenManagerLevelTest, TheWindowSizeIsStoredOnlyWhileWindowed) {
  struct Case {
    const char* Name;
    Variant Fullscreen;
    bool bStores;
  };
  // The unset row matters: a null setting counts as not windowed, so nothing is stored.
  const Case Cases[] = {{"windowed", false, true}, {"full screen", true, false}, {"unset", Variant(), false}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    if (platform::Node* Old = Tree().GetLevel()) Root().RemoveChild(Old);
    BuildLevel();
    Inventory->SetValueInConfig("Fullscreen", Each.Fullscreen);
    // Cleared so that a stored size can only come from the resize below.
    Inventory->SetValueInConfig("ScreenResolution", Variant());
    platform::Window::SetSize({1280, 720});
    EXPECT_EQ(StoredResolution(), Each.bStores ? Variant(Vec2i{1280, 720}) : Variant());
    EXPECT_EQ(Screen->ScreenWidth, 1280);
  }
}

TEST_F(ScreenManagerLevelTest, AResizeReLaysOutEveryScreenInTheOrderOfAdding) {
  BuildLevel();
  auto First = AddScreen("first");
  auto Second = AddScreen("second");
  auto Third = AddScreen("third");
  First->Register();  // a second add keeps the first place
  platform::Window::SetSize({1600, 900});
  EXPECT_EQ(Journal, (std::vector<std::string>{"first@1600", "second@1600", "third@1600"}));

  // A removed screen and a freed one are left out.
  Journal.clear();
  Screen->RemoveBase2D(*Second);
  // Freed without RemoveBase2D, so the resize must cope with a listed screen that is gone.
  Third.reset();
  platform::Window::SetSize({1280, 720});
  EXPECT_EQ(Journal, (std::vector<std::string>{"first@1280"}));
}

TEST_F(ScreenManagerLevelTest, ScreensAddedOrRemovedDuringAReLayoutTakeEffectAtOnce) {
  BuildLevel();
  auto First = AddScreen("first");
  auto Second = AddScreen("second");
  std::unique_ptr<FakeScreen> Added;
  First->OnResize = [&] {
    // Second is still due in the running pass, so its absence from the journal shows that a
    // removal counts at once, even while the screens are being laid out.
    Screen->RemoveBase2D(*Second);
    // OnResize runs again on the next resize; the check keeps it from replacing the screen added
    // the first time.
    if (!Added) Added = AddScreen("added");
  };
  platform::Window::SetSize({1600, 900});
  // The new screen was placed at the new size when it was made; it joins the next re-layout.
  EXPECT_EQ(Journal, (std::vector<std::string>{"first@1600"}));
  Journal.clear();
  platform::Window::SetSize({1280, 720});
  EXPECT_EQ(Journal, (std::vector<std::string>{"first@1280", "added@1280"}));
}

TEST_F(ScreenManagerLevelTest, AResizeDuringTweensWaitsAndRunsOnceAtTheSizeOfThatMoment) {
  for (const bool bWindowed : {true, false}) {
    SCOPED_TRACE(bWindowed ? "windowed" : "full screen");
    if (platform::Node* Old = Tree().GetLevel()) Root().RemoveChild(Old);
    Journal.clear();
    platform::Window::SetSize({1920, 1080});
    BuildLevel();
    SetWindowed(bWindowed);
    Inventory->SetValueInConfig("ScreenResolution", Variant());
    auto Scene = AddScreen("scene");

    // Tells the manager that tweens are running; from here resizes are noted but not laid out
    // until the count is back at zero.
    Screen->OnAnimationCountAboveZero();
    for (const Vec2i Size : {Vec2i{1600, 900}, Vec2i{1280, 720}, Vec2i{1024, 768}}) {
      platform::Window::SetSize(Size);
      // Stored at once, while every conversion keeps the old window.
      EXPECT_EQ(StoredResolution(), bWindowed ? Variant(Size) : Variant());
      EXPECT_EQ(Screen->ScreenWidth, 1920);
      ExpectPoint(Screen->GetXYForLeadingTop({1, 1}), {1920, 1080});
    }
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(Screen->NeedsToResizeScreen());
    EXPECT_EQ(RootScene->GetSize(), Vec2(1920, 1080));

    // The window changes once more without a notice before the tweens end.
    platform::Window::Backend().SetSize({1366, 768});
    // Cleared to show that the delayed re-layout stores the size itself, again only while
    // windowed.
    Inventory->SetValueInConfig("ScreenResolution", Variant());
    Screen->OnAnimationCountReachedZero();
    // The last size the manager was told is 1024 x 768, so an entry of 1366 proves that the size
    // is read anew when the tweens end. The single entry shows that the waiting resizes collapse
    // into one.
    EXPECT_EQ(Journal, (std::vector<std::string>{"scene@1366"}));
    EXPECT_EQ(Screen->ScreenWidth, 1366);
    EXPECT_EQ(RootScene->GetSize(), Vec2(1366, 768));
    EXPECT_EQ(StoredResolution(), bWindowed ? Variant(Vec2i{1366, 768}) : Variant());
    EXPECT_FALSE(Screen->IsAnimatingComponents());
    EXPECT_FALSE(Screen->NeedsToResizeScreen());

    // Nothing waits any more, and the next resize runs at once.
    Screen->OnAnimationCountReachedZero();
    EXPECT_EQ(Journal.size(), 1u);
    platform::Window::SetSize({1600, 1000});
    EXPECT_EQ(Journal.back(), "scene@1600");
  }
}

TEST_F(ScreenManagerLevelTest, TheEndOfTweensWithoutAWaitingResizeChangesNothing) {
  BuildLevel();
  auto Scene = AddScreen("scene");
  Screen->OnAnimationCountAboveZero();
  EXPECT_TRUE(Screen->IsAnimatingComponents());
  Screen->OnAnimationCountReachedZero();
  EXPECT_TRUE(Journal.empty());

  // A tween restarted on a moving component lowers the count to zero and raises it again: the
  // waiting resize runs in between.
  Screen->OnAnimationCountAboveZero();
  platform::Window::SetSize({1280, 720});
  Screen->OnAnimationCountReachedZero();
  Screen->OnAnimationCountAboveZero();
  EXPECT_EQ(Journal, (std::vector<std::string>{"scene@1280"}));
  // Running the waiting resize must not swallow the new tween: the manager counts as animating
  // again afterwards.
  EXPECT_TRUE(Screen->IsAnimatingComponents());
}

}  // namespace
