#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where a round of the monkey run starts: the fixture locations from the start level, a new
// game, each preset of the home screen's developer window, and the save files the play-through
// reaches at the start of each act after the first.
namespace Monkey {

enum class StartKind {
  // The fixture locations and puzzles registered over the game's scene scripts, from the start
  // level with an empty data folder.
  Fixtures,
  // The real game from an empty data folder: the opening cinematic, then the first room.
  NewGame,
  // A developer preset written into an empty data folder.
  Preset,
  // The save folder of the play-through at the start of an act.
  RouteAct,
  // Whatever a data folder given on the command line holds, over the fixture locations from the
  // start level.
  GivenFolder,
};

struct StartState {
  std::string Name;
  StartKind Kind = StartKind::Fixtures;
  // The preset's row ID (Preset) or the act (RouteAct).
  std::string PresetRow;
  int Act = 0;
};

// Every start state but the given folder: "fixtures", "new-game", the preset rows by their IDs
// ("act0_1" to "act3_7"), then "route-act1" to "route-act3".
const std::vector<StartState>& StartStates();
// Null for a name that is none of them.
const StartState* FindStartState(std::string_view Name);
StartState GivenFolderStart();

// The play-through's save folders at the starts of Acts 1 to 3: on the first need the route is
// played from a new game through Act 2 in one game, and a copy of the save folder is kept below
// Folder at each act's start for the rest of the run.
class RouteSaves {
 public:
  explicit RouteSaves(std::string PassedFolder) : Folder(std::move(PassedFolder)) {}

  // The folder holding the save files at the start of the act (1 to 3); "" when the route did
  // not get there, with the reason in Problem. The play-through's player takes the process-wide
  // state while it plays (see playthrough::Player); the caller sets its own again afterwards.
  std::string FolderOfAct(int Act, std::string& Problem);
  const std::string& GetFolder() const { return Folder; }

 private:
  std::string PlayRoute();
  std::string KeptFolder(int Act) const;

  std::string Folder;
  bool bPlayed = false;
  // Why the route did not get through, kept so that it is not played again for every round.
  std::string RouteProblem;
};

// Empties the user data folder (the root of the user data already) and fills it with the start
// state's save files: none for an empty start, the preset written through the game's own
// InventoryManager, or a copy of the route's act start from ActFolder (RouteSaves::FolderOfAct).
// A given folder is left as it is. "" or what went wrong.
std::string FillDataFolder(const StartState& State, const std::string& DataFolder, const std::string& ActFolder);

}  // namespace Monkey
