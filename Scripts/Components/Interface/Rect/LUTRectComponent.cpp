/*
 * Builds a colour rectangle whose material runs the lookup shader, with the picture bound as a
 * shader texture.
 */
#include "Scripts/Components/Interface/Rect/LUTRectComponent.h"

#include <memory>
#include <utility>

#include "Platform/Core/Material.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ColorRect.h"

LUTRectComponent::LUTRectComponent(platform::Ref<Base2D> Screen, const std::string& ID,
                                   const std::string& LookupImagePath)
    : EffectRectComponent(NodePrefix + ID, std::move(Screen)) {
  platform::ColorRect* Inner = AttachInnerControl(std::make_unique<platform::ColorRect>(InnerPrefix + ID));
  auto Shader = std::make_shared<platform::Material>(ShaderPath);
  // The texture loader reports a missing picture itself.
  if (std::shared_ptr<platform::Texture> Table = platform::Texture::Load(LookupImagePath)) {
    // Without a picture the material is still attached below, so the rectangle keeps its shader
    // and just lacks the table.
    Shader->SetTexture(LookupParam, std::move(Table));
  }
  Inner->SetMaterial(std::move(Shader));
  SetComponentName(ID);
}

void LUTRectComponent::SetComponentName(const std::string& Name) {
  EffectRectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  // Renames the inner node along with the outer one, so both carry the current name behind their
  // own prefixes.
  if (platform::Control* Inner = InnerControl.Get()) Inner->SetName(InnerPrefix + Name);
}
