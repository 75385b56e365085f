#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Display/Text/Font.h"

namespace platform {

// The contents of an AngelCode bitmap font description in its text form.
struct BitmapFontData {
  struct Glyph {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int XOffset = 0, YOffset = 0, XAdvance = 0;
    int Page = 0;
  };
  int Size = 0;        // the size the glyphs were drawn at, in pixels
  int LineHeight = 0;
  int Base = 0;
  std::vector<std::string> Pages;  // page image file names, by page id
  std::unordered_map<char32_t, Glyph> Glyphs;
  std::map<std::pair<char32_t, char32_t>, int> Kerning;

  // Reads the text form. Any input is safe: unknown lines and keys are skipped, numbers are
  // bounded, glyphs pointing at missing pages and overlong tables are dropped. Nullopt when no
  // usable font remains (no page, no glyph or no size).
  static std::optional<BitmapFontData> Parse(std::string_view text);

  static constexpr int MaxPages = 64;
  static constexpr size_t MaxGlyphs = 65536;
  static constexpr size_t MaxKerningPairs = 65536;
  static constexpr int MaxValue = 16384;
};

// A bitmap font scaled to any pixel size from the size its glyphs were drawn at.
class BitmapFont final : public Font {
 public:
  // Reads "<folder>/<name>" from the asset tree and its page images beside it; null on failure.
  static std::shared_ptr<BitmapFont> LoadAsset(const std::string& assetPath);
  BitmapFont(std::string name, BitmapFontData data, std::vector<Image> pages);

  int GetLineHeight(int pixelSize) const override;
  int MeasureWidth(std::string_view utf8, int pixelSize) const override;
  bool HasGlyph(char32_t codepoint, int pixelSize) const override;
  void Rasterise(std::string_view utf8, int pixelSize, Image& target, int x, int y) const override;

 private:
  double ScaleFor(int pixelSize) const;

  BitmapFontData Data;
  std::vector<Image> Pages;
};

}  // namespace platform
