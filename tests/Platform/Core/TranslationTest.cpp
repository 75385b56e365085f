/*
 * Covers the parser for PO text and the translation state built on it: the current locale,
 * catalogues loaded on demand, the fallback to the key, listeners for a change of locale, and the
 * language taken from the environment. That state, the asset root and the log capture belong to
 * the whole process, so the fixture points them at a fresh temporary tree and resets them
 * afterwards. Parser tests hand text straight to ParsePo. Loading tests write a .po file into the
 * tree, set the locale, then compare the translated text and the captured log lines.
 */
#include "Platform/Core/Translation.h"

#include <gtest/gtest.h>

#include "tests/Support/ScopedEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetTree;
using platform::Log;
using platform::Object;
using platform::Translation;
using Catalogue = platform::Translation::Catalogue;

// Holds a header under an empty msgid, a context, a text continued over two lines, an untranslated
// entry, escapes and multi-byte characters. In a raw string \t and \n stay a backslash and a
// letter, so it is the parser that has to turn them into control characters.
const char* const FrenchPo = R"(# French catalogue
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: fr\n"

#: Scenes/Home.tscn
msgid "START_TEXT"
msgstr "Commencer"

msgctxt "menu"
msgid "QUIT"
msgstr ""
"Quitter "
"le jeu"

msgid "UNTRANSLATED"
msgstr ""

msgid "ESCAPES"
msgstr "a\tb\n\"c\" \\ d"

msgid "UTF8"
msgstr "Été — 夏 — лето"
)";

class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ranger-translation-XXXXXX").string();
    // mkdtemp writes the unique suffix over the six X in place, so it needs a writable buffer, and
    // pattern holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Base = pattern;
    fs::create_directories(Base + "/tree/Assets/Translations");
    AssetTree::SetRootForTests(Base + "/tree");
    Translation::ResetForTests();
    Log::SetEchoToStdout(false);
    Log::SetCapture(true);
    // Tests compare the captured lines as a whole, so nothing may be left from earlier.
    Log::ClearCaptured();
  }
  void TearDown() override {
    Translation::ResetForTests();
    AssetTree::SetRootForTests("");
    Log::SetCapture(false);
    Log::ClearCaptured();
    Log::SetEchoToStdout(true);
    // With an error code remove_all reports trouble instead of throwing, so a failed cleanup does
    // not fail the test.
    std::error_code ignored;
    fs::remove_all(Base, ignored);
  }

  void WriteCatalogue(const std::string& locale, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(Base + "/tree/Assets/Translations/" + locale + ".po", std::ios::binary) << text;
  }

  std::string Base;
};

TEST_F(TranslationTest, ParsesEntriesEscapesContinuationsAndUtf8) {
  const auto catalogue = Translation::ParsePo(FrenchPo);
  ASSERT_TRUE(catalogue.has_value());
  // The context "menu" is not part of the key: the entry is found as plain QUIT. Continued strings
  // are joined with nothing between them, so the space in "Quitter le jeu" comes from the end of
  // "Quitter ".
  const Catalogue expected = {
      {"START_TEXT", "Commencer"},
      {"QUIT", "Quitter le jeu"},
      {"ESCAPES", "a\tb\n\"c\" \\ d"},
      {"UTF8", "Été — 夏 — лето"},
  };
  // The header and the untranslated entry are left out.
  EXPECT_EQ(*catalogue, expected);
}

TEST_F(TranslationTest, AcceptsWindowsLineEndsAByteOrderMarkAndEmptyFiles) {
  // The first three bytes are the UTF-8 byte order mark. It must not become part of the first
  // keyword, nor the carriage returns part of the text.
  const auto crlf = Translation::ParsePo("\xEF\xBB\xBFmsgid \"A\"\r\nmsgstr \"x\"\r\n\"y\"\r\n");
  ASSERT_TRUE(crlf.has_value());
  EXPECT_EQ(*crlf, (Catalogue{{"A", "xy"}}));
  // Text without a translated entry is valid and gives an empty catalogue, which is not the same
  // as the nullopt for malformed text.
  for (const char* empty : {"", "\n\n", "# only a comment\n", "msgid \"\"\nmsgstr \"header\"\n"}) {
    const auto parsed = Translation::ParsePo(empty);
    ASSERT_TRUE(parsed.has_value()) << empty;
    EXPECT_TRUE(parsed->empty()) << empty;
  }
}

TEST_F(TranslationTest, RejectsMalformedFiles) {
  // One mistake rejects the whole text. The last case has a complete entry before its lone quote,
  // and still nothing of it is returned.
  const std::vector<std::string> malformed = {
      "msgid \"A\nmsgstr \"x\"\n",              // unterminated string
      "msgid \"A\\\"\nmsgstr \"x\"\n",          // the closing quote is escaped
      "msgstr \"x\"\n",                         // msgstr without msgid
      "msgid \"A\"\n",                          // msgid without msgstr at the end
      "msgid \"A\"\nmsgid \"B\"\nmsgstr \"x\"\n",  // two msgids for one entry
      "msgid \"A\"\nmsgstr \"x\"\nmsgstr \"y\"\n",  // two msgstrs
      "msgid \"A\"\nmsgctxt \"c\"\nmsgstr \"x\"\n",  // context after the msgid
      "msgctxt \"c\"\n",                        // context alone
      "\"orphan\"\nmsgid \"A\"\nmsgstr \"x\"\n",  // continuation before any keyword
      "msgid \"A\"\nmsgstr \"x\\q\"\n",          // unknown escape
      "msgid \"A\" trailing\nmsgstr \"x\"\n",    // text after the string
      "msgid \"A\" \"B\"\nmsgstr \"x\"\n",       // two strings on one line
      "msgid A\nmsgstr \"x\"\n",                 // unquoted
      "msgid\nmsgstr \"x\"\n",                   // no string at all
      "msgfoo \"A\"\nmsgstr \"x\"\n",            // unknown keyword
      "msgid \"A\"\nmsgstr \"x\"\n\"\n",          // a lone quote
  };
  for (const auto& text : malformed) EXPECT_EQ(Translation::ParsePo(text), std::nullopt) << text;
}

TEST_F(TranslationTest, SurvivesEveryTruncationAndRandomDamage) {
  const std::string valid = FrenchPo;
  // The results are ignored, since a cut between two entries leaves valid text. What counts is
  // that the parser returns for each length, from nothing up to the whole file.
  for (size_t length = 0; length <= valid.size(); ++length) Translation::ParsePo(valid.substr(0, length));
  platform::Random random(20260101);
  // Mostly characters the format itself uses, so that edits often hit quotes, escapes and
  // keywords, plus a NUL and two bytes that can break UTF-8.
  const char pieces[] = "\"\\\n\r\t #msgidstrctx\0\xC3\xFF";
  // The explicit length keeps the NUL in the middle and drops only the one that ends the literal.
  // Built from the pointer alone, the string would stop at the first.
  const std::string alphabet(pieces, sizeof pieces - 1);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = valid;
    const int64_t edits = 1 + random.Index(8);
    for (int64_t i = 0; i < edits; ++i) {
      // The + 1 lets the position be the end of the text. Inserting there is valid, while erasing
      // and replacing need a character and check for it.
      const auto at = static_cast<size_t>(random.Index(static_cast<int64_t>(damaged.size()) + 1));
      const char c = alphabet[static_cast<size_t>(random.Index(static_cast<int64_t>(alphabet.size())))];
      switch (random.Index(3)) {
        case 0: damaged.insert(at, 1, c); break;
        case 1: if (at < damaged.size()) damaged.erase(at, 1); break;
        default: if (at < damaged.size()) damaged[at] = c; break;
      }
    }
    // Damaged text may still parse, so both outcomes are accepted. A catalogue that does come back
    // must hold no empty key or text, as such entries are left out.
    if (const auto parsed = Translation::ParsePo(damaged)) {
      for (const auto& [key, text] : *parsed) EXPECT_FALSE(key.empty() || text.empty());
    }
  }
}

TEST_F(TranslationTest, LoadsCataloguesLazilyAndFallsBackToTheKey) {
  WriteCatalogue("fr", FrenchPo);
  EXPECT_EQ(Translation::GetLocale(), "en");
  Translation::SetLocale("fr");
  EXPECT_EQ(Translation::GetLocale(), "fr");
  EXPECT_EQ(Translation::Translate("START_TEXT"), "Commencer");
  EXPECT_EQ(Translation::Translate("UNTRANSLATED"), "UNTRANSLATED");
  EXPECT_EQ(Translation::Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
  // Neither an untranslated entry nor an unknown key is worth a log line.
  EXPECT_TRUE(Log::Captured().empty());

  // A missing catalogue logs once, however often it is asked for.
  Translation::SetLocale("de");
  EXPECT_EQ(Translation::Translate("START_TEXT"), "START_TEXT");
  Translation::SetLocale("fr");
  Translation::SetLocale("de");
  EXPECT_EQ(Translation::Translate("START_TEXT"), "START_TEXT");
  EXPECT_EQ(Log::Captured(), std::vector<std::string>{"WARNING: no translation catalogue for locale de"});

  // A damaged catalogue logs once and shows keys, rather than half a catalogue.
  Log::ClearCaptured();
  // The first entry is complete and only the second lacks its closing quote, so a parser that kept
  // what it had read would show the Russian text here.
  WriteCatalogue("ru", "msgid \"START_TEXT\"\nmsgstr \"Начать\"\nmsgid \"BROKEN\n");
  Translation::SetLocale("ru");
  EXPECT_EQ(Translation::Translate("START_TEXT"), "START_TEXT");
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0], "ERROR: malformed translation catalogue Assets/Translations/ru.po");
}

TEST_F(TranslationTest, TheStartingLocaleLoadsOnFirstUse) {
  // No locale is set in this test: "en" applies after the reset, and its catalogue must load
  // without a call to SetLocale.
  WriteCatalogue("en", "msgid \"START_TEXT\"\nmsgstr \"Start\"\n");
  EXPECT_EQ(Translation::Translate("START_TEXT"), "Start");
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(TranslationTest, LocaleNamesFromOutsideNeverBecomeOtherPaths) {
  // "../../outside" would name "<base>/outside.po", beside the tree.
  std::ofstream(Base + "/outside.po") << "msgid \"START_TEXT\"\nmsgstr \"leaked\"\n";
  // From the Translations folder "../fr" would name this file. If a locale were used as a path
  // unchecked, the text would read "leaked".
  std::ofstream(Base + "/tree/Assets/fr.po") << "msgid \"START_TEXT\"\nmsgstr \"leaked\"\n";
  for (const char* locale : {"../../outside", "../fr", "/tmp/x", "", "fr/"}) {
    Log::ClearCaptured();
    Translation::SetLocale(locale);
    EXPECT_EQ(Translation::Translate("START_TEXT"), "START_TEXT") << locale;
    // A refused name is reported just like a missing catalogue, with the name as it was given.
    EXPECT_EQ(Log::Captured(), std::vector<std::string>{"WARNING: no translation catalogue for locale " +
                                                        std::string(locale)});
  }
}

TEST_F(TranslationTest, SetLocaleNotifiesLiveListenersOnly) {
  // Supplies the catalogue directly, so this test needs no file.
  Translation::SetCatalogueForTests("fr", {{"START_TEXT", "Commencer"}});
  auto label = std::make_unique<Object>();
  auto freed = std::make_unique<Object>();
  std::vector<std::string> seen;
  // Translating inside the callback also shows that the new locale is already in force when the
  // listeners are told.
  Translation::AddLocaleListener(label.get(), [&] { seen.push_back("label " + Translation::Translate("START_TEXT")); });
  Translation::AddLocaleListener(freed.get(), [&] { seen.push_back("freed"); });
  freed.reset();
  Translation::SetLocale("fr");
  EXPECT_EQ(seen, std::vector<std::string>{"label Commencer"});

  label.reset();
  seen.clear();
  Translation::SetLocale("en");
  EXPECT_TRUE(seen.empty());

  // A listener without an owner is reported as an error.
  Translation::AddLocaleListener(nullptr, [] {});
  EXPECT_TRUE(Log::ContainsCaptured("ERROR: "));
}

TEST_F(TranslationTest, ListenersMayAddListenersAndFreeOthersWhileNotified) {
  auto first = std::make_unique<Object>();
  auto second = std::make_unique<Object>();
  auto added = std::make_unique<Object>();
  std::vector<std::string> seen;
  Translation::AddLocaleListener(first.get(), [&] {
    seen.push_back("first");
    // Adding during a round is seen from the next round on; freeing takes effect at once.
    Translation::AddLocaleListener(added.get(), [&] { seen.push_back("added"); });
    // second was registered after first, so its owner goes just before its turn would come, while
    // the round is still running.
    second.reset();
  });
  Translation::AddLocaleListener(second.get(), [&] { seen.push_back("second"); });
  Translation::SetLocale("fr");
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
  seen.clear();
  // Without this, first would run again in the next round and register one more listener.
  first.reset();
  Translation::SetLocale("de");
  EXPECT_EQ(seen, std::vector<std::string>{"added"});
}

using testing_support::ScopedEnv;

TEST_F(TranslationTest, SystemLanguageComesFromTheFirstSetVariable) {
  // A null value means that the variable is not set.
  struct Case {
    const char* All;
    const char* Messages;
    const char* Lang;
    const char* Code;
  };
  // The code is the part before "_", "." or "@" in lower case, so "ja_JP.eucJP@dict" gives "ja"
  // and "ZH_cn.UTF-8" gives "zh". Names that are no language, such as "C", "POSIX", the single
  // letter "x" or the digits of "12_34", give "en".
  const std::vector<Case> cases = {
      {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
      {nullptr, nullptr, "de_DE", "de"},
      {nullptr, nullptr, "ja_JP.eucJP@dict", "ja"},
      {nullptr, nullptr, "pt", "pt"},
      {nullptr, nullptr, "ZH_cn.UTF-8", "zh"},
      {"ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru"},
      {"", "es_ES.UTF-8", "it_IT.UTF-8", "es"},  // empty counts as unset
      {nullptr, nullptr, "it_IT.UTF-8", "it"},
      {"C", "fr_FR.UTF-8", nullptr, "en"},  // "C" is set, so it wins
      {nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, "", "en"},
      {nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, "x", "en"},
      {nullptr, nullptr, "12_34", "en"},
  };
  for (const auto& c : cases) {
    // All three are controlled in each case, so the language settings of the machine cannot change
    // the answer.
    ScopedEnv all("LC_ALL", c.All), messages("LC_MESSAGES", c.Messages), lang("LANG", c.Lang);
    EXPECT_EQ(Translation::SystemLanguageCode(), c.Code) << (c.Lang ? c.Lang : "(unset)");
  }
}

}  // namespace
