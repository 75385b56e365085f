#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Scripts/Components/General/ShaderParam.h"
#include "Scripts/Components/Interface/InterfaceComponent.h"

// A component around one inner control (a button, an image button, a filled rectangle, a clipping
// control or a text label) laid out as an axis-aligned rectangle of the virtual screen. Its place
// is kept in relative terms, constraints or a relative point and size, so every window size can
// lay it out again; after a drag or an animated move the pixel place is turned back into them.
//
// The node stands on the placement point; the inner control is shifted so that its pivot point
// (PositionOffset, fractions of its size) lies there, and it scales and turns about that point.
class RectComponent : public InterfaceComponent {
 public:
  // Sides below this are laid out at this length and scaled down to their size.
  static constexpr double MinimumLayoutSide = 20.0;

  void UpdatePositionOfComponent() override;
  // Store the placement only; nothing is placed.
  void SetupConstraints(const Vector4QVL& Constraints, platform::Vec2 PassedPositionOffset);
  void SetupPosition(platform::Vec2 Position, platform::Vec2 Size, platform::Vec2 PassedPositionOffset);
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // Sizes the inner control; a side below MinimumLayoutSide is laid out at that length and
  // scaled on that axis, replacing any scale set before.
  virtual void SetSizeOfRect(platform::Vec2 Size);
  // Inner pivot = size x PositionOffset, inner position = -size x PositionOffset.
  virtual void UpdatePositionOfChildRect(platform::Vec2 Size);
  // Re-applies the pivot, then moves the component and its followers to the point.
  void SetPositionOfRect(platform::Vec2 Point);
  // Scales the inner control about its pivot; the node's own scale stays.
  void SetComponentScale(platform::Vec2 Scale, bool bShouldSetTetheredScale = true) override;
  // The one placement operation, from a pixel box (left, top, right, bottom).
  virtual void SetDimensionOfRect(const Vector4QVL& Box, bool bShouldUpdatePosition = true,
                                  bool bShouldUpdateScale = true, bool bMoveTethered = true);
  void SetPositionOffset(platform::Vec2 Offset) override;
  // Stores the pivot and applies it to the inner control's size; moves the inner control only
  // when bShouldSetPosition.
  virtual void SetPositionOffset(platform::Vec2 Offset, bool bShouldSetPosition);
  // The drawn box of the inner control in window pixels; the hit box of rectangle buttons.
  Vector4QVL GetComponentDimension(bool bIgnoreGlobalTransform = false) const override;
  platform::Vec2 GetComponentSize() const override;
  // The component moves under the inner control, keeping its position values.
  void AddChildComponent(platform::Ref<BaseComponent> Component) override;
  void SetShaderParam(std::string_view Name, const ShaderParamValue& Value);

  // The control that draws and sizes the rectangle; screens read and set it directly.
  platform::Ref<platform::Control> InnerControl;
  Vector4QVL ComponentConstraints;
  platform::Vec2 ComponentPosition;
  platform::Vec2 ComponentDim;
  platform::Vec2 PositionOffset;
  // Above 0 for an interface rectangle: the width-to-height ratio its layout keeps.
  double TargetAR = -1.0;

 protected:
  explicit RectComponent(std::string NodeName);

  // Attaches the inner control under the component and keeps the handle to it.
  template <class T>
  T* AttachInnerControl(std::unique_ptr<T> Control) {
    T* Inner = AddChild(std::move(Control));
    InnerControl = Inner;
    return Inner;
  }
  // The inner control, or null with one log line naming the operation.
  platform::Control* RequireInnerControl(std::string_view Operation) const;
};
