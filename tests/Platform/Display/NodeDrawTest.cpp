/*
 * Builds small node trees under the test root, changes them, and checks what a walk of the tree
 * asks a canvas to draw. DrawCanvasTree visits the tree from Root() and leaves commands in a
 * RecordingCanvas, and the tests compare their order, colour, rectangle, clip, mask and material.
 * Both fixtures hold one recorder that is cleared for each Record(), while the tree stays in place
 * for the whole test, so successive calls show the same nodes before and after a change. A few
 * tests read the nodes, a material or the renderer directly instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "Platform/Core/Material.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Nodes/PickPolygon.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Platform/Display/Render/Renderer.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using namespace platform;
using Kind = RecordingCanvas::Kind;

class NodeDrawTest : public DisplayTest {
 protected:
  // The result refers to the recorder's own list, so the next call replaces what an earlier one
  // returned. Finish comparing, or copy the values out, before recording again.
  const std::vector<RecordingCanvas::Command>& Record() {
    Recorder.Clear();
    DrawCanvasTree(Root(), Recorder);
    return Recorder.GetCommands();
  }
  // The rectangle is in the parent's space, while recorded rectangles include the parents'
  // offsets. The colour is left at its default, so tests that care about it set it afterwards.
  ColorRect* AddRect(Node& parent, const std::string& name, Rect2 rect) {
    auto* node = parent.MakeChild<ColorRect>(name);
    node->SetPosition(rect.position);
    node->SetSize(rect.size);
    return node;
  }
  static std::shared_ptr<Texture> MakeTexture(int w, int h) { return Texture::FromImage(SolidImage(w, h, 255, 255, 255)); }

  RecordingCanvas Recorder;
};

TEST_F(NodeDrawTest, ColorRectIsOpaqueBlackByDefault) {
  AddRect(Root(), "r", {{1, 2}, {3, 4}});
  const auto& commands = Record();
  // An ASSERT rather than an EXPECT, so that an empty list ends the test before it is indexed.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].What, Kind::FillRect);
  EXPECT_EQ(commands[0].DrawColor, Color(0, 0, 0, 1));
  EXPECT_EQ(commands[0].TargetRect, Rect2({1, 2}, {3, 4}));
}

// Each rectangle is recognised by its x alone: a is 0, b is 1 and a's child is 2. The parent a
// sits at x 0, so the child's own x is also the x it is drawn at.
TEST_F(NodeDrawTest, OrderFollowsCumulativeZThenTreeOrder) {
  auto* a = AddRect(Root(), "a", {{0, 0}, {1, 1}});
  auto* b = AddRect(Root(), "b", {{1, 0}, {1, 1}});
  auto* child = AddRect(*a, "a_child", {{2, 0}, {1, 1}});
  // a's child draws after a and before b; raising a's z carries its child above b.
  auto order = [&] {
    // The x values are copied out, so the result does not depend on the recorder's list, which the
    // next call clears.
    std::vector<double> xs;
    for (const auto& c : Record()) xs.push_back(c.TargetRect.position.x);
    return xs;
  };
  EXPECT_EQ(order(), (std::vector<double>{0, 2, 1}));
  // The child's z is relative and adds to its parent's: b has 0, a has 1 and the child 1 + 0 = 1.
  // The tie between a and its child is settled by tree order.
  a->SetZIndex(1);
  EXPECT_EQ(order(), (std::vector<double>{1, 0, 2}));
  child->SetZRelative(false);  // absolute z 0: among the z-0 items, in tree order (before b)
  EXPECT_EQ(order(), (std::vector<double>{2, 1, 0}));
  // Now the child has 0, a has 1 and b has 5, three different values, so tree order no longer
  // plays a part.
  b->SetZIndex(5);
  EXPECT_EQ(order(), (std::vector<double>{2, 0, 1}));
}

TEST_F(NodeDrawTest, HiddenSubtreesDrawNothing) {
  auto* parent = AddRect(Root(), "p", {{0, 0}, {1, 1}});
  AddRect(*parent, "c", {{0, 0}, {1, 1}});
  // Only the parent is hidden. The child's own flag is untouched, so an empty list shows that
  // hiding reaches the whole subtree.
  parent->SetVisible(false);
  EXPECT_TRUE(Record().empty());
}

TEST_F(NodeDrawTest, ModulateIsInheritedAndTheOwnTintIsNot) {
  auto* parent = AddRect(Root(), "p", {{0, 0}, {1, 1}});
  parent->SetColor({1, 1, 1, 1});
  parent->SetModulate({1, 0.5, 1, 0.5});
  // The parent's face is colour times modulate times self-modulate: red 1 x 1 x 0.5, green 1 x 0.5
  // x 1, alpha 1 x 0.5 x 1. The red factor is its own tint, which must not reach the child.
  parent->SetSelfModulate({0.5, 1, 1, 1});
  auto* child = AddRect(*parent, "c", {{0, 0}, {1, 1}});
  child->SetColor({1, 1, 1, 0.8});
  child->SetSelfModulate({1, 1, 1, 0.5});
  const auto& commands = Record();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].DrawColor, Color(0.5, 0.5, 1, 0.5));
  // Component alpha 0.5 times the face's own 0.5 times the colour's 0.8.
  EXPECT_EQ(commands[1].DrawColor.g, 0.5);
  // Compared with a few units of rounding allowed, since the product may be multiplied in another
  // order than here.
  EXPECT_DOUBLE_EQ(commands[1].DrawColor.a, 0.5 * 0.5 * 0.8);
}

TEST_F(NodeDrawTest, TransformsTurnAndScaleAboutThePivot) {
  // A control of 100 x 40 with its pivot outside the rectangle, doubled and turned half a turn.
  auto* rect = AddRect(Root(), "r", {{100, 100}, {100, 40}});
  rect->SetPivotOffset({50, -80});
  rect->SetScale({2, 2});
  rect->SetRotation(Pi);
  // TargetRect is the upright box around the transformed corners. Relative to the pivot the near
  // corner is (-50, 80), doubled (-100, 160), turned (100, -160), which gives (250, -140). The
  // half turn swaps the corners, so the box starts at the far one, (50, -220), and its size stays
  // positive: 200 x 80.
  const Rect2 box = Record()[0].TargetRect;
  // The pivot point (150, 20) stays put: the corner (0, 0) lands at (250, -140), the far corner at (50, -220).
  EXPECT_NEAR(box.position.x, 50, 1e-9);
  // The tolerance is needed because Pi is rounded, so its sine is not exactly zero.
  EXPECT_NEAR(box.size.x, 200, 1e-9);
  EXPECT_NEAR(box.position.y, -220, 1e-9);
  EXPECT_NEAR(box.size.y, 80, 1e-9);
}

// What the tree keeps between frames must follow every change: a stale list is the fault to fear.
// Each case draws once (so the list and the transforms are kept), changes one thing, and draws
// again: what is drawn must be what a tree built that way from the start draws.
// A drawn rectangle as the kept-list cases tell them apart.
struct Shown {
  // Stands for the node in the cases below: 0 is a, 1 is a1, 10 is b and 20 is c, with a parent's
  // offset included.
  double X;
  double Alpha;
  bool bClipped;
  // Compares the doubles exactly, which works because the cases use only whole numbers and 0.5.
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this operator through the type's namespace and prints readable values when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "(x " << shown.X << ", alpha " << shown.Alpha << (shown.bClipped ? ", clipped)" : ")");
}

TEST_F(NodeDrawTest, KeptDrawListFollowsEveryKindOfChange) {
  struct Nodes {
    ColorRect *A, *A1, *B, *C;
  };
  struct Case {
    const char* Change;
    std::function<void(Nodes&)> Apply;
    // In draw order, so a right set of rectangles in the wrong order fails too.
    std::vector<Shown> Expected;
  };
  // A moved or re-parented node keeps its local position: with a at 30 its child a1 is drawn at 30
  // + 1 = 31, and under c at 20 + 1 = 21. The "free" case also steps a frame, because the freeing
  // is only queued. In the "clip" case a itself stays unclipped and only its child is marked.
  const std::vector<Case> cases = {
      {"re-order", [](Nodes& n) { n.C->LowerToBottom(); }, {{20, 1, false}, {0, 1, false}, {1, 1, false}, {10, 1, false}}},
      {"z", [](Nodes& n) { n.A->SetZIndex(1); }, {{10, 1, false}, {20, 1, false}, {0, 1, false}, {1, 1, false}}},
      {"z made absolute", [](Nodes& n) { n.A->SetZIndex(1), n.A1->SetZRelative(false); },
       {{1, 1, false}, {10, 1, false}, {20, 1, false}, {0, 1, false}}},
      {"visibility", [](Nodes& n) { n.A->SetVisible(false); }, {{10, 1, false}, {20, 1, false}}},
      {"shown again", [](Nodes& n) { n.B->SetVisible(false), n.B->SetVisible(true); },
       {{0, 1, false}, {1, 1, false}, {10, 1, false}, {20, 1, false}}},
      {"transform", [](Nodes& n) { n.A->SetPosition({30, 0}); }, {{30, 1, false}, {31, 1, false}, {10, 1, false}, {20, 1, false}}},
      {"re-parent", [](Nodes& n) { n.A1->Reparent(n.C); }, {{0, 1, false}, {10, 1, false}, {20, 1, false}, {21, 1, false}}},
      {"free", [this](Nodes& n) { n.B->QueueFree(), StepFrames(1); }, {{0, 1, false}, {1, 1, false}, {20, 1, false}}},
      {"added child", [](Nodes& n) { n.B->MakeChild<ColorRect>("b1")->SetPosition({5, 0}); },
       {{0, 1, false}, {1, 1, false}, {10, 1, false}, {15, 1, false}, {20, 1, false}}},
      {"modulate", [](Nodes& n) { n.A->SetModulate({1, 1, 1, 0.5}); }, {{0, 0.5, false}, {1, 0.5, false}, {10, 1, false}, {20, 1, false}}},
      {"clip", [](Nodes& n) { n.A->SetClipContents(true); }, {{0, 1, false}, {1, 1, true}, {10, 1, false}, {20, 1, false}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Change);
    Nodes n{};
    n.A = AddRect(Root(), "a", {{0, 0}, {4, 4}});
    n.A1 = AddRect(*n.A, "a1", {{1, 0}, {4, 4}});
    n.B = AddRect(Root(), "b", {{10, 0}, {4, 4}});
    n.C = AddRect(Root(), "c", {{20, 0}, {4, 4}});
    for (ColorRect* rect : {n.A, n.A1, n.B, n.C}) rect->SetColor({1, 1, 1, 1});
    ASSERT_EQ(Record().size(), 4u);
    // Only the nodes directly under the root are listed. a1 leaves along with its parent, whether
    // that is a or, after the re-parent case, c.
    const std::vector<Ref<ColorRect>> tops = {n.A, n.B, n.C};  // taken before a case frees one
    each.Apply(n);
    std::vector<Shown> shown;
    for (const auto& command : Record()) shown.push_back({command.TargetRect.position.x, command.DrawColor.a, command.bClipped});
    EXPECT_EQ(shown, each.Expected);
    // All cases share one root, so it must be emptied here, or the next case would count these
    // rectangles among its own. A Ref to a freed node tests false and is passed over.
    for (const Ref<ColorRect>& rect : tops) {
      if (rect) Root().RemoveChild(rect.Get());
    }
  }
}

}  // namespace
}  // namespace display_tests

namespace display_tests {
namespace {

using namespace platform;
using Kind = RecordingCanvas::Kind;

class NodeKindsTest : public DisplayTest {
 protected:
  const std::vector<RecordingCanvas::Command>& Record() {
    Recorder.Clear();
    DrawCanvasTree(Root(), Recorder);
    return Recorder.GetCommands();
  }
  // Each call makes a separate texture, so tests can tell pictures of equal size and colour apart
  // by pointer.
  static std::shared_ptr<Texture> MakeTexture(int w, int h) { return Texture::FromImage(SolidImage(w, h, 255, 255, 255)); }
  RecordingCanvas Recorder;
};

TEST_F(NodeKindsTest, ClipControlClipsItsChildrenButNotItself) {
  auto* clip = Root().MakeChild<ClipControl>("clip");
  clip->SetPosition({10, 10});
  clip->SetSize({20, 20});
  auto* inner = clip->MakeChild<ClipControl>("inner");
  // Reaches past the outer control's right and top edges, so neither rectangle alone equals the
  // clip expected below. The child is larger than both and cannot hide a wrong clip.
  inner->SetPosition({15, -5});
  inner->SetSize({20, 20});
  auto* child = inner->MakeChild<ColorRect>("child");
  child->SetSize({100, 100});
  auto* outside = Root().MakeChild<ColorRect>("outside");
  outside->SetSize({5, 5});
  const auto& commands = Record();
  // The two commands are those of child and outside: clip controls record nothing themselves.
  // outside comes after the clipped subtree and shows that the clip ends with it.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_TRUE(commands[0].bClipped);
  // The intersection of (10,10)-(30,30) and (25,5)-(45,25).
  EXPECT_EQ(commands[0].Clip, Rect2({25, 10}, {5, 15}));
  EXPECT_FALSE(commands[1].bClipped);
}

TEST_F(NodeKindsTest, ImageNodeDrawsTheShownFrameFromItsTopLeftWithOffset) {
  auto* sprite = Root().MakeChild<ImageNode>("sprite");
  sprite->SetTexture(MakeTexture(120, 250));  // 12 x 25 cells of 10 x 10
  sprite->SetFrameGrid(12, 25);
  // Frames count along the rows: 41 is column 5 of row 3, so with 10 x 10 cells its source starts
  // at (50, 30).
  sprite->SetFrame(12 * 3 + 5);
  sprite->SetOffset({-5, 20});  // the pivot (0.5, -2.0), outside the frame: minus frame size x pivot
  sprite->SetPosition({100, 100});
  const auto& commands = Record();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].What, Kind::Texture);
  EXPECT_EQ(commands[0].Region.Source, Rect2({50, 30}, {10, 10}));
  EXPECT_EQ(commands[0].TargetRect, Rect2({95, 120}, {10, 10}));

  // A frame past the end is held at the last one, 299 here, and grid sizes below one count as one.
  sprite->SetFrame(1000);
  EXPECT_EQ(sprite->GetFrame(), 12 * 25 - 1);
  sprite->SetFrameGrid(0, -3);
  EXPECT_EQ(sprite->GetFrameCount(), 1);

  sprite->SetFlipH(true);
  sprite->SetFlipV(true);
  EXPECT_TRUE(Record()[0].Region.bFlipH);
  EXPECT_TRUE(Record()[0].Region.bFlipV);

  sprite->SetTexture(nullptr);
  EXPECT_TRUE(Record().empty());
  EXPECT_EQ(sprite->GetFrameSize(), Vec2(0, 0));
}

TEST_F(NodeKindsTest, AlphaMaskIsNotDrawnAndMasksItsChildren) {
  auto* mask = Root().MakeChild<AlphaMask>("mask");
  auto* child = mask->MakeChild<ColorRect>("child");
  child->SetSize({4, 4});
  // Without a picture the mask is opaque nowhere.
  EXPECT_TRUE(Record().empty());
  // Held in a local so that its address can be compared with the command's mask below. The single
  // command is the child's; the mask node adds none.
  const auto texture = MakeTexture(8, 8);
  mask->SetTexture(texture);
  const auto& commands = Record();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].Mask, texture.get());
}

TEST_F(NodeKindsTest, ChildrenMayDrawWithTheParentsMaterialAndBlend) {
  auto* parent = Root().MakeChild<ColorRect>("p");
  auto material = std::make_shared<Material>("Scripts/Shaders/BlendModes/add_blendmode");
  parent->SetMaterial(material);
  parent->SetBlendMode(BlendModeFromName("add"));
  auto* child = parent->MakeChild<ColorRect>("c");
  auto* plain = parent->MakeChild<ColorRect>("plain");
  // Sharing is chosen by each child. plain does not ask for it, so it draws with no material and
  // the Mix blend although its parent has both set.
  child->SetUseParentMaterial(true);
  const auto& commands = Record();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[1].State.ItemMaterial, material.get());
  EXPECT_EQ(commands[1].State.Blend, BlendMode::Add);
  EXPECT_EQ(commands[2].State.ItemMaterial, nullptr);
  EXPECT_EQ(commands[2].State.Blend, BlendMode::Mix);
  (void)plain;
}

TEST_F(NodeKindsTest, MaterialTellsNoProgramFromNoMaterial) {
  Material material;
  EXPECT_FALSE(material.HasProgram());
  material.SetFloat("StartX", 0.25);
  material.SetVector("tint", Color(1, 0.5, 0.25, 1));
  material.SetTexture("lut", MakeTexture(1, 1));
  EXPECT_EQ(material.GetFloat("StartX"), 0.25);
  // A lookup is by name and type: "tint" exists, but as a vector, so asking for a float gives an
  // empty result.
  EXPECT_FALSE(material.GetFloat("tint").has_value());
  EXPECT_EQ(material.GetVector("tint")->Values[1], 0.5f);
  EXPECT_NE(material.GetTexture("lut"), nullptr);
  material.SetProgram("Scripts/Shaders/Mask/rect_mask");
  EXPECT_TRUE(material.HasProgram());
}

TEST_F(NodeKindsTest, ViewportContainerShowsItsViewportAndTheViewportContentIsNotInTheWindow) {
  auto* container = Root().MakeChild<ViewportContainer>("RootSceneContainer");
  container->SetSize({640, 360});
  auto* viewport = container->MakeChild<Viewport>("RootSceneNode");
  viewport->SetSize({640, 360});
  auto* inScene = viewport->MakeChild<ColorRect>("scene");
  inScene->SetSize({10, 10});
  auto* ui = Root().MakeChild<ColorRect>("ui");
  ui->SetSize({5, 5});
  Record();  // a later frame draws the same: the container still shows its viewport
  const auto& window = Record();
  // One command for the viewport's picture and one for ui. The rectangle inside the viewport must
  // not be a third; it appears only when the walk starts at the viewport, as below.
  ASSERT_EQ(window.size(), 2u);
  EXPECT_EQ(window[0].What, Kind::Viewport);
  EXPECT_EQ(window[0].DrawnViewport, viewport);
  EXPECT_EQ(window[1].LocalRect.size, Vec2(5, 5));

  // A canvas of its own, because Record() always walks from the root and would clear the list that
  // window refers to.
  RecordingCanvas scene;
  DrawCanvasTree(*viewport, scene);
  ASSERT_EQ(scene.GetCommands().size(), 1u);
  EXPECT_EQ(scene.GetCommands()[0].LocalRect.size, Vec2(10, 10));
  EXPECT_EQ(ViewportsInDrawOrder(Root()), std::vector<Viewport*>{viewport});
}

TEST_F(NodeKindsTest, NullRendererCapturesAZeroPictureOfTheViewportSize) {
  Viewport viewport;
  viewport.SetSize({32, 18});
  const Image picture = Renderer::Get().CaptureViewport(viewport);
  EXPECT_FALSE(Renderer::Get().IsDrawing());
  EXPECT_EQ(picture.Width, 32);
  EXPECT_EQ(picture.Height, 18);
  // All 32 x 18 x 4 = 2304 bytes are zero, alpha included, so the picture is fully transparent
  // rather than black.
  EXPECT_EQ(std::count(picture.Pixels.begin(), picture.Pixels.end(), 0), 32 * 18 * 4);
}

TEST_F(NodeKindsTest, FlatButtonIsItsStyleTimesItsOwnTint) {
  auto* button = Root().MakeChild<FlatButton>("b");
  button->SetSize({10, 10});
  EXPECT_TRUE(Record().empty()) << "no style, no face";
  button->SetStyle(FlatStyle());
  // A fully clear tint still records a command, with a zero colour; the next line reads element 0
  // and relies on that.
  button->SetSelfModulate({0, 0, 0, 0});
  EXPECT_EQ(Record()[0].DrawColor, Color(0, 0, 0, 0));
  button->SetSelfModulate({1, 1, 1, 1});
  button->SetDisabled(true);
  EXPECT_EQ(Record()[0].DrawColor, FlatStyle::DefaultFill) << "the same face in every state";
  EXPECT_EQ(Record()[0].TargetRect, Rect2({0, 0}, {10, 10}));
  EXPECT_TRUE(button->IsDisabled());
}

TEST_F(NodeKindsTest, TextureButtonShowsTheFaceOfItsState) {
  auto* button = Root().MakeChild<TextureButton>("b");
  button->SetPosition({100, 100});
  button->SetSize({50, 20});
  const auto normal = MakeTexture(7, 3), pressed = MakeTexture(7, 3), hover = MakeTexture(7, 3),
             disabled = MakeTexture(7, 3);
  using Face = TextureButton::Face;
  button->SetFaceTexture(Face::Normal, normal);
  // at() throws when nothing was drawn, where an index would read past the end of the list.
  auto drawn = [&] { return Record().at(0).DrawnTexture; };
  // Missing faces fall back to the normal one; each face is stretched over the rectangle.
  button->SetPressed(true);
  EXPECT_EQ(drawn(), normal.get());
  EXPECT_EQ(Record()[0].TargetRect, Rect2({100, 100}, {50, 20}));
  button->SetFaceTexture(Face::Pressed, pressed);
  button->SetFaceTexture(Face::Hover, hover);
  button->SetFaceTexture(Face::Disabled, disabled);
  // The button is still pressed from before, so adding the faces is enough to change what is
  // drawn.
  EXPECT_EQ(drawn(), pressed.get());
  button->SetPressed(false);

  Send(InputEvent::Mouse(InputKind::MouseMotion, {120, 110}));
  EXPECT_EQ(drawn(), hover.get());
  // Outside the button in the window, yet within 50 x 20 if the button's position were ignored, so
  // it also checks that the pointer is brought into the button's own space.
  Send(InputEvent::Mouse(InputKind::MouseMotion, {20, 10}));
  EXPECT_EQ(drawn(), normal.get());
  // A touch never hovers, and following the mouse consumes nothing.
  InputEvent touch = InputEvent::Touch(InputKind::TouchPress, {120, 110});
  Send(touch);
  EXPECT_EQ(drawn(), normal.get());

  // Hover is set up again first, so the result shows that the disabled face wins over it.
  Send(InputEvent::Mouse(InputKind::MouseMotion, {120, 110}));
  button->SetDisabled(true);
  EXPECT_EQ(drawn(), disabled.get());
}

TEST_F(NodeKindsTest, TextureButtonLoadsFacesFromTheAssetTree) {
  WriteAssetPng("Assets/UI/icon.png", SolidImage(4, 4, 1, 2, 3));
  TextureButton button;
  EXPECT_TRUE(button.LoadFaceTexture(TextureButton::Face::Normal, "Assets/UI/icon.png"));
  // A picture that cannot be loaded returns false, leaves the face null and logs the path.
  EXPECT_FALSE(button.LoadFaceTexture(TextureButton::Face::Hover, "Assets/UI/none.png"));
  EXPECT_EQ(button.GetFaceTexture(TextureButton::Face::Hover), nullptr);
  EXPECT_TRUE(LogContains("Assets/UI/none.png"));
}

TEST_F(NodeKindsTest, PickPolygonOutlineIsDrawnOnlyWhenAsked) {
  auto* shape = Root().MakeChild<PickPolygon>("shape");
  shape->SetPolygon({{0, 0}, {10, 0}, {0, 10}});
  EXPECT_TRUE(Record().empty());
  shape->SetDebugDraw(true);
  const auto& commands = Record();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].What, Kind::Polyline);
  // The triangle has three corners, and the first is repeated at the end.
  EXPECT_EQ(commands[0].Points.size(), 4u);  // closed
}

}  // namespace
}  // namespace display_tests
