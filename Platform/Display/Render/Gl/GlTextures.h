#pragma once

#include <GLES3/gl3.h>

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
class TextureStore {
 public:
  explicit TextureStore(int maxTextureSize);
  ~TextureStore();

  // Empty when the texture has no pixels to give.
  const std::vector<Tile>& TilesOf(const Texture& texture);
  // The GL objects are gone with a lost context: forget them without deleting, upload again.
  void ForgetAll();
  int GetMaxTextureSize() const { return MaxTextureSize; }
  int GetUploadCount() const { return Uploads; }

  struct Context {
    int Generation = 0;
  };

 private:
  int MaxTextureSize;
  int Uploads = 0;
  std::shared_ptr<Context> Current;
};

}  // namespace gl
}  // namespace platform
