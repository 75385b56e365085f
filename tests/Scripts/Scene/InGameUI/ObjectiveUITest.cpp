/*
 * Checks how stored progress turns into an objective and how the window and its icon show it. The
 * table tests feed ObjectiveTables from a plain map. The fixture stores progress, starts the
 * level, and then either changes progress and calls the scene's update or hands texts straight to
 * SetObjectiveText. Box growth is observed through the warnings it logs, so the captured log is
 * cleared before each such step. The box keeps its grown size from one text to the next, which
 * makes the order of calls and HandleResize matter.
 */
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveTables.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using MainValues = std::map<std::string, Variant>;

// The returned reader refers to Values instead of copying it, so the map must outlive the reader.
// A key that is not in the map gives an empty Variant, which the tables must treat as an absent
// value.
ObjectiveTables::MainReader ReaderOf(const MainValues& Values) {
  return [&Values](std::string_view Key) {
    const auto Found = Values.find(std::string(Key));
    return Found == Values.end() ? Variant() : Found->second;
  };
}

TEST(ObjectiveTablesTest, TheDecisionTableChoosesTheObjectiveAndItsTicks) {
  const MainValues Act1Inside = {{"Act", 1}, {"1_InsideSeen", "yes"}, {"1_PowerOn", "yes"}, {"1_CoffeeMachine", "off"}};
  // Base is taken by value, so Act1Inside stays as it is for the other rows. Entries in Extra
  // replace those of the same key, as when the "power off" row turns 1_PowerOn from "yes" to "no".
  auto With = [](MainValues Base, const MainValues& Extra) {
    for (const auto& [Key, Value] : Extra) Base[Key] = Value;
    return Base;
  };
  struct Case {
    const char* Name;
    MainValues Values;
    int Objective;  // 0: the icon is hidden
    // Also gives the expected number of list entries; it is empty for an objective without a list.
    std::vector<int> Ticks;
  };
  // In act 0 an absent value is not the same as "no": with nothing but the act stored, the car
  // keys, uniform and protein bar entries count as ticked, giving 1, 1, 0, 0, 1, while an absent
  // camera or album stays unticked. The act itself must be a number: the text "0" does not select
  // act 0 but falls through to act 3, as do an unknown act and a missing one.
  const std::vector<Case> Cases = {
      {"act 0 always", {{"Act", 0}}, 1, {1, 1, 0, 0, 1}},
      {"act 0 with keys and uniform taken",
       {{"Act", 0}, {"0_CarKeys", "taken"}, {"0_Uniform", "taken"}, {"0_ProteinBar", "no"}, {"HasAlbum", true}},
       1,
       {1, 1, 0, 1, 0}},
      {"act 0 nothing yet",
       {{"Act", 0}, {"0_CarKeys", "no"}, {"0_Uniform", "no"}, {"0_ProteinBar", "no"}, {"HasCamera", false}},
       1,
       {0, 0, 0, 0, 0}},
      {"act 1 before going inside", {{"Act", 1}, {"1_PowerOn", "yes"}, {"1_CoffeeMachine", "off"}}, 0, {}},
      {"act 1 coffee", With(Act1Inside, {{"1_Coffee", "taken"}, {"1_CoffeePot", "no"}}), 2, {1, 0}},
      {"act 1 coffee placed, pot taken",
       With(Act1Inside, {{"1_Coffee", "placed"}, {"1_CoffeePot", "taken"}}),
       2,
       {1, 1}},
      {"act 1 both placed, fax not yet", With(Act1Inside, {{"1_Coffee", "placed"}, {"1_CoffeePot", "placed"}}), 0, {}},
      {"act 1 machine on, fax not yet", With(Act1Inside, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "no"}}), 0, {}},
      {"act 1 machine on, fax yes", With(Act1Inside, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "yes"}}), 3, {}},
      {"act 1 power off", With(Act1Inside, {{"1_PowerOn", "no"}, {"1_FaxMachine", "yes"}}), 0, {}},
      {"act 2 note before inside", {{"Act", 2}, {"2_NoteSeen", "yes"}, {"2_InsideSeen", "no"}}, 5, {}},
      {"act 2 inside", {{"Act", 2}, {"2_NoteSeen", "no"}, {"2_InsideSeen", "yes"}}, 4, {}},
      {"act 2 nothing", {{"Act", 2}, {"2_NoteSeen", "no"}, {"2_InsideSeen", "no"}}, 0, {}},
      {"act 3 before the note", {{"Act", 3}, {"3_WashroomNoteSeen", "no"}}, 0, {}},
      {"act 3 note", {{"Act", 3}, {"3_WashroomNoteSeen", "yes"}, {"3_Compass", "no"}}, 6, {0}},
      {"act 3 compass", {{"Act", 3}, {"3_WashroomNoteSeen", "yes"}, {"3_Compass", "taken"}}, 6, {1}},
      {"another act uses act 3", {{"Act", 9}, {"3_WashroomNoteSeen", "yes"}, {"3_Compass", "no"}}, 6, {0}},
      {"no act uses act 3", {{"3_WashroomNoteSeen", "yes"}, {"3_Compass", "no"}}, 6, {0}},
      {"a text act uses act 3", {{"Act", "0"}, {"3_WashroomNoteSeen", "no"}}, 0, {}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    const std::optional<ObjectiveTables::ObjectiveChoice> Choice =
        ObjectiveTables::ChooseObjective(ReaderOf(Each.Values));
    // There is no choice to look into, so the remaining checks are skipped for this row.
    if (Each.Objective == 0) {
      EXPECT_FALSE(Choice.has_value());
      continue;
    }
    ASSERT_TRUE(Choice.has_value());
    // Text keys are built from the objective's number. Objective 2 gives OBJECTIVE2_TITLE,
    // OBJECTIVE2_BODY and, for its two ticks, OBJECTIVE2_LIST1 and OBJECTIVE2_LIST2: the keys
    // count from 1, the index from 0.
    const std::string Prefix = "OBJECTIVE" + std::to_string(Each.Objective);
    EXPECT_EQ(Choice->Number, Each.Objective);
    EXPECT_EQ(Choice->TitleText, Prefix + "_TITLE");
    EXPECT_EQ(Choice->MessageText, Prefix + "_BODY");
    EXPECT_EQ(Choice->WhichChecked, Each.Ticks);
    ASSERT_EQ(Choice->CheckList.size(), Each.Ticks.size());
    for (size_t Index = 0; Index < Choice->CheckList.size(); ++Index) {
      EXPECT_EQ(Choice->CheckList[Index], Prefix + "_LIST" + std::to_string(Index + 1));
    }
  }
  EXPECT_FALSE(ObjectiveTables::ChooseObjective({}).has_value()) << "no store to read";
}

TEST(ObjectiveTablesTest, ThePaperAndTheTextSizesFollowTheirTables) {
  // The deeper the text ends, the higher the paper's number. Values past the last step stay at 6,
  // and NaN gets the first paper, so the result is a valid index for these inputs too.
  const std::vector<std::pair<double, int>> Papers = {
      {0.0, 1}, {0.5, 1}, {0.55, 2}, {0.62, 3}, {0.7, 4}, {0.8, 5}, {0.885, 6}, {0.95, 6}, {2.0, 6},
      {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& [MaxY, Paper] : Papers) EXPECT_EQ(ObjectiveTables::PaperIndexForMaxY(MaxY), Paper) << MaxY;
  using ObjectiveTables::TextSizes;
  // With the first argument true the second makes no difference. The middle value is the body
  // size: the window test further down finds 62 for Japanese and Chinese and 57 for English.
  EXPECT_EQ(ObjectiveTables::TextSizesFor(true, true), (TextSizes{45, 62, 67}));
  EXPECT_EQ(ObjectiveTables::TextSizesFor(true, false), (TextSizes{45, 62, 67}));
  EXPECT_EQ(ObjectiveTables::TextSizesFor(false, true), (TextSizes{40, 57, 59}));
  EXPECT_EQ(ObjectiveTables::TextSizesFor(false, false), (TextSizes{48, 68, 70}));
}

// Runs the window inside a started level. StartAt comes first in each test, since the accessors
// below follow the level's references without checking them.
class ObjectiveUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterLocation(13);
    // One picture for each paper index from 1 to 6, so whichever paper the layout picks has a
    // picture registered.
    for (int Paper = 1; Paper <= 6; ++Paper) {
      AddPicture("Assets/UI/InGame/Objective/objective_main_0" + std::to_string(Paper) + ".png", 40, 30);
    }
    // The ticked box is told apart by its picture's size.
    AddPicture("Assets/UI/InGame/Objective/checkmark_01.png", 20, 20);
    // This is the ticked one; a test recognises it by a texture width of 24 instead of 20.
    AddPicture("Assets/UI/InGame/Objective/checkmark_02.png", 24, 24);
  }

  void StartAt(const MainValues& Progress) {
    // Stored before the game is prepared, so the started level already shows the matching
    // objective without a call to Progress.
    StoreInMain(Progress);
    PrepareContinuedGame(13);
    StartInGameLevel();
    StepSeconds(1.6);
  }

  // A change of progress as a scene makes it, then the scene's update.
  void Progress(const MainValues& Values, bool bFlash = false) {
    // Only the given keys are written and earlier ones keep their values, so a test can set the
    // act once and later pass just what changed.
    for (const auto& [Key, Value] : Values) Store().SetValueInMain(Key, Value);
    Current()->UpdateObjectiveText(bFlash);
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  ObjectiveUI& Window() const { return *Interface().ObjectiveUINode; }
  ButtonRectTextureComponent& Icon() const { return *Interface().IconUINode->ObjectiveButton; }
  double OverlayAlpha() const { return Interface().IconUINode->ObjectiveButtonOverlay->GetComponentAlpha(); }
  // Counts the list texts the window still holds. An ID whose component reference is empty is not
  // counted, so leftovers of an earlier list do not blur the result.
  int ListEntries() const {
    int Count = 0;
    for (const auto& [ID, Component] : Window().Components) {
      Count += ID.starts_with("ObjectiveChecklistText") && Component;
    }
    return Count;
  }
  double BaseBoxWidth() const {
    // The factors multiply to about 0.567 of the full interface width. That width is read anew on
    // each call, so the result stays right after the window is resized.
    return 0.3 * Level().ScreenManagerNode->GetUIAbsWidthHeightForRelWidthHeight({1.0, 1.0}).x * 1.095 * 1.5 * 1.15;
  }
};

TEST_F(ObjectiveUITest, ActZeroShowsItsListWithTheTakenThingsTickedAndFainter) {
  // All five values are stored explicitly because some absent ones would count as ticked.
  StartAt({{"Act", 0}, {"0_CarKeys", "taken"}, {"0_Uniform", "taken"}, {"0_ProteinBar", "no"}, {"HasCamera", false},
           {"HasAlbum", false}});
  ObjectiveUI& Objective = Window();
  EXPECT_FALSE(Objective.bIsObjectiveUIHidden);
  EXPECT_EQ(Objective.ObjectiveTitle->GetText(), "OBJECTIVE1_TITLE");
  EXPECT_EQ(Objective.ObjectiveBody->GetText(), "OBJECTIVE1_BODY");
  EXPECT_NEAR(Objective.ObjectiveTitle->GetTextLabel()->GetModulate().a, 0.7, 1e-9);
  EXPECT_NEAR(Objective.ObjectiveBody->GetTextLabel()->GetModulate().a, 0.7, 1e-9);
  EXPECT_EQ(Objective.CurrentNumCheckmarks, 5);
  EXPECT_EQ(Objective.WhichChecked, (std::vector<int>{1, 1, 0, 0, 0}));
  const Vector4QVL& Box = Objective.ObjectiveBox;
  // The tick box is a square whose side is 3.5 percent of the box's width, and the offsets below
  // are measured with it.
  const double Side = 0.035 * Box.GetSize().x;
  // Starting from the top of the body text makes the first pass check that the list begins below
  // it.
  double PreviousTop = Objective.ObjectiveBody->GetComponentDimension().Y;
  for (int Index = 0; Index < 5; ++Index) {
    SCOPED_TRACE(Index);
    // A missing component and one of another type both end up as nullptr here, and the assertions
    // below stop the test before either pointer is used.
    const auto* Text = dynamic_cast<TextRectComponent*>(
        Objective.GetComponentByName("ObjectiveChecklistText" + std::to_string(Index)));
    const auto* Mark =
        dynamic_cast<ImageComponent*>(Objective.GetComponentByName("ObjectiveChecklistMark" + std::to_string(Index)));
    ASSERT_NE(Text, nullptr);
    ASSERT_NE(Mark, nullptr);
    // Ticked entries keep 55 percent of their opacity: the text drops from 0.65 to 0.3575 and the
    // mark from 0.5 to 0.275.
    const double Share = Index < 2 ? 0.55 : 1.0;
    EXPECT_EQ(Text->GetText(), "OBJECTIVE1_LIST" + std::to_string(Index + 1));
    EXPECT_NEAR(Text->GetTextLabel()->GetModulate().a, 0.65 * Share, 1e-9);
    EXPECT_NEAR(Mark->GetComponentAlpha(), 0.5 * Share, 1e-9);
    EXPECT_TRUE(Text->bLockInteraction) << "the closed window keeps its parts locked";
    // Each entry below the one before, its square tick box to the left of its text.
    const Vector4QVL TextBox = Text->GetComponentDimension();
    const Vector4QVL MarkBox = Mark->GetComponentDimension();
    EXPECT_GT(TextBox.Y, PreviousTop);
    PreviousTop = TextBox.Y;
    EXPECT_NEAR(TextBox.X, Box.X + 0.135 * Box.GetSize().x, 0.01);
    // 0.07 + 0.55 * 0.035 puts the mark's left edge at 8.925 percent of the box's width and its
    // right edge at 12.425 percent, just short of the text at 13.5 percent.
    EXPECT_NEAR(MarkBox.X, Box.X + 0.07 * Box.GetSize().x + 0.55 * Side, 0.01);
    EXPECT_NEAR(MarkBox.Y, TextBox.Y + 0.15 * Side, 0.01);
    EXPECT_NEAR(MarkBox.GetSize().x, Side, 0.01);
    EXPECT_NEAR(MarkBox.GetSize().y, Side, 0.01);
    EXPECT_EQ(Mark->BaseImage->GetTexture()->GetWidth(), Index < 2 ? 24 : 20);
  }
  // The icon must be usable although the window's own parts are locked, because the window is
  // closed and an objective exists.
  EXPECT_FALSE(Icon().bLockInteraction);
  EXPECT_DOUBLE_EQ(Icon().GetComponentAlpha(), 1.0);
  EXPECT_EQ(ListEntries(), 5);
}

TEST_F(ObjectiveUITest, NoObjectiveHidesAndLocksTheIconAndKeepsTheTexts) {
  StartAt({{"Act", 3}, {"3_WashroomNoteSeen", "yes"}, {"3_Compass", "no"}});
  ASSERT_EQ(Window().TitleText, "OBJECTIVE6_TITLE");
  EXPECT_EQ(ListEntries(), 1) << "the entries of act 0's list laid out at build are gone";

  // Act 1 has no objective before the inside has been seen, so this update hides the window's
  // objective.
  Progress({{"Act", 1}, {"1_InsideSeen", "no"}});
  EXPECT_TRUE(Window().bIsObjectiveUIHidden);
  EXPECT_TRUE(Icon().bLockInteraction);
  // The lock applies at once but the icon fades, so its opacity is checked only after the fade
  // time plus a small margin.
  StepSeconds(ObjectiveUI::IconFadeTime + 0.05);
  EXPECT_DOUBLE_EQ(Icon().GetComponentAlpha(), 0.0);
  EXPECT_EQ(Window().TitleText, "OBJECTIVE6_TITLE") << "the texts stay as they were";
  // Locking and unlocking the whole interface must not override the hidden state; otherwise an
  // invisible icon could be pressed.
  Interface().DisableInteractionOfAllInGameComponents();
  Interface().EnableInteractionOfAllInGameComponents();
  EXPECT_TRUE(Icon().bLockInteraction) << "the icon bar does not unlock a hidden objective";

  // The act is still 1 from the previous update. Showing again mirrors hiding: unlocked at once,
  // fully opaque after the fade.
  Progress({{"1_InsideSeen", "yes"}, {"1_PowerOn", "yes"}, {"1_CoffeeMachine", "off"}, {"1_Coffee", "taken"}});
  EXPECT_FALSE(Window().bIsObjectiveUIHidden);
  EXPECT_FALSE(Icon().bLockInteraction);
  EXPECT_EQ(Window().TitleText, "OBJECTIVE2_TITLE");
  StepSeconds(ObjectiveUI::IconFadeTime + 0.05);
  EXPECT_DOUBLE_EQ(Icon().GetComponentAlpha(), 1.0);
}

TEST_F(ObjectiveUITest, OnlyAShownObjectiveFlashesItsIcon) {
  StartAt({{"Act", 2}, {"2_NoteSeen", "no"}, {"2_InsideSeen", "no"}});
  ASSERT_TRUE(Window().bIsObjectiveUIHidden);
  Current()->UpdateObjectiveText(true);
  double Brightest = 0.0;
  // A flash comes and goes, so the overlay is sampled every 0.1 s for 4 s and the highest value is
  // kept.
  for (int Step = 0; Step < 40; ++Step) {
    StepSeconds(0.1);
    Brightest = std::max(Brightest, OverlayAlpha());
  }
  EXPECT_DOUBLE_EQ(Brightest, 0.0) << "a hidden icon does not flash";

  Progress({{"2_InsideSeen", "yes"}}, true);
  EXPECT_EQ(Window().TitleText, "OBJECTIVE4_TITLE");
  // Brightest is still 0 from the hidden pass, so a value above 0.5 can only come from this flash.
  for (int Step = 0; Step < 40; ++Step) {
    StepSeconds(0.1);
    Brightest = std::max(Brightest, OverlayAlpha());
  }
  EXPECT_GT(Brightest, 0.5);
}

TEST_F(ObjectiveUITest, ALongTextGrowsTheBoxInStepsUpToTheLimitAndKeepsItUntilTheNextResize) {
  StartAt({{"Act", 0}});
  ObjectiveUI& Objective = Window();
  // The box may reach down to 99.5 percent of the screen's height; one that would go deeper is
  // moved up.
  const double WindowBottom = 0.995 * Level().ScreenManagerNode->ScreenHeight;
  EXPECT_NEAR(Objective.ObjectiveBox.GetSize().x, BaseBoxWidth(), 0.01);
  EXPECT_LE(Objective.ObjectiveBox.W, WindowBottom + 1e-6) << "moved up to stay on the window";

  std::string Endless;
  for (int Word = 0; Word < 600; ++Word) Endless += "forest ";
  platform::Log::ClearCaptured();
  Objective.SetObjectiveText("T", Endless, {"A", "B"});
  // Growth stops after 12 steps of 2.5 percent of the base width, 1 + 12 * 0.025 = 1.3, and the
  // text is then accepted although it still does not fit.
  EXPECT_EQ(CountLog("WARNING:  MaxY >= 0.9, increasing size"), 12u);
  EXPECT_EQ(CountLog("WARNING: IncAmount >= 12 (Objective too big!)"), 1u);
  EXPECT_NEAR(Objective.ObjectiveBox.GetSize().x, BaseBoxWidth() * 1.3, 0.01);
  EXPECT_LE(Objective.ObjectiveBox.W, WindowBottom + 1e-6);
  EXPECT_EQ(Objective.PaperIndex, 6);
  EXPECT_EQ(ListEntries(), 2);

  platform::Log::ClearCaptured();
  // The box does not shrink for a shorter text. The font size does return to its base value and a
  // smaller paper is chosen, because the text now ends higher up.
  Objective.SetObjectiveText("T", "Short.", {});
  EXPECT_EQ(CountLog("increasing size"), 0u);
  EXPECT_NEAR(Objective.ObjectiveBox.GetSize().x, BaseBoxWidth() * 1.3, 0.01) << "laid out in the box where it is";
  EXPECT_EQ(Objective.ObjectiveBody->FontSize, Objective.TextSizes.Body);
  EXPECT_LT(Objective.PaperIndex, 6);
  EXPECT_EQ(ListEntries(), 0);
  EXPECT_EQ(Objective.CurrentNumCheckmarks, 0);

  // A resize is what discards the growth and returns the box to its base width.
  Objective.HandleResize();
  EXPECT_NEAR(Objective.ObjectiveBox.GetSize().x, BaseBoxWidth(), 0.01);
}

TEST_F(ObjectiveUITest, ATextThatEndsTooDeepGrowsTheBoxOnlyUntilItFits) {
  StartAt({{"Act", 0}});
  ObjectiveUI& Objective = Window();
  // The shortest text that no longer fits the base box.
  std::string Body;
  size_t Steps = 0;
  for (int Word = 0; Word < 600 && Steps == 0; ++Word) {
    Body += "forest ";
    // Returns the box to its base size, so each text is measured from the same start instead of
    // from the growth of the one before. Clearing the log afterwards keeps anything logged by the
    // resize out of the count.
    Objective.HandleResize();
    platform::Log::ClearCaptured();
    Objective.SetObjectiveText("T", Body, {});
    Steps = CountLog("WARNING:  MaxY >= 0.9, increasing size");
  }
  // Still 0 if 600 words were not enough to make the box grow; the checks below would then say
  // nothing about growth.
  ASSERT_GT(Steps, 0u);
  EXPECT_LT(Steps, 12u);
  EXPECT_EQ(CountLog("Objective too big!"), 0u);
  // Two steps, for example, give 1.05, and a body size of 57 becomes 59.85, which is cut to 59.
  const double Grow = 1.0 + 0.025 * static_cast<double>(Steps);
  EXPECT_NEAR(Objective.ObjectiveBox.GetSize().x, BaseBoxWidth() * Grow, 0.01);
  EXPECT_EQ(Objective.ObjectiveBody->FontSize, static_cast<int>(Objective.TextSizes.Body * Grow))
      << "the text size value grows with the box";
}

TEST_F(ObjectiveUITest, TheLanguageFixesTheTextSizesWhenTheWindowIsBuilt) {
  struct Case {
    const char* Language;
    bool bAsian;
    int BodySize;
  };
  for (const Case& Each : {Case{"Japanese", true, 62}, Case{"Chinese", true, 62}, Case{"English", false, 57}}) {
    SCOPED_TRACE(Each.Language);
    {
      // Saved in its own block, before the level exists, because the language is read while the
      // window is being built.
      InventoryManager Saved;
      Saved.SetValueInConfig("Language", std::string(Each.Language));
    }
    StartAt({{"Act", 0}});
    EXPECT_EQ(Window().bIsAsianLanguage, Each.bAsian);
    EXPECT_EQ(Window().TextSizes.Body, Each.BodySize);
    EXPECT_EQ(Window().ObjectiveBody->FontSize, Each.BodySize) << "laid out at the base size";
    // The sizes are fixed for the life of a window, so each language needs a level of its own.
    StopLevel();
  }
}

TEST_F(ObjectiveUITest, AResizePlacesTheBoxAgainAtTheIconsCorner) {
  StartAt({{"Act", 0}});
  platform::Window::SetSize({2400, 1080});
  // The screen manager has to take over the new size before the frames are stepped; the boxes are
  // read only after that.
  Level().ScreenManagerNode->ResizeViewport();
  StepFrames(2);
  const Vector4QVL IconBox = Icon().GetComponentDimension();
  const Vector4QVL& Box = Window().ObjectiveBox;
  // The box starts a tenth of the icon's width to the right of the icon's left edge, measured on
  // the icon's new place.
  EXPECT_NEAR(Box.X, IconBox.X + 0.1 * IconBox.GetSize().x, 0.01);
  EXPECT_NEAR(Box.GetSize().x, BaseBoxWidth(), 0.01);
  EXPECT_LE(Box.W, 0.995 * Level().ScreenManagerNode->ScreenHeight + 1e-6);
  const Vector4QVL Paper = Window().ObjectiveMain->GetComponentDimension();
  EXPECT_NEAR(Paper.X, Box.X, 0.5);
  EXPECT_NEAR(Paper.W, Box.W, 0.5);
}

TEST_F(ObjectiveUITest, WithoutTheObjectiveIconAnUpdateSetsTheTextsAndLogsOneLine) {
  StartAt({{"Act", 0}});
  // Emptying the reference stands for an interface without the icon. The update must still choose
  // the objective and set the texts.
  Interface().IconUINode->ObjectiveButton = {};
  platform::Log::ClearCaptured();
  Progress({{"Act", 2}, {"2_NoteSeen", "yes"}}, true);
  EXPECT_EQ(CountLog("ERROR: InGameUIManagerRef.IconUINode.ObjectiveButton == null"), 1u);
  // The update also asks for a flash, yet the missing icon is reported once and not once for each
  // use.
  EXPECT_EQ(platform::Log::Captured().size(), 1u);
  EXPECT_FALSE(Window().bIsObjectiveUIHidden);
  EXPECT_EQ(Window().TitleText, "OBJECTIVE5_TITLE");
  EXPECT_EQ(ListEntries(), 0);

  platform::Log::ClearCaptured();
  // The hidden flag follows the progress even though there is no icon to fade or lock.
  Progress({{"2_NoteSeen", "no"}, {"2_InsideSeen", "no"}});
  EXPECT_EQ(platform::Log::Captured(), std::vector<std::string>{"ERROR: InGameUIManagerRef.IconUINode.ObjectiveButton == null"});
  EXPECT_TRUE(Window().bIsObjectiveUIHidden);
}

}  // namespace
}  // namespace scene_tests
