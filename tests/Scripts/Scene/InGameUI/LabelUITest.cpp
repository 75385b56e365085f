/*
 * Checks the message strip on two levels. The plain tests call LabelLayout directly with strings
 * and numbers, so they need no level, while the LabelUITest cases start the in-game level in a
 * chosen language, show messages through the current scene or the label itself, and step time to
 * watch the opacity of strip and text. The language is saved to the config before the level
 * starts, which is why those cases begin with StartIn. Messages share one strip, so several cases
 * depend on what the previous message left behind.
 */
#include "Scripts/Scene/InGameUI/LabelUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/LabelLayout.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

// Language rules

struct MessageCase {
  const char* Name;
  const char* NewText;
  const char* TextForNotEnglish;
  const char* Language;
  bool bEnglishOnly;
  // std::nullopt means the message is dropped altogether, so whatever the label showed before
  // stays untouched.
  std::optional<std::string> Shown;
};

// English reads NewText whatever the key says. Other languages show nothing if the English-only
// flag is set, even with a usable key, and nothing if the key is "none". With an empty key they
// fall back to NewText, which is how a key passed alone reaches Japanese; otherwise they read the
// key.
TEST(LabelMessageRules, EachLanguageReadsTheTextItsRuleGives) {
  const std::vector<MessageCase> Cases = {
      {"sentence and key, English", "The door is locked.", "INGAMETEXT_125", "English", false, "The door is locked."},
      {"sentence and key, English-only flag in English", "Hello", "INGAMETEXT_1", "English", true, "Hello"},
      {"sentence and key, German", "The door is locked.", "INGAMETEXT_125", "German", false, "INGAMETEXT_125"},
      {"sentence and key, English-only flag in German", "Hello", "INGAMETEXT_1", "German", true, std::nullopt},
      {"none in English", "Ranger Smith", "none", "English", false, "Ranger Smith"},
      {"none in German", "Ranger Smith", "none", "German", false, std::nullopt},
      {"none with the flag in French", "Ranger Smith", "none", "French", true, std::nullopt},
      {"key alone in English", "INGAMETEXT_791", "", "English", false, "INGAMETEXT_791"},
      {"key alone in Japanese", "INGAMETEXT_791", "", "Japanese", false, "INGAMETEXT_791"},
      {"English-only remark in French", "What a mess.", "", "French", true, std::nullopt},
      {"English-only remark in English", "What a mess.", "", "English", true, "What a mess."},
  };
  for (const MessageCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(LabelLayout::ChooseMessage(Case.NewText, Case.TextForNotEnglish, Case.Language, Case.bEnglishOnly),
              Case.Shown);
  }
}

// Size ladder and strip geometry

TEST(LabelLayoutRules, TheSizeLadderIsCutToWholeValues) {
  // 56.5 * 0.9 is 50.85 and the ladder holds 50, where rounding would give 51. In the same way
  // 56.5 appears as 56 on the next line.
  EXPECT_EQ(LabelLayout::TextSizeLadder(56.5 * 0.9), (std::vector<int>{44, 50, 54, 58, 62, 66}));
  EXPECT_EQ(LabelLayout::TextSizeLadder(56.5), (std::vector<int>{49, 56, 60, 64, 68, 72}));
}

TEST(LabelLayoutRules, TheTouchLayoutWidensTheStripOnWindowsWiderThanSixteenByNine) {
  struct Case {
    bool bIsMobile;
    double WindowAR;
    double StripAR;
  };
  // Halfway between the two bounds the ratio is halfway too: 6.5 + 0.75 / 2 = 6.875. Below
  // 1.777777 it stays at 6.5 and above 2.0 at 7.25, while the desktop layout keeps 8.0 at both
  // window ratios tried.
  const double Halfway = 1.777777 + (2.0 - 1.777777) / 2.0;
  for (const Case& Each : std::vector<Case>{{true, 4.0 / 3.0, 6.5},
                                            {true, 1.777777, 6.5},
                                            {true, Halfway, 6.875},
                                            {true, 2.0, 7.25},
                                            {true, 2.4, 7.25},
                                            {false, 2.4, 8.0},
                                            {false, 1.5, 8.0}}) {
    SCOPED_TRACE(Each.WindowAR);
    EXPECT_NEAR(LabelLayout::StripAspectRatio(Each.bIsMobile, Each.WindowAR), Each.StripAR, 1e-9);
  }
}

TEST(LabelLayoutRules, TheStripAndTextLieBetweenTheHintAndHomeIcons) {
  // Touch layout: the span runs from 20 px into the hint icon to 30 px short of the home icon.
  const LabelLayout::StripBoxes Touch = LabelLayout::ComputeStripBoxes(1500.0, 100.0, 1900.0, 10.8, true, 1.777777);
  // (1900 - 30) - (1500 + 20) = 350. The strip takes the middle 85 percent, from 1546.25 to
  // 1843.75, and its height follows from its width: 297.5 / 6.5 is about 45.8.
  const double Span = 350.0;
  EXPECT_NEAR(Touch.Strip.X, 1520.0 + 0.075 * Span, 1e-9);
  EXPECT_NEAR(Touch.Strip.Z, 1520.0 + 0.925 * Span, 1e-9);
  EXPECT_NEAR(Touch.Strip.Y, 10.8, 1e-9);
  EXPECT_NEAR(Touch.Strip.W - Touch.Strip.Y, 0.85 * Span / 6.5, 1e-9);
  // The text starts 0.035 of the span further in than the strip, 12.25 px on each side, and shares
  // its top and bottom.
  EXPECT_NEAR(Touch.Text.X, 1520.0 + 0.11 * Span, 1e-9);
  EXPECT_NEAR(Touch.Text.Z, 1520.0 + 0.89 * Span, 1e-9);
  EXPECT_EQ(Touch.Text.Y, Touch.Strip.Y);
  EXPECT_EQ(Touch.Text.W, Touch.Strip.W);

  // The desktop span has no insets: it is the full 400 px from 1500 to 1900, which gives a strip
  // 340 px wide and 42.5 px high. The window ratio of 2.4 does not widen it.
  const LabelLayout::StripBoxes Desktop = LabelLayout::ComputeStripBoxes(1500.0, 100.0, 1900.0, 10.8, false, 2.4);
  EXPECT_NEAR(Desktop.Strip.X, 1500.0 + 0.075 * 400.0, 1e-9);
  EXPECT_NEAR(Desktop.Strip.W - Desktop.Strip.Y, 0.85 * 400.0 / 8.0, 1e-9);
}

// The label in the in-game level

class LabelUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterLocation(13);
    // The pictures are registered before a test starts the level. The strip's picture is 65 by 10,
    // the same 6.5 ratio as the touch layout's strip.
    AddPicture("Assets/UI/InGame/Inventory/inventory_main.png", 20, 97);
    AddPicture("Assets/UI/InGame/Label/main_label.png", 65, 10);
  }

  void StartIn(const std::string& Language) {
    {
      // The inner block ends this manager's life before the continued game is prepared, so it does
      // not exist alongside the level.
      InventoryManager Saved;
      Saved.SetValueInConfig("Language", Language);
    }
    PrepareContinuedGame(13);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
  }

  // These accessors dereference without a check, so they may be called only after StartIn has
  // built the level.
  LabelUI& Label() const { return *Level().InGameUIManagerNode->LabelUINode; }
  TextRectComponent& Text() const { return *Label().MainLabelText; }
  double StripAlpha() const { return Label().MainLabelImage->GetComponentAlpha(); }
  double TextAlpha() const { return Text().GetComponentAlpha(); }
  // Counts the lines that are cut off as well, unlike GetVisibleLineCount.
  int LineCount() const { return Text().GetTextLabel()->GetLineCount(); }
};

TEST_F(LabelUITest, TheLabelIsBuiltHiddenAboveTheScreensBeforeIt) {
  StartIn("English");
  const platform::Node2D& UINode = *Level().UINode;
  // Stops the test before GetChild(2) if there are too few children. The label has to be the third
  // one.
  ASSERT_GE(UINode.GetChildCount(), 3u);
  EXPECT_EQ(UINode.GetChild(2), &Label());
  EXPECT_EQ(Label().GetZIndex(), LabelUI::DrawOrder);
  EXPECT_EQ(Label().GetAssetPath(), "Assets/UI/InGame/");
  EXPECT_DOUBLE_EQ(StripAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(TextAlpha(), 0.0);
  EXPECT_EQ(Text().GetText(), "");
  EXPECT_EQ(Label().MainLabelImage->ComponentID, "MainLabel");
  EXPECT_EQ(Text().ComponentID, "TextID");
  EXPECT_DOUBLE_EQ(Label().LabelTextSize, 56.5 * 0.9) << "the touch layout, as set up everywhere";
  EXPECT_EQ(Text().GetTextLabel()->GetMaxLines(), LabelUI::MaxVisibleLines);
  // The strip keeps the touch layout's aspect on a 16:9 window.
  const Vector4QVL Strip = Label().MainLabelImage->GetComponentDimension();
  EXPECT_NEAR(Strip.GetSize().x / Strip.GetSize().y, 6.5, 1e-4);
}

TEST_F(LabelUITest, AMessageHoldsForItsTimeAndThenFadesOutOverHalfASecond) {
  StartIn("English");
  Current()->AnimateMainLabel("INGAMETEXT_125", 3.8);
  EXPECT_EQ(Text().GetText(), "INGAMETEXT_125");
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0) << "no fade-in";
  EXPECT_DOUBLE_EQ(TextAlpha(), 1.0);
  // The hold ends at 3.8 s and the fade at 4.3 s. The checks fall at 3.75 s (still full), 4.05 s
  // (halfway through the fade) and 4.35 s (gone).
  StepSeconds(3.75);
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0);
  StepSeconds(0.3);
  EXPECT_LT(StripAlpha(), 1.0);
  EXPECT_GT(StripAlpha(), 0.0);
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(StripAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(TextAlpha(), 0.0);
}

TEST_F(LabelUITest, ANewMessageReplacesTheShownOneAndRestartsTheHold) {
  StartIn("English");
  Current()->AnimateMainLabel("INGAMETEXT_1", 3.8);
  StepSeconds(3.0);
  Current()->AnimateMainLabel("INGAMETEXT_2", 2.0);
  EXPECT_EQ(Text().GetText(), "INGAMETEXT_2");
  // This is 4.9 s after the first message, whose hold and fade would have been over at 4.3 s. The
  // second message counts from its own start: held until 2.0 s, gone by 2.5 s, checked at 1.9 s
  // and 2.6 s.
  StepSeconds(1.9);
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0) << "the first message's hold would have ended by now";
  StepSeconds(0.7);
  EXPECT_DOUBLE_EQ(StripAlpha(), 0.0);
}

TEST_F(LabelUITest, AMessageDuringTheFadeOutStopsTheFadeAndShowsAtFullOpacity) {
  StartIn("English");
  Current()->AnimateMainLabel("INGAMETEXT_1", 1.0);
  // The fade runs from 1.0 s to 1.5 s, so this lands in its middle. The two assertions below make
  // sure that a fade really is under way before the new message arrives.
  StepSeconds(1.25);
  ASSERT_LT(StripAlpha(), 1.0);
  ASSERT_GT(StripAlpha(), 0.0);
  Current()->AnimateMainLabel("INGAMETEXT_2", 1.0);
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(TextAlpha(), 1.0);
  // The old fade would have finished by now, while the new hold still has half a second to run.
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0) << "the old fade must not carry on";
  EXPECT_DOUBLE_EQ(TextAlpha(), 1.0);
}

TEST_F(LabelUITest, AHoldThatIsNotAPositiveTimeFadesTheMessageOutAtOnce) {
  StartIn("English");
  // NaN is in the list because each ordered comparison with it is false: a test for Time <= 0
  // would let it pass as a valid hold.
  for (const double Time : {0.0, -2.0, std::nan("")}) {
    SCOPED_TRACE(Time);
    Label().AnimateLabel("INGAMETEXT_3", Time);
    EXPECT_EQ(CountLog("is not above 0; the label fades out"), 1u);
    StepSeconds(0.6);
    EXPECT_DOUBLE_EQ(StripAlpha(), 0.0);
    // Without clearing, the next pass would count this pass's line too and find two.
    platform::Log::ClearCaptured();
  }
}

TEST_F(LabelUITest, TextIsFittedToTwoLinesByItsSizeLadder) {
  StartIn("English");
  Label().AnimateLabel("Locked.", 2.0);
  EXPECT_EQ(Text().FontSize, 44) << "a short message keeps the single-line size";
  EXPECT_EQ(LineCount(), 1);

  std::string Long;
  for (int Word = 0; Word < 60; ++Word) Long += "wilderness ";
  Label().AnimateLabel(Long, 2.0);
  EXPECT_EQ(Text().FontSize, 66) << "a very long message ends at the smallest letters";
  // A higher size value means smaller letters here. When even the last step of the ladder is not
  // enough, the text keeps its extra lines but only three are visible.
  EXPECT_GT(LineCount(), 3);
  EXPECT_EQ(Text().GetTextLabel()->GetVisibleLineCount(), 3) << "the rest is cut off";

  // A message that needs two lines at the base size stops there.
  std::string Medium;
  int Words = 0;
  // Adds one word at a time until the size leaves 44, so the loop ends on the first text that is
  // too long for one line. The limit of 200 words ends the loop even if the size never changes,
  // and the check for 50 then fails.
  do {
    Medium += "trail ";
    ++Words;
    Label().AnimateLabel(Medium, 2.0);
  } while (Text().FontSize == 44 && Words < 200);
  EXPECT_EQ(Text().FontSize, 50) << "the first message too long for one line";
  EXPECT_LE(LineCount(), 2);
}

TEST_F(LabelUITest, OtherLanguagesReadTheKeyAndNothingOfEnglishOnlyMessages) {
  StartIn("German");
  BaseGameScene& Scene = *Current();
  Scene.AnimateMainLabel("The door is locked.", 3.0, "INGAMETEXT_125");
  EXPECT_EQ(Text().GetText(), "INGAMETEXT_125");
  // 3.0 s of hold and 0.5 s of fade are over by now, so the strip is already at 0 and a wrongly
  // accepted message would bring it back to 1.
  StepSeconds(3.6);
  Scene.AnimateMainLabel("Ranger Smith", 3.0, "none");
  Scene.AnimateMainLabel("What a mess.", 3.0, "", true);
  EXPECT_EQ(Text().GetText(), "INGAMETEXT_125") << "nothing replaced the last message";
  EXPECT_DOUBLE_EQ(StripAlpha(), 0.0) << "and nothing was shown";
}

TEST_F(LabelUITest, EnglishReadsTheSentenceEvenWithTheKeyNone) {
  StartIn("English");
  Current()->AnimateMainLabel("Ranger Smith", 3.0, "none");
  EXPECT_EQ(Text().GetText(), "Ranger Smith");
  Current()->AnimateMainLabel("The door is locked.", 3.0, "INGAMETEXT_125");
  EXPECT_EQ(Text().GetText(), "The door is locked.");
}

TEST_F(LabelUITest, AWrongItemGetsEachOfTheSixRemarksForThreePointEightSeconds) {
  StartIn("German");
  std::set<std::string> Remarks;
  // Six equally likely remarks leave practically no chance of missing one in 200 draws: 6 *
  // (5/6)^200 is about 1e-15. No time passes between draws, so each remark replaces the last.
  for (int Draw = 0; Draw < 200; ++Draw) {
    Current()->AnimateMainLabelForBadItemUsage();
    Remarks.insert(Text().GetText());
  }
  EXPECT_EQ(Remarks, (std::set<std::string>{"BADITEMUSAGE_1", "BADITEMUSAGE_2", "BADITEMUSAGE_3", "BADITEMUSAGE_4",
                                            "BADITEMUSAGE_5", "BADITEMUSAGE_6"}));
  // Each call restarts the hold, so these times count from the last draw: full at 3.75 s, gone at
  // 4.35 s.
  StepSeconds(3.75);
  EXPECT_DOUBLE_EQ(StripAlpha(), 1.0);
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(StripAlpha(), 0.0);
}

}  // namespace
}  // namespace scene_tests
