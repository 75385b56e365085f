/*
 * Turns planar luma and chroma pictures into RGBA on the CPU, and copies them into one packed
 * buffer held by the frame. Both paths step through each plane by its stride, so padded rows are
 * accepted as input. After a copy the frame's plane pointers lead into its own buffer.
 */
#include "Platform/Display/Video/VideoFrame.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

uint8_t Clamp8(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

Image VideoPlanes::ToImage() const {
  if (IsEmpty()) return Image(std::max(PictureWidth, 0), std::max(PictureHeight, 0));
  Image image(PictureWidth, PictureHeight);
  // The plane widths decide the subsampling: luma 1920 with chroma 960 gives shift 1, so luma
  // column 5 reads chroma sample 2; equal widths give 0.
  const int shiftX = Cb.Width < Luma.Width ? 1 : 0;
  const int shiftY = Cb.Height < Luma.Height ? 1 : 0;
  for (int y = 0; y < image.Height; ++y) {
    const int py = PictureY + y;
    const uint8_t* luma = Luma.Data + static_cast<ptrdiff_t>(py) * Luma.Stride;
    const uint8_t* cb = Cb.Data + static_cast<ptrdiff_t>(py >> shiftY) * Cb.Stride;
    const uint8_t* cr = Cr.Data + static_cast<ptrdiff_t>(py >> shiftY) * Cr.Stride;
    uint8_t* out = image.PixelAt(0, y);
    for (int x = 0; x < image.Width; ++x) {
      const int px = PictureX + x;
      // BT.601 studio range, in 16.16 fixed point.
      const int c = (luma[px] - 16) * 76309;
      const int u = cb[px >> shiftX] - 128, v = cr[px >> shiftX] - 128;
      // 32768 is half of 65536, so the shift rounds to nearest. Luma 235 without chroma gives
      // 16744439 >> 16 = 255; luma 255 gives 278, which the clamp brings back to 255.
      out[0] = Clamp8((c + 104597 * v + 32768) >> 16);
      out[1] = Clamp8((c - 25675 * u - 53279 * v + 32768) >> 16);
      out[2] = Clamp8((c + 132201 * u + 32768) >> 16);
      out[3] = 255;
      out += 4;
    }
  }
  return image;
}

void DecodedVideoFrame::CopyFrom(const VideoPlanes& planes) {
  Planes = planes;
  if (planes.IsEmpty()) return;
  VideoPlanes::Plane* targets[3] = {&Planes.Luma, &Planes.Cb, &Planes.Cr};
  size_t total = 0;
  for (const VideoPlanes::Plane* plane : targets) total += static_cast<size_t>(plane->Width) * plane->Height;
  // Sized before any pointer into it is taken, because growing may move the buffer.
  Bytes.resize(total);
  uint8_t* out = Bytes.data();
  for (VideoPlanes::Plane* plane : targets) {
    const auto rowBytes = static_cast<size_t>(plane->Width);
    for (int y = 0; y < plane->Height; ++y) {
      std::memcpy(out + y * rowBytes, plane->Data + static_cast<ptrdiff_t>(y) * plane->Stride, rowBytes);
    }
    plane->Data = out;
    plane->Stride = plane->Width;
    out += rowBytes * plane->Height;
  }
}

}  // namespace platform
