/*
 * Turns text keys into the words of the current locale. A catalogue is read and parsed when its
 * locale is first needed, then kept in a map, failures included, so each lookup after that is a
 * map search. Changing the locale switches first, then calls the listeners whose owners still
 * live, so a listener that translates already gets the new language. A key without a text comes
 * back unchanged. The locale, the catalogues and the listeners are shared by the whole process.
 */
#include "Platform/Core/Translation.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"

namespace platform {

namespace {

struct Listener {
  std::weak_ptr<void> Owner;
  std::function<void()> OnChange;
};

std::string CurrentLocale = "en";
// One slot per locale tried: nullopt when its catalogue is missing or unreadable.
std::map<std::string, std::optional<Translation::Catalogue>, std::less<>> Catalogues;
std::vector<Listener> Listeners;

std::string_view Trimmed(std::string_view line) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// Appends the quoted string that makes up the whole of `text` (blank-trimmed) to `out`.
bool AppendQuoted(std::string_view text, std::string& out) {
  // The size test keeps a lone quote, which is both first and last character, from passing as a
  // string. When a later check fails, `out` may already hold part of the text; ParsePo then drops
  // the whole catalogue.
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  text = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') return false;  // an unescaped quote inside the string
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == text.size()) return false;  // the closing quote was escaped
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

// Locale codes come from the configuration file; only plain codes may become a file name.
bool IsPlainLocale(std::string_view locale) {
  if (locale.empty() || locale.size() > 16) return false;
  for (const char c : locale) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

// The reference points into a map slot, which stays in place when other locales are added but not
// after ResetForTests. A failed load is stored as nullopt, so it is neither tried nor logged
// again. A locale that is not a plain code never reaches the asset tree and ends as a missing
// catalogue.
const std::optional<Translation::Catalogue>& CatalogueOf(const std::string& locale) {
  if (auto found = Catalogues.find(locale); found != Catalogues.end()) return found->second;
  std::optional<Translation::Catalogue> catalogue;
  const std::string path = "Assets/Translations/" + locale + ".po";
  const auto text = IsPlainLocale(locale) ? AssetTree::ReadBytes(path) : std::nullopt;
  if (!text) {
    Log::Line("WARNING: no translation catalogue for locale " + locale);
  } else {
    catalogue = Translation::ParsePo(*text);
    if (!catalogue) Log::Line("ERROR: malformed translation catalogue " + path);
  }
  return Catalogues.emplace(locale, std::move(catalogue)).first->second;
}

}  // namespace

// Reads line by line and fails as a whole: one bad line gives nullopt, not a partial catalogue.
// `field` remembers which string a following line that starts with a quote continues.
std::optional<Translation::Catalogue> Translation::ParsePo(std::string_view text) {
  enum class Field { None, Context, Id, Text };
  Catalogue catalogue;
  std::string context, id, message;  // the context is read for validation only
  bool bHasId = false, bHasText = false, bHasContext = false;
  Field field = Field::None;

  // Stores the entry read so far and clears the state for the next one. The context is not part of
  // the key, so a repeated msgid keeps the later text.
  const auto finishEntry = [&] {
    // The entry with the empty msgid is the header; untranslated entries are left out.
    if (bHasText && !id.empty() && !message.empty()) catalogue.insert_or_assign(id, message);
    context.clear();
    id.clear();
    message.clear();
    bHasId = bHasText = bHasContext = false;
    field = Field::None;
  };

  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, newline));
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (line.empty() || line.front() == '#') continue;

    // Long texts are split over lines: msgstr "" followed by "one " and "two" yields "one two".
    // Without a keyword before it, such a line is malformed.
    if (line.front() == '"') {
      std::string* target = field == Field::Context ? &context
                            : field == Field::Id    ? &id
                            : field == Field::Text  ? &message
                                                    : nullptr;
      if (target == nullptr || !AppendQuoted(line, *target)) return std::nullopt;
      continue;
    }

    const size_t keywordEnd = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, keywordEnd);
    const std::string_view rest = keywordEnd == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(keywordEnd));
    if (keyword == "msgctxt") {
      // Nothing marks the end of an entry, so it is closed when the next msgctxt or msgid appears
      // after a msgstr.
      if (bHasText) finishEntry();
      if (bHasContext || bHasId) return std::nullopt;
      if (!AppendQuoted(rest, context)) return std::nullopt;
      bHasContext = true;
      field = Field::Context;
    } else if (keyword == "msgid") {
      if (bHasText) finishEntry();
      if (bHasId) return std::nullopt;
      if (!AppendQuoted(rest, id)) return std::nullopt;
      bHasId = true;
      field = Field::Id;
    } else if (keyword == "msgstr") {
      if (!bHasId || bHasText) return std::nullopt;
      if (!AppendQuoted(rest, message)) return std::nullopt;
      bHasText = true;
      field = Field::Text;
    } else {
      // Plural forms such as msgid_plural and msgstr[0] end here too, so a single one rejects the
      // file.
      return std::nullopt;
    }
  }
  // The last entry has no successor to close it. One that stops before its msgstr is malformed.
  if (bHasContext || bHasId) {
    if (!bHasText) return std::nullopt;
    finishEntry();
  }
  return catalogue;
}

std::string Translation::Translate(std::string_view key) {
  const auto& catalogue = CatalogueOf(CurrentLocale);
  if (catalogue) {
    if (auto found = catalogue->find(key); found != catalogue->end()) return found->second;
  }
  return std::string(key);
}

const std::string& Translation::GetLocale() { return CurrentLocale; }

void Translation::SetLocale(std::string_view locale) {
  CurrentLocale = locale;
  // Loading now logs a missing or malformed catalogue at the switch, not at the first text. The
  // locale stays changed even then, and Translate answers with keys.
  CatalogueOf(CurrentLocale);
  // A listener may add listeners or free owners, so walk a copy and check each owner on the way.
  const std::vector<Listener> current = Listeners;
  for (const auto& listener : current) {
    if (!listener.Owner.expired()) listener.OnChange();
  }
  std::erase_if(Listeners, [](const Listener& listener) { return listener.Owner.expired(); });
}

void Translation::SetCatalogueForTests(std::string_view locale, Catalogue catalogue) {
  Catalogues.insert_or_assign(std::string(locale), std::move(catalogue));
}

void Translation::ResetForTests() {
  CurrentLocale = "en";
  Catalogues.clear();
  Listeners.clear();
}

void Translation::AddLocaleListener(const Object* owner, std::function<void()> onChange) {
  if (owner == nullptr || !onChange) {
    Log::Line("ERROR: AddLocaleListener needs an owner and a function");
    return;
  }
  Listeners.push_back({owner->LifeToken(), std::move(onChange)});
}

std::string Translation::SystemLanguageCode() {
  std::string_view value;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(name);
    // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C gives
    // "en" even when LANG is fr_FR.
    if (setting != nullptr && setting[0] != '\0') {
      value = setting;
      break;
    }
  }
  // "fr_FR.UTF-8" -> "fr"; "C", "POSIX" and anything that is not a language code -> "en".
  const std::string_view language = value.substr(0, value.find_first_of("_.@"));
  // Three letters pass as well, so "fil_PH" gives "fil".
  if (language.size() < 2 || language.size() > 3 || language == "POSIX") return "en";
  std::string code;
  for (const char c : language) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

}  // namespace platform

