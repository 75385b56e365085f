/*
 * Holds SaveTextForm to its exact text in both directions. Table tests fix what the writer
 * produces and which looser or broken texts ParseDictionary takes or refuses, while seeded random
 * tests cover reals and damaged texts. Single values are read through ParseSingle, which wraps
 * them under one key. Value kinds are checked next to equality, so a failure shows whether an
 * integer came back as a real.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"

using platform::Variant;
using platform::Vec2i;
using namespace std::string_literals;

namespace {

struct GoldenCase {
  const char* Name;
  Variant Val;
  std::string Written;
};

// Wraps the text as the one entry of a dictionary. The size check turns away a text that parses
// but brings further entries along, as 1, "b": 2 would.
std::optional<Variant> ParseSingle(const std::string& ValueText) {
  const auto Parsed = SaveTextForm::ParseDictionary("{\n\"k\": " + ValueText + "\n}");
  if (!Parsed || Parsed->Size() != 1) return std::nullopt;
  return Parsed->Get("k");
}

TEST(SaveTextFormTest, EachKindHasItsExactFormAndReadsBackWithItsKind) {
  // Reals carry a point or an exponent, which tells 1.0 from the integer 1 on reading. Quotes and
  // backslashes are escaped, while line breaks and tabs stay raw.
  const GoldenCase Cases[] = {
      {"null", Variant(), "null"},
      {"true", Variant(true), "true"},
      {"false", Variant(false), "false"},
      {"zero", Variant(0), "0"},
      {"integer", Variant(24), "24"},
      {"negative integer", Variant(-1), "-1"},
      {"largest integer", Variant(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {"smallest integer", Variant(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {"real zero", Variant(0.0), "0.0"},
      {"real one", Variant(1.0), "1.0"},
      {"half", Variant(0.5), "0.5"},
      {"negative real", Variant(-2.5), "-2.5"},
      {"small real", Variant(1e-05), "1e-05"},
      {"ten thousandth", Variant(0.0001), "0.0001"},
      {"tenth", Variant(0.1), "0.1"},
      {"third", Variant(1.0 / 3.0), "0.3333333333333333"},
      {"whole real", Variant(1280.0), "1280.0"},
      {"large whole real", Variant(123456789012345.0), "123456789012345.0"},
      {"huge real", Variant(1e16), "1e+16"},
      {"largest real", Variant(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
      {"subnormal real", Variant(std::numeric_limits<double>::denorm_min()), "5e-324"},
      {"string", Variant("English"), "\"English\""},
      {"empty string", Variant(""), "\"\""},
      {"double quote", Variant("say \"hi\""), "\"say \\\"hi\\\"\""},
      {"backslash", Variant("C:\\dir\\"), "\"C:\\\\dir\\\\\""},
      {"line break and tab kept raw", Variant("a\nb\tc\r"), "\"a\nb\tc\r\""},
      {"non-ASCII kept raw", Variant("Größe 日本"), "\"Größe 日本\""},
      {"window size", Variant(Vec2i{1280, 720}), "Vector2i(1280, 720)"},
      {"extreme pair", Variant(Vec2i{std::numeric_limits<int32_t>::min(), -1}), "Vector2i(-2147483648, -1)"},
  };
  for (const GoldenCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(SaveTextForm::WriteValue(Case.Val), Case.Written);
    const auto Back = ParseSingle(Case.Written);
    ASSERT_TRUE(Back.has_value());
    EXPECT_EQ(Back->GetKind(), Case.Val.GetKind());
    EXPECT_EQ(*Back, Case.Val);
  }
}

TEST(SaveTextFormTest, NegativeZeroIsWrittenAsZeroAndStaysReal) {
  EXPECT_EQ(SaveTextForm::WriteValue(Variant(-0.0)), "0.0");
  const auto Back = ParseSingle("0.0");
  ASSERT_TRUE(Back.has_value());
  EXPECT_TRUE(Back->IsReal());
  // -0.0 and 0.0 compare equal, so the sign has to be read from the sign bit.
  EXPECT_FALSE(std::signbit(Back->AsReal()));
}

TEST(SaveTextFormTest, EveryFiniteRealRoundTripsExactly) {
  std::mt19937_64 Random(12345);
  for (int Index = 0; Index < 20000; ++Index) {
    // Taking 64 random bits as a double spreads the values over the whole exponent range, from
    // subnormal to huge, which a uniform range of reals would not.
    double Val = std::bit_cast<double>(Random());
    // NaN and the infinities are left out because the text form has no spelling for them; about 1
    // bit pattern in 2048 is one of these.
    if (!std::isfinite(Val)) continue;
    const auto Back = ParseSingle(SaveTextForm::WriteValue(Val));
    ASSERT_TRUE(Back.has_value()) << SaveTextForm::WriteValue(Val);
    ASSERT_TRUE(Back->IsReal());
    ASSERT_EQ(Back->AsReal(), Val) << SaveTextForm::WriteValue(Val);
  }
}

TEST(SaveTextFormTest, DictionaryLayoutIsExact) {
  SaveDictionary Values;
  Values.Set("Language", "English");
  Values.Set("ScreenResolution", Vec2i{1280, 720});
  Values.Set("Brightness", 0.0);
  EXPECT_EQ(SaveTextForm::WriteDictionary(Values),
            "{\n\"Language\": \"English\",\n\"ScreenResolution\": Vector2i(1280, 720),\n\"Brightness\": 0.0\n}");
  EXPECT_EQ(SaveTextForm::WriteDictionary(SaveDictionary()), "{\n}");
}

TEST(SaveTextFormTest, StartingStoresReadBackEqualAndInOrder) {
  for (const SaveDictionary& Store :
       {StartingValues::MainStore(), StartingValues::PuzzleStore(), StartingValues::ConfigDefaults("fr")}) {
    const auto Back = SaveTextForm::ParseDictionary(SaveTextForm::WriteDictionary(Store));
    ASSERT_TRUE(Back.has_value());
    EXPECT_EQ(*Back, Store);
    // Equality ignores order, so the key order needs its own check.
    EXPECT_EQ(Back->GetKeys(), Store.GetKeys());
  }
}

TEST(SaveTextFormTest, ReaderAcceptsLooserForms) {
  struct Case {
    const char* Text;
    const char* Key;
    Variant Expected;
  };
  // The freedoms are spaces and line breaks between tokens, one trailing comma, leading zeros, a
  // real with a bare exponent or a closing point, and an unknown escape such as \q, which yields
  // the q. Of two equal keys the later value wins.
  const Case Cases[] = {
      {" \t\r\n{ \"a\" \t:\r\n 1 \n} \n", "a", Variant(1)},
      {"{\"a\": 1,}", "a", Variant(1)},
      {"{\"b\": 2, \"a\": true}", "a", Variant(true)},
      {"{\"a\": 1, \"a\": 2}", "a", Variant(2)},
      {"{\"a\": \"\\b\\t\\n\\f\\r\"}", "a", Variant("\b\t\n\f\r")},
      {"{\"a\": \"\\q\\/\\\\\\\"\"}", "a", Variant("q/\\\"")},
      {"{\"a\": Vector2i ( 3 ,-4 )}", "a", Variant(Vec2i{3, -4})},
      {"{\"a\": 1E3}", "a", Variant(1000.0)},
      {"{\"a\": 2e+2}", "a", Variant(200.0)},
      {"{\"a\": 5.}", "a", Variant(5.0)},
      {"{\"a\": -0}", "a", Variant(0)},
      {"{\"a\": 007}", "a", Variant(7)},
      {"{\"line\nkey\": null}", "line\nkey", Variant()},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Text);
    const auto Parsed = SaveTextForm::ParseDictionary(Each.Text);
    ASSERT_TRUE(Parsed.has_value());
    // Get also returns null for an absent key, so without this check the last case, whose value is
    // null, would pass even if its key were lost.
    EXPECT_TRUE(Parsed->Contains(Each.Key));
    EXPECT_EQ(Parsed->Get(Each.Key).GetKind(), Each.Expected.GetKind());
    EXPECT_EQ(Parsed->Get(Each.Key), Each.Expected);
  }
  const auto Empty = SaveTextForm::ParseDictionary("{}");
  ASSERT_TRUE(Empty.has_value());
  EXPECT_TRUE(Empty->IsEmpty());
}

TEST(SaveTextFormTest, ReaderRefusesAnythingElse) {
  // The s suffix keeps embedded zero bytes, at which a plain literal would end.
  // 9223372036854775808 and 2147483648 are each one above the largest 64-bit and 32-bit integer,
  // and 1e400 is beyond a double. The 100000 opening brackets could exhaust the stack of a reader
  // that descends one call per bracket.
  const std::string Cases[] = {
      "",
      "   ",
      "{",
      "}",
      "[]",
      "null",
      "\"a\"",
      "{\"a\" 1}",
      "{\"a\": }",
      "{a: 1}",
      "{1: 2}",
      "{null: 2}",
      "{\"a\": 1 \"b\": 2}",
      "{\"a\": 1,,}",
      "{,}",
      "{\"a\": nul}",
      "{\"a\": True}",
      "{\"a\": 1}x",
      "{\"a\": 1}{}",
      "{\"a\": \"unterminated}",
      "{\"a\": \"x\\",
      "{\"a\": 1e}",
      "{\"a\": 1e+}",
      "{\"a\": -}",
      "{\"a\": +1}",
      "{\"a\": .5}",
      "{\"a\": 0x10}",
      "{\"a\": 1.5.5}",
      "{\"a\": 1e400}",
      "{\"a\": -1e400}",
      "{\"a\": 9223372036854775808}",
      "{\"a\": nan}",
      "{\"a\": inf}",
      "{\"a\": -inf}",
      "{\"a\": Vector2i(1, 2}",
      "{\"a\": Vector2i(1 2)}",
      "{\"a\": Vector2i(1.5, 2)}",
      "{\"a\": Vector2i(2147483648, 0)}",
      "{\"a\": Vector2i}",
      "{\"a\": Vector2(1, 2)}",
      "{\"a\": {}}",
      "{\"a\": [1]}",
      "{\"a\": 1}\0"s,
      "{\"a\"\0: 1}"s,
      "{\"a\": " + std::string(100000, '['),
      "{\"a\": " + std::string(100000, '{'),
  };
  for (const std::string& Text : Cases) {
    SCOPED_TRACE(Text.substr(0, 60));
    EXPECT_FALSE(SaveTextForm::ParseDictionary(Text).has_value());
  }
}

TEST(SaveTextFormTest, EveryCutShortTextIsRefused) {
  const std::string Full = SaveTextForm::WriteDictionary(StartingValues::MainStore());
  // The text ends in its closing brace, so a cut at any smaller length loses it. The bound leaves
  // out the full length, which is valid.
  for (size_t Length = 0; Length < Full.size(); ++Length) {
    ASSERT_FALSE(SaveTextForm::ParseDictionary(std::string_view(Full).substr(0, Length)).has_value())
        << "accepted a text cut at " << Length;
  }
}

// Damaged texts never crash the reader, and whatever it accepts writes out and reads back the same.
TEST(SaveTextFormTest, MutatedTextsAreSafeAndConsistent) {
  SaveDictionary Sample = StartingValues::ConfigDefaults("ja");
  Sample.Set("ScreenResolution", Vec2i{1920, -1080});
  Sample.Set("Odd \"key\" \\", "value\nwith\tcontrols");
  Sample.Set("Small", 1e-05);
  const std::string Valid = SaveTextForm::WriteDictionary(Sample);
  // Made of the format's own characters plus a zero byte and 0xff, so that edits can yield nearly
  // valid text and reach deeper into the reader.
  const std::string Alphabet = "{}[]():,\"\\ \n\t.-+eE0123456789nulltrufalseVector2i\0\xff"s;
  std::mt19937 Random(20240611);
  for (int Round = 0; Round < 30000; ++Round) {
    std::string Text = Valid;
    const int Edits = 1 + static_cast<int>(Random() % 4);
    // Erasing can empty the text, and Random() % 0 would be undefined, hence the check before each
    // edit.
    for (int Edit = 0; Edit < Edits && !Text.empty(); ++Edit) {
      const size_t At = Random() % Text.size();
      const char C = Alphabet[Random() % Alphabet.size()];
      switch (Random() % 3) {
        case 0: Text[At] = C; break;
        case 1: Text.insert(Text.begin() + static_cast<std::ptrdiff_t>(At), C); break;
        default: Text.erase(At, 1 + Random() % 8); break;
      }
    }
    const auto Parsed = SaveTextForm::ParseDictionary(Text);
    // A refusal is a fine answer to damage, so just the accepted texts have to round trip.
    if (!Parsed) continue;
    const auto Again = SaveTextForm::ParseDictionary(SaveTextForm::WriteDictionary(*Parsed));
    ASSERT_TRUE(Again.has_value()) << Text;
    ASSERT_EQ(*Again, *Parsed) << Text;
  }
  for (int Round = 0; Round < 5000; ++Round) {
    // Noise of 0 to 63 bytes; the results are ignored, as the point is that the calls return. The
    // second call adds an opening brace so that the noise is met inside a dictionary.
    std::string Noise(Random() % 64, '\0');
    for (char& C : Noise) C = static_cast<char>(Random());
    SaveTextForm::ParseDictionary(Noise);
    SaveTextForm::ParseDictionary("{" + Noise);
  }
}

}  // namespace
