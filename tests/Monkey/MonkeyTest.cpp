#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"
#include "tests/Monkey/MonkeyRun.h"
#include "tests/Monkey/MonkeySaveCheck.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::UserData;

// A stored value changed behind the running game's back, as a lost or foreign write leaves it.
void WriteBehindTheGame(const char* File, const char* Key, platform::Variant Val) {
  SaveStore Other(File);
  ASSERT_EQ(Other.ReadFromDisk(), SaveStore::ReadOutcome::Loaded);
  ASSERT_TRUE(Other.Set(Key, std::move(Val)));
  ASSERT_TRUE(Other.SaveIfOutdated());
}

class MonkeySaveCheckTest : public testing_support::HeadlessTest {};

TEST_F(MonkeySaveCheckTest, EveryWayAFileStopsReadingBackIsNamedAndAHealthyFolderPasses) {
  struct Case {
    const char* Name;
    std::function<void(InventoryManager&)> Damage;
    bool bCompareWithGame;
    std::string Expected;  // empty: the check passes
  };
  const std::vector<Case> Cases = {
      {"first start", [](InventoryManager&) {}, true, ""},
      {"missing", [](InventoryManager&) { UserData::Remove("PuzzleInventory.save"); }, true,
       "PuzzleInventory.save does not read back (missing)"},
      {"empty", [](InventoryManager&) { UserData::WriteText("MainInventory.save", ""); }, true,
       "MainInventory.save does not read back (empty)"},
      {"not Base64", [](InventoryManager&) { UserData::WriteText("ConfigInventory.save", "@@ not a save @@"); }, true,
       "ConfigInventory.save does not read back (unreadable)"},
      {"stale value", [](InventoryManager&) { WriteBehindTheGame("MainInventory.save", "Scene", 99); }, true,
       "MainInventory.save differs from the running game: Scene is 99, the game holds 1"},
      {"extra key", [](InventoryManager&) { WriteBehindTheGame("PuzzleInventory.save", "Stray", true); }, true,
       "PuzzleInventory.save differs from the running game: key Stray that the game does not hold"},
      {"a batch under way is not compared",
       [](InventoryManager& Game) {
         Game.DisableAutosave();
         Game.SetValueInMain("Scene", 5);
       },
       true, ""},
      {"readable but repaired on the next start",
       [](InventoryManager&) { WriteBehindTheGame("ConfigInventory.save", "Language", "Klingon"); }, false,
       "a new start of the game repairs the save files: ERROR: language not set correctly, default to english"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    for (const char* File : {"MainInventory.save", "PuzzleInventory.save", "ConfigInventory.save"})
      UserData::Remove(File);
    InventoryManager Game;
    Each.Damage(Game);
    EXPECT_EQ(Monkey::CheckSaveFiles(Each.bCompareWithGame ? &Game : nullptr), Each.Expected);
  }
}

Monkey::Figures Play(uint64_t Seed, int64_t Events) {
  Monkey::Options Settings;
  Settings.Seed = Seed;
  Settings.Events = Events;
  Settings.CheckEvery = 50;
  Monkey::Run Player(Settings);
  const std::string Problem = Player.Play();
  EXPECT_EQ(Problem, "") << "seed " << Seed;
  return Player.GetFigures();
}

TEST(MonkeyRunTest, ASeedReplaysExactlyAndReachesTheHotspots) {
  const Monkey::Figures First = Play(11, 400);
  const Monkey::Figures Again = Play(11, 400);
  const Monkey::Figures Other = Play(12, 400);
  EXPECT_EQ(First.Trace, Again.Trace);
  EXPECT_EQ(First.Frames, Again.Frames);
  EXPECT_EQ(First.Scenes.ExitsTaken, Again.Scenes.ExitsTaken);
  EXPECT_NE(First.Trace, Other.Trace);
  // The run gets past the start levels into the game, and its aimed taps fire the hotspots.
  EXPECT_GT(First.ScenesVisited, 1u);
  const Monkey::SceneCounts& Fired = First.Scenes;
  EXPECT_GT(Fired.ExitsTaken + Fired.ItemsTaken + Fired.ItemDrops + Fired.Sequences, 0);
  EXPECT_EQ(First.SaveChecks, 9);
}

}  // namespace
