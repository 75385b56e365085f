#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>

namespace platform {

class VideoFrame;

namespace gl {

// The three planes of video frames as one-channel GPU textures. A frame's textures are uploaded
// again only when it shows a frame they do not hold yet, and made anew after a lost context.
class VideoPlaneStore {
 public:
  using Names = std::array<GLuint, 3>;  // luma, Cb, Cr

  VideoPlaneStore();
  // Null when the frame has no planes to give.
  const Names* TexturesOf(const VideoFrame& frame);
  // The GL objects are gone with a lost context: forget them without deleting, upload again.
  void ForgetAll();
  int GetUploadCount() const { return Uploads; }

  struct Context {
    int Generation = 0;
  };

 private:
  int Uploads = 0;
  std::shared_ptr<Context> Current;
};

}  // namespace gl
}  // namespace platform
