/*
 * Places and sizes a rectangle made of two nodes: the component sits on the placement point, and
 * the inner control carries the size and is shifted back by its pivot. PositionOffset is the pivot
 * as a fraction of the size, so a change of size or offset has to recompute the shift. The setup
 * methods only record a placement, ResizeComponent lays it out, and UpdatePositionOfComponent
 * writes the current place back into the record.
 */
#include "Scripts/Components/Interface/Rect/RectComponent.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Scripts/Components/General/RelativePlacement.h"

using platform::Log;
using platform::Vec2;

RectComponent::RectComponent(std::string NodeName) : InterfaceComponent(std::move(NodeName)) {}

// Logs the failing operation and returns null; callers then leave early, so a missing inner
// control costs a log line and the call has no further effect on the nodes.
platform::Control* RectComponent::RequireInnerControl(std::string_view Operation) const {
  platform::Control* Inner = InnerControl.Get();
  if (Inner == nullptr) Log::Line("ERROR: BaseComponent is null in " + std::string(Operation) + " for " + GetName());
  return Inner;
}

void RectComponent::SetupConstraints(const Vector4QVL& Constraints, Vec2 PassedPositionOffset) {
  bUsesConstraints = true;
  ComponentConstraints = Constraints;
  PositionOffset = PassedPositionOffset;
}

void RectComponent::SetupPosition(Vec2 Position, Vec2 Size, Vec2 PassedPositionOffset) {
  bUsesConstraints = false;
  ComponentPosition = Position;
  ComponentDim = Size;
  PositionOffset = PassedPositionOffset;
}

void RectComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  ResizeFromRelativePlacement(*this, bShouldUpdatePosition, bShouldUpdateScale);
}

void RectComponent::UpdatePositionOfComponent() {
  const platform::Control* Inner = RequireInnerControl("UpdatePositionOfComponent");
  if (Inner == nullptr) return;
  // The laid-out size: a short side counts as the minimum, the inner scale does not count.
  WritePlaceBack(GetComponentPosition(), Inner->GetSize(), ComponentConstraints, ComponentPosition,
                 "UpdatePositionOfComponent");
}

void RectComponent::SetSizeOfRect(Vec2 Size) {
  platform::Control* Inner = RequireInnerControl("SetSizeOfRect");
  if (Inner == nullptr) return;
  Vec2 LaidOut = Size;
  // A side below the minimum is laid out at the minimum and scaled down: half the minimum gives a
  // scale of 0.5, zero gives 0. A longer side gets 1.0, replacing any inner scale set before.
  Vec2 Scale{1.0, 1.0};
  if (Size.x < MinimumLayoutSide) {
    LaidOut.x = MinimumLayoutSide;
    Scale.x = Size.x / MinimumLayoutSide;
  }
  if (Size.y < MinimumLayoutSide) {
    LaidOut.y = MinimumLayoutSide;
    Scale.y = Size.y / MinimumLayoutSide;
  }
  Inner->SetSize(LaidOut);
  Inner->SetScale(Scale);
  UpdatePositionOfChildRect(LaidOut);
}

void RectComponent::UpdatePositionOfChildRect(Vec2 Size) {
  platform::Control* Inner = RequireInnerControl("UpdatePositionOfChildRect");
  if (Inner == nullptr) return;
  // A size of 200 by 100 with an offset of (0.5, 0.5) gives the pivot (100, 50) and the position
  // (-100, -50), which puts the rectangle's centre on the component's origin.
  const Vec2 Pivot = Size * PositionOffset;
  Inner->SetPivotOffset(Pivot);
  Inner->SetPosition(-Pivot);
}

void RectComponent::SetPositionOfRect(Vec2 Point) {
  const platform::Control* Inner = RequireInnerControl("SetPositionOfRect");
  if (Inner == nullptr) return;
  UpdatePositionOfChildRect(Inner->GetSize());
  SetComponentToPosition(Point, true);
}

void RectComponent::SetComponentScale(Vec2 Scale, bool bShouldSetTetheredScale) {
  platform::Control* Inner = RequireInnerControl("SetComponentScale");
  if (Inner == nullptr) return;
  Inner->SetScale(Scale);
  ComponentScale = Scale;
  if (!bShouldSetTetheredScale) return;
  // Followers get the same absolute scale, not a factor on their own.
  ForEachTethered("SetComponentScale", [Scale](BaseComponent& Follower) { Follower.SetComponentScale(Scale); });
}

void RectComponent::SetDimensionOfRect(const Vector4QVL& Box, bool bShouldUpdatePosition, bool bShouldUpdateScale,
                                       bool bMoveTethered) {
  const platform::Control* Inner = RequireInnerControl("SetDimensionOfRect");
  if (Inner == nullptr) return;
  // The size goes first, because the pivot below is computed from it. Without a scale update the
  // old size counts.
  if (bShouldUpdateScale) SetSizeOfRect(Box.GetSize());
  if (!bShouldUpdatePosition) return;
  // The pivot follows the laid-out size: with a short side scaled down, the pivot point of the
  // drawn rectangle still lies on the placement point.
  UpdatePositionOfChildRect(Inner->GetSize());
  // X and Y name the point where the pivot lands; that is the left top corner only with a zero
  // offset.
  SetComponentToPosition({Box.X, Box.Y}, bMoveTethered);
}

void RectComponent::SetPositionOffset(Vec2 Offset) { SetPositionOffset(Offset, true); }

void RectComponent::SetPositionOffset(Vec2 Offset, bool bShouldSetPosition) {
  PositionOffset = Offset;
  platform::Control* Inner = RequireInnerControl("SetPositionOffset");
  if (Inner == nullptr) return;
  const Vec2 Pivot = Inner->GetSize() * Offset;
  Inner->SetPivotOffset(Pivot);
  // Without this step the pivot changes but the inner control stays where it was until its
  // position is next computed.
  if (bShouldSetPosition) Inner->SetPosition(-Pivot);
}

// Returns left, top, right and bottom in global coordinates, the box the buttons test pointer
// positions against. Without an inner control it is a default box.
Vector4QVL RectComponent::GetComponentDimension(bool /*bIgnoreGlobalTransform*/) const {
  const platform::Control* Inner = RequireInnerControl("GetComponentDimension");
  if (Inner == nullptr) return {};
  const platform::Rect2 Drawn = Inner->GetGlobalRect();
  return {Drawn.position.x, Drawn.position.y, Drawn.End().x, Drawn.End().y};
}

Vec2 RectComponent::GetComponentSize() const { return GetComponentDimension().GetSize(); }

void RectComponent::AddChildComponent(platform::Ref<BaseComponent> Component) {
  platform::Control* Inner = RequireInnerControl("AddChildComponent");
  if (Inner == nullptr) return;
  // The child goes under the inner control, not directly under the component's own node.
  ReparentComponentUnder(*Inner, std::move(Component), "AddChildComponent");
}

void RectComponent::SetShaderParam(std::string_view Name, const ShaderParamValue& Value) {
  platform::Control* Inner = RequireInnerControl("SetShaderParam");
  if (Inner == nullptr) return;
  platform::Material* Shader = Inner->GetMaterial().get();
  // The material and its program are checked apart, so the log tells which of the two is absent;
  // in both cases the value is dropped, not kept for later.
  if (Shader == nullptr) {
    Log::Line("ERROR: BaseComponent.material == null for SetShaderParam on name " + GetName());
    return;
  }
  if (!Shader->HasProgram()) {
    Log::Line("ERROR: BaseComponent.material.shader == null for SetShaderParam on name " + GetName());
    return;
  }
  SetMaterialParam(*Shader, Name, Value);
}
