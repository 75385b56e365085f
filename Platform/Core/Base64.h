#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// RFC 4648 Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// nullopt when the text is not valid Base64 (bad character, bad length or padding).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
