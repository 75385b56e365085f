/*
 * Allocates, crops, resamples and flips pictures stored as one packed buffer of four bytes per
 * pixel. Cropping and resampling build a new image, while flipping works in place. PixelAt checks
 * no bounds, so the crop and the resampler limit their coordinates before asking it for an
 * address.
 */
#include "Platform/Display/Image/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// Negative sides become 0. Pixels is declared after both sides, so its size uses the limited
// values.
Image::Image(int width, int height)
    : Width(std::max(width, 0)), Height(std::max(height, 0)),
      Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4, 0) {}

Image Image::CopyRegion(int x, int y, int width, int height) const {
  Image out(width, height);
  if (out.IsEmpty()) return out;
  // Clips the columns once for all rows. With a source 10 wide, x = -3 and width 8, source columns
  // 0 to 4 land in output columns 3 to 7.
  const int fromX = std::max(x, 0), toX = std::min(x + out.Width, Width);
  if (fromX >= toX) return out;
  for (int row = 0; row < out.Height; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= Height) continue;
    std::memcpy(out.PixelAt(fromX - x, row), PixelAt(fromX, sy), static_cast<size_t>(toX - fromX) * 4);
  }
  return out;
}

Image Image::ScaledBilinear(int width, int height) const {
  Image out(width, height);
  if (out.IsEmpty() || IsEmpty()) return out;
  const double sx = static_cast<double>(Width) / out.Width, sy = static_cast<double>(Height) / out.Height;
  for (int oy = 0; oy < out.Height; ++oy) {
    // Sample at pixel centres, so a downscale by two averages each 2 x 2 block.
    const double fy = std::clamp((oy + 0.5) * sy - 0.5, 0.0, static_cast<double>(Height - 1));
    // On the last row y1 equals y0, so nothing below the picture is read.
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, Height - 1);
    const double wy = fy - y0;
    for (int ox = 0; ox < out.Width; ++ox) {
      // Going from 4 columns to 2 samples at 0.5 and 2.5. Going from 2 to 4 starts at -0.25, which
      // the clamp moves to 0.
      const double fx = std::clamp((ox + 0.5) * sx - 0.5, 0.0, static_cast<double>(Width - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, Width - 1);
      const double wx = fx - x0;
      const uint8_t *a = PixelAt(x0, y0), *b = PixelAt(x1, y0), *c = PixelAt(x0, y1), *d = PixelAt(x1, y1);
      uint8_t* o = out.PixelAt(ox, oy);
      for (int ch = 0; ch < 4; ++ch) {
        const double top = a[ch] + (b[ch] - a[ch]) * wx, bottom = c[ch] + (d[ch] - c[ch]) * wx;
        o[ch] = static_cast<uint8_t>(std::lround(top + (bottom - top) * wy));
      }
    }
  }
  return out;
}

void Image::FlipRows() {
  const size_t stride = static_cast<size_t>(Width) * 4;
  std::vector<uint8_t> row(stride);
  // An odd middle row stays put: with height 5, rows 0 and 4 swap, then 1 and 3.
  for (int top = 0, bottom = Height - 1; top < bottom; ++top, --bottom) {
    std::memcpy(row.data(), PixelAt(0, top), stride);
    std::memcpy(PixelAt(0, top), PixelAt(0, bottom), stride);
    std::memcpy(PixelAt(0, bottom), row.data(), stride);
  }
}

}  // namespace platform
