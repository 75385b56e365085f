/*
 * Stacks two colour rectangles that blur in turn, and keeps them aligned and their strength
 * matched to the screen width. SetDimensionOfRect lets the base place the vertical pass, copies
 * that geometry to the horizontal one and then calls SetBlurParameters, which also runs on
 * entering the tree. The strength goes into materials common to all instances, so calling it on
 * one rectangle changes the others too.
 */
#include "Scripts/Components/Interface/Rect/BlurRectComponent.h"

#include <memory>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;

namespace {

// The static is created on the first call and then handed out by reference, so each blur rectangle
// gets the same material.
const std::shared_ptr<platform::Material>& VerticalMaterial() {
  static const auto Shared = std::make_shared<platform::Material>(BlurRectComponent::VerticalShaderPath);
  return Shared;
}

const std::shared_ptr<platform::Material>& HorizontalMaterial() {
  static const auto Shared = std::make_shared<platform::Material>(BlurRectComponent::HorizontalShaderPath);
  return Shared;
}

}  // namespace

BlurRectComponent::BlurRectComponent(platform::Ref<Base2D> Screen, const std::string& ID, double Strength)
    : EffectRectComponent(NodePrefix + ID, std::move(Screen)), BlurParam(Strength) {
  platform::ColorRect* Vertical = AttachInnerControl(std::make_unique<platform::ColorRect>(VerticalPrefix + ID));
  // The horizontal filter must be created after this one, since the passes depend on their draw
  // order.
  Vertical->SetMaterial(VerticalMaterial());
  // Both pass programs read a fresh copy of everything drawn before them, so the horizontal pass
  // blurs the vertical pass's result.
  HorizontalFilter = MakeChild<platform::ColorRect>(HorizontalPrefix + ID);
  HorizontalFilter->SetMaterial(HorizontalMaterial());
  SetComponentName(ID);
}

void BlurRectComponent::SetComponentName(const std::string& Name) {
  EffectRectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::Control* Vertical = InnerControl.Get()) Vertical->SetName(VerticalPrefix + Name);
  if (platform::ColorRect* Horizontal = HorizontalFilter.Get()) Horizontal->SetName(HorizontalPrefix + Name);
}

void BlurRectComponent::EnterTree() {
  EffectRectComponent::EnterTree();
  SetBlurParameters();
}

void BlurRectComponent::SetBlurParameters() {
  const ScreenManager* Manager = RequireScreenManager("SetBlurParameters");
  if (Manager == nullptr) return;
  // Scales the strength with the width so that the blur keeps its proportion to the picture. A
  // BlurParam of 2.0 gives 3.0 at 1920 pixels and 1.0 at 640.
  const double Strength = BlurParam * Manager->GetAbsWidthForRelWidth(1.0) / ReferenceWidth;
  VerticalMaterial()->SetFloat("v", Strength);
  HorizontalMaterial()->SetFloat("h", Strength);
}

void BlurRectComponent::SetDimensionOfRect(const Vector4QVL& Box, bool bShouldUpdatePosition, bool bShouldUpdateScale,
                                           bool bMoveTethered) {
  // Must run first: the values copied below are the ones this call gives the vertical pass.
  EffectRectComponent::SetDimensionOfRect(Box, bShouldUpdatePosition, bShouldUpdateScale, bMoveTethered);
  const platform::Control* Vertical = RequireInnerControl("SetDimensionOfRect");
  platform::ColorRect* Horizontal = HorizontalFilter.Get();
  if (Horizontal == nullptr) Log::Line("ERROR: Horizontal blur filter is null in SetDimensionOfRect for " + GetName());
  if (Vertical != nullptr && Horizontal != nullptr) {
    // Each flag copies only its own part, as a layout of position alone must not disturb the size,
    // and the reverse.
    if (bShouldUpdateScale) {
      Horizontal->SetSize(Vertical->GetSize());
      Horizontal->SetScale(Vertical->GetScale());
    }
    if (bShouldUpdatePosition) {
      Horizontal->SetPivotOffset(Vertical->GetPivotOffset());
      Horizontal->SetPosition(Vertical->GetPosition());
    }
  }
  // Runs even when a filter is missing, as it touches only the shared materials.
  SetBlurParameters();
}
