/*
 * Wraps a colour rectangle whose material carries the blend program and its strength. SetBlendMode
 * and SetBlendStrength both reach that material through OwnMaterial, which creates it again if it
 * was removed.
 */
#include "Scripts/Components/Interface/Rect/BlendRectComponent.h"

#include <memory>
#include <utility>

#include "Platform/Core/Material.h"
#include "Platform/Display/Nodes/ColorRect.h"

BlendRectComponent::BlendRectComponent(platform::Ref<Base2D> Screen, const std::string& ID)
    : EffectRectComponent(NodePrefix + ID, std::move(Screen)) {
  platform::ColorRect* Inner = AttachInnerControl(std::make_unique<platform::ColorRect>(InnerPrefix + ID));
  Inner->SetMaterial(std::make_shared<platform::Material>());
  // Comes after the inner control is attached, because it renames that control through
  // InnerControl.
  SetComponentName(ID);
}

namespace {

// The rectangle's own material; a screen that took it away gets a fresh one back.
platform::Material& OwnMaterial(platform::Control& Inner) {
  // The replacement starts empty: after SetBlendStrength alone it has a strength but no program,
  // so the mode must be chosen again.
  if (!Inner.GetMaterial()) Inner.SetMaterial(std::make_shared<platform::Material>());
  return *Inner.GetMaterial();
}

}  // namespace

void BlendRectComponent::SetComponentName(const std::string& Name) {
  EffectRectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::Control* Inner = InnerControl.Get()) Inner->SetName(InnerPrefix + Name);
}

void BlendRectComponent::SetBlendMode(std::string_view Mode, bool /*bSetChildToUseParentMaterial*/) {
  const char* Program = Mode == "overlay" ? OverlayShaderPath : Mode == "divide" ? DivideShaderPath : nullptr;
  // An unknown mode such as "multiply" leaves here, before a missing material would be created, so
  // the present program stays.
  if (Program == nullptr) return;
  platform::Control* Inner = RequireInnerControl("SetBlendMode");
  if (Inner == nullptr) return;
  OwnMaterial(*Inner).SetProgram(Program);
}

void BlendRectComponent::SetBlendStrength(double Strength) {
  platform::Control* Inner = RequireInnerControl("SetBlendStrength");
  if (Inner == nullptr) return;
  OwnMaterial(*Inner).SetFloat("BlendStrength", Strength);
}
