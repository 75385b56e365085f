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
class CanvasItem : public Node {
 public:
  using Node::Node;

  bool IsVisible() const { return bVisible; }
  void SetVisible(bool visible) { bVisible = visible; }
  bool IsVisibleInTree() const;

  // Multiplies this node and every descendant; alpha fades act on it.
  const Color& GetModulate() const { return Modulate; }
  void SetModulate(const Color& color) { Modulate = color; }
  // Multiplies this node only.
  const Color& GetSelfModulate() const { return SelfModulate; }
  void SetSelfModulate(const Color& color) { SelfModulate = color; }
  Color GetGlobalModulate() const;  // product of the modulates from the root down to this node

  int GetZIndex() const { return ZIndex; }
  void SetZIndex(int z) { ZIndex = z; }
  bool IsZRelative() const { return bZRelative; }
  void SetZRelative(bool relative) { bZRelative = relative; }
  int GetGlobalZ() const;

  BlendMode GetBlendMode() const { return Blend; }
  void SetBlendMode(BlendMode mode) { Blend = mode; }
  const std::shared_ptr<Material>& GetMaterial() const { return ItemMaterial; }
  void SetMaterial(std::shared_ptr<Material> material) { ItemMaterial = std::move(material); }
  bool IsUsingParentMaterial() const { return bUseParentMaterial; }
  void SetUseParentMaterial(bool use) { bUseParentMaterial = use; }

  virtual Transform2D GetLocalTransform() const { return {}; }
  // Window pixels: the product of the local transforms up to the root, through viewport containers.
  Transform2D GetGlobalTransform() const;
  // Relative to the viewport this node draws into (the window for nodes outside any viewport).
  Transform2D GetCanvasTransform() const;

  // Emits this node's own drawing, in its canvas transform. Children are drawn by the renderer.
  virtual void Draw(Canvas& /*canvas*/) const {}

 private:
  bool bVisible = true;
  Color Modulate;
  Color SelfModulate;
  int ZIndex = 0;
  bool bZRelative = true;
  BlendMode Blend = BlendMode::Mix;
  std::shared_ptr<Material> ItemMaterial;
  bool bUseParentMaterial = false;
};

// A point-positioned drawable: position, rotation (radians) and scale about its origin.
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vec2 GetPosition() const { return Position; }
  void SetPosition(Vec2 position) { Position = position; }
  double GetRotation() const { return Rotation; }
  void SetRotation(double radians) { Rotation = radians; }
  Vec2 GetScale() const { return Scale; }
  void SetScale(Vec2 scale) { Scale = scale; }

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
  using CanvasItem::CanvasItem;

  Vec2 GetPosition() const { return Position; }
  void SetPosition(Vec2 position) { Position = position; }
  Vec2 GetSize() const { return Size; }
  void SetSize(Vec2 size) { Size = size; }
  Vec2 GetPivotOffset() const { return PivotOffset; }
  void SetPivotOffset(Vec2 pivot) { PivotOffset = pivot; }
  double GetRotation() const { return Rotation; }
  void SetRotation(double radians) { Rotation = radians; }
  Vec2 GetScale() const { return Scale; }
  void SetScale(Vec2 scale) { Scale = scale; }
  bool IsClippingContents() const { return bClipContents; }
  void SetClipContents(bool clip) { bClipContents = clip; }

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
