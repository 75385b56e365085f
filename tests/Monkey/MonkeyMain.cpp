// The monkey run (see tools/monkey.sh):
//   monkey_run [--seed S] [--events N] [--round-events R] [--start NAME[,NAME...]] [--round I]
//              [--data DIR] [--check-every K] [--way-out-every W] [--log]
// plays N events (default 100000) of seed S (default: a random one) in rounds of R events
// (default 3000), each round from a start state: the named ones in turn, or all of them in an
// order the seed shuffles (--start list prints their names). Every K events (default 100) the
// save files are read back, every W events (default 20) the player must have a way out within a
// few seconds; --round I plays only round I of the run, as it played there; --log prints the
// game's log lines to standard error. Without --data the user data folder is a fresh temporary
// one, so the same seed replays the same run; a given DIR is one round from what it holds, from
// the start level, and is kept. It prints "monkey: seed S" first, so any failure replays with the
// same seed. Exit status 0 for a clean run, 1 for a failed check (reason, round, event index and
// the last log lines printed), 2 for wrong arguments; a crash or a sanitizer report ends the
// process with the sanitizer's status after naming seed and event.
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "tests/Monkey/MonkeyCrashReport.h"
#include "tests/Monkey/MonkeyRun.h"
#include "tests/Monkey/MonkeyStartStates.h"

namespace {

std::optional<uint64_t> ParseNumber(const char* Text) {
  if (Text == nullptr || *Text == '\0' || *Text == '-') return std::nullopt;
  char* End = nullptr;
  errno = 0;
  const unsigned long long Value = std::strtoull(Text, &End, 10);
  if (*End != '\0' || errno == ERANGE) return std::nullopt;
  return Value;
}

int Usage(const char* Program) {
  std::fprintf(stderr,
               "usage: %s [--seed S] [--events N] [--round-events R] [--start NAME[,NAME...]] [--round I]\n"
               "       [--data DIR] [--check-every K] [--way-out-every W] [--log]\n",
               Program);
  return 2;
}

std::vector<std::string> SplitNames(std::string_view List) {
  std::vector<std::string> Names;
  while (!List.empty()) {
    const size_t Comma = List.find(',');
    if (const std::string_view Name = List.substr(0, Comma); !Name.empty()) Names.emplace_back(Name);
    List = Comma == std::string_view::npos ? std::string_view() : List.substr(Comma + 1);
  }
  return Names;
}

// The arguments that replay the run: the seed and every setting that shapes its events.
std::string ReplayArguments(const Monkey::Options& Settings) {
  const Monkey::Options Defaults;
  std::string Text = " --seed " + std::to_string(Settings.Seed) + " --events " + std::to_string(Settings.Events);
  if (Settings.RoundEvents != Defaults.RoundEvents) Text += " --round-events " + std::to_string(Settings.RoundEvents);
  for (size_t Index = 0; Index < Settings.Starts.size(); ++Index) {
    Text += (Index == 0 ? " --start " : ",") + Settings.Starts[Index];
  }
  if (Settings.CheckEvery != Defaults.CheckEvery) Text += " --check-every " + std::to_string(Settings.CheckEvery);
  if (Settings.WayOutEvery != Defaults.WayOutEvery) Text += " --way-out-every " + std::to_string(Settings.WayOutEvery);
  if (Settings.OnlyRound >= 0) Text += " --round " + std::to_string(Settings.OnlyRound);
  return Text;
}

int ListStartStates() {
  for (const Monkey::StartState& State : Monkey::StartStates()) std::printf("%s\n", State.Name.c_str());
  return 0;
}

void PrintFigures(const Monkey::Figures& Totals, int SceneCount) {
  const Monkey::SceneCounts& Scenes = Totals.Scenes;
  std::printf("monkey: %" PRId64 " events in %" PRId64 " frames (%.1f s of game time), %" PRId64 " rounds from:",
              Totals.Events, Totals.Frames, static_cast<double>(Totals.Frames) / 60.0, Totals.Rounds);
  for (const Monkey::RoundRecord& Round : Totals.RoundRecords) std::printf(" %s", Round.Start.c_str());
  std::printf("\n");
  std::printf("monkey: input: %" PRId64 " taps (%" PRId64 " aimed at components, %" PRId64 " at buttons), %" PRId64
              " drags (%" PRId64 " of items, %" PRId64 " of puzzle pieces), %" PRId64 " pinches, %" PRId64
              " key presses, %" PRId64 " resizes\n",
              Totals.Taps, Totals.HotspotTaps, Totals.ButtonTaps, Totals.Drags, Totals.ItemDrags, Totals.PuzzleDrags,
              Totals.Pinches, Totals.Keys, Totals.Resizes);
  std::printf("monkey: %" PRId64 " film skips, %" PRId64 " waits, %" PRId64 " home icon taps (%" PRId64
              " tapped again), %" PRId64 " links opened\n",
              Totals.FilmSkips, Totals.Waits, Totals.HomeIconTaps, Totals.HomeIconRetaps, Totals.LinksOpened);
  std::printf("monkey: game: %" PRId64 " scene requests, %" PRId64 " scene changes, %zu of %d scenes visited, %" PRId64
              " interface actions, %" PRId64 " level changes\n",
              Totals.SceneRequests, Totals.SceneChanges, Totals.ScenesVisited, SceneCount, Totals.InterfaceActions,
              Totals.LevelChanges);
  std::printf("monkey: fixture hotspots: %" PRId64 " exits, %" PRId64 " items taken, %" PRId64 " item target hits (%" PRId64
              " items used), %" PRId64 " sequences, %" PRId64 " pieces placed, %" PRId64 " puzzles solved\n",
              Scenes.ExitsTaken, Scenes.ItemsTaken, Scenes.ItemDrops, Scenes.ItemsUsed, Scenes.Sequences,
              Scenes.PiecesPlaced, Scenes.PuzzlesSolved);
  std::printf("monkey: %" PRId64 " save checks, %" PRId64 " way-out checks (the longest wait %.2f s), %" PRId64
              " log lines\n",
              Totals.SaveChecks, Totals.WayOutChecks, Totals.LongestWayOutWait, Totals.LogLines);
  std::printf("monkey: trace %016" PRIx64 "\n", Totals.Trace);
}

}  // namespace

int main(int argc, char** argv) {
  Monkey::Options Settings;
  Settings.Events = 100000;
  bool bSeedGiven = false;
  for (int Index = 1; Index < argc; ++Index) {
    const std::string_view Flag = argv[Index];
    const char* Value = Index + 1 < argc ? argv[Index + 1] : nullptr;
    if (Flag == "--log") {
      Settings.bEchoLog = true;
      continue;
    }
    if (Flag == "--data" && Value != nullptr && *Value != '\0') {
      Settings.DataFolder = Value;
    } else if (Flag == "--start" && Value != nullptr) {
      if (std::string_view(Value) == "list") return ListStartStates();
      Settings.Starts = SplitNames(Value);
      for (const std::string& Name : Settings.Starts) {
        if (Monkey::FindStartState(Name) == nullptr) {
          std::fprintf(stderr, "%s: no start state %s (--start list names them)\n", argv[0], Name.c_str());
          return 2;
        }
      }
      if (Settings.Starts.empty()) return Usage(argv[0]);
    } else if (Flag == "--round") {
      const std::optional<uint64_t> Number = ParseNumber(Value);
      if (!Number || *Number > INT64_MAX) return Usage(argv[0]);
      Settings.OnlyRound = static_cast<int64_t>(*Number);
    } else if (Flag == "--seed" || Flag == "--events" || Flag == "--round-events" || Flag == "--check-every" ||
               Flag == "--way-out-every") {
      const std::optional<uint64_t> Number = ParseNumber(Value);
      if (!Number || (Flag != "--seed" && (*Number == 0 || *Number > INT64_MAX))) return Usage(argv[0]);
      const auto Count = static_cast<int64_t>(*Number);
      if (Flag == "--seed") {
        Settings.Seed = *Number;
        bSeedGiven = true;
      } else if (Flag == "--events") {
        Settings.Events = Count;
      } else if (Flag == "--round-events") {
        Settings.RoundEvents = Count;
      } else if (Flag == "--check-every") {
        Settings.CheckEvery = Count;
      } else {
        Settings.WayOutEvery = Count;
      }
    } else {
      return Usage(argv[0]);
    }
    ++Index;
  }
  if (!bSeedGiven) Settings.Seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();

  // Line by line even into a pipe: the seed must be out before anything can crash.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("monkey: seed %" PRIu64 "\n", Settings.Seed);
  const std::string Arguments = ReplayArguments(Settings);
  Monkey::InstallCrashReport(Settings.Seed, Settings.Events, Settings.RoundEvents, Arguments);

  const auto Started = std::chrono::steady_clock::now();
  int Status = 0;
  {
    Monkey::Run Player(Settings);
    const std::string Problem = Player.Play();
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
    if (Problem.empty()) {
      PrintFigures(Player.GetFigures(), SceneScripts::LastSceneNum);
      std::printf("monkey: %.1f s, no fault\n", Seconds);
    } else {
      Player.KeepDataFolder();
      std::printf("monkey: FAILED (seed %" PRIu64 ") %s\n", Settings.Seed, Problem.c_str());
      for (const std::string& Line : Player.RecentLog()) std::printf("  log: %s\n", Line.c_str());
      std::printf("monkey: data folder kept in %s\n", Player.GetDataFolder().c_str());
      std::printf("monkey: replay: %s%s\n", argv[0], Arguments.c_str());
      if (Settings.OnlyRound < 0 && Player.FailedRound() >= 0) {
        std::printf("monkey: that round alone: %s%s --round %" PRId64 "\n", argv[0], Arguments.c_str(),
                    Player.FailedRound());
      }
      Status = 1;
    }
  }
  // From here on only the leak check at exit can fail.
  Monkey::SetCurrentEvent(Settings.Events);
  return Status;
}
