#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A pair of 32-bit integers (the stored window size).
struct Vec2i {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Vec2i&) const = default;
};

// The value kinds the save stores hold, and nothing more.
class Variant {
 public:
  enum class Kind { Null, Bool, Int, Real, String, Vec2i };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : Value(v) {}
  Variant(int v) : Value(int64_t{v}) {}
  Variant(int64_t v) : Value(v) {}
  Variant(double v) : Value(v) {}
  Variant(const char* v) : Value(std::string(v)) {}
  Variant(std::string v) : Value(std::move(v)) {}
  Variant(Vec2i v) : Value(v) {}

  Kind GetKind() const { return static_cast<Kind>(Value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsReal() const { return GetKind() == Kind::Real; }
  bool IsNumber() const { return IsInt() || IsReal(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsVec2i() const { return GetKind() == Kind::Vec2i; }

  // Readers answer the fallback when the kind differs (integers and reals convert to each other).
  bool AsBool(bool fallback = false) const;
  int64_t AsInt(int64_t fallback = 0) const;
  double AsReal(double fallback = 0.0) const;
  const std::string& AsString() const;  // empty string when not a string
  Vec2i AsVec2i(Vec2i fallback = {}) const;

  // Equality is by kind and value: 1 and 1.0 differ, as they do in the stored form.
  bool operator==(const Variant& other) const { return Value == other.Value; }

  static const char* KindName(Kind kind);
  // A short human form for log lines ("null", "true", "12", "0.5", "text", "(1280, 720)").
  std::string ToDisplayString() const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Vec2i> Value;
};

}  // namespace platform
