// The prompts the home menu makes: the reset confirmation, the review request or the regional
// notice after a finished game, and the log-file prompt.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"
#include "Scripts/Scene/HomeScreen/DebugUI.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"

using platform::Log;

namespace {

// After a finished game the prompt comes while the cover is half gone.
constexpr double FinishedGamePromptDelay = 1.5;
constexpr double DebugPromptDelay = 0.5;

// The reset, review and regional prompts share this pair; the log-file prompt passes three labels
// of its own.
const std::vector<std::string> YesNo{"YES_TEXT", "NO_TEXT"};

// The address is turned into a std::string first, because + cannot join it to the neighbouring
// literal otherwise. The literals that follow one another without + are merged by the compiler.
std::string DebugHelpMessage() {
  return "Welcome to the debugger. If the game crashed or behaved oddly, press Copy to put the logs on the "
         "clipboard and send them by e-mail to " +
         std::string(FrontEndLinks::SupportEmailAddress) +
         " with a subject that says what happened. Clear removes all logs when they grow too large. A plain e-mail "
         "that describes the problem helps as well. Thank you!";
}

}  // namespace

// Resets the game, raises the count of finished games, then makes at most one prompt. On iOS that
// is the regional notice or nothing; on other platforms, or without a device manager, it is the
// review request unless a review was already given. The prompt is made at once but faded in later
// by a delayed call.
void HomeScreenUI::RunFinishedGameSteps() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  Store->ResetGame();
  // The count comes from the configuration file: a count it cannot hold must not wrap around.
  const int64_t Played = Store->GetValueFromConfig("NumberOfPlaythroughs").AsInt(0);
  // The upper bound is one below the largest value so that the + 1 below still fits. A stored -3
  // is held to 0 and becomes 1; a stored maximum is held to maximum - 1 and ends at the maximum
  // again.
  const int64_t Held = std::clamp<int64_t>(Played, 0, std::numeric_limits<int64_t>::max() - 1);
  if (Held != Played) Log::Line("WARNING: NumberOfPlaythroughs " + std::to_string(Played) + " held to a count");
  Store->SetValueInConfig("NumberOfPlaythroughs", Held + 1);

  const DeviceManager* Device = DeviceManagerRef.Get();
  const bool bIsIOS = Device != nullptr && Device->DeviceName == "iOS";
  platform::SceneTree* Tree = GetTree();
  if (bIsIOS) {
    // Both conditions must hold for the notice. An iOS device in another language, or before the
    // next chapter is out, leaves here and does not fall through to the review request.
    if (Store->GetLanguage() != "Chinese" || !IsNextChapterOut(platform::Clock::UnixTime())) return;
    ChinesePromptUI* Prompt = AddChild(std::make_unique<ChinesePromptUI>("ChinesePromptUI"));
    // The delayed call finds the prompt through this reference, not through a captured pointer, so
    // it can test for null when it finally runs.
    ChinesePromptNode = Prompt;
    Prompt->SetPromptText("REQUESTREVIEW_TITLE", "CHINESEPROMPT_TEXT", YesNo);
    Prompt->UpdatePrompt();
    if (Tree != nullptr) Tree->Delay(this, FinishedGamePromptDelay, [this] { FadeInChinesePrompt(); });
    return;
  }
  // A missing entry reads as false, so a player with no record of a review is asked.
  if (Store->GetValueFromConfig("HasGivenReview").AsBool(false)) {
    Log::Line("has already given review");
    return;
  }
  RequestReviewUI* Prompt = AddChild(std::make_unique<RequestReviewUI>("RequestReviewPromptUI"));
  RequestReviewNode = Prompt;
  Prompt->SetPromptText("REQUESTREVIEW_TITLE", "REQUESTREVIEW_BODY", YesNo);
  Prompt->UpdatePrompt();
  if (Tree != nullptr) Tree->Delay(this, FinishedGamePromptDelay, [this] { FadeInRequestReviewPrompt(); });
}

// Runs from the delay that RunFinishedGameSteps sets up. A prompt that is no longer there is
// logged and skipped; otherwise it is brought up to date before the fade begins.
void HomeScreenUI::FadeInRequestReviewPrompt() {
  RequestReviewUI* Prompt = RequestReviewNode.Get();
  if (Prompt == nullptr) {
    Log::Line("ERROR: not is_instance_valid(RequestReviewNode):");
    return;
  }
  Prompt->UpdatePrompt();
  Prompt->FadePrompt(true);
}

void HomeScreenUI::FadeInChinesePrompt() {
  ChinesePromptUI* Prompt = ChinesePromptNode.Get();
  if (Prompt == nullptr) {
    Log::Line("ERROR: not is_instance_valid(ChinesePromptNode):");
    return;
  }
  Prompt->UpdatePrompt();
  Prompt->FadePrompt(true);
}

// Only makes the prompt and fills in its texts; ShowResetPrompt fades it in later. This has to run
// first, or ShowResetPrompt finds no prompt and logs an error.
void HomeScreenUI::LoadResetPrompt() {
  ResetGameUI* Prompt = AddChild(std::make_unique<ResetGameUI>("ResetGamePromptUI"));
  ResetPromptUINode = Prompt;
  // Gives the prompt a way back to this screen, which the review and regional prompts are not
  // handed here.
  Prompt->SetHomeScreenReference(platform::Ref<HomeScreenUI>(this));
  Prompt->SetPromptText("RESETGAME_TEXT", "RESETGAMEBODY_TEXT", YesNo);
}

void HomeScreenUI::ShowResetPrompt() {
  ResetGameUI* Prompt = ResetPromptUINode.Get();
  if (Prompt == nullptr) {
    Log::Line("ERROR: ResetPromptUINode == null, the game cannot be reset");
    return;
  }
  // A tap during a running fade is dropped, so a second fade is not started on top of the first.
  if (Prompt->bIsPromptFading) return;
  Prompt->FadePrompt(true);
  // Comes after the checks on purpose: switching the buttons off with no prompt on screen would
  // leave the player nothing to press.
  SetInteractionOfAllFirstButtons(false);
}

// Builds the prompt on the first tap and reuses it afterwards. The sizes, the alignment and the
// help text are therefore set once, while the delayed fade is requested on every tap.
void HomeScreenUI::TapOnDebug(const std::string& /*ComponentID*/) {
  if (!DebugUINode) {
    DebugUI* Prompt = AddChild(std::make_unique<DebugUI>("DebugUI", 3));
    DebugUINode = Prompt;
    // Set after its set-up, which puts in the touch layout's sizes.
    Prompt->PromptWidth = 0.8;
    // Where a minimum and its maximum get the same number, as here, the value is fixed; the title
    // width keeps a real range, 0.325 to 0.55.
    Prompt->PromptMinHeight = 0.925;
    Prompt->PromptMaxHeight = 0.925;
    Prompt->PromptTitleMinWidth = 0.325;
    Prompt->PromptTitleMaxWidth = 0.55;
    Prompt->PromptTitleTextSize = 0.475;
    Prompt->PromptTitleHeight = 0.095;
    Prompt->PromptMessageTextSize = 0.03;
    // The second entry is worked out from the first: 1 / (1 - 0.025) is about 1.026, and 1 / (1 -
    // 0.07) in the next line about 1.075. Change both occurrences of a margin together.
    Prompt->PromptMessageConstraints = {0.025, 1.0 / (1.0 - 0.025), 0.105, 1.15};
    Prompt->PromptMessageTextConstraints = {0.07, 1.0 / (1.0 - 0.07), 0.0, 1.0};
    Prompt->PromptMessageMaxLines = 12;
    // Only the height is replaced; x keeps what the set-up gave it.
    Prompt->PromptButtonsWidthHeight.y = 0.095;
    Prompt->PromptButtonWidthMin = 0.225;
    Prompt->PromptButtonWidthMax = 0.295;
    Prompt->PromptButtonsPosX = 0.2;
    Prompt->PromptMessageStartYMin = 0.125;
    Prompt->PromptMessageStartYMax = 0.125;
    Prompt->PromptMessageEndYMin = 1.25;
    Prompt->PromptMessageEndYMax = 1.25;
    Prompt->PromptButtonsPosYMin = 0.835;
    Prompt->PromptButtonsPosYMax = 0.835;
    // The message label already exists at this point, so the line limit is handed to it directly
    // as well as kept in the field above.
    if (TextRectComponent* Message = Prompt->PromptMessageText.Get()) {
      Message->SetMaxLines(Prompt->PromptMessageMaxLines);
      Message->SetAlignment("left");
    }
    Prompt->SetPromptText("Debugging", DebugHelpMessage(), {"Copy", "Close", "Clear"});
  }
  // Stands outside the block above so that a prompt built by an earlier tap is shown again too.
  if (platform::SceneTree* Tree = GetTree()) Tree->Delay(this, DebugPromptDelay, [this] { FadeInDebugUI(); });
}

void HomeScreenUI::FadeInDebugUI() {
  DebugUI* Prompt = DebugUINode.Get();
  if (Prompt == nullptr) {
    Log::Line("ERROR: not is_instance_valid(DebugUINode)");
    return;
  }
  Prompt->UpdatePrompt();
  Prompt->FadePrompt(true);
}
