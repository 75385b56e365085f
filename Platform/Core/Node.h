#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Input.h"
#include "Platform/Core/Object.h"

namespace platform {

class SceneTree;

// What a node is, told by the node itself: the walks that run every frame ask this instead of
// the type system. A class that has a kind names it as its `StaticKind` (see KindCast).
enum class NodeKind : uint8_t {
  CanvasItem = 1 << 0,
  Control = 1 << 1,
  Viewport = 1 << 2,
  ViewportContainer = 1 << 3,
  AlphaMask = 1 << 4,
};

// A node of the scene tree. A node owns its children; everyone else holds a Ref.
// Names are data: they are never changed behind the caller's back, even when siblings share one.
class Node : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }

  Node* GetParent() const { return Parent; }
  SceneTree* GetTree() const { return Tree; }
  bool IsInsideTree() const { return Tree != nullptr; }
  bool IsReady() const { return bReadyDone; }
  bool IsKind(NodeKind kind) const { return (Kinds & static_cast<uint8_t>(kind)) != 0; }

  // Appends the child last. When this node is in the tree, the child's subtree enters it and
  // becomes ready before the call returns (children ready before their parent).
  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    AttachChild(std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  template <class T, class... Args>
  T* MakeChild(Args&&... args) {
    return AddChild(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Detaches a direct child (its subtree leaves the tree first). Null when it is not a child.
  std::unique_ptr<Node> RemoveChild(Node* child);
  // Moves this node under another parent; local values stay, ready does not run again.
  bool Reparent(Node* newParent);

  size_t GetChildCount() const { return Children.size(); }
  Node* GetChild(size_t index) const { return index < Children.size() ? Children[index].get() : nullptr; }
  int GetIndex() const;  // among the parent's children; -1 without a parent
  void MoveChild(Node* child, size_t index);
  void RaiseToTop();     // last among its siblings: drawn above them, asked first for input
  void LowerToBottom();  // first among its siblings
  Node* FindChild(std::string_view name) const;  // direct child with exactly this name, first one
  bool IsAncestorOf(const Node* other) const;

  // Depth-first, parent before children.
  template <class F>
  void Walk(F&& visit) {
    visit(*this);
    for (size_t i = 0; i < Children.size(); ++i) Children[i]->Walk(visit);
  }

  // Freed at the end of the frame together with its subtree; safe during any walk.
  void QueueFree();
  bool IsQueuedForDeletion() const { return bQueuedForDeletion; }

  void SetProcess(bool enabled);
  bool IsProcessing() const { return bProcess; }
  void SetProcessInput(bool enabled) { bProcessInput = enabled; }
  bool IsProcessingInput() const { return bProcessInput; }

 protected:
  void AddKind(NodeKind kind) { Kinds |= static_cast<uint8_t>(kind); }
  // Tells the tree that what is drawn, or in which order, may have changed (visibility, z,
  // clipping, material inheritance): its kept draw lists are built again before the next draw.
  void MarkDrawOrderChanged() const;
  // The node has a new parent, or none: what it inherits from its ancestors is to be looked up again.
  virtual void ParentChanged() {}

  virtual void EnterTree() {}   // every time the node enters the tree, parent before children
  virtual void Ready() {}       // once per node life, children before parent
  virtual void ExitTree() {}    // children before parent
  virtual void Process(double /*delta*/) {}
  virtual void Input(InputEvent& /*event*/) {}

 private:
  friend class SceneTree;

  void AttachChild(std::unique_ptr<Node> child);
  // Children were added, removed or moved: the tree's kept lists follow the tree order.
  void MarkChildrenChanged() const;
  void PropagateEnter(SceneTree* tree);
  void PropagateReady();
  void PropagateExit();

  std::string Name;
  uint8_t Kinds = 0;
  Node* Parent = nullptr;
  SceneTree* Tree = nullptr;
  std::vector<std::unique_ptr<Node>> Children;
  bool bReadyDone = false;
  bool bQueuedForDeletion = false;
  bool bProcess = false;
  bool bProcessInput = false;
};

// The node as a T when it is of T's kind, else null: a cast without the type system's search.
template <class T>
T* KindCast(Node* node) {
  return node != nullptr && node->IsKind(T::StaticKind) ? static_cast<T*>(node) : nullptr;
}
template <class T>
const T* KindCast(const Node* node) {
  return node != nullptr && node->IsKind(T::StaticKind) ? static_cast<const T*>(node) : nullptr;
}

}  // namespace platform
