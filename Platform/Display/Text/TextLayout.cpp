/*
 * Splits text at line feeds into paragraphs and fills lines greedily, measuring each longer
 * candidate with the font. LayoutText decodes a paragraph to code points for wrapping, and
 * LineBreaker encodes finished lines back to UTF-8 and appends them to the result vector. Without
 * wrapping, a paragraph's bytes are copied and measured directly.
 */
#include "Platform/Display/Text/TextLayout.h"

#include "Platform/Display/Text/Font.h"
#include "Platform/Display/Text/Utf8.h"

namespace platform {

namespace {

class LineBreaker {
 public:
  LineBreaker(const Font& font, int pixelSize, double maxWidth, std::vector<TextLine>& out)
      : TextFont(font), Size(pixelSize), MaxWidth(maxWidth), Out(out) {}

  int Width(const std::u32string& text) const { return TextFont.MeasureWidth(Utf8::Encode(text), Size); }
  bool Fits(const std::u32string& text) const { return Width(text) <= MaxWidth; }

  // Trims before measuring, so Width matches the stored text. An empty line is pushed too, which
  // keeps blank paragraphs visible.
  void Emit(std::u32string line) {
    while (!line.empty() && Utf8::IsSpace(line.back())) line.pop_back();
    Out.push_back({Utf8::Encode(line), Width(line)});
  }

  // Any character may start a new line.
  void BreakAnywhere(const std::u32string& paragraph) {
    std::u32string line;
    for (char32_t c : paragraph) {
      if (line.empty() && Utf8::IsSpace(c)) continue;
      std::u32string candidate = line + c;
      // The check for an empty line lets one character wider than MaxWidth stand alone instead of
      // emitting an empty line before it.
      if (!line.empty() && !Fits(candidate)) {
        Emit(std::move(line));
        line.clear();
        if (Utf8::IsSpace(c)) continue;
        candidate = std::u32string(1, c);
      }
      line = std::move(candidate);
    }
    Emit(std::move(line));
  }

  // Words are runs of non-space characters; each ideograph is a word of its own.
  void BreakAtWords(const std::u32string& paragraph) {
    std::vector<std::u32string> pieces;  // words and space runs, in order
    for (char32_t c : paragraph) {
      const bool bSpace = Utf8::IsSpace(c);
      const bool bAlone = Utf8::IsBreakAnywhere(c);
      // A piece ends where space turns to non-space or back, and around an ideograph: "ab  c"
      // gives "ab", "  ", "c".
      if (pieces.empty() || bAlone || Utf8::IsBreakAnywhere(pieces.back().back()) ||
          bSpace != Utf8::IsSpace(pieces.back().back())) {
        pieces.emplace_back();
      }
      pieces.back() += c;
    }
    std::u32string line;
    for (const std::u32string& piece : pieces) {
      if (Utf8::IsSpace(piece.front())) {
        // Spaces join unmeasured; the next word's candidate counts them, and Emit trims them if
        // that word moves down.
        if (!line.empty()) line += piece;
        continue;
      }
      std::u32string candidate = line + piece;
      if (Fits(candidate)) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) Emit(std::move(line));
      line.clear();
      if (Fits(piece)) {
        line = piece;
        continue;
      }
      // Too wide on its own: break it anywhere and go on after its last part.
      std::vector<TextLine> parts;
      // Parts go to a separate vector so the last one stays open for more words. With room for
      // four equal characters, "abcdefghij k" emits "abcd" and "efgh", then continues "ij" into
      // "ij k".
      LineBreaker(TextFont, Size, MaxWidth, parts).BreakAnywhere(piece);
      for (size_t i = 0; i + 1 < parts.size(); ++i) Out.push_back(parts[i]);
      if (!parts.empty()) line = Utf8::Decode(parts.back().Text);
    }
    Emit(std::move(line));
  }

 private:
  const Font& TextFont;
  int Size;
  double MaxWidth;
  std::vector<TextLine>& Out;
};

}  // namespace

std::vector<TextLine> LayoutText(const Font& font, int pixelSize, std::string_view text, double maxWidth,
                                 TextWrap wrap) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  const bool bWraps = wrap != TextWrap::None && maxWidth > 0.0;
  LineBreaker breaker(font, pixelSize, maxWidth, lines);
  size_t start = 0;
  // The <= gives text ending in a line feed its last empty line: "a\n" yields "a" and "".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (!bWraps) {
      lines.push_back({std::string(paragraph), font.MeasureWidth(paragraph, pixelSize)});
    } else if (wrap == TextWrap::Word) {
      breaker.BreakAtWords(Utf8::Decode(paragraph));
    } else {
      breaker.BreakAnywhere(Utf8::Decode(paragraph));
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
