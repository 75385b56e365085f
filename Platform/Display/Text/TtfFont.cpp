/*
 * Draws and measures outline text through SDL2_ttf, from font bytes held in memory. FromBytes
 * proves the bytes readable before making a font; the other methods get their handle from AtSize,
 * which opens a size on first use and keeps it in Sizes until the destructor closes it.
 */
#include "Platform/Display/Text/TtfFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "Platform/Core/Log.h"

namespace platform {

namespace {

constexpr int MaxPixelSize = 1024;

bool EnsureTtf() {
  // Initialisation is tried once per process, and a failure is remembered.
  static const bool bReady = TTF_WasInit() || TTF_Init() == 0;
  return bReady;
}

TTF_Font* Open(const std::string& bytes, int pixelSize) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL2_ttf to close, on failure as well. The bytes are not copied, so
  // they must outlive the font.
  return stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
}

}  // namespace

std::shared_ptr<TtfFont> TtfFont::FromBytes(std::string name, std::string bytes) {
  if (!EnsureTtf() || bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  TTF_Font* probe = Open(bytes, 16);
  if (probe == nullptr) return nullptr;
  // Closed before the bytes are moved, since the probe reads from them.
  TTF_CloseFont(probe);
  return std::make_shared<TtfFont>(std::move(name), std::move(bytes));
}

TtfFont::~TtfFont() {
  for (auto& [size, font] : Sizes) TTF_CloseFont(font);
}

// Sizes outside 1 to 1024 share the nearest limit's handle, so 5000 opens as 1024. A failed open
// is not stored and is tried again. Even const calls may add to Sizes, so use a font from one
// thread at a time.
_TTF_Font* TtfFont::AtSize(int pixelSize) const {
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  auto it = Sizes.find(pixelSize);
  if (it != Sizes.end()) return it->second;
  TTF_Font* font = Open(Bytes, pixelSize);
  if (font != nullptr) Sizes[pixelSize] = font;
  return font;
}

int TtfFont::GetLineHeight(int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  return font ? TTF_FontLineSkip(font) : 0;
}

int TtfFont::MeasureWidth(std::string_view utf8, int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  if (font == nullptr || utf8.empty()) return 0;
  // The copy supplies the terminating null that a string_view need not have.
  const std::string text(utf8);
  int width = 0, height = 0;
  return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

bool TtfFont::HasGlyph(char32_t codepoint, int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  return font != nullptr && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

void TtfFont::Rasterise(std::string_view utf8, int pixelSize, Image& target, int x, int y) const {
  TTF_Font* font = AtSize(pixelSize);
  if (font == nullptr || utf8.empty()) return;
  const std::string text(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return;
  // On little-endian machines this format lies in memory as R, G, B, A, which puts coverage at
  // byte 3 of each pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target.Height) continue;
    const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
    for (int column = 0; column < rgba->w; ++column) {
      const int tx = x + column;
      if (tx < 0 || tx >= target.Width) continue;
      uint8_t* out = target.PixelAt(tx, ty);
      out[0] = out[1] = out[2] = 255;
      // Overlapping text never lowers coverage: 200 already there stays 200 under a new 90.
      out[3] = std::max(out[3], source[column * 4 + 3]);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace platform
