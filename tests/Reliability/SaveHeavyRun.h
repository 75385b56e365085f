#pragma once

#include <cstdint>
#include <string>

#include "tests/Reliability/SaveHeavySequence.h"

// Playing the save-heavy sequence in a user data folder, and checking that folder after the
// player was killed. The progress file gets the place of each call ("<cycle> <index>") before
// the call is made, and "first start" before the very first manager is built, so after a kill
// its last line names the call that may have been cut short.
namespace SaveHeavy {

struct Progress {
  enum class Kind { Nothing, FirstStart, At };
  Kind State = Kind::Nothing;
  Position Last;
};
Progress ReadProgress(const std::string& ProgressFile);

// Builds an inventory manager on the folder, as a level does, and plays the sequence from the
// call the progress file names last (played again, as it may have been cut short), for ever or
// for the given number of calls. False when the progress file cannot be written.
bool Run(const std::string& Folder, const std::string& ProgressFile, int64_t MaxCalls = -1);

struct CheckResult {
  bool bPassed = false;
  std::string Report;  // one line: "ok <cycle> <index> <call> main=after puzzle=... temporaries=<n>"
};
// Reads the three files as the game does (an inventory manager, log lines captured) and checks
// that no repair happened and that each file holds the state just before or just after the
// last call of the progress file.
CheckResult Check(const std::string& Folder, const std::string& ProgressFile);

}  // namespace SaveHeavy
