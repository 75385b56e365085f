// The PNG decoder. The input is made a PNG (the signature put in front if it lacks one) and its
// chunk checksums are mended, so the fuzzer reaches the header, palette and image data readers
// instead of stopping at a checksum; the bytes as given are decoded too. Whatever decodes has the
// size its header gives and exactly the pixels that size needs.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "Platform/Display/Image/Image.h"

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

uint32_t BigEndian32(const std::string& Bytes, size_t At) {
  uint32_t Value = 0;
  for (size_t Index = 0; Index < 4; ++Index) Value = Value << 8 | static_cast<uint8_t>(Bytes[At + Index]);
  return Value;
}

// Every whole chunk after the signature gets the CRC of its type and data.
std::string WithMendedChecksums(std::string Bytes) {
  size_t At = Signature.size();
  while (At + 12 <= Bytes.size()) {
    const uint64_t Length = BigEndian32(Bytes, At);
    if (Length > Bytes.size() - At - 12) break;
    const auto* TypeAndData = reinterpret_cast<const Bytef*>(Bytes.data() + At + 4);
    const uint32_t Crc = static_cast<uint32_t>(crc32(0, TypeAndData, static_cast<uInt>(Length + 4)));
    const size_t CrcAt = At + 8 + Length;
    for (size_t Index = 0; Index < 4; ++Index) Bytes[CrcAt + Index] = static_cast<char>(Crc >> (24 - 8 * Index));
    At = CrcAt + 4;
  }
  return Bytes;
}

void CheckDecode(const std::string& Bytes) {
  const std::optional<platform::Image> Image = platform::ImageCodec::DecodeBytes(Bytes);
  if (!Image) return;
  const std::optional<platform::Vec2i> Size = platform::ImageCodec::PngSize(Bytes);
  FuzzRequire(Size && Size->x == Image->Width && Size->y == Image->Height, "the header's size");
  FuzzRequire(Image->Pixels.size() == static_cast<size_t>(Image->Width) * Image->Height * 4, "four bytes a pixel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  if (!Bytes.starts_with(Signature)) Bytes.insert(0, Signature);
  CheckDecode(Bytes);
  CheckDecode(WithMendedChecksums(Bytes));
  return 0;
}
