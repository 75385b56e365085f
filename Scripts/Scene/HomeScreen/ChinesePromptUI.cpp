/*
 * Lets the base class judge each drag first, then on the drag's end opens the next chapter's Steam
 * page for the first button and fades the prompt out whichever button it was.
 */
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"

#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

ChinesePromptUI::ChinesePromptUI(const std::string& PassedUIPromptID, int NumPassedButtons)
    : PromptUI(PassedUIPromptID, NumPassedButtons) {
  PromptMessageTextSize = 0.0625;
}

bool ChinesePromptUI::DragButton(const std::string& ComponentID, const std::string& EventID,
                                 const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") FrontEndLinks::OpenLink(FrontEndLinks::GetNextChapterSteamPage());
  FadePrompt(false);
  return true;
}
