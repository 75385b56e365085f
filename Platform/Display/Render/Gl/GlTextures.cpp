/*
 * Turns a texture's pixels into GPU tiles and keeps them as data attached to the texture itself.
 * Each record notes the store's shared context, its generation and the pixel revision; a mismatch
 * in one of them makes TilesOf upload again. Loaded textures also enter a waiting list through an
 * observer, from which they are uploaded ahead or during a wait for a decode. The resident byte
 * count lives in the shared context, so textures released later can still correct it.
 */
#include "Platform/Display/Render/Gl/GlTextures.h"

#include <algorithm>
#include <chrono>

#include "Platform/Display/Image/Texture.h"

namespace platform::gl {

namespace {

// Lives as long as its texture, which may be longer than the store, hence the weak owner. Names
// are deleted only while the owner lives and the generation matches; otherwise they belong to a
// dead context and are just dropped.
struct TextureData final : Texture::GpuData {
  std::vector<Tile> Tiles;
  uint64_t Revision = 0;
  int Generation = 0;
  std::weak_ptr<TextureStore::Context> Owner;

  void Release() {
    auto owner = Owner.lock();
    if (owner && owner->Generation == Generation) {
      for (const Tile& tile : Tiles) {
        glDeleteTextures(1, &tile.Name);
        owner->ResidentBytes -= static_cast<uint64_t>(tile.Width) * static_cast<uint64_t>(tile.Height) * 4;
      }
    }
    Tiles.clear();
  }
  ~TextureData() override { Release(); }
};

}  // namespace

namespace {

// The newest living store hears of asset loads (the process has one renderer; tests make more
// for a while).
std::vector<TextureStore*>& LivingStores() {
  static std::vector<TextureStore*> stores;
  return stores;
}

}  // namespace

TextureStore::TextureStore(int maxTextureSize)
    : MaxTextureSize(std::max(maxTextureSize, 1)), Current(std::make_shared<Context>()) {
  LivingStores().push_back(this);
  Observe();
}

// Textures outliving the store keep names of a dead context.
TextureStore::~TextureStore() {
  std::erase(LivingStores(), this);
  if (LivingStores().empty()) {
    Texture::SetLoadObserver({});
  } else {
    // The observer captures a store by pointer, so a dying store must hand it over to the newest
    // one left or clear it.
    LivingStores().back()->Observe();
  }
}

void TextureStore::Observe() {
  Texture::SetLoadObserver([this](const std::shared_ptr<Texture>& texture) { AwaitingUpload.push_back(texture); });
}

bool TextureStore::IsUploaded(const Texture& texture) const {
  const auto* data = dynamic_cast<const TextureData*>(texture.GetGpuData());
  // Empty tiles count as not uploaded, so a texture that had no pixels is tried again at its next
  // use.
  return data != nullptr && data->Owner.lock() == Current && data->Generation == Current->Generation &&
         data->Revision == texture.GetRevision() && !data->Tiles.empty();
}

void TextureStore::UploadAhead() {
  // The budget is tested before each picture, so the last one may go past it; a picture larger
  // than the whole budget still gets its turn.
  while (FrameUploadBytes < AheadBytesPerFrame && UploadOneDecoded()) {
  }
}

// One picture at a time, so that the awaited one is taken at most one upload after its decode.
void TextureStore::UploadDecodedWhileAwaiting(const Texture& awaited) {
  // Short enough that a picture decoded meanwhile is uploaded soon; the awaited one's decode
  // ends the wait at once.
  constexpr std::chrono::milliseconds RecheckInterval{1};
  while (!awaited.IsDecoded()) {
    if (UploadOneDecoded()) continue;
    // With no other picture decoding there is nothing to upload meanwhile. The awaited one may
    // still be undecoded here; TilesOf then goes on to GetPixels.
    if (!IsAnotherDecoding(awaited)) return;
    awaited.WaitForDecode(RecheckInterval);
  }
}

bool TextureStore::UploadOneDecoded() {
  for (auto it = AwaitingUpload.begin(); it != AwaitingUpload.end();) {
    const std::shared_ptr<const Texture> texture = it->lock();
    if (!texture || IsUploaded(*texture)) {
      it = AwaitingUpload.erase(it);
    } else if (texture->IsDecoded()) {
      // Removed before the upload, so a picture without pixels leaves the list too and can't keep
      // the callers' loops running.
      AwaitingUpload.erase(it);
      TilesOf(*texture);
      return true;
    } else {
      ++it;
    }
  }
  return false;
}

bool TextureStore::IsAnotherDecoding(const Texture& awaited) const {
  return std::ranges::any_of(AwaitingUpload, [&](const std::weak_ptr<const Texture>& waiting) {
    const std::shared_ptr<const Texture> texture = waiting.lock();
    return texture && texture.get() != &awaited && !texture->IsDecoded();
  });
}

void TextureStore::ForgetAll() {
  // Makes every record of this store stale at once without visiting it; each is renewed at its
  // next TilesOf. The byte count restarts at 0 because stale records no longer subtract theirs.
  ++Current->Generation;
  Current->ResidentBytes = 0;
}

const std::vector<Tile>& TextureStore::TilesOf(const Texture& texture) {
  // Waits before reading the GPU data: the wait uploads the decoded pictures, this one too when
  // its decode ends meanwhile.
  if (!texture.IsDecoded()) UploadDecodedWhileAwaiting(texture);
  auto* data = dynamic_cast<TextureData*>(texture.GetGpuData());
  if (IsUploaded(texture)) return data->Tiles;
  if (data == nullptr || data->Owner.lock() != Current) {
    auto fresh = std::make_unique<TextureData>();
    data = fresh.get();
    texture.SetGpuData(std::move(fresh));
    data->Owner = Current;
    data->Generation = Current->Generation;
  }
  // Must come before the generation is set: Release compares the old one to learn whether the
  // names still exist. Set first, it would delete names that may now belong to new objects.
  data->Release();
  data->Generation = Current->Generation;
  data->Revision = texture.GetRevision();
  const Image* pixels = texture.GetPixels();
  if (pixels == nullptr || pixels->IsEmpty()) return data->Tiles;

  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The row length stays that of the whole picture while the skips pick the tile's corner, so
  // tiles are read in place without copying.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->Width);
  for (int y = 0; y < pixels->Height; y += MaxTextureSize) {
    for (int x = 0; x < pixels->Width; x += MaxTextureSize) {
      // With a limit of 4096, a 5000 by 3000 picture gives a tile of 4096 by 3000 at x 0 and one
      // of 904 by 3000 at x 4096.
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
      Current->ResidentBytes += static_cast<uint64_t>(tile.Width) * static_cast<uint64_t>(tile.Height) * 4;
    }
  }
  // This state is global to the context; skips left behind would shift the next upload, such as a
  // video plane's, which does not set them.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  ++Uploads;
  FrameUploadBytes += static_cast<uint64_t>(pixels->Width) * static_cast<uint64_t>(pixels->Height) * 4;
  // Comes last because the CPU copy may go here; `pixels` must not be read afterwards.
  texture.DropPixelsIfReloadable();
  return data->Tiles;
}

}  // namespace platform::gl
