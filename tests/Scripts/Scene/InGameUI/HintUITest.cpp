/*
 * Drives the hint window inside a running level and checks its paging, solving, fades, picture
 * choice and layout, along with the skip prompt and the full-album message. A test first registers
 * scenes and parts, then starts a continued game, loads a hint set and waits out the fade, because
 * presses made during the fade are dropped. Presses are taps at the centre of a button's current
 * rectangle, so they pass through the input handling. Outcomes are read from the window's fields,
 * the button texts, the puzzle's solve counter and the captured log. Rounds that reuse the window
 * fade it out and wait before loading again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Vec2;

// The accessors look their nodes up on each call, so a test may stop the level and start another
// without keeping a reference into the old one.
class HintUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterLocation(14);
    RegisterPuzzle(53);
    // The panel's parts, so that they can be placed; the hint pictures themselves are missing.
    for (const char* Picture : {"background_label_02.png", "button_label_02.png", "row_label_02.png",
                                "button_label_01.png"}) {
      AddPicture(std::string("Assets/UI/General/") + Picture, 64, 32);
    }
  }

  void StartAtPuzzle() {
    PrepareContinuedGame(53);
    StartInGameLevel();
    // Steps past the lock of the first load, reading its length from SceneManager so that the wait
    // follows the constant.
    StepSeconds(SceneManager::FirstLoadLockTime);
  }

  HintUI& Hints() const { return *Level().InGameUIManagerNode->HintUINode; }
  // Dereferences the cast unchecked, so it may only be called while the current scene is the
  // fixture's puzzle. The tests that start at location 14 don't use it.
  FixturePuzzle& Puzzle() const { return *dynamic_cast<FixturePuzzle*>(Current()); }

  // Opens a set and waits for the fade-in.
  void Open(const std::string& Prefix, int Count, bool bSolve) {
    Hints().LoadHint(Prefix, Count, bSolve);
    // The extra 0.05 s carries the step past the end of the fade, so that the buttons are unlocked
    // and at full alpha when the test goes on.
    StepSeconds(Hints().FadeTime + 0.05);
  }

  ButtonRectDragComponent& Button(const std::string& ID) const {
    // A name that is absent or belongs to another component type gives a null cast and a crash
    // instead of a failed check, so ID must name one of the three buttons.
    return *dynamic_cast<ButtonRectDragComponent*>(Hints().GetComponentByName(ID));
  }
  Vec2 CentreOfButton(const std::string& ID) const { return Button(ID).GetComponentDimension().GetCenter(); }
  std::string TextOf(const std::string& ID) const {
    return dynamic_cast<TextRectComponent*>(Hints().GetComponentByName(ID + "Text"))->GetText();
  }
  // Needs both the unlocked state and an alpha of exactly 1.0, so a button in mid-fade doesn't
  // count as shown. EXPECT_FALSE on it therefore passes on a lock alone or on a lower alpha alone.
  bool IsShown(const std::string& ID) const {
    return !Button(ID).bLockInteraction && Button(ID).GetComponentAlpha() == 1.0;
  }
  void Press(const std::string& ID) { Tap(CentreOfButton(ID)); }
};

TEST_F(HintUITest, TheButtonsFollowThePictureAndTheLastOneSolvesOrCloses) {
  StartAtPuzzle();
  ASSERT_NE(dynamic_cast<FixturePuzzle*>(Current()), nullptr);
  struct Case {
    int Count;
    bool bSolve;
    // One-based number of the picture to page to, which takes one press fewer than its value.
    int Picture;
    const char* Left;
    const char* Right;
  };
  for (const Case Each : {Case{6, true, 1, "HINT_CLOSE", "HINT_NEXT"}, Case{6, true, 2, "HINT_PREV", "HINT_NEXT"},
                          Case{6, true, 6, "HINT_PREV", "HINT_SOLVE"}, Case{7, false, 7, "HINT_PREV", "HINT_CLOSE"},
                          Case{2, false, 1, "HINT_CLOSE", "HINT_NEXT"}}) {
    Open("scene53_hint", Each.Count, Each.bSolve);
    // For {6, true, 6} five presses lead from picture 1 to 6, where the right button turns from
    // HINT_NEXT to HINT_SOLVE. For {7, false, 7} six presses end on HINT_CLOSE instead.
    for (int Step = 1; Step < Each.Picture; ++Step) Press("RightButton");
    EXPECT_EQ(Hints().CurrentHintNumber, Each.Picture);
    EXPECT_EQ(TextOf("LeftButton"), Each.Left) << Each.Count << " " << Each.Picture;
    EXPECT_EQ(TextOf("RightButton"), Each.Right) << Each.Count << " " << Each.Picture;
    EXPECT_TRUE(IsShown("LeftButton"));
    EXPECT_TRUE(IsShown("RightButton"));
    EXPECT_FALSE(IsShown("MiddleButton"));
    Hints().FadeOutWindow();
    // The fade-out has to finish before the next round, since a set loaded while the window is
    // closing doesn't open it.
    StepSeconds(Hints().FadeTime + 0.05);
  }
  // The third case stops on the solving picture without pressing its right button, so the counter
  // must still be 0.
  EXPECT_EQ(Puzzle().SolveCount, 0) << "reading the texts solves nothing";
}

TEST_F(HintUITest, SteppingForwardAndBackLoadsEachPictureAndTheFirstLeftCloses) {
  StartAtPuzzle();
  Open("scene54_hint", 9, true);
  Press("RightButton");
  Press("RightButton");
  EXPECT_EQ(Hints().CurrentHintNumber, 3);
  // The numbered hint pictures aren't added by the fixture, so the logged path shows which picture
  // the window asked for.
  EXPECT_TRUE(LogContains("Assets/UI/InGame/Hints/scene54_hint3.png")) << "a missing picture is reported";
  Press("LeftButton");
  EXPECT_EQ(Hints().CurrentHintNumber, 2);
  Press("LeftButton");
  EXPECT_EQ(Hints().CurrentHintNumber, 1);
  // Separates arriving at picture 1 from closing: the second left press only pages from 2 to 1,
  // and the third one closes.
  EXPECT_TRUE(Hints().bIsWindowOpen);
  Press("LeftButton");
  // The flag drops with the press itself, while the window stays visible until the fade has run
  // out.
  EXPECT_FALSE(Hints().bIsWindowOpen);
  StepSeconds(Hints().FadeTime + 0.05);
  EXPECT_FALSE(Hints().IsVisible());
  EXPECT_TRUE(Button("LeftButton").bLockInteraction);
  EXPECT_EQ(Puzzle().SolveCount, 0);
}

TEST_F(HintUITest, TheLastPictureSolvesOnlyASetThatSolvesAndClosesEither) {
  StartAtPuzzle();
  Open("scene56_hint", 7, false);
  // Six presses reach picture 7 of 7. The seventh press, written apart, acts on the last picture
  // and closes the window.
  for (int Step = 1; Step < 7; ++Step) Press("RightButton");
  Press("RightButton");
  EXPECT_EQ(Puzzle().SolveCount, 0);
  EXPECT_FALSE(Hints().bIsWindowOpen);
  StepSeconds(Hints().FadeTime + 0.05);

  Open("scene53_hint", 6, true);
  // The set before it ended on picture 7, so a page number carried over between sets would show
  // here.
  EXPECT_EQ(Hints().CurrentHintNumber, 1) << "a new set starts at its first picture";
  for (int Step = 1; Step < 6; ++Step) Press("RightButton");
  Press("RightButton");
  EXPECT_EQ(Puzzle().SolveCount, 1);
  EXPECT_FALSE(Hints().bIsWindowOpen);
}

TEST_F(HintUITest, ASinglePictureHasOnlyTheMiddleButton) {
  StartAtPuzzle();
  // The order matters: the counter belongs to one puzzle and adds up over both rounds, so the
  // closing set must come first for the expected 0 and then 1.
  for (const bool bSolve : {false, true}) {
    Open("scene22_hint", 1, bSolve);
    EXPECT_TRUE(IsShown("MiddleButton"));
    EXPECT_FALSE(IsShown("LeftButton"));
    EXPECT_FALSE(IsShown("RightButton"));
    EXPECT_EQ(TextOf("MiddleButton"), bSolve ? "HINT_SOLVE" : "HINT_CLOSE");
    Press("MiddleButton");
    EXPECT_FALSE(Hints().bIsWindowOpen);
    EXPECT_EQ(Puzzle().SolveCount, bSolve ? 1 : 0);
    StepSeconds(Hints().FadeTime + 0.05);
  }
  // The next set of several pictures hides the middle button again.
  Open("scene22_hint", 5, true);
  // A set of one picture ran just before, so this catches a middle button left over from it.
  EXPECT_FALSE(IsShown("MiddleButton"));
  EXPECT_TRUE(IsShown("LeftButton"));
}

TEST_F(HintUITest, AReleaseAnywhereRunsThePressedButtonAndPressesDuringAFadeAreIgnored) {
  StartAtPuzzle();
  // Calls LoadHint directly, because Open would wait out the fade that the next press has to fall
  // into.
  Hints().LoadHint("scene99_hint", 5, true);
  Press("RightButton");
  EXPECT_EQ(Hints().CurrentHintNumber, 1) << "still fading in";
  StepSeconds(Hints().FadeTime + 0.05);

  // Presses on the button and releases near the window's corner, outside the panel. The release
  // belongs to the button that took the press, so it pages on and doesn't count as a tap beside
  // the panel.
  Drag(CentreOfButton("RightButton"), {5.0, 5.0});
  EXPECT_EQ(Hints().CurrentHintNumber, 2);
  EXPECT_TRUE(Hints().bIsWindowOpen) << "the release outside the panel does not close the window";
  // Refers to the live component, so each later read gives the plate's current rectangle, to be
  // compared with the copy in Full.
  const ImageComponent& Plate = *dynamic_cast<ImageComponent*>(Hints().GetComponentByName("RightButtonImage"));
  EXPECT_EQ(Plate.GetComponentDimension(), Button("RightButton").GetComponentDimension())
      << "the plate is back to its size";

  // Direct events: the plate shrinks while pressed and the action waits for the end.
  const Vector4QVL Full = Plate.GetComponentDimension();
  Hints().DragHintButton("RightButton", "start", DragPayload::FromMovement({}));
  EXPECT_LT(Plate.GetComponentDimension().GetSize().x, Full.GetSize().x);
  Hints().DragHintButton("RightButton", "moved", DragPayload::FromMovement({40.0, 0.0}));
  // Neither the start nor the movement may page. Only the end event runs the action, which takes
  // the number from 2 to 3.
  EXPECT_EQ(Hints().CurrentHintNumber, 2);
  Hints().DragHintButton("RightButton", "end", DragPayload::FromMovement({}));
  EXPECT_EQ(Hints().CurrentHintNumber, 3);
  EXPECT_EQ(Plate.GetComponentDimension(), Full);
  Hints().DragHintButton("RightButton", "end", DragPayload::FromMovement({}));
  EXPECT_EQ(Hints().CurrentHintNumber, 3) << "an end without its press does nothing";
}

TEST_F(HintUITest, TapsOnThePanelKeepTheWindowAndTapsBesideItCloseIt) {
  StartAtPuzzle();
  Open("scene136_hint", 5, true);
  const Vector4QVL Panel = Hints().GetComponentByName("HintBackground")->GetComponentDimension();
  Tap({Panel.X + 10.0, Panel.Y + 10.0});
  EXPECT_TRUE(Hints().bIsWindowOpen);
  // Half of the panel's left edge lies in the free strip to its left. In a window 1920 wide the
  // edge is near 355, which puts the tap near 178.
  Tap({Panel.X / 2.0, Panel.GetCenter().y});
  EXPECT_FALSE(Hints().bIsWindowOpen);
  EXPECT_EQ(Puzzle().SolveCount, 0);
}

TEST_F(HintUITest, AHintAskedForWhileClosingLeavesItClosingAndTheNextOneOpens) {
  StartAtPuzzle();
  Open("scene140_hint", 6, true);
  Press("RightButton");
  ASSERT_TRUE(Hints().FadeOutWindow());
  Hints().LoadHint("scene140_hint", 6, true);
  // The press had moved to picture 2, so a 1 shows that the new set was taken over even though the
  // window goes on closing.
  EXPECT_EQ(Hints().CurrentHintNumber, 1);
  EXPECT_TRUE(Button("LeftButton").bLockInteraction) << "a closing window keeps its buttons locked";
  StepSeconds(Hints().FadeTime + 0.05);
  EXPECT_FALSE(Hints().IsVisible());
  EXPECT_FALSE(Hints().bIsWindowOpen);
  EXPECT_TRUE(Button("RightButton").bLockInteraction);

  // With the fade-out finished, the same set opens normally and its buttons unlock again.
  Open("scene140_hint", 6, true);
  EXPECT_TRUE(Hints().IsVisible());
  EXPECT_TRUE(IsShown("RightButton"));
  EXPECT_FALSE(IsShown("MiddleButton"));
}

TEST_F(HintUITest, TheColourBlindPicturesAreShownOnlyForASetThatHasThem) {
  StartAtPuzzle();
  struct Case {
    bool bSetHasVariant;
    bool bColourBlindMode;
    const char* Shown;
  };
  for (const Case Each : {Case{true, true, "scene23_hint2_cb.png"}, Case{true, false, "scene23_hint2.png"},
                          Case{false, true, "scene23_hint2.png"}}) {
    Store().SetValueInConfig("ColorBlindMode", Each.bColourBlindMode);
    Hints().LoadHint("scene23_hint", 7, true, Each.bSetHasVariant);
    StepSeconds(Hints().FadeTime + 0.05);
    // Two cases ask for the same plain picture, so the check compares with the count before the
    // press instead of expecting one line in total. The plain name isn't part of the _cb name, so
    // the two can't be mistaken for each other.
    const size_t Before = CountLog(Each.Shown);
    Press("RightButton");
    EXPECT_EQ(CountLog(Each.Shown), Before + 1) << Each.Shown << " is the picture asked for";
    Hints().FadeOutWindow();
    StepSeconds(Hints().FadeTime + 0.05);
  }
}

TEST_F(HintUITest, SolveOutsideAPuzzleOnlyWarnsAndTheWindowStillCloses) {
  // Location 14 is no puzzle, so there is a scene but nothing in it that can be solved.
  PrepareContinuedGame(14);
  StartInGameLevel();
  StepSeconds(SceneManager::FirstLoadLockTime);
  Open("scene53_hint", 1, true);
  Press("MiddleButton");
  EXPECT_EQ(CountLog("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene!"), 1u);
  EXPECT_FALSE(Hints().bIsWindowOpen);

  StepSeconds(Hints().FadeTime + 0.05);

  Open("scene53_hint", 6, true);
  // Leaves the game without a current scene while the window is open, which leads to the other
  // warning.
  Scenes().UnloadScene(-1);
  Hints().CallSolvedPuzzleOnSceneReference();
  EXPECT_EQ(CountLog("WARNING: CurrentLoadedScene == null"), 1u);
  EXPECT_FALSE(Hints().bIsWindowOpen) << "the solve button closes the window without a scene too";
  // Warnings that come through the scene manager end in this suffix, as the one from the skip
  // prompt does, so its absence shows who made the check.
  EXPECT_FALSE(LogContains("in SceneManager")) << "the hint window checks the scene itself";
}

TEST_F(HintUITest, TheSkipPromptsYesOutsideAPuzzleSolvesNothingAndCloses) {
  PrepareContinuedGame(14);
  StartInGameLevel();
  StepSeconds(SceneManager::FirstLoadLockTime);
  PromptPuzzleSkipUI& Prompt = *Level().InGameUIManagerNode->PromptPuzzleSkipUINode;
  EXPECT_FALSE(Prompt.IsVisible());
  // Two rounds tell a warning given on each yes, counted twice below, from the one for fetching
  // the reference, which must appear once only.
  for (int Round = 0; Round < 2; ++Round) {
    Prompt.FadePrompt(true);
    StepSeconds(Prompt.PromptFadeAnimTime + 0.05);
    Tap(Prompt.PromptButton1->GetComponentDimension().GetCenter());
    // Read straight after the tap: the yes has already started the fade-out, and the prompt is
    // gone once that has run.
    EXPECT_TRUE(Prompt.bIsPromptFading) << Round;
    StepSeconds(Prompt.PromptFadeAnimTime + 0.05);
    EXPECT_FALSE(Prompt.IsVisible()) << Round;
  }
  EXPECT_EQ(CountLog("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene! in SceneManager"), 2u);
  // The prompt is built before the scene manager and fetches it on its first yes.
  EXPECT_EQ(CountLog("WARNING: SceneManagerRef == null in prompt, setting"), 1u);
  EXPECT_FALSE(LogContains("ERROR: SceneManagerRef is still null!"));
}

TEST_F(HintUITest, ASetWithoutPicturesIsRefused) {
  StartAtPuzzle();
  Open("scene53_hint", 6, true);
  // Zero and a negative count are both turned away before anything is stored, so the open set
  // keeps its prefix and its six pictures.
  for (const int Count : {0, -3}) {
    Hints().LoadHint("broken_hint", Count, true);
    EXPECT_EQ(Hints().HintImagePrefix, "scene53_hint") << Count;
    EXPECT_EQ(Hints().NumberOfHints, 6);
  }
  EXPECT_EQ(CountLog("ERROR: LoadHint of HintUI needs at least one picture"), 2u);
}

TEST_F(HintUITest, TheTitlePlateIsWiderForLanguagesWithLongerTitles) {
  struct Case {
    const char* Language;
    bool bWide;
  };
  double EnglishWidth = 0.0;
  for (const Case Each : {Case{"English", false}, Case{"Russian", true}, Case{"Spanish", true},
                          Case{"Italian", true}, Case{"German", false}}) {
    StartAtPuzzle();
    Store().SetValueInConfig("Language", std::string(Each.Language));
    // The language changes while the level is running, so the layout is run again before the title
    // is measured.
    Hints().HandleResize();
    const Vector4QVL Panel = Hints().GetComponentByName("HintBackground")->GetComponentDimension();
    const double Width = Hints().GetComponentByName("HintTitle")->GetComponentDimension().GetSize().x;
    // Measured against the panel's width, so the expected share doesn't depend on the window size.
    EXPECT_NEAR(Width / Panel.GetSize().x, Each.bWide ? 0.45 : 0.25, 1e-6) << Each.Language;
    if (EnglishWidth == 0.0) EnglishWidth = Width;
    StopLevel();
  }
  EXPECT_GT(EnglishWidth, 0.0);
}

TEST_F(HintUITest, ThePanelHasItsAspectAndSpansMostOfTheHeight) {
  for (const platform::Vec2i Window : {platform::Vec2i{1920, 1080}, platform::Vec2i{1280, 800}}) {
    // Set before the level starts, so that the panel is built for this window.
    platform::Window::SetSize(Window);
    StartAtPuzzle();
    const Vector4QVL Panel = Hints().GetComponentByName("HintBackground")->GetComponentDimension();
    EXPECT_NEAR(Panel.GetSize().x / Panel.GetSize().y, 1.3, 1e-3) << Window.x;
    // Only at this size can fractions of the window be compared directly: left 355.2, top 54 and
    // bottom about 1000. That makes the panel about 946 high and, at 1.3, about 1230 wide.
    if (Window.x == 1920) {
      // A 16:9 window is the interface screen itself.
      EXPECT_NEAR(Panel.X, 0.185 * 1920.0, 1.0);
      EXPECT_NEAR(Panel.Y, 0.05 * 1080.0, 1.0);
      EXPECT_NEAR(Panel.W, 0.926 * 1080.0, 1.0);
    }
    EXPECT_EQ(Hints().GetComponentByName("WindowForeground")->GetComponentDimension(), Panel);
    StopLevel();
  }
}

TEST_F(HintUITest, AFullAlbumTellsThePlayerOnTheLabel) {
  // Stored before the start, so the camera comes up with 24 photos, the count at which it takes no
  // more.
  StoreInMain({{"NumberOfScreenshots", 24}});
  StartAtPuzzle();
  CameraUI& Camera = *Level().InGameUIManagerNode->CameraUINode;
  Camera.TakeScreenshot();
  EXPECT_EQ(Camera.NumberOfScreenshots, 24);
  const LabelUI& Label = *Level().InGameUIManagerNode->LabelUINode;
  EXPECT_EQ(Label.MainLabelText->GetText(), "INGAMETEXT_678");
  StepSeconds(3.9);
  EXPECT_GT(Label.MainLabelText->GetComponentAlpha(), 0.0) << "held for 4 seconds";
  // Now 5.4 s after the message appeared, which is past the 4 s hold and the fade that follows it.
  StepSeconds(1.5);
  EXPECT_DOUBLE_EQ(Label.MainLabelText->GetComponentAlpha(), 0.0);
}

}  // namespace
}  // namespace scene_tests
