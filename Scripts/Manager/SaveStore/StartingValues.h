#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/Manager/SaveStore/SaveDictionary.h"

// What the three stores hold when they are created or reset, and the language and font tables.
class StartingValues {
 public:
  static SaveDictionary MainStore();    // 202 keys
  static SaveDictionary PuzzleStore();  // 142 keys
  // The eleven configuration defaults; the language follows the given two-letter code.
  static SaveDictionary ConfigDefaults(std::string_view LanguageCode);

  // "fr" gives "French" and so on; any other code gives "English".
  static std::string LanguageForCode(std::string_view LanguageCode);

  // Language name to font file under "Assets/Fonts/" ("default": the text component's own font).
  // The nine dynamic-font languages are also the valid values of "Language".
  using FontEntry = std::pair<std::string_view, std::string_view>;
  static std::span<const FontEntry> GlobalLanguagesFonts();
  static std::span<const FontEntry> GlobalLanguagesBitmapFonts();  // Russian has no entry
  // Null when the table has no entry for the language.
  static const std::string_view* FindFont(std::span<const FontEntry> Table, std::string_view Language);
  static bool IsLanguageName(std::string_view Language) {
    return FindFont(GlobalLanguagesFonts(), Language) != nullptr;
  }

  // Album photo slots: "S0Hash" ... "S23Hash" name the screenshots a reset deletes.
  static constexpr int AlbumSlotCount = 24;
  static constexpr int InventorySlotCount = 24;
};
