/*
 * Plays the tutorial prompt of a new game inside a running in-game level and checks the current
 * step, the interface element raised above the prompt, the dialog's position and the answers sent
 * to the location. The fixture registers locations that record those answers, and
 * StartFirstPlaythrough brings the level to the point where the tutorial can open. Tests then open
 * the prompt, send presses straight to it and let time pass, because a press during a fade is
 * dropped and a new step is ready only after the dialog has faded out and in again. Where one test
 * runs several games, it stops each level before it prepares the next.
 */
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Window.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// A location that writes down the tutorial's answers.
class ListeningLocation : public BaseGameScene {
 public:
  // With automatic loading off, the location needs no base picture registered for its number.
  explicit ListeningLocation(int Number) {
    SceneNum = Number;
    bShouldAutoLoadImage = false;
  }
  // Answers are appended in order and repeats are kept, so comparing the whole list also catches a
  // call that came twice or too early.
  void OnPromptEnd(const std::string& ButtonPressed) override { Answers.push_back(ButtonPressed); }
  std::vector<std::string> Answers;
};

class TooltipTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (int Number : {1, 2}) {
      // Number is captured by value because the factory runs when the level loads the scene, after
      // this loop has ended.
      RegisterScene(Number, [Number] { return std::make_unique<ListeningLocation>(Number); });
    }
    AddPicture("Assets/UI/InGame/Inventory/inventory_main.png", 20, 100);
    AddPicture("Assets/UI/InGame/Album/AlbumArrow_Right_Hover.png", 8, 8);
    AddPicture("Assets/UI/InGame/Icons/PhotoAlbum_image_sheet.png", 70, 60);
    AddPicture("Assets/UI/InGame/Icons/PhotoAlbum_noimage_sheet.png", 50, 40);
    // The opening cinematic of the new game plays on under the tutorial.
    AddVideo("Assets/Videos/cinematic_01.ogv", 120.0);
  }

  // A new game on the first playthrough, with location 1 loaded as after the opening cinematic
  // and registered for the main tutorial.
  void StartFirstPlaythrough(int Difficulty = 0) {
    // These values must be stored before the level starts. Difficulty 0 gives the tutorial with
    // the hint step, 1 the one without it.
    StoreInMain({{"Difficulty", Difficulty}, {"HasCamera", true}, {"HasAlbum", true}});
    PrepareNewGame();
    StartInGameLevel();
    Scenes().InitializeScene();
    // 1.6 seconds outlast the 1.5 second lock of a first load.
    StepSeconds(1.6);
    // The check stands before Tooltip(), which dereferences the node; a failure leaves this helper
    // before that happens.
    ASSERT_NE(Interface().PromptTooltipUINode.Get(), nullptr);
    // Yes, no and done of the main tutorial go to this reference, so it can be set only once a
    // scene is loaded.
    Tooltip().SetReferenceToScene1(platform::Ref<BaseGameScene>(Current()));
  }

  // These accessors dereference nodes of the running level. They are valid between the start and
  // the stop of a level, and what they return must not be kept across StopLevel.
  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  PromptTooltipUI& Tooltip() const { return *Interface().PromptTooltipUINode; }
  IconUI& Icons() const { return *Interface().IconUINode; }
  InventoryUI& Inventory() const { return *Interface().InventoryUINode; }
  // The cast to a reference throws std::bad_cast if the current scene is of another class, so a
  // test cannot read answers from a wrong object.
  std::vector<std::string>& Answers() const { return dynamic_cast<ListeningLocation&>(*Current()).Answers; }

  // A start and an end without movement count as one press. The call goes straight to the prompt,
  // so neither screen position nor the order in which nodes receive input plays a part; Tap is
  // used where that matters.
  void Press(const std::string& Button) {
    Tooltip().DragButton(Button, "start", DragPayload::FromMovement({}));
    Tooltip().DragButton(Button, "end", DragPayload::FromMovement({}));
  }
  // A press and the step change's fades: the dialog out, then in again.
  void PressAndSettle(const std::string& Button) {
    Press(Button);
    // 0.7 seconds are twice the 0.35 that the tests allow for one fade.
    StepSeconds(0.7);
  }
  void ShowMainStep() {
    Tooltip().FadePrompt(true);
    // Without this wait the next press would fall into the fade and be ignored.
    StepSeconds(0.35);
  }

  // The position is an offset from the centred place, so zero means centred and adding
  // ScreenCentre gives the dialog's centre on screen.
  Vec2 DialogOffset() const { return Tooltip().PromptGraphicParent->GetComponentPosition(); }
  Vec2 ScreenCentre() const { return Level().ScreenManagerNode->GetCenterOfScreen(); }
  Vec2 Prompt() const { return Tooltip().GetWidthHeightOfPrompt(); }
  // The box is read at the time of the call, so the expected place follows a resize.
  static Vec2 CentreOf(const BaseComponent& Component) { return Component.GetComponentDimension().GetCenter(); }
};

// Both axes may differ by 0.01. The checks are not fatal, so a wrong x does not hide a wrong y.
void ExpectNear(Vec2 Actual, Vec2 Expected, const std::string& What) {
  EXPECT_NEAR(Actual.x, Expected.x, 0.01) << What;
  EXPECT_NEAR(Actual.y, Expected.y, 0.01) << What;
}

// The tutorial needs both conditions: a game that is starting and no earlier playthrough. The
// second and third case each break one of them.
TEST_F(TooltipTest, OnlyTheFirstPlaythroughOfANewGameBuildsTheTutorial) {
  struct Case {
    bool bStarting;
    int Playthroughs;
    bool bBuilt;
  };
  for (const Case Each : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 1, false}}) {
    // Gives the cases distinct labels in a failure: 10 for a new first game, 0 for a continued one
    // and 11 for a new game after one playthrough.
    SCOPED_TRACE(Each.bStarting * 10 + Each.Playthroughs);
    StoreInMain({{"Starting", Each.bStarting}, {"Scene", 1}});
    InventoryManager().SetValueInConfig("NumberOfPlaythroughs", Each.Playthroughs);
    StartInGameLevel();
    StepFrames(2);
    ASSERT_EQ(Interface().PromptTooltipUINode.IsValid(), Each.bBuilt);
    const platform::Node2D& UINode = *Level().UINode;
    std::vector<std::string> Names;
    for (size_t Index = 0; Index < UINode.GetChildCount(); ++Index) Names.push_back(UINode.GetChild(Index)->GetName());
    const auto Tip = std::find(Names.begin(), Names.end(), "PromptTooltipUI");
    EXPECT_EQ(Tip != Names.end(), Each.bBuilt);
    if (Each.bBuilt) {
      // The order of the children is part of the contract, so the neighbours on both sides are
      // checked and not just the presence of the node.
      EXPECT_EQ(*(Tip - 1), "CinematicUI");
      EXPECT_EQ(*(Tip + 1), "PromptPuzzleSkipUI");
      // Lifted elements get 151, one more than this, which draws them over the dark backdrop.
      EXPECT_EQ(Tooltip().GetZIndex(), 150);
      EXPECT_DOUBLE_EQ(Tooltip().BlackRect->GetComponentAlpha(), 0.55);
      // The node is built hidden with "main" already set as its step; it appears when FadePrompt
      // is called.
      EXPECT_FALSE(Tooltip().IsVisible());
      EXPECT_EQ(Tooltip().CurrentTutorial, "main");
      EXPECT_EQ(Tooltip().PromptTitleText->GetText(), "TOOLTIP_PROMPTITLE");
      EXPECT_DOUBLE_EQ(Tooltip().PointerArrowImage->GetComponentAlpha(), 0.0);
    }
    // The next case needs a newly built level, since the choice to build the tutorial is made from
    // the values stored before the start.
    StopLevel();
  }
}

// Follows the first button from the opening step to the end, once for each difficulty. The two
// expected lists differ in the hint step alone.
TEST_F(TooltipTest, NextRunsEveryStepOnNormalAndSkipsTheHintOnHard) {
  for (const int Difficulty : {0, 1}) {
    SCOPED_TRACE(Difficulty);
    StartFirstPlaythrough(Difficulty);
    ShowMainStep();
    std::vector<std::string> Steps{Tooltip().CurrentTutorial};
    // Normal needs six presses to reach "none" and hard needs five. The limit ends the loop if a
    // step should ever stop advancing.
    for (int Count = 0; Count < 6 && Tooltip().CurrentTutorial != "none"; ++Count) {
      PressAndSettle("PromptButton1");
      Steps.push_back(Tooltip().CurrentTutorial);
    }
    const std::vector<std::string> Normal{"main", "inventory", "combine", "objective", "hint", "back", "none"};
    const std::vector<std::string> Hard{"main", "inventory", "combine", "objective", "back", "none"};
    EXPECT_EQ(Steps, Difficulty == 0 ? Normal : Hard);
    // The location hears "yes" on leaving the first step and "done" at the end; the presses
    // between them tell it nothing.
    EXPECT_EQ(Answers(), (std::vector<std::string>{"yes", "done"}));
    EXPECT_FALSE(Tooltip().IsVisible());
    StopLevel();
  }
}

TEST_F(TooltipTest, BackStepsReturnAndOnHardTheBackArrowStepReturnsToTheObjective) {
  StartFirstPlaythrough(1);
  ShowMainStep();
  // On hard, four presses lead from main over inventory, combine and objective to back.
  for (int Step = 0; Step < 4; ++Step) PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "back");
  // Going backwards must skip the hint step as well, or a hard game would land on a step it never
  // showed.
  PressAndSettle("PromptButton2");
  EXPECT_EQ(Tooltip().CurrentTutorial, "objective");
  PressAndSettle("PromptButton2");
  PressAndSettle("PromptButton2");
  EXPECT_EQ(Tooltip().CurrentTutorial, "inventory");
  PressAndSettle("PromptButton2");
  EXPECT_EQ(Tooltip().CurrentTutorial, "inventory") << "the inventory step has no Back";
}

// Walks the normal tutorial once. At each change the element of the last step must drop to Z 0
// before or while the next is raised to 151, otherwise two elements would stand out of the
// backdrop.
TEST_F(TooltipTest, EachStepLiftsItsElementAndPlacesTheDialogBesideIt) {
  StartFirstPlaythrough();
  ShowMainStep();
  ExpectNear(DialogOffset(), {0.0, 0.0}, "main: centred");

  PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "inventory");
  EXPECT_EQ(Inventory().GetZIndex(), 151);
  EXPECT_DOUBLE_EQ(Tooltip().PromptButton2->GetComponentAlpha(), 0.0);
  // The unused button is made transparent and also locked, so that its area gives no answer
  // either.
  EXPECT_TRUE(Tooltip().PromptButton2->bLockInteraction);
  const BaseComponent& Strip = *Inventory().GetComponentByName("InventoryMain");
  const Vector4QVL StripBox = Strip.GetComponentDimension();
  // The dialog's centre lies 0.65 prompt widths along x and 0.065 strip heights along y from the
  // strip's centre. With a prompt 400 wide and a strip 1000 high that is 260 and 65.
  ExpectNear(DialogOffset() + ScreenCentre(),
             CentreOf(Strip) + Vec2{0.65 * Prompt().x, 0.065 * StripBox.GetSize().y}, "inventory placement");
  const ImageComponent& Arrow = *Tooltip().PointerArrowImage;
  EXPECT_DOUBLE_EQ(Arrow.GetComponentAlpha(), 1.0);
  EXPECT_NEAR(Arrow.GetComponentRotation(), 180.0, 1e-9) << "pointing left, at the strip";
  const Vector4QVL ArrowBox = Arrow.GetComponentDimension();
  // The arrow moves with the dialog, so the offset is taken off first. What is left is the middle
  // of the left edge of a centred prompt, half a width from the screen centre.
  ExpectNear(ArrowBox.GetCenter() - DialogOffset(), ScreenCentre() + Vec2{-0.5 * Prompt().x, 0.0}, "pointer");

  PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "combine");
  EXPECT_EQ(Inventory().GetZIndex(), 0);
  const BaseComponent& Combine = *Inventory().GetComponentByName("CombineButton");
  EXPECT_EQ(Combine.GetZIndex(), 151);
  EXPECT_DOUBLE_EQ(Tooltip().PromptButton2->GetComponentAlpha(), 1.0);
  EXPECT_FALSE(Tooltip().PromptButton2->bLockInteraction);
  EXPECT_DOUBLE_EQ(Arrow.GetComponentAlpha(), 0.0) << "only the inventory step shows the pointer";
  // A factor of 0.575 is half the prompt plus 0.075, so the near corner of the dialog stays clear
  // of the element's centre. For a 400 by 200 prompt the centres are 230 and 115 apart and the
  // corner is 30 and 15 away.
  ExpectNear(DialogOffset() + ScreenCentre(), CentreOf(Combine) + Prompt() * 0.575, "combine placement");

  PressAndSettle("PromptButton1");
  EXPECT_EQ(Combine.GetZIndex(), 0);
  EXPECT_EQ(Icons().ObjectiveButton->GetZIndex(), 151);
  ExpectNear(DialogOffset() + ScreenCentre(), CentreOf(*Icons().ObjectiveButton) + Prompt() * 0.575, "objective");

  PressAndSettle("PromptButton1");
  EXPECT_EQ(Icons().ObjectiveButton->GetZIndex(), 0);
  EXPECT_EQ(Icons().HintButton->GetZIndex(), 151);

  PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "back");
  EXPECT_EQ(Icons().BackArrowButton->GetZIndex(), 151);
  EXPECT_FALSE(Icons().bBackArrowIsHidden) << "the back step shows the arrow";
  // Same distance as before, but with the sign of y turned, so the dialog lies on the other side
  // of the arrow on that axis.
  ExpectNear(DialogOffset() + ScreenCentre(),
             CentreOf(*Icons().BackArrowButton) + Vec2{0.575 * Prompt().x, -0.575 * Prompt().y}, "back placement");
}

TEST_F(TooltipTest, TheEndHidesTheBackArrowAgainAndAFinishedTutorialSetsUpNothing) {
  StartFirstPlaythrough();
  ShowMainStep();
  for (int Step = 0; Step < 5; ++Step) PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "back");
  PressAndSettle("PromptButton1");
  EXPECT_EQ(Tooltip().CurrentTutorial, "none");
  EXPECT_TRUE(Icons().bBackArrowIsHidden);
  EXPECT_EQ(Icons().BackArrowButton->GetZIndex(), 0);
  EXPECT_FALSE(Tooltip().IsVisible());
  // PressAndSettle waits long enough for a fade-in to follow the fade-out, so an alpha still at 0
  // shows that none was started.
  EXPECT_DOUBLE_EQ(Tooltip().PromptGraphicParent->GetModulate().a, 0.0) << "no step is set up again";
  EXPECT_EQ(Answers(), (std::vector<std::string>{"yes", "done"}));
}

TEST_F(TooltipTest, NoOnTheFirstStepClosesAndTellsLocationOne) {
  StartFirstPlaythrough();
  ShowMainStep();
  Press("PromptButton2");
  // The answer arrives with the press itself, before the prompt has faded out.
  EXPECT_EQ(Answers(), std::vector<std::string>{"no"});
  StepSeconds(0.35);
  EXPECT_FALSE(Tooltip().IsVisible());
  // Refusing leaves the step at "main"; "none" is reached only by finishing.
  EXPECT_EQ(Tooltip().CurrentTutorial, "main");
}

TEST_F(TooltipTest, PressesDuringTheWholePromptsFadeAreIgnored) {
  StartFirstPlaythrough();
  // No time is stepped between this call and the press, so the fade has just begun.
  Tooltip().FadePrompt(true);
  Press("PromptButton1");
  EXPECT_EQ(Tooltip().CurrentTutorial, "main");
  EXPECT_TRUE(Answers().empty());
}

TEST_F(TooltipTest, TheCameraAndAlbumTipsLiftTheirIconAndCallTheirLocationBack) {
  StartFirstPlaythrough();
  // The camera tip reports to its own reference. Here it is the same location that the main
  // tutorial uses, so the answers land in one list.
  Tooltip().SetReferenceToScene2(platform::Ref<BaseGameScene>(Current()));
  Tooltip().FadePromptForCamera();
  StepSeconds(0.35);
  EXPECT_TRUE(Tooltip().IsVisible());
  EXPECT_EQ(Tooltip().CurrentTutorial, "polaroid");
  EXPECT_EQ(Icons().CameraButton->GetZIndex(), 151);
  EXPECT_TRUE(Tooltip().PromptButton2->bLockInteraction);
  // Subtracting puts the dialog on the opposite side on both axes, compared with the combine and
  // objective steps.
  ExpectNear(DialogOffset() + ScreenCentre(), CentreOf(*Icons().CameraButton) - Prompt() * 0.575, "camera tip");
  PressAndSettle("PromptButton2");
  EXPECT_EQ(Tooltip().CurrentTutorial, "polaroid") << "the left-hand button does nothing here";
  PressAndSettle("PromptButton1");
  EXPECT_EQ(Tooltip().CurrentTutorial, "none");
  EXPECT_EQ(Icons().CameraButton->GetZIndex(), 0);
  // A tip has a single step, so it sends "done" without a "yes" before it.
  EXPECT_EQ(Answers(), std::vector<std::string>{"done"});

  // Location 11 never registered: the tip still closes, and nobody is called.
  Tooltip().FadePromptForAlbum();
  StepSeconds(0.35);
  // For the album the picture is lifted, while the dialog is placed from the box of the button.
  EXPECT_EQ(Icons().AlbumImage->GetZIndex(), 151);
  // The camera tip ended with the dialog faded out, so the second tip has to bring the same dialog
  // back to full alpha.
  EXPECT_DOUBLE_EQ(Tooltip().PromptGraphicParent->GetModulate().a, 1.0);
  ExpectNear(DialogOffset() + ScreenCentre(), CentreOf(*Icons().AlbumButton) - Prompt() * 0.575, "album tip");
  PressAndSettle("PromptButton1");
  EXPECT_EQ(Icons().AlbumImage->GetZIndex(), 0);
  EXPECT_FALSE(Tooltip().IsVisible());
  EXPECT_EQ(CountLog("No ReferenceToScene11 to tell done"), 1u);
  EXPECT_EQ(Answers(), std::vector<std::string>{"done"});
}

TEST_F(TooltipTest, AResizeDuringAStepPlacesTheDialogAgainAndKeepsItsElementLifted) {
  StartFirstPlaythrough();
  ShowMainStep();
  for (int Step = 0; Step < 3; ++Step) PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "objective");
  platform::Window::SetSize({1280, 800});
  Level().ScreenManagerNode->ResizeViewport();
  StepFrames(2);
  EXPECT_EQ(Icons().ObjectiveButton->GetZIndex(), 151);
  // The expected place is computed from the boxes after the resize, so a dialog left at its old
  // offset fails here.
  ExpectNear(DialogOffset() + ScreenCentre(), CentreOf(*Icons().ObjectiveButton) + Prompt() * 0.575,
             "objective placement after the resize");
}

// Drawing order and input order are separate: raising an icon's Z changes what is seen, but does
// not let it take taps through the backdrop.
TEST_F(TooltipTest, TheLiftedIconIsDrawnAboveThePromptButThePromptTakesThePressFirst) {
  StartFirstPlaythrough();
  ShowMainStep();
  for (int Step = 0; Step < 4; ++Step) PressAndSettle("PromptButton1");
  ASSERT_EQ(Tooltip().CurrentTutorial, "hint");
  ButtonRectTextureComponent& Hint = *Icons().HintButton;
  EXPECT_TRUE(platform::SceneTree::IsDrawnAbove(Hint, *Tooltip().BlackRect));
  // Tap goes in by screen position and lets the nodes decide who receives it, unlike Press.
  Tap(CentreOf(Hint));
  StepFrames(2);
  EXPECT_EQ(Interface().LabelUINode->MainLabelText->GetText(), "") << "the backdrop took the tap";
  EXPECT_EQ(Tooltip().CurrentTutorial, "hint");
}

}  // namespace
}  // namespace scene_tests
