/*
 * Checks bitmap fonts from the text description through loading to measuring and drawing. Tests
 * that load by name first write the description, and where wanted its page picture, into the
 * fixture's asset folder; the parser tests hand text straight to BitmapFontData::Parse. The last
 * test parses damaged copies of the sample and draws with whatever was accepted, so page indexes
 * and glyph rectangles are put to use as well as inspected.
 */
#include <gtest/gtest.h>

#include <random>

#include "Platform/Display/Text/BitmapFont.h"
#include "Platform/Display/Text/Font.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using namespace platform;

// At its native size 8, A advances 5 and B 6, and the pair is drawn closer by 1. The widths and
// heights expected below follow from these numbers.
const char* const SampleFnt =
    "info face=\"Test\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1\n"
    "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1 packed=0\n"
    "page id=0 file=\"test_0.png\"\n"
    "chars count=2\n"
    "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n"
    "char id=66 x=4 y=0 width=4 height=8 xoffset=1 yoffset=1 xadvance=6 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-1\n";

class BitmapFontTest : public DisplayTest {
 protected:
  void InstallSample() {
    Image page(16, 8);
    for (int y = 0; y < 8; ++y) {
      // Only the left 8 of the 16 columns are painted, which is just the two glyph cells: x 0 to 3
      // for A and 4 to 7 for B.
      for (int x = 0; x < 8; ++x) SetPixel(page, x, y, 255, 255, 255, 255);
    }
    WriteAssetPng("Assets/Fonts/test_0.png", page);
    WriteAssetText("Assets/Fonts/Test.fnt", SampleFnt);
  }
};

TEST_F(BitmapFontTest, ReadsGlyphsKerningAndScalesToAnyPixelSize) {
  InstallSample();
  const std::shared_ptr<Font> font = Font::Load("Test.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_FALSE(font->IsFallback());
  EXPECT_EQ(font->GetLineHeight(8), 10);
  // A's advance, the kerning and B's advance make 10; size 16 is twice the native size, so the
  // width becomes 20.
  EXPECT_EQ(font->MeasureWidth("AB", 8), 5 - 1 + 6);
  EXPECT_EQ(font->MeasureWidth("AB", 16), 20);
  EXPECT_EQ(font->GetLineHeight(16), 20);
  EXPECT_TRUE(font->HasGlyph(U'A', 8));
  EXPECT_FALSE(font->HasGlyph(U'Z', 8));
  EXPECT_EQ(font->MeasureWidth("AZ", 8), 5);  // glyphs it lacks take no room

  Image target(20, 12);
  font->Rasterise("A", 8, target, 0, 0);
  // With a y offset of 1 the glyph covers columns 0 to 3 and rows 1 to 8, so row 0 stays empty.
  EXPECT_EQ(target.PixelAt(0, 0)[3], 0);    // above the y offset
  EXPECT_EQ(target.PixelAt(1, 1)[3], 255);  // inside the glyph
  EXPECT_EQ(target.PixelAt(6, 3)[3], 0);    // beyond its width
}

TEST_F(BitmapFontTest, MissingPageImageFallsBack) {
  // The description is written without its page picture. Load still answers a font, marked as the
  // fallback, and the log names the picture that was not found.
  WriteAssetText("Assets/Fonts/Test.fnt", SampleFnt);
  const std::shared_ptr<Font> font = Font::Load("Test.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->IsFallback());
  EXPECT_TRUE(LogContains("test_0.png"));
}

TEST_F(BitmapFontTest, ParserRefusesWhatCannotWork) {
  struct Case {
    const char* Name;
    std::string Text;
    bool bUsable;
  };
  // The refused cases lack a usable page or are left without a usable glyph. The last case must be
  // accepted despite its damage: the overlong x has to end up no greater than MaxValue, and the
  // later size of -8 must still leave Size above zero.
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"no pages", "info size=8\nchar id=65 width=4 height=8 xadvance=5\n", false},
      {"page outside its folder", "info size=8\npage id=0 file=\"../secret.png\"\nchar id=65 width=1 xadvance=1\n", false},
      {"absolute page", "info size=8\npage id=0 file=\"/etc/x.png\"\nchar id=65 width=1 xadvance=1\n", false},
      {"glyph on a missing page", "info size=8\npage id=0 file=\"a.png\"\nchar id=65 width=1 page=3\n", false},
      {"negative glyph size dropped", "info size=8\npage id=0 file=\"a.png\"\nchar id=65 width=-4\n", false},
      {"page id out of range", "info size=8\npage id=999999 file=\"a.png\"\nchar id=65 page=999999\n", false},
      {"size from line height", "common lineHeight=12\npage id=0 file=\"a.png\"\nchar id=65 width=1 xadvance=2\n", true},
      {"unterminated quote and junk", "info face=\"abc size=8\n\x01\x02 = = =\npage id=0 file=\"a.png\npage id=0 file=a.png\nchar id=65 x=99999999999999999999 xadvance=3\ninfo size=-8\n", true},
  };
  for (const Case& c : cases) {
    const auto data = BitmapFontData::Parse(c.Text);
    EXPECT_EQ(data.has_value(), c.bUsable) << c.Name;
    if (data) {
      EXPECT_GT(data->Size, 0) << c.Name;
      for (const auto& [id, glyph] : data->Glyphs) {
        EXPECT_LE(glyph.X, BitmapFontData::MaxValue) << c.Name;
        EXPECT_LT(static_cast<size_t>(glyph.Page), data->Pages.size()) << c.Name;
      }
    }
  }
}

TEST_F(BitmapFontTest, IdeographsKeepTheirOwnCodes) {
  const auto data = BitmapFontData::Parse(
      "info size=16\r\npage id=0 file=\"cjk.png\"\r\nchar id=20013 width=8 xadvance=9\r\n"
      "char id=25991 width=8 xadvance=9\r\nchar id=1114112 width=8 xadvance=9\r\n"
      "kerning first=20013 second=25991 amount=-1\r\n");
  ASSERT_TRUE(data);
  // 1114112 is 0x110000, one past the last Unicode code point. Clamping it to 0x10FFFF would show
  // up here as a third glyph.
  EXPECT_EQ(data->Glyphs.size(), 2u) << "a code beyond Unicode is dropped, not clamped onto another";
  EXPECT_EQ(data->Glyphs.count(U'\u4E2D'), 1u);
  EXPECT_EQ(data->Glyphs.count(U'\u6587'), 1u);
  ASSERT_EQ(data->Kerning.count({U'\u4E2D', U'\u6587'}), 1u);
  EXPECT_EQ(data->Kerning.at({U'\u4E2D', U'\u6587'}), -1);
}

// Mutated and truncated descriptions must never crash the reader or break its invariants.
TEST_F(BitmapFontTest, ParserSurvivesMutatedInput) {
  // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
  std::mt19937 random(1234);
  const std::string base = SampleFnt;
  const std::string alphabet = " =\"\n\t-0123456789xyidpagecharfilekerningsize\xff\x80";
  for (int round = 0; round < 3000; ++round) {
    // The remainder by size + 1 lets the cut keep anything from nothing to the whole sample.
    std::string text = base.substr(0, random() % (base.size() + 1));
    const int edits = 1 + random() % 8;
    // An erase can empty the text; the second condition then stops the loop before a remainder by
    // zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        default: text.erase(at, 1); break;
      }
    }
    const auto data = BitmapFontData::Parse(text);
    // Refusing damaged text is a valid answer; the checks below bind only what was accepted.
    if (!data) continue;
    ASSERT_GT(data->Size, 0);
    ASSERT_LE(data->Pages.size(), static_cast<size_t>(BitmapFontData::MaxPages));
    for (const auto& [id, glyph] : data->Glyphs) {
      ASSERT_LT(static_cast<size_t>(glyph.Page), data->Pages.size());
      ASSERT_FALSE(data->Pages[static_cast<size_t>(glyph.Page)].empty());
      ASSERT_GE(glyph.Width, 0);
    }
    // Drawing with the result touches only the target, whatever the glyph rectangles say.
    BitmapFont font("fuzz", *data, std::vector<Image>(data->Pages.size(), Image(8, 8)));
    // The pages are 8 x 8 while the sample describes 16 x 8, so glyph rectangles can reach past
    // their page. The negative origin and the sizes 1 to 40 also push glyphs over the edges of the
    // target.
    Image target(16, 16);
    font.Rasterise("AB\xc3\xa9", 1 + static_cast<int>(random() % 40), target, -3, -3);
    font.MeasureWidth("ABBA", 12);
  }
}

}  // namespace
}  // namespace display_tests
