#include "Platform/Display/Render/Gl/GlTextures.h"

#include <algorithm>

#include "Platform/Display/Image/Texture.h"

namespace platform::gl {

namespace {

struct TextureData final : Texture::GpuData {
  std::vector<Tile> Tiles;
  uint64_t Revision = 0;
  int Generation = 0;
  std::weak_ptr<TextureStore::Context> Owner;

  void Release() {
    auto owner = Owner.lock();
    if (owner && owner->Generation == Generation) {
      for (const Tile& tile : Tiles) glDeleteTextures(1, &tile.Name);
    }
    Tiles.clear();
  }
  ~TextureData() override { Release(); }
};

}  // namespace

TextureStore::TextureStore(int maxTextureSize)
    : MaxTextureSize(std::max(maxTextureSize, 1)), Current(std::make_shared<Context>()) {}

TextureStore::~TextureStore() = default;  // textures outliving the store keep names of a dead context

void TextureStore::ForgetAll() { ++Current->Generation; }

const std::vector<Tile>& TextureStore::TilesOf(const Texture& texture) {
  auto* data = dynamic_cast<TextureData*>(texture.GetGpuData());
  if (data == nullptr || data->Owner.lock() != Current) {
    auto fresh = std::make_unique<TextureData>();
    data = fresh.get();
    texture.SetGpuData(std::move(fresh));
    data->Owner = Current;
    data->Generation = Current->Generation;
  }
  if (data->Generation == Current->Generation && data->Revision == texture.GetRevision() && !data->Tiles.empty()) {
    return data->Tiles;
  }
  data->Release();
  data->Generation = Current->Generation;
  data->Revision = texture.GetRevision();
  const Image* pixels = texture.GetPixels();
  if (pixels == nullptr || pixels->IsEmpty()) return data->Tiles;

  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->Width);
  for (int y = 0; y < pixels->Height; y += MaxTextureSize) {
    for (int x = 0; x < pixels->Width; x += MaxTextureSize) {
      Tile tile{0, x, y, std::min(MaxTextureSize, pixels->Width - x), std::min(MaxTextureSize, pixels->Height - y)};
      glGenTextures(1, &tile.Name);
      glBindTexture(GL_TEXTURE_2D, tile.Name);
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, y);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tile.Width, tile.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels->Pixels.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      data->Tiles.push_back(tile);
    }
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  ++Uploads;
  texture.DropPixelsIfReloadable();
  return data->Tiles;
}

}  // namespace platform::gl
