// Where every component of the home menu's three pages goes and how large it is. The pages are
// laid from the window's top-left corner (the window-space mapping), so on wide and tall windows
// they keep to the left and top; each page's rows and buttons are fractions of its background.

#include "Scripts/Scene/HomeScreen/HomeMenuLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

using platform::Log;
using platform::Vec2;

namespace {

// The next chapter's notice, in fractions of the virtual screen.
constexpr Vec2 NoticeTextSize{0.325, 0.1};
// Both distances below are counted in heights of the last main button, from that button's centre,
// so the notice moves and scales with the column.
constexpr double NoticeTextBelowButton = 0.7;
constexpr double NoticeIconBelowButton = 2.4;
// A fraction of the virtual screen's width, which gives both sides of the square icon.
constexpr double NoticeIconSide = 0.085;
// The start page's texts are a little smaller than the settings rows'.
constexpr double StartRowTextMult = 0.95;
constexpr double StartMessageTextMult = 0.8;

// What the placement of a component with its pivot at its centre takes: the centre, then the
// size.
Vector4QVL BoxAboutCentre(Vec2 Centre, Vec2 Size) { return {Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}; }

// The arithmetic is that of BoxAboutCentre, but the first pair here is the box's corner. The row
// texts use it: they start at a chosen x and half a row above the row's centre.
Vector4QVL BoxFromTopLeft(Vec2 TopLeft, Vec2 Size) { return {TopLeft.x, TopLeft.y, TopLeft.x + Size.x, TopLeft.y + Size.y}; }

// The real edges of a box, for measuring fractions inside it or for a component placed by its
// edges. Centre (100, 50) with size (40, 20) gives (80, 40, 120, 60), where BoxAboutCentre gives
// (100, 50, 140, 70). Swapping the two shifts a component by half its size.
Vector4QVL CentredBox(Vec2 Centre, Vec2 Size) {
  return {Centre.x - Size.x * 0.5, Centre.y - Size.y * 0.5, Centre.x + Size.x * 0.5, Centre.y + Size.y * 0.5};
}

// A press button's picture or text covers the button: its box inside the button's own rectangle.
Vector4QVL InsideButton(Vec2 Size) { return {0.0, 0.0, Size.x, Size.y}; }

// Turns fractions of a box, counted from its left and top, into a point; the box has to come as
// edges, as from CentredBox, not as centre plus size.
Vec2 InBox(Vec2 Fractions, const Vector4QVL& Box) { return ScreenManager::GetXYForLeadingTopFromBoundingBox(Fractions, Box); }

}  // namespace

// Lays out all three pages in one pass. A page that is not loaded yet logs a warning and is left
// out without stopping the others. bIgnoreLangText reaches the settings page alone, where it
// leaves the language names as they are.
void HomeScreenUI::SetSizeAndPositionOfAllUIElements(bool bIgnoreLangText) {
  SetSizeAndPositionOfFirstScene();
  SetSizeAndPositionOfSettingsScene(bIgnoreLangText);
  SetSizeAndPositionOfStartScene();
}

// Works in two passes: each button first finds its own width about a shared centre line, then the
// whole column is shifted to a common left edge. The notice follows, since it hangs from the last
// button.
void HomeScreenUI::SetSizeAndPositionOfFirstScene() {
  const ScreenManager* Screens = RequireScreenManager("SetSizeAndPositionOfFirstScene");
  if (Screens == nullptr) return;
  const HomeMenuLayoutParameters& P = LayoutParameters;
  const Vec2 Top = Screens->GetScreenSpaceXYForLeadingTop({P.MainButtonsButtonPositionX, P.MainButtonsTopButtonPositionY});
  const Vec2 Bottom =
      Screens->GetScreenSpaceXYForLeadingTop({P.MainButtonsButtonPositionX, P.MainButtonsBottomButtonPositionY});
  const Vec2 BaseSize = Screens->GetScreenSpaceAbsWidthHeightForRelWidthHeight(P.MainButtonsButtonSize);
  const int NumButtons = NumberOfMainButtons();
  for (int Index = 0; Index < NumButtons; ++Index) {
    // Dividing by the number of buttons, not by one less, leaves the last button one step above
    // the bottom position. With the defaults and four buttons the centres are at 0.16, 0.29, 0.42
    // and 0.55, not at 0.68.
    PlaceMainButton(Index, {Top.x, Top.y + (Bottom.y - Top.y) * Index / NumButtons}, BaseSize);
  }

  // The column lines up on the left edge of its narrowest button.
  std::vector<BaseComponent*> Buttons;
  // Starts below any real coordinate, so the first button found replaces it. As the buttons share
  // a centre, the narrowest has the largest left edge: about x = 200, widths 100 and 160 start at
  // 150 and 120, so the maximum is 150.
  double AlignedLeft = -1e300;
  for (int Index = 0; Index < NumButtons; ++Index) {
    BaseComponent* Button = GetComponentByName("MainButtonTapRect" + std::to_string(Index));
    if (Button == nullptr) continue;
    Buttons.push_back(Button);
    AlignedLeft = std::max(AlignedLeft, Button->GetComponentDimension().X);
  }
  // A second loop is needed because the common edge is known only after every button has been
  // measured. No button moves left: in the example above the wide one moves 30 to the right and
  // the narrow one stays.
  for (BaseComponent* Button : Buttons) {
    Button->SetComponentToPositionByDeltaPos({AlignedLeft - Button->GetComponentDimension().X, 0.0});
  }
  // Has to come after the shift, because the notice is centred on the last button's final box.
  if (bLoadAppLinkIcon) PlaceNextChapterNotice();
}

// Finds the button's width by trial: it sets the button and text to each step's size and asks the
// label how many lines it now takes. The label picture is fitted afterwards, to the step that was
// kept.
void HomeScreenUI::PlaceMainButton(int Index, Vec2 Centre, Vec2 BaseSize) {
  const std::string Number = std::to_string(Index);
  auto* Button = dynamic_cast<ButtonRectDragComponent*>(GetComponentByName("MainButtonTapRect" + Number));
  TextRectComponent* Text = GetText("MainButtonText" + Number);
  if (Button == nullptr || Text == nullptr) {
    Log::Line("ERROR: MainButtonTapRect" + Number + " or its text is missing in SetSizeAndPositionOfFirstScene");
    return;
  }
  // The narrowest step on which the text keeps to one line; the widest when none does.
  const int NumSteps = HomeMenuLayout::GetNumberOfMainButtonSteps(LayoutParameters);
  // Step and Size are declared outside the loop because the picture below needs the values of the
  // last step tried.
  MainButtonStep Step;
  Vec2 Size;
  for (int J = 0; J < NumSteps; ++J) {
    Step = HomeMenuLayout::GetMainButtonStep(LayoutParameters, J);
    Size = {BaseSize.x / Step.WidthDivisor, BaseSize.y};
    Button->SetDimensionOfRect(BoxAboutCentre(Centre, Size));
    // The text box is relative to the button, with the margin taken off both sides. With a base
    // width of 450, a divisor of 2.25 and a margin of 0.195, the button is 200 wide and the text
    // runs from 39 to 161.
    Text->SetDimensionOfRect({Step.TextMargin * Size.x, 0.0, (1.0 - Step.TextMargin) * Size.x, Size.y});
    const platform::TextLabel* Label = Text->GetTextLabel();
    // The line count is read after the text box is resized, as it depends on that width. A text
    // without a label cannot be measured, so it ends the search at once on the narrowest step.
    if (Label == nullptr || Label->GetLineCount() <= 1) break;
  }
  // Without a picture the button and its text still keep the sizes found above.
  ImageComponent* Picture = GetImage("MainButtonLabel" + Number);
  if (Picture == nullptr) return;
  const std::string Face = GetAssetPath() + "General/button_label_0" + std::to_string(Step.LabelIndex + 1) + ".png";
  // MainButtonFaces remembers the path last given to each button's picture, so laying out again
  // with the same face does not set the texture again. The list grows as higher indices come. An
  // entry holds good only while its picture component stays the same; a new picture under an old
  // entry would not get its texture here.
  if (MainButtonFaces.size() <= static_cast<size_t>(Index)) MainButtonFaces.resize(Index + 1);
  if (MainButtonFaces[Index] != Face) {
    MainButtonFaces[Index] = Face;
    Picture->SetImageTexture(Face);
  }
  // Runs even when the face is unchanged, since the button can change size while keeping the same
  // label picture.
  Picture->SetDimensionOfRect(InsideButton(Size));
}

// Hangs the next chapter's text, icon and tap area below the last main button. Positions come from
// that button's box, while the sizes of the text and icon come from the virtual screen.
void HomeScreenUI::PlaceNextChapterNotice() {
  const ScreenManager* Screens = RequireScreenManager("SetSizeAndPositionOfFirstScene");
  // With no main buttons the name ends in -1, no such component is found, and the notice is logged
  // as not placed.
  const BaseComponent* Last = GetComponentByName("MainButtonTapRect" + std::to_string(NumberOfMainButtons() - 1));
  if (Screens == nullptr) return;
  if (Last == nullptr) {
    Log::Line("ERROR: the last main button is missing, the next chapter's notice is not placed");
    return;
  }
  const Vector4QVL LastBox = Last->GetComponentDimension();
  const Vec2 P = LastBox.GetCenter();
  const double H = LastBox.GetSize().y;
  const Vec2 A = Screens->GetAbsWidthHeightForRelWidthHeight(NoticeTextSize);
  if (TextRectComponent* Notice = GetText("AppText")) {
    // A.y is taken on both sides of the centre, so the box is twice NoticeTextSize's height. With
    // a button height of 100 and A.y of 100, it runs from 30 above the button's centre to 170
    // below it.
    Notice->SetDimensionOfRect({P.x - A.x * 0.5, P.y - A.y + NoticeTextBelowButton * H, P.x + A.x * 0.5,
                                P.y + A.y + NoticeTextBelowButton * H});
  }
  const double Side = Screens->GetAbsWidthForRelWidth(NoticeIconSide);
  // The icon is measured from the same raised line as the text's top, so a taller text box pulls
  // it up. With the same numbers its centre is 140 below the button's centre.
  const Vec2 IconCentre{P.x, P.y - A.y + NoticeIconBelowButton * H};
  if (ImageComponent* Icon = GetImage("AppIcon")) Icon->SetDimensionOfRect(BoxAboutCentre(IconCentre, {Side, Side}));
  if (BaseComponent* IconButton = GetComponentByName("AppButton")) {
    // The tap area takes its edges while the picture takes centre and size; both describe the same
    // square.
    if (auto* Rect = dynamic_cast<RectComponent*>(IconButton)) Rect->SetDimensionOfRect(CentredBox(IconCentre, {Side, Side}));
  }
}

// Places the page's background first and everything else as fractions of it, then hands each row
// to PlaceSettingsRow. Components that are not found are skipped one by one, so a page with fewer
// controls still gets laid out.
void HomeScreenUI::SetSizeAndPositionOfSettingsScene(bool bIgnoreLangText) {
  if (!bSettingsAreLoaded) {
    Log::Line("WARNING: SetSizeAndPositionOfSettingsScene called but not bSettingsAreLoaded");
    return;
  }
  const ScreenManager* Screens = RequireScreenManager("SetSizeAndPositionOfSettingsScene");
  if (Screens == nullptr) return;
  const HomeMenuLayoutParameters& P = LayoutParameters;
  const Vector4QVL& C = P.SettingsBackgroundConstraints;
  const Vec2 From = Screens->GetScreenSpaceXYForLeadingTop({C.X, C.Z});
  // Right and bottom are stored as reciprocals and turned back here, so neither may be zero. The
  // defaults 2.0 and 1.1 put the page's right edge at 0.5 and its bottom at about 0.909.
  const Vec2 To = Screens->GetScreenSpaceXYForLeadingTop({1.0 / C.Y, 1.0 / C.W});
  const Vector4QVL B{From.x, From.y, To.x, To.y};
  const Vec2 BSize = B.GetSize();
  if (ImageComponent* Background = GetImage("SettingsBackgroundImage")) Background->SetDimensionOfRect(B);

  const Vector4QVL TitleBox =
      ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.0, 1.0, P.SettingsTitleTop, P.SettingsTitleBottom}, B);
  // Stays 0 when there is no title text; the plate's leading is then extrapolated for an empty
  // title. The title has to be handled before the plate, whose width depends on this count.
  int TitleCharacters = 0;
  if (TextRectComponent* Title = GetText("SettingsTitleText")) {
    Title->SetDimensionOfRect(TitleBox);
    Title->SetCustomTextSize(std::floor(TitleBox.GetSize().y * GlobalTitleTextSize));
    TitleCharacters = Title->GetLengthOfVisibleText();
  }
  const double Leading = HomeMenuLayout::GetTitleLeading(TitleCharacters, P.SettingsTitleLeastChars,
                                                         P.SettingsTitleMostChars, P.SettingsTitleLeastLeading,
                                                         P.SettingsTitleMostLeading);
  if (ImageComponent* TitlePlate = GetImage("SettingsTitleImage")) {
    // The same leading is left free on both sides, the right edge again written as a reciprocal.
    // With the defaults, 11 characters lie halfway between 7 and 15, so the leading is 0.2325 and
    // the plate runs from 0.2325 to 0.7675 of the page. A leading of 0.5 or more would leave no
    // plate.
    TitlePlate->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(
        {Leading, 1.0 / (1.0 - Leading), P.SettingsTitleTop, P.SettingsTitleBottom}, B));
  }

  const Vec2 RowSize{P.SettingsRowLabelWidth * BSize.x, P.SettingsRowLabelHeight * BSize.y};
  const double CentreX = B.X + BSize.x * 0.5;
  const int NumDisplayRows = static_cast<int>(SettingsDisplayRows.size());
  for (int Index = 0; Index < NumDisplayRows; ++Index) {
    // This is the row's centre, and the end value is one step past the last row. Five rows between
    // 0.18 and 0.6 are 0.084 apart, the last at 0.516; more rows move closer together but keep
    // their height.
    const double Y = P.SettingsDisplayRowsStartY +
                     (P.SettingsDisplayRowsEndY - P.SettingsDisplayRowsStartY) * Index / NumDisplayRows;
    const std::string Number = std::to_string(Index);
    PlaceSettingsRow(SettingsDisplayRows[Index], "SettingsDisplayRowImage" + Number, "SettingsDisplayRowText" + Number,
                     {CentreX, B.Y + BSize.y * Y}, RowSize, bIgnoreLangText);
  }
  const int NumAudioRows = static_cast<int>(SettingsAudioRows.size());
  const std::array<const char*, 3> AudioControls{"SOUNDVOLUME_TEXT", "MUSICVOLUME_TEXT", "SUBTITLES_TEXT"};
  // SettingsAudioRows gives just the number of rows; which control a row gets comes from the fixed
  // table above. The second condition keeps the index inside that table's three entries. Three
  // rows stand at 0.62, 0.69 and 0.76 with the defaults.
  for (int Index = 0; Index < NumAudioRows && Index < 3; ++Index) {
    const double Y =
        P.SettingsAudioRowsStartY + (P.SettingsAudioRowsEndY - P.SettingsAudioRowsStartY) * Index / NumAudioRows;
    const std::string Number = std::to_string(Index);
    PlaceSettingsRow(AudioControls[Index], "SettingsAudioRowImage" + Number, "SettingsAudioRowText" + Number,
                     {CentreX, B.Y + BSize.y * Y}, RowSize, bIgnoreLangText);
  }

  const Vec2 BackSize{P.SettingBackArrowButtonSize.x * BSize.x, P.SettingBackArrowButtonSize.y * BSize.y};
  if (BaseComponent* Back = GetComponentByName("SettingsButtonBackTapRect")) {
    if (auto* Rect = dynamic_cast<RectComponent*>(Back)) {
      Rect->SetDimensionOfRect(BoxAboutCentre(InBox(P.SettingsBackArrowButtonPosition, B), BackSize));
    }
  }
  for (const char* PictureID : {"SettingsBackLabelImage", "SettingsBackArrowImage"}) {
    if (ImageComponent* Picture = GetImage(PictureID)) Picture->SetDimensionOfRect(InsideButton(BackSize));
  }
}

// Places the plate and label that every row has, then picks the control by RowKey. A key that
// matches no branch leaves a row with its plate and label alone.
void HomeScreenUI::PlaceSettingsRow(const std::string& RowKey, const std::string& ImageID, const std::string& TextID,
                                    Vec2 Centre, Vec2 RowSize, bool bIgnoreLangText) {
  const HomeMenuLayoutParameters& P = LayoutParameters;
  if (ImageComponent* Row = GetImage(ImageID)) Row->SetDimensionOfRect(BoxAboutCentre(Centre, RowSize));
  if (TextRectComponent* Label = GetText(TextID)) {
    Label->SetDimensionOfRect(
        BoxFromTopLeft({Centre.x - GlobalRowTextOffsetX * RowSize.x, Centre.y - RowSize.y * 0.5}, RowSize));
    Label->SetCustomTextSize(std::floor(RowSize.y * GlobalRowTextSize));
  }
  // The controls' fractions are measured in the row's real edges, so this box cannot be the
  // centre-and-size form given to the plate.
  const Vector4QVL RowBox = CentredBox(Centre, RowSize);

  // Fits the bar, then the knob and its picture, and sets the knob's place last, once bar and knob
  // have their new sizes. With the default constraints the bar spans 0.5 to about 0.952 of the
  // row's width and 0.4 to 0.6 of its height.
  const auto PlaceSlider = [&](const std::string& Knob, const std::string& Circle, const Vector4QVL& BarConstraints,
                               double Value) {
    if (ImageComponent* Bar = GetImage(Knob + "_bar")) {
      Bar->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(BarConstraints, RowBox));
    }
    // Both sides come from the row's width, which keeps the knob round whatever the row's height.
    const double Side = GlobalSlidingBarCircleWidth * RowSize.x;
    if (auto* KnobRect = dynamic_cast<RectComponent*>(GetComponentByName(Knob))) KnobRect->SetSizeOfRect({Side, Side});
    if (ImageComponent* Picture = GetImage(Circle)) Picture->SetDimensionOfRect(InsideButton({Side, Side}));
    SetSliderToBar(Knob, ConvertGlobalSliderValToImageSliderVal(Value));
  };
  // Gives each arrow's picture and its tap area the same box, so the two have to change together.
  // The IDs are built from the prefix, as in "LanguageArrowLeft" and "LanguageArrowLeftImage".
  const auto PlaceArrows = [&](const std::string& Prefix) {
    const Vec2 ArrowSize{P.SettingsLanguageArrowWidthHeightRel.x * RowSize.x,
                         P.SettingsLanguageArrowWidthHeightRel.y * RowSize.y};
    const std::array<std::pair<const char*, double>, 2> Sides{
        std::pair{"Left", P.SettingsLanguageArrowLeftPos}, std::pair{"Right", P.SettingsLanguageArrowRightPos}};
    for (const auto& [Side, X] : Sides) {
      const Vec2 ArrowCentre = InBox({X, P.SettingsLanguageArrowYPos}, RowBox);
      const std::string ID = Prefix + "Arrow" + Side;
      if (ImageComponent* Picture = GetImage(ID + "Image")) Picture->SetDimensionOfRect(BoxAboutCentre(ArrowCentre, ArrowSize));
      if (auto* Area = dynamic_cast<RectComponent*>(GetComponentByName(ID))) {
        Area->SetDimensionOfRect(BoxAboutCentre(ArrowCentre, ArrowSize));
      }
    }
  };
  const auto PlaceCheckMark = [&](const std::string& ID) {
    // The whole row takes the tap, not just the mark, so this area gets the row's edges while the
    // picture gets a small square inside it.
    if (auto* Area = dynamic_cast<RectComponent*>(GetComponentByName(ID))) Area->SetDimensionOfRect(RowBox);
    const double Side = P.SettingsCheckMarkWidthRel * RowSize.x;
    if (ImageComponent* Picture = GetImage(ID + "Image")) {
      Picture->SetDimensionOfRect(BoxAboutCentre(InBox(P.SettingsCheckMarkLeadingTop, RowBox), {Side, Side}));
    }
  };

  if (RowKey == "BRIGHTNESS_TEXT") {
    PlaceSlider("BrightnessSlider", "BrightnessBarCircle", P.SettingsBrightnessBarConstraints, BrightnessVal);
  } else if (RowKey == "SOUNDVOLUME_TEXT") {
    PlaceSlider("SoundSlider", "SoundBarCircle", P.SettingsSoundBarConstraints, SoundVal);
  } else if (RowKey == "MUSICVOLUME_TEXT") {
    // Shares the sound bar's constraints, so a change to them moves both volume sliders.
    PlaceSlider("MusicSlider", "MusicBarCircle", P.SettingsSoundBarConstraints, MusicVal);
  } else if (RowKey == "LANGUAGE_TEXT") {
    // The arrows go first, because PlaceOptionTexts takes its centre and width from them. They are
    // placed even when the language names are left alone.
    PlaceArrows("Language");
    if (!bIgnoreLangText) {
      const std::vector<std::string> Names(GlobalAllLanguages.begin(), GlobalAllLanguages.end());
      PlaceOptionTexts("Language", "LanguageText_", Names, Language, RowSize);
    }
  } else if (RowKey == "DIFFICULTY_TEXT") {
    PlaceArrows("SettingsDifficulty");
    // The suffixes have to match the text form of DifficultyMode; with any other value both texts
    // would be put in the waiting place.
    PlaceOptionTexts("SettingsDifficulty", "SettingsDifficultyText_", {"0", "1"}, std::to_string(DifficultyMode),
                     RowSize);
  } else if (RowKey == "COLORBLINDMODE_TEXT") {
    PlaceCheckMark("CBCheckMark");
  } else if (RowKey == "BLOOM_TEXT") {
    PlaceCheckMark("BloomCheckMark");
  } else if (RowKey == "FULLSCREEN_TEXT") {
    PlaceCheckMark("FullscreenCheckMark");
  } else if (RowKey == "SUBTITLES_TEXT") {
    PlaceCheckMark("SubtitlesCheckMark");
  }
}

// Puts the current option between the arrows and the others beside it, so the arrows named by
// ArrowPrefix need their new places before this is called.
void HomeScreenUI::PlaceOptionTexts(std::string_view ArrowPrefix, std::string_view TextPrefix,
                                    const std::vector<std::string>& Suffixes, std::string_view CurrentSuffix,
                                    Vec2 RowSize) {
  const Vec2 Centre = GetCenterForArrows(ArrowPrefix);
  const double Width = GetWidthOfArrowsBox(ArrowPrefix);
  for (const std::string& Suffix : Suffixes) {
    TextRectComponent* Option = GetText(std::string(TextPrefix) + Suffix);
    // An option without a text component is passed over and the rest are still placed.
    if (Option == nullptr) continue;
    // The options not shown wait one box to the right, where a right arrow slides them in from.
    const Vec2 Place = Suffix == CurrentSuffix ? Centre : Vec2{Centre.x + Width, Centre.y};
    // All options get the same box size, so a waiting box touches the shown one without
    // overlapping it. With centre 600 and width 200, the current option covers 500 to 700 and the
    // waiting ones 700 to 900.
    Option->SetDimensionOfRect(BoxAboutCentre(Place, {Width, RowSize.y}));
    // The letters scale with the row's width, not its height: a row 800 wide gives a size of 52
    // with the default 0.065.
    Option->SetCustomTextSize(LayoutParameters.SettingsLanguageTextSize * RowSize.x);
  }
}

// Follows the settings page's order: background, title, plate, rows, then arrows before option
// texts. The start button comes last, as its width depends on its text.
void HomeScreenUI::SetSizeAndPositionOfStartScene() {
  if (!bStartMenuIsLoaded) {
    Log::Line("WARNING: SetSizeAndPositionOfStartScene called but not bStartMenuIsLoaded");
    return;
  }
  const ScreenManager* Screens = RequireScreenManager("SetSizeAndPositionOfStartScene");
  if (Screens == nullptr) return;
  const HomeMenuLayoutParameters& P = LayoutParameters;
  const Vector4QVL& C = P.StartBackgroundConstraints;
  const Vec2 From = Screens->GetScreenSpaceXYForLeadingTop({C.X, C.Z});
  // The defaults 2.1 and 1.575 put the right edge at about 0.476 and the bottom at about 0.635.
  const Vec2 To = Screens->GetScreenSpaceXYForLeadingTop({1.0 / C.Y, 1.0 / C.W});
  const Vector4QVL B{From.x, From.y, To.x, To.y};
  const Vec2 BSize = B.GetSize();
  if (ImageComponent* Background = GetImage("StartBackgroundImage")) Background->SetDimensionOfRect(B);

  const Vector4QVL TitleBox =
      ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox({0.0, 1.0, P.StartTitleTop, P.StartTitleBottom}, B);
  int TitleCharacters = 0;
  if (TextRectComponent* Title = GetText("StartTitleText")) {
    Title->SetDimensionOfRect(TitleBox);
    Title->SetCustomTextSize(std::floor(TitleBox.GetSize().y * GlobalTitleTextSize));
    TitleCharacters = Title->GetLengthOfVisibleText();
  }
  // StartTitleWidthMult scales the free space at the sides, not the plate, so a larger value makes
  // the plate narrower. For 11 characters the default leading is 0.195; a multiplier of 1.2 would
  // make it 0.234.
  const double Leading = HomeMenuLayout::GetTitleLeading(
      TitleCharacters, P.StartTitleLeastChars, P.StartTitleMostChars, P.StartTitleLeastLeading * P.StartTitleWidthMult,
      P.StartTitleMostLeading * P.StartTitleWidthMult);
  if (ImageComponent* TitlePlate = GetImage("StartTitleImage")) {
    TitlePlate->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(
        {Leading, 1.0 / (1.0 - Leading), P.StartTitleTop, P.StartTitleBottom}, B));
  }

  const Vec2 RowSize{P.StartRowsWidth * BSize.x, P.StartRowHeight * BSize.y};
  const Vec2 RowCentre = InBox({P.StartRowsX, P.StartRowY}, B);
  if (ImageComponent* Row = GetImage("StartRowImage")) Row->SetDimensionOfRect(BoxAboutCentre(RowCentre, RowSize));
  if (TextRectComponent* RowText = GetText("StartRowText")) {
    RowText->SetDimensionOfRect(
        BoxFromTopLeft({RowCentre.x - GlobalRowTextOffsetX * RowSize.x, RowCentre.y - RowSize.y * 0.5}, RowSize));
    RowText->SetCustomTextSize(std::floor(RowSize.y * GlobalRowTextSize * StartRowTextMult));
  }
  const Vec2 MessageSize{P.StartMessageRowsWidth * BSize.x, P.StartMessageRowHeight * BSize.y};
  const Vec2 MessageCentre = InBox({P.StartRowsX, P.StartMessageRowY}, B);
  if (ImageComponent* MessageRow = GetImage("StartRowMessageImage")) {
    // The message's position is its centre too: with the defaults it covers 0.3075 to 0.7525 of
    // the page's height.
    MessageRow->SetDimensionOfRect(BoxAboutCentre(MessageCentre, MessageSize));
  }
  if (TextRectComponent* Message = GetText("StartRowMessageText")) {
    Message->SetDimensionOfRect(BoxFromTopLeft(
        {MessageCentre.x - GlobalRowTextOffsetX * MessageSize.x, MessageCentre.y - MessageSize.y * 0.5}, MessageSize));
    // Sized from the difficulty row, so both rows' letters match whatever the message's height.
    Message->SetCustomTextSize(std::floor(RowSize.y * GlobalRowTextSize * StartMessageTextMult));
  }

  const Vector4QVL RowBox = CentredBox(RowCentre, RowSize);
  // The start page reuses the settings page's arrow proportions, applied to its own row, so
  // changing them alters both pages.
  const Vec2 ArrowSize{P.SettingsLanguageArrowWidthHeightRel.x * RowSize.x,
                       P.SettingsLanguageArrowWidthHeightRel.y * RowSize.y};
  for (const auto& [Side, X] : {std::pair{"Left", P.SettingsLanguageArrowLeftPos},
                                std::pair{"Right", P.SettingsLanguageArrowRightPos}}) {
    const Vec2 ArrowCentre = InBox({X, P.SettingsLanguageArrowYPos}, RowBox);
    const std::string ID = std::string("DifficultyArrow") + Side;
    if (ImageComponent* Picture = GetImage(ID + "Image")) Picture->SetDimensionOfRect(BoxAboutCentre(ArrowCentre, ArrowSize));
    if (auto* Area = dynamic_cast<RectComponent*>(GetComponentByName(ID))) {
      Area->SetDimensionOfRect(BoxAboutCentre(ArrowCentre, ArrowSize));
    }
  }
  // These texts are separate from the settings page's "SettingsDifficultyText_" ones, but both
  // pairs are placed from the same DifficultyMode.
  PlaceOptionTexts("Difficulty", "DifficultyText_", {"0", "1"}, std::to_string(DifficultyMode), RowSize);

  const Vec2 BackSize{P.StartBackArrowButtonSize.x * BSize.x, P.StartBackArrowButtonSize.y * BSize.y};
  if (auto* Back = dynamic_cast<RectComponent*>(GetComponentByName("StartButtonBackTapRect"))) {
    Back->SetDimensionOfRect(BoxAboutCentre(InBox(P.StartBackArrowButtonPosition, B), BackSize));
  }
  for (const char* PictureID : {"StartBackLabelImage", "StartBackArrowImage"}) {
    // Both pictures are placed relative to the button, so they need its size but not its position.
    if (ImageComponent* Picture = GetImage(PictureID)) Picture->SetDimensionOfRect(InsideButton(BackSize));
  }

  TextRectComponent* GoText = GetText("StartGoText");
  // A missing text counts as 0 characters, which is held to the lower limit of 5 and gives the
  // least width, 0.3 of the page with the defaults.
  const double GoWidth =
      HomeMenuLayout::GetStartButtonWidthFraction(P, GoText != nullptr ? GoText->GetLengthOfVisibleText() : 0);
  const Vec2 GoSize{GoWidth * BSize.x, P.StartStartArrowButtonHeight * BSize.y};
  if (auto* Go = dynamic_cast<RectComponent*>(GetComponentByName("StartButtonGoTapRect"))) {
    Go->SetDimensionOfRect(BoxAboutCentre(InBox(P.StartStartArrowButtonPosition, B), GoSize));
  }
  if (ImageComponent* GoLabel = GetImage("StartGoLabelImage")) GoLabel->SetDimensionOfRect(InsideButton(GoSize));
  if (GoText != nullptr) {
    GoText->SetDimensionOfRect(InsideButton(GoSize));
    // Sized from the button's height, so a longer text widens the button without changing its
    // letters: a height of 80 gives 44 with the default 0.55.
    GoText->SetCustomTextSize(P.StartStartTextSize * GoSize.y);
  }
}
