/*
 * Exercises the life cycle of scene tree nodes in a headless tree: hook order, reparenting, child
 * order, deferred frees and the order of processing. Tests build nodes with MakeChild, advance the
 * tree with StepFrames, and compare what the nodes wrote down with an exact list. RecordingNode
 * writes into a journal the fixture owns, while node classes local to a test cover single cases.
 * Attaching already writes to the journal, so a test that looks at a later step clears it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/SceneTree.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::Node;
using platform::Ref;

// Records its hooks into a shared journal.
class RecordingNode : public Node {
 public:
  RecordingNode(std::string name, std::vector<std::string>& journal) : Node(std::move(name)), Journal(journal) {}

 protected:
  void EnterTree() override { Journal.push_back("enter " + GetName()); }
  void Ready() override { Journal.push_back("ready " + GetName()); }
  void ExitTree() override { Journal.push_back("exit " + GetName()); }

 private:
  std::vector<std::string>& Journal;
};

class NodeTest : public testing_support::HeadlessTest {
 protected:
  // Outlives the tree, whose teardown still runs the exit hooks.
  std::vector<std::string> journal;
};

TEST_F(NodeTest, AttachingUnderTheTreeStartsTheSubtreeAtOnceChildrenReadyFirst) {
  auto parent = std::make_unique<RecordingNode>("parent", journal);
  parent->MakeChild<RecordingNode>("a", journal);
  parent->MakeChild<RecordingNode>("b", journal);
  EXPECT_TRUE(journal.empty()) << "nothing starts outside the tree";

  // Ownership moves into the tree and parent is null afterwards. The hooks have all run by the
  // time AddChild returns, so no frame is stepped here.
  Root().AddChild(std::move(parent));
  // Enter runs from the top down and ready from the bottom up, so a node's Ready finds its
  // children ready. Siblings keep the order in which they were added.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter parent", "enter a", "enter b", "ready a", "ready b",
                                               "ready parent"}));
}

TEST_F(NodeTest, ReparentingKeepsReadyAndEntersAgain) {
  auto* first = Root().MakeChild<Node>("first");
  auto* second = Root().MakeChild<Node>("second");
  auto* moving = first->MakeChild<RecordingNode>("moving", journal);
  // Drops the enter and ready lines from attaching, so that only the move is compared.
  journal.clear();

  ASSERT_TRUE(moving->Reparent(second));
  EXPECT_EQ(moving->GetParent(), second);
  // There is no "ready moving" here: leaving and entering again does not make a node ready a
  // second time.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit moving", "enter moving"}));
  EXPECT_FALSE(second->Reparent(second)) << "a node cannot become its own parent";
}

TEST_F(NodeTest, ChildOrderLookupAndRaising) {
  auto* a = Root().MakeChild<Node>("same");
  auto* b = Root().MakeChild<Node>("same");
  auto* c = Root().MakeChild<Node>("other");
  EXPECT_EQ(a->GetName(), b->GetName()) << "names are data and never made unique";
  // Of two children with the same name the lookup answers the first in child order. That is a now,
  // and b once a has moved to the end.
  EXPECT_EQ(Root().FindChild("same"), a);
  EXPECT_EQ(Root().FindChild("missing"), nullptr);

  // Children a, b, c become b, c, a, so a has index 2. Lowering c then gives c, b, a.
  a->RaiseToTop();
  EXPECT_EQ(a->GetIndex(), 2);
  EXPECT_EQ(Root().FindChild("same"), b);
  c->LowerToBottom();
  EXPECT_EQ(Root().GetChild(0), c);
  EXPECT_EQ(Root().GetChild(1), b);
}

TEST_F(NodeTest, HooksMayAddChildrenWhileTheSubtreeEnters) {
  class Builder : public Node {
   public:
    using Node::Node;
    int ChildReadyCount = 0;

   protected:
    void Ready() override {
      auto* child = MakeChild<Node>("built in ready");
      // Read inside the hook, as a check made later could not tell a child that was ready at once
      // from one made ready afterwards.
      ChildReadyCount += child->IsReady() ? 1 : 0;
    }
  };
  auto* builder = Root().MakeChild<Builder>("builder");
  EXPECT_EQ(builder->ChildReadyCount, 1) << "a child added to a node in the tree is ready before AddChild returns";
  EXPECT_EQ(builder->GetChildCount(), 1u);
}

TEST_F(NodeTest, WeakHandleTellsAFreedObject) {
  auto* node = Root().MakeChild<Node>("doomed");
  // The handle does not keep its node alive. It turns false, and Get() answers null, once the node
  // is really gone.
  Ref<Node> ref(node);
  ASSERT_TRUE(ref);
  node->QueueFree();
  EXPECT_TRUE(ref) << "a deferred free waits for the end of the frame";
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(Root().GetChildCount(), 0u);
}

TEST_F(NodeTest, DeferredFreeDuringAWalkIsSafe) {
  // Every processed node frees itself and its next sibling: the walk must not touch freed nodes.
  class SelfFreeing : public Node {
   public:
    // Processing is switched on before the node has a parent, and takes effect once it is in the
    // tree.
    explicit SelfFreeing(int* processed) : Node("n"), Processed(processed) { SetProcess(true); }

   protected:
    void Process(double) override {
      ++*Processed;
      QueueFree();
      // Every node but the first is queued twice, by the sibling before it and by itself, and must
      // still be freed once. For the last node the index is 5 + 1 = 6, past the end, where
      // GetChild answers null.
      if (Node* next = GetParent()->GetChild(static_cast<size_t>(GetIndex()) + 1)) next->QueueFree();
    }

   private:
    int* Processed;
  };
  int processed = 0;
  for (int i = 0; i < 6; ++i) Root().MakeChild<SelfFreeing>(&processed);
  StepFrames(1);
  EXPECT_EQ(processed, 6) << "frees are deferred, so every node still processes this frame";
  EXPECT_EQ(Root().GetChildCount(), 0u);
}

// The tree keeps its list of processing nodes between frames: each change of children or of
// processing must show in the next frame's order.
TEST_F(NodeTest, ProcessingFollowsTreeOrderAfterEachChange) {
  class Logging : public Node {
   public:
    Logging(std::string name, std::vector<std::string>& log) : Node(std::move(name)), Log(log) { SetProcess(true); }
    std::function<void()> OnProcess;

   protected:
    void Process(double) override {
      Log.push_back(GetName());
      // The member is emptied before the call, so the action runs in one frame only, even though
      // the node is processed again in the next.
      if (OnProcess) std::exchange(OnProcess, nullptr)();
    }

   private:
    std::vector<std::string>& Log;
  };
  std::vector<std::string> order;
  // The nodes hold a reference to order, so it is cleared in place, and the caller gets a copy
  // that later frames do not change.
  auto frame = [&] {
    order.clear();
    StepFrames(1);
    return order;
  };
  auto* a = Root().MakeChild<Logging>("a", order);
  auto* b = Root().MakeChild<Logging>("b", order);
  auto* c = Root().MakeChild<Logging>("c", order);
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c"}));
  c->LowerToBottom();
  EXPECT_EQ(frame(), (std::vector<std::string>{"c", "a", "b"}));
  b->SetProcess(false);
  EXPECT_EQ(frame(), (std::vector<std::string>{"c", "a"}));
  b->SetProcess(true);
  // Below b, c is visited after it, since a parent is processed before its children. Root now
  // holds a and b.
  c->Reparent(b);
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c"}));
  // One added while processing waits for the next frame; one freed is gone from the next.
  a->OnProcess = [&] { a->MakeChild<Logging>("a1", order), b->QueueFree(); };
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c"}));
  // c is gone as well, because freeing b takes its children along. a1 comes right after its parent
  // a.
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a1"}));
}

TEST_F(NodeTest, FreeingAParentAndItsChildInOneFrame) {
  auto* parent = Root().MakeChild<RecordingNode>("parent", journal);
  auto* child = parent->MakeChild<RecordingNode>("child", journal);
  // The child is queued itself and would also go with its parent, so there are two ways to reach
  // it in the same frame.
  child->QueueFree();
  parent->QueueFree();
  journal.clear();
  StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit child", "exit parent"})) << "each exits exactly once";
  EXPECT_EQ(Root().GetChildCount(), 0u);
}

}  // namespace
