#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "Platform/Core/Material.h"
#include "Platform/Core/Math.h"

namespace platform {
class Texture;
}

// A value for a shader parameter: a number, a 2D vector, a colour or a texture.
using ShaderParamValue = std::variant<double, platform::Vec2, platform::Color, std::shared_ptr<platform::Texture>>;

void SetMaterialParam(platform::Material& Target, std::string_view Name, const ShaderParamValue& Value);
