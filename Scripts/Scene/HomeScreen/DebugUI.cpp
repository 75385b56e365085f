/*
 * Turns button releases on the prompt into two passes over the log folder, one gathering the
 * files' text for the clipboard and one emptying or deleting the files. Both take their names from
 * the same folder listing and report through one routine that extends the prompt's message. Two
 * flags hold each note to its first appearance, while the work itself is done again on every
 * press.
 */
#include "Scripts/Scene/HomeScreen/DebugUI.h"

#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"

using platform::Log;
using platform::UserData;

namespace {

constexpr const char* Rule = "-------------------";

std::string AbsoluteLogPath(const std::string& FileName) {
  return UserData::Root() + "/" + DebugUI::LogFolder + "/" + FileName;
}

// The names of the log folder's files in listing order; its subfolders are only logged.
std::vector<std::string> ListLogFiles() {
  std::vector<std::string> Files;
  for (const UserData::Entry& Item : UserData::List(DebugUI::LogFolder)) {
    if (Item.bIsFolder) {
      Log::Line("Found directory: " + Item.Name);
    } else {
      Log::Line("Found file: " + Item.Name);
      Files.push_back(Item.Name);
    }
  }
  return Files;
}

}  // namespace

DebugUI::DebugUI(const std::string& PassedUIPromptID, int /*NumPassedButtons*/) : PromptUI(PassedUIPromptID, 3) {}

std::string DebugUI::GetContentsOfFile(const std::string& FileName) const {
  std::string Body;
  if (auto Text = UserData::ReadText(std::string(LogFolder) + "/" + FileName)) {
    Body = std::move(*Text);
  } else {
    Log::Line("ERROR: Could not read the log file " + FileName);
  }
  // The footer follows the body directly, so it starts on a line of its own when the file's text
  // ends with a newline.
  return std::string(Rule) + "New log file: " + AbsoluteLogPath(FileName) + Rule + "\n" + Body + Rule +
         "End of log file" + Rule + "\n\n";
}

void DebugUI::CopyAllLogFilesToClipBoard() {
  std::string Result;
  int NumFiles = 0;
  for (const std::string& FileName : ListLogFiles()) {
    Result += GetContentsOfFile(FileName);
    ++NumFiles;
  }
  // A clipboard that refused the text has copied nothing, whatever was found.
  if (!platform::System::SetClipboardText(Result) || bHasShowCopySuccess) return;
  bHasShowCopySuccess = true;
  // Each listed file adds at least its frame to the text, so an empty result can only mean that no
  // file was listed. An unreadable file still counts in NumFiles.
  AppendToMessage(Result.empty() ? std::string(" (Copy failed, no log files found)")
                                 : "(" + std::to_string(NumFiles) + " log files copied)");
}

void DebugUI::RemoveAllLogFiles() {
  // The match below compares whole path strings, so AbsoluteLogPath must build paths in the same
  // form as this one. An empty path matches nothing, and then every listed file is removed.
  const std::string OpenLog = Log::CurrentFilePath();
  int NumCleared = 0;
  for (const std::string& FileName : ListLogFiles()) {
    // The log of this run is emptied, not deleted: it stays open for the rest of the run's lines.
    const bool bCleared = !OpenLog.empty() && AbsoluteLogPath(FileName) == OpenLog
                              ? Log::EmptyFile()
                              : UserData::Remove(std::string(LogFolder) + "/" + FileName);
    if (bCleared) ++NumCleared;
  }
  if (bHasShowClearSuccess) return;
  bHasShowClearSuccess = true;
  AppendToMessage("(" + std::to_string(NumCleared) + " log files cleared)");
}

void DebugUI::AppendToMessage(const std::string& Note) {
  TextRectComponent* Message = PromptMessageText.Get();
  if (Message == nullptr) {
    Log::Line("ERROR: PromptMessageText == null in " + UIPromptID);
    return;
  }
  Message->SetText(Message->GetText() + Note);
  UpdatePrompt();
}

bool DebugUI::DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  // Earlier phases of an accepted drag are reported as handled without acting, so one press runs
  // its action once, at the release.
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") {
    CopyAllLogFilesToClipBoard();
  } else if (ComponentID == "PromptButton3") {
    RemoveAllLogFiles();
  } else {
    FadePrompt(false);
  }
  return true;
}
