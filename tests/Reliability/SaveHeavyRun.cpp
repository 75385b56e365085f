/*
 * Plays the sequence on a real inventory manager while logging the place of each call, and later
 * judges the save files against that log. Run appends a place before it makes the call, so the
 * last whole line names the one call whose effect may be partial. Check rebuilds the stores before
 * and after that call with the model and accepts either state, file by file. Both point the
 * process-wide user data root at the folder they are given and leave it there.
 */
#include "tests/Reliability/SaveHeavyRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"

namespace SaveHeavy {

namespace {

constexpr const char* FirstStartLine = "first start";

const char* FileOf(StoreKind Store) {
  switch (Store) {
    case StoreKind::Main: return "MainInventory.save";
    case StoreKind::Puzzle: return "PuzzleInventory.save";
    case StoreKind::Config: return "ConfigInventory.save";
  }
  return "";
}

// Written with one write(2) each: a kill cannot leave half a line that reads as a whole one,
// and a killed process loses nothing it already wrote.
bool AppendLine(int Fd, const std::string& Line) {
  // The newline goes out in the same write as the text because ReadProgress takes it as the mark
  // of a whole line. A short write counts as a failure and ends the run.
  const std::string Text = Line + "\n";
  return ::write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
}

// Stops at the first mismatch: missing keys and wrong values come first, and keys that only Found
// has are looked for after them.
std::string Difference(const SaveDictionary& Found, const SaveDictionary& Expected) {
  for (const auto& [Key, Val] : Expected.GetEntries()) {
    if (!Found.Contains(Key)) return "no key " + Key;
    if (!(Found.Get(Key) == Val)) {
      return Key + " is " + Found.Get(Key).ToDisplayString() + " instead of " + Val.ToDisplayString();
    }
  }
  for (const std::string& Key : Found.GetKeys()) {
    if (!Expected.Contains(Key)) return "unexpected key " + Key;
  }
  return "same values";
}

// Which of the two states a store holds, or nullopt (with the difference to both) when neither.
std::optional<std::string> Classify(const SaveDictionary& Found, const SaveDictionary& BeforeCall,
                                    const SaveDictionary& AfterCall, std::string& Problem) {
  // Tested first so that a store the call does not touch reads "unchanged" rather than "after", as
  // the main store does for a settings call.
  if (BeforeCall == AfterCall && Found == AfterCall) return "unchanged";
  if (Found == AfterCall) return "after";
  if (Found == BeforeCall) return "before";
  Problem = "before the call: " + Difference(Found, BeforeCall) + "; after it: " + Difference(Found, AfterCall);
  return std::nullopt;
}

}  // namespace

Progress ReadProgress(const std::string& ProgressFile) {
  std::ifstream In(ProgressFile, std::ios::binary);
  std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  Progress Result;
  // Only whole lines count; the last one names the call that was made last.
  const size_t End = Text.rfind('\n');
  // A missing file, an empty one and one holding a single unfinished line all end here as Nothing.
  if (End == std::string::npos) return Result;
  // With "0 3\n0 4\n0" the cut leaves "0 3\n0 4", so the line read is "0 4" and the unfinished
  // tail is ignored.
  Text.resize(End);
  const std::string Line = Text.substr(Text.rfind('\n') + 1);  // from the start when it is the only line
  if (Line == FirstStartLine) {
    Result.State = Progress::Kind::FirstStart;
    return Result;
  }
  std::istringstream Fields(Line);
  // The range check matters because CallAt answers an index past the end with its default case
  // instead of refusing it. A line that fails here leaves State at Nothing.
  if (Fields >> Result.Last.Cycle >> Result.Last.Index && Result.Last.Cycle >= 0 && Result.Last.Index >= 0 &&
      Result.Last.Index < CallsPerCycle()) {
    Result.State = Progress::Kind::At;
  }
  return Result;
}

bool Run(const std::string& Folder, const std::string& ProgressFile, int64_t MaxCalls) {
  platform::UserData::SetRootForTests(Folder);
  const Progress Resumed = ReadProgress(ProgressFile);
  const int Fd = ::open(ProgressFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (Fd < 0) return false;
  // A resumed run adds no second "first start" line; the line is written before the manager
  // exists, since building the manager may already write files.
  bool bWritten = Resumed.State != Progress::Kind::Nothing || AppendLine(Fd, FirstStartLine);
  {
    // Built even when MaxCalls is 0, so such a run performs just the first start.
    InventoryManager Manager;
    // Resuming repeats the last logged call. After 28 calls the last line is "1 2"; 25 more calls
    // then run from 1 2 to 2 1.
    Position At = Resumed.State == Progress::Kind::At ? Resumed.Last : Position{};
    for (int64_t Made = 0; bWritten && (MaxCalls < 0 || Made < MaxCalls); ++Made, At = Next(At)) {
      // The place must be on file before the call starts; the other way round, a kill during the
      // call would be judged against the call before it.
      bWritten = AppendLine(Fd, ToText(At));
      if (bWritten) Play(CallAt(At), Manager);
    }
  }
  ::close(Fd);
  return bWritten;
}

CheckResult Check(const std::string& Folder, const std::string& ProgressFile) {
  using platform::UserData;
  UserData::SetRootForTests(Folder);
  const Progress Last = ReadProgress(ProgressFile);
  std::set<std::string> Problems;  // a set: the folder is listed twice

  // Temporaries are what a kill between writing and renaming leaves; nothing reads them.
  int Temporaries = 0;
  // Adds to Temporaries and Problems as well as filling Present, so a caller listing a second time
  // has to reset the count itself.
  const auto ListFolder = [&](std::set<std::string>& Present) {
    for (const UserData::Entry& Each : UserData::List("")) {
      bool bSaveFile = false;
      for (const StoreKind Store : AllStores) bSaveFile = bSaveFile || Each.Name == FileOf(Store);
      if (bSaveFile) {
        Present.insert(Each.Name);
      } else if (Each.Name.find(".tmp-") != std::string::npos) {
        ++Temporaries;
      } else {
        Problems.insert("unexpected file " + Each.Name);
      }
    }
  };
  std::set<std::string> Present;
  ListFolder(Present);

  std::string Where = "nothing";
  // Both sides keep the starting values unless a call was logged, so a first start cut short is
  // judged against those values alone.
  Stores BeforeCall = FirstStart();
  Stores AfterCall = FirstStart();
  if (Last.State == Progress::Kind::At) {
    const Call Made = CallAt(Last.Last);
    Where = ToText(Last.Last) + " " + Made.Name;
    BeforeCall = Before(Last.Last);
    AfterCall = BeforeCall;
    // Starting from a copy keeps the stores the call does not touch equal on both sides.
    Apply(Made, AfterCall);
  } else if (Last.State == Progress::Kind::FirstStart) {
    Where = FirstStartLine;
  }

  std::string States;
  // Each store is judged alone because a batch writes its files in turn: a kill between two of
  // them leaves one "after" and the next "before", which passes.
  const auto Judge = [&](StoreKind Store, const SaveDictionary& Found) {
    std::string Problem;
    const auto State = Classify(Found, BeforeCall.Of(Store), AfterCall.Of(Store), Problem);
    if (State) States += std::string(" ") + NameOf(Store) + "=" + *State;
    else Problems.insert(std::string(FileOf(Store)) + " holds neither state (" + Problem + ")");
  };

  // A manager is built only when all three files exist, because its start would create a missing
  // one and hide the loss.
  if (Present.size() == std::size(AllStores) && Last.State != Progress::Kind::Nothing) {
    platform::Log::SetCapture(true);
    platform::Log::ClearCaptured();
    {
      const InventoryManager Manager;
      Judge(StoreKind::Main, Manager.GetMainInventory());
      Judge(StoreKind::Puzzle, Manager.GetPuzzleInventory());
      Judge(StoreKind::Config, Manager.GetConfigInventory());
    }
    // Read once the manager is gone, so that lines logged while it was being destroyed count too.
    for (const std::string& Line : platform::Log::Captured()) {
      if (Line.rfind("WARNING", 0) == 0 || Line.rfind("ERROR", 0) == 0) Problems.insert("repair: " + Line);
    }
    platform::Log::ClearCaptured();
    std::set<std::string> PresentAfterwards;
    // The second listing replaces the first count, so the report gives the temporaries left after
    // the manager's start. It also finds files that start set aside, which become problems.
    Temporaries = 0;
    ListFolder(PresentAfterwards);
  } else if (Last.State == Progress::Kind::FirstStart) {
    // Killed during the first start: the files written so far hold the starting values, the rest
    // do not exist yet and the next start creates them.
    for (const StoreKind Store : AllStores) {
      if (!Present.count(FileOf(Store))) {
        States += std::string(" ") + NameOf(Store) + "=missing";
        continue;
      }
      SaveStore Read(FileOf(Store));
      if (Read.ReadFromDisk() != SaveStore::ReadOutcome::Loaded) Problems.insert(std::string(FileOf(Store)) + " is not readable");
      else Judge(Store, Read.GetValues());
    }
  } else if (Last.State == Progress::Kind::At) {
    // The first place is logged after the manager is built, so by then the first start has written
    // all three files.
    Problems.insert("a save file is missing");
  } else if (!Present.empty()) {
    // No whole progress line means no manager was built by the player, so an empty folder passes
    // here and save files do not.
    Problems.insert("save files exist before the first start");
  }

  CheckResult Result;
  Result.bPassed = Problems.empty();
  Result.Report = (Result.bPassed ? "ok " : "FAILED ") + Where + States + " temporaries=" + std::to_string(Temporaries);
  for (const std::string& Problem : Problems) Result.Report += "; " + Problem;
  return Result;
}

}  // namespace SaveHeavy
