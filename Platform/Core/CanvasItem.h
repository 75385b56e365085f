#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Node.h"

namespace platform {

class Canvas;
class Material;

// How a drawable combines with what lies beneath it.
enum class BlendMode { Mix, Add, Sub, Mul, PremultAlpha };

// Canvas blend names as the game writes them; anything unknown is the normal mix.
BlendMode BlendModeFromName(std::string_view name);

// A node that is drawn: visibility, the inherited modulate and an own tint, a z-index relative
// to its parent, a blend mode and an optional material. Its transform is given by a subclass.
// The canvas transform and the inherited modulate are kept between frames and worked out again
// only after a change on the way up to them.
class CanvasItem : public Node {
 public:
  static constexpr NodeKind StaticKind = NodeKind::CanvasItem;

  explicit CanvasItem(std::string name = "Node") : Node(std::move(name)) { AddKind(StaticKind); }

  bool IsVisible() const { return bVisible; }
  void SetVisible(bool visible);
  bool IsVisibleInTree() const;

  // Multiplies this node and every descendant; alpha fades act on it.
  const Color& GetModulate() const { return Modulate; }
  void SetModulate(const Color& color);
  // Multiplies this node only.
  const Color& GetSelfModulate() const { return SelfModulate; }
  void SetSelfModulate(const Color& color) { SelfModulate = color; }
  Color GetGlobalModulate() const;  // product of the modulates from the root down to this node

  int GetZIndex() const { return ZIndex; }
  void SetZIndex(int z);
  bool IsZRelative() const { return bZRelative; }
  void SetZRelative(bool relative);
  int GetGlobalZ() const;

  BlendMode GetBlendMode() const { return Blend; }
  void SetBlendMode(BlendMode mode) { Blend = mode; }
  const std::shared_ptr<Material>& GetMaterial() const { return ItemMaterial; }
  void SetMaterial(std::shared_ptr<Material> material) { ItemMaterial = std::move(material); }
  bool IsUsingParentMaterial() const { return bUseParentMaterial; }
  void SetUseParentMaterial(bool use);

  // A subclass that works its local transform out from values of its own calls
  // InvalidateTransform whenever they change.
  virtual Transform2D GetLocalTransform() const { return {}; }
  // Window pixels: the product of the local transforms up to the root, through viewport containers.
  Transform2D GetGlobalTransform() const;
  // Relative to the viewport this node draws into (the window for nodes outside any viewport).
  Transform2D GetCanvasTransform() const;

  // Emits this node's own drawing, in its canvas transform. Children are drawn by the renderer.
  // The base draws nothing and notes so, which lets the draw walk pass over the node from then
  // on; an override never calls it.
  virtual void Draw(Canvas& /*canvas*/) const { bDrawsNothing = true; }
  // True once the base Draw ran: the node's class has no drawing of its own.
  bool DrawsNothing() const { return bDrawsNothing; }

 protected:
  // The local transform changed: this node's canvas transform and its descendants' are stale.
  void InvalidateTransform();
  // Sets one of the values the local transform is made of.
  template <class T>
  void SetMoved(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidateTransform();
  }
  // Sets a value the draw lists follow from (visibility, z, clipping, material inheritance).
  template <class T>
  void SetOrdering(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkDrawOrderChanged();
  }
  void ParentChanged() override;

 private:
  void InvalidateModulate();
  // Marks a kept value stale here and in the canvas items below, down to those already stale.
  void MarkStaleDown(bool CanvasItem::*stale);

  bool bVisible = true;
  Color Modulate;
  Color SelfModulate;
  int ZIndex = 0;
  bool bZRelative = true;
  BlendMode Blend = BlendMode::Mix;
  std::shared_ptr<Material> ItemMaterial;
  bool bUseParentMaterial = false;
  // Kept between frames. Stale flags hold the rule that a stale node's descendants are stale
  // too, so marking stops at the first one already marked.
  mutable Transform2D CanvasTransform;
  mutable Color GlobalModulate;
  mutable bool bTransformStale = true;
  mutable bool bModulateStale = true;
  mutable bool bDrawsNothing = false;
};

// A point-positioned drawable: position, rotation (radians) and scale about its origin.
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vec2 GetPosition() const { return Position; }
  void SetPosition(Vec2 position) { SetMoved(Position, position); }
  double GetRotation() const { return Rotation; }
  void SetRotation(double radians) { SetMoved(Rotation, radians); }
  Vec2 GetScale() const { return Scale; }
  void SetScale(Vec2 scale) { SetMoved(Scale, scale); }

  Vec2 GetGlobalPosition() const { return GetGlobalTransform().Origin(); }
  void SetGlobalPosition(Vec2 position);

  Transform2D GetLocalTransform() const override;

 private:
  Vec2 Position;
  double Rotation = 0.0;
  Vec2 Scale{1.0, 1.0};
};

// A rectangle-shaped drawable placed by its top-left corner, with a size and a pivot about which
// it turns and scales. Children may be clipped to its rectangle.
class Control : public CanvasItem {
 public:
  static constexpr NodeKind StaticKind = NodeKind::Control;

  explicit Control(std::string name = "Node") : CanvasItem(std::move(name)) { AddKind(StaticKind); }

  Vec2 GetPosition() const { return Position; }
  void SetPosition(Vec2 position) { SetMoved(Position, position); }
  Vec2 GetSize() const { return Size; }
  void SetSize(Vec2 size) { Size = size; }
  Vec2 GetPivotOffset() const { return PivotOffset; }
  void SetPivotOffset(Vec2 pivot) { SetMoved(PivotOffset, pivot); }
  double GetRotation() const { return Rotation; }
  void SetRotation(double radians) { SetMoved(Rotation, radians); }
  Vec2 GetScale() const { return Scale; }
  void SetScale(Vec2 scale) { SetMoved(Scale, scale); }
  bool IsClippingContents() const { return bClipContents; }
  void SetClipContents(bool clip) { SetOrdering(bClipContents, clip); }

  Vec2 GetGlobalPosition() const { return GetGlobalTransform().Origin(); }
  void SetGlobalPosition(Vec2 position);
  // The axis-aligned window box of the transformed rectangle.
  Rect2 GetGlobalRect() const;
  // Whether a window point lies strictly inside the (possibly turned or scaled) rectangle.
  bool HasGlobalPointStrictly(Vec2 windowPoint) const;

  Transform2D GetLocalTransform() const override;

 private:
  Vec2 Position;
  Vec2 Size;
  Vec2 PivotOffset;
  double Rotation = 0.0;
  Vec2 Scale{1.0, 1.0};
  bool bClipContents = false;
};

}  // namespace platform
