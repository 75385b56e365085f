#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"

namespace platform {

// A picture on the CPU: straight (not premultiplied) RGBA, 8 bits per channel, rows top to bottom.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // Width * Height * 4 bytes

  Image() = default;
  Image(int width, int height);  // all channels zero

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  uint8_t* PixelAt(int x, int y) { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
  const uint8_t* PixelAt(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }

  // Copies a rectangle that may reach outside the picture; what lies outside stays all zero.
  Image CopyRegion(int x, int y, int width, int height) const;
  // Bilinear resampling to the given size (sizes below 1 give an empty image).
  Image ScaledBilinear(int width, int height) const;
  // Reverses the row order (GL reads pictures bottom-up).
  void FlipRows();
};

// Pictures to and from files. PNGs decode through libpng straight into the image, other formats
// through SDL2_image; PNGs are written through SDL2_image. Decoding works without a display.
namespace ImageCodec {
// The largest side of a PNG that PngSize and the decoder accept.
constexpr uint32_t MaxPngSide = 1u << 15;

// The codec's one-time set-up; decoding on several threads needs it done first.
void Prepare();
// Frees what the codec's libraries keep for the calling thread (SDL's error text); a thread that
// decoded calls it before it ends.
void FinishThread();
// The pixel size a PNG file's header gives, without decoding; nullopt for anything else.
std::optional<Vec2i> PngSize(std::string_view bytes);
std::optional<Image> DecodeBytes(std::string_view bytes);  // PNG and the other formats SDL2_image reads
std::optional<Image> LoadAsset(std::string_view assetPath);  // nullopt with one log line
std::optional<Image> LoadFile(const std::string& absolutePath);
bool SavePngFile(const Image& image, const std::string& absolutePath);
// The user data folder: the relative path is checked by UserData, so nothing outside is touched.
bool SaveUserPng(const Image& image, std::string_view relativePath);
std::optional<Image> LoadUserPng(std::string_view relativePath);
}  // namespace ImageCodec

}  // namespace platform
