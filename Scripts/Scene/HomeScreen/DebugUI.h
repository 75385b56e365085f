#pragma once

#include <string>

#include "Scripts/Scene/GeneralUI/PromptUI.h"

// The log-file prompt: Copy ("PromptButton1") puts every log file of the user data folder's
// "logs" folder, each framed by a header and a footer, on the clipboard; Clear ("PromptButton3")
// deletes them and empties this run's log, which stays open; Close ("PromptButton2") fades the
// prompt out. Copy and Clear leave it open and note their first result at the end of the message
// (Clear counts the files it really cleared).
class DebugUI : public PromptUI {
 public:
  // Always three buttons; the count is accepted for the prompts' common form only.
  explicit DebugUI(const std::string& PassedUIPromptID = "DebugUI", int NumPassedButtons = 2);

  // Header, whole text and footer of one file of the log folder, given by its name there. A name
  // that would lead out of the folder, or a file that cannot be read, gives the frame with an
  // empty body.
  std::string GetContentsOfFile(const std::string& FileName) const;
  void CopyAllLogFilesToClipBoard();
  void RemoveAllLogFiles();

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;

  static constexpr const char* LogFolder = "logs";

  bool bHasShowCopySuccess = false;
  bool bHasShowClearSuccess = false;

 private:
  // Adds a result note to the end of the message and lays the dialog out for it.
  void AppendToMessage(const std::string& Note);
};
