#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Object.h"

namespace platform {

// Catalogues per locale, read from gettext PO files "Assets/Translations/<locale>.po" of the
// asset tree (msgid = the upper-case key, msgstr = the text, UTF-8). The locale belongs to the
// process: it survives level changes.
class Translation {
 public:
  using Catalogue = std::map<std::string, std::string, std::less<>>;

  // nullopt on a malformed file; entries with an empty msgstr are left out.
  static std::optional<Catalogue> ParsePo(std::string_view text);

  // The text of a key in the current locale; the key itself when it has none.
  static std::string Translate(std::string_view key);
  static const std::string& GetLocale();
  // Loads the locale's catalogue on first use (a missing file logs one line) and notifies
  // every live listener, so texts showing keys re-translate at once.
  static void SetLocale(std::string_view locale);
  static void SetCatalogueForTests(std::string_view locale, Catalogue catalogue);
  static void ResetForTests();

  // The listener is dropped when its owner is freed.
  static void AddLocaleListener(const Object* owner, std::function<void()> onChange);

  // The two-letter language code of the system locale (LC_ALL, LC_MESSAGES, LANG), "en" when unset.
  static std::string SystemLanguageCode();
};

}  // namespace platform
