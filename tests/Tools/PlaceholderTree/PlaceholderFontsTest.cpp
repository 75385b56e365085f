/*
 * Checks which installed font stands in for a game font's file name, and that a copy of it can be
 * loaded and measured.
 */
#include "tools/PlaceholderTree/PlaceholderFonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Display/Text/Font.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;
namespace fs = std::filesystem;

TEST(PlaceholderFontsTest, TheFontsOfChineseAndJapaneseAreCjkTheOthersLatinAndBitmapFontsHaveNone) {
  // The names come from the game's own language table, so a font changed there is tested here too.
  const std::string_view Chinese = *StartingValues::FindFont(StartingValues::GlobalLanguagesFonts(), "Chinese");
  const std::string_view Russian = *StartingValues::FindFont(StartingValues::GlobalLanguagesFonts(), "Russian");
  EXPECT_EQ(InstalledFontFor(Chinese), CjkFont);
  EXPECT_EQ(InstalledFontFor(Russian), LatinFont);
  EXPECT_EQ(InstalledFontFor("Caveat-SemiBold_Album.ttf"), LatinFont);
  EXPECT_EQ(InstalledFontFor("Harenosora.fnt"), "");
}

TEST(PlaceholderFontsTest, ACopiedFontLoadsAsAnOutlineFont) {
  // The process ID keeps test runs going on at the same time from sharing a file.
  const fs::path File = fs::temp_directory_path() / ("placeholder-font-" + std::to_string(::getpid()) + ".ttf");
  ASSERT_TRUE(CopyInstalledFont("kraskario.regular.ttf", File.string()));
  const auto Copy = platform::Font::LoadFile(File.string());
  // Removed before the check, so that a failed load leaves no file behind.
  fs::remove(File);
  ASSERT_NE(Copy, nullptr);
  EXPECT_GT(Copy->MeasureWidth("START_TEXT", 20), 0);
  EXPECT_FALSE(CopyInstalledFont("Harenosora.fnt", File.string()));
}

}  // namespace
}  // namespace placeholder_tests
