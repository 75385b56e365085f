#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font;

enum class TextWrap {
  None,       // lines break only at line feeds
  Word,       // at spaces (and between ideographs); a word wider than the box breaks anywhere
  Character,  // at any character
};

struct TextLine {
  std::string Text;
  int Width = 0;
};

// Breaks text into lines no wider than `maxWidth` pixels (no limit when it is 0 or less, or the
// wrap is None). Line feeds always break; spaces where a line breaks are dropped.
std::vector<TextLine> LayoutText(const Font& font, int pixelSize, std::string_view text, double maxWidth,
                                 TextWrap wrap);

}  // namespace platform
