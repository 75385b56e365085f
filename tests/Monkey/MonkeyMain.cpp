// The monkey run (see tools/monkey.sh):
//   monkey_run [--seed S] [--events N] [--data DIR] [--check-every K] [--log]
// plays N events (default 100000) of seed S (default: a random one) from the game's start level
// and reads the save files back every K events (default 100); --log prints the game's log lines
// to standard error. Without --data the user data folder is a fresh temporary one, so the same
// seed replays the same run; a given DIR starts from what it holds and is kept. It prints "monkey: seed S" first,
// so any failure replays with the same seed. Exit status 0 for a clean run, 1 for a failed check
// (reason, event index and the last log lines printed), 2 for wrong arguments; a crash or a
// sanitizer report ends the process with the sanitizer's status after naming seed and event.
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

#include "tests/Monkey/MonkeyCrashReport.h"
#include "tests/Monkey/MonkeyRun.h"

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
  std::fprintf(stderr, "usage: %s [--seed S] [--events N] [--data DIR] [--check-every K] [--log]\n", Program);
  return 2;
}

void PrintFigures(const Monkey::Figures& Totals, int SceneCount) {
  const Monkey::SceneCounts& Scenes = Totals.Scenes;
  std::printf("monkey: %" PRId64 " events in %" PRId64 " frames (%.1f s of game time)\n", Totals.Events, Totals.Frames,
              static_cast<double>(Totals.Frames) / 60.0);
  std::printf("monkey: input: %" PRId64 " taps (%" PRId64 " aimed at components), %" PRId64 " drags, %" PRId64
              " pinches, %" PRId64 " key presses, %" PRId64 " resizes\n",
              Totals.Taps, Totals.HotspotTaps, Totals.Drags, Totals.Pinches, Totals.Keys, Totals.Resizes);
  std::printf("monkey: game: %" PRId64 " scene requests, %" PRId64 " scene changes, %zu of %d scenes visited, %" PRId64
              " interface actions, %" PRId64 " level changes\n",
              Totals.SceneRequests, Totals.SceneChanges, Totals.ScenesVisited, SceneCount, Totals.InterfaceActions,
              Totals.LevelChanges);
  std::printf("monkey: hotspots: %" PRId64 " exits, %" PRId64 " items taken, %" PRId64 " item target hits (%" PRId64
              " items used), %" PRId64 " sequences, %" PRId64 " pieces placed, %" PRId64 " puzzles solved\n",
              Scenes.ExitsTaken, Scenes.ItemsTaken, Scenes.ItemDrops, Scenes.ItemsUsed, Scenes.Sequences,
              Scenes.PiecesPlaced, Scenes.PuzzlesSolved);
  std::printf("monkey: %" PRId64 " save checks, %" PRId64 " log lines\n", Totals.SaveChecks, Totals.LogLines);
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
    } else if (Flag == "--seed" || Flag == "--events" || Flag == "--check-every") {
      const std::optional<uint64_t> Number = ParseNumber(Value);
      if (!Number || (Flag != "--seed" && (*Number == 0 || *Number > INT64_MAX))) return Usage(argv[0]);
      if (Flag == "--seed") {
        Settings.Seed = *Number;
        bSeedGiven = true;
      } else if (Flag == "--events") {
        Settings.Events = static_cast<int64_t>(*Number);
      } else {
        Settings.CheckEvery = static_cast<int64_t>(*Number);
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
  Monkey::InstallCrashReport(Settings.Seed, Settings.Events);

  const auto Started = std::chrono::steady_clock::now();
  int Status = 0;
  {
    Monkey::Run Player(Settings);
    const std::string Problem = Player.Play();
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
    if (Problem.empty()) {
      PrintFigures(Player.GetFigures(), static_cast<int>(Monkey::SceneNumbers().size()));
      std::printf("monkey: %.1f s, no fault\n", Seconds);
    } else {
      Player.KeepDataFolder();
      std::printf("monkey: FAILED (seed %" PRIu64 ") %s\n", Settings.Seed, Problem.c_str());
      for (const std::string& Line : Player.RecentLog()) std::printf("  log: %s\n", Line.c_str());
      std::printf("monkey: data folder kept in %s\n", Player.GetDataFolder().c_str());
      std::printf("monkey: replay: %s --seed %" PRIu64 " --events %" PRId64 "\n", argv[0], Settings.Seed,
                  Settings.Events);
      Status = 1;
    }
  }
  // From here on only the leak check at exit can fail.
  Monkey::SetCurrentEvent(Settings.Events);
  return Status;
}
