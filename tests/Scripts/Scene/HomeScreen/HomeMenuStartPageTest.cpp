/*
 * Follows the difficulty choice from the arrows on the start page, or their twins on the settings
 * page, to the message text, the save file and the start of play. The two difficulty texts share
 * one box and slide through it, so the tests check their places as well as their alpha. Stored
 * values go in before the home screen is opened, because they are read while the level loads.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/UserData.h"
#include "Platform/Core/Variant.h"
#include "tests/Scripts/Scene/HomeScreen/HomeMenuTest.h"

namespace home_menu_tests {
namespace {

using platform::Variant;

class HomeMenuStartPageTest : public HomeMenuTest {
 protected:
  HomeScreenUI& OpenStartPage() {
    HomeScreenUI& Home = OpenHomeAndWait();
    Press("MainButtonTapRect0");
    // Long enough for the page change to end; the line below reports it if it is not.
    StepSeconds(0.8);
    EXPECT_FALSE(Home.bIsTransitioning);
    return Home;
  }

  // The difficulty is kept in the main inventory and not in the configuration. A fresh manager
  // reads it, so the open level's own copy cannot answer for the file.
  static Variant StoredDifficulty() { return InventoryManager().GetValueFromMain("Difficulty"); }
};

TEST_F(HomeMenuStartPageTest, EitherArrowSwitchesTheDifficultyStoresItAndTapsDuringTheSlideAreIgnored) {
  HomeScreenUI& Home = OpenStartPage();
  const platform::Vec2 Centre = Home.GetCenterForArrows("Difficulty");
  const double Width = Home.GetWidthOfArrowsBox("Difficulty");
  ASSERT_GT(Width, 0.0);
  EXPECT_NEAR(ShownAlpha("DifficultyText_0"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("DifficultyText_1"), 0.0, 1e-9);
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "NORMALBODY_TEXT");

  Press("DifficultyArrowRight");
  EXPECT_EQ(Home.DifficultyMode, 1);
  EXPECT_EQ(StoredDifficulty(), Variant(1)) << "on disk at once";
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "HARDBODY_TEXT");
  // At the press the incoming text is put one box width beside the centre, on the side of the
  // arrow, and the slide then carries both texts the other way.
  EXPECT_NEAR(Box("DifficultyText_1").GetCenter().x, Centre.x + Width, 0.5) << "hard comes in from the right";
  Press("DifficultyArrowLeft");
  EXPECT_EQ(Home.DifficultyMode, 1) << "ignored during the 0.35 s slide";

  StepSeconds(0.4);
  EXPECT_FALSE(Home.bIsAnimatingArrows);
  EXPECT_NEAR(Box("DifficultyText_1").GetCenter().x, Centre.x, 0.5);
  EXPECT_NEAR(Box("DifficultyText_0").GetCenter().x, Centre.x - Width, 0.5) << "normal left to the left";
  EXPECT_NEAR(ShownAlpha("DifficultyText_1"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("DifficultyText_0"), 0.0, 1e-9);
  // The settings page has its own pair of difficulty texts for the same setting, and a slide here
  // must not make them visible.
  EXPECT_NEAR(ShownAlpha("SettingsDifficultyText_0"), 0.0, 1e-9) << "the hidden page's texts stay hidden";
  EXPECT_NEAR(ShownAlpha("SettingsDifficultyText_1"), 0.0, 1e-9);

  Press("DifficultyArrowLeft");
  EXPECT_EQ(Home.DifficultyMode, 0);
  EXPECT_NEAR(Box("DifficultyText_0").GetCenter().x, Centre.x - Width, 0.5) << "normal comes back from the left";
  StepSeconds(0.4);
  EXPECT_EQ(StoredDifficulty(), Variant(0));
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "NORMALBODY_TEXT");
  EXPECT_NEAR(Box("DifficultyText_0").GetCenter().x, Centre.x, 0.5);
}

TEST_F(HomeMenuStartPageTest, AChangeOnTheSettingsPageShowsOnlyTheNewDifficultyWhenTheStartPageFadesIn) {
  HomeScreenUI& Home = OpenHomeAndWait();
  Press("MainButtonTapRect1");
  StepSeconds(0.9);
  Press("SettingsDifficultyArrowRight");
  // The start page is hidden now, so its old text must stay invisible while the settings page's
  // pair slides.
  EXPECT_NEAR(ShownAlpha("DifficultyText_0"), 0.0, 1e-9);
  StepSeconds(0.4);
  EXPECT_EQ(StoredDifficulty(), Variant(1));
  Press("SettingsButtonBackTapRect");
  StepSeconds(0.9);
  Press("MainButtonTapRect0");
  StepSeconds(0.9);
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "HARDBODY_TEXT");
  EXPECT_NEAR(ShownAlpha("DifficultyText_1"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("DifficultyText_0"), 0.0, 1e-9);
  // The slide was seen on the other page, yet this page's text has to stand at the centre and not
  // one box width beside it.
  EXPECT_NEAR(Box("DifficultyText_1").GetCenter().x, Home.GetCenterForArrows("Difficulty").x, 0.5);
}

TEST_F(HomeMenuStartPageTest, StartPlaysWithTheStoredDifficultyAndBackReturnsToTheMainPage) {
  HomeScreenUI& Home = OpenStartPage();
  Press("DifficultyArrowRight");
  StepSeconds(0.4);
  Press("StartButtonBackTapRect");
  EXPECT_TRUE(Home.bIsTransitioning);
  // The button that starts play is locked as soon as the page begins to leave, so a late tap
  // cannot start the game.
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect"));
  StepSeconds(0.9);
  EXPECT_FALSE(IsLocked("MainButtonTapRect0"));
  EXPECT_NEAR(ShownAlpha("StartGoText"), 0.0, 1e-9);

  Press("MainButtonTapRect0");
  StepSeconds(0.6);
  // The raw text of the file is kept, so anything that starting play changed in it would show.
  const std::string MainBefore = platform::UserData::ReadText("MainInventory.save").value_or("");
  Press("StartButtonGoTapRect");
  StepSeconds(1.2);
  // The fixture registers an empty node as the in-game level. From here only the tree and the save
  // files are asked, because HomeLevel still points to the level that was replaced.
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::InGame);
  EXPECT_EQ(platform::UserData::ReadText("MainInventory.save").value_or(""), MainBefore)
      << "the difficulty was stored when it was chosen";
  EXPECT_EQ(StoredDifficulty(), Variant(1));
}

TEST_F(HomeMenuStartPageTest, ChineseAndJapaneseSetTheMessageLinesCloser) {
  struct Case {
    const char* Language;
    int Spacing;
  };
  const std::vector<Case> Cases{{"English", 1}, {"Russian", 1}, {"Chinese", -2}, {"Japanese", -2}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Language);
    // A new home screen is opened for each language, with the language stored first, so this tests
    // the spacing set at layout and not a switch.
    StoreInConfig("Language", Each.Language);
    OpenHome();
    const TextRectComponent& Message = *Text("StartRowMessageText");
    EXPECT_EQ(Message.LineSpacing, Each.Spacing);
    // The label's spacing is scaled by the width of 1920 and rounded: 1 becomes 1.92 and so 2, and
    // -2 becomes -3.84 and so -4.
    EXPECT_EQ(Message.GetTextLabel()->GetLineSpacing(), static_cast<int>(std::lround(1920 * 0.001 * Each.Spacing)));
    EXPECT_EQ(Message.GetTextLabel()->GetMaxLines(), 4);
  }
}

TEST_F(HomeMenuStartPageTest, AStoredDifficultyOtherThanNormalOrHardIsShownAsNormal) {
  StoreInMain({{"Difficulty", 7}});
  HomeScreenUI& Home = OpenHome();
  EXPECT_EQ(Home.DifficultyMode, 0);
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "NORMALBODY_TEXT");
  EXPECT_TRUE(LogContains("WARNING: Difficulty 7 is not 0 or 1"));
}

}  // namespace
}  // namespace home_menu_tests
