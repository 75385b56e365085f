#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Display/Text/TextLayout.h"

namespace platform {

class Font;
class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A text label over its rectangle. Its text may be a translation key: with automatic translation
// on (the default) it shows the key's translation and translates again when the locale changes.
// Every metric is computed on demand from the current text, font, size and width, so it is
// right at once after any of them changes.
class TextLabel : public Control {
 public:
  static constexpr int DefaultFontSize = 16;

  explicit TextLabel(std::string name = "TextLabel");
  ~TextLabel() override;

  void SetText(std::string text);
  const std::string& GetText() const { return Text; }  // as set (the key, not its translation)
  const std::string& GetShownText() const { return ShownText; }
  void SetAutoTranslate(bool translate);
  bool IsAutoTranslating() const { return bAutoTranslate; }

  // Null falls back to the built-in font.
  void SetFont(std::shared_ptr<Font> font);
  const std::shared_ptr<Font>& GetFont() const { return TextFont; }
  void SetFontSize(int pixels);  // at least 1
  int GetFontSize() const { return FontSize; }

  void SetWrap(TextWrap wrap) { Wrap = wrap; }
  TextWrap GetWrap() const { return Wrap; }
  void SetClipText(bool clip) { bClipText = clip; }
  bool IsClippingText() const { return bClipText; }
  void SetMaxLines(int lines) { MaxLines = lines; }  // 0 or less: every line shows
  int GetMaxLines() const { return MaxLines; }
  void SetAlignment(HAlign horizontal, VAlign vertical) {
    Horizontal = horizontal;
    Vertical = vertical;
  }
  HAlign GetHAlign() const { return Horizontal; }
  VAlign GetVAlign() const { return Vertical; }
  void SetLineSpacing(int pixels) { LineSpacing = pixels; }  // extra space between lines, may be negative
  int GetLineSpacing() const { return LineSpacing; }

  void SetColor(const Color& color) { TextColor = color; }
  const Color& GetColor() const { return TextColor; }
  void SetShadow(Vec2 offsetPixels, const Color& color);
  void ClearShadow() { bShadow = false; }
  bool HasShadow() const { return bShadow; }
  Vec2 GetShadowOffset() const { return ShadowOffset; }
  const Color& GetShadowColor() const { return ShadowColor; }

  // Metrics of the shown text.
  int GetLineCount() const;         // all wrapped lines
  int GetVisibleLineCount() const;  // at most the maximum lines
  int GetLineHeight() const;        // of the font at the current size, without the extra spacing
  Vec2 GetTextSize() const;         // widest visible line and the height of the visible lines
  bool FitsOnOneLine() const;       // the whole shown text, unwrapped, fits the width
  int GetShownCharacterCount() const;  // characters of the shown (translated) text
  std::vector<std::string> GetLines() const;  // all wrapped lines
  // Top-left corner of the visible text block inside the rectangle.
  Vec2 GetTextPosition() const;

  void Draw(Canvas& canvas) const override;

 private:
  struct Layout {
    std::string ForText;
    const Font* ForFont = nullptr;
    int ForSize = 0;
    double ForWidth = 0.0;
    TextWrap ForWrap = TextWrap::None;
    std::vector<TextLine> Lines;
  };
  struct Rasterised {
    const Font* ForFont = nullptr;
    int ForSize = 0;
    std::vector<TextLine> Lines;
    int ForSpacing = 0;
    HAlign ForAlign = HAlign::Left;
    int ForMaxLines = 0;
    std::shared_ptr<Texture> Glyphs;
  };

  const Font* ActiveFont() const;
  const Layout& CurrentLayout() const;
  int LineStep() const;
  Vec2 TextPositionFor(Vec2 textSize) const;
  int VisibleOf(int lineCount) const;
  void Retranslate();
  std::shared_ptr<Texture> GlyphTexture() const;

  std::string Text;
  std::string ShownText;
  bool bAutoTranslate = true;
  std::shared_ptr<Font> TextFont;
  int FontSize = DefaultFontSize;
  TextWrap Wrap = TextWrap::None;
  bool bClipText = false;
  int MaxLines = 0;
  HAlign Horizontal = HAlign::Left;
  VAlign Vertical = VAlign::Top;
  int LineSpacing = 0;
  Color TextColor;
  bool bShadow = false;
  Vec2 ShadowOffset;
  Color ShadowColor{0.0, 0.0, 0.0, 1.0};

  mutable Layout CachedLayout;
  mutable Rasterised CachedGlyphs;
};

}  // namespace platform
