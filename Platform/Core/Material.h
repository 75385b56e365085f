#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Core/Math.h"

namespace platform {

class Texture;

// A shader material: the name of a program and its named parameters. A drawable without a
// material (a null pointer) draws plainly; a material without a program draws plainly too, but
// it exists, so parameters can be set on it and the game can tell the two apart.
class Material {
 public:
  // Floats, 2- to 4-component vectors (a Color is a 4-vector) and textures.
  struct Vector {
    float Values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int Count = 4;
    bool operator==(const Vector&) const = default;
  };
  using Parameter = std::variant<double, Vector, std::shared_ptr<Texture>>;

  Material() = default;
  explicit Material(std::string program) : Program(std::move(program)) {}

  const std::string& GetProgram() const { return Program; }
  bool HasProgram() const { return !Program.empty(); }
  void SetProgram(std::string program) { Program = std::move(program); }
  void ClearProgram() { Program.clear(); }

  void SetFloat(std::string_view name, double value) { Parameters[std::string(name)] = value; }
  void SetVector(std::string_view name, Vec2 value) {
    Parameters[std::string(name)] = Vector{{static_cast<float>(value.x), static_cast<float>(value.y), 0, 0}, 2};
  }
  void SetVector(std::string_view name, const Color& value) {
    Parameters[std::string(name)] = Vector{
        {static_cast<float>(value.r), static_cast<float>(value.g), static_cast<float>(value.b), static_cast<float>(value.a)},
        4};
  }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Parameters[std::string(name)] = std::move(texture);
  }
  void RemoveParameter(std::string_view name) {
    if (auto it = Parameters.find(name); it != Parameters.end()) Parameters.erase(it);
  }

  bool HasParameter(std::string_view name) const { return Parameters.find(name) != Parameters.end(); }
  std::optional<double> GetFloat(std::string_view name) const {
    auto it = Parameters.find(name);
    if (it == Parameters.end() || !std::holds_alternative<double>(it->second)) return std::nullopt;
    return std::get<double>(it->second);
  }
  std::optional<Vector> GetVector(std::string_view name) const {
    auto it = Parameters.find(name);
    if (it == Parameters.end() || !std::holds_alternative<Vector>(it->second)) return std::nullopt;
    return std::get<Vector>(it->second);
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    auto it = Parameters.find(name);
    if (it == Parameters.end() || !std::holds_alternative<std::shared_ptr<Texture>>(it->second)) return nullptr;
    return std::get<std::shared_ptr<Texture>>(it->second);
  }
  const std::map<std::string, Parameter, std::less<>>& GetParameters() const { return Parameters; }

 private:
  std::string Program;
  std::map<std::string, Parameter, std::less<>> Parameters;
};

}  // namespace platform
