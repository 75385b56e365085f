/*
 * Tests the monkey run and its helpers. MonkeySaveCheckTest damages save files and expects the
 * exact text of CheckSaveFiles; MonkeyRunTest plays runs from fixed seeds and compares their
 * traces, figures and first scenes; WayOutTest puts the real interface into one state at a time
 * and asks FindWayOut what a player could tap. Several run tests share the settings in Play, while
 * the others fill in Monkey::Options themselves. The way-out cases each write a preset to disk
 * first and then load the in-game level from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "tests/Monkey/MonkeyRun.h"
#include "tests/Monkey/MonkeySaveCheck.h"
#include "tests/Monkey/MonkeyStartStates.h"
#include "tests/Monkey/MonkeyWayOut.h"
#include "tests/Playthrough/Route/Playthrough.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::UserData;

// A stored value changed behind the running game's back, as a lost or foreign write leaves it.
void WriteBehindTheGame(const char* File, const char* Key, platform::Variant Val) {
  // A second store on the same file, so the running game keeps its old values in memory and only
  // the disk changes. Reading first keeps the file's other values, which leaves the one key as the
  // only difference.
  SaveStore Other(File);
  ASSERT_EQ(Other.ReadFromDisk(), SaveStore::ReadOutcome::Loaded);
  ASSERT_TRUE(Other.Set(Key, std::move(Val)));
  ASSERT_TRUE(Other.SaveIfOutdated());
}

class MonkeySaveCheckTest : public testing_support::HeadlessTest {};

TEST_F(MonkeySaveCheckTest, EveryWayAFileStopsReadingBackIsNamedAndAHealthyFolderPasses) {
  struct Case {
    const char* Name;
    // Runs after the game's manager has been built, so it finds the files that manager wrote.
    std::function<void(InventoryManager&)> Damage;
    // False hands the check no game, which skips the comparison. The last case needs this: the
    // changed language would otherwise be reported as a difference before the new start is tried.
    bool bCompareWithGame;
    std::string Expected;  // empty: the check passes
  };
  // The two cases that write behind the game cover both walks of FirstDifference: Scene, 99 on
  // disk and 1 in the game, is found among the game's entries, while Stray turns up only when the
  // keys on disk are walked.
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
         // The game now holds Scene 5 with autosave off. The check sees that and compares nothing,
         // so a file still holding the older scene is no difference.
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
    // Each case begins without save files, so the damage of one case does not reach the next; the
    // manager built below writes them afresh.
    for (const char* File : {"MainInventory.save", "PuzzleInventory.save", "ConfigInventory.save"})
      UserData::Remove(File);
    InventoryManager Game;
    Each.Damage(Game);
    EXPECT_EQ(Monkey::CheckSaveFiles(Each.bCompareWithGame ? &Game : nullptr), Each.Expected);
  }
}

// Events counts for the whole run, not for a round: 600 events at 200 a round make three rounds,
// one for each of three starts. OnlyRound picks a single round by its index from 0, and -1 plays
// them all.
Monkey::Figures Play(uint64_t Seed, int64_t Events, std::vector<std::string> Starts = {"fixtures"},
                     int64_t OnlyRound = -1) {
  Monkey::Options Settings;
  Settings.Seed = Seed;
  Settings.Events = Events;
  Settings.RoundEvents = 200;
  Settings.Starts = std::move(Starts);
  Settings.OnlyRound = OnlyRound;
  Settings.CheckEvery = 50;
  Monkey::Run Player(Settings);
  const std::string Problem = Player.Play();
  // An expectation rather than an assertion, since the function returns a value; a failed run
  // still hands back its figures.
  EXPECT_EQ(Problem, "") << "seed " << Seed;
  return Player.GetFigures();
}

TEST(MonkeyRunTest, ASeedReplaysExactlyAndReachesTheHotspots) {
  // All three runs share one process, so state left behind by the first would show up as a
  // different trace in the second.
  const Monkey::Figures First = Play(11, 400);
  const Monkey::Figures Again = Play(11, 400);
  const Monkey::Figures Other = Play(12, 400);
  EXPECT_EQ(First.Trace, Again.Trace);
  EXPECT_EQ(First.Frames, Again.Frames);
  EXPECT_EQ(First.Scenes.ExitsTaken, Again.Scenes.ExitsTaken);
  // Without this, a trace that ignored the seed would pass the comparisons above.
  EXPECT_NE(First.Trace, Other.Trace);
  // The run gets past the start levels into the game, and its aimed taps fire the hotspots.
  EXPECT_GT(First.ScenesVisited, 1u);
  const Monkey::SceneCounts& Fired = First.Scenes;
  // One hotspot of whichever kind is enough, because the seed decides which kinds the taps hit.
  EXPECT_GT(Fired.ExitsTaken + Fired.ItemsTaken + Fired.ItemDrops + Fired.Sequences, 0);
  EXPECT_EQ(First.SaveChecks, 10);
}

// The scene the preset stores: the row's own "Scene", else its column's.
int PresetScene(const std::string& RowID) {
  for (const DeveloperPresetColumn& Column : GetDeveloperPresetColumns()) {
    for (const DeveloperPresetRow& Row : Column.Rows) {
      if (Row.RowID != RowID) continue;
      int Scene = -1;
      // The later write wins, so the column must come before the row: with 15 in the column and 18
      // in the row the result is 18. It stays -1 when neither writes a scene.
      for (const DeveloperPresetWrites* Writes : {&Column.ActWrites, &Row.Writes}) {
        for (const auto& [Key, Value] : *Writes) Scene = Key == "Scene" ? static_cast<int>(Value.AsInt(-1)) : Scene;
      }
      return Scene;
    }
  }
  return -1;
}

TEST(MonkeyRunTest, EachStartStatePlaysTheRealGameFromWhereItsSavesSay) {
  std::vector<std::string> Names;
  for (const Monkey::StartState& State : Monkey::StartStates()) Names.push_back(State.Name);
  Monkey::Options Settings;
  Settings.Seed = 3;
  // As many events as names, at one event a round, gives each start exactly one round in the order
  // of the list.
  Settings.Events = static_cast<int64_t>(Names.size());
  Settings.RoundEvents = 1;
  Settings.Starts = Names;
  Monkey::Run Player(Settings);
  ASSERT_EQ(Player.Play(), "");
  const std::vector<Monkey::RoundRecord>& Rounds = Player.GetFigures().RoundRecords;
  // An assertion, because the loop below uses the index of a name to pick its round.
  ASSERT_EQ(Rounds.size(), Names.size());
  // The rooms in which the played route enters each act. These numbers have to follow when the
  // route or the story's act borders move.
  const std::map<std::string, int> RouteScenes = {{"route-act1", 15}, {"route-act2", 81}, {"route-act3", 95}};
  for (size_t Index = 0; Index < Names.size(); ++Index) {
    const Monkey::RoundRecord& Round = Rounds[Index];
    SCOPED_TRACE(Round.Start);
    EXPECT_EQ(Round.Start, Names[Index]);
    const Monkey::StartState& State = *Monkey::FindStartState(Round.Start);
    switch (State.Kind) {
      // The start level has no scenes; a new game opens with its film, and scene 1 after it.
      case Monkey::StartKind::Fixtures: EXPECT_EQ(Round.FirstScene, -1); break;
      case Monkey::StartKind::NewGame: EXPECT_EQ(Round.FirstScene, 1); break;
      case Monkey::StartKind::Preset: EXPECT_EQ(Round.FirstScene, PresetScene(State.PresetRow)); break;
      case Monkey::StartKind::RouteAct: EXPECT_EQ(Round.FirstScene, RouteScenes.at(State.Name)); break;
      // StartStates leaves the given folder out, so reaching this case means that the list itself
      // has changed.
      case Monkey::StartKind::GivenFolder: ADD_FAILURE() << "not a start state of the list"; break;
    }
  }
}

TEST(MonkeyRunTest, ARoundReplaysAloneAsItPlayedInTheRun) {
  const std::vector<std::string> Starts = {"act1_4", "act2_5", "act3_6"};
  const Monkey::Figures Whole = Play(21, 600, Starts);
  // The same seed and starts, but only the round at index 1, which is the one from "act2_5".
  const Monkey::Figures Alone = Play(21, 600, Starts, 1);
  ASSERT_EQ(Whole.RoundRecords.size(), 3u);
  ASSERT_EQ(Alone.RoundRecords.size(), 1u);
  EXPECT_EQ(Alone.RoundRecords[0].Start, "act2_5");
  // Equal traces mean that what happens in a round does not depend on the rounds before it, so a
  // failed round can be replayed without them.
  EXPECT_EQ(Alone.RoundRecords[0].Trace, Whole.RoundRecords[1].Trace);
  // Rules out that the traces match merely because every round records the same thing.
  EXPECT_NE(Whole.RoundRecords[0].Trace, Whole.RoundRecords[1].Trace);
}

// A room that holds the scene manager's transitions from the moment it is built, and never lets go.
class HoldingRoom : public BaseGameScene {
 public:
  HoldingRoom() {
    // The number under which the test registers this room, in place of the real one.
    SceneNum = 15;
    bShouldAutoLoadImage = false;
  }

 protected:
  void Ready() override {
    BaseGameScene::Ready();
    // Nothing releases this lock, so FindWayOut reports the held transitions before it gets to the
    // home icon, which alone would have counted as a way out.
    LockSceneTransition();
  }
};

TEST(MonkeyRunTest, AStateWithNoWayOutFailsTheRunNamingSceneEventAndSeed) {
  Monkey::Options Settings;
  Settings.Seed = 5;
  Settings.Events = 200;
  Settings.Starts = {"act1_1"};
  Monkey::Run Player(Settings);
  // Kept so that the real room can be put back; the registry is shared by the whole process.
  const SceneScripts::Factory Room15 = SceneScripts::GetFactory(15);
  SceneScripts::Register(15, [] { return std::make_unique<HoldingRoom>(); });
  const std::string Problem = Player.Play();
  // Restored before the first expectation, so that the holding room is gone for later tests
  // whatever the outcome here.
  SceneScripts::Register(15, Room15);
  // A window the monkey opened meanwhile has its own way out, so the check that fails may be a
  // later one than the first; checks come at every twentieth event.
  const std::regex Expected(
      "round 0 \\(from act1_1\\), event [0-9]*9: soft-lock in scene 15 \\(seed 5\\): no way out took taps for 10 s "
      "of game time \\(the scene holds transitions\\)");
  // Event numbers count from 0, so a check at every twentieth event falls on 19, 39, 59 and so on.
  // The pattern therefore fixes only the last digit.
  EXPECT_TRUE(std::regex_match(Problem, Expected)) << Problem;
  EXPECT_EQ(Player.FailedRound(), 0);
}

TEST(MonkeyRunTest, TheHomeScreensLinksAreCountedNotOpened) {
  // No Play call is needed: the run takes over the links as soon as it is built. It must still be
  // alive when the link is opened.
  Monkey::Run Player(Monkey::Options{});
  EXPECT_TRUE(FrontEndLinks::OpenLink("https://example.com/"));
  EXPECT_EQ(Player.GetFigures().LinksOpened, 1);
}

// The ways out of the real interface, each case on a freshly started level in the station's car
// park (Act 1's start, whose only exit is "Scene15To16").
class WayOutTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const playthrough::PlayerSetup StandIns = playthrough::StandInSetup(DataFolder() + "/stand-ins");
    platform::AssetTree::SetRootForTests(StandIns.AssetFolder);
    platform::AssetTree::SetLookupObserver(StandIns.OnAssetPath);
    // TakesTaps refuses a button whose centre lies outside the window, so the cases depend on a
    // known size.
    platform::Window::SetSize({1280, 720});
    RegisterAllLevels();
    RegisterAllSceneScripts();
  }

  void TearDown() override {
    // The root and the observer are static and would outlive this test, so they are reset here
    // rather than left to the next one.
    platform::AssetTree::SetLookupObserver(nullptr);
    platform::AssetTree::SetRootForTests("");
    HeadlessTest::TearDown();
  }

  BaseLevel& StartInCarPark() {
    {
      // The inner scope destroys this manager before the level is loaded, so the preset is written
      // and its writer gone by the time the game starts from the files.
      InventoryManager Store;
      ApplyDeveloperPreset(Store, "act1_1");
    }
    EXPECT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
    // Lets the level's opening finish. The cases that step 0 seconds look at the interface right
    // after this and expect it to be settled.
    StepSeconds(2.5);
    return *dynamic_cast<BaseLevel*>(Tree().GetLevel());
  }
};

TEST_F(WayOutTest, EachStateHasItsWayOutOrSaysWhatHoldsThePlayer) {
  struct Case {
    const char* Name;
    std::function<void(BaseLevel&)> Do;
    // Game time between the action and the look, enough for a window, prompt or cover to fade in.
    // Locks act at once and need none.
    double Seconds;
    std::string Found;  // a prefix; empty: none found
    std::string Holding;
  };
  // The cases below capture this helper by reference, so it has to be declared before them and
  // outlive them.
  const auto UI = [](BaseLevel& Level) -> InGameUIManager& { return *Level.InGameUIManagerNode; };
  const std::vector<Case> Cases = {
      {"settled", [](BaseLevel&) {}, 0.0, "the home icon", ""},
      {"home icon locked: the exit", [&](BaseLevel& Level) { UI(Level).IconUINode->HomeButton->LockInteraction(); },
       0.0, "exit Scene15To16", ""},
      {"nothing takes taps",
       [&](BaseLevel& Level) {
         // Both steps are needed: with the home icon alone locked, the room's exit is still a way
         // out, as the case before shows.
         UI(Level).IconUINode->HomeButton->LockInteraction();
         Level.SceneManagerNode->GetCurrentLoadedScene()->DisableInteractionOfComponents();
       },
       0.0, "", "neither the home icon, the back arrow nor an exit takes taps"},
      {"hint window", [&](BaseLevel& Level) { UI(Level).HintUINode->FadeInWindow(); }, 0.5, "HintUI's", ""},
      {"hint window locked",
       [&](BaseLevel& Level) {
         // The window stays up with dead buttons. The icons beneath still work, yet they are only
         // named in the report and do not count as a way out.
         UI(Level).HintUINode->FadeInWindow();
         UI(Level).HintUINode->DisableInteractionOfComponents();
       },
       0.5, "", "HintUI, open and none of its buttons takes taps; the icons beneath that do: "},
      {"combine window", [&](BaseLevel& Level) { UI(Level).CombineUINode->FadeInWindow(); }, 0.5, "CombineUI's", ""},
      {"skip prompt", [&](BaseLevel& Level) { UI(Level).PromptPuzzleSkipUINode->FadePrompt(true); }, 0.5,
       "PromptPuzzleSkipUI's", ""},
      {"film", [&](BaseLevel& Level) { UI(Level).CinematicUINode->LoadCinematic("cinematic_02"); }, 2.0,
       "cinematic_02's", ""},
      {"the last film, which cannot be skipped",
       [&](BaseLevel& Level) { UI(Level).CinematicUINode->LoadCinematic("cinematic_05"); }, 0.5,
       "the end of cinematic_05", ""},
      {"cover down", [&](BaseLevel& Level) { UI(Level).OverlayUINode->FadeInBlackRect(0.1); }, 0.5, "",
       "the black cover is down"},
      {"scene holds transitions",
       [](BaseLevel& Level) { Level.SceneManagerNode->GetCurrentLoadedScene()->LockSceneTransition(); }, 0.0, "",
       "the scene holds transitions"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    BaseLevel& Level = StartInCarPark();
    // Checks the start itself, so that a preset leading elsewhere is not mistaken for a wrong
    // answer of FindWayOut.
    ASSERT_EQ(Level.SceneManagerNode->CurrentScene, 15);
    Each.Do(Level);
    StepSeconds(Each.Seconds);
    const Monkey::WayOut Look = Monkey::FindWayOut(Level);
    // Every text starts with an empty prefix, so the second half is needed: expecting none while
    // "the home icon" is found passes starts_with and fails only on the comparison of emptiness.
    EXPECT_TRUE(Look.Found.starts_with(Each.Found) && Look.Found.empty() == Each.Found.empty()) << Look.Found;
    EXPECT_TRUE(Look.Holding.starts_with(Each.Holding) && Look.Holding.empty() == Each.Holding.empty())
        << Look.Holding;
  }
}

}  // namespace
