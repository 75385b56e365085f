/*
 * Reads a tagged value back as a requested type. Each typed reader asks the variant for a pointer
 * to the alternative it wants and answers its fallback when another is held; integers and reals
 * alone convert into each other. The display text switches on the kind first, so the readers it
 * calls there never reach their fallback.
 */
#include "Platform/Core/Variant.h"

#include <charconv>
#include <cmath>

namespace platform {

bool Variant::AsBool(bool fallback) const {
  if (auto* v = std::get_if<bool>(&Value)) return *v;
  return fallback;
}

int64_t Variant::AsInt(int64_t fallback) const {
  if (auto* v = std::get_if<int64_t>(&Value)) return *v;
  if (auto* v = std::get_if<double>(&Value)) {
    // A real from a save file may be anything; converting one outside the range is undefined.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // The upper test is >= because 2^63 is one past the largest int64_t, while -2^63 still fits.
    // NaN and infinities fall back too.
    if (!std::isfinite(*v) || *v >= limit || *v < -limit) return fallback;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int64_t>(*v);
  }
  return fallback;
}

double Variant::AsReal(double fallback) const {
  if (auto* v = std::get_if<double>(&Value)) return *v;
  if (auto* v = std::get_if<int64_t>(&Value)) return static_cast<double>(*v);
  return fallback;
}

const std::string& Variant::AsString() const {
  // Static, so the returned reference outlives the call.
  static const std::string empty;
  if (auto* v = std::get_if<std::string>(&Value)) return *v;
  return empty;
}

Vec2i Variant::AsVec2i(Vec2i fallback) const {
  if (auto* v = std::get_if<Vec2i>(&Value)) return *v;
  return fallback;
}

const char* Variant::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Real: return "real";
    case Kind::String: return "string";
    case Kind::Vec2i: return "Vector2i";
  }
  return "unknown";
}

std::string Variant::ToDisplayString() const {
  switch (GetKind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Int: return std::to_string(AsInt());
    case Kind::Real: {
      char buffer[32];
      // Writes the shortest digits that read back as the same double, at most 24 characters, with
      // no terminating NUL.
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, AsReal());
      return std::string(buffer, result.ptr);
    }
    case Kind::String: return AsString();
    case Kind::Vec2i: {
      const Vec2i v = AsVec2i();
      return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
    }
  }
  return {};
}

}  // namespace platform
