/*
 * Checks how text labels find their font, break text into lines, measure, place, translate and
 * draw it. Expected widths are mostly measured with the label's own font instead of being written
 * as pixel counts, so they don't depend on the exact shapes in a font file. The tests change a
 * label and read the result straight away, without stepping a frame, so a label has to bring its
 * layout up to date by the time it is asked. Drawing is judged by the commands and glyph pictures
 * that a recording canvas collects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Core/Translation.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Platform/Display/Text/Font.h"
#include "Platform/Display/Text/TextLayout.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using namespace platform;

class TextTest : public DisplayTest {
 protected:
  // The fallback font's file is installed under an asset name, so that loading it counts as a real
  // asset font. A failed assertion here keeps the test body from running with a null font.
  void SetUp() override {
    DisplayTest::SetUp();
    InstallFont(Font::FallbackFontPath, "Body.ttf");
    BodyFont = Font::Load("Body.ttf");
    ASSERT_NE(BodyFont, nullptr);
    ASSERT_FALSE(BodyFont->IsFallback());
  }
  TextLabel* MakeLabel(const std::string& text, double width, TextWrap wrap) {
    auto* label = Root().MakeChild<TextLabel>("Text_");
    label->SetFont(BodyFont);
    label->SetFontSize(20);
    label->SetSize({width, 200});
    label->SetWrap(wrap);
    label->SetText(text);
    return label;
  }
  // Measures at size 20, the size MakeLabel sets; the two must change together or the box widths
  // in the tests no longer fit the text.
  int Width(const std::string& text) const { return BodyFont->MeasureWidth(text, 20); }

  std::shared_ptr<Font> BodyFont;
};

TEST_F(TextTest, WordWrapBreaksAtSpacesAndCharacterWrapAnywhere) {
  const std::string text = "hello world hello world";
  // Room for two words with two pixels to spare, but not for a third. The space at the break
  // belongs to neither line.
  const double width = Width("hello world") + 2;
  TextLabel* words = MakeLabel(text, width, TextWrap::Word);
  EXPECT_EQ(words->GetLines(), (std::vector<std::string>{"hello world", "hello world"}));
  EXPECT_EQ(words->GetLineCount(), 2);

  TextLabel* chars = MakeLabel(text, Width("hello wor") + 1, TextWrap::Character);
  const auto lines = chars->GetLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "hello wor");  // broken inside a word
  for (const auto& line : lines) EXPECT_LE(Width(line), Width("hello wor") + 1) << line;

  // Without wrapping only line feeds break.
  TextLabel* plain = MakeLabel("one\ntwo three", 10, TextWrap::None);
  // The box is only 10 pixels wide, yet "two three" stays whole.
  EXPECT_EQ(plain->GetLines(), (std::vector<std::string>{"one", "two three"}));
}

TEST_F(TextTest, WordWiderThanTheBoxIsBrokenAndTheRestContinues) {
  TextLabel* label = MakeLabel("a extraordinarily b", Width("extra") + 1, TextWrap::Word);
  const auto lines = label->GetLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "a");
  for (const auto& line : lines) EXPECT_LE(Width(line), Width("extra") + 1) << line;
  std::string joined;
  for (const auto& line : lines) joined += line;
  // Joined without separators, the pieces must give each letter once and in order: only the spaces
  // where lines broke are gone.
  EXPECT_EQ(joined, "aextraordinarilyb");
}

TEST_F(TextTest, MetricsFollowSizeWidthAndSpacingAtOnce) {
  TextLabel* label = MakeLabel("one two three", 1000, TextWrap::Word);
  const int lineHeight = label->GetLineHeight();
  EXPECT_GT(lineHeight, 20);
  EXPECT_EQ(label->GetLineCount(), 1);
  EXPECT_TRUE(label->FitsOnOneLine());

  // Just wide enough for "three", the widest word, so each word gets a line of its own.
  label->SetSize({Width("three") + 1.0, 200});
  EXPECT_EQ(label->GetLineCount(), 3);
  EXPECT_FALSE(label->FitsOnOneLine());

  // Negative extra spacing draws the lines closer together.
  label->SetLineSpacing(-5);
  // Spacing counts between lines only, not after the last. With a line height of 28, three lines
  // at -5 would be 2 * 23 + 28 = 74 high.
  EXPECT_EQ(label->GetTextSize().y, 2 * (lineHeight - 5) + lineHeight);
  label->SetLineSpacing(3);
  EXPECT_EQ(label->GetTextSize().y, 2 * (lineHeight + 3) + lineHeight);

  // At most two lines show; the count still tells all three.
  label->SetMaxLines(2);
  EXPECT_EQ(label->GetLineCount(), 3);
  EXPECT_EQ(label->GetVisibleLineCount(), 2);
  // The height covers the visible lines only: with a line height of 28, that is 31 + 28 = 59.
  EXPECT_EQ(label->GetTextSize().y, (lineHeight + 3) + lineHeight);

  label->SetFontSize(40);
  EXPECT_GT(label->GetLineHeight(), lineHeight);
  // At double size the words may be wider than the box and break inside, so the exact count
  // depends on the font.
  EXPECT_GE(label->GetLineCount(), 3);
}

TEST_F(TextTest, AlignmentPlacesTheTextBlock) {
  TextLabel* label = MakeLabel("abc", 300, TextWrap::Word);
  label->SetSize({300, 100});
  const Vec2 text = label->GetTextSize();
  label->SetAlignment(HAlign::Right, VAlign::Bottom);
  EXPECT_EQ(label->GetTextPosition(), Vec2(300 - text.x, 100 - text.y));
  label->SetAlignment(HAlign::Center, VAlign::Center);
  // Rounded down so that the text starts on a whole pixel: a text 31 wide in a box of 300 starts
  // at 134, not 134.5.
  EXPECT_EQ(label->GetTextPosition(), Vec2(std::floor((300 - text.x) / 2), std::floor((100 - text.y) / 2)));
}

TEST_F(TextTest, ShadowDrawsBelowTheTextAtItsOffsetAndClippingIsSwitchable) {
  TextLabel* label = MakeLabel("Shadow", 300, TextWrap::Word);
  label->SetColor({1, 1, 1, 0.84});
  label->SetShadow({2, 3}, {0, 0, 0, 1});
  label->SetClipText(true);
  RecordingCanvas canvas;
  DrawCanvasTree(Root(), canvas);
  const auto& commands = canvas.GetCommands();
  // One command for the shadow and one for the text. The shadow has to come first, or it would
  // cover the text.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].DrawColor, Color(0, 0, 0, 1));
  EXPECT_EQ(commands[1].DrawColor, Color(1, 1, 1, 0.84));
  EXPECT_EQ(commands[0].LocalRect.position - commands[1].LocalRect.position, Vec2(2, 3));
  EXPECT_EQ(commands[1].LocalRect.size, label->GetTextSize());
  EXPECT_TRUE(commands[1].bClipped);
  // The clip is the label's whole box, not the smaller rectangle of the text.
  EXPECT_EQ(commands[1].Clip, Rect2({0, 0}, {300, 200}));

  // The run holds glyph coverage: some pixels are opaque, some are not.
  const Image* glyphs = commands[1].DrawnTexture->GetPixels();
  ASSERT_NE(glyphs, nullptr);
  int covered = 0;
  // Steps through the fourth byte of each pixel, its alpha. The two limits below rule out both an
  // empty picture and a solid block.
  for (size_t i = 3; i < glyphs->Pixels.size(); i += 4) covered += glyphs->Pixels[i] > 128;
  EXPECT_GT(covered, 10);
  EXPECT_LT(covered, glyphs->Width * glyphs->Height);

  label->SetClipText(false);
  label->ClearShadow();
  canvas.Clear();
  DrawCanvasTree(Root(), canvas);
  ASSERT_EQ(canvas.GetCommands().size(), 1u);
  EXPECT_FALSE(canvas.GetCommands()[0].bClipped);
}

TEST_F(TextTest, CjkTextIsMeasuredWithACjkFontAndBreaksBetweenIdeographs) {
  const std::shared_ptr<Font> cjk = Font::LoadFile(CjkFontPath);
  ASSERT_NE(cjk, nullptr);
  const std::string text = "你好世界，森林公园";
  EXPECT_TRUE(cjk->HasGlyph(U'森', 20));
  EXPECT_FALSE(BodyFont->HasGlyph(U'森', 20));
  const int oneWidth = cjk->MeasureWidth("森", 20);
  EXPECT_GE(oneWidth, 15);
  // Eight ideographs and a full-width comma, all equally wide; the tolerance allows one pixel of
  // rounding for each.
  EXPECT_NEAR(cjk->MeasureWidth(text, 20), 9 * oneWidth, 9);

  auto* label = Root().MakeChild<TextLabel>();
  label->SetFont(cjk);
  label->SetFontSize(20);
  label->SetWrap(TextWrap::Word);
  // Four characters fit on a line and a fifth does not, so nine need three lines although the text
  // has no space to break at.
  label->SetSize({oneWidth * 4.5, 100});
  label->SetText(text);
  const auto lines = label->GetLines();
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "你好世界");
  // Counts characters, not bytes: in UTF-8 this text takes 27 bytes.
  EXPECT_EQ(label->GetShownCharacterCount(), 9);
}

TEST_F(TextTest, LoadsOfOneFontShareItWhileItIsHeld) {
  EXPECT_EQ(Font::Load("Body.ttf"), BodyFont);
  // The glyph is missing now, so finding it further down proves that the file was read again.
  EXPECT_FALSE(BodyFont->HasGlyph(U'\u4e2d', 20));
  // This must be the last reference. The font is read anew only because Font::Load keeps none of
  // its own that would hold it alive.
  BodyFont.reset();
  // Released by all, it is read again from the file, which may have changed meanwhile.
  InstallFont(CjkFontPath, "Body.ttf");
  const std::shared_ptr<Font> again = Font::Load("Body.ttf");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->HasGlyph(U'\u4e2d', 20));
}

TEST_F(TextTest, MissingAssetFontFallsBackToTheBuiltInFont) {
  const std::shared_ptr<Font> font = Font::Load("im-fell-great-primer.roman.ttf");
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->IsFallback());
  EXPECT_EQ(Log::Captured().size(), 1u) << LogText();
  EXPECT_TRUE(LogContains("Assets/Fonts/im-fell-great-primer.roman.ttf"));
  EXPECT_GT(font->MeasureWidth("abc", 20), 0);
  // Every text asks again; each missing font is told once.
  for (int text = 0; text < 5; ++text) EXPECT_TRUE(Font::Load("im-fell-great-primer.roman.ttf")->IsFallback());
  Font::Load("kraskario.regular.ttf");
  Font::Load("kraskario.regular.ttf");
  // Eight loads of two missing fonts leave two lines in the log.
  EXPECT_EQ(Log::Captured().size(), 2u) << LogText();
  EXPECT_TRUE(LogContains("Assets/Fonts/kraskario.regular.ttf"));

  // A label without a font uses it too.
  auto* label = Root().MakeChild<TextLabel>();
  label->SetText("text");
  EXPECT_EQ(label->GetLineCount(), 1);
  EXPECT_GT(label->GetLineHeight(), 0);
}

TEST_F(TextTest, TranslationKeyShowsItsTranslationAndFollowsTheLocale) {
  Translation::SetCatalogueForTests("en", {{"INGAMETEXT_125", "The gate is locked."}});
  Translation::SetCatalogueForTests("fr", {{"INGAMETEXT_125", "La grille est fermée à clé."}});
  Translation::SetCatalogueForTests("ru", {{"INGAMETEXT_125", "Ворота заперты."}});
  Translation::SetLocale("en");
  TextLabel* label = MakeLabel("INGAMETEXT_125", 1000, TextWrap::Word);
  // The label keeps the key as its text and looks up the translation for display, which lets it
  // follow a later change of locale.
  EXPECT_EQ(label->GetText(), "INGAMETEXT_125");
  EXPECT_EQ(label->GetShownText(), "The gate is locked.");
  const int englishWidth = static_cast<int>(label->GetTextSize().x);

  Translation::SetLocale("fr");
  EXPECT_EQ(label->GetShownText(), "La grille est fermée à clé.");
  EXPECT_EQ(label->GetShownCharacterCount(), 27);  // accented letters count once
  // The label itself was not touched: the change of locale alone must make it measure its text
  // again.
  EXPECT_NE(static_cast<int>(label->GetTextSize().x), englishWidth);
  Translation::SetLocale("ru");
  EXPECT_EQ(label->GetShownCharacterCount(), 15);

  // A literal text without a translation shows as it is; translation can be switched off.
  label->SetText("Ranger");
  EXPECT_EQ(label->GetShownText(), "Ranger");
  label->SetText("INGAMETEXT_125");
  // The key has a translation in the current locale, so only the switch can make it show as it is.
  label->SetAutoTranslate(false);
  EXPECT_EQ(label->GetShownText(), "INGAMETEXT_125");
}

TEST_F(TextTest, EmptyTextHasNoLinesAndDrawsNothing) {
  TextLabel* label = MakeLabel("", 100, TextWrap::Word);
  // Empty text counts as no line at all, not as one blank line with a height.
  EXPECT_EQ(label->GetLineCount(), 0);
  EXPECT_EQ(label->GetTextSize(), Vec2(0, 0));
  RecordingCanvas canvas;
  DrawCanvasTree(Root(), canvas);
  EXPECT_TRUE(canvas.GetCommands().empty());
}

}  // namespace
}  // namespace display_tests
