#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using platform::Image;

struct PngLayout {
  const char* Name;
  int ColorType;
  int BitDepth;
  bool bInterlaced = false;
  bool bTransparentColour = false;  // a tRNS chunk: palette alphas, or one grey or RGB colour
  // SDL_image, the decoder before this one, got the layout wrong: grey with a transparent grey came
  // out in made-up colours, and a 16-bit transparent colour stayed opaque.
  bool bSdlImageWasWrong = false;
};

int ChannelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;  // grey, palette
  }
}

// Samples that differ in every bit the depth has, low bytes of 16-bit ones included.
unsigned SampleAt(int x, int y, int channel, int bitDepth) {
  const unsigned value = static_cast<unsigned>(x * 2749 + y * 7919 + channel * 104729 + x * y * 31);
  return value & ((1u << bitDepth) - 1);
}

png_color PaletteColour(unsigned index) {
  return {static_cast<png_byte>(index * 37), static_cast<png_byte>(255 - index * 11), static_cast<png_byte>(index * index)};
}
png_byte PaletteAlpha(unsigned index) { return static_cast<png_byte>(index * 97); }  // 0 fully clear, others partly

// What the picture WritePng makes must decode to, worked out from its samples: the PNG rules for
// palettes, widening low depths, the high byte of 16-bit samples and a transparent colour.
Image ExpectedPixels(const PngLayout& layout, int width, int height) {
  const int channels = ChannelsOf(layout.ColorType);
  const unsigned largest = (1u << layout.BitDepth) - 1;
  const auto to8 = [&](unsigned sample) {
    return static_cast<uint8_t>(layout.BitDepth == 16 ? sample >> 8 : sample * 255 / largest);
  };
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = image.PixelAt(x, y);
      if (layout.ColorType == PNG_COLOR_TYPE_PALETTE) {
        const unsigned index = SampleAt(x, y, 0, layout.BitDepth);
        const png_color colour = PaletteColour(index);
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
        pixel[3] = layout.bTransparentColour ? PaletteAlpha(index) : 255;
        continue;
      }
      const bool bColour = (layout.ColorType & PNG_COLOR_MASK_COLOR) != 0;
      const int colourChannels = bColour ? 3 : 1;
      bool bKeyed = layout.bTransparentColour;
      for (int c = 0; c < colourChannels; ++c) {
        bKeyed = bKeyed && SampleAt(x, y, c, layout.BitDepth) == SampleAt(0, 0, c, layout.BitDepth);
      }
      for (int c = 0; c < 3; ++c) pixel[c] = to8(SampleAt(x, y, bColour ? c : 0, layout.BitDepth));
      const bool bAlpha = channels > colourChannels;
      pixel[3] = bAlpha ? to8(SampleAt(x, y, colourChannels, layout.BitDepth)) : (bKeyed ? 0 : 255);
    }
  }
  return image;
}

void AppendBytes(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A generated picture in the given layout. Pixel (0, 0) carries the transparent colour, and so does
// every pixel whose samples happen to equal it.
std::string WritePng(const PngLayout& layout, int width, int height) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const int channels = ChannelsOf(layout.ColorType);
  const size_t rowBytes = (static_cast<size_t>(width) * channels * layout.BitDepth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes, 0));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const unsigned sample = SampleAt(x, y, c, layout.BitDepth);
        const size_t bit = (static_cast<size_t>(x) * channels + c) * layout.BitDepth;
        if (layout.BitDepth == 16) {
          rows[y][bit / 8] = static_cast<png_byte>(sample >> 8);
          rows[y][bit / 8 + 1] = static_cast<png_byte>(sample);
        } else {
          rows[y][bit / 8] |= static_cast<png_byte>(sample << (8 - layout.BitDepth - bit % 8));
        }
      }
    }
  }
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());

  if (setjmp(png_jmpbuf(png))) {
    ADD_FAILURE() << "libpng refused to write " << layout.Name;
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, width, height, layout.BitDepth, layout.ColorType,
               layout.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  if (layout.ColorType == PNG_COLOR_TYPE_PALETTE) {
    for (unsigned index = 0; index < (1u << layout.BitDepth); ++index) {
      palette.push_back(PaletteColour(index));
      paletteAlpha.push_back(PaletteAlpha(index));
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (layout.bTransparentColour) {
    png_color_16 colour{};
    colour.gray = static_cast<png_uint_16>(SampleAt(0, 0, 0, layout.BitDepth));
    colour.red = colour.gray;
    colour.green = static_cast<png_uint_16>(SampleAt(0, 0, 1, layout.BitDepth));
    colour.blue = static_cast<png_uint_16>(SampleAt(0, 0, 2, layout.BitDepth));
    const bool bPalette = layout.ColorType == PNG_COLOR_TYPE_PALETTE;
    png_set_tRNS(png, info, bPalette ? paletteAlpha.data() : nullptr, bPalette ? static_cast<int>(paletteAlpha.size()) : 0,
                 bPalette ? nullptr : &colour);
  }
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string BigEndian32(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

// A chunk: its length, type, data and checksum.
std::string Chunk(std::string_view type, std::string_view data) {
  std::string chunk = BigEndian32(static_cast<uint32_t>(data.size())) + std::string(type) + std::string(data);
  const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  return chunk + BigEndian32(static_cast<uint32_t>(crc32(0, typeAndData, static_cast<uInt>(chunk.size() - 4))));
}

// A square 1-bit grey picture of the given image data, behind a text chunk of the given size when
// there is one.
std::string OneBitGreyPng(uint32_t side, size_t textBytes, const std::string& imageData) {
  const std::string header = BigEndian32(side) + BigEndian32(side) + std::string("\x01\x00\x00\x00\x00", 5);
  std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
  if (textBytes > 0) bytes += Chunk("tEXt", std::string("Comment\0", 8) + std::string(textBytes - 8, 'x'));
  return bytes + Chunk("IDAT", imageData) + Chunk("IEND", "");
}

// The image data of black rows at 1 bit, as tightly deflated as zlib can: it decodes as far as it
// goes.
std::string DeflatedBlackRows(uint32_t width, uint32_t rows) {
  const std::string raw(static_cast<size_t>(rows) * (1 + (width + 7) / 8), '\0');
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string deflated(size, '\0');
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  deflated.resize(size);
  return deflated;
}

// The process's resident memory at its highest since this was made, above what it was then.
class PeakMemoryGrowth {
 public:
  PeakMemoryGrowth() {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    StartKb = PeakKb();
  }
  long Kb() const { return PeakKb() - StartKb; }

 private:
  static long PeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
  }
  long StartKb = 0;
};

// The pixels SDL_image gives for the same bytes, converted to our layout by SDL.
std::optional<Image> DecodeThroughSdlImage(const std::string& bytes) {
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.PixelAt(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

TEST(PngDecodeTest, EveryLayoutDecodesToItsRgbaPixels) {
  platform::ImageCodec::Prepare();
  const PngLayout layouts[] = {
      {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1},
      {"palette 2-bit with alphas", PNG_COLOR_TYPE_PALETTE, 2, false, true},
      {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4},
      {"palette 8-bit with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1},
      {"grey 2-bit with a clear grey", PNG_COLOR_TYPE_GRAY, 2, false, true, true},
      {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4},
      {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8},
      {"grey 8-bit with a clear grey", PNG_COLOR_TYPE_GRAY, 8, false, true, true},
      {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16},
      {"grey 16-bit with a clear grey", PNG_COLOR_TYPE_GRAY, 16, false, true, true},
      {"grey and alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"grey and alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8},
      {"RGB 8-bit with a clear colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16},
      {"RGB 16-bit with a clear colour", PNG_COLOR_TYPE_RGB, 16, false, true, true},
      {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"interlaced palette 4-bit with alphas", PNG_COLOR_TYPE_PALETTE, 4, true, true},
      {"interlaced grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, true},
      {"interlaced grey and alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true},
      {"interlaced RGB 8-bit", PNG_COLOR_TYPE_RGB, 8, true},
      {"interlaced RGB 16-bit with a clear colour", PNG_COLOR_TYPE_RGB, 16, true, true, true},
      {"interlaced RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
  };
  // Odd sizes leave part bytes at row ends and empty interlace passes; 1 x 1 has only the first pass.
  for (const PngLayout& layout : layouts) {
    for (const auto& [width, height] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{3, 9}}) {
      SCOPED_TRACE(std::string(layout.Name) + " " + std::to_string(width) + "x" + std::to_string(height));
      const std::string bytes = WritePng(layout, width, height);
      const std::optional<Image> decoded = platform::ImageCodec::DecodeBytes(bytes);
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(decoded->Width, width);
      EXPECT_EQ(decoded->Height, height);
      EXPECT_EQ(decoded->Pixels, ExpectedPixels(layout, width, height).Pixels);
      if (!layout.bSdlImageWasWrong) {
        const std::optional<Image> before = DecodeThroughSdlImage(bytes);
        ASSERT_TRUE(before.has_value()) << SDL_GetError();
        EXPECT_EQ(decoded->Pixels, before->Pixels) << "differs from SDL_image";
      }
    }
  }
}

TEST(PngDecodeTest, ACutFileDecodesOnlyWithAllItsImageData) {
  for (const PngLayout& layout : {PngLayout{"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
                                  PngLayout{"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4}}) {
    SCOPED_TRACE(layout.Name);
    const std::string whole = WritePng(layout, 40, 30);
    const std::optional<Image> decoded = platform::ImageCodec::DecodeBytes(whole);
    ASSERT_TRUE(decoded.has_value());
    // The end chunk (a length, "IEND" and a checksum) follows the image data. Cut before it, down
    // to nothing: refused; cut inside it, or with none of it left: the pixels are all there.
    const size_t imageDataEnd = whole.size() - 12;
    for (size_t length = 0; length < whole.size(); ++length) {
      const std::optional<Image> cut = platform::ImageCodec::DecodeBytes(whole.substr(0, length));
      if (length < imageDataEnd) {
        EXPECT_FALSE(cut.has_value()) << length;
      } else {
        ASSERT_TRUE(cut.has_value()) << length;
        EXPECT_EQ(cut->Pixels, decoded->Pixels) << length;
      }
    }
  }
}

TEST(PngDecodeTest, DamagedFilesAreRefused) {
  const std::string whole = WritePng({"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 40, 30);
  std::string badChecksum = whole;
  badChecksum[29] ^= 1;  // the header chunk's CRC
  // A small file that claims the largest picture: refused before a buffer of its size is made.
  std::string hugeClaim = WritePng({"grey", PNG_COLOR_TYPE_GRAY, 8}, 1, 1);
  hugeClaim.replace(16, 8, std::string("\x00\x00\x80\x00\x00\x00\x80\x00", 8));
  const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(hugeClaim.data() + 12), 17));
  for (int shift = 24, at = 29; shift >= 0; shift -= 8, ++at) hugeClaim[at] = static_cast<char>(crc >> shift);
  std::string tooWide = hugeClaim;
  tooWide[17] = '\x80';  // beyond the largest side
  // The header is the first chunk, where the size is read before the decode.
  const std::string chunkBeforeHeader = std::string(whole).insert(8, Chunk("teSt", "before"));
  for (const std::string& bad : {badChecksum, hugeClaim, tooWide, chunkBeforeHeader}) {
    EXPECT_FALSE(platform::ImageCodec::DecodeBytes(bad).has_value());
  }
  EXPECT_TRUE(platform::ImageCodec::PngSize(hugeClaim).has_value());
}

TEST(PngDecodeTest, AClaimTheImageDataCannotBackCostsNoBuffer) {
  constexpr uint64_t InflatedRows16384 = 16384ull * (1 + 16384 / 8);  // each behind its filter byte
  const struct {
    const char* Name;
    uint32_t Side;
    std::string Bytes;
  } claims[] = {
      // Files large enough for their claims, but with image data for some rows only: the rest is text.
      {"33 000 bytes of text", 16384, OneBitGreyPng(16384, 33000, DeflatedBlackRows(16384, 8192))},
      {"130 200 bytes of text", 32768, OneBitGreyPng(32768, 130200, DeflatedBlackRows(32768, 2048))},
      // Enough image data for the rows deflated as tightly as can be, but it is junk.
      {"junk image data", 16384, OneBitGreyPng(16384, 0, std::string(InflatedRows16384 / 1032 + 1, '\xde'))},
  };
  for (const auto& [name, side, bytes] : claims) {
    SCOPED_TRACE(name);
    const PeakMemoryGrowth growth;
    EXPECT_FALSE(platform::ImageCodec::DecodeBytes(bytes).has_value());
    // Far below the picture's four bytes a pixel: AddressSanitizer alone marks an eighth of a
    // buffer reserved for it.
    EXPECT_LT(growth.Kb(), static_cast<long>(side) * side / 1024) << "a quarter of the picture";
  }
  // Real image data that tight is no claim: all black deflates to near the largest ratio.
  const std::string blackFile = OneBitGreyPng(2048, 0, DeflatedBlackRows(2048, 2048));
  const std::optional<Image> black = platform::ImageCodec::DecodeBytes(blackFile);
  ASSERT_TRUE(black.has_value());
  EXPECT_EQ(black->Pixels, SolidImage(2048, 2048, 0, 0, 0).Pixels);
}

}  // namespace
}  // namespace display_tests
