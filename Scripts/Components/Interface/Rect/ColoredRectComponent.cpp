/*
 * Wraps a colour rectangle as the inner control of a rect component, and lets a shader material be
 * put on it.
 */
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"

#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"

ColoredRectComponent::ColoredRectComponent(platform::Ref<Base2D> Screen, const std::string& ID)
    : RectComponent(NodePrefix + ID) {
  AttachInnerControl(std::make_unique<platform::ColorRect>(InnerPrefix + ID));
  SetComponentName(ID);
  SetParentReference(std::move(Screen));
}

// Keeps the component name and both node names in step. The constructor calls it after attaching
// the inner control, which otherwise would miss its new name.
void ColoredRectComponent::SetComponentName(const std::string& Name) {
  RectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::Control* Inner = InnerControl.Get()) Inner->SetName(InnerPrefix + Name);
}

platform::ColorRect* ColoredRectComponent::GetColorRect() const {
  return dynamic_cast<platform::ColorRect*>(InnerControl.Get());
}

void ColoredRectComponent::SetColorOfRect(const platform::Color& Colour) {
  platform::ColorRect* Fill = GetColorRect();
  if (Fill == nullptr) {
    platform::Log::Line("ERROR: BaseComponent is null in SetColorOfRect for " + GetName());
    return;
  }
  Fill->SetColor(Colour);
}

void ColoredRectComponent::SetShader(std::string_view ShaderPath) {
  platform::Control* Inner = RequireInnerControl("SetShader");
  if (Inner == nullptr) return;
  // An existing material is kept and just gets another program. SetShaderParam refuses to work
  // until both the material and its program are there, so this call comes first.
  if (!Inner->GetMaterial()) Inner->SetMaterial(std::make_shared<platform::Material>());
  Inner->GetMaterial()->SetProgram(std::string(ShaderPath));
}
