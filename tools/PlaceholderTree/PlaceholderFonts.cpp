/*
 * Picks an installed font for a game font name, by the language tables, and copies it into place.
 */
#include "tools/PlaceholderTree/PlaceholderFonts.h"

#include <filesystem>

#include "Scripts/Manager/SaveStore/StartingValues.h"

namespace PlaceholderTree {

namespace {

bool IsCjkFont(std::string_view FontFileName) {
  for (const std::string_view Language : {"Chinese", "Japanese"}) {
    for (const auto Table : {StartingValues::GlobalLanguagesFonts(), StartingValues::GlobalLanguagesBitmapFonts()}) {
      const std::string_view* Font = StartingValues::FindFont(Table, Language);
      if (Font != nullptr && *Font == FontFileName) return true;
    }
  }
  return false;
}

}  // namespace

std::string InstalledFontFor(std::string_view FontFileName) {
  // Tested before the tables, so a bitmap font yields an empty path even when they list it, and
  // CopyInstalledFont returns false.
  if (FontFileName.ends_with(".fnt")) return {};
  return IsCjkFont(FontFileName) ? CjkFont : LatinFont;
}

bool CopyInstalledFont(std::string_view FontFileName, const std::string& File) {
  const std::string Installed = InstalledFontFor(FontFileName);
  if (Installed.empty()) return false;
  std::error_code Error;
  // The error_code overload reports a missing source as false instead of throwing.
  std::filesystem::copy_file(Installed, File, std::filesystem::copy_options::overwrite_existing, Error);
  return !Error;
}

}  // namespace PlaceholderTree
