/*
 * Lists the states a round can start from and puts the save files of a chosen one into the data
 * folder. A route act needs its folder from RouteSaves::FolderOfAct first, which plays the route
 * on the first valid request and answers later ones from the copies kept then; FillDataFolder
 * copies that folder in. A preset is written through an InventoryManager instead, and the other
 * kinds leave the folder empty or, for a given folder, untouched.
 */
#include "tests/Monkey/MonkeyStartStates.h"

#include <algorithm>
#include <filesystem>

#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "tests/Playthrough/Route/Walkthroughs.h"

namespace Monkey {

namespace {

namespace fs = std::filesystem;

// Bounds the listed route states, the acts FolderOfAct accepts and the route parts played, so
// these stay in step.
constexpr int RouteActs = 3;

// The entries of From copied into To, which exists.
std::string CopyEntries(const fs::path& From, const fs::path& To) {
  std::error_code Error;
  for (const fs::directory_entry& Entry : fs::directory_iterator(From, Error)) {
    fs::copy(Entry.path(), To / Entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, Error);
    // Stops at the first failure, because a later copy that succeeds would clear the error code.
    if (Error) break;
  }
  return Error ? "cannot copy " + From.string() + " to " + To.string() + ": " + Error.message() : "";
}

}  // namespace

const std::vector<StartState>& StartStates() {
  // Built once, on the first call, and not changed afterwards, so the pointers FindStartState
  // hands out stay valid.
  static const std::vector<StartState> States = [] {
    std::vector<StartState> All{{"fixtures", StartKind::Fixtures, "", 0}, {"new-game", StartKind::NewGame, "", 0}};
    for (const DeveloperPresetColumn& Column : GetDeveloperPresetColumns()) {
      for (const DeveloperPresetRow& Row : Column.Rows) All.push_back({Row.RowID, StartKind::Preset, Row.RowID, 0});
    }
    for (int Act = 1; Act <= RouteActs; ++Act) {
      All.push_back({"route-act" + std::to_string(Act), StartKind::RouteAct, "", Act});
    }
    return All;
  }();
  return States;
}

const StartState* FindStartState(std::string_view Name) {
  const std::vector<StartState>& All = StartStates();
  const auto Found = std::find_if(All.begin(), All.end(), [Name](const StartState& Each) { return Each.Name == Name; });
  return Found != All.end() ? &*Found : nullptr;
}

StartState GivenFolderStart() { return {"given-folder", StartKind::GivenFolder, "", 0}; }

std::string RouteSaves::KeptFolder(int Act) const { return Folder + "/act" + std::to_string(Act); }

std::string RouteSaves::FolderOfAct(int Act, std::string& Problem) {
  if (Act < 1 || Act > RouteActs) {
    Problem = "the route has no start of act " + std::to_string(Act);
    return "";
  }
  if (!bPlayed) {
    RouteProblem = PlayRoute();
    bPlayed = true;
  }
  // One result serves all acts: when the second part of the route fails, act 1 is refused too,
  // although its folder was already kept.
  Problem = RouteProblem;
  return Problem.empty() ? KeptFolder(Act) : "";
}

std::string RouteSaves::PlayRoute() {
  const std::string PlayFolder = Folder + "/play";
  std::error_code Ignored;
  fs::remove_all(PlayFolder, Ignored);
  const playthrough::PlayerSetup Setup = playthrough::StandInSetup(PlayFolder);
  playthrough::Player Game(Setup);
  if (const std::string Problem = Game.StartNewGame(); !Problem.empty()) return "the route's new game: " + Problem;
  // The route's first parts are Acts 0 to 2, each ending at the next act's start.
  const std::vector<playthrough::RoutePart> Parts = playthrough::IntendedRoute();
  // Played counts from 0 and the kept folders from 1: after the part at index 0 the saves go to
  // "act1", after index 2 to "act3".
  for (int Played = 0; Played < RouteActs; ++Played) {
    const playthrough::RoutePart& Part = Parts[static_cast<size_t>(Played)];
    if (const std::string Failure = Game.Play(Part.Name, Part.Steps); !Failure.empty()) return "the route: " + Failure;
    const fs::path Kept = KeptFolder(Played + 1);
    // Removed first, so that files of an earlier run do not mix with this act's saves.
    fs::remove_all(Kept, Ignored);
    fs::create_directories(Kept, Ignored);
    if (const std::string Problem = CopyEntries(Setup.DataFolder, Kept); !Problem.empty()) return Problem;
  }
  return "";
}

std::string FillDataFolder(const StartState& State, const std::string& DataFolder, const std::string& ActFolder) {
  // Must come before the emptying below, which would delete the very files the caller gave.
  if (State.Kind == StartKind::GivenFolder) return "";
  std::error_code Error;
  fs::create_directories(DataFolder, Error);
  for (const fs::directory_entry& Entry : fs::directory_iterator(DataFolder, Error)) fs::remove_all(Entry, Error);
  if (Error) return "cannot empty the data folder " + DataFolder + ": " + Error.message();
  switch (State.Kind) {
    // The folder is already empty here, so the manager does not start from an earlier round's
    // values.
    case StartKind::Preset: {
      // As the developer window writes it: into the game's stores, which write the files.
      InventoryManager Store;
      if (!ApplyDeveloperPreset(Store, State.PresetRow)) return "no developer preset " + State.PresetRow;
      return "";
    }
    case StartKind::RouteAct: return CopyEntries(ActFolder, DataFolder);
    default: return "";
  }
}

}  // namespace Monkey
