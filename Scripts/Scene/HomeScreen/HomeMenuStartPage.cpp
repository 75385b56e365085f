// The start page of the home menu: the choice of difficulty before a new game, and the start.

#include <array>
#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr int StartTextSize = 50;
// Only the difficulty description uses this size; the other texts of the page use StartTextSize.
constexpr int StartMessageTextSize = 74;
constexpr int StartMessageMaxLines = 4;
// Applied to the description in Chinese and Japanese; the other languages get a spacing of 1.
constexpr int CloseLineSpacing = -2;
// The light layer the option texts answer to.
constexpr int OptionTextLightMask = 64;

}  // namespace

// Builds the page once, then sets up the difficulty description last, when its label can be found
// by name. The flag is set after the component manager is found, so a call that failed for lack of
// it can be tried again.
void HomeScreenUI::LoadStartPage() {
  if (bStartMenuIsLoaded) return;
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, HomeScreenUI has no start page");
    return;
  }
  bStartMenuIsLoaded = true;
  const Ref<Base2D> Self(this);
  const std::string Folder = GetAssetPath() + "General/";
  const auto LoadImage = [&](const std::string& File, const std::string& ID) {
    return Factory->LoadImageWithCustomPosition(Folder + File, Self, ID).Get();
  };
  // Returns the label so that the caller can adjust it further, or null if it was not made; the
  // text and colour are then skipped. Size and line mode are passed in because the description
  // differs from the other texts.
  const auto LoadText = [&](const std::string& ID, int Size, bool bMultiLine, const std::string& Key,
                            const platform::Color& Colour) {
    TextRectComponent* Text = Factory->LoadTextWithCustomPosition(Self, ID, Size, CurrentFont, bMultiLine).Get();
    if (Text != nullptr) {
      Text->SetText(Key);
      Text->SetTextColor(Colour);
    }
    return Text;
  };

  LoadImage("background_label_02.png", "StartBackgroundImage");
  if (ImageComponent* TitlePlate = LoadImage("button_label_03.png", "StartTitleImage")) {
    TitlePlate->SetComponentTint(GlobalTitleImageTint);
  }
  LoadText("StartTitleText", StartTextSize, false, "NEWGAME_TEXT", GlobalTitleTextTint);
  if (ImageComponent* Row = LoadImage("row_label_01.png", "StartRowImage")) {
    Row->PositionOffset = {0.5, 0.5};
    Row->SetComponentTint(GlobalRowImageTint);
  }
  if (TextRectComponent* RowText = LoadText("StartRowText", StartTextSize, false, "DIFFICULTY_TEXT", GlobalRowTextTint)) {
    RowText->SetAlignment("left");
  }
  if (ImageComponent* MessageRow = LoadImage("row_label_03.png", "StartRowMessageImage")) {
    MessageRow->PositionOffset = {0.5, 0.5};
    MessageRow->SetComponentTint(GlobalRowImageTint);
  }
  // Made as a multi-line text. Its wording depends on the difficulty and is filled in at the end
  // of this method.
  if (TextRectComponent* Message = LoadText("StartRowMessageText", StartMessageTextSize, true, "", GlobalRowTextTint)) {
    Message->SetAlignment("left");
  }
  LoadArrowPair("Difficulty");
  const std::array<const char*, 2> DifficultyKeys{"NORMAL_TEXT", "HARD_TEXT"};
  // The index is the difficulty mode and ends the name: "DifficultyText_0" is normal,
  // "DifficultyText_1" is hard. This has to agree with SetDifficultyMessageTextForDifficulty,
  // which treats 0 as normal.
  for (size_t Mode = 0; Mode < DifficultyKeys.size(); ++Mode) {
    TextRectComponent* Option = LoadText("DifficultyText_" + std::to_string(Mode), StartTextSize, false,
                                         DifficultyKeys[Mode], SettingsLanguageTextTint);
    if (Option == nullptr) continue;
    Option->SetMaskValue(OptionTextLightMask);
    Option->SetPositionOffset({0.5, 0.5});
  }

  ButtonRectDragComponent* Back = LoadPressButton("StartButtonBackTapRect");
  ImageComponent* BackLabel = LoadImage("button_label_01.png", "StartBackLabelImage");
  ImageComponent* BackArrow = LoadImage("arrow_02.png", "StartBackArrowImage");
  if (BackArrow != nullptr) BackArrow->SetComponentTint(GlobalBackArrowTint);
  // The pictures are attached only if the button exists; without it they stay on the page as plain
  // images.
  if (Back != nullptr) {
    Back->AddChildComponent(BackLabel);
    Back->AddChildComponent(BackArrow);
  }
  ButtonRectDragComponent* Go = LoadPressButton("StartButtonGoTapRect");
  ImageComponent* GoLabel = LoadImage("button_label_02.png", "StartGoLabelImage");
  TextRectComponent* GoText = LoadText("StartGoText", StartTextSize, false, "START_TEXT", GlobalButtonTextColor);
  if (Go != nullptr) {
    Go->AddChildComponent(GoLabel);
    Go->AddChildComponent(GoText);
  }

  // The line limit and the spacing are in place before the description receives its text in the
  // last step.
  if (TextRectComponent* Message = GetText("StartRowMessageText")) Message->SetMaxLines(StartMessageMaxLines);
  SetSpacingOfStartMessageBody();
  SetDifficultyMessageTextForDifficulty(DifficultyMode);
}

// Swaps the description to suit a difficulty: 0 gives the normal text and every other value the
// hard one. The passed value is used for the text only; DifficultyMode is not changed.
void HomeScreenUI::SetDifficultyMessageTextForDifficulty(int PassedDifficulty) {
  TextRectComponent* Message = GetText("StartRowMessageText");
  if (Message == nullptr) {
    Log::Line("ERROR: StartRowMessageText == null in SetDifficultyMessageTextForDifficulty");
    return;
  }
  Message->SetText(PassedDifficulty == 0 ? "NORMALBODY_TEXT" : "HARDBODY_TEXT");
}

// Picks the line spacing from the language in use, so it needs to run again after a language
// change.
void HomeScreenUI::SetSpacingOfStartMessageBody() {
  TextRectComponent* Message = GetText("StartRowMessageText");
  if (Message == nullptr) return;
  const InventoryManager* Store = InventoryManagerRef.Get();
  // The inventory manager's language comes first; the screen's own Language stands in when there
  // is no manager.
  const std::string Shown = Store != nullptr ? Store->GetLanguage() : Language;
  // SetLineSpacing re-applies the label's set-up.
  Message->SetLineSpacing(Shown == "Chinese" || Shown == "Japanese" ? CloseLineSpacing : 1);
}
