/*
 * Plain double-precision value types for 2D work: vectors, colours, rectangles and affine
 * transforms, with angles in radians. Operators return new values, apart from += and -=, which
 * change the left side. A transform is built from a translation, rotation or scaling, combined
 * with *, and run on points through Apply; Inverse leads back.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2() = default;
  constexpr Vec2(double X, double Y) : x(X), y(Y) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  double Length() const { return std::hypot(x, y); }
  double DistanceTo(Vec2 o) const { return (*this - o).Length(); }
  // With y pointing down, a positive angle turns clockwise on screen: (1, 0) rotated by Pi / 2
  // lands at about (0, 1).
  Vec2 Rotated(double radians) const {
    const double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
};

struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  constexpr Color() = default;
  constexpr Color(double R, double G, double B, double A = 1.0) : r(R), g(G), b(B), a(A) {}
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: position is the top-left corner.
struct Rect2 {
  Vec2 position;
  Vec2 size;

  constexpr Vec2 End() const { return position + size; }
  // Strict containment: a point on an edge is outside.
  constexpr bool HasPointStrictly(Vec2 p) const {
    return p.x > position.x && p.y > position.y && p.x < position.x + size.x && p.y < position.y + size.y;
  }
  // Left and top edges belong to the rectangle, right and bottom do not, so a point on the border
  // of two adjoining rectangles falls in just one. A zero size contains nothing.
  constexpr bool HasPoint(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
  }
  constexpr bool operator==(const Rect2&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform2D {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0;
  double tx = 0.0, ty = 0.0;

  static Transform2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Transform2D Rotation(double radians) {
    const double co = std::cos(radians), si = std::sin(radians);
    return {co, si, -si, co, 0, 0};
  }
  static Transform2D Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Transform2D operator*(const Transform2D& o) const {  // this after o
    // Order matters: Translation({10, 0}) * Scaling({2, 2}) sends (1, 1) to (12, 2), while the
    // reverse product sends it to (22, 2).
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Transform2D Inverse() const {
    const double det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the result is then the identity, which
    // avoids dividing by zero.
    if (det == 0.0) return {};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone in the inverted axes: scale 2 with tx 10 inverts to scale 0.5 with tx
    // -5, so 16 goes back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Vec2 Origin() const { return {tx, ty}; }
};

constexpr double Pi = 3.14159265358979323846;
constexpr double DegToRad(double degrees) { return degrees * Pi / 180.0; }
constexpr double RadToDeg(double radians) { return radians * 180.0 / Pi; }

}  // namespace platform
