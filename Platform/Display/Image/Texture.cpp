#include "Platform/Display/Image/Texture.h"

#include <map>

#include "Platform/Core/Log.h"

namespace platform {

namespace {

std::map<std::string, std::weak_ptr<Texture>, std::less<>>& SharedAssetTextures() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
  return textures;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath) {
  auto& shared = SharedAssetTextures();
  if (auto it = shared.find(assetPath); it != shared.end()) {
    if (auto texture = it->second.lock()) return texture;
  }
  std::optional<Image> image = ImageCodec::LoadAsset(assetPath);
  if (!image) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(*image), std::string(assetPath));
  std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
  shared[std::string(assetPath)] = texture;
  return texture;
}

std::shared_ptr<Texture> Texture::LoadUserPng(std::string_view relativePath) {
  std::optional<Image> image = ImageCodec::LoadUserPng(relativePath);
  if (!image) {
    Log::Line("ERROR: Can't load image from user data " + std::string(relativePath));
    return nullptr;
  }
  return FromImage(std::move(*image));
}

std::shared_ptr<Texture> Texture::FromImage(Image image) { return std::make_shared<Texture>(std::move(image)); }

Texture::Texture(Image image, std::string assetPath)
    : Width(image.Width), Height(image.Height), AssetPath(std::move(assetPath)), Pixels(std::move(image)) {}

void Texture::SetImage(Image image) {
  Width = image.Width;
  Height = image.Height;
  Pixels = std::move(image);
  bPixelsLoaded = true;
  AssetPath.clear();  // the pixels are no longer those of the file
  ++Revision;
}

const Image* Texture::GetPixels() const {
  if (!bPixelsLoaded) {
    std::optional<Image> image = ImageCodec::LoadAsset(AssetPath);
    if (!image || image->Width != Width || image->Height != Height) return nullptr;
    Pixels = std::move(*image);
    bPixelsLoaded = true;
  }
  return &Pixels;
}

void Texture::DropPixelsIfReloadable() const {
  if (AssetPath.empty() || !bPixelsLoaded) return;
  Pixels = Image();
  bPixelsLoaded = false;
}

}  // namespace platform
