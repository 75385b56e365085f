#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Image/Texture.h"

namespace platform {

// A decoded video picture as the decoder leaves it: a full-size luma plane and two chroma planes
// (halved across, and down too for 4:2:0), BT.601 studio range. The planes belong to whoever
// holds the picture: the decoder, until it decodes again, or a DecodedVideoFrame. Drawing turns them into colours: the GL canvas in its shader,
// ToImage on the CPU (tests and the headless renderer).
struct VideoPlanes {
  struct Plane {
    const uint8_t* Data = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;  // bytes from a row to the next one down
  };
  Plane Luma;
  Plane Cb;
  Plane Cr;
  // The visible picture inside the planes, in luma pixels from the top left.
  int PictureX = 0;
  int PictureY = 0;
  int PictureWidth = 0;
  int PictureHeight = 0;

  bool IsEmpty() const { return Luma.Data == nullptr || PictureWidth <= 0 || PictureHeight <= 0; }
  // The visible picture as RGBA.
  Image ToImage() const;
};

// A decoded frame copied out of the decoder, so that it outlives the decoder's next frame: the
// decode thread fills it, the game thread shows it. The planes are packed without padding.
struct DecodedVideoFrame {
  int64_t Index = -1;  // in the stream
  uint64_t Serial = 0;
  VideoPlanes Planes;  // into Bytes

  // Copies the planes in, reusing the buffer a frame of the same size left.
  void CopyFrom(const VideoPlanes& planes);

 private:
  std::vector<uint8_t> Bytes;
};

// What a video player draws: the planes of the frame it shows and the serial number of that
// frame, which a renderer compares to upload only frames it has not uploaded yet.
class VideoFrame {
 public:
  void Show(const VideoPlanes& planes, uint64_t serial) {
    Planes = planes;
    Serial = serial;
  }
  const VideoPlanes& GetPlanes() const { return Planes; }
  uint64_t GetSerial() const { return Serial; }
  Vec2 GetSize() const { return {static_cast<double>(Planes.PictureWidth), static_cast<double>(Planes.PictureHeight)}; }

  Texture::GpuData* GetGpuData() const { return Gpu.get(); }
  void SetGpuData(std::unique_ptr<Texture::GpuData> data) const { Gpu = std::move(data); }

 private:
  VideoPlanes Planes;
  uint64_t Serial = 0;
  mutable std::unique_ptr<Texture::GpuData> Gpu;
};

}  // namespace platform
