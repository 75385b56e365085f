#pragma once

#include <string>
#include <string_view>

namespace platform::Utf8 {

// Decodes UTF-8; every malformed or truncated sequence becomes one U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t codepoint);
size_t CountCodepoints(std::string_view text);

// Ideographs and kana: text in these scripts breaks between any two characters.
bool IsBreakAnywhere(char32_t codepoint);
bool IsSpace(char32_t codepoint);

}  // namespace platform::Utf8
