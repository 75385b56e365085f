/*
 * Checks the tagged value type from outside: which kind each constructor picks, when two values
 * are equal, what the typed readers answer, and how values print. Each test builds its own values,
 * so no state is shared and the tests can run in any order. Where many inputs follow one rule, a
 * table or list drives a loop.
 */
#include "Platform/Core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::Variant;
using platform::Vec2i;
using Kind = platform::Variant::Kind;

TEST(VariantTest, EachConstructorGivesItsKind) {
  const std::vector<std::pair<Variant, Kind>> cases = {
      {Variant(), Kind::Null},          {Variant(nullptr), Kind::Null},
      {Variant(false), Kind::Bool},     {Variant(0), Kind::Int},
      {Variant(int64_t{1} << 40), Kind::Int}, {Variant(0.0), Kind::Real},
      // A string literal must not decay to bool.
      {Variant("x"), Kind::String},     {Variant(std::string()), Kind::String},
      {Variant(Vec2i{1, 2}), Kind::Vec2i},
  };
  for (const auto& [value, kind] : cases) {
    EXPECT_EQ(value.GetKind(), kind) << Variant::KindName(kind);
  }
  EXPECT_TRUE(Variant(3).IsNumber());
  EXPECT_TRUE(Variant(3.0).IsNumber());
  EXPECT_FALSE(Variant("3").IsNumber());
}

TEST(VariantTest, EqualityIsByKindAndValue) {
  // Both sides are numbers, yet they differ because kinds are compared without converting.
  EXPECT_NE(Variant(1), Variant(1.0));
  EXPECT_NE(Variant(true), Variant(1));
  EXPECT_NE(Variant(0), Variant());
  EXPECT_NE(Variant("1"), Variant(1));
  EXPECT_NE(Variant(""), Variant());
  EXPECT_NE(Variant(Vec2i{1, 2}), Variant(Vec2i{2, 1}));
  EXPECT_EQ(Variant(1), Variant(int64_t{1}));
  EXPECT_EQ(Variant(), Variant(nullptr));
  EXPECT_EQ(Variant("text"), Variant(std::string("text")));
  EXPECT_EQ(Variant(Vec2i{1280, 720}), Variant(Vec2i{1280, 720}));
}

TEST(VariantTest, ReadersConvertNumbersAndOtherwiseAnswerTheFallback) {
  // Numbers convert to each other (reals toward zero); nothing else converts.
  EXPECT_EQ(Variant(2.9).AsInt(), 2);
  EXPECT_EQ(Variant(-2.9).AsInt(), -2);
  EXPECT_DOUBLE_EQ(Variant(3).AsReal(), 3.0);
  // Zero is an Int, not a Bool, so the fallback true comes back; a conversion by truth would give
  // false.
  EXPECT_EQ(Variant(0).AsBool(true), true);
  EXPECT_EQ(Variant(true).AsInt(7), 7);
  EXPECT_EQ(Variant("12").AsInt(7), 7);
  EXPECT_DOUBLE_EQ(Variant("0.5").AsReal(0.25), 0.25);
  EXPECT_DOUBLE_EQ(Variant().AsReal(-1.0), -1.0);
  EXPECT_EQ(Variant().AsBool(true), true);
  EXPECT_EQ(Variant(Vec2i{1, 2}).AsInt(-1), -1);
  EXPECT_EQ(Variant(5).AsVec2i(Vec2i{3, 4}), (Vec2i{3, 4}));
  // AsString does not format other kinds; turning 12 into "12" is the work of ToDisplayString.
  EXPECT_EQ(Variant(12).AsString(), "");
  EXPECT_EQ(Variant().AsString(), "");
  // The fallback depends on the kind alone: a stored false must win over it.
  EXPECT_EQ(Variant(false).AsBool(true), false);
}

TEST(VariantTest, RealsOutsideTheIntegerRangeAnswerTheFallback) {
  // Such reals can come from an edited save file; converting them would be undefined.
  for (double real : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e19, 9223372036854775808.0}) {
    EXPECT_EQ(Variant(real).AsInt(-7), -7) << real;
  }
  // -2^63 is exactly INT64_MIN, so the lower bound belongs to the range.
  EXPECT_EQ(Variant(-9223372036854775808.0).AsInt(), INT64_MIN);
  EXPECT_EQ(Variant(0.1).ToDisplayString(), "0.1") << "the shortest form that reads back";
}

TEST(VariantTest, DisplayStringsForLogLines) {
  const std::vector<std::pair<Variant, std::string>> cases = {
      {Variant(), "null"},           {Variant(true), "true"},     {Variant(false), "false"},
      {Variant(12), "12"},           {Variant(-7), "-7"},         {Variant(0.5), "0.5"},
      {Variant(-2.25), "-2.25"},     {Variant("text"), "text"},   {Variant(""), ""},
      {Variant(Vec2i{1280, 720}), "(1280, 720)"},  {Variant(Vec2i{-1, 0}), "(-1, 0)"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToDisplayString(), text);
  EXPECT_STREQ(Variant::KindName(Kind::Vec2i), "Vector2i");
  EXPECT_STREQ(Variant::KindName(Kind::Real), "real");
}

}  // namespace
