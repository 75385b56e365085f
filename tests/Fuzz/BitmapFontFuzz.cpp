// The bitmap font reader. What it accepts keeps the bounds its interface promises: every glyph
// sits on a named page, every page name stays beside the font file, every number and table is
// bounded. The input is then measured as text with the font, which also runs the UTF-8 decoder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzRequire.h"
#include "Platform/Display/Text/BitmapFont.h"

namespace {

using platform::BitmapFontData;

bool IsBounded(int Value) { return Value >= -BitmapFontData::MaxValue && Value <= BitmapFontData::MaxValue; }

bool IsPlainPageName(const std::string& Name) {
  return Name != "." && Name != ".." && Name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  auto Font = BitmapFontData::Parse(Text);
  if (!Font) return 0;

  FuzzRequire(Font->Size > 0 && Font->Size <= BitmapFontData::MaxValue, "a bounded positive size");
  FuzzRequire(Font->LineHeight >= 0 && IsBounded(Font->LineHeight) && IsBounded(Font->Base), "bounded metrics");
  FuzzRequire(Font->Pages.size() <= static_cast<size_t>(BitmapFontData::MaxPages), "a bounded page table");
  for (const std::string& Page : Font->Pages) FuzzRequire(IsPlainPageName(Page), "page names stay beside the font");
  FuzzRequire(!Font->Glyphs.empty() && Font->Glyphs.size() <= BitmapFontData::MaxGlyphs, "a bounded glyph table");
  for (const auto& [Codepoint, Glyph] : Font->Glyphs) {
    FuzzRequire(Glyph.Page >= 0 && static_cast<size_t>(Glyph.Page) < Font->Pages.size() &&
                    !Font->Pages[static_cast<size_t>(Glyph.Page)].empty(),
                "every glyph sits on a named page");
    FuzzRequire(Glyph.X >= 0 && Glyph.Y >= 0 && Glyph.Width >= 0 && Glyph.Height >= 0, "no negative glyph box");
    FuzzRequire(IsBounded(Glyph.X) && IsBounded(Glyph.Y) && IsBounded(Glyph.Width) && IsBounded(Glyph.Height) &&
                    IsBounded(Glyph.XOffset) && IsBounded(Glyph.YOffset) && IsBounded(Glyph.XAdvance),
                "bounded glyph numbers");
  }
  FuzzRequire(Font->Kerning.size() <= BitmapFontData::MaxKerningPairs, "a bounded kerning table");
  for (const auto& [Pair, Amount] : Font->Kerning) FuzzRequire(IsBounded(Amount), "bounded kerning amounts");

  const size_t PageCount = Font->Pages.size();
  const platform::BitmapFont Loaded("fuzz.fnt", std::move(*Font), std::vector<platform::Image>(PageCount));
  for (const int PixelSize : {0, 1, 16, 64}) {
    FuzzRequire(Loaded.MeasureWidth(Text, PixelSize) >= 0, "a width is never negative");
    FuzzRequire(Loaded.GetLineHeight(PixelSize) >= 0, "a line height is never negative");
  }
  return 0;
}
