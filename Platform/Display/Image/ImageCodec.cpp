#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Image.h"

namespace platform::ImageCodec {

namespace {

std::optional<Image> FromSurface(SDL_Surface* loaded) {
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // R,G,B,A bytes in memory
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.PixelAt(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::optional<Image> DecodeBytes(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  return FromSurface(IMG_Load_RW(stream, 1));
}

std::optional<Image> LoadAsset(std::string_view assetPath) {
  const std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  std::optional<Image> image = bytes ? DecodeBytes(*bytes) : std::nullopt;
  if (!image) Log::Line("ERROR: Can't load image " + std::string(assetPath));
  return image;
}

std::optional<Image> LoadFile(const std::string& absolutePath) { return FromSurface(IMG_Load(absolutePath.c_str())); }

bool SavePngFile(const Image& image, const std::string& absolutePath) {
  if (image.IsEmpty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width,
                                                            image.Height, 32, image.Width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return false;
  const bool bSaved = IMG_SavePNG(surface, absolutePath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return bSaved;
}

bool SaveUserPng(const Image& image, std::string_view relativePath) {
  const std::optional<std::string> path = UserData::AbsolutePath(relativePath);
  return path && SavePngFile(image, *path);
}

std::optional<Image> LoadUserPng(std::string_view relativePath) {
  const std::optional<std::string> path = UserData::AbsolutePath(relativePath);
  if (!path || !UserData::Exists(relativePath)) return std::nullopt;
  return LoadFile(*path);
}

}  // namespace platform::ImageCodec
