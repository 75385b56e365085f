/*
 * Drives the photo map puzzle, Scene55, with real presses, drags and hint requests, then checks
 * pins, strings, locks, labels and saved values. A test usually stores values for the main game or
 * the puzzle, calls Enter(), acts on the scene and reads back its state, the log or the disk.
 * Photos are numbered from 1 in names and calls, but the arrays Photos, WhichImagesAreSolved and
 * bIsImageLifted start at 0. Positions are stored as shares of the map and compared on screen
 * after conversion by the scene, so the helpers must be called while the scene is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/Scene55.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// The room handed to EnterPuzzle, and the one the back arrow is expected to lead to.
constexpr int ArchiveRoom = 46;

// With these values no photo is held back from locking by an unread report. Tests that need some
// photo to stay movable store fewer of them.
const std::map<std::string, Variant> AllReportsRead{{"1_FaxMachine", "yes"},   {"1_Missing1Seen", "yes"},
                                                    {"1_Missing2Seen", "yes"}, {"1_Missing3Seen", "yes"},
                                                    {"1_Missing4Seen", "yes"}, {"1_Missing5Seen", "yes"}};

// Every photo on its place as saved, but photo Off a little over half its radius off to the right.
std::map<std::string, Variant> PlacesWithOneOff(int Off, double ShareOfRadius) {
  // Off counts from 1 and the shift goes to the right only. PlacesWithOneOff(2, 2.0) stores photo
  // 2 two whole radii off, outside its radius, while the rest lie on their places.
  std::map<std::string, Variant> Stored;
  for (int ImageNum = 1; ImageNum <= Scene55::NumImages; ++ImageNum) {
    const Scene55::Photo& Each = Scene55::Photos[ImageNum - 1];
    Vec2 Pin = Each.CompletePosition;
    if (ImageNum == Off) Pin.x += Each.Radius * ShareOfRadius;
    Stored["s55_image" + std::to_string(ImageNum)] = PuzzleSaveValues::PointText(Pin, '_');
  }
  return Stored;
}

// Fixture that opens the map and translates between photo numbers, shares of the map and screen
// positions.
class PhotoMapPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_paper_01", "sfx_puzzle_paper_02"});
    AddIconBarPictures();
  }
  // The platform name is shared state that outlives a scene. Without the reset, a test that sets
  // it to Android would leave the next one with the plainer rendering.
  void TearDown() override {
    platform::SystemInfo::ResetForTests();
    PuzzleSceneTest::TearDown();
  }

  Scene55* Enter() { return EnterPuzzle<Scene55>(55, {ArchiveRoom}); }
  // The cast result is dereferenced unchecked, so this and the helpers built on it need Scene55 to
  // be the current scene. That is why the tests assert the result of Enter() before they go on.
  Scene55& Map() const { return *dynamic_cast<Scene55*>(Current()); }
  std::string Shown() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }
  // Emptied before an action so that a later check of Shown() cannot pass on text left by an
  // earlier one.
  void ClearLabel() const { Level().InGameUIManagerNode->LabelUINode->MainLabelText->SetText(""); }
  // Gives the place in the same coordinates as GetPinPosition, so the two can be subtracted or
  // compared directly.
  Vec2 PlaceOf(int ImageNum) const { return Map().GetXYForLeadingTop(Scene55::Photos[ImageNum - 1].CompletePosition); }
  // The radius is a share of the map's width, hence the width conversion. The result can be added
  // to a screen x.
  double RadiusOf(int ImageNum) const { return Map().GetAbsWidthForRelWidth(Scene55::Photos[ImageNum - 1].Radius); }
  // A real drag that grabs the photo a little below its pin and moves the pin by Delta.
  void DragPhoto(int ImageNum, Vec2 Delta) {
    // The same offset is in the start and the end of the drag, so it cancels out and the pin moves
    // by exactly Delta.
    const Vec2 Grab = Map().GetPinPosition(ImageNum) + Vec2{0.0, 40.0};
    Drag(Grab, Grab + Delta, 8);
    // Gives the photo time to be put down before the caller looks at it.
    StepSeconds(0.3);
  }
  // The way is measured from where the pin is now, so it also works after earlier drags.
  void DragPhotoTo(int ImageNum, Vec2 Target) { DragPhoto(ImageNum, Target - Map().GetPinPosition(ImageNum)); }
  // Whether the string's segment is drawn through the mask, in every layer.
  bool IsCut(int FirstPin, int LastPin, int Segment) const {
    // True needs a material on the image of all four angles; a single plain layer gives false. A
    // missing image also gives false, but fails the test as well, so EXPECT_FALSE(IsCut(...))
    // cannot pass quietly on a segment that does not exist.
    bool bAllCut = true;
    for (const int Angle : {0, 90, 180, 270}) {
      auto* Image = dynamic_cast<ImageComponent*>(
          Current()->GetComponentByName(Scene55::GetYarnIDForParams(FirstPin, LastPin, Segment, Angle)));
      EXPECT_NE(Image, nullptr);
      bAllCut = bAllCut && Image != nullptr && Image->BaseImage && Image->BaseImage->GetMaterial() != nullptr;
    }
    return bAllCut;
  }
  // Text that cannot be parsed gives (-1, -1), which lies outside the map, so a comparison with a
  // real position fails instead of the test crashing on an empty optional.
  Vec2 StoredPin(int ImageNum) const {
    return PuzzleSaveValues::ParsePointText(PuzzleValueOnDisk("s55_image" + std::to_string(ImageNum)).AsString(), '_')
        .value_or(Vec2{-1.0, -1.0});
  }
};

TEST_F(PhotoMapPuzzleTest, ANewMapShowsThePhotosAtTheirStartsAndNineStringsBetweenTheirPins) {
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  EXPECT_NEAR(Board->GetPinPosition(1).x, Board->GetXYForLeadingTop({0.29, 0.59}).x, 0.5);
  EXPECT_NEAR(Board->GetPinPosition(1).y, Board->GetXYForLeadingTop({0.29, 0.59}).y, 0.5);
  for (const bool bLocked : Board->WhichImagesAreSolved) EXPECT_FALSE(bLocked);
  // The length of one string segment, as a share of the map's width.
  const double Segment = Board->GetAbsWidthForRelWidth(0.035);
  for (int Yarn = 0; Yarn < Scene55::NumYarn; ++Yarn) {
    const auto& Line = Scene55::AllLinesToDraw[Yarn];
    const double Length = Board->GetPinPosition(Line[0]).DistanceTo(Board->GetPinPosition(Line[1]));
    const int Count = Board->GetYarnSegmentCount(Yarn);
    // Whole segments that fit, plus one for the rest. A string 100 long with segments of 30 has 3
    // + 1 = 4, numbered 0 to 3.
    EXPECT_EQ(Count, static_cast<int>(Length / Segment) + 1) << Yarn;
    // Segments count from 0, so Count - 1 is the last one and Count must not exist.
    EXPECT_TRUE(Board->DoesComponentExistByName(Scene55::GetYarnIDForParams(Line[0], Line[1], Count - 1, 270)));
    EXPECT_FALSE(Board->DoesComponentExistByName(Scene55::GetYarnIDForParams(Line[0], Line[1], Count, 0)));
  }
  EXPECT_TRUE(Board->DoesComponentExistByName("yarn_1to4_shadow"));
}

TEST_F(PhotoMapPuzzleTest, StringsFollowADraggedPhotoAndOnlyTheirLastSegmentIsCut) {
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  // Index 8 in the list of strings is the one between photos 5 and 6.
  const int Before = Board->GetYarnSegmentCount(8);
  // With more than two segments the first and the last are different images, and the string has
  // room to shrink.
  ASSERT_GT(Before, 2);
  EXPECT_TRUE(IsCut(5, 6, Before - 1));
  EXPECT_FALSE(IsCut(5, 6, 0));
  // Photo 5 right up to photo 6: the string 5-6 is a single cut segment.
  const Vec2 Towards = Board->GetPinPosition(6) - Board->GetPinPosition(5);
  // One hundredth of the gap remains, which is shorter than a segment, so the count becomes 0 + 1
  // = 1.
  DragPhoto(5, Towards * 0.99);
  EXPECT_EQ(Board->GetYarnSegmentCount(8), 1);
  EXPECT_TRUE(IsCut(5, 6, 0));
  EXPECT_FALSE(Board->DoesComponentExistByName(Scene55::GetYarnIDForParams(5, 6, 1, 0)))
      << "the segments past the new end are removed";
  // And back: the former last segment is whole again.
  DragPhoto(5, Towards * -0.99);
  EXPECT_EQ(Board->GetYarnSegmentCount(8), Before);
  EXPECT_FALSE(IsCut(5, 6, 0));
  EXPECT_TRUE(IsCut(5, 6, Before - 1));
  // Neither message may appear while segments are removed and created again during the two drags.
  EXPECT_FALSE(LogContains("didn't find yarn index")) << LogText();
  EXPECT_FALSE(LogContains("YarnSegmentImage == null")) << LogText();
  // Two drags were made, and each one plays both sounds once.
  EXPECT_EQ(CountPlays("sfx_puzzle_paper_02"), 2u);
  EXPECT_EQ(CountPlays("sfx_puzzle_paper_01"), 2u);
}

TEST_F(PhotoMapPuzzleTest, APhotoLocksNearItsPlaceOnlyOnceItsReportWasRead) {
  // This one report frees photo 6 for locking; the photo 4 used below belongs to another.
  StoreInMain({{"1_Missing1Seen", "yes"}});
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  // Photo 4's report is unread: it stays movable even right on its place.
  DragPhotoTo(4, PlaceOf(4));
  EXPECT_FALSE(Board->WhichImagesAreSolved[3]);
  // Photo 6 within its radius but not half of it: not locked.
  DragPhotoTo(6, PlaceOf(6) + Vec2{RadiusOf(6) * 0.7, 0.0});
  EXPECT_FALSE(Board->WhichImagesAreSolved[5]);
  DragPhotoTo(6, PlaceOf(6) + Vec2{RadiusOf(6) * 0.3, 0.0});
  EXPECT_TRUE(Board->WhichImagesAreSolved[5]);
  // Read after the lock, so the exact comparison below tells whether the next drag moved the pin
  // at all.
  const Vec2 Locked = Board->GetPinPosition(6);
  ClearLabel();
  DragPhoto(6, {-200.0, 0.0});
  EXPECT_EQ(Board->GetPinPosition(6), Locked) << "a locked photo stays";
  EXPECT_EQ(Shown(), "INGAMETEXT_806");
  EXPECT_FALSE(Board->bIsMapComplete);

  // Leaving by the back arrow writes the pins to disk, so the saved values can be checked from
  // here on.
  Icons().TapOnBackArrow("");
  // The photo was dropped 0.3 of its radius to the right, yet the text is that of its place.
  EXPECT_EQ(PuzzleValueOnDisk("s55_image6"), Variant("0.652_0.768")) << "a locked photo is saved on its place";
  // Photo 4 never locked, so the position it was dropped at is saved. The tolerance covers the
  // rounding of the stored text.
  EXPECT_NEAR(StoredPin(4).x, Scene55::Photos[3].CompletePosition.x, 0.0015) << "the raw position";
  // Photo 1 was not touched and is saved at its start.
  EXPECT_EQ(PuzzleValueOnDisk("s55_image1"), Variant("0.29_0.59"));
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), ArchiveRoom);
}

TEST_F(PhotoMapPuzzleTest, TheMapCompletesWithAllPinsWithinTheirRadiiLockedOrNot) {
  StoreInMain(AllReportsRead);
  // Two radii off leaves photo 2 as the single one that keeps the map from being complete on
  // entry.
  StoreInPuzzle(PlacesWithOneOff(2, 2.0));
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  // Photos stored on their places are locked on loading, while the misplaced one is not.
  EXPECT_FALSE(Board->WhichImagesAreSolved[1]);
  EXPECT_TRUE(Board->WhichImagesAreSolved[0]);
  // Dropped at 0.7 of its radius: in place, not locked, and the map is complete.
  DragPhotoTo(2, PlaceOf(2) + Vec2{RadiusOf(2) * 0.7, 0.0});
  EXPECT_TRUE(Board->bIsMapComplete);
  EXPECT_EQ(ReadMainFromDisk("1_MapSolved"), Variant("yes"));
  // Completing the map locks every photo, including photo 2, which lies too far off to lock by
  // itself.
  for (const bool bLocked : Board->WhichImagesAreSolved) EXPECT_TRUE(bLocked);
  ClearLabel();
  // On a complete map a drag gives a different text from the one a single locked photo gives.
  DragPhoto(3, {100.0, 0.0});
  EXPECT_EQ(Shown(), "I've already put this map together.");
  // A long wait, so that a delayed change of scene would show up.
  StepSeconds(5.0);
  EXPECT_EQ(CurrentSceneNum(), 55) << "the map has no automatic return";
  Icons().TapOnHome("");
  // Dropped at 0.7 of its radius, photo 2 is still saved on its place because the map was
  // complete.
  EXPECT_EQ(PuzzleValueOnDisk("s55_image2"), Variant("0.456_0.542")) << "a complete map saves the places";
}

TEST_F(PhotoMapPuzzleTest, OnHardDifficultyNothingLocksAndRawPositionsAreSaved) {
  StoreInMain(AllReportsRead);
  // With this setting neither the stored places nor the drop below lock a photo, although all
  // reports were read.
  StoreInMain({{"Difficulty", 1}});
  StoreInPuzzle(PlacesWithOneOff(5, 1.5));
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  for (const bool bLocked : Board->WhichImagesAreSolved) EXPECT_FALSE(bLocked);
  DragPhotoTo(5, PlaceOf(5));
  EXPECT_FALSE(Board->WhichImagesAreSolved[4]);
  // All photos now lie on their places, but the map is not complete on this difficulty, and
  // leaving stores "no".
  EXPECT_FALSE(Board->bIsMapComplete);
  Icons().TapOnBackArrow("");
  EXPECT_EQ(ReadMainFromDisk("1_MapSolved"), Variant("no"));
  EXPECT_NEAR(StoredPin(5).x, Scene55::Photos[4].CompletePosition.x, 0.0015);
  // The tolerance tells the two apart. The raw 0.79375 rounds to 0.794, which is 0.00025 off,
  // while the 0.793 of the saved place would be 0.00075 off and fail.
  EXPECT_NEAR(StoredPin(1).x, 0.79375, 0.0006) << "the raw position, not the place as saved";
  EXPECT_NE(PuzzleValueOnDisk("s55_image1"), Variant("0.793_0.320"));
}

TEST_F(PhotoMapPuzzleTest, HintStepsMoveTheLastMisplacedPhotoWhoseReportWasRead) {
  // No report is stored yet, so the first hint finds no photo it may move and gives a text
  // instead.
  StoreInMain({{"Act", 1}, {"1_PowerOn", "yes"}});
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  ClearLabel();
  Icons().TapOnHint("");
  EXPECT_EQ(Shown(), "INGAMETEXT_1") << "no report read yet";
  // The first scene is closed before more values are stored, so that the second Enter() loads
  // them.
  StopLevel();

  // These two reports belong to photos 2 and 5. Both are misplaced, and the hint takes the one
  // with the higher number first.
  StoreInMain({{"1_Missing3Seen", "yes"}, {"1_Missing4Seen", "yes"}});
  Board = Enter();
  ASSERT_NE(Board, nullptr);
  Icons().TapOnHint("");
  EXPECT_TRUE(Board->bIsAnimatingPictureForHint);
  StepSeconds(0.5);
  // Asked for in the middle of a move. If it were accepted, photo 2 would leave its start, which
  // is checked further down.
  Board->SolvePuzzle();
  const Vec2 Halfway = Board->GetPinPosition(5);
  EXPECT_GT(Halfway.DistanceTo(PlaceOf(5)), 1.0);
  EXPECT_GT(Halfway.DistanceTo(Board->GetXYForLeadingTop({0.55, 0.72})), 1.0) << "photo 5 is on its way";
  // Makes 1.1 seconds since the hint, enough for the move to end.
  StepSeconds(0.6);
  EXPECT_FALSE(Board->bIsAnimatingPictureForHint);
  EXPECT_NEAR(Board->GetPinPosition(5).DistanceTo(PlaceOf(5)), 0.0, 1.0);
  // A photo moved by a hint is locked on arrival, just like one dropped there.
  EXPECT_TRUE(Board->WhichImagesAreSolved[4]);
  EXPECT_NEAR(Board->GetPinPosition(2).x, Board->GetXYForLeadingTop({0.59, 0.25}).x, 0.5)
      << "the request during the move was ignored";
  Board->SolvePuzzle();
  StepSeconds(1.1);
  EXPECT_TRUE(Board->WhichImagesAreSolved[1]) << "the next step takes photo 2";
  const double Segment = Board->GetAbsWidthForRelWidth(0.035);
  const double Length = Board->GetPinPosition(2).DistanceTo(Board->GetPinPosition(5));
  // Index 4 is the string between photos 2 and 5. Both have moved, so its count must follow from
  // their new distance.
  EXPECT_EQ(Board->GetYarnSegmentCount(4), static_cast<int>(Length / Segment) + 1) << "the strings followed";
  ClearLabel();
  // Both photos with a read report are in place now, so the hint has nothing left to move and
  // gives the text again.
  Board->SolvePuzzle();
  EXPECT_EQ(Shown(), "INGAMETEXT_1");
}

// A photo held while a hint moves it or another photo: once it is let go, every photo lies at its
// own size without its lift shadow, no hint move runs and the map takes the next press.
TEST_F(PhotoMapPuzzleTest, APhotoHeldThroughAHintIsPutDownOnceAndTheMapTakesTheNextPress) {
  struct Case {
    const char* What;
    // Photos not listed here are stored on their places.
    std::map<int, double> Off;  // shares of their radii that photos lie off their places
    int Held;
    // Ends with the photo held; gives where.
    std::function<Vec2(int Held)> Play;
    // Whether the map is complete at the end, which also chooses the last check of the loop.
    bool bCompletes;
  };
  // Reads the pin at the moment of the call, so it finds a photo that a hint is moving where it is
  // just then.
  const auto Grab = [this](int ImageNum) { return Map().GetPinPosition(ImageNum) + Vec2{0.0, 40.0}; };
  // Presses 0.3 seconds into the hint's move and holds for another second, so the move ends while
  // the finger is still down.
  const auto HintThenHold = [this, Grab](int Held) {
    Tap(IconCentre("HintButton"));
    StepSeconds(0.3);
    const Vec2 HeldAt = Grab(Held) + Vec2{6.0, 0.0};
    Press(Grab(Held));
    Move(HeldAt);
    StepSeconds(1.0);
    return HeldAt;
  };
  // The hint takes photo 5 first in all three cases. Where photo 4 is three radii off too, the map
  // stays incomplete and leaves a free photo for the last press. Photo 2 at 0.7 is in place but
  // unlocked, so it can be held while the arrival of photo 5 completes the map.
  const Case Cases[] = {
      {"the photo the hint moves, held by a second finger",
       {{5, 3.0}, {4, 3.0}},
       5,
       [this, Grab](int Held) {
         const Vec2 HeldAt = Grab(Held) + Vec2{6.0, 0.0};
         HoldPieceWhilePressing(Grab(Held), HeldAt, IconCentre("HintButton"));
         return HeldAt;
       },
       false},
      {"a photo in place held while the hint's move completes the map", {{5, 3.0}, {2, 0.7}}, 2, HintThenHold, true},
      {"a press on the photo while the hint moves it", {{5, 3.0}, {4, 3.0}}, 5, HintThenHold, false},
  };
  for (const Case& Each : Cases) {
    StoreInMain(AllReportsRead);
    // The case that completes the map stores it as solved. Without setting it back, the next case
    // would open a finished map with nothing to move.
    StoreInMain({{"Act", 1}, {"1_PowerOn", "yes"}, {"1_MapSolved", "no"}});
    std::map<std::string, Variant> Stored;
    for (int ImageNum = 1; ImageNum <= Scene55::NumImages; ++ImageNum) {
      const Scene55::Photo& Photo = Scene55::Photos[ImageNum - 1];
      const auto Found = Each.Off.find(ImageNum);
      const double Share = Found != Each.Off.end() ? Found->second : 0.0;
      Stored["s55_image" + std::to_string(ImageNum)] =
          PuzzleSaveValues::PointText(Photo.CompletePosition + Vec2{Photo.Radius * Share, 0.0}, '_');
    }
    StoreInPuzzle(Stored);
    Scene55* Board = Enter();
    ASSERT_NE(Board, nullptr) << Each.What;
    // Taken before the case is played, as the pin moves with the finger during it.
    const Vec2 PinBefore = Board->GetPinPosition(Each.Held);
    const Vec2 HeldAt = Each.Play(Each.Held);
    StepFrames(2);
    // A last move under the held finger, 10 further down, so a photo that still follows the finger
    // shows it.
    Move(HeldAt + Vec2{0.0, 10.0});
    Release(HeldAt + Vec2{0.0, 10.0});
    // Longer than a whole hint move, so one wrongly started by the release would have ended too.
    StepSeconds(1.2);

    EXPECT_FALSE(Board->bIsAnimatingPictureForHint) << Each.What;
    EXPECT_FALSE(Board->bShouldProcess) << Each.What;
    for (const bool bLifted : Board->bIsImageLifted) EXPECT_FALSE(bLifted) << Each.What;
    for (int ImageNum = 1; ImageNum <= Scene55::NumImages; ++ImageNum) {
      const std::string ID = "Image" + std::to_string(ImageNum);
      EXPECT_DOUBLE_EQ(Board->GetComponentByName(ID)->GetComponentScale().x, 1.0) << Each.What << ": " << ID;
      EXPECT_DOUBLE_EQ(Board->GetComponentByName(ID + "_shadow")->GetComponentAlpha(), 0.0) << Each.What << ": " << ID;
    }
    EXPECT_LT(Board->GetPinPosition(5).DistanceTo(PlaceOf(5)), 1.0) << Each.What << ": the hint's photo arrived";
    EXPECT_TRUE(Board->WhichImagesAreSolved[4]) << Each.What;
    EXPECT_EQ(Board->bIsMapComplete, Each.bCompletes) << Each.What;
    if (Each.bCompletes) {
      // The finger went 6 to the right in HintThenHold and 10 down before the release, which adds
      // up to (6, 10) from the old pin.
      EXPECT_LT(Board->GetPinPosition(Each.Held).DistanceTo(PinBefore + Vec2{6.0, 10.0}), 1.0)
          << Each.What << ": the held photo followed the finger to its release";
    } else {
      // Photo 4 is still off its place in these cases, so it can be lifted.
      Press(Grab(4));
      EXPECT_TRUE(Board->bIsImageLifted[3]) << Each.What << ": the next press lifts a photo";
      Release(Grab(4));
    }
    // Each case needs a scene of its own, loaded from the values it stores.
    StopLevel();
  }
}

TEST_F(PhotoMapPuzzleTest, APhotoHeldWhileAHintMovesItHomeIsPutDownAtItsRelease) {
  StoreInMain({{"1_Missing3Seen", "yes"}, {"1_Missing4Seen", "yes"}});
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  const Vec2 Grab = Board->GetPinPosition(5) + Vec2{0.0, 40.0};
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Grab, 0));
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, Grab + Vec2{20.0, 0.0}, 0));
  StepSeconds(0.3);
  // Makes sure the finger really holds the photo; otherwise the rest would prove nothing about a
  // held one.
  ASSERT_GT(Current()->GetComponentByName("Image5")->ComponentScale.x, 1.0) << "the photo is lifted";
  // Called directly, so the finger stays on the photo and no second touch is involved.
  Board->SolvePuzzle();
  StepSeconds(1.2);
  ASSERT_TRUE(Board->WhichImagesAreSolved[4]) << "the hint moved the held photo home";
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Grab + Vec2{20.0, 0.0}, 0));
  StepSeconds(0.3);
  EXPECT_EQ(Current()->GetComponentByName("Image5")->ComponentScale, Vec2(1.0, 1.0));
  EXPECT_DOUBLE_EQ(Current()->GetComponentByName("Image5_shadow")->GetComponentAlpha(), 0.0);
  // The release puts the photo down without shifting it by the 20 the finger had moved.
  EXPECT_NEAR(Board->GetPinPosition(5).DistanceTo(PlaceOf(5)), 0.0, 1.0);
}

TEST_F(PhotoMapPuzzleTest, StoredPinsThatAreNotTwoNumbersGiveThePhotosStartAndOffScreenOnesAreKeptOn) {
  struct Case {
    Variant Value;
    Vec2 Expected;
  };
  // Where photo 3 starts on a new map, and the fallback for any value that cannot be used.
  const Vec2 Start{0.73, 0.32};
  // The value must be a text of exactly two finite numbers joined by an underscore. A number
  // beyond the range of a double, such as 1e400, counts as broken. Readable numbers are limited
  // one by one to 0 to 1, so "5_-2" gives (1, 0).
  const Case Cases[] = {
      {Variant("0.5_0.4"), {0.5, 0.4}},    {Variant("0.5,0.4"), Start},    {Variant("0.5_0.4_0.3"), Start},
      {Variant("nan_0.4"), Start},         {Variant(""), Start},           {Variant(0.5), Start},
      {Variant(), Start},                  {Variant("5_-2"), {1.0, 0.0}}, {Variant("1e400_0.4"), Start},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    Stored.Set("s55_image3", Each.Value);
    const Vec2 Pin = Scene55::ReadPinPosition(Stored, 3);
    EXPECT_NEAR(Pin.x, Each.Expected.x, 1e-9) << Each.Value.ToDisplayString();
    EXPECT_NEAR(Pin.y, Each.Expected.y, 1e-9) << Each.Value.ToDisplayString();
  }
  // Rounded to three decimals with closing zeros dropped: 0.5904 becomes 0.590 and is written
  // 0.59.
  EXPECT_EQ(Scene55::PinText({0.29, 0.5904}), "0.29_0.59");
  EXPECT_EQ(Scene55::PinText({0.79375, 0.32022}), "0.794_0.32");

  // The same fallback through the whole scene, which must also name the key in the log exactly
  // once.
  StoreInPuzzle({{"s55_image3", Variant("broken")}});
  Scene55* Board = Enter();
  ASSERT_NE(Board, nullptr);
  EXPECT_NEAR(Board->GetPinPosition(3).x, Board->GetXYForLeadingTop(Start).x, 0.5);
  EXPECT_EQ(CountLog("s55_image3"), 1u) << LogText();
}

TEST_F(PhotoMapPuzzleTest, ASolvedMapLoadsEveryPhotoOnItsPlaceLockedAlsoOnAndroid) {
  for (const char* Platform : {"PC", "Android"}) {
    // Set before Enter(), since the scene takes its drawing mode from it.
    platform::SystemInfo::Get().PlatformName = Platform;
    StoreInMain({{"1_MapSolved", "yes"}});
    // One photo is stored off its place and the others not at all; a solved map has to override
    // both.
    StoreInPuzzle({{"s55_image1", Variant("0.3_0.3")}});
    Scene55* Board = Enter();
    ASSERT_NE(Board, nullptr);
    EXPECT_EQ(Board->bUseLowQualityMode, std::string(Platform) == "Android");
    EXPECT_TRUE(Board->bIsMapComplete);
    for (int ImageNum = 1; ImageNum <= Scene55::NumImages; ++ImageNum) {
      EXPECT_TRUE(Board->WhichImagesAreSolved[ImageNum - 1]) << Platform;
      // Compared with the saved text and not with CompletePosition, as the two can differ by
      // rounding.
      const Vec2 Saved = *PuzzleSaveValues::ParsePointText(Scene55::Photos[ImageNum - 1].SavedPlace, '_');
      EXPECT_NEAR(Board->GetPinPosition(ImageNum).DistanceTo(Board->GetXYForLeadingTop(Saved)), 0.0, 0.5)
          << Platform << " " << ImageNum;
      EXPECT_TRUE(Board->CheckIfImageIsSolved(ImageNum, 0.5)) << Platform;
    }
    EXPECT_EQ(Board->DoesComponentExistByName(Scene55::GetYarnIDForParams(1, 4, 0, 90)),
              std::string(Platform) == "PC")
        << "the plainer rendering draws one layer";
    StopLevel();
  }
}

}  // namespace
}  // namespace puzzle_tests
