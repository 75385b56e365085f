/*
 * Drives a prompt dialog through simulated frames, touches and window sizes, and checks its
 * layout, its fades and which taps it takes. A test usually calls StartPrompt, which builds a
 * tap-counting screen and then a TestPrompt in a plain level; SetPromptText lays the dialog out,
 * and FadePrompt or the ShowPrompt helper opens it. Expected boxes are worked out from fractions
 * of the plate, with PlateWidth and PlateLeft valid only for the 1920 x 1080 window. A tap can
 * show up in TestPrompt::Acted, in Beneath->Taps, or in neither when the backdrop swallows it.
 */
#include "Scripts/Scene/GeneralUI/PromptUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;

// A concrete prompt: it records the buttons it acts on, closes on its left-hand button as the
// game's prompts do, and records the ends of its dialog fades.
class TestPrompt : public PromptUI {
 public:
  explicit TestPrompt(int NumberOfButtons = 2) : PromptUI("TestPrompt", NumberOfButtons) {}

  // The base class judges the event first, and a false from it ends the handling, so a refused
  // press is not recorded. Of the accepted events only End counts: a full tap on PromptButton1
  // adds one entry to Acted, not one for the press and another for the release.
  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override {
    if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
    if (EventID != DragEvent::End) return true;
    Acted.push_back(ComponentID);
    // The close starts after the entry is made, so Acted also holds the tap that closed the
    // prompt.
    if (ComponentID == "PromptButton2") FadePrompt(false);
    return true;
  }

  // Counts only tweens that ran on the modulate of the dialog's own parent node. The end of
  // another node's fade, or of a tween on another property, leaves the count alone.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override {
    PromptUI::OnTweenComplete(Obj, Key);
    if (Obj == PromptGraphicParent.Get() && Key == ":modulate") ++DialogFadeEnds;
  }

  std::vector<std::string> Acted;
  int DialogFadeEnds = 0;
};

class PromptUITest : public scene_tests::SceneTest {
 protected:
  // The pictures go in before a test builds its prompt, under paths such as
  // Assets/UI/General/row_label_02.png.
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* Picture : {"background_label_02.png", "button_label_03.png", "row_label_02.png",
                                "button_label_01.png"}) {
      AddPicture(std::string("Assets/UI/General/") + Picture, 8, 4);
    }
  }

  // A prompt over a screen that counts the taps reaching it.
  TestPrompt& StartPrompt(int NumberOfButtons = 2) {
    // The level comes first because both screens become its children. Two frames pass before a
    // test gets the prompt.
    StartPlainLevel();
    Beneath = Level().MakeChild<ScreenBeneath>();
    Prompt = Level().MakeChild<TestPrompt>(NumberOfButtons);
    StepFrames(2);
    return *Prompt;
  }

  // Needs StartPrompt first, since Prompt is null until then. The 0.4 seconds must outlast the
  // fade. A failing ASSERT leaves only this helper, so the calling test runs on.
  void ShowPrompt() {
    Prompt->FadePrompt(true);
    StepSeconds(0.4);
    ASSERT_FALSE(Prompt->bIsPromptFading);
  }

  Vec2 CentreOf(const platform::Ref<ButtonRectDragComponent>& Button) const {
    return Button->GetComponentDimension().GetCenter();
  }
  static Vector4QVL BoxOf(const platform::Ref<TextRectComponent>& Text) { return Text->GetComponentDimension(); }
  static Vector4QVL BoxOf(const platform::Ref<ButtonRectDragComponent>& Button) {
    return Button->GetComponentDimension();
  }

  // The plate on the 1920 x 1080 window with the touch layout: 0.435 of the width wide, centred.
  static constexpr double PlateWidth = 0.435 * 1920.0;
  // 835.2 wide and centred on 960, the plate runs from 542.4 to 1377.6.
  static constexpr double PlateLeft = 960.0 - PlateWidth / 2.0;

  // Both pointers only observe children of the level and are not deleted here. They stay null in a
  // test that builds its prompt without StartPrompt.
  ScreenBeneath* Beneath = nullptr;
  TestPrompt* Prompt = nullptr;
};

// Joins the lines with breaks between them and none at the end, so Lines(3) is "line\nline\nline".
// A count below one still gives a single line.
std::string Lines(int Count) {
  std::string Text = "line";
  for (int Index = 1; Index < Count; ++Index) Text += "\nline";
  return Text;
}

// Looks at the prompt as it is straight after building, before a text is set or a fade has run.
TEST_F(PromptUITest, BuildsHiddenAndLockedWithTheTouchLayout) {
  TestPrompt& Screen = StartPrompt();
  EXPECT_EQ(Screen.GetName(), "TestPrompt");
  EXPECT_EQ(Screen.GetAssetPath(), "Assets/UI/");
  EXPECT_FALSE(Screen.IsVisible());
  // The limit is 0.01 rather than zero, so a hidden prompt may keep a trace of alpha.
  EXPECT_LE(Screen.GetModulate().a, 0.01);
  EXPECT_FALSE(Screen.bIsPromptFading);
  EXPECT_DOUBLE_EQ(Screen.PromptWidth, 0.435);
  EXPECT_DOUBLE_EQ(Screen.PromptMaxHeight, 0.685);
  EXPECT_EQ(Screen.GetZIndex(), 1);
  EXPECT_EQ(Screen.PromptGraphicParent->GetZIndex(), 155);
  EXPECT_EQ(Screen.PromptGraphicParent->GetName(), "EmptyComponent_PromptGraphicParent");
  EXPECT_DOUBLE_EQ(Screen.BlackRect->GetComponentAlpha(), 0.4);
  EXPECT_TRUE(Screen.BackgroundButton->bLockInteraction);
  EXPECT_TRUE(Screen.PromptButton1->bLockInteraction);
  EXPECT_TRUE(Screen.PromptButton2->bLockInteraction);
  EXPECT_FALSE(Screen.PromptButton3.IsValid()) << "the middle button exists only in three-button prompts";
  EXPECT_FALSE(Screen.DoesComponentExistByName("PromptButton3Text"));
  // Faces and labels follow their buttons.
  EXPECT_TRUE(Screen.PromptButton1->IsAncestorOf(Screen.PromptButton1Image.Get()));
  EXPECT_TRUE(Screen.PromptButton1->IsAncestorOf(Screen.PromptButton1Text.Get()));
  EXPECT_EQ(Screen.PromptButton1Text->GetTextLabel()->GetModulate(), BaseUIScene::GlobalButtonTextColor);
  EXPECT_EQ(Screen.PromptMessageText->GetTextLabel()->GetModulate(), BaseUIScene::GlobalRowTextTint);
  EXPECT_EQ(Screen.PromptButton1->GetModulate(), BaseUIScene::GlobalButtonTint);
}

// One expected layout. The last three values are fractions of the plate height measured from the
// plate's top, so they move with the plate as it grows.
struct PlateCase {
  int MessageLines;
  double PlateHeight;  // of the virtual height
  double ButtonCentre;  // of the plate height, from its top
  double MessageTop;
  double MessageBottom;
};

// Up to two lines the plate keeps 0.435 of the height; from there to six lines the cases rise by
// 0.0625 a line, so four lines give 0.435 + 2 * 0.0625 = 0.56. Nine lines get the same plate as
// six.
TEST_F(PromptUITest, ThePlateGrowsWithTheLinesOfTheMessage) {
  TestPrompt& Screen = StartPrompt();
  const std::vector<PlateCase> Cases{
      {1, 0.435, 0.785, 0.245, 1.0 / 1.505},
      {2, 0.435, 0.785, 0.245, 1.0 / 1.505},
      {4, 0.56, 0.8025, 0.2, 1.0 / 1.405},
      {6, 0.685, 0.82, 0.155, 1.0 / 1.305},
      {9, 0.685, 0.82, 0.155, 1.0 / 1.305},
  };
  for (const PlateCase& Each : Cases) {
    SCOPED_TRACE(Each.MessageLines);
    Screen.SetPromptText("TITLE", Lines(Each.MessageLines), {"Yes", "No"});
    // For one line this is 469.8 high with its top at 540 - 234.9 = 305.1, which puts the button
    // centres at 305.1 + 0.785 * 469.8 = 673.893.
    const double Height = Each.PlateHeight * 1080.0;
    const double Top = 540.0 - Height / 2.0;
    EXPECT_NEAR(Screen.GetWidthHeightOfPrompt().x, PlateWidth, 0.01);
    EXPECT_NEAR(Screen.GetWidthHeightOfPrompt().y, Height, 0.01);
    ExpectBox(Screen.PromptBackgroundImage->GetComponentDimension(), {PlateLeft, Top, PlateLeft + PlateWidth, Top + Height},
              0.01);
    EXPECT_NEAR(CentreOf(Screen.PromptButton1).y, Top + Height * Each.ButtonCentre, 0.01);
    EXPECT_NEAR(CentreOf(Screen.PromptButton2).y, Top + Height * Each.ButtonCentre, 0.01);
    const Vector4QVL Message = BoxOf(Screen.PromptMessageText);
    EXPECT_NEAR(Message.Y, Top + Height * Each.MessageTop, 0.01);
    EXPECT_NEAR(Message.W, Top + Height * Each.MessageBottom, 0.01);
    // The message plate spans 0.05 to 0.95 of the plate, its text 0.075 to 0.925 of that.
    EXPECT_NEAR(Message.X, PlateLeft + PlateWidth * (0.05 + 0.9 * 0.075), 0.01);
    EXPECT_NEAR(Message.Z, PlateLeft + PlateWidth * (0.05 + 0.9 * 0.925), 0.01);
  }
  // Relies on the nine-line case being the last one in the loop.
  EXPECT_EQ(Screen.PromptMessageText->GetTextLabel()->GetVisibleLineCount(), 6) << "at most six lines show";
}

struct WidthCase {
  std::string Text;
  double Fraction;  // of the plate width
};

// Titles keep 0.505 of the plate up to 7 characters and reach 0.925 at 18. Twelve characters are 5
// of the 11 steps between, so 0.505 + 5 / 11 * 0.42, about 0.696. The height is taken from the
// plate's width, not from its height.
TEST_F(PromptUITest, TitleAndButtonsWidenWithTheirCharacters) {
  TestPrompt& Screen = StartPrompt();
  const double TitleHeight = 0.145 * PlateWidth;
  const std::vector<WidthCase> Titles{
      {"Hi", 0.505}, {"SEVENCH", 0.505}, {"TWELVECHARSX", 0.505 + 5.0 / 11.0 * 0.42}, {"EIGHTEENCHARACTERS", 0.925},
      {"FAR MORE THAN EIGHTEEN CHARACTERS", 0.925}};
  for (const WidthCase& Each : Titles) {
    SCOPED_TRACE(Each.Text);
    Screen.SetPromptText(Each.Text, "MESSAGE", {"Yes", "No"});
    const double Width = Each.Fraction * PlateWidth;
    // The title plate is centred 0.4 plate heights above the plate's centre.
    const double CentreY = 540.0 - 0.4 * 0.435 * 1080.0;
    ExpectBox(BoxOf(Screen.PromptTitleText),
              {960.0 - Width / 2, CentreY - TitleHeight / 2, 960.0 + Width / 2, CentreY + TitleHeight / 2}, 0.01);
    ExpectBox(Screen.PromptTitleImage->GetComponentDimension(), BoxOf(Screen.PromptTitleText), 0.01);
  }

  // Button labels follow their own scale: 0.255 up to two characters, then 0.025 more for each one
  // up to ten. Six characters give 0.255 + 4 * 0.025 = 0.355.
  const std::vector<WidthCase> Labels{
      {"A", 0.255}, {"OK", 0.255}, {"SIXSIX", 0.355}, {"TENTENTENT", 0.455}, {"FIFTEEN LETTERS", 0.455}};
  for (const WidthCase& Each : Labels) {
    SCOPED_TRACE(Each.Text);
    Screen.SetPromptText("TITLE", "MESSAGE", {Each.Text, "No"});
    const Vector4QVL Button = BoxOf(Screen.PromptButton1);
    EXPECT_NEAR(Button.GetSize().x, Each.Fraction * PlateWidth, 0.01);
    EXPECT_NEAR(Button.GetSize().y, 0.145 * PlateWidth, 0.01);
    // Face and label fill their button.
    ExpectBox(Screen.PromptButton1Image->GetComponentDimension(), Button, 0.01);
  }
}

TEST_F(PromptUITest, EachOfThreeButtonsTakesItsWidthFromItsOwnLabel) {
  TestPrompt& Screen = StartPrompt(3);
  Screen.SetPromptText("TITLE", "MESSAGE", {"A", "SIXSIX", "FIFTEEN LETTERS"});
  // Each pair holds the centre as a fraction across the plate, then the width as a fraction of it.
  // The numbering does not run from left to right: button 2 is on the left, 3 in the middle and 1
  // on the right.
  const std::vector<std::pair<platform::Ref<ButtonRectDragComponent>, Vec2>> Expected{
      {Screen.PromptButton1, {0.7, 0.255}}, {Screen.PromptButton2, {0.3, 0.355}}, {Screen.PromptButton3, {0.5, 0.455}}};
  for (const auto& [Button, Place] : Expected) {
    SCOPED_TRACE(Button->ComponentID);
    EXPECT_NEAR(CentreOf(Button).x, PlateLeft + Place.x * PlateWidth, 0.01);
    EXPECT_NEAR(BoxOf(Button).GetSize().x, Place.y * PlateWidth, 0.01);
  }
}

TEST_F(PromptUITest, AThreeButtonPromptGivenTwoLabelsKeepsItsThird) {
  TestPrompt& Screen = StartPrompt(3);
  Screen.SetPromptText("TITLE", "MESSAGE", {"Copy", "Close", "Delete"});
  // Clearing here makes the count below cover only the call with too few labels.
  platform::Log::ClearCaptured();
  Screen.SetPromptText("A MUCH LONGER TITLE", "MESSAGE", {"Copy", "Close"});
  EXPECT_EQ(CountLog("WARNING: NumButtons == 3 but len(ButtonText) != 3 for TestPrompt"), 1u);
  EXPECT_EQ(Screen.PromptButton3Text->GetText(), "Delete");
  // The new title has 19 characters against 5 before, so the full 0.925 can only come from a
  // layout done after the warning.
  EXPECT_NEAR(BoxOf(Screen.PromptTitleText).GetSize().x, 0.925 * PlateWidth, 0.01) << "the layout ran";
}

TEST_F(PromptUITest, TheDialogKeepsItsProportionsOnAnotherWindow) {
  // The size is set before the prompt is built, so this covers the first layout; a change while
  // the prompt is open has its own test.
  platform::Window::SetSize({1280, 720});
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  const double Width = 0.435 * 1280.0;
  EXPECT_NEAR(Screen.GetWidthHeightOfPrompt().x, Width, 0.01);
  EXPECT_NEAR(Screen.GetWidthHeightOfPrompt().y, 0.435 * 720.0, 0.01);
  // Title and button heights come from the plate width: 0.145 * 556.8 = 80.736.
  EXPECT_NEAR(BoxOf(Screen.PromptTitleText).GetSize().y, 0.145 * Width, 0.01);
  EXPECT_NEAR(BoxOf(Screen.PromptButton2).GetSize().y, 0.145 * Width, 0.01);
}

TEST_F(PromptUITest, AResizeWhileShownLaysTheDialogOutAgainWithItsTextSizes) {
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  ShowPrompt();
  // Repeats the dialog's own size rule: 0.9 * 0.075 * 0.95 of the plate width times the font's
  // factor, rounded down. The factor is read at call time, so the same lambda serves both window
  // sizes.
  const auto MessageSize = [&Screen](double Width) {
    const double Mult = Screen.PromptMessageText->GetFontSizeMultForFont(Screen.PromptMessageText->WhichFont);
    return static_cast<int>(std::floor(Width * 0.9 * 0.075 * 0.95 * Mult));
  };
  EXPECT_EQ(Screen.PromptMessageText->GetTextLabel()->GetFontSize(), MessageSize(PlateWidth));

  platform::Window::SetSize({1280, 720});
  EXPECT_NEAR(Screen.GetWidthHeightOfPrompt().x, 0.435 * 1280.0, 0.01);
  // Button 1 is centred at 0.7 of the plate, which is 0.2 plate widths right of the middle: 640 +
  // 111.36 = 751.36.
  EXPECT_NEAR(CentreOf(Screen.PromptButton1).x, 640.0 + 0.2 * 0.435 * 1280.0, 0.01);
  EXPECT_EQ(Screen.PromptMessageText->GetTextLabel()->GetFontSize(), MessageSize(0.435 * 1280.0))
      << "the text boxes' own refresh on resize must not win over the dialog's sizes";
}

TEST_F(PromptUITest, ButtonsActOnTheirReleaseOnlyWhileThePromptIsShown) {
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  const Vec2 Yes = CentreOf(Screen.PromptButton1);
  const Vec2 No = CentreOf(Screen.PromptButton2);

  // No time is stepped between this call and the press, so the press falls inside the fade-in.
  Screen.FadePrompt(true);
  EXPECT_TRUE(Screen.IsVisible()) << "visible at once";
  Send(InputEvent::Touch(InputKind::TouchPress, Yes));
  EXPECT_EQ(Screen.PromptButton1->ComponentScale, Vec2(1.0, 1.0)) << "no press feedback while fading";
  StepSeconds(0.4);
  // By now the fade is over and the buttons take input, yet this release has no accepted press
  // before it and must not count as a tap.
  Send(InputEvent::Touch(InputKind::TouchRelease, Yes));
  EXPECT_TRUE(Screen.Acted.empty()) << "a press made during the fade-in does nothing, even released after it";
  EXPECT_EQ(Beneath->Taps, 0);

  // This point lies left of the plate, which starts at 542.4, so only the backdrop can stop the
  // tap.
  Tap({100.0, 100.0});
  EXPECT_EQ(Beneath->Taps, 0) << "the backdrop takes every tap aimed beneath";
  Tap(Yes);
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"PromptButton1"}));
  EXPECT_EQ(Screen.PromptButton1->ComponentScale, Vec2(1.0, 1.0));

  // The accepted release on button 2 makes TestPrompt start the fade-out, which is still running
  // when the next tap comes.
  Tap(No);
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"PromptButton1", "PromptButton2"}));
  Tap(Yes);
  EXPECT_EQ(Screen.Acted.size(), 2u) << "presses while fading out do nothing";
  EXPECT_EQ(Beneath->Taps, 1) << "a prompt fading out takes no more taps";
  StepSeconds(0.4);
  EXPECT_FALSE(Screen.IsVisible());
  EXPECT_FALSE(Screen.bIsPromptFading);
  Tap(Yes);
  EXPECT_EQ(Beneath->Taps, 2) << "after the fade-out a tap where a button was reaches the screen beneath";
  EXPECT_EQ(Screen.Acted.size(), 2u);
}

TEST_F(PromptUITest, ClosingWhileAButtonIsHeldReleasesItWithoutAction) {
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  ShowPrompt();
  const Vec2 Yes = CentreOf(Screen.PromptButton1);
  Send(InputEvent::Touch(InputKind::TouchPress, Yes));
  EXPECT_EQ(Screen.PromptButton1->ComponentScale, Vec2(0.95, 0.95));

  // Locking a held button must also undo its press feedback, otherwise it would stay shrunk at
  // 0.95 when the prompt opens again.
  Screen.FadePrompt(false);
  EXPECT_EQ(Screen.PromptButton1->ComponentScale, Vec2(1.0, 1.0));
  EXPECT_EQ(Screen.PromptButton1->GetModulate(), BaseUIScene::GlobalButtonTint);
  StepSeconds(0.4);
  Send(InputEvent::Touch(InputKind::TouchRelease, Yes));
  EXPECT_TRUE(Screen.Acted.empty());

  // Reopening shows that the interrupted press left nothing behind: one tap gives one entry, not
  // two and not none.
  ShowPrompt();
  Tap(Yes);
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"PromptButton1"})) << "the next press acts, exactly once";
}

TEST_F(PromptUITest, TheDialogFadesAloneBehindASteadyBackdrop) {
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  ShowPrompt();
  // Fades only the dialog node. The prompt stays visible and bIsPromptFading stays false, so that
  // flag cannot tell a caller that the buttons are locked.
  Screen.FadePromptLabel(false);
  EXPECT_FALSE(Screen.bIsPromptFading);
  Tap(CentreOf(Screen.PromptButton1));
  EXPECT_TRUE(Screen.Acted.empty()) << "buttons are locked at once";
  StepSeconds(0.4);
  EXPECT_DOUBLE_EQ(Screen.PromptGraphicParent->GetComponentAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(Screen.BlackRect->GetComponentAlpha(), 0.4);
  EXPECT_TRUE(Screen.IsVisible());
  // ShowPrompt has already run a full fade, so a count of one also shows that fading the whole
  // prompt does not end a tween on the dialog node.
  EXPECT_EQ(Screen.DialogFadeEnds, 1);

  Screen.FadePromptLabel(true);
  StepSeconds(0.4);
  EXPECT_DOUBLE_EQ(Screen.PromptGraphicParent->GetComponentAlpha(), 1.0);
  Tap(CentreOf(Screen.PromptButton1));
  EXPECT_EQ(Screen.Acted, std::vector<std::string>({"PromptButton1"}));
}

TEST_F(PromptUITest, TheDialogMovesWithItsParentAndKeepsTheOffsetThroughLayouts) {
  TestPrompt& Screen = StartPrompt();
  Screen.SetPromptText("TITLE", "MESSAGE", {"Yes", "No"});
  const Vector4QVL LaidOut = BoxOf(Screen.PromptButton1);
  Screen.SetPromptToLocation({120.0, -40.0});
  Vector4QVL Moved = LaidOut;
  Moved.AddVector2({120.0, -40.0});
  ExpectBox(BoxOf(Screen.PromptButton1), Moved);
  // A second layout must neither drop the offset nor add it again: x stays 120 right of the first
  // layout, not 0 and not 240.
  Screen.UpdatePrompt();
  ExpectBox(BoxOf(Screen.PromptButton1), Moved);
}

struct SpacingCase {
  std::string Language;
  bool bIsMobile;
  int LineSpacing;
  double PromptWidth;
};

TEST_F(PromptUITest, ChineseAndJapaneseMessagesAreSetCloser) {
  const std::vector<SpacingCase> Cases{
      {"English", true, 1, 0.435}, {"Chinese", true, -6, 0.435}, {"Japanese", false, -4, 0.32}};
  for (const SpacingCase& Each : Cases) {
    SCOPED_TRACE(Each.Language);
    StartPlainLevel();
    // Language and device kind are set before the prompt is made, because its spacing and width
    // are checked without a later layout call. Each case gets its own level for the same reason.
    Store().SetValueInConfig("Language", Each.Language);
    Level().DeviceManagerNode->bIsMobile = Each.bIsMobile;
    const TestPrompt& Screen = *Level().MakeChild<TestPrompt>();
    EXPECT_EQ(Screen.PromptMessageText->LineSpacing, Each.LineSpacing);
    EXPECT_DOUBLE_EQ(Screen.PromptWidth, Each.PromptWidth);
    StopLevel();
  }
}

TEST_F(PromptUITest, WithoutTheEffectManagerThePromptStillOpensAndCloses) {
  TestPrompt& Screen = StartPrompt();
  // The frame after this call lets the queued removal take effect before the prompt looks for the
  // manager.
  Level().EffectManagerNode->QueueFree();
  StepFrames(1);
  platform::Log::ClearCaptured();
  // With no manager to run a tween, the prompt goes straight to its end state. No frame is stepped
  // before the checks, so alpha 1.0 and the cleared fading flag must be there when the call
  // returns.
  Screen.FadePrompt(true);
  EXPECT_EQ(CountLog("ERROR: EffectManagerRef == null in FadePrompt of TestPrompt"), 1u);
  EXPECT_TRUE(Screen.IsVisible());
  EXPECT_DOUBLE_EQ(Screen.GetModulate().a, 1.0);
  EXPECT_FALSE(Screen.bIsPromptFading);
  Screen.FadePrompt(false);
  EXPECT_FALSE(Screen.IsVisible());
}

}  // namespace
}  // namespace ui_tests
