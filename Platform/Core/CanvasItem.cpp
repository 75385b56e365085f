/*
 * Works out where canvas nodes land and how they inherit colour, visibility and depth from their
 * canvas parents. Transforms and modulates are cached per node: a change marks them stale down the
 * tree, and a getter refills them from the parent when asked. Depth and visibility are walked
 * afresh on each call, and their setters report a changed draw order instead. Window coordinates
 * put the enclosing viewport's transform in front, which recurses outwards through nested
 * containers.
 */
#include "Platform/Core/CanvasItem.h"

#include <algorithm>

#include "Platform/Core/Viewport.h"

namespace platform {

BlendMode BlendModeFromName(std::string_view name) {
  if (name == "add") return BlendMode::Add;
  if (name == "sub") return BlendMode::Sub;
  if (name == "mult" || name == "multiply") return BlendMode::Mul;
  if (name == "premult_alpha") return BlendMode::PremultAlpha;
  return BlendMode::Mix;
}

namespace {

// Canvas properties pass down only through canvas nodes: a plain node starts a new chain, as a
// viewport does. The walk stops at the first ancestor that is not a canvas item.
template <class F>
void ForEachCanvasAncestor(const Node* start, F&& visit) {
  // The start node itself is not visited, so callers begin with its own value. A visitor returns
  // false to end the walk early.
  for (const Node* n = start->GetParent(); n != nullptr; n = n->GetParent()) {
    auto* item = KindCast<CanvasItem>(n);
    if (item == nullptr || !visit(*item)) return;
  }
}

// Unlike the walk above, this one passes through plain nodes, so a plain node breaks inheritance
// but not the link to the viewport.
const Viewport* EnclosingViewport(const Node* start) {
  for (const Node* n = start->GetParent(); n != nullptr; n = n->GetParent()) {
    if (auto* viewport = KindCast<Viewport>(n)) return viewport;
  }
  return nullptr;
}

}  // namespace

void CanvasItem::SetVisible(bool visible) { SetOrdering(bVisible, visible); }

void CanvasItem::SetModulate(const Color& color) {
  // Colour has no part in the draw order, so only the cached products go stale.
  if (Modulate == color) return;
  Modulate = color;
  InvalidateModulate();
}

void CanvasItem::SetZIndex(int z) { SetOrdering(ZIndex, z); }

void CanvasItem::SetZRelative(bool relative) { SetOrdering(bZRelative, relative); }

void CanvasItem::SetUseParentMaterial(bool use) { SetOrdering(bUseParentMaterial, use); }

void CanvasItem::MarkStaleDown(bool CanvasItem::*stale) {
  // Stopping here is sound only while everything below a stale node is stale too. The getters keep
  // that rule by refreshing the parent before they clear their own flag.
  if (this->*stale) return;
  this->*stale = true;
  for (size_t i = 0; i < GetChildCount(); ++i) {
    if (auto* child = KindCast<CanvasItem>(GetChild(i))) child->MarkStaleDown(stale);
  }
}

void CanvasItem::InvalidateTransform() { MarkStaleDown(&CanvasItem::bTransformStale); }

void CanvasItem::InvalidateModulate() { MarkStaleDown(&CanvasItem::bModulateStale); }

// Both caches include the old parent's values, so the whole moved subtree has to be worked out
// again.
void CanvasItem::ParentChanged() {
  InvalidateTransform();
  InvalidateModulate();
}

bool CanvasItem::IsVisibleInTree() const {
  bool visible = bVisible;
  // The assignment is also the visitor's answer, so the walk ends once something hidden is found.
  ForEachCanvasAncestor(this, [&](const CanvasItem& item) { return visible = visible && item.bVisible; });
  return visible;
}

Color CanvasItem::GetGlobalModulate() const {
  if (bModulateStale) {
    const auto* parent = KindCast<CanvasItem>(GetParent());
    GlobalModulate = parent != nullptr ? parent->GetGlobalModulate() * Modulate : Modulate;
    bModulateStale = false;
  }
  return GlobalModulate;
}

int CanvasItem::GetGlobalZ() const {
  int z = ZIndex;
  if (!bZRelative) return z;
  // The first absolute ancestor still adds its z, then ends the sum. A relative 1 under a relative
  // 2 under an absolute 5 gives 8, whatever lies above.
  ForEachCanvasAncestor(this, [&](const CanvasItem& item) {
    z += item.ZIndex;
    return item.bZRelative;
  });
  return z;
}

Transform2D CanvasItem::GetCanvasTransform() const {
  if (bTransformStale) {
    const auto* parent = KindCast<CanvasItem>(GetParent());
    CanvasTransform = parent != nullptr ? parent->GetCanvasTransform() * GetLocalTransform() : GetLocalTransform();
    bTransformStale = false;
  }
  return CanvasTransform;
}

Transform2D CanvasItem::GetGlobalTransform() const {
  const Viewport* viewport = EnclosingViewport(this);
  const Transform2D canvas = GetCanvasTransform();
  // Not cached: the stale flags cover only the canvas part, and a container's resize does not set
  // them.
  return viewport ? viewport->GetWindowTransform() * canvas : canvas;
}

Transform2D Node2D::GetLocalTransform() const {
  // Read from right to left: a point is scaled, then turned, then moved.
  return Transform2D::Translation(Position) * Transform2D::Rotation(Rotation) * Transform2D::Scaling(Scale);
}

void Node2D::SetGlobalPosition(Vec2 position) {
  auto* parent = KindCast<CanvasItem>(GetParent());
  SetPosition(parent ? parent->GetGlobalTransform().Inverse().Apply(position) : position);
}

Transform2D Control::GetLocalTransform() const {
  // The pivot is moved to the origin, scaled and turned there, then put back, so it stays in
  // place. With position 0, pivot (10, 10) and scale 2, the corner lands at (-10, -10).
  return Transform2D::Translation(Position + PivotOffset) * Transform2D::Rotation(Rotation) *
         Transform2D::Scaling(Scale) * Transform2D::Translation(-PivotOffset);
}

void Control::SetGlobalPosition(Vec2 position) {
  auto* parent = KindCast<CanvasItem>(GetParent());
  const Vec2 local = parent ? parent->GetGlobalTransform().Inverse().Apply(position) : position;
  // The global position is where the rectangle's corner lands; undo the pivot part of the transform.
  const Vec2 cornerNow = GetLocalTransform().Apply({0, 0});
  // Position enters the transform as a pure shift, so moving it by the difference moves the corner
  // by the same amount. In the example above, a wanted corner of (0, 0) makes Position (10, 10).
  SetPosition(Position + (local - cornerNow));
}

Rect2 Control::GetGlobalRect() const {
  const Transform2D t = GetGlobalTransform();
  const Vec2 corners[4] = {t.Apply({0, 0}), t.Apply({Size.x, 0}), t.Apply({0, Size.y}), t.Apply(Size)};
  // Starts from a real corner, as starting from zero would stretch the box to the window's origin.
  // After a turn, any of the four may be the outermost.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

bool Control::HasGlobalPointStrictly(Vec2 windowPoint) const {
  // Testing in local space keeps a turned rectangle exact, where the box from GetGlobalRect would
  // also take in points beside it.
  const Vec2 local = GetGlobalTransform().Inverse().Apply(windowPoint);
  return Rect2{{0, 0}, Size}.HasPointStrictly(local);
}

Transform2D Viewport::GetWindowTransform() const {
  auto* container = KindCast<ViewportContainer>(GetParent());
  if (container == nullptr) return {};
  const Vec2 containerSize = container->GetSize();
  // Stretches the picture to fill its container: 400 wide shown in 800 gives a scale of 2. An axis
  // without size keeps 1, which avoids dividing by zero.
  const Vec2 scale{Size.x > 0 ? containerSize.x / Size.x : 1.0, Size.y > 0 ? containerSize.y / Size.y : 1.0};
  return container->GetGlobalTransform() * Transform2D::Scaling(scale);
}

}  // namespace platform
