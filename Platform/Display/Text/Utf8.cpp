/*
 * Converts between UTF-8 and code points and classifies characters for line breaking. Decode
 * replaces malformed input with U+FFFD, so its output is valid for Encode, which builds its result
 * through Append.
 */
#include "Platform/Display/Text/Utf8.h"

namespace platform::Utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t value = 0;
    // The smallest value that needs this length; anything lower is an overlong form, so C0 80
    // becomes U+FFFD rather than zero.
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
      out.push_back(Replacement);
      ++i;
      continue;
    }
    int taken = 1;
    bool bValid = true;
    for (; taken < length; ++taken) {
      // Stops without consuming the offending byte, which is then decoded as a new lead: E2 41
      // gives U+FFFD and "A".
      if (i + taken >= text.size() || (static_cast<unsigned char>(text[i + taken]) & 0xC0) != 0x80) {
        bValid = false;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      value = (value << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
    }
    // Surrogates and values past U+10FFFF are refused even when their bytes are well formed.
    if (bValid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) bValid = false;
    out.push_back(bValid ? value : Replacement);
    i += taken;
  }
  return out;
}

// Picks the shortest form by range and does not check the value, so callers must pass a valid code
// point; a surrogate would be written as three bytes.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

size_t CountCodepoints(std::string_view text) { return Decode(text).size(); }

// U+3000 lies in the first range and is also a space, so word wrapping makes it a piece of its own
// but still treats it as space.
bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);   // supplementary ideographs
}

// The no-break space U+00A0 is not listed, so words joined by it stay together in word wrapping.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace platform::Utf8
