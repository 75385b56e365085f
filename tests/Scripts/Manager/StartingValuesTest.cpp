/*
 * Pins the default dictionaries that StartingValues builds for a new game: the main save store,
 * the puzzle store and the configuration. Each test asks for a fresh dictionary and compares its
 * size, key order, value kinds and values with literals written here. The key order is checked by
 * position as well as by name, so inserting a key in the middle of a store breaks these tests even
 * if every value is right. The last test covers how a locale code picks the language that the
 * configuration starts with.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Manager/SaveStore/StartingValues.h"

using platform::Variant;

namespace {

TEST(StartingValuesTest, MainStoreHasItsKeysInOrder) {
  const SaveDictionary Main = StartingValues::MainStore();
  // The size is asserted first because the fixed positions read below would run past the end of a
  // shorter key list. The total adds up as 8 general keys, 118 act keys, 2 keys from NumberOfItems
  // on, 24 item slots, 2 keys from NumberOfScreenshots on and 24 pairs of Data and Hash: 202.
  ASSERT_EQ(Main.Size(), 202u);
  const auto Keys = Main.GetKeys();
  EXPECT_EQ(std::vector<std::string>(Keys.begin(), Keys.begin() + 8),
            (std::vector<std::string>{"Starting", "HasCamera", "HasAlbum", "TooltipEnabled", "FinishedGame",
                                      "Difficulty", "Scene", "Act"}));
  EXPECT_EQ(Keys[8], "0_Cushion");
  EXPECT_EQ(Keys[125], "3_JustEnteredAct3");
  EXPECT_EQ(Keys[126], "NumberOfItems");
  EXPECT_EQ(Keys[128], "Item0");
  EXPECT_EQ(Keys[151], "Item23");
  EXPECT_EQ(Keys[152], "NumberOfScreenshots");
  EXPECT_EQ(Keys[154], "S0Data");
  EXPECT_EQ(Keys[155], "S0Hash");
  EXPECT_EQ(Keys[201], "S23Hash");

  std::map<char, int> ActKeys;
  // Positions 8 to 125 hold the keys that start with an act digit and an underscore. Counting them
  // by that digit gives 5 + 41 + 40 + 32 = 118, which is exactly 126 - 8, so a key filed under the
  // wrong act shows up even when the total stays the same.
  for (size_t Index = 8; Index < 126; ++Index) {
    ASSERT_EQ(Keys[Index][1], '_') << Keys[Index];
    ++ActKeys[Keys[Index][0]];
  }
  EXPECT_EQ(ActKeys, (std::map<char, int>{{'0', 5}, {'1', 41}, {'2', 40}, {'3', 32}}));
}

TEST(StartingValuesTest, SampleValuesHaveTheirKinds) {
  const SaveDictionary Main = StartingValues::MainStore();
  const SaveDictionary Puzzle = StartingValues::PuzzleStore();
  struct Case {
    const SaveDictionary* Store;
    const char* Key;
    Variant Expected;
  };
  const Case Cases[] = {
      {&Main, "Starting", Variant(true)},
      {&Main, "HasCamera", Variant(false)},
      {&Main, "Scene", Variant(1)},
      {&Main, "Act", Variant(0)},
      {&Main, "Difficulty", Variant(0)},
      {&Main, "3_Dispenser", Variant(0)},
      {&Main, "0_Closet", Variant("closed")},
      {&Main, "1_PowerOn", Variant("yes")},
      {&Main, "1_CoffeeMachine", Variant("off")},
      {&Main, "1_OfficeKey", Variant("stuck")},
      {&Main, "2_Drawer1", Variant("closed")},
      {&Main, "2_Drawer6", Variant("closed")},
      {&Main, "2_GemstonePuzzle", Variant("unsolved")},
      {&Main, "3_WashroomHatch", Variant("nailed")},
      {&Main, "3_WashroomPipe", Variant("normal")},
      {&Main, "Item0", Variant()},
      {&Main, "Item23", Variant()},
      {&Main, "S23Data", Variant()},
      {&Puzzle, "s24_piece1", Variant(5)},
      {&Puzzle, "s45_fuse0", Variant(0)},
      {&Puzzle, "s45_fuse7", Variant(0)},
      {&Puzzle, "s54_grid16", Variant(0)},
      {&Puzzle, "s55_image1", Variant("0.29_0.59")},
      {&Puzzle, "s55_image6", Variant("0.33_0.31")},
      {&Puzzle, "s19_gemstone4", Variant("0.0,0.0")},
      {&Puzzle, "s22_piece12", Variant(2)},
      {&Puzzle, "s94_slide", Variant(1)},
      {&Puzzle, "s99_dial8", Variant(5)},
      {&Puzzle, "s119_piece19", Variant(48)},
      {&Puzzle, "s120_piece0", Variant(0)},
      {&Puzzle, "s120_piece6", Variant(270)},
      {&Puzzle, "s120_piece34", Variant(0)},
      {&Puzzle, "s136_dial5", Variant(2)},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Key);
    // An empty Variant is a legal stored value, as for Item0, so presence has to be proved apart
    // from the value. A missing key ends the test here instead of being compared.
    ASSERT_TRUE(Each.Store->Contains(Each.Key));
    // Comparing the kind on its own keeps the check independent of how Variant equality treats
    // values of different kinds.
    EXPECT_EQ(Each.Store->Get(Each.Key).GetKind(), Each.Expected.GetKind());
    EXPECT_EQ(Each.Store->Get(Each.Key), Each.Expected);
  }
  // These names sit just outside their numbered families: item slots stop at 23, the s24 pieces
  // start at 1 and the s120 pieces stop at 34.
  EXPECT_FALSE(Main.Contains("Item24"));
  EXPECT_FALSE(Puzzle.Contains("s24_piece0"));
  EXPECT_FALSE(Puzzle.Contains("s120_piece35"));
}

TEST(StartingValuesTest, PuzzleStoreHasItsFamiliesInOrder) {
  const SaveDictionary Puzzle = StartingValues::PuzzleStore();
  ASSERT_EQ(Puzzle.Size(), 142u);
  const auto Keys = Puzzle.GetKeys();
  EXPECT_EQ(Keys.front(), "s24_piece1");
  EXPECT_EQ(Keys[5], "s45_fuse0");
  EXPECT_EQ(Keys[74], "s94_slide");
  EXPECT_EQ(Keys.back(), "s136_dial5");
}

TEST(StartingValuesTest, ConfigDefaultsInOrder) {
  const SaveDictionary Config = StartingValues::ConfigDefaults("en");
  EXPECT_EQ(Config.GetKeys(),
            (std::vector<std::string>{"Language", "Fullscreen", "ScreenResolution", "Brightness", "ColorBlindMode",
                                      "Subtitles", "Bloom", "HasGivenReview", "NumberOfPlaythroughs", "SoundVolume",
                                      "MusicVolume"}));
  // The expected values keep their kinds: Brightness is the floating-point 0.0, while
  // NumberOfPlaythroughs is the integer 0. ScreenResolution and Bloom are present with a null
  // value, not left out.
  SaveDictionary Expected;
  Expected.Set("Language", "English");
  Expected.Set("Fullscreen", true);
  Expected.Set("ScreenResolution", nullptr);
  Expected.Set("Brightness", 0.0);
  Expected.Set("ColorBlindMode", false);
  Expected.Set("Subtitles", true);
  Expected.Set("Bloom", nullptr);
  Expected.Set("HasGivenReview", false);
  Expected.Set("NumberOfPlaythroughs", 0);
  Expected.Set("SoundVolume", 0.5);
  Expected.Set("MusicVolume", 0.5);
  EXPECT_EQ(Config, Expected);
}

TEST(StartingValuesTest, LanguageFollowsTheLocaleCode) {
  // A code has to match as a whole, and "FR" works like "fr". Unknown, empty, too short and too
  // long codes all end in English, so "f" and "fra" do not count as French.
  const std::pair<const char*, const char*> Cases[] = {
      {"fr", "French"},  {"de", "German"},  {"ru", "Russian"},    {"zh", "Chinese"}, {"es", "Spanish"},
      {"pt", "Portuguese"}, {"it", "Italian"}, {"ja", "Japanese"}, {"FR", "French"}, {"en", "English"},
      {"", "English"},   {"nl", "English"}, {"f", "English"},     {"fra", "English"},
  };
  for (const auto& [Code, Language] : Cases) {
    EXPECT_EQ(StartingValues::LanguageForCode(Code), Language) << Code;
    EXPECT_EQ(StartingValues::ConfigDefaults(Code).Get("Language"), Variant(Language)) << Code;
  }
  // Nine is English plus the eight languages that the codes above can select.
  EXPECT_EQ(StartingValues::GlobalLanguagesFonts().size(), 9u);
  for (const auto& [Language, Font] : StartingValues::GlobalLanguagesFonts()) {
    EXPECT_TRUE(StartingValues::IsLanguageName(Language));
  }
  // Language names are matched with their capital letter, unlike the codes, where "FR" is
  // accepted.
  EXPECT_FALSE(StartingValues::IsLanguageName("english"));
  EXPECT_FALSE(StartingValues::IsLanguageName(""));
}

}  // namespace
