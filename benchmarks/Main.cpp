/*
 * Runs the registered benchmarks and then prints a table that sets pairs of results against each
 * other, each pair judged by a goal. Other source files add their figures through AddFigure during
 * static initialisation, before main starts. While the benchmarks run, the reporter stores times
 * and counters under each run's name. PrintFigures then looks up both sides of a figure by those
 * names, so a figure's names must match the reported ones exactly.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "benchmarks/Figures.h"
#include "Platform/Core/Log.h"
#include "Scripts/GameProcess.h"

namespace bench {

namespace {

// A function-local static is built on first call, so figures can be added from other files'
// initialisers, whatever order those run in.
std::vector<Figure>& AllFigures() {
  static std::vector<Figure> figures;
  return figures;
}

// Keeps the real time per iteration of every benchmark run, besides the usual console output.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Nanoseconds;
  std::map<std::string, std::map<std::string, double>> Counters;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates and failed runs leave no entry, so a figure that needs one prints as "not run".
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // The adjusted time is per iteration in the run's own unit: 2.5 in milliseconds is stored as
      // 2.5e6. A repeated name keeps the last run.
      Nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() * UnitToNanoseconds(run.time_unit);
      for (const auto& [name, counter] : run.counters) Counters[run.benchmark_name()][name] = counter.value;
    }
  }

 private:
  static double UnitToNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1.0;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kSecond: return 1e9;
    }
    return 1.0;
  }
};

// A figure's value: the run's time in nanoseconds, or the named counter of the run.
std::optional<double> ValueOf(const CollectingReporter& runs, const std::string& run, const std::string& counter) {
  if (counter.empty()) {
    const auto found = runs.Nanoseconds.find(run);
    return found != runs.Nanoseconds.end() ? std::optional(found->second) : std::nullopt;
  }
  const auto found = runs.Counters.find(run);
  if (found == runs.Counters.end() || found->second.count(counter) == 0) return std::nullopt;
  return found->second.at(counter);
}

void PrintFigures(const CollectingReporter& runs) {
  std::printf("\n%-48s %12s %12s %8s %8s\n", "figure", "measured", "limit", "ratio", "goal");
  for (const Figure& figure : AllFigures()) {
    const auto measured = ValueOf(runs, figure.Measured, figure.MeasuredCounter);
    const auto limit = ValueOf(runs, figure.Limit, figure.LimitCounter);
    // A benchmark filtered out on the command line ends here too; the limit check keeps the
    // division below from a zero divisor.
    if (!measured || !limit || *limit <= 0.0) {
      std::printf("%-48s %12s\n", figure.Title.c_str(), "not run");
      continue;
    }
    const double ratio = *measured / *limit;
    // With a budget the difference decides and the ratio is only shown: 5,300,000 ns against
    // 5,000,000 is 300 us beyond, which meets a budget of 500.
    if (figure.BudgetUs > 0.0) {
      const double beyondUs = (*measured - *limit) / 1e3;
      std::printf("%-48s %10.1fus %10.1fus %8.3f  +%.0fus<%.0fus %s\n", figure.Title.c_str(), *measured / 1e3,
                  *limit / 1e3, ratio, beyondUs, figure.BudgetUs, beyondUs <= figure.BudgetUs ? "met" : "MISSED");
      continue;
    }
    // The measured side alone picks the unit for both columns, so both sides must be counters or
    // both times.
    const bool bCounters = !figure.MeasuredCounter.empty();
    const char* unit = bCounters ? figure.CounterUnit.c_str() : "us";
    std::printf("%-48s %10.1f%s %10.1f%s %8.3f %7s%.2f %s\n", figure.Title.c_str(), bCounters ? *measured : *measured / 1e3,
                unit, bCounters ? *limit : *limit / 1e3, unit, ratio, figure.bIsShare ? "<" : "<x", figure.Goal,
                ratio <= figure.Goal ? "met" : "MISSED");
  }
}

}  // namespace

// The constant true lets a call initialise a namespace-scope constant and be chained with &&,
// where false would skip the figures after it.
bool AddFigure(Figure figure) {
  AllFigures().push_back(std::move(figure));
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
  platform::Log::SetEchoToStdout(false);
  // The game's memory policy and decoder pool; each benchmark opens its own window.
  GameProcess process;
  // Initialize removes the flags it knows from argv, so whatever remains for the next check is
  // unrecognised.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintFigures(reporter);
  benchmark::Shutdown();
  return 0;
}
