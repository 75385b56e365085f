/*
 * Starts real levels in the headless tree and checks what they build: the order of managers and
 * child nodes, the save files, the locale and the timed changes between levels. Tests switch
 * levels with SetLevelNow or step time until a level changes by itself, then read the tree afresh.
 * Pointers into a level hold only until the next change, so Level() looks the current one up on
 * every call. Settings travel from one level to the next through the inventory's configuration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Translation.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Core/Window.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InventoryManager.h"
#include "tests/Support/HeadlessTest.h"

namespace {

class LevelStartTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterAllLevels();
    // The locale is shared state, so a value left by an earlier test must not satisfy the locale
    // checks.
    platform::Translation::ResetForTests();
  }

  BaseLevel* Level() { return dynamic_cast<BaseLevel*>(Tree().GetLevel()); }

  std::vector<std::string> ManagerNames() {
    std::vector<std::string> names;
    // Without a manager node the list comes back empty, and the comparison fails instead of the
    // test crashing.
    platform::Node* managers = Level()->FindChild("ManagerNode");
    for (size_t i = 0; managers && i < managers->GetChildCount(); ++i) names.push_back(managers->GetChild(i)->GetName());
    return names;
  }

  std::vector<std::string> LevelChildNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < Level()->GetChildCount(); ++i) names.push_back(Level()->GetChild(i)->GetName());
    return names;
  }
};

// The managers shared by the logo and home levels, in child order. The in-game level puts its
// interface manager in between, so it spells out its own list.
const std::vector<std::string> CommonManagers{"DeviceManager",    "InventoryManager", "ScreenManager",
                                              "AnimationManager", "ComponentManager", "EffectManager",
                                              "SoundController"};

TEST_F(LevelStartTest, LogoLevelBuildsTheSkeletonAndManagersInOrderAndFirstStartWritesTheSaves) {
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::CompanyLogo));
  auto expected = CommonManagers;
  expected.push_back("CompanyLogoManager");
  EXPECT_EQ(ManagerNames(), expected);
  // The logo level adds no interface node after the scene container, unlike the home and in-game
  // levels.
  EXPECT_EQ(LevelChildNames(), (std::vector<std::string>{"ManagerNode", "RootSceneContainer"}));

  ASSERT_TRUE(Level()->RootSceneNode);
  EXPECT_EQ(Level()->RootSceneNode->GetName(), "RootSceneNode");
  EXPECT_EQ(Level()->RootSceneNode->GetSize(), (platform::Vec2{1920, 1080}));
  EXPECT_EQ(Level()->RootSceneContainer->GetSize(), (platform::Vec2{1920, 1080}));
  ASSERT_EQ(Level()->RootSceneNode->GetChildCount(), 1u);
  EXPECT_EQ(Level()->RootSceneNode->GetChild(0)->GetName(), "CompanyLogoScene");
  EXPECT_FALSE(Level()->MusicControllerNode) << "the logo level has no music";

  // The test writes no saves itself, so the files must come from starting the level.
  for (const char* file : {"MainInventory.save", "PuzzleInventory.save", "ConfigInventory.save"}) {
    EXPECT_TRUE(platform::UserData::Exists(file)) << file;
  }
}

TEST_F(LevelStartTest, LogoFadesInHoldsFadesOutAndChangesToTheHomeScreenAtFourPointNineSeconds) {
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::CompanyLogo));
  platform::Node* logo = Level()->RootSceneNode->GetChild(0)->FindChild("ImageNode_CompanyLogo");
  ASSERT_NE(logo, nullptr);
  // Reads through a pointer into the logo level, so it may not be called once the home screen has
  // replaced it.
  auto alpha = [logo] { return static_cast<platform::CanvasItem*>(logo)->GetModulate().a; };

  StepSeconds(0.85);
  EXPECT_DOUBLE_EQ(alpha(), 0.0) << "nothing shows before the fade-in starts";
  // The clock now stands at 1.60 s, with the fade-in finished.
  StepSeconds(0.75);
  EXPECT_NEAR(alpha(), 1.0, 1e-9);
  StepSeconds(2.5);
  EXPECT_NEAR(alpha(), 1.0, 1e-9) << "held until 4.10 s";
  // At 4.80 s the fade-out is still running, so the level must not have changed yet.
  StepSeconds(0.70);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::CompanyLogo);
  StepSeconds(0.15);  // 4.95 s: the fade-out ended at 4.85 s and the change waited 0.05 s more
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
}

TEST_F(LevelStartTest, HomeLevelAddsMusicThenTheMenuAboveTheBackdropAndSetsTheLocale) {
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::CompanyLogo));  // writes the first save files
  // This manager belongs to the logo level and is not used after the change below. The home level
  // has to find the language through the stored configuration.
  auto* inventory = Level()->InventoryManagerNode.Get();
  inventory->SetValueInConfig("Language", "German");
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::Home));

  auto expected = CommonManagers;
  expected.push_back("HomeScreenMusicController");
  expected.push_back("HomeScreenManager");
  EXPECT_EQ(ManagerNames(), expected);
  // UIHomeNode comes after the scene container, which places the menu above the backdrop.
  EXPECT_EQ(LevelChildNames(), (std::vector<std::string>{"ManagerNode", "RootSceneContainer", "UIHomeNode"}));
  auto* home = dynamic_cast<HomeScreenLevel*>(Level());
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->UIHomeNode->GetChildCount(), 1u);
  EXPECT_EQ(home->UIHomeNode->GetChild(0)->GetName(), "HomeScreenUI");
  EXPECT_EQ(Level()->RootSceneNode->GetChild(0)->GetName(), "HomeScreenScene");
  EXPECT_TRUE(Level()->MusicControllerNode);
  EXPECT_EQ(platform::Translation::GetLocale(), "de");
}

TEST_F(LevelStartTest, CreditsIgnoreEarlyTapsAndLeaveOneAndAHalfSecondsAfterALaterTap) {
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::Credits));
  const platform::Vec2 middle{960, 540};
  StepSeconds(1.9);
  Tap(middle);
  // Now at 3.9 s. Had the tap at 1.9 s counted, the level would have changed at 3.4 s.
  StepSeconds(2.0);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Credits) << "a tap within the first 2 s does nothing";

  Tap(middle);  // at 3.9 s
  StepSeconds(1.45);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Credits);
  // This tap comes at 5.35 s, just before the change due at 3.9 + 1.5 = 5.4 s. If it restarted the
  // wait, the credits would stay until 6.85 s and the last check, at 5.45 s, would fail.
  Tap(middle);  // a second tap changes nothing
  StepSeconds(0.1);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
}

}  // namespace

namespace {

// Adds nothing to its base; it gives the in-game tests a suite name of their own.
class InGameLevelStartTest : public LevelStartTest {};

TEST_F(InGameLevelStartTest, BuildsItsOwnOrderWithTheInterfaceAboveTheViewport) {
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
  // The interface manager stands before the sound controller, and the scene manager comes last,
  // after the music.
  EXPECT_EQ(ManagerNames(), (std::vector<std::string>{"DeviceManager", "InventoryManager", "ScreenManager",
                                                      "AnimationManager", "ComponentManager", "EffectManager",
                                                      "InGameUIManager", "SoundController",
                                                      "InGameMusicController", "SceneManager"}));
  EXPECT_EQ(LevelChildNames(), (std::vector<std::string>{"ManagerNode", "RootSceneContainer", "UINode"}));
  EXPECT_TRUE(Level()->SceneManagerNode);
  EXPECT_TRUE(Level()->InGameUIManagerNode);
  EXPECT_TRUE(Level()->MusicControllerNode);
}

TEST_F(InGameLevelStartTest, LocaleFollowsTheConfiguredLanguageAndUnknownNamesGiveEnglish) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"French", "fr"}, {"Japanese", "ja"}, {"Portuguese", "pt"}, {"Klingon", "en"}, {"", "en"}};
  for (const auto& [language, locale] : cases) {
    // Loaded twice per case: the first load supplies an inventory manager to store the language,
    // the second applies it at level start.
    ASSERT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
    Level()->InventoryManagerNode->SetValueInConfig("Language", language);
    ASSERT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
    // The unknown name follows "pt", so English has to be set actively; leaving the locale
    // untouched would fail here.
    EXPECT_EQ(platform::Translation::GetLocale(), locale) << language;
  }
}

}  // namespace
