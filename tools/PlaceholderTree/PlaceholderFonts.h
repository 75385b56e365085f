#pragma once

#include <string>
#include <string_view>

// Placeholder fonts: copies of installed free fonts under the game's font names, so text takes
// the path it takes with the real tree.
namespace PlaceholderTree {

inline constexpr const char* LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* CjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// WenQuanYi for the fonts the game gives Chinese and Japanese, DejaVu (Latin and Cyrillic) for the
// others; empty for a bitmap font (".fnt"), for which no outline font can stand in.
std::string InstalledFontFor(std::string_view FontFileName);

bool CopyInstalledFont(std::string_view FontFileName, const std::string& File);

}  // namespace PlaceholderTree
