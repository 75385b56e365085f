#include "Platform/Display/Image/PngDecode.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace platform::ImageCodec {

namespace {

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
// Deflate codes at most 258 bytes in two bits, so no stream inflates to more than 1032 times its
// size: a header that promises more pixels than that is refused before its buffer is made.
constexpr uint64_t MaxInflateRatio = 1032;

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 | static_cast<uint8_t>(bytes[at + 3]);
}

struct MemoryInput {
  std::string_view Bytes;
  size_t Offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (length > input->Bytes.size() - input->Offset) png_error(png, "truncated file");
  std::memcpy(out, input->Bytes.data() + input->Offset, length);
  input->Offset += length;
}

// Silent: the decoder runs on worker threads, and the texture logs the failure once.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

class ReadState {
 public:
  ReadState() : Png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)) {
    if (Png != nullptr) Info = png_create_info_struct(Png);
  }
  ~ReadState() { png_destroy_read_struct(&Png, &Info, nullptr); }
  ReadState(const ReadState&) = delete;
  ReadState& operator=(const ReadState&) = delete;

  png_structp Png = nullptr;
  png_infop Info = nullptr;
};

// The bytes of image data the file holds: the lengths of its IDAT chunks, of a cut last one what
// is there. Text, profiles and other chunks can be large without a pixel in them.
uint64_t ImageDataBytes(std::string_view bytes) {
  uint64_t total = 0;
  for (size_t at = PngSignature.size(); at + 8 <= bytes.size();) {
    const uint64_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (type == "IEND") break;
    if (type == "IDAT") total += std::min<uint64_t>(length, bytes.size() - at - 8);
    at += 12 + length;
  }
  return total;
}

// The inflated bytes the image data must have: each row of each pass at the file's own depth,
// behind its filter byte.
uint64_t InflatedBytes(png_uint_32 width, png_uint_32 height, int bitsPerPixel, bool bInterlaced) {
  const auto rowsOf = [&](uint64_t columns, uint64_t rows) { return rows * (1 + (columns * bitsPerPixel + 7) / 8); };
  if (!bInterlaced) return rowsOf(width, height);
  uint64_t total = 0;
  for (int pass = 0; pass < 7; ++pass) {
    const uint64_t columns = PNG_PASS_COLS(width, pass);
    if (columns > 0) total += rowsOf(columns, PNG_PASS_ROWS(height, pass));
  }
  return total;
}

// libpng reports errors by longjmp back to the setjmp here, so every object with a destructor
// lives in the caller.
bool ReadInto(ReadState& state, MemoryInput& input, Image& image) {
  png_structp png = state.Png;
  png_infop info = state.Info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &input, ReadFromMemory);
  png_set_user_limits(png, MaxPngSide, MaxPngSide);
  // Only the header, palette, transparency and image data make the pixels; text, colour profiles
  // and the rest are skipped unread, so no chunk's claimed length makes a buffer.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  // A header that promises more pixels than its image data could inflate to is refused before
  // any buffer is made.
  const bool bInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const int bitsPerPixel = png_get_channels(png, info) * png_get_bit_depth(png, info);
  if (InflatedBytes(width, height, bitsPerPixel, bInterlaced) > MaxInflateRatio * ImageDataBytes(input.Bytes)) {
    return false;
  }
  // Palette to colours, grey below 8 bits to 8, a transparent colour to alpha; 16-bit samples keep
  // their high byte; grey becomes three equal channels; opaque files get an alpha of 255.
  png_set_expand(png);
  png_set_strip_16(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  }
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) return false;

  // The buffer is only reserved; its rows are taken as the image data reaches them, so data that
  // fails early (junk meeting the check) costs no more than the rows it gave.
  image.Width = static_cast<int>(width);
  image.Height = static_cast<int>(height);
  image.Pixels.reserve(rowBytes * height);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      if (image.Pixels.size() <= rowBytes * y) image.Pixels.resize(rowBytes * (y + 1));
      png_read_row(png, image.Pixels.data() + rowBytes * y, nullptr);
    }
  }
  // The last row ends the image data; what follows it (the end chunk, a text) is not needed, so a
  // file cut after its image data decodes.
  return true;
}

}  // namespace

bool HasPngSignature(std::string_view bytes) { return bytes.substr(0, PngSignature.size()) == PngSignature; }

std::optional<Vec2i> PngSize(std::string_view bytes) {
  // The signature, then the header chunk: its length (13), "IHDR", the width and the height.
  static constexpr std::string_view HeaderStart("\0\0\0\x0dIHDR", 8);
  if (bytes.size() < 24 || !HasPngSignature(bytes) || bytes.substr(8, HeaderStart.size()) != HeaderStart) {
    return std::nullopt;
  }
  const uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > MaxPngSide || height > MaxPngSide) return std::nullopt;
  return Vec2i{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> DecodePng(std::string_view bytes) {
  // The header must come first, where PngSize reads it: libpng would skip a chunk it does not
  // know before it, and the picture would decode to a size PngSize never gave.
  if (!PngSize(bytes)) return std::nullopt;
  ReadState state;
  if (state.Info == nullptr) return std::nullopt;
  MemoryInput input{bytes};
  Image image;
  try {
    if (!ReadInto(state, input, image)) return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a picture too large for the memory left is a failed decode, as any other
  }
  return image;
}

}  // namespace platform::ImageCodec
