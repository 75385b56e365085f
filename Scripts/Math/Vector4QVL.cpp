/*
 * Changes the four numbers of a Vector4QVL in place and writes them to the log.
 */
#include "Scripts/Math/Vector4QVL.h"

#include <charconv>
#include <string>

#include "Platform/Core/Log.h"

namespace {

// The shortest text that reads back as the same real ("0.5", "100", "-9999").
std::string RealToText(double Value) {
  // The shortest form of a double takes at most 24 characters, so 32 suffice. to_chars writes no
  // terminating zero, hence the end is taken from Result.ptr.
  char Buffer[32];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
  return std::string(Buffer, Result.ptr);
}

}  // namespace

void Vector4QVL::AddVector4QVL(const Vector4QVL& Other) {
  X += Other.X;
  Y += Other.Y;
  Z += Other.Z;
  W += Other.W;
}

void Vector4QVL::SubtractVector4QVL(const Vector4QVL& Other) {
  X -= Other.X;
  Y -= Other.Y;
  Z -= Other.Z;
  W -= Other.W;
}

void Vector4QVL::AddVector2(platform::Vec2 Offset) {
  X += Offset.x;
  Z += Offset.x;
  Y += Offset.y;
  W += Offset.y;
}

void Vector4QVL::SubtractVector2(platform::Vec2 Offset) {
  X -= Offset.x;
  Z -= Offset.x;
  Y -= Offset.y;
  W -= Offset.y;
}

// Width and height each fall by twice the amount: (0, 0, 10, 10) shrunk by 2 is (2, 2, 8, 8). A
// negative amount grows the box.
void Vector4QVL::ShrinkByFloat(double Amount) {
  X += Amount;
  Y += Amount;
  Z -= Amount;
  W -= Amount;
}

void Vector4QVL::PrintVector() const {
  platform::Log::Line("( " + RealToText(X) + ", " + RealToText(Y) + ", " + RealToText(Z) + ", " + RealToText(W) +
                      " )");
}
