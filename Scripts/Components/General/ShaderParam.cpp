/*
 * Picks the material setter that fits the type held by the variant.
 */
#include "Scripts/Components/General/ShaderParam.h"

void SetMaterialParam(platform::Material& Target, std::string_view Name, const ShaderParamValue& Value) {
  if (const double* Number = std::get_if<double>(&Value)) {
    Target.SetFloat(Name, *Number);
  } else if (const platform::Vec2* Vector = std::get_if<platform::Vec2>(&Value)) {
    Target.SetVector(Name, *Vector);
  } else if (const platform::Color* Colour = std::get_if<platform::Color>(&Value)) {
    Target.SetVector(Name, *Colour);
  } else {
    // Only the texture alternative is left here; a null texture pointer is handed on unchanged.
    Target.SetTexture(Name, std::get<std::shared_ptr<platform::Texture>>(Value));
  }
}
