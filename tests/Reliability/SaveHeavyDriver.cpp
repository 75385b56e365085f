// The kill test's player and checker (see tools/kill-test.sh).
//   save_heavy_driver run <user-data-folder> <progress-file> [calls]
//     plays the save-heavy sequence through a real inventory manager, from where the progress
//     file stops, for ever (until killed) or for the given number of calls;
//   save_heavy_driver check <user-data-folder> <progress-file>
//     reads the folder as the game does and prints one line; exit status 1 when it fails.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Core/Log.h"
#include "tests/Reliability/SaveHeavyRun.h"

int main(int argc, char** argv) {
  const std::string_view Mode = argc > 1 ? argv[1] : "";
  if ((Mode != "run" && Mode != "check") || argc < 4 || argc > (Mode == "run" ? 5 : 4)) {
    std::fprintf(stderr, "usage: %s run <user-data-folder> <progress-file> [calls]\n"
                         "       %s check <user-data-folder> <progress-file>\n", argv[0], argv[0]);
    return 2;
  }
  // The configuration defaults follow the system locale; the sequence expects English.
  ::setenv("LC_ALL", "C", 1);
  platform::Log::SetEchoToStdout(false);

  if (Mode == "run") {
    const long long Calls = argc == 5 ? std::atoll(argv[4]) : -1;
    if (SaveHeavy::Run(argv[2], argv[3], Calls)) return 0;
    std::fprintf(stderr, "Cannot write the progress file %s\n", argv[3]);
    return 1;
  }
  const SaveHeavy::CheckResult Result = SaveHeavy::Check(argv[2], argv[3]);
  std::printf("%s\n", Result.Report.c_str());
  return Result.bPassed ? 0 : 1;
}
