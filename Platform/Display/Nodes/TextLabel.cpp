/*
 * Turns a string into a cached picture of its glyphs and draws it aligned in the control's box.
 * The text becomes ShownText through translation, CurrentLayout breaks that into lines,
 * GlyphTexture rasterises the visible ones, and Draw places the result. The setters never touch
 * the two caches: each cache stores the inputs it was made from and compares them at its next use.
 * An input added to the layout or the rasterising must therefore join that comparison too.
 */
#include "Platform/Display/Nodes/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Canvas.h"
#include "Platform/Core/Translation.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Text/Font.h"
#include "Platform/Display/Text/Utf8.h"

namespace platform {

TextLabel::TextLabel(std::string name) : Control(std::move(name)) {
  Translation::AddLocaleListener(this, [this] { Retranslate(); });
}

TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string text) {
  Text = std::move(text);
  Retranslate();
}

void TextLabel::SetAutoTranslate(bool translate) {
  bAutoTranslate = translate;
  Retranslate();
}

// Text keeps the source string, so a change of locale translates from it again and not from an
// earlier translation.
void TextLabel::Retranslate() { ShownText = bAutoTranslate && !Text.empty() ? Translation::Translate(Text) : Text; }

void TextLabel::SetFont(std::shared_ptr<Font> font) { TextFont = std::move(font); }

void TextLabel::SetFontSize(int pixels) { FontSize = std::max(pixels, 1); }

void TextLabel::SetShadow(Vec2 offsetPixels, const Color& color) {
  bShadow = true;
  ShadowOffset = offsetPixels;
  ShadowColor = color;
}

// May be null when there is no fallback font either; the callers then report no lines, no height
// and no fit.
const Font* TextLabel::ActiveFont() const {
  if (TextFont) return TextFont.get();
  return Font::Fallback().get();
}

// The reference points into the cache, so its lines last only until a later call finds a changed
// input.
const TextLabel::Layout& TextLabel::CurrentLayout() const {
  const Font* font = ActiveFont();
  const double width = GetSize().x;
  Layout& layout = CachedLayout;
  if (layout.ForText != ShownText || layout.ForFont != font || layout.ForSize != FontSize ||
      layout.ForWidth != width || layout.ForWrap != Wrap) {
    layout.ForText = ShownText;
    layout.ForFont = font;
    layout.ForSize = FontSize;
    layout.ForWidth = width;
    layout.ForWrap = Wrap;
    layout.Lines = font ? LayoutText(*font, FontSize, ShownText, width, Wrap) : std::vector<TextLine>{};
  }
  return layout;
}

int TextLabel::GetLineCount() const { return static_cast<int>(CurrentLayout().Lines.size()); }

int TextLabel::GetVisibleLineCount() const { return VisibleOf(GetLineCount()); }

// A MaxLines of 0 or less means no limit: five lines stay five with 0, and become three with 3.
int TextLabel::VisibleOf(int lineCount) const { return MaxLines > 0 ? std::min(lineCount, MaxLines) : lineCount; }

int TextLabel::GetLineHeight() const {
  const Font* font = ActiveFont();
  return font ? font->GetLineHeight(FontSize) : 0;
}

// Lines overlap with a large negative spacing, but never run backwards.
int TextLabel::LineStep() const { return std::max(GetLineHeight() + LineSpacing, 0); }

Vec2 TextLabel::GetTextSize() const {
  const int visible = GetVisibleLineCount();
  if (visible == 0) return {};
  int widest = 0;
  const auto& lines = CurrentLayout().Lines;
  for (int i = 0; i < visible; ++i) widest = std::max(widest, lines[static_cast<size_t>(i)].Width);
  // The last line counts its full height and the others only their step: three lines of height 20
  // with spacing -5 give 2 * 15 + 20 = 50.
  return {static_cast<double>(widest), static_cast<double>((visible - 1) * LineStep() + GetLineHeight())};
}

bool TextLabel::FitsOnOneLine() const {
  const Font* font = ActiveFont();
  // Tests the text before wrapping, so an explicit line break rules it out whatever its width.
  if (font == nullptr || ShownText.find('\n') != std::string::npos) return false;
  return font->MeasureWidth(ShownText, FontSize) <= GetSize().x;
}

int TextLabel::GetShownCharacterCount() const { return static_cast<int>(Utf8::CountCodepoints(ShownText)); }

std::vector<std::string> TextLabel::GetLines() const {
  std::vector<std::string> out;
  for (const TextLine& line : CurrentLayout().Lines) out.push_back(line.Text);
  return out;
}

Vec2 TextLabel::GetTextPosition() const { return TextPositionFor(GetTextSize()); }

Vec2 TextLabel::TextPositionFor(Vec2 text) const {
  const Vec2 box = GetSize();
  // Centring rounds down to whole pixels: 7 free pixels put the text at 3. Text larger than its
  // box has negative free space, so -7 gives -4 and it sticks out on both sides.
  auto place = [](double free, int where) { return where == 0 ? 0.0 : where == 1 ? std::floor(free / 2.0) : free; };
  return {place(box.x - text.x, Horizontal == HAlign::Left ? 0 : Horizontal == HAlign::Center ? 1 : 2),
          place(box.y - text.y, Vertical == VAlign::Top ? 0 : Vertical == VAlign::Center ? 1 : 2)};
}

std::shared_ptr<Texture> TextLabel::GlyphTexture() const {
  const Layout& layout = CurrentLayout();
  Rasterised& cache = CachedGlyphs;
  const int visible = VisibleOf(static_cast<int>(layout.Lines.size()));
  // Compared in place: this runs at every draw of the label.
  const auto linesBegin = layout.Lines.begin(), linesEnd = layout.Lines.begin() + visible;
  // Colour, shadow and vertical alignment are left out because they do not change the picture. The
  // box's width counts only through the lines it produces, so a resize that breaks them alike
  // keeps the texture.
  const bool bSame = cache.Glyphs && cache.ForSpacing == LineSpacing && cache.ForAlign == Horizontal &&
                     cache.ForMaxLines == MaxLines &&
                     std::equal(linesBegin, linesEnd, cache.Lines.begin(), cache.Lines.end(),
                                [](const TextLine& a, const TextLine& b) { return a.Text == b.Text && a.Width == b.Width; }) &&
                     cache.ForFont == layout.ForFont && cache.ForSize == FontSize;
  if (bSame) return cache.Glyphs;
  const std::vector<TextLine> lines(linesBegin, linesEnd);

  const Vec2 size = GetTextSize();
  // Text without a whole pixel of area has no picture, and Draw then returns before it pushes a
  // clip.
  if (size.x < 1.0 || size.y < 1.0 || layout.ForFont == nullptr) {
    cache.Glyphs.reset();
    return nullptr;
  }
  Image glyphs(static_cast<int>(size.x), static_cast<int>(size.y));
  // Only the colour channels are set, to white; the real colour comes at draw time, so one picture
  // serves both the shadow and the text.
  for (size_t i = 0; i < glyphs.Pixels.size(); i += 4) glyphs.Pixels[i] = glyphs.Pixels[i + 1] = glyphs.Pixels[i + 2] = 255;
  for (int i = 0; i < visible; ++i) {
    const TextLine& line = lines[static_cast<size_t>(i)];
    // The picture is as wide as the widest visible line, so this is never negative: a line of 60
    // in a picture of 100 is centred at x = 20.
    const int free = glyphs.Width - line.Width;
    const int x = Horizontal == HAlign::Left ? 0 : Horizontal == HAlign::Center ? free / 2 : free;
    layout.ForFont->Rasterise(line.Text, FontSize, glyphs, x, i * LineStep());
  }
  cache.ForFont = layout.ForFont;
  cache.ForSize = FontSize;
  cache.Lines = lines;
  cache.ForSpacing = LineSpacing;
  cache.ForAlign = Horizontal;
  cache.ForMaxLines = MaxLines;
  cache.Glyphs = Texture::FromImage(std::move(glyphs));
  return cache.Glyphs;
}

void TextLabel::Draw(Canvas& canvas) const {
  const std::shared_ptr<Texture> glyphs = GlyphTexture();
  if (!glyphs) return;
  if (bClipText) canvas.PushClip({{0, 0}, GetSize()});
  // The glyph picture is exactly as large as the visible text.
  const Vec2 position = TextPositionFor(glyphs->GetSize());
  // The shadow goes first so that the text covers it where they overlap.
  if (bShadow) canvas.DrawTextRun(*glyphs, position + ShadowOffset, ShadowColor);
  canvas.DrawTextRun(*glyphs, position, TextColor);
  if (bClipText) canvas.PopClip();
}

}  // namespace platform
