#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/BenchGame.h"
#include "benchmarks/Figures.h"
#include "benchmarks/Probe/ProbeLocations.h"

extern char** environ;

namespace {

constexpr int StartupRuns = 10;
constexpr int VisitedLocations = 10;
// One location only: the same process without the visits, for telling what the visits leave.
constexpr int SingleLocation = 1;
constexpr double HeadlessMemoryGoal = 1.3;
constexpr double GlMemoryGoal = 1.5;

struct ProbeRun {
  bool bSucceeded = false;
  int64_t StartNs = 0;
  std::map<std::string, int64_t> Values;
  int64_t Value(const std::string& key) const {
    const auto found = Values.find(key);
    return found != Values.end() ? found->second : 0;
  }
};

std::string ProbePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path() / "ranger_bench_probe").string();
}

// A folder of its own beside the build for the probe's user data ($XDG_DATA_HOME), removed at exit.
const std::string& ProbeDataHome() {
  static const struct Folder {
    Folder() {
      std::filesystem::create_directories("bench-data");
      std::string pattern = std::filesystem::absolute("bench-data/probe-XXXXXX").string();
      if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
    }
    std::string Path;
  } folder;
  return folder.Path;
}

// Starts the probe with fork and exec in the fixture asset tree under SDL's offscreen driver
// (unless another is chosen) and reads its "key=value" lines until it exits. The start time is
// taken just before the fork.
ProbeRun RunProbe(const std::vector<std::string>& arguments) {
  // Everything the child needs is made before the fork: between fork and exec only
  // async-signal-safe calls are allowed.
  const std::string path = ProbePath();
  const std::string workFolder = bench::SharedAssets().Root();
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("XDG_DATA_HOME=" + ProbeDataHome());
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) environment.emplace_back("SDL_VIDEODRIVER=offscreen");
  std::vector<char*> envp, argv{const_cast<char*>(path.c_str())};
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  ProbeRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  // The sound and GL libraries' complaints about a machine without devices are not results.
  const int quiet = open("/dev/null", O_WRONLY);
  std::fflush(nullptr);
  run.StartNs = static_cast<int64_t>(bench::WallSeconds() * 1e9);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (chdir(workFolder.c_str()) != 0) _exit(126);
    execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  if (quiet >= 0) close(quiet);
  if (child < 0) {
    close(pipeEnds[0]);
    return run;
  }
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) output.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR) break;
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.bSucceeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line.find(' ') < equals) continue;
    run.Values[line.substr(0, equals)] = std::atoll(line.c_str() + equals + 1);
  }
  return run;
}

// The logo level's picture, so that its first frame draws what the player sees.
void EnsureLogoPicture() {
  static const bool bWritten = bench::SharedAssets().AddPicture("Assets/Misc/quorvel_logo.png", 1024, 512, 3, true);
  (void)bWritten;
}

// The start-ups compared, each with the stamps it prints on the way to its first frame.
struct StartupMode {
  const char* Mode;
  std::vector<std::string> Phases;
};
const std::vector<StartupMode>& StartupModes() {
  static const std::vector<StartupMode> modes = {
      {"logo", {"window", "renderer", "audio", "level", "first_frame"}},
      {"bare", {"window", "renderer", "first_frame"}},
      {"bare-quad", {"window", "renderer", "first_frame"}},
  };
  return modes;
}

// Every start-up measured in rounds, one process of each mode per round in turn, so that all see
// the same machine (a shared one, whose load drifts); made once, read by each mode's benchmark.
// Per mode: the time of each run from the fork to its first drawn frame, and the phase sums.
struct StartupSamples {
  std::map<std::string, std::vector<double>> Seconds;
  std::map<std::string, std::map<std::string, double>> PhaseSeconds;
  std::string Error;
};
const StartupSamples& MeasureStartups() {
  static const StartupSamples runs = [] {
    StartupSamples made;
    EnsureLogoPicture();
    // The first run of each makes the save files and warms the file cache; the measured runs are
    // starts of a returning player.
    for (const StartupMode& mode : StartupModes()) {
      if (!RunProbe({mode.Mode}).bSucceeded) made.Error = "the probe did not start (no GL ES context?)";
    }
    for (int round = 0; round < StartupRuns && made.Error.empty(); ++round) {
      for (const StartupMode& mode : StartupModes()) {
        const ProbeRun run = RunProbe({mode.Mode});
        if (!run.bSucceeded || run.Value("first_frame_ns") == 0) {
          made.Error = std::string("the probe failed in mode ") + mode.Mode;
          break;
        }
        int64_t previous = run.StartNs;
        for (const std::string& phase : mode.Phases) {
          const int64_t stamp = run.Value(phase + "_ns");
          made.PhaseSeconds[mode.Mode][phase] += static_cast<double>(stamp - previous) * 1e-9;
          previous = stamp;
        }
        made.Seconds[mode.Mode].push_back(static_cast<double>(run.Value("first_frame_ns") - run.StartNs) * 1e-9);
      }
    }
    return made;
  }();
  return runs;
}

// Process start to the first drawn frame, per run, with the stamps in between as phases.
void ReportStartup(benchmark::State& state, const std::string& mode) {
  const StartupSamples& runs = MeasureStartups();
  if (!runs.Error.empty()) {
    state.SkipWithError(runs.Error.c_str());
    return;
  }
  const std::vector<double>& seconds = runs.Seconds.at(mode);
  size_t index = 0;
  for (auto _ : state) state.SetIterationTime(seconds[index++ % seconds.size()]);
  for (const auto& [phase, sum] : runs.PhaseSeconds.at(mode)) {
    state.counters[phase + "_ms"] = sum / static_cast<double>(seconds.size()) * 1e3;
  }
}

void BM_StartupToLogoFrame(benchmark::State& state) { ReportStartup(state, "logo"); }
BENCHMARK(BM_StartupToLogoFrame)->UseManualTime()->Iterations(StartupRuns)->Unit(benchmark::kMillisecond);

// The limit: a bare SDL2 window with a GL ES context, its first frame cleared and presented.
void BM_StartupBareGlWindow(benchmark::State& state) { ReportStartup(state, "bare"); }
BENCHMARK(BM_StartupBareGlWindow)->UseManualTime()->Iterations(StartupRuns)->Unit(benchmark::kMillisecond);

// The limit of showing a picture at all: the bare window drawing one textured quad, which a
// cleared frame does not (no program compiled, no texture uploaded).
void BM_StartupBareGlQuad(benchmark::State& state) { ReportStartup(state, "bare-quad"); }
BENCHMARK(BM_StartupBareGlQuad)->UseManualTime()->Iterations(StartupRuns)->Unit(benchmark::kMillisecond);

// Resident memory of a fresh game process after visiting fixture locations (the argument: how
// many), against the decoded size of the textures the scene tree held: at the peak (a
// cross-fade holds two locations) and at the end (one). Both growths are over the process
// before the level started. "tex" counts the textures a frame draws, "held" every texture the
// nodes hold (button faces not shown now and material textures besides). Through GL the growth
// is also given less the software rasteriser's own memory: its copies of the textures and of
// the viewports' pictures (what the GPU holds, as the renderer counts it; "driver" is what
// closing the context returned, for comparison) and the pages of its code that shader
// compilation touches.
void MeasureMemory(benchmark::State& state, const char* mode) {
  const int visits = static_cast<int>(state.range(0));
  for (int index = 0; index < visits; ++index) bench::EnsureLocation(bench::ProbeLocation(index));
  bench::EnsureInterfaceAssets(bench::ProbeLocation(0));
  ProbeRun run;
  for (auto _ : state) {
    run = RunProbe({"memory", mode, std::to_string(visits)});
    if (!run.bSucceeded) {
      state.SkipWithError("the probe failed (no GL ES context?)");
      return;
    }
    // The time is the probe's whole run; the figures are the counters.
    state.SetIterationTime(bench::WallSeconds() - static_cast<double>(run.StartNs) * 1e-9);
  }
  const auto mebibytes = [](int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  const int64_t baseline = run.Value("baseline_bytes");
  const int64_t driverCode = run.Value("driver_file_bytes");
  state.counters["base_MiB"] = mebibytes(baseline);
  state.counters["peak_growth_MiB"] = mebibytes(run.Value("peak_rss_bytes") - baseline);
  state.counters["end_growth_MiB"] = mebibytes(run.Value("rss_bytes") - baseline);
  state.counters["peak_tex_MiB"] = mebibytes(run.Value("peak_textures_bytes"));
  state.counters["end_tex_MiB"] = mebibytes(run.Value("textures_bytes"));
  state.counters["peak_held_MiB"] = mebibytes(run.Value("peak_held_textures_bytes"));
  state.counters["end_held_MiB"] = mebibytes(run.Value("held_textures_bytes"));
  state.counters["cpu_pixels_MiB"] = mebibytes(run.Value("cpu_pixels_bytes"));
  state.counters["heap_used_MiB"] = mebibytes(run.Value("heap_used_bytes"));
  state.counters["heap_free_MiB"] = mebibytes(run.Value("heap_free_bytes"));
  state.counters["code_MiB"] = mebibytes(run.Value("file_bytes"));
  if (std::string(mode) == "gl") {
    state.counters["gpu_MiB"] = mebibytes(run.Value("gpu_bytes"));
    state.counters["driver_MiB"] = mebibytes(run.Value("driver_bytes"));
    state.counters["driver_code_MiB"] = mebibytes(driverCode);
    state.counters["peak_own_MiB"] = mebibytes(run.Value("peak_rss_less_gpu_bytes") - baseline - driverCode);
    state.counters["end_own_MiB"] = mebibytes(run.Value("rss_bytes") - run.Value("gpu_bytes") - baseline - driverCode);
  }
}

// The name the ten-visit run of a memory benchmark reports under.
std::string ManualRunNameOfMemory(const std::string& name) {
  return name + "/" + std::to_string(VisitedLocations) + "/iterations:1/manual_time";
}

void BM_MemoryAfterVisitsGl(benchmark::State& state) { MeasureMemory(state, "gl"); }
BENCHMARK(BM_MemoryAfterVisitsGl)->Arg(VisitedLocations)->Arg(SingleLocation)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_MemoryAfterVisitsHeadless(benchmark::State& state) { MeasureMemory(state, "headless"); }
BENCHMARK(BM_MemoryAfterVisitsHeadless)->Arg(VisitedLocations)->Arg(SingleLocation)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The memory figures of one mode after the ten visits: growth at the end and at the peak against
// the textures held and, as first measured, against the textures drawn.
bool AddMemoryFigures(const char* mode, const std::string& run, double goal) {
  const std::string name = ManualRunNameOfMemory(run);
  const std::string prefix = std::string("Memory ") + mode + ": ";
  bool bAdded = true;
  for (const char* when : {"end", "peak"}) {
    const std::string growth = std::string(when) + "_growth_MiB";
    bAdded = bench::AddFigure({prefix + when + " growth vs held textures", name, name, goal, false, growth,
                               std::string(when) + "_held_MiB"}) &&
             bench::AddFigure({prefix + when + " growth vs drawn textures", name, name, goal, false, growth,
                               std::string(when) + "_tex_MiB"}) &&
             bAdded;
  }
  return bAdded;
}

const bool registered =
    bench::AddFigure({"Start-up: to logo frame vs bare GL window", bench::ManualRunName("BM_StartupToLogoFrame", StartupRuns),
                      bench::ManualRunName("BM_StartupBareGlWindow", StartupRuns), 1.3}) &&
    bench::AddFigure({"Start-up: to logo frame vs bare GL quad", bench::ManualRunName("BM_StartupToLogoFrame", StartupRuns),
                      bench::ManualRunName("BM_StartupBareGlQuad", StartupRuns), 1.3}) &&
    AddMemoryFigures("headless", "BM_MemoryAfterVisitsHeadless", HeadlessMemoryGoal) &&
    AddMemoryFigures("GL", "BM_MemoryAfterVisitsGl", GlMemoryGoal) &&
    bench::AddFigure({"Memory GL: end growth, rasteriser's own out", ManualRunNameOfMemory("BM_MemoryAfterVisitsGl"),
                      ManualRunNameOfMemory("BM_MemoryAfterVisitsGl"), GlMemoryGoal, false, "end_own_MiB", "end_held_MiB"}) &&
    bench::AddFigure({"Memory GL: peak growth, rasteriser's own out", ManualRunNameOfMemory("BM_MemoryAfterVisitsGl"),
                      ManualRunNameOfMemory("BM_MemoryAfterVisitsGl"), GlMemoryGoal, false, "peak_own_MiB",
                      "peak_held_MiB"});

}  // namespace
