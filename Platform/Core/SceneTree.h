#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/CanvasDrawList.h"
#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/HeldPointers.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Tween.h"

namespace platform {

class PickShape;
class Timer;
class Viewport;

// The one scene tree of the process: the root node holds the level (the child "RootNode"), and
// the tree runs the frame: timers and delays, tweens, per-frame processing, frame listeners,
// then the deferred frees and a pending level change.
class SceneTree {
 public:
  using LevelFactory = std::function<std::unique_ptr<Node>()>;
  static constexpr const char* LevelNodeName = "RootNode";
  static constexpr size_t MaxPickHits = 32;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node* GetRoot() const { return Root.get(); }
  Node* GetLevel() const;
  const std::string& GetLevelName() const { return LevelName; }

  // Levels are built by name ("Scenes/HomeScene", ...) from factories registered at start-up.
  static void RegisterLevel(std::string name, LevelFactory factory);
  static bool HasLevel(const std::string& name);
  // Forgets every registered level, so each test registers what it needs.
  static void ClearLevelsForTests();
  // Replaces the level at once (start-up and tests). False, with a log line, for an unknown name.
  bool SetLevelNow(const std::string& name);
  // Replaces the level at the end of the current frame; everything of the old level ends with it.
  bool ChangeLevel(const std::string& name);

  // One frame. Timers, delays and tweens started during a frame begin counting in the next one,
  // so each ends its full time after it was started, whichever phase started it.
  void Step(double delta);
  uint64_t GetFrameCount() const { return FrameCount; }

  // Delivers an event to the input receivers in the reverse of tree order until one consumes
  // it, then to the pickable shapes under the point, top-most first.
  void PushInput(InputEvent event);
  // Releases every pointer still down where it was last, through the same delivery, as if each
  // were lifted there: a window that lost the pointer never sends those releases, and a drag
  // that waits for its own would hold every other press for good.
  void ReleaseHeldPointers();
  // Consumes the event being delivered, also from inside a nested call.
  void SetInputAsHandled();
  const InputEvent* GetCurrentInput() const { return CurrentInput; }

  TweenEngine& Tweens() { return TweenSystem; }
  // Runs `action` after `seconds` of frames, unless the owner has been freed or the level changed.
  void Delay(const Object* owner, double seconds, std::function<void()> action);
  // Called at every frame with its delta while the owner lives (audio update, video decoding).
  void AddFrameListener(const Object* owner, std::function<void(double)> onFrame);

  std::vector<Ref<PickShape>> PickPoint(Vec2 windowPoint, size_t maxHits = MaxPickHits) const;

  // Drawing order over one canvas: cumulative z-index, then tree order (later above).
  static bool IsDrawnAbove(const CanvasItem& a, const CanvasItem& b);
  static std::vector<CanvasItem*> DrawList(Node& canvasRoot);
  // The kept draw list of a canvas of this tree (the root's, or a viewport's), built again when
  // the draw order has changed since; and every viewport of the tree, inner ones first.
  CanvasDrawList& KeptDrawList(Node& canvasRoot);
  const std::vector<Viewport*>& KeptViewportsInDrawOrder();
  // Grows with each change of what is drawn or in which order.
  uint64_t GetDrawOrderRevision() const { return DrawOrderRevision; }

  void Quit() { bQuitRequested = true; }
  bool IsQuitRequested() const { return bQuitRequested; }

 private:
  friend class Node;
  friend class Timer;
  friend class PickShape;

  struct DelayEntry {
    std::weak_ptr<void> Owner;
    double TimeLeft;
    uint64_t StartFrame;
    std::function<void()> Action;
  };
  struct FrameListener {
    std::weak_ptr<void> Owner;
    std::function<void(double)> OnFrame;
  };

  void OnNodeEntered(Node* node);
  void OnNodeExited(Node* node);
  void OnDrawOrderChanged() { ++DrawOrderRevision; }
  void OnChildrenChanged() {
    ++DrawOrderRevision;
    ++ProcessingRevision;
  }
  void OnProcessingChanged() { ++ProcessingRevision; }
  void QueueForDeletion(Node* node);
  void FlushDeletions();
  void ReplaceLevel(const std::string& name);
  void AdvanceTimers(double delta);
  void ProcessNodes(double delta);

  std::unique_ptr<Node> Root;
  std::string LevelName;
  std::string PendingLevel;
  uint64_t FrameCount = 0;
  bool bQuitRequested = false;
  InputEvent* CurrentInput = nullptr;
  HeldPointers Held;
  TweenEngine TweenSystem;
  std::vector<Ref<Node>> DeletionQueue;
  std::vector<Ref<Timer>> Timers;
  std::vector<Ref<PickShape>> Shapes;
  std::vector<DelayEntry> Delays;
  std::vector<FrameListener> FrameListeners;
  // The nodes that process, in tree order, kept until children or processing change.
  std::vector<Ref<Node>> Processing;
  uint64_t ProcessingRevision = 1;
  uint64_t KeptProcessingRevision = 0;
  uint64_t DrawOrderRevision = 1;
  std::unordered_map<const Node*, CanvasDrawList> DrawLists;
  std::vector<Viewport*> Viewports;
  uint64_t ViewportsRevision = 0;
};

}  // namespace platform
