/*
 * Loads textures from the asset tree, shares them by path and gives out their CPU pixels on
 * demand. Load first looks for a live texture in the shared map, and LoadFresh either decodes at
 * once or hands the bytes to the decoder pool and builds the texture from the header's size alone.
 * GetPixels later collects that decode, or reads the asset again after DropPixelsIfReloadable has
 * freed the buffer. Width and Height stay fixed through all of this; only SetImage changes them.
 */
#include "Platform/Display/Image/Texture.h"

#include <map>
#include <utility>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"

namespace platform {

namespace {

std::map<std::string, std::weak_ptr<Texture>, std::less<>>& SharedAssetTextures() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
  return textures;
}

Texture::LoadObserver& Observer() {
  static Texture::LoadObserver observer;
  return observer;
}

}  // namespace

void Texture::SetLoadObserver(LoadObserver observer) { Observer() = std::move(observer); }

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath) {
  auto& shared = SharedAssetTextures();
  // The map holds weak pointers, so it keeps no texture alive: an entry whose last owner is gone
  // fails to lock and the path is loaded anew.
  if (auto it = shared.find(assetPath); it != shared.end()) {
    if (auto texture = it->second.lock()) return texture;
  }
  std::shared_ptr<Texture> texture = LoadFresh(assetPath);
  if (!texture) return nullptr;
  // Dead entries are swept only here, on a fresh load, which keeps the map from growing with every
  // path ever used.
  std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
  shared[std::string(assetPath)] = texture;
  if (Observer()) Observer()(texture);
  return texture;
}

std::shared_ptr<Texture> Texture::LoadFresh(std::string_view assetPath) {
  std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  DecoderPool* pool = DecoderPool::Current();
  // The pool is used only when the bytes were read, a pool runs and the header gives a size;
  // anything else is decoded below before returning.
  if (const std::optional<Vec2i> size = bytes && pool ? ImageCodec::PngSize(*bytes) : std::nullopt) {
    return std::make_shared<Texture>(*size, std::string(assetPath), pool->Submit(std::move(*bytes)));
  }
  std::optional<Image> image = bytes ? ImageCodec::DecodeBytes(*bytes) : std::nullopt;
  if (!image) {
    Log::Line("ERROR: Can't load image " + std::string(assetPath));
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(*image), std::string(assetPath));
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

Texture::Texture(Vec2i size, std::string assetPath, DecoderPool::Ticket decoding)
    : Width(size.x), Height(size.y), AssetPath(std::move(assetPath)), bPixelsLoaded(false),
      Decoding(std::move(decoding)) {}

void Texture::SetImage(Image image) {
  Decoding.reset();
  Width = image.Width;
  Height = image.Height;
  Pixels = std::move(image);
  bPixelsLoaded = true;
  AssetPath.clear();  // the pixels are no longer those of the file
  ++Revision;
}

const Image* Texture::GetPixels() const {
  if (Decoding) {
    std::optional<Image> image = DecoderPool::Take(std::exchange(Decoding, nullptr));
    // The layout already relies on the header's size, so a picture of another size counts as a
    // failed decode.
    if (image && image->Width == Width && image->Height == Height) {
      Pixels = std::move(*image);
      bPixelsLoaded = true;
      return &Pixels;
    }
    Log::Line("ERROR: Can't load image " + AssetPath);
    bDecodeFailed = true;
  }
  if (bDecodeFailed) return nullptr;
  if (!bPixelsLoaded) {
    // A failed reload is not remembered, unlike a failed pool decode: the next call tries again.
    std::optional<Image> image = ImageCodec::LoadAsset(AssetPath);
    if (!image || image->Width != Width || image->Height != Height) return nullptr;
    Pixels = std::move(*image);
    bPixelsLoaded = true;
  }
  return &Pixels;
}

void Texture::DropPixelsIfReloadable() const {
  // While the pool still decodes, bPixelsLoaded is false, so this returns and leaves the ticket in
  // place.
  if (AssetPath.empty() || !bPixelsLoaded) return;
  Pixels = Image();
  bPixelsLoaded = false;
}

}  // namespace platform
