/*
 * Drives the node tree frame by frame and routes input to it. Step advances timers and delays,
 * then tweens, then node processing and frame listeners; deletions and a pending level change come
 * last, when none of those walks is running. Owners and targets are held weakly because callbacks
 * may free them at any point. Draw lists, viewports and the processing list are kept between
 * frames and built again when their revision number has moved on. The hooks of Timer and
 * PickShape, which enlist themselves with the tree, live here too.
 */
#include "Platform/Core/SceneTree.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/PickShape.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Viewport.h"

namespace platform {

namespace {

// Frame deltas do not add up exactly: 30 frames of 1/60 s must end a 0.5 s wait.
constexpr double TimeEpsilon = 1e-9;

std::map<std::string, SceneTree::LevelFactory>& LevelFactories() {
  static std::map<std::string, SceneTree::LevelFactory> factories;
  return factories;
}

template <class T>
void DropDead(std::vector<Ref<T>>& refs) {
  std::erase_if(refs, [](const Ref<T>& r) { return !r; });
}

// The chain from the root down to the node, for comparing tree order.
std::vector<const Node*> PathFromRoot(const Node* node) {
  std::vector<const Node*> path;
  for (; node != nullptr; node = node->GetParent()) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether a comes after b in a depth-first, parent-first walk.
bool IsLaterInTreeOrder(const Node& a, const Node& b) {
  const auto pa = PathFromRoot(&a), pb = PathFromRoot(&b);
  size_t i = 0;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  if (i == pa.size()) return false;  // a is b or an ancestor of b
  if (i == pb.size()) return true;   // a is a descendant of b
  // Here the paths part below a common parent, so sibling position decides: for root/A/X and
  // root/B, A and B are compared, and X comes earlier if A does.
  return pa[i]->GetIndex() > pb[i]->GetIndex();
}

}  // namespace

// The root enters directly, as it has no parent to attach it. Children added afterwards enter and
// become ready through AttachChild.
SceneTree::SceneTree() : Root(std::make_unique<Node>("root")) { Root->PropagateEnter(this); }

SceneTree::~SceneTree() {
  // The level leaves and is freed while the root and the tree's lists still exist for its exit
  // hooks.
  if (Node* level = GetLevel()) Root->RemoveChild(level);
  // Destroying a node does not run its exit hooks, so the pass is made before the reset.
  Root->PropagateExit();
  Root.reset();
}

Node* SceneTree::GetLevel() const { return Root->FindChild(LevelNodeName); }

void SceneTree::RegisterLevel(std::string name, LevelFactory factory) {
  LevelFactories()[std::move(name)] = std::move(factory);
}

void SceneTree::ClearLevelsForTests() { LevelFactories().clear(); }

bool SceneTree::HasLevel(const std::string& name) { return LevelFactories().count(name) != 0; }

bool SceneTree::SetLevelNow(const std::string& name) {
  if (!HasLevel(name)) {
    Log::Line("ERROR: no level named " + name);
    return false;
  }
  ReplaceLevel(name);
  return true;
}

bool SceneTree::ChangeLevel(const std::string& name) {
  if (!HasLevel(name)) {
    Log::Line("ERROR: no level named " + name);
    return false;
  }
  // Only noted here and carried out at the end of Step, so a node may ask for it from its own
  // Process. A later request in the same frame replaces the earlier one.
  PendingLevel = name;
  return true;
}

void SceneTree::ReplaceLevel(const std::string& name) {
  if (Node* old = GetLevel()) {
    std::unique_ptr<Node> removed = Root->RemoveChild(old);
    removed.reset();
  }
  // The old level is gone by now, and what its exit hooks started or queued is dropped too, before
  // the new level is made. Delays go whoever owns them; frame listeners stay.
  TweenSystem.Clear();
  Delays.clear();
  FlushDeletions();
  LevelName = name;
  std::unique_ptr<Node> level = LevelFactories()[name]();
  // Named before it is attached, so GetLevel already finds it from the enter and ready hooks.
  level->SetName(LevelNodeName);
  Root->AddChild(std::move(level));
}

void SceneTree::Step(double delta) {
  ++FrameCount;
  TweenSystem.BeginFrame(FrameCount);
  AdvanceTimers(delta);
  TweenSystem.Step(delta);
  ProcessNodes(delta);
  std::erase_if(FrameListeners, [](const FrameListener& l) { return l.Owner.expired(); });
  // A copy, since a listener may add another, which could move the vector's storage during the
  // loop.
  const auto listeners = FrameListeners;
  for (const FrameListener& listener : listeners) {
    if (!listener.Owner.expired()) listener.OnFrame(delta);
  }
  FlushDeletions();
  if (!PendingLevel.empty()) {
    // Taken out before the switch: if the new level asks for another one while it becomes ready,
    // that request survives until the next Step.
    const std::string name = std::move(PendingLevel);
    PendingLevel.clear();
    ReplaceLevel(name);
  }
}

void SceneTree::AdvanceTimers(double delta) {
  DropDead(Timers);
  const auto timers = Timers;
  for (const Ref<Timer>& timer : timers) {
    // A timer started during this frame does not pay for time that passed before its start.
    // Started in frame 7, it first counts down in frame 8.
    if (timer && timer->IsInsideTree() && timer->StartFrame != FrameCount) timer->Advance(delta);
  }

  // Actions run only after the loop and the clean-up, because one may call Delay and so grow the
  // vector being walked.
  std::vector<std::function<void()>> due;
  for (DelayEntry& entry : Delays) {
    if (entry.Owner.expired() || entry.StartFrame == FrameCount) continue;
    entry.TimeLeft -= delta;
    if (entry.TimeLeft <= TimeEpsilon) due.push_back(std::move(entry.Action));
  }
  // The same test as above picks the entries whose action was moved out, so none can run twice.
  std::erase_if(Delays, [this](const DelayEntry& e) {
    return e.Owner.expired() || (e.StartFrame != FrameCount && e.TimeLeft <= TimeEpsilon);
  });
  for (auto& action : due) action();
}

void SceneTree::ProcessNodes(double delta) {
  // The full walk is needed only after the revision has changed; otherwise last frame's list
  // serves again.
  if (KeptProcessingRevision != ProcessingRevision) {
    Processing.clear();
    Root->Walk([&](Node& node) {
      if (node.bProcess) Processing.emplace_back(&node);
    });
    KeptProcessingRevision = ProcessingRevision;
  }
  // The list changes only here: nodes added or set to process during the walk wait for the next frame.
  for (const Ref<Node>& node : Processing) {
    // An earlier node in the list may have freed this one, removed it or switched its processing
    // off.
    if (node && node->IsInsideTree() && node->bProcess) node->Process(delta);
  }
}

void SceneTree::Delay(const Object* owner, double seconds, std::function<void()> action) {
  if (owner == nullptr || !action) return;
  Delays.push_back({owner->LifeToken(), seconds, FrameCount, std::move(action)});
}

void SceneTree::AddFrameListener(const Object* owner, std::function<void(double)> onFrame) {
  if (owner == nullptr || !onFrame) return;
  FrameListeners.push_back({owner->LifeToken(), std::move(onFrame)});
}

void SceneTree::OnNodeEntered(Node* node) {
  // Catches a node whose QueueFree was called while it was outside the tree.
  if (node->bQueuedForDeletion) DeletionQueue.emplace_back(node);
}

// The lists are keyed by address; a stale entry could otherwise be taken for that of a later node
// at the same address.
void SceneTree::OnNodeExited(Node* node) { DrawLists.erase(node); }

void SceneTree::QueueForDeletion(Node* node) { DeletionQueue.emplace_back(node); }

void SceneTree::FlushDeletions() {
  // Exit hooks may queue more nodes: run until the queue stays empty.
  while (!DeletionQueue.empty()) {
    // Moved aside so that hooks can append to a fresh queue while this batch is walked.
    auto queue = std::move(DeletionQueue);
    DeletionQueue.clear();
    for (const Ref<Node>& node : queue) {
      if (!node) continue;  // freed with an ancestor already
      // A node without a parent is not freed here: it is the root, or whoever detached it owns it
      // now.
      if (Node* parent = node->GetParent()) {
        std::unique_ptr<Node> owned = parent->RemoveChild(node.Get());
        owned.reset();
      }
    }
  }
}

void SceneTree::PushInput(InputEvent event) {
  Held.Note(event);
  std::vector<Ref<Node>> receivers;
  Root->Walk([&](Node& node) {
    if (node.bProcessInput) receivers.emplace_back(&node);
  });
  // A handler may push another event. Restoring the outer one lets SetInputAsHandled mark the
  // right event once the inner call returns.
  InputEvent* outer = CurrentInput;
  CurrentInput = &event;
  // Backwards through tree order: children are asked before their parents and later siblings
  // before earlier ones, until one handles the event.
  for (auto it = receivers.rbegin(); it != receivers.rend() && !event.bHandled; ++it) {
    const Ref<Node>& node = *it;
    if (node && node->IsInsideTree() && !node->bQueuedForDeletion && node->bProcessInput) node->Input(event);
  }
  if (!event.bHandled && event.HasPosition()) {
    for (const Ref<PickShape>& shape : PickPoint(event.Position)) {
      if (event.bHandled) break;
      if (!shape || !shape->OnInput) continue;
      auto onInput = shape->OnInput;  // the handler may free the shape and its callback with it
      onInput(event);
    }
  }
  CurrentInput = outer;
}

void SceneTree::ReleaseHeldPointers() {
  // Each release delivered is noted as any other, which lets its pointer go.
  for (const InputEvent& release : Held.Releases()) PushInput(release);
}

void SceneTree::SetInputAsHandled() {
  if (CurrentInput != nullptr) CurrentInput->bHandled = true;
}

std::vector<Ref<PickShape>> SceneTree::PickPoint(Vec2 windowPoint, size_t maxHits) const {
  std::vector<PickShape*> hits;
  for (const Ref<PickShape>& shape : Shapes) {
    // A hidden shape is not there for the player: it must not hide the one beneath it.
    if (!shape || !shape->IsEnabled() || !shape->IsInsideTree() || shape->IsQueuedForDeletion() ||
        !shape->IsVisibleInTree()) {
      continue;
    }
    if (shape->HasWindowPoint(windowPoint)) hits.push_back(shape.Get());
  }
  std::stable_sort(hits.begin(), hits.end(), [](PickShape* a, PickShape* b) { return IsDrawnAbove(*a, *b); });
  // Cut only after sorting, so with maxHits 1 the topmost shape remains, not the first one
  // enlisted.
  if (hits.size() > maxHits) hits.resize(maxHits);
  return {hits.begin(), hits.end()};
}

bool SceneTree::IsDrawnAbove(const CanvasItem& a, const CanvasItem& b) {
  const int za = a.GetGlobalZ(), zb = b.GetGlobalZ();
  // A higher z wins wherever the nodes sit; tree order only breaks ties.
  if (za != zb) return za > zb;
  return IsLaterInTreeOrder(a, b);
}

std::vector<CanvasItem*> SceneTree::DrawList(Node& canvasRoot) {
  CanvasDrawList list;
  list.Build(canvasRoot);
  std::vector<CanvasItem*> items;
  items.reserve(list.GetEntries().size());
  for (const CanvasDrawList::Entry& entry : list.GetEntries()) items.push_back(entry.Item);
  return items;
}

CanvasDrawList& SceneTree::KeptDrawList(Node& canvasRoot) {
  // The first request creates an empty entry, which is filled once its revision is found to
  // differ. The reference is good until canvasRoot leaves the tree.
  CanvasDrawList& list = DrawLists[&canvasRoot];
  if (list.GetRevision() != DrawOrderRevision) {
    list.Build(canvasRoot);
    list.SetRevision(DrawOrderRevision);
  }
  return list;
}

const std::vector<Viewport*>& SceneTree::KeptViewportsInDrawOrder() {
  if (ViewportsRevision != DrawOrderRevision) {
    Viewports.clear();
    CollectViewportsInDrawOrder(*Root, Viewports);
    ViewportsRevision = DrawOrderRevision;
  }
  return Viewports;
}

void Timer::Start(double seconds) {
  // Zero or a negative value keeps the previous wait, so Start(0) repeats the last duration.
  if (seconds > 0.0) WaitTime = seconds;
  TimeLeft = WaitTime;
  StartFrame = GetTree() ? GetTree()->GetFrameCount() : 0;
  bRunning = true;
}

void Timer::EnterTree() { GetTree()->Timers.emplace_back(this); }

void Timer::ExitTree() {
  auto& timers = GetTree()->Timers;
  std::erase_if(timers, [this](const Ref<Timer>& t) { return t == this; });
}

void Timer::Advance(double delta) {
  if (!bRunning) return;
  TimeLeft -= delta;
  if (TimeLeft > TimeEpsilon) return;
  // Stopped before the callback, so that a Start made inside it is not undone afterwards.
  bRunning = false;
  if (OnTimeout) {
    auto callback = OnTimeout;  // the handler may replace or free this timer
    callback();
  }
}

void PickShape::EnterTree() { GetTree()->Shapes.emplace_back(this); }

void PickShape::ExitTree() {
  auto& shapes = GetTree()->Shapes;
  std::erase_if(shapes, [this](const Ref<PickShape>& s) { return s == this; });
}

bool PickShape::HasWindowPoint(Vec2 windowPoint) const {
  if (Polygon.size() < 3) return false;
  // The point is brought into the polygon's local space, which spares transforming every corner.
  return PolygonHasPoint(Polygon, GetGlobalTransform().Inverse().Apply(windowPoint));
}

bool PolygonHasPoint(const std::vector<Vec2>& polygon, Vec2 p) {
  // Even-odd ray casting.
  bool inside = false;
  // j trails i by one and starts at the last corner, which closes the outline. For an empty
  // polygon its start value wraps round, but the loop body does not run.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // An edge counts when its ends lie on different sides of the point's height and it crosses to
    // the right. Horizontal edges fail the first test, so the division is never by zero. In a
    // square from (0, 0) to (10, 10), the point (5, 5) meets only the edge at x = 10: one
    // crossing, inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace platform
