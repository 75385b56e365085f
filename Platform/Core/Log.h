#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every line the game prints goes to standard output and to the current log file in
// "logs/" of the user data folder. Tests capture lines instead of (or besides) printing them.
class Log {
 public:
  static void Line(std::string_view text);

  // Opens a new log file "logs/<name>" in the user data folder; later lines are appended to it.
  // The name is made from the start time, so runs never overwrite each other's logs.
  static bool OpenFile();
  static void CloseFile();
  static std::string CurrentFilePath();
  // Empties the current log file, which stays open for the lines that follow. False when there
  // is none or it could not be emptied.
  static bool EmptyFile();

  // Standard output is on by default; tests turn it off to keep their output readable.
  static void SetEchoToStdout(bool echo);

  // Captured lines (since the last ClearCaptured), for tests and the debug screen.
  static void SetCapture(bool capture);
  static const std::vector<std::string>& Captured();
  static void ClearCaptured();
  static bool ContainsCaptured(std::string_view fragment);
};

}  // namespace platform
