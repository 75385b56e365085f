/*
 * Keeps the ownership tree of nodes and carries each change of it through the subtree. Attaching
 * links the child first, then runs the enter pass (parent first) and the ready pass (children
 * first); removal runs the exit pass before it unlinks. Hooks may change the tree in the middle of
 * a pass, so the passes hold weak handles and check parent and tree again before each step.
 * Structural changes are reported to the SceneTree, whose kept lists depend on them.
 */
#include "Platform/Core/Node.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"

namespace platform {

namespace {

// Weak handles to the children as they are now; a child freed later in the pass reads as null
// instead of dangling.
std::vector<Ref<Node>> ChildRefs(const Node& node) {
  std::vector<Ref<Node>> refs;
  refs.reserve(node.GetChildCount());
  for (size_t i = 0; i < node.GetChildCount(); ++i) refs.emplace_back(node.GetChild(i));
  return refs;
}

}  // namespace

Node::Node(std::string name) : Name(std::move(name)) {}

Node::~Node() {
  // Children go first, while this node still exists for their destructors to look at.
  while (!Children.empty()) Children.pop_back();
}

void Node::AttachChild(std::unique_ptr<Node> child) {
  if (!child) {
    Log::Line("ERROR: AddChild called with no node under " + Name);
    return;
  }
  if (child->Parent != nullptr) {
    Log::Line("ERROR: AddChild: node " + child->Name + " already has a parent");
    return;
  }
  Node* raw = child.get();
  raw->Parent = this;
  Children.push_back(std::move(child));
  raw->ParentChanged();
  MarkChildrenChanged();
  if (Tree != nullptr) {
    // An enter hook may free the new child, so the raw pointer is not used for the ready pass
    // until the handle confirms it.
    Ref<Node> guard(raw);
    raw->PropagateEnter(Tree);
    if (guard) raw->PropagateReady();
  }
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
  auto it = std::find_if(Children.begin(), Children.end(), [&](const auto& c) { return c.get() == child; });
  if (it == Children.end()) return nullptr;
  // The child still has its parent and its place in Children while its exit hooks run, so they can
  // look upwards.
  if (child->Tree != nullptr) child->PropagateExit();
  // The exit hooks may have moved things around: look the child up again.
  it = std::find_if(Children.begin(), Children.end(), [&](const auto& c) { return c.get() == child; });
  if (it == Children.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  Children.erase(it);
  owned->Parent = nullptr;
  owned->ParentChanged();
  MarkChildrenChanged();
  return owned;
}

bool Node::Reparent(Node* newParent) {
  // Without a parent there is no owner to take the node from. Moving it under itself or a
  // descendant would make a cycle of nodes owning one another.
  if (newParent == nullptr || Parent == nullptr || newParent == this || IsAncestorOf(newParent)) return false;
  std::unique_ptr<Node> self = Parent->RemoveChild(this);
  if (!self) return false;
  newParent->AttachChild(std::move(self));
  return true;
}

int Node::GetIndex() const {
  if (Parent == nullptr) return -1;
  const auto& siblings = Parent->Children;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::MoveChild(Node* child, size_t index) {
  auto it = std::find_if(Children.begin(), Children.end(), [&](const auto& c) { return c.get() == child; });
  if (it == Children.end()) return;
  index = std::min(index, Children.size() - 1);
  const auto from = static_cast<size_t>(it - Children.begin());
  if (from == index) return;
  std::unique_ptr<Node> owned = std::move(*it);
  Children.erase(it);
  // The index is the final position, counted with the child already taken out: moving A in [A, B,
  // C] to 2 gives [B, C, A].
  Children.insert(Children.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  MarkChildrenChanged();
}

void Node::MarkDrawOrderChanged() const {
  if (Tree != nullptr) Tree->OnDrawOrderChanged();
}

void Node::MarkChildrenChanged() const {
  if (Tree != nullptr) Tree->OnChildrenChanged();
}

void Node::SetProcess(bool enabled) {
  if (bProcess == enabled) return;
  bProcess = enabled;
  if (Tree != nullptr) Tree->OnProcessingChanged();
}

void Node::RaiseToTop() {
  // The size is one past the last index; MoveChild clamps it to the end.
  if (Parent != nullptr) Parent->MoveChild(this, Parent->Children.size());
}

void Node::LowerToBottom() {
  if (Parent != nullptr) Parent->MoveChild(this, 0);
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : Children) {
    if (child->Name == name) return child.get();
  }
  return nullptr;
}

bool Node::IsAncestorOf(const Node* other) const {
  for (const Node* n = other ? other->Parent : nullptr; n != nullptr; n = n->Parent) {
    if (n == this) return true;
  }
  return false;
}

void Node::QueueFree() {
  if (bQueuedForDeletion) return;
  bQueuedForDeletion = true;
  // Outside a tree only the flag is set; OnNodeEntered queues the node should it enter one later.
  if (Tree != nullptr) {
    Tree->QueueForDeletion(this);
  }
}

void Node::PropagateEnter(SceneTree* tree) {
  // Set before the hook runs, so children added inside EnterTree enter at once and the loop below
  // skips them.
  Tree = tree;
  Ref<Node> self(this);
  tree->OnNodeEntered(this);
  EnterTree();
  if (!self) return;
  // A hook may add children (they enter at once) or remove them: walk a snapshot.
  for (const Ref<Node>& child : ChildRefs(*this)) {
    if (child && child->Parent == this && child->Tree == nullptr) child->PropagateEnter(tree);
  }
}

void Node::PropagateReady() {
  Ref<Node> self(this);
  for (const Ref<Node>& child : ChildRefs(*this)) {
    if (child && child->Parent == this && child->Tree != nullptr) child->PropagateReady();
  }
  // A child's Ready may have freed this node or taken it out of the tree. The flag is not cleared
  // on exit, so entering again does not repeat Ready.
  if (!self || Tree == nullptr || bReadyDone) return;
  bReadyDone = true;
  Ready();
}

void Node::PropagateExit() {
  Ref<Node> self(this);
  auto children = ChildRefs(*this);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (*it && (*it)->Parent == this && (*it)->Tree != nullptr) (*it)->PropagateExit();
  }
  if (!self) return;
  ExitTree();
  if (Tree != nullptr) Tree->OnNodeExited(this);
  // Cleared last, because exit hooks such as Timer::ExitTree still reach the tree through
  // GetTree().
  Tree = nullptr;
}

}  // namespace platform
