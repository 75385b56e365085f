/*
 * Sends each line to up to three places, each switched on its own: standard output, an open file
 * and a list in memory. OpenFile must succeed before lines reach a file, and all the state is
 * shared by the whole process.
 */
#include "Platform/Core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "Platform/Core/UserData.h"

namespace platform {

namespace {

bool bEcho = true;
bool bCapture = false;
std::vector<std::string> CapturedLines;
FILE* File = nullptr;
std::string FilePath;

std::string StartTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H.%M.%S", &local);
  return stamp;
}

}  // namespace

void Log::Line(std::string_view text) {
  if (bEcho) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  if (File != nullptr) {
    // Flushed line by line so a crash keeps everything logged before it.
    std::fwrite(text.data(), 1, text.size(), File);
    std::fputc('\n', File);
    std::fflush(File);
  }
  // Independent of the echo, so lines can be captured while nothing is printed.
  if (bCapture) CapturedLines.emplace_back(text);
}

bool Log::OpenFile() {
  // The old file is closed first, so a failure below leaves no file open and its error line goes
  // only to the other outputs.
  CloseFile();
  if (!UserData::MakeFolder("logs")) {
    Line("ERROR: Could not create the log folder in " + UserData::Root() + " (OpenFile)");
    return false;
  }
  const std::string stem = "logs/ranger_" + StartTimeStamp();
  // Two runs started within the same second get a counter instead of sharing a file.
  for (int counter = 1; counter <= 1000; ++counter) {
    // The first try has no suffix, the second ends in "_2".
    const std::string name = stem + (counter == 1 ? "" : "_" + std::to_string(counter)) + ".log";
    const auto path = UserData::AbsolutePath(name);
    if (!path) return false;
    // O_EXCL makes the check and the creation one step, so two processes cannot both take the same
    // name. Only an existing file leads to another try; other errors end the search.
    const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    File = fdopen(fd, "a");
    if (File == nullptr) {
      // The descriptor passes to File only when fdopen succeeds, so here it must be closed by
      // hand.
      close(fd);
      break;
    }
    FilePath = *path;
    return true;
  }
  Line("ERROR: Could not open a log file in " + UserData::Root() + "/logs (OpenFile)");
  return false;
}

void Log::CloseFile() {
  if (File != nullptr) std::fclose(File);
  // Clearing the pointer makes a second call harmless and stops Line from writing to a closed
  // file.
  File = nullptr;
  FilePath.clear();
}

std::string Log::CurrentFilePath() { return FilePath; }

// The flush comes before the cut, so text still buffered cannot turn up in the emptied file.
bool Log::EmptyFile() {
  // Opened for appending, so the next line lands at the start of the emptied file.
  return File != nullptr && std::fflush(File) == 0 && ftruncate(fileno(File), 0) == 0;
}

void Log::SetEchoToStdout(bool echo) { bEcho = echo; }

// Turning capture off keeps the lines gathered so far.
void Log::SetCapture(bool capture) { bCapture = capture; }

// Refers to the live list, which later lines and ClearCaptured change.
const std::vector<std::string>& Log::Captured() { return CapturedLines; }

void Log::ClearCaptured() { CapturedLines.clear(); }

bool Log::ContainsCaptured(std::string_view fragment) {
  for (const auto& line : CapturedLines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
