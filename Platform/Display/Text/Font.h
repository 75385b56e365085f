#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Display/Image/Image.h"

namespace platform {

// A typeface that can be set at any whole pixel size: outline fonts (TTF, OTF, TTC) through
// SDL2_ttf, bitmap fonts (AngelCode ".fnt", text form) through our own reader. None of it needs
// a display. Measuring and rasterising work on UTF-8 text of one line.
class Font {
 public:
  static constexpr const char* FontFolder = "Assets/Fonts/";
  static constexpr const char* FallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  virtual ~Font() = default;

  // "Assets/Fonts/" + file name; ".fnt" is read as a bitmap font, anything else as an outline
  // font. A missing or unreadable font answers the built-in fallback font; the first failure of
  // each font logs one line.
  static std::shared_ptr<Font> Load(std::string_view fileName);
  // An outline or bitmap font file outside the asset tree; null (one log line) on failure.
  static std::shared_ptr<Font> LoadFile(const std::string& path);
  // The built-in fallback, shared; null only when the system lacks the fallback font file.
  static std::shared_ptr<Font> Fallback();

  const std::string& GetName() const { return Name; }
  bool IsFallback() const { return bFallback; }

  // Distance from one line's top to the next line's top at that size.
  virtual int GetLineHeight(int pixelSize) const = 0;
  virtual int MeasureWidth(std::string_view utf8, int pixelSize) const = 0;
  virtual bool HasGlyph(char32_t codepoint, int pixelSize) const = 0;
  // Draws the line's glyphs as white with coverage in alpha into `target`, its top-left corner at
  // (x, y); coverage combines with what is there by taking the larger value.
  virtual void Rasterise(std::string_view utf8, int pixelSize, Image& target, int x, int y) const = 0;

 protected:
  explicit Font(std::string name) : Name(std::move(name)) {}

 private:
  std::string Name;
  bool bFallback = false;
};

}  // namespace platform
