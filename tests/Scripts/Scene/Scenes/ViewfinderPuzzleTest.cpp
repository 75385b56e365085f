/*
 * Drives Scene94, a viewfinder whose arrows turn a reel of six slides. Enter stores the given
 * puzzle values before the scene loads, so a test picks its starting slide that way; arrow presses
 * then start a turn, and FinishTurn steps past its end. The tests watch WhichSlideIsLoaded, which
 * changes when a turn begins, and bIsAnimatingSlides, which stays set until it ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Scene/Scenes/Scene94.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int ViewfinderRoom = 76;

class ViewfinderPuzzleTest : public PuzzleSceneTest {
 protected:
  // With no argument nothing new is stored, so the scene starts from whatever an earlier visit
  // left on disk.
  Scene94* Enter(const std::map<std::string, Variant>& Puzzle = {}) {
    StoreInPuzzle(Puzzle);
    return EnterPuzzle<Scene94>(94, {ViewfinderRoom});
  }

  void PressArrow(const std::string& ButtonID) { Tap(CentreOfComponent(ButtonID)); }
  // Returns -1 for a missing component, so absence is not confused with an arrow faded out to 0.
  double AlphaOf(const std::string& ID) const {
    const BaseComponent* Component = Current()->GetComponentByName(ID);
    return Component != nullptr ? Component->GetComponentAlpha() : -1.0;
  }
  // The extra 0.1 s makes sure that the last frame of the turn has passed, since presses during a
  // turn are ignored.
  void FinishTurn() { StepSeconds(Scene94::SlideAnimationTime + 0.1); }
};

TEST_F(ViewfinderPuzzleTest, EnteringMarksTheViewfinderSeenOnceAndShowsTheStoredSlide) {
  StoreInMain({{"2_ViewfinderSeen", "no"}});
  Scene94* Viewfinder = Enter({{"s94_slide", 4}});
  ASSERT_NE(Viewfinder, nullptr);
  EXPECT_EQ(ReadMainFromDisk("2_ViewfinderSeen"), Variant("yes"));
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 4);
  EXPECT_TRUE(Viewfinder->DoesComponentExistByName("SlideImage4"));
  EXPECT_FALSE(Viewfinder->DoesComponentExistByName("SlideImage1"));
}

TEST_F(ViewfinderPuzzleTest, AStoredSlideOutsideTheReelOrOfAnotherKindFallsBackSafely) {
  struct Case {
    Variant Stored;
    int Shown;
  };
  // Whole numbers are clamped to the reel, 9 to slide 6 and -3 to slide 1, while a text or a
  // fraction is not converted and gives slide 1.
  for (const Case& Each : {Case{Variant(9), 6}, Case{Variant(-3), 1}, Case{Variant("3"), 1}, Case{Variant(2.5), 1}}) {
    Scene94* Viewfinder = Enter({{"s94_slide", Each.Stored}});
    ASSERT_NE(Viewfinder, nullptr);
    EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, Each.Shown) << Each.Stored.ToDisplayString();
    StopLevel();
  }
}

TEST_F(ViewfinderPuzzleTest, TheArrowsTurnTheReelOneSlideAtATimeAndStopAtItsEnds) {
  Scene94* Viewfinder = Enter({{"s94_slide", 1}});
  ASSERT_NE(Viewfinder, nullptr);
  EXPECT_EQ(AlphaOf("LeftArrowNormal"), 0.0) << "no slide before the first";
  PressArrow("LeftArrowButton");
  StepFrames(2);
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 1);
  EXPECT_FALSE(Viewfinder->bIsAnimatingSlides);

  PressArrow("RightArrowButton");
  StepFrames(1);
  // One frame into the turn the new number already counts, although the old image is still moving
  // out.
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 2);
  EXPECT_TRUE(Viewfinder->bIsAnimatingSlides);
  PressArrow("RightArrowButton");
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 2) << "a press during the turn is ignored";
  FinishTurn();
  EXPECT_FALSE(Viewfinder->bIsAnimatingSlides);
  EXPECT_FALSE(Viewfinder->DoesComponentExistByName("SlideImage1")) << "the slide that left is removed";
  EXPECT_NEAR(AlphaOf("LeftArrowNormal"), 1.0, 1e-6);

  // Slides 3 to 6 are reached one press at a time, each turn finished first, because a press made
  // too early would be lost and the count would fall behind.
  for (int Slide = 3; Slide <= Scene94::NumSlides; ++Slide) {
    PressArrow("RightArrowButton");
    FinishTurn();
    EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, Slide);
  }
  EXPECT_NEAR(AlphaOf("RightArrowNormal"), 0.0, 1e-6) << "no slide after the last";
  PressArrow("RightArrowButton");
  FinishTurn();
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, Scene94::NumSlides);

  PressArrow("LeftArrowButton");
  FinishTurn();
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 5);
  EXPECT_NEAR(AlphaOf("RightArrowNormal"), 1.0, 1e-6);
  // The slide that turned back in must end upright, with no rotation left over from the animation.
  EXPECT_NEAR(Viewfinder->GetComponentByName("SlideImage5")->GetComponentRotation(), 0.0, 1e-6);
}

TEST_F(ViewfinderPuzzleTest, AReleaseAfterAPressRefusedDuringATurnDoesNotTurnAgain) {
  Scene94* Viewfinder = Enter({{"s94_slide", 2}});
  ASSERT_NE(Viewfinder, nullptr);
  PressArrow("RightArrowButton");
  StepFrames(1);
  // Sends the two halves of a press separately: the start falls within the turn and is refused,
  // the end arrives after it. An end without an accepted start must not turn the reel, so it stays
  // on 3.
  Viewfinder->TapOnArrow("RightArrowButton", "start", {});
  FinishTurn();
  Viewfinder->TapOnArrow("RightArrowButton", "end", {});
  StepFrames(1);
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 3);
  EXPECT_FALSE(Viewfinder->bIsAnimatingSlides);
}

TEST_F(ViewfinderPuzzleTest, LeavingMidTurnStoresTheNewSlideAndTheNextVisitStartsOnIt) {
  Scene94* Viewfinder = Enter({{"s94_slide", 3}});
  ASSERT_NE(Viewfinder, nullptr);
  PressArrow("LeftArrowButton");
  StepFrames(1);
  ASSERT_TRUE(Viewfinder->bIsAnimatingSlides);
  Icons().TapOnBackArrow("");
  // The turn from 3 to 2 is still running, yet the stored value is already the target slide.
  EXPECT_EQ(PuzzleValueOnDisk("s94_slide"), Variant(2));
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), ViewfinderRoom);
  StopLevel();
  EXPECT_EQ(Enter()->WhichSlideIsLoaded, 2);
}

TEST_F(ViewfinderPuzzleTest, TheArrowsAreHiddenFromCameraPhotosAndSolvingOnlyLogs) {
  Scene94* Viewfinder = Enter();
  ASSERT_NE(Viewfinder, nullptr);
  // False hides the arrows and true brings them back, so the flag means visible, not hidden.
  Viewfinder->SetVisibilityOfComponentsToBeHiddenForScreenshot(false);
  for (const char* ID : {"LeftArrowNormal", "LeftArrowPressed", "RightArrowNormal", "RightArrowPressed"}) {
    EXPECT_FALSE(Viewfinder->GetComponentByName(ID)->IsVisible()) << ID;
  }
  Viewfinder->SetVisibilityOfComponentsToBeHiddenForScreenshot(true);
  Viewfinder->SolvePuzzle();
  EXPECT_TRUE(LogContains("Solve puzzle called on Scene94"));
  // Nothing was stored, so the reel started on slide 1, and solving must leave it there.
  EXPECT_EQ(Viewfinder->WhichSlideIsLoaded, 1);
}

}  // namespace
}  // namespace puzzle_tests
