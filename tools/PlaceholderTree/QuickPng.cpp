/*
 * Writes a picture as an RGBA PNG directly over zlib, trading file size for speed. The rows are
 * gathered behind their filter bytes, packed in one go and wrapped into checksummed chunks in a
 * single string, which is then written out.
 */
#include "tools/PlaceholderTree/QuickPng.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace PlaceholderTree {

namespace {

void AppendBigEndian(std::string& Out, uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out += static_cast<char>((Value >> Shift) & 0xff);
}

// The length counts Data alone, while the checksum covers type and data, so Start lies after the
// length.
void AppendChunk(std::string& Out, std::string_view Type, std::string_view Data) {
  AppendBigEndian(Out, static_cast<uint32_t>(Data.size()));
  const size_t Start = Out.size();
  Out.append(Type);
  Out.append(Data);
  const auto* Checked = reinterpret_cast<const Bytef*>(Out.data() + Start);
  AppendBigEndian(Out, static_cast<uint32_t>(crc32(0L, Checked, static_cast<uInt>(Out.size() - Start))));
}

}  // namespace

bool SaveQuickPng(const platform::Image& Picture, const std::string& File) {
  if (Picture.IsEmpty()) return false;
  // Each row starts with its filter type, 0: none.
  const size_t RowBytes = static_cast<size_t>(Picture.Width) * 4;
  // Zero-filled, so the filter bytes are already set: a 480-pixel row takes 1921 bytes, its pixels
  // starting at the second.
  std::vector<Bytef> Rows((RowBytes + 1) * static_cast<size_t>(Picture.Height));
  for (int Y = 0; Y < Picture.Height; ++Y) {
    const uint8_t* Row = Picture.PixelAt(0, Y);
    std::copy(Row, Row + RowBytes, Rows.begin() + static_cast<ptrdiff_t>((RowBytes + 1) * Y + 1));
  }
  uLongf PackedSize = compressBound(static_cast<uLong>(Rows.size()));
  std::string Packed(PackedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(Packed.data()), &PackedSize, Rows.data(), static_cast<uLong>(Rows.size()),
                Z_BEST_SPEED) != Z_OK) {
    return false;
  }
  // compress2 has replaced the capacity with the real size; the unused tail must not reach IDAT.
  Packed.resize(PackedSize);

  std::string Header;
  AppendBigEndian(Header, static_cast<uint32_t>(Picture.Width));
  AppendBigEndian(Header, static_cast<uint32_t>(Picture.Height));
  Header += std::string{8, 6, 0, 0, 0};  // 8 bits per channel, RGBA, deflate, no filter choice, no interlace
  std::string Png = "\x89PNG\r\n\x1a\n";
  AppendChunk(Png, "IHDR", Header);
  AppendChunk(Png, "IDAT", Packed);
  AppendChunk(Png, "IEND", "");

  const std::string Partial = File + ".partial";
  {
    std::ofstream Out(Partial, std::ios::binary);
    Out << Png;
    if (!Out.flush()) return false;
  }
  // The block above has closed the file, so File never receives a half-written picture.
  std::error_code Error;
  std::filesystem::rename(Partial, File, Error);
  return !Error;
}

}  // namespace PlaceholderTree
