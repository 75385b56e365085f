/*
 * Turns encoded picture bytes into packed RGBA images and writes images out as PNG. The loaders
 * differ in where their bytes come from and all end in DecodeBytes, which chooses the decoder by
 * the bytes' signature, not by a file name. Failure comes back as nullopt or false, and LoadAsset
 * also logs it.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Image/PngDecode.h"

namespace platform::ImageCodec {

namespace {

// Formats other than PNG: one copy from the decoded surface into the image; a conversion only when
// SDL_image decoded to another layout (RGB, palette, grey).
std::optional<Image> FromSurface(SDL_Surface* loaded) {
  // Takes over the surface and frees it on every path. Null is the failed load that DecodeBytes
  // passes straight in.
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {  // R,G,B,A bytes in memory
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the result is checked, so a failed conversion does not leak the original.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
  }
  SDL_LockSurface(rgba);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  Image image;
  // SDL may pad its rows, but an Image has no padding, so a single copy works only when the pitch
  // equals the row's bytes.
  if (static_cast<size_t>(rgba->pitch) == rowBytes) {
    // Copied straight into a new buffer, which is not cleared first.
    image.Width = rgba->w;
    image.Height = rgba->h;
    image.Pixels.assign(source, source + rowBytes * static_cast<size_t>(rgba->h));
  } else {
    image = Image(rgba->w, rgba->h);
    // For a width of 3 and a pitch of 16, each row copies 12 bytes and skips 4.
    for (int y = 0; y < rgba->h; ++y) std::memcpy(image.PixelAt(0, y), source + static_cast<size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

void Prepare() {
  // A static's initialiser runs once, and threads arriving meanwhile wait for it to end.
  static const bool bReady = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)bReady;
}

void FinishThread() { SDL_TLSCleanup(); }

std::optional<Image> DecodeBytes(std::string_view bytes) {
  if (HasPngSignature(bytes)) return DecodePng(bytes);
  // SDL takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  // The 1 makes SDL_image close the stream, even on failure. The stream reads the caller's bytes
  // in place, so they must live until this returns.
  return FromSurface(IMG_Load_RW(stream, 1));
}

std::optional<Image> LoadAsset(std::string_view assetPath) {
  const std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  std::optional<Image> image = bytes ? DecodeBytes(*bytes) : std::nullopt;
  if (!image) Log::Line("ERROR: Can't load image " + std::string(assetPath));
  return image;
}

std::optional<Image> LoadFile(const std::string& absolutePath) {
  std::ifstream file(absolutePath, std::ios::binary | std::ios::ate);
  // The file was opened at its end, so the position is its size; -1 stands for a failed open.
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  file.seekg(0);
  // A short read fails here, so a partly filled buffer is never decoded.
  if (!file.read(bytes.data(), size)) return std::nullopt;
  return DecodeBytes(bytes);
}

bool SavePngFile(const Image& image, const std::string& absolutePath) {
  if (image.IsEmpty()) return false;
  // The surface borrows the image's pixels without copying. Saving just reads them, which is why
  // the const_cast is acceptable, and SDL_FreeSurface leaves them to the image.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width,
                                                            image.Height, 32, image.Width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return false;
  const bool bSaved = IMG_SavePNG(surface, absolutePath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return bSaved;
}

bool SaveUserPng(const Image& image, std::string_view relativePath) {
  // This also creates the containing folder, which remains even if the save then fails.
  const std::optional<std::string> path = UserData::AbsolutePath(relativePath);
  return path && SavePngFile(image, *path);
}

std::optional<Image> LoadUserPng(std::string_view relativePath) {
  // A refused path or an unreadable file gives nullopt, with no log line from this function.
  const std::optional<std::string> bytes = UserData::ReadText(relativePath);
  return bytes ? DecodeBytes(*bytes) : std::nullopt;
}

}  // namespace platform::ImageCodec
