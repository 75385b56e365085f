#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "benchmarks/Figures.h"
#include "Platform/Core/Log.h"

namespace bench {

namespace {

std::vector<Figure>& AllFigures() {
  static std::vector<Figure> figures;
  return figures;
}

// Keeps the real time per iteration of every benchmark run, besides the usual console output.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() * UnitToNanoseconds(run.time_unit);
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

void PrintFigures(const std::map<std::string, double>& times) {
  std::printf("\n%-48s %12s %12s %8s %8s\n", "figure", "measured", "limit", "ratio", "goal");
  for (const Figure& figure : AllFigures()) {
    const auto measured = times.find(figure.Measured), limit = times.find(figure.Limit);
    if (measured == times.end() || limit == times.end() || limit->second <= 0.0) {
      std::printf("%-48s %12s\n", figure.Title.c_str(), "not run");
      continue;
    }
    const double ratio = measured->second / limit->second;
    if (figure.BudgetUs > 0.0) {
      const double beyondUs = (measured->second - limit->second) / 1e3;
      std::printf("%-48s %10.1fus %10.1fus %8.3f  +%.0fus<%.0fus %s\n", figure.Title.c_str(), measured->second / 1e3,
                  limit->second / 1e3, ratio, beyondUs, figure.BudgetUs, beyondUs <= figure.BudgetUs ? "met" : "MISSED");
      continue;
    }
    std::printf("%-48s %10.1fus %10.1fus %8.3f %7s%.2f %s\n", figure.Title.c_str(), measured->second / 1e3,
                limit->second / 1e3, ratio, figure.bIsShare ? "<" : "<x", figure.Goal,
                ratio <= figure.Goal ? "met" : "MISSED");
  }
}

}  // namespace

bool AddFigure(Figure figure) {
  AllFigures().push_back(std::move(figure));
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
  platform::Log::SetEchoToStdout(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::PrintFigures(reporter.Nanoseconds);
  benchmark::Shutdown();
  return 0;
}
