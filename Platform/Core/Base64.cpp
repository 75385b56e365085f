/*
 * Converts bytes to Base64 text and back, with both directions built on one alphabet. Three bytes
 * form a 24-bit group that splits into four 6-bit digits; decoding rebuilds the group and cuts the
 * bytes out again. One bad group makes the whole decode fail, with no partial result.
 */
#include "Platform/Core/Base64.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t Invalid = -1;

// Covers all 256 byte values, so any character can be looked up. "=" is not in the alphabet and
// stays Invalid, which rejects misplaced padding.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& value : table) value = Invalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need 6 / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
    // "Man" is 0x4D616E, giving digits 19, 22, 5 and 46, or "TWFu".
    text += Alphabet[group >> 18 & 63];
    text += Alphabet[group >> 12 & 63];
    text += Alphabet[group >> 6 & 63];
    text += Alphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    text += Alphabet[group >> 18 & 63];
    text += Alphabet[group >> 12 & 63];
    text += rest == 2 ? Alphabet[group >> 6 & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Empty text passes and decodes to an empty string.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool bLast = i + 4 == text.size();
    // "=" may only close the last group, as "xx==" or "xxx=".
    int padding = 0;
    if (bLast && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    uint32_t group = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      const int8_t value = DecodeTable[static_cast<unsigned char>(text[i + k])];
      if (value == Invalid) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(value);
    }
    // Moves the digits to their place in a full group: "TQ==" gives 0x4D0, shifted by 12 to
    // 0x4D0000, whose top byte is "M".
    group <<= 6 * padding;
    // Bits below the last byte must be zero, so every byte string has exactly one accepted text.
    if (padding == 2 && (group & 0xFFFF) != 0) return std::nullopt;
    // "TWE=" gives 0x4D6100 and decodes to "Ma"; "TWF=" gives 0x4D6140 and is refused.
    if (padding == 1 && (group & 0xFF) != 0) return std::nullopt;
    bytes += static_cast<char>(group >> 16 & 0xFF);
    if (padding < 2) bytes += static_cast<char>(group >> 8 & 0xFF);
    if (padding < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return bytes;
}

}  // namespace platform
