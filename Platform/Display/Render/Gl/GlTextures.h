#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Math.h"

namespace platform {

class Texture;

namespace gl {

// One GPU texture holding a part of a picture; pictures larger than the GPU allows are split.
struct Tile {
  GLuint Name = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// Uploads textures on first use and again when their pixels change or the context was lost.
// Pictures loaded from the asset tree are also uploaded ahead of their first drawing, a few
// megabytes a frame once decoded, so that none keeps its CPU copy while it waits to be shown (a
// button's pressed face, a hidden overlay) and showing it later costs no upload. A frame that
// must wait for a picture still decoding uploads the decoded ones meanwhile, whatever the budget:
// the wait, not the uploads, sets when that frame ends.
class TextureStore {
 public:
  // Decoded bytes that a frame uploads at most ahead of drawing, besides what it draws.
  static constexpr uint64_t AheadBytesPerFrame = 8u << 20;

  explicit TextureStore(int maxTextureSize);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Empty when the texture has no pixels to give.
  const std::vector<Tile>& TilesOf(const Texture& texture);
  void BeginFrame() { FrameUploadBytes = 0; }
  // Uploads decoded asset pictures not drawn yet, while this frame's uploads stay within the
  // budget; pictures still decoding wait for a later frame.
  void UploadAhead();
  // The GL objects are gone with a lost context: forget them without deleting, upload again.
  void ForgetAll();
  int GetMaxTextureSize() const { return MaxTextureSize; }
  int GetUploadCount() const { return Uploads; }
  // Decoded bytes of the textures on the GPU now.
  uint64_t GetResidentBytes() const { return Current->ResidentBytes; }

  struct Context {
    int Generation = 0;
    uint64_t ResidentBytes = 0;
  };

 private:
  bool IsUploaded(const Texture& texture) const;
  void UploadDecodedWhileAwaiting(const Texture& awaited);
  // Uploads one decoded asset picture not uploaded yet; false when none is.
  bool UploadOneDecoded();
  bool IsAnotherDecoding(const Texture& awaited) const;
  void Observe();

  int MaxTextureSize;
  int Uploads = 0;
  uint64_t FrameUploadBytes = 0;
  std::shared_ptr<Context> Current;
  std::vector<std::weak_ptr<const Texture>> AwaitingUpload;
};

}  // namespace gl
}  // namespace platform
