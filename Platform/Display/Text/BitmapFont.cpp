/*
 * Turns a font description and its page pictures into a font that measures and draws text at any
 * pixel size. Parse reads the text line by line and establishes what the drawing code relies on
 * without checking again: a size above zero and glyphs that point at named pages. LoadAsset then
 * decodes those pages under the same indices. MeasureWidth and Rasterise move a fractional pen by
 * the same rules, so a change to advance or kerning must be made in both.
 */
#include "Platform/Display/Text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Display/Text/Utf8.h"

namespace platform {

namespace {

// Both members are views into the parsed line and are valid only while the text given to Parse
// lives.
struct Pair {
  std::string_view Key;
  std::string_view Value;
};

// "tag key=value key="quoted value" ..." on one line.
std::vector<Pair> SplitPairs(std::string_view line) {
  std::vector<Pair> pairs;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t keyStart = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    const std::string_view key = line.substr(keyStart, i - keyStart);
    // A word without '=' is dropped and the scan goes on behind it. An '=' with no key before it
    // is stepped over below, so the loop moves forward in either case.
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    std::string_view value;
    if (i < line.size() && line[i] == '"') {
      // Without a closing quote the value runs to the end of the line.
      const size_t close = line.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? line.size() : close;
      value = line.substr(i + 1, end - i - 1);
      i = end == line.size() ? end : end + 1;
    } else {
      const size_t valueStart = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(valueStart, i - valueStart);
    }
    if (!key.empty()) pairs.push_back({key, value});
  }
  return pairs;
}

// Reads leading digits and ignores what follows, so "12px" gives 12. Unreadable text gives 0, as
// does a number too big for long long; 99999 is cut to 16384. The bound keeps later int sums of
// positions and sizes from overflowing.
int Number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return 0;
  return static_cast<int>(std::clamp<long long>(value, -BitmapFontData::MaxValue, BitmapFontData::MaxValue));
}

// A character code: any Unicode code point, or nothing (the line is then dropped). Codes must not
// be clamped like the other numbers, or every ideograph would collapse onto one glyph.
std::optional<char32_t> CodePoint(std::string_view text) {
  long long value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || value < 0 || value > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

// A page file may only name a file beside the font description.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<BitmapFontData> BitmapFontData::Parse(std::string_view text) {
  BitmapFontData data;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;

    // A line without a space makes find return npos; min turns that into the line's length, so the
    // whole line is the tag and the substr below stays in range.
    const size_t tagEnd = std::min(line.find(' '), line.size());
    const std::string_view tag = line.substr(0, tagEnd);
    const std::vector<Pair> pairs = SplitPairs(line.substr(tagEnd));
    // The first of duplicate keys wins. A missing key gives an empty view, which Number reads as 0
    // and CodePoint as no code.
    auto get = [&](std::string_view key) -> std::string_view {
      for (const Pair& p : pairs) {
        if (p.Key == key) return p.Value;
      }
      return {};
    };

    if (tag == "info") {
      data.Size = std::abs(Number(get("size")));  // some tools write a negative size for "match char height"
    } else if (tag == "common") {
      data.LineHeight = std::max(Number(get("lineHeight")), 0);
      data.Base = Number(get("base"));
    } else if (tag == "page") {
      const int id = Number(get("id"));
      const std::string_view file = get("file");
      if (id < 0 || id >= MaxPages || !IsPlainFileName(file)) continue;
      // Ids may come in any order or with gaps: ids 0 and 2 alone leave an empty name at index 1.
      if (data.Pages.size() <= static_cast<size_t>(id)) data.Pages.resize(static_cast<size_t>(id) + 1);
      data.Pages[static_cast<size_t>(id)] = std::string(file);
    } else if (tag == "char") {
      const std::optional<char32_t> id = CodePoint(get("id"));
      // Once the table is full, even a repeated id is dropped; before that, a later line replaces
      // the earlier glyph.
      if (!id || data.Glyphs.size() >= MaxGlyphs) continue;
      Glyph glyph;
      glyph.X = Number(get("x"));
      glyph.Y = Number(get("y"));
      glyph.Width = Number(get("width"));
      glyph.Height = Number(get("height"));
      glyph.XOffset = Number(get("xoffset"));
      glyph.YOffset = Number(get("yoffset"));
      glyph.XAdvance = Number(get("xadvance"));
      glyph.Page = Number(get("page"));
      // Offsets and advances may be negative, but position and page serve as indices in Rasterise.
      if (glyph.X < 0 || glyph.Y < 0 || glyph.Width < 0 || glyph.Height < 0 || glyph.Page < 0) continue;
      data.Glyphs[*id] = glyph;
    } else if (tag == "kerning") {
      const std::optional<char32_t> first = CodePoint(get("first")), second = CodePoint(get("second"));
      if (!first || !second || data.Kerning.size() >= MaxKerningPairs) continue;
      data.Kerning[{*first, *second}] = Number(get("amount"));
    }
  }

  // Waits until all lines are read, because a page line may come after the glyphs that use it.
  std::erase_if(data.Glyphs, [&](const auto& entry) {
    const size_t page = static_cast<size_t>(entry.second.Page);
    return page >= data.Pages.size() || data.Pages[page].empty();
  });
  // Size and line height stand in for each other when one is zero. If both are zero the font is
  // refused, since ScaleFor divides by Size.
  if (data.LineHeight == 0) data.LineHeight = data.Size;
  if (data.Size == 0) data.Size = data.LineHeight;
  if (data.Size <= 0 || data.Glyphs.empty()) return std::nullopt;
  return data;
}

std::shared_ptr<BitmapFont> BitmapFont::LoadAsset(const std::string& assetPath) {
  const std::optional<std::string> text = AssetTree::ReadBytes(assetPath);
  if (!text) return nullptr;
  std::optional<BitmapFontData> data = BitmapFontData::Parse(*text);
  if (!data) return nullptr;
  // Keeps the trailing slash; for a path without one, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = assetPath.substr(0, assetPath.rfind('/') + 1);
  std::vector<Image> pages(data->Pages.size());
  for (size_t i = 0; i < data->Pages.size(); ++i) {
    // A gap keeps its empty Image so that indices still match page ids. A named page that fails to
    // load, by contrast, rejects the whole font.
    if (data->Pages[i].empty()) continue;
    const std::optional<std::string> bytes = AssetTree::ReadBytes(folder + data->Pages[i]);
    std::optional<Image> image = bytes ? ImageCodec::DecodeBytes(*bytes) : std::nullopt;
    if (!image) {
      Log::Line("ERROR: Can't load font page " + folder + data->Pages[i]);
      return nullptr;
    }
    pages[i] = std::move(*image);
  }
  return std::make_shared<BitmapFont>(assetPath, std::move(*data), std::move(pages));
}

// Expects data that satisfies what Parse guarantees and one image per entry of data.Pages; neither
// is checked here.
BitmapFont::BitmapFont(std::string name, BitmapFontData data, std::vector<Image> pages)
    : Font(std::move(name)), Data(std::move(data)), Pages(std::move(pages)) {}

// Sizes below 1 count as 1. Glyphs drawn at 32 and asked for at 24 give 0.75.
double BitmapFont::ScaleFor(int pixelSize) const { return std::max(pixelSize, 1) / static_cast<double>(Data.Size); }

int BitmapFont::GetLineHeight(int pixelSize) const {
  return static_cast<int>(std::lround(Data.LineHeight * ScaleFor(pixelSize)));
}

int BitmapFont::MeasureWidth(std::string_view utf8, int pixelSize) const {
  const double scale = ScaleFor(pixelSize);
  // Rounded only at the end, so errors do not add up: three advances of 2.5 make 7.5 and then 8,
  // where rounding each would make 9.
  double pen = 0.0;
  char32_t previous = 0;
  for (char32_t c : Utf8::Decode(utf8)) {
    auto it = Data.Glyphs.find(c);
    // A character without a glyph takes no width and leaves previous alone, so its neighbours are
    // kerned as if adjacent.
    if (it == Data.Glyphs.end()) continue;
    if (auto kern = Data.Kerning.find({previous, c}); kern != Data.Kerning.end()) pen += kern->second * scale;
    pen += it->second.XAdvance * scale;
    previous = c;
  }
  // Strong negative kerning can pull the pen below zero.
  return static_cast<int>(std::lround(std::max(pen, 0.0)));
}

bool BitmapFont::HasGlyph(char32_t codepoint, int /*pixelSize*/) const { return Data.Glyphs.count(codepoint) != 0; }

// Takes x and y as the top left of the line and writes only the target's alpha, leaving its colour
// channels to the caller.
void BitmapFont::Rasterise(std::string_view utf8, int pixelSize, Image& target, int x, int y) const {
  const double scale = ScaleFor(pixelSize);
  double pen = x;
  char32_t previous = 0;
  for (char32_t c : Utf8::Decode(utf8)) {
    auto it = Data.Glyphs.find(c);
    if (it == Data.Glyphs.end()) continue;
    const BitmapFontData::Glyph& glyph = it->second;
    if (auto kern = Data.Kerning.find({previous, c}); kern != Data.Kerning.end()) pen += kern->second * scale;
    previous = c;
    const Image& page = Pages[static_cast<size_t>(glyph.Page)];
    const int left = static_cast<int>(std::lround(pen + glyph.XOffset * scale));
    const int top = static_cast<int>(std::lround(y + glyph.YOffset * scale));
    const int width = static_cast<int>(std::lround(glyph.Width * scale));
    const int height = static_cast<int>(std::lround(glyph.Height * scale));
    for (int row = 0; row < height; ++row) {
      const int ty = top + row;
      // Picks the source row by dividing the scale out: at scale 2, rows 0 and 1 both read source
      // row 0; at 0.5, row 1 reads source row 2.
      const int sy = glyph.Y + static_cast<int>(row / scale);
      if (ty < 0 || ty >= target.Height || sy >= page.Height) continue;
      for (int column = 0; column < width; ++column) {
        const int tx = left + column;
        const int sx = glyph.X + static_cast<int>(column / scale);
        if (tx < 0 || tx >= target.Width || sx >= page.Width) continue;
        const uint8_t* source = page.PixelAt(sx, sy);
        // White glyphs on transparency and light glyphs on an opaque dark page both give coverage.
        const int brightness = std::max({source[0], source[1], source[2]});
        // Opaque grey 128 gives coverage 128, and so does white at alpha 128.
        const auto coverage = static_cast<uint8_t>(source[3] * brightness / 255);
        uint8_t* out = target.PixelAt(tx, ty);
        // The larger value wins where glyph boxes overlap, so a transparent corner cannot erase a
        // neighbour's edge.
        out[3] = std::max(out[3], coverage);
      }
    }
    pen += glyph.XAdvance * scale;
  }
}

}  // namespace platform
