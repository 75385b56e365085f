/*
 * Tests how the scene tree hands out input and in what order it draws. Tests send pointer events
 * through the fixture, and small receiver controls append what they get to a shared list, so the
 * list's order shows the order of delivery. Controls are asked first, later children before
 * earlier ones, until one marks the event as handled; pick shapes get what is left. Drawing
 * follows the accumulated z index and then tree order, so the topmost item need not be the first
 * to receive input. The last tests cover visibility, tint, hit areas and the draw list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/PickShape.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Viewport.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::Control;
using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;

// An input receiver that logs presses it sees and consumes them when asked.
class Receiver : public Control {
 public:
  // The list is held by reference, so several receivers write into one common order.
  Receiver(std::string name, std::vector<std::string>& seen, bool consume)
      : Control(std::move(name)), Seen(seen), bConsume(consume) {
    SetProcessInput(true);
  }
  std::function<void()> OnPress;

 protected:
  void Input(InputEvent& event) override {
    if (!event.IsPress()) return;
    Seen.push_back(GetName());
    // The callback runs before bConsume is read, so it may remove other nodes but must not destroy
    // this receiver.
    if (OnPress) OnPress();
    if (bConsume) event.bHandled = true;
  }

 private:
  std::vector<std::string>& Seen;
  bool bConsume;
};

// An input receiver that writes down the releases it sees: "finger 0 at 20,10", "button 1 at 40,40".
class ReleaseLog : public Control {
 public:
  explicit ReleaseLog(std::vector<std::string>& seen) : Control("releases"), Seen(seen) { SetProcessInput(true); }

 protected:
  void Input(InputEvent& event) override {
    if (!event.IsRelease()) return;
    const std::string pointer = event.IsTouch() ? "finger " + std::to_string(event.Finger)
                                                : "button " + std::to_string(event.Button);
    // Positions are cut to whole numbers to keep the expected text simple.
    Seen.push_back(pointer + " at " + std::to_string(int(event.Position.x)) + "," +
                   std::to_string(int(event.Position.y)));
  }

 private:
  std::vector<std::string>& Seen;
};

class InputTest : public testing_support::HeadlessTest {
 protected:
  std::vector<std::string> Seen;
};

TEST_F(InputTest, DeliveryIsReverseTreeOrderAndZIndexDoesNotReorderIt) {
  // An element raised to z 151 above a prompt's backdrop at 150 is drawn above it, but the prompt,
  // a later child, must still take presses first.
  auto* inventory = Root().MakeChild<Receiver>("inventory", Seen, false);
  auto* prompt = Root().MakeChild<Receiver>("prompt", Seen, true);
  inventory->SetZIndex(151);
  prompt->SetZIndex(150);

  Tap({10, 10});
  // The prompt consumes the press, so the inventory leaves no entry although it also listens.
  EXPECT_EQ(Seen, (std::vector<std::string>{"prompt"}));
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*inventory, *prompt));
  const auto drawn = platform::SceneTree::DrawList(Root());
  ASSERT_EQ(drawn.size(), 2u);
  // The draw list runs from bottom to top, so its last item is the one drawn above the rest.
  EXPECT_EQ(drawn.back(), inventory);
}

TEST_F(InputTest, NestedCallsCanConsumeTheCurrentEvent) {
  auto* below = Root().MakeChild<Receiver>("below", Seen, false);
  auto* above = Root().MakeChild<Receiver>("above", Seen, false);
  // The receiver itself does not consume. The call on the tree alone has to stop the event before
  // it reaches the earlier child.
  above->OnPress = [&] { Tree().SetInputAsHandled(); };
  Tap({1, 1});
  EXPECT_EQ(Seen, (std::vector<std::string>{"above"}));
  (void)below;
}

TEST_F(InputTest, ReceiverFreedOrAddedDuringDeliveryIsSafe) {
  auto* victim = Root().MakeChild<Receiver>("victim", Seen, false);
  auto* killer = Root().MakeChild<Receiver>("killer", Seen, false);
  // The victim is the earlier child and would be next in line. It is gone before its turn, so
  // delivery must notice that and not call a destroyed node.
  killer->OnPress = [&] {
    std::unique_ptr<platform::Node> removed = Root().RemoveChild(victim);  // destroyed at once
    Root().MakeChild<Receiver>("newcomer", Seen, false);
  };
  Tap({1, 1});
  EXPECT_EQ(Seen, (std::vector<std::string>{"killer"})) << "a newcomer waits for the next event";
}

TEST_F(InputTest, PickShapesGetOnlyUnconsumedEventsTopMostFirst) {
  // MakeChild returns the new child, so the chain ends at the viewport and the container is
  // fetched back as its parent.
  auto* viewport = Root().MakeChild<platform::ViewportContainer>("container")->MakeChild<platform::Viewport>("vp");
  static_cast<platform::ViewportContainer*>(viewport->GetParent())->SetSize({100, 100});
  viewport->SetSize({100, 100});
  const std::vector<Vec2> square{{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  std::vector<std::string> hits;
  // The handler keeps the name by value, because the parameter is gone by the time an event
  // arrives.
  auto makeShape = [&](const char* name, Vec2 position) {
    auto* shape = viewport->MakeChild<platform::PickShape>(name);
    shape->SetPolygon(square);
    shape->SetPosition(position);
    shape->SetOnInput([&hits, name](InputEvent& e) {
      if (e.IsPress()) hits.push_back(name);
    });
    return shape;
  };
  auto* lower = makeShape("lower", {0, 0});
  // The squares overlap: lower covers 0 to 50 and upper 10 to 60 on both axes, so the point (20,
  // 20) lies in both.
  auto* upper = makeShape("upper", {10, 10});

  auto picked = Tree().PickPoint({20, 20});
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0].Get(), upper);
  EXPECT_EQ(picked[1].Get(), lower);

  upper->SetEnabled(false);
  EXPECT_EQ(Tree().PickPoint({20, 20}).size(), 1u) << "a switched-off shape is not picked";
  upper->SetEnabled(true);
  upper->SetVisible(false);
  ASSERT_EQ(Tree().PickPoint({20, 20}).size(), 1u) << "nor a hidden one";
  EXPECT_EQ(Tree().PickPoint({20, 20})[0].Get(), lower);
  upper->SetVisible(true);

  Tap({20, 20});
  // Being hit does not consume the event: the upper shape gets it first and the lower one still
  // gets it too.
  EXPECT_EQ(hits, (std::vector<std::string>{"upper", "lower"}));

  hits.clear();
  // The new receiver lies outside the viewport, yet it is asked before any shape and stops the
  // event there.
  Root().MakeChild<Receiver>("consumer", Seen, true);
  Tap({20, 20});
  EXPECT_TRUE(hits.empty()) << "a consumed event never reaches the shapes";
}

TEST_F(InputTest, ShapeFreeingItselfInItsHandlerIsSafe) {
  auto* shape = Root().MakeChild<platform::PickShape>("shape");
  shape->SetPolygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}});
  int calls = 0;
  // The function being run belongs to the shape it removes. It counts first and touches none of
  // its captures after the removal.
  shape->SetOnInput([&, shape](InputEvent&) {
    ++calls;
    std::unique_ptr<platform::Node> gone = Root().RemoveChild(shape);  // destroyed with its callback
  });
  Tap({10, 10});
  // Every kind of event is counted, so one call also shows that nothing more is delivered to the
  // freed shape.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Root().GetChildCount(), 0u);
}

TEST_F(InputTest, HeldPointersAreReleasedWhereTheyWereLastAndOnlyOnce) {
  Root().MakeChild<ReleaseLog>(Seen);
  // Held: finger 0, moved on, and the left button, which the mouse carried on with.
  Press({10, 10}, 0);
  Move({20, 10}, 0);
  Send(InputEvent::Mouse(InputKind::MousePress, {30, 30}));
  // Motion updates the place of the held button, so its release is expected at (40, 45) and not
  // where it was pressed.
  Send(InputEvent::Mouse(InputKind::MouseMotion, {40, 45}));
  // Let go already: finger 3, the right button and a wheel step.
  Press({50, 50}, 3);
  Release({55, 55}, 3);
  Send(InputEvent::Mouse(InputKind::MousePress, {40, 45}, platform::MouseRight));
  Send(InputEvent::Mouse(InputKind::MouseRelease, {40, 45}, platform::MouseRight));
  Send(InputEvent::Mouse(InputKind::MousePress, {40, 45}, platform::MouseWheelUp));
  Send(InputEvent::Mouse(InputKind::MouseRelease, {40, 45}, platform::MouseWheelUp));
  // Drops the ordinary releases logged so far, leaving just those that ReleaseHeldPointers
  // produces.
  Seen.clear();

  Tree().ReleaseHeldPointers();
  EXPECT_EQ(Seen, (std::vector<std::string>{"finger 0 at 20,10", "button 1 at 40,45"}));
  Seen.clear();
  Tree().ReleaseHeldPointers();
  EXPECT_TRUE(Seen.empty()) << "what was let go is not let go again";

  // A pointer pressed anew is held anew.
  Press({80, 80}, 1);
  Tree().ReleaseHeldPointers();
  EXPECT_EQ(Seen, (std::vector<std::string>{"finger 1 at 80,80"}));
}

TEST_F(InputTest, DrawOrderAcrossParentsComparesGlobalOrderNotIndices) {
  // Index 0 under a later parent is drawn above index 5 under an earlier one.
  auto* early = Root().MakeChild<Control>("early");
  auto* late = Root().MakeChild<Control>("late");
  Control* deep = nullptr;
  // After the loop, deep is the sixth child, at index 5. No z index is set here, so tree order
  // alone decides.
  for (int i = 0; i < 6; ++i) deep = early->MakeChild<Control>("e");
  auto* first = late->MakeChild<Control>("l");
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*first, *deep));
  EXPECT_FALSE(platform::SceneTree::IsDrawnAbove(*deep, *first));
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(*deep, *early)) << "a child is drawn above its parent";
}

TEST_F(InputTest, HiddenSubtreeIsNotDrawnAndModulatesMultiply) {
  auto* parent = Root().MakeChild<Control>("parent");
  auto* child = parent->MakeChild<Control>("child");
  parent->SetModulate({1, 1, 1, 0.5});
  parent->SetSelfModulate({1, 0, 0, 1});
  child->SetModulate({1, 1, 1, 0.5});
  // The alphas multiply along the tree, 0.5 * 0.5 = 0.25. The parent's self modulate has green 0,
  // yet the child's green stays 1.
  EXPECT_DOUBLE_EQ(child->GetGlobalModulate().a, 0.25);
  EXPECT_DOUBLE_EQ(child->GetGlobalModulate().g, 1.0) << "the own tint does not pass to children";
  parent->SetVisible(false);
  // The child was not hidden itself; the hidden parent is enough to take both out of the draw
  // list.
  EXPECT_FALSE(child->IsVisibleInTree());
  EXPECT_TRUE(platform::SceneTree::DrawList(Root()).empty());
}

TEST_F(InputTest, ControlHitTestIsStrictAndFollowsPivotScale) {
  auto* box = Root().MakeChild<Control>("box");
  box->SetPosition({100, 100});
  box->SetSize({100, 50});
  // The box covers x 100 to 200 and y 100 to 150, so this point is its centre.
  EXPECT_TRUE(box->HasGlobalPointStrictly({150, 125}));
  EXPECT_FALSE(box->HasGlobalPointStrictly({100, 125})) << "edges are outside";
  box->SetPivotOffset({50, 25});
  box->SetScale({0.5, 0.5});
  const platform::Rect2 rect = box->GetGlobalRect();
  // Scaling keeps the pivot in place at (150, 125). Half of the 50 to its left remains, so the
  // left edge is 150 - 25 = 125 and the width is 50.
  EXPECT_DOUBLE_EQ(rect.position.x, 125.0);
  EXPECT_DOUBLE_EQ(rect.size.x, 50.0);
  // This point was inside the unscaled box, which shows that the hit test uses the scaled area.
  EXPECT_FALSE(box->HasGlobalPointStrictly({110, 125}));
}

}  // namespace

namespace {

// The draw list computes each item's cumulative z in one walk; it must agree with GetGlobalZ,
// also across plain nodes (which start a new chain) and items whose z is not relative.
TEST(DrawListTest, OrderMatchesTheGlobalZOfEveryItem) {
  platform::SceneTree tree;
  auto* top = tree.GetRoot()->MakeChild<platform::Control>("top");
  top->SetZIndex(10);
  auto* relative = top->MakeChild<platform::Control>("relative");
  relative->SetZIndex(-3);
  // Not relative, so its z is 2 and not 12. Its own child still adds to it and ends at 3.
  auto* absolute = top->MakeChild<platform::Control>("absolute");
  absolute->SetZIndex(2);
  absolute->SetZRelative(false);
  auto* underAbsolute = absolute->MakeChild<platform::Control>("underAbsolute");
  underAbsolute->SetZIndex(1);
  auto* plain = top->MakeChild<platform::Node>("plain");
  auto* afterPlain = plain->MakeChild<platform::Control>("afterPlain");
  afterPlain->SetZIndex(4);

  const auto drawn = platform::SceneTree::DrawList(*tree.GetRoot());
  // Only the five controls are listed; the plain node is not an item to draw.
  ASSERT_EQ(drawn.size(), 5u);
  // Compares the order with GetGlobalZ, and the fixed order below then catches the case where both
  // calculations are wrong in the same way.
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_LE(drawn[i - 1]->GetGlobalZ(), drawn[i]->GetGlobalZ()) << drawn[i]->GetName();
  }
  EXPECT_EQ(drawn.front(), absolute);  // 2
  EXPECT_EQ(drawn[1], underAbsolute);  // 3
  EXPECT_EQ(drawn[2], afterPlain);     // 4: the plain node cut the chain
  EXPECT_EQ(drawn[3], relative);       // 7
  EXPECT_EQ(drawn.back(), top);        // 10
}

}  // namespace
