#pragma once

#include <map>
#include <string>

#include "Platform/Display/Text/Font.h"

struct _TTF_Font;

namespace platform {

// An outline font kept in memory; SDL2_ttf opens it once per pixel size in use.
class TtfFont final : public Font {
 public:
  // Null when SDL2_ttf cannot read the bytes.
  static std::shared_ptr<TtfFont> FromBytes(std::string name, std::string bytes);
  ~TtfFont() override;

  int GetLineHeight(int pixelSize) const override;
  int MeasureWidth(std::string_view utf8, int pixelSize) const override;
  bool HasGlyph(char32_t codepoint, int pixelSize) const override;
  void Rasterise(std::string_view utf8, int pixelSize, Image& target, int x, int y) const override;

  TtfFont(std::string name, std::string bytes) : Font(std::move(name)), Bytes(std::move(bytes)) {}

 private:
  _TTF_Font* AtSize(int pixelSize) const;

  std::string Bytes;  // SDL2_ttf reads from this memory for as long as the font lives
  mutable std::map<int, _TTF_Font*> Sizes;
};

}  // namespace platform
