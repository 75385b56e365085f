/*
 * Checks how a rectangle component turns its stored placement into the pixel box of an inner
 * control, and how that box reacts to pivots, scales, moves and window sizes. SetupConstraints or
 * SetupPosition stores fractions of a virtual screen, ResizeComponent maps them to pixels for the
 * measured window, and UpdatePositionOfComponent writes a moved rectangle back into the fractions.
 * SetDimensionOfRect places a box directly in pixels. Boxes are written as left, top, right,
 * bottom. TakeLogLines empties the log as it reads it, so each count covers what was logged since
 * the previous call.
 */
#include "Scripts/Components/Interface/Rect/RectComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Material.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "tests/Scripts/Components/ComponentTest.h"

namespace component_tests {
namespace {

using platform::Vec2;

class RectComponentTest : public ComponentTest {
 protected:
  ColoredRectComponent* MakeRect(const std::string& ID = "Rect") { return Make<ColoredRectComponent>(Screen, ID); }
};

// The node sits at the given left-top corner and the inner control is shifted back by offset times
// size. For an offset of 0.25 and a width of 100 that is 25 pixels, so the drawn left edge is 200
// - 25 = 175.
TEST_F(RectComponentTest, ThePivotPointOfTheDrawnRectangleLiesOnThePlacementPoint) {
  struct Case {
    Vec2 Offset;
    Vector4QVL Drawn;
  };
  const Case Cases[] = {
      {{0.0, 0.0}, {200, 100, 300, 150}},
      {{0.5, 0.5}, {150, 75, 250, 125}},
      {{1.0, 1.0}, {100, 50, 200, 100}},
      {{0.25, 0.0}, {175, 100, 275, 150}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Offset.x << ", " << Each.Offset.y);
    ColoredRectComponent* Rect = MakeRect();
    Rect->PositionOffset = Each.Offset;
    Rect->SetDimensionOfRect({200, 100, 300, 150});
    ExpectPoint(Rect->GetPosition(), {200, 100});
    ExpectBox(Rect->GetComponentDimension(), Each.Drawn);
    ExpectPoint(Rect->GetComponentSize(), {100, 50});
    Rect->QueueFree();
    // QueueFree takes effect with the next frame, so one is stepped before the next round makes a
    // rectangle with the same name.
    StepFrames(1);
  }
}

// The box of 100 x 50 is centred on (200, 100). Doubled about that point it becomes 200 x 100 and
// starts at (100, 50).
TEST_F(RectComponentTest, ScalingActsOnTheInnerControlAboutThePivot) {
  ColoredRectComponent* Rect = MakeRect();
  EmptyComponent* Follower = Make<EmptyComponent>("Follower");
  Rect->AddTetheredComponent(Follower);
  Rect->PositionOffset = {0.5, 0.5};
  Rect->SetDimensionOfRect({200, 100, 300, 150});

  Rect->SetComponentScale({2, 2});
  ExpectBox(Rect->GetComponentDimension(), {100, 50, 300, 150});
  ExpectPoint(Rect->ComponentScale, {2, 2});
  // The node itself stays at scale 1 because just the inner control is scaled. A tethered
  // follower, by contrast, takes the scale on its own node.
  ExpectPoint(Rect->GetComponentScale(), {1, 1});
  ExpectPoint(Follower->GetComponentScale(), {2, 2});

  // A new layout resets the inner scale; the recorded scale stays.
  Rect->SetDimensionOfRect({200, 100, 300, 150});
  ExpectBox(Rect->GetComponentDimension(), {150, 75, 250, 125});
  ExpectPoint(Rect->ComponentScale, {2, 2});
}

// A side shorter than 20 pixels gets a layout size of 20 and a scale that brings it back to the
// requested length. Here the width of 10 becomes 20 at scale 0.5, while the height of 40 is left
// alone.
TEST_F(RectComponentTest, ShortSidesAreLaidOutAtTwentyPixelsAndScaledDown) {
  ColoredRectComponent* Rect = MakeRect();
  Rect->SetupConstraints({0, 1, 0, 1}, {0, 0});
  Rect->SetDimensionOfRect({100, 100, 110, 140});
  ExpectPoint(Rect->InnerControl->GetSize(), {20, 40});
  ExpectPoint(Rect->InnerControl->GetScale(), {0.5, 1});
  // The reported box includes the scale, so callers see the 10 pixels they asked for.
  ExpectBox(Rect->GetComponentDimension(), {100, 100, 110, 140});

  Rect->UpdatePositionOfComponent();
  // Recorded with the laid-out width of 20 pixels on the 1920 x 1080 virtual screen.
  EXPECT_NEAR(1.0 / Rect->ComponentConstraints.Y - Rect->ComponentConstraints.X, 20.0 / 1920.0, 1e-9);
  // X and Z hold the near edges as fractions, Y and W the reciprocals of the far edges, so the
  // extent is 1 / W - Z.
  EXPECT_NEAR(1.0 / Rect->ComponentConstraints.W - Rect->ComponentConstraints.Z, 40.0 / 1080.0, 1e-6);

  // Centred on its placement point also when scaled down.
  ColoredRectComponent* Centred = MakeRect("Centred");
  Centred->PositionOffset = {0.5, 0.5};
  Centred->SetDimensionOfRect({100, 100, 110, 104});
  // Both sides are scaled here, 10 as 20 x 0.5 and 4 as 20 x 0.2. The box still spans 5 and 2
  // pixels to either side of (100, 100).
  ExpectBox(Centred->GetComponentDimension(), {95, 98, 105, 102});
}

// Constraints follow the scene mapping, the interface mapping or the aspect-locked one, depending
// on the interface flag and TargetAR. A position placement uses the scene mapping whatever those
// two say.
TEST_F(RectComponentTest, TheLayoutChoosesTheMappingFromTheKindOfPlacement) {
  struct Case {
    std::string Name;
    Vec2 Window;
    bool bConstraints;
    bool bInterface;
    double TargetAR;
    bool bBiasedScreen;
    Vector4QVL Expected;
  };
  // Left 0.25, right 0.75, top 0.1 and bottom 0.9, with the far edges stored as reciprocals. On
  // 1920 x 1080 the left edge is 0.25 x 1920 = 480 and the right 0.75 x 1920 = 1440.
  const Vector4QVL Constraints{0.25, 1 / 0.75, 0.1, 1 / 0.9};
  // The right edge is left free and follows from the height and the aspect ratio. On 1920 x 1080
  // the box runs from 54 to 1080 / 1.08 = 1000, so its width is 946 x 1.3 = 1229.8 and it ends at
  // 1585.
  const Vector4QVL AspectConstraints{0.185, Vector4QVL::FreeEdge, 0.05, 1.08};
  // At 2400 x 1080 the virtual screen is 2160 x 1215, centred, so it starts at (120, -67.5) and
  // 0.25 lands on 120 + 540 = 660. The bias of 0.8 shrinks it to 2112 x 1188, and the shift adds
  // 0.035 x 2112 = 73.92. In the wide aspect-locked row the top would fall at -6.75 but is held at
  // 0, and the width follows from the remaining height: 1057.5 x 1.3 = 1374.75.
  const Case Cases[] = {
      {"scene, 1920 x 1080", {1920, 1080}, true, false, -1, false, {480, 108, 1440, 972}},
      {"scene, 2400 x 1080", {2400, 1080}, true, false, -1, false, {660, 54, 1740, 1026}},
      {"scene with biases and shifts", {2400, 1080}, true, false, -1, true, {745.92, 64.8, 1801.92, 1015.2}},
      {"interface ignores them", {2400, 1080}, true, true, -1, true, {660, 54, 1740, 1026}},
      {"aspect-locked, 1920 x 1080", {1920, 1080}, true, true, 1.3, true, {355.2, 54.0, 1585.0, 1000.0}},
      {"aspect-locked, 2400 x 1080", {2400, 1080}, true, true, 1.3, false, {519.6, 0.0, 1894.35, 1057.5}},
      {"position with biases", {2400, 1080}, false, false, -1, true, {1273.92, 540.0, 1801.92, 837.0}},
      {"position ignores the interface flag", {2400, 1080}, false, true, 1.3, true, {1273.92, 540.0, 1801.92, 837.0}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    // The window must be measured before the resize, which maps the fractions to this size.
    MeasureWindow(Each.Window.x, Each.Window.y);
    // Both screen values are set in every round, so a biased case cannot leak into the one after
    // it.
    Screen->ScreenOffsetYBias = Each.bBiasedScreen ? 0.8 : 1.0;
    Screen->ScreenGlobalShiftX = Each.bBiasedScreen ? 0.035 : 0.0;
    ColoredRectComponent* Rect = MakeRect();
    if (Each.bConstraints) {
      Rect->SetupConstraints(Each.TargetAR > 0 ? AspectConstraints : Constraints, {0, 0});
    } else {
      Rect->SetupPosition({0.5, 0.5}, {0.25, 0.25}, {0, 0});
    }
    // The flag and the ratio select the mapping during ResizeComponent, so they have to be in
    // place before that call.
    Rect->bIsUIComponent = Each.bInterface;
    Rect->TargetAR = Each.TargetAR;
    Rect->ResizeComponent();
    ExpectBox(Rect->GetComponentDimension(), Each.Expected, 0.01);
    Rect->QueueFree();
    StepFrames(1);
  }
}

// Two rectangles with the same area, one stored as edges and one as a point plus size, must agree
// after a move and a change of window.
TEST_F(RectComponentTest, AMovedRectangleKeepsItsNewPlaceThroughTheNextResize) {
  ColoredRectComponent* ByConstraints = MakeRect("ByConstraints");
  ByConstraints->SetupConstraints({0.1, 1 / 0.3, 0.1, 1 / 0.3}, {0, 0});
  ByConstraints->ResizeComponent();
  ColoredRectComponent* ByPosition = MakeRect("ByPosition");
  ByPosition->SetupPosition({0.1, 0.1}, {0.2, 0.2}, {0, 0});
  ByPosition->ResizeComponent();

  ByConstraints->SetComponentToPosition({960, 540});
  ByPosition->SetComponentToPosition({960, 540});
  // SetComponentToPosition moves the node, and this call carries the new place into the stored
  // fractions that the next resize reads.
  ByConstraints->UpdatePositionOfComponent();
  ByPosition->UpdatePositionOfComponent();
  // On 1920 x 1080 the point (960, 540) is exactly (0.5, 0.5). The size fractions must come
  // through the move unchanged.
  ExpectPoint(ByPosition->ComponentPosition, {0.5, 0.5}, 1e-6);
  ExpectPoint(ByPosition->ComponentDim, {0.2, 0.2}, 1e-12);

  MeasureWindow(2400, 1080);
  ByConstraints->ResizeComponent();
  ByPosition->ResizeComponent();
  // Scene (0.5, 0.5) on 2400 x 1080 is (1200, 540); 0.2 of the virtual screen is 432 x 243.
  ExpectBox(ByConstraints->GetComponentDimension(), {1200, 540, 1632, 783}, 0.01);
  // Same numbers as for the constraints: 120 + 0.5 x 2160 = 1200 on the left and 1200 + 432 = 1632
  // on the right.
  ExpectBox(ByPosition->GetComponentDimension(), {1200, 540, 1632, 783}, 0.01);
}

// The coordinate that left the window returns at the virtual screen's edge, not at the window's,
// while the other keeps its 300. At 2400 wide that edge is (2400 - 2160) / 2 = 120.
TEST_F(RectComponentTest, AnInterfaceRectangleLeftOffTheWindowComesBackAtTheVirtualScreensEdge) {
  struct Case {
    Vec2 Window, MovedTo, PlacedAgain;
  };
  const Case Cases[] = {
      // The virtual screen's left edge lies in the band 120 px inside the window.
      {{2400, 1080}, {-30, 300}, {120, 300}},
      // Its top edge lies 64 px below the window's top.
      {{1024, 768}, {300, -30}, {300, 64}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Window.x << " x " << Each.Window.y);
    MeasureWindow(Each.Window.x, Each.Window.y);
    ColoredRectComponent* Panel = MakeRect("Panel");
    Panel->SetupConstraints({0.3, 1 / 0.5, 0.3, 1 / 0.5}, {0, 0});
    Panel->bIsUIComponent = true;
    Panel->ResizeComponent();
    Panel->SetComponentToPosition(Each.MovedTo);
    // The off-window place is stored here and turned into pixels again by the resize, so both
    // calls are needed to see the correction.
    Panel->UpdatePositionOfComponent();
    Panel->ResizeComponent();
    const Vector4QVL Box = Panel->GetComponentDimension();
    // Just the left-top corner is compared, since the case is about the place and not the size.
    ExpectPoint({Box.X, Box.Y}, Each.PlacedAgain, 0.01);
    Panel->QueueFree();
    StepFrames(1);
  }
}

TEST_F(RectComponentTest, ACustomPlacedRectangleStaysWhereItsScreenPutIt) {
  ColoredRectComponent* Rect = MakeRect();
  // These constraints would fill the whole screen, so a resize that obeyed them could not go
  // unnoticed.
  Rect->SetupConstraints({0, 1, 0, 1}, {0, 0});
  Rect->bDoesUseCustomPlacement = true;
  Rect->SetDimensionOfRect({10, 20, 110, 70});
  MeasureWindow(1024, 768);
  Rect->ResizeComponent();
  ExpectBox(Rect->GetComponentDimension(), {10, 20, 110, 70});
}

// Each missing piece gives one specific error naming the node, and the inner control keeps its
// size of zero instead of receiving a half-computed layout.
TEST_F(RectComponentTest, ALayoutWithoutWhatItNeedsLogsOneLineAndChangesNothing) {
  ColoredRectComponent Detached(nullptr, "Detached");
  Detached.SetupConstraints({0, 1, 0, 1}, {0, 0});
  Detached.ResizeComponent();
  std::vector<std::string> Lines = TakeLogLines();
  // Asserted, because the next line indexes the first entry.
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR: ScreenManagerRef is null in ResizeComponent for ColoredRectNode_Detached");
  ExpectPoint(Detached.InnerControl->GetSize(), {0, 0});

  // In the tree but without an owner: the scene mapping needs the owner's biases.
  ColoredRectComponent* Orphan = Screen->AddChild(std::make_unique<ColoredRectComponent>(nullptr, "Orphan"));
  Orphan->SetupConstraints({0, 1, 0, 1}, {0, 0});
  Orphan->ResizeComponent();
  Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR: ParentNodeRef is null in ResizeComponent for ColoredRectNode_Orphan");
  ExpectPoint(Orphan->InnerControl->GetSize(), {0, 0});

  // The interface mapping needs no owner.
  Orphan->bIsUIComponent = true;
  // The same rectangle that just failed now fills the 1920 x 1080 window, because the interface
  // mapping does not read the owner's biases.
  Orphan->ResizeComponent();
  ExpectBox(Orphan->GetComponentDimension(), {0, 0, 1920, 1080}, 0.01);
  EXPECT_TRUE(TakeLogLines().empty());

  // Without its inner control a rectangle reports the loss and does nothing.
  Orphan->InnerControl->QueueFree();
  // The control is freed with this frame, and from then on the rectangle has to notice that it is
  // gone.
  StepFrames(1);
  Orphan->SetDimensionOfRect({0, 0, 5, 5});
  EXPECT_EQ(TakeLogLines().size(), 1u);
}

// The pivot offset is kept in pixels, offset times size, so (0.5, 0.5) of 100 x 50 gives (50, 25).
// By default the control moves back by that amount.
TEST_F(RectComponentTest, APivotSetLaterShiftsTheInnerControlUnlessToldNotTo) {
  ColoredRectComponent* Rect = MakeRect();
  Rect->SetDimensionOfRect({200, 100, 300, 150});
  Rect->SetPositionOffset({0.5, 0.5});
  ExpectBox(Rect->GetComponentDimension(), {150, 75, 250, 125});
  ExpectPoint(Rect->InnerControl->GetPivotOffset(), {50, 25});

  // With false the pivot and the recorded offset change but the control stays at (-50, -25), where
  // the earlier pivot put it.
  Rect->SetPositionOffset({0, 0}, false);
  ExpectPoint(Rect->InnerControl->GetPivotOffset(), {0, 0});
  ExpectPoint(Rect->InnerControl->GetPosition(), {-50, -25});
  ExpectPoint(Rect->PositionOffset, {0, 0});
}

// Followers move by the same distance as the node. From (0, 0) to (300, 200) takes the follower
// from (10, 10) to (310, 210).
TEST_F(RectComponentTest, PlacingAtAPointMovesTheFollowersAlong) {
  ColoredRectComponent* Rect = MakeRect();
  EmptyComponent* Follower = Make<EmptyComponent>("Follower");
  Rect->AddTetheredComponent(Follower);
  Rect->SetDimensionOfRect({0, 0, 100, 100});
  Follower->SetPosition({10, 10});
  // Writing the field directly shifts nothing yet. The next placement uses it, and with (1, 1) the
  // box ends at the given point instead of starting there.
  Rect->PositionOffset = {1, 1};
  Rect->SetPositionOfRect({300, 200});
  ExpectBox(Rect->GetComponentDimension(), {200, 100, 300, 200});
  ExpectPoint(Follower->GetPosition(), {310, 210});

  // A placement may leave the followers behind.
  Rect->SetDimensionOfRect({0, 0, 100, 100}, true, true, false);
  // The rectangle went back to (0, 0), and had the follower gone along it would be at (10, 10)
  // again.
  ExpectPoint(Follower->GetPosition(), {310, 210});
}

TEST_F(RectComponentTest, ChildrenGoUnderTheInnerControlAndAContainerClipsThem) {
  RectContainerComponent* Container = Make<RectContainerComponent>(Screen, "Strip");
  Container->SetDimensionOfRect({100, 100, 300, 200});
  EmptyComponent* Item = Make<EmptyComponent>("Item");
  Item->SetPosition({5, 5});
  Container->AddChildComponent(Item);
  EXPECT_EQ(Item->GetParent(), Container->InnerControl.Get());
  EXPECT_TRUE(Container->InnerControl->IsClippingContents());
  // The child's position now counts from the inner control's corner: 100 + 5 on both axes.
  ExpectPoint(Item->GetGlobalPosition(), {105, 105});

  // This component is on the stack and has no parent, so the container must refuse it with one log
  // line and not take it into the tree.
  EmptyComponent Loose("Loose");
  Container->AddChildComponent(&Loose);
  EXPECT_EQ(Loose.GetParent(), nullptr);
  EXPECT_EQ(TakeLogLines().size(), 1u);
}

// The first attempt finds no material and the second a material without a program. Each logs its
// own message, and the value is dropped, not kept for later.
TEST_F(RectComponentTest, ShaderParametersNeedAMaterialWithAProgram) {
  ColoredRectComponent* Rect = MakeRect("Flash");
  Rect->SetShaderParam("Strength", 0.5);
  Rect->InnerControl->SetMaterial(std::make_shared<platform::Material>());
  Rect->SetShaderParam("Strength", 0.5);
  const std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "ERROR: BaseComponent.material == null for SetShaderParam on name ColoredRectNode_Flash");
  EXPECT_EQ(Lines[1], "ERROR: BaseComponent.material.shader == null for SetShaderParam on name ColoredRectNode_Flash");
  EXPECT_FALSE(Rect->InnerControl->GetMaterial()->HasParameter("Strength"));

  Rect->SetShader("Scripts/Shaders/BlendModes/rect/divide_blendmode_rect");
  Rect->SetShaderParam("Strength", 0.5);
  Rect->SetShaderParam("Tint", platform::Color(1, 0, 0, 1));
  // Fetched after SetShader, so the checks read the material in use at that point.
  const platform::Material& Shader = *Rect->InnerControl->GetMaterial();
  EXPECT_EQ(Shader.GetProgram(), "Scripts/Shaders/BlendModes/rect/divide_blendmode_rect");
  EXPECT_EQ(Shader.GetFloat("Strength"), 0.5);
  // A colour is stored as a vector parameter, unlike the plain number above.
  EXPECT_TRUE(Shader.GetVector("Tint").has_value());
  EXPECT_TRUE(TakeLogLines().empty());
}

// The new colour replaces the old one, alpha included. Multiplying it into the initial black would
// have left the channels at 0.
TEST_F(RectComponentTest, AColouredRectangleStartsOpaqueBlackAndTakesAColour) {
  ColoredRectComponent* Rect = MakeRect("Cover");
  EXPECT_EQ(Rect->GetColorRect()->GetColor(), platform::Color(0, 0, 0, 1));
  Rect->SetColorOfRect({1, 1, 1, 0.5});
  EXPECT_EQ(Rect->GetColorRect()->GetColor(), platform::Color(1, 1, 1, 0.5));
}

// The ID may itself contain an underscore. GetComponentName returns it whole, without the node
// prefix, and a rename updates the outer and the inner name together.
TEST_F(RectComponentTest, RectanglesAreNamedAfterTheirID) {
  ColoredRectComponent Colored(nullptr, "Cover_2");
  RectContainerComponent Container(nullptr, "Strip_1");
  EXPECT_EQ(Colored.GetName(), "ColoredRectNode_Cover_2");
  EXPECT_EQ(Colored.InnerControl->GetName(), "ColoredRect_Cover_2");
  EXPECT_EQ(Container.GetName(), "ContainerNode_Strip_1");
  EXPECT_EQ(Container.InnerControl->GetName(), "Container_Strip_1");
  Colored.SetComponentName("Cover_3");
  EXPECT_EQ(Colored.GetName(), "ColoredRectNode_Cover_3");
  EXPECT_EQ(Colored.InnerControl->GetName(), "ColoredRect_Cover_3");
  EXPECT_EQ(Colored.GetComponentName(), "Cover_3");
}

}  // namespace
}  // namespace component_tests
