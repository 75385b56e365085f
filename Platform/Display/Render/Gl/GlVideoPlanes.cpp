/*
 * Keeps three one-channel textures attached to each video frame object and refills them when the
 * frame's serial changes. A record made by another store or before ForgetAll is replaced with a
 * new one. Storage is reused while a plane keeps its size, so steady playback only overwrites
 * texels.
 */
#include "Platform/Display/Render/Gl/GlVideoPlanes.h"

#include "Platform/Display/Video/VideoFrame.h"

namespace platform::gl {

namespace {

struct PlaneData final : Texture::GpuData {
  VideoPlaneStore::Names Textures{};
  std::array<int, 3> Widths{};
  std::array<int, 3> Heights{};
  uint64_t Serial = 0;
  int Generation = 0;
  std::weak_ptr<VideoPlaneStore::Context> Owner;

  // Deletes only names of a living store's present generation; after a context loss the same
  // numbers could mean other objects.
  ~PlaneData() override {
    auto owner = Owner.lock();
    if (owner && owner->Generation == Generation) glDeleteTextures(3, Textures.data());
  }
};

void Upload(const VideoPlanes::Plane& plane, GLuint name, bool bNewSize) {
  glBindTexture(GL_TEXTURE_2D, name);
  // The stride is counted in pixels, here equal to bytes as a sample takes one. It lets GL skip
  // the padding at the end of the decoder's rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, plane.Stride);
  if (!bNewSize) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, plane.Width, plane.Height, GL_RED, GL_UNSIGNED_BYTE, plane.Data);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, plane.Width, plane.Height, 0, GL_RED, GL_UNSIGNED_BYTE, plane.Data);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

VideoPlaneStore::VideoPlaneStore() : Current(std::make_shared<Context>()) {}

void VideoPlaneStore::ForgetAll() { ++Current->Generation; }

const VideoPlaneStore::Names* VideoPlaneStore::TexturesOf(const VideoFrame& frame) {
  const VideoPlanes& planes = frame.GetPlanes();
  if (planes.IsEmpty()) return nullptr;
  auto* data = dynamic_cast<PlaneData*>(frame.GetGpuData());
  if (data == nullptr || data->Owner.lock() != Current || data->Generation != Current->Generation) {
    auto fresh = std::make_unique<PlaneData>();
    data = fresh.get();
    frame.SetGpuData(std::move(fresh));
    data->Owner = Current;
    data->Generation = Current->Generation;
    glGenTextures(3, data->Textures.data());
  }
  // A new record holds serial 0, so a frame with planes must carry another serial for its first
  // upload to happen.
  if (data->Serial == frame.GetSerial()) return &data->Textures;
  const VideoPlanes::Plane* sources[3] = {&planes.Luma, &planes.Cb, &planes.Cr};
  // Rows may have any byte length. With the default alignment of 4, a stride of 6 would be read as
  // 8 and slant the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < 3; ++i) {
    // Sizes start at 0, so the first upload allocates storage. Each plane is compared by itself,
    // as chroma may differ in size from luma.
    const bool bNewSize = data->Widths[i] != sources[i]->Width || data->Heights[i] != sources[i]->Height;
    Upload(*sources[i], data->Textures[i], bNewSize);
    data->Widths[i] = sources[i]->Width;
    data->Heights[i] = sources[i]->Height;
  }
  // Puts back GL's defaults for uploads elsewhere that do not set them.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  data->Serial = frame.GetSerial();
  ++Uploads;
  return &data->Textures;
}

}  // namespace platform::gl
