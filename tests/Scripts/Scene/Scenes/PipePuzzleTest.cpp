/*
 * Plays the pipe panel, Scene120, by tapping tiles and asking for hints, and checks the recorded
 * angles, the turning pictures, the shadows and the sounds. The recorded angle in PieceRotations
 * changes at once with a tap or hint, while rotation and alpha of the pictures follow over time,
 * so tests step the clock before they look at pictures. Layouts are prepared as stored angles
 * before Enter(), starting either from the start angles or from a solved panel with one tile
 * changed. Tiles are numbered from 0, in their names as well as in the arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/Scene120.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int ToolboxPath = 117;
// Slightly longer than the 0.285 seconds in which further taps are ignored, so after this wait the
// turn is over and the next tap counts.
constexpr double TapTurn = 0.3;

// Gives one whole number per tile under the keys the scene reads, s120_piece0 and up.
std::map<std::string, Variant> StoredAngles(const Scene120::Angles& Angles) {
  std::map<std::string, Variant> Stored;
  for (size_t Piece = 0; Piece < Angles.size(); ++Piece) Stored["s120_piece" + std::to_string(Piece)] = Angles[Piece];
  return Stored;
}

// Every tile on its hint angle, which is always one it accepts.
Scene120::Angles SolvedAngles() {
  Scene120::Angles Angles{};
  for (int Piece = 0; Piece < Scene120::NumPieces; ++Piece) {
    Angles[static_cast<size_t>(Piece)] = Scene120::Pieces()[static_cast<size_t>(Piece)].HintAngle;
  }
  return Angles;
}

// Fixture that opens the panel and reads its tiles by component name; Alpha and Rotation need the
// named component to exist in the current scene.
class PipePuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddIconBarPictures();
    AddSounds({"sfx_puzzle_switch_21", "sfx_misc_waterpipes_01"});
    AddSound("Audio/Sound/Ambience/ambience_pipes_02.wav", 0.05);
    AddSound("Audio/Sound/Ambience/ambience_pipes_03.wav", 0.05);
  }

  Scene120* Enter() { return EnterPuzzle<Scene120>(120, {ToolboxPath}); }
  void TapTile(int Piece) { Tap(CentreOfComponent("Piece_" + std::to_string(Piece))); }
  double Alpha(const std::string& ID) const { return Current()->GetComponentByName(ID)->GetComponentAlpha(); }
  double Rotation(const std::string& ID) const { return Current()->GetComponentByName(ID)->GetComponentRotation(); }
  std::string LabelText() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }
  // Counts how often the two loops were started, not how many are running, so the number keeps
  // growing when the scene is entered again.
  size_t WaterLoops() const { return CountPlays("ambience_pipes_02") + CountPlays("ambience_pipes_03"); }
};

TEST_F(PipePuzzleTest, FourTapsTurnATileOnceRoundAndTapsDuringATurnAreIgnored) {
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  TapTile(0);
  // Already at its new value right after the tap, before the picture has turned.
  EXPECT_EQ(Panel->PieceRotations[0], 90);
  // Both taps fall into the running turn. The second goes to another tile to show that the wait
  // holds for the whole panel.
  TapTile(0);
  TapTile(1);
  EXPECT_EQ(Panel->PieceRotations[0], 90) << "a tap within 0.285 s is ignored, on any tile";
  EXPECT_EQ(Panel->PieceRotations[1], 0);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_21"), 1u);
  StepSeconds(TapTurn);
  EXPECT_NEAR(Rotation("Piece_0_Image_90"), 90.0, 1e-6);
  EXPECT_DOUBLE_EQ(Alpha("Piece_0_Image_90"), 1.0);

  // The angle wraps: 270 + 90 is recorded as 0, not 360.
  for (const int Expected : {180, 270, 0}) {
    TapTile(0);
    EXPECT_EQ(Panel->PieceRotations[0], Expected);
    StepSeconds(TapTurn);
  }
  // All four pictures of a tile turn together, whichever of them is visible, so each must end at
  // the same angle.
  for (const int Angle : {0, 90, 180, 270}) {
    EXPECT_NEAR(Rotation("Piece_0_Image_" + std::to_string(Angle)), 0.0, 1e-6) << "the turn from 270 ends at 0";
  }
  EXPECT_NEAR(Rotation("Piece_0_BaseShadow"), 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(Alpha("Piece_0_Image_0"), 1.0);
  for (const int Hidden : {90, 180, 270}) EXPECT_DOUBLE_EQ(Alpha("Piece_0_Image_" + std::to_string(Hidden)), 0.0);
  // One sound for each of the four turns; the two ignored taps made none.
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_21"), 4u);
}

TEST_F(PipePuzzleTest, SideShadowsFollowTheTurnExceptOnCornerTiles) {
  // Tile 26 is straight (type 1) and stands at 90; tiles 9 and 12 are corners (type 7).
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  EXPECT_DOUBLE_EQ(Alpha("Piece_26_0_SideShadow"), 0.0);
  EXPECT_DOUBLE_EQ(Alpha("Piece_26_90_SideShadow"), 0.75);
  EXPECT_DOUBLE_EQ(Alpha("Piece_0_0_SideShadow"), 0.75);
  EXPECT_DOUBLE_EQ(Alpha("Piece_12_0_SideShadow"), 0.75);
  EXPECT_DOUBLE_EQ(Alpha("Piece_9_0_SideShadow"), 0.0);
  EXPECT_DOUBLE_EQ(Alpha("Piece_1_0_SideShadow"), 0.75) << "four-shadow tiles show the one of their angle";
  EXPECT_DOUBLE_EQ(Alpha("Piece_1_90_SideShadow"), 0.0);

  // The wait after each tap is needed because a turn on one tile blocks taps on the others.
  for (const int Piece : {26, 12, 9, 1}) {
    TapTile(Piece);
    StepSeconds(TapTurn);
  }
  // Tile 26 went from 90 to 180. A straight tile looks the same after half a turn, so it uses its
  // 0 degree shadow again.
  EXPECT_NEAR(Alpha("Piece_26_0_SideShadow"), 0.75, 1e-6);
  EXPECT_NEAR(Alpha("Piece_26_90_SideShadow"), 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(Alpha("Piece_12_0_SideShadow"), 0.75) << "a corner tile keeps its shadow as on entry";
  EXPECT_DOUBLE_EQ(Alpha("Piece_9_0_SideShadow"), 0.0);
  EXPECT_NEAR(Alpha("Piece_1_90_SideShadow"), 0.75, 1e-6);
  EXPECT_NEAR(Alpha("Piece_1_0_SideShadow"), 0.0, 1e-6);

  // Stored at 180 a straight tile shows its 0 degree shadow again.
  Icons().TapOnBackArrow("");
  EXPECT_EQ(PuzzleValueOnDisk("s120_piece26"), Variant(180));
  EXPECT_EQ(PuzzleValueOnDisk("s120_piece12"), Variant(90));
  // Entering again makes the scene choose the shadows from the stored angles.
  StopLevel();
  Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  EXPECT_DOUBLE_EQ(Alpha("Piece_26_0_SideShadow"), 0.75);
  EXPECT_DOUBLE_EQ(Alpha("Piece_26_90_SideShadow"), 0.0);
  // Tile 12 is stored at 90. Its shadow did not change during the turn, but on loading it is
  // chosen anew and stays hidden.
  EXPECT_DOUBLE_EQ(Alpha("Piece_12_0_SideShadow"), 0.0);
}

TEST_F(PipePuzzleTest, TheTapThatSetsTheLastTileLetsTheWaterRunAndTheSceneStaysOpen) {
  Scene120::Angles Angles = SolvedAngles();
  // Tile 33 is the single wrong one, and one tap brings it from 0 to an angle it accepts.
  Angles[33] = 0;
  StoreInPuzzle(StoredAngles(Angles));
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(WaterLoops(), 0u);
  TapTile(33);
  // The panel counts as solved with the tap itself, without waiting for the turn to end.
  EXPECT_TRUE(Panel->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("3_PipePuzzle"), Variant("solved"));
  EXPECT_EQ(CountPlays("sfx_misc_waterpipes_01"), 1u);
  EXPECT_EQ(WaterLoops(), 2u);

  // Lets the turn end, so the next tap is refused because the panel is solved and not because a
  // tile is turning.
  StepSeconds(TapTurn);
  TapTile(4);
  EXPECT_EQ(Panel->PieceRotations[4], 270) << "a solved panel turns nothing";
  EXPECT_NE(LabelText().find("pipes"), std::string::npos) << LabelText();
  Panel->SolvePuzzle();
  EXPECT_EQ(LabelText(), "INGAMETEXT_666");
  StepSeconds(3.0);
  EXPECT_EQ(CurrentSceneNum(), 120);

  // Entered again, the water runs without the rush.
  StopLevel();
  Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  EXPECT_TRUE(Panel->bPuzzleIsComplete);
  // Two more loops were started on entry, 2 + 2 = 4, while the rush keeps its single play from the
  // solving tap.
  EXPECT_EQ(WaterLoops(), 4u);
  EXPECT_EQ(CountPlays("sfx_misc_waterpipes_01"), 1u);
}

TEST_F(PipePuzzleTest, EachHintSetsTheFirstWrongTileWithoutLockingTheTaps) {
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  Panel->SolvePuzzle();
  // Tile 0 starts at 0, and one hint sets it straight to its right angle.
  EXPECT_EQ(Panel->PieceRotations[0], 90);
  TapTile(5);
  EXPECT_EQ(Panel->PieceRotations[5], 180) << "a tap may follow a hint at once";
  StepSeconds(0.5);
  Panel->SolvePuzzle();
  EXPECT_EQ(Panel->PieceRotations[1], 180) << "tile 0 is right now, tile 1 is next";
  // Two hints and one tap, each with a sound.
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_21"), 3u);
}

// A hint and a tap on the same tile close together, in either order or with the tile pressed
// when the hint comes: once both turns end the tile shows and stands at its recorded angle, and
// the panel takes the next tap.
TEST_F(PipePuzzleTest, AHintAndATapOnOneTileLeaveItShowingItsRecordedAngle) {
  struct Case {
    const char* What;
    std::function<void(platform::Vec2 Tile)> Play;
    // The hint sets the angle to 180 and a tap adds 90 to whatever is recorded. Hint first gives
    // 180 + 90 = 270; tap first gives 90, which the hint then replaces with 180.
    int Recorded;
  };
  // In the first case the tile is pressed before the hint, but its tap counts at the release, so
  // the order is still hint, then tap.
  const Case Cases[] = {
      {"the tile pressed when the hint turns it",
       [this](platform::Vec2 Tile) {
         HoldPieceWhilePressing(Tile, Tile, IconCentre("HintButton"));
         Release(Tile);
       },
       270},
      {"a tap at once after the hint",
       [this](platform::Vec2 Tile) {
         Tap(IconCentre("HintButton"));
         Tap(Tile);
       },
       270},
      {"the hint at once after a tap",
       [this](platform::Vec2 Tile) {
         Tap(Tile);
         Tap(IconCentre("HintButton"));
       },
       180},
  };
  for (const Case& Each : Cases) {
    // Tile 0 is right, so the hint goes to tile 1 (0 degrees, right at 180).
    Scene120::Angles Angles = Scene120::StartAngles();
    Angles[0] = 90;
    StoreInMain({{"Act", 3}});
    StoreInPuzzle(StoredAngles(Angles));
    Scene120* Panel = Enter();
    ASSERT_NE(Panel, nullptr) << Each.What;
    Each.Play(CentreOfComponent("Piece_1"));
    // Time for both turns to end, as only the final state is checked.
    StepSeconds(1.0);

    const int Recorded = Panel->PieceRotations[1];
    EXPECT_EQ(Recorded, Each.Recorded) << Each.What;
    EXPECT_FALSE(Panel->bLockPuzzle) << Each.What;
    for (const int Angle : {0, 90, 180, 270}) {
      const std::string Image = "Piece_1_Image_" + std::to_string(Angle);
      // Adding 360 before taking the remainder lets a turn that ended at -90 count as 270.
      EXPECT_NEAR(std::fmod(Rotation(Image) + 360.0, 360.0), Recorded, 1e-6) << Each.What << ": " << Image;
      // The images stack from 0 to 270: the recorded one shows and none above it.
      if (Angle >= Recorded) {
        // Pictures below the recorded one are covered by it, so their alpha is not checked.
        EXPECT_DOUBLE_EQ(Alpha(Image), Angle == Recorded ? 1.0 : 0.0) << Each.What << ": " << Image;
      }
    }
    // Shows that two overlapping turns did not leave the panel blocked.
    TapTile(1);
    EXPECT_EQ(Panel->PieceRotations[1], (Recorded + 90) % 360) << Each.What << ": the next tap turns it";
    StopLevel();
  }
}

TEST_F(PipePuzzleTest, AHintFrom270ToZeroTurnsBackAndMaySolveThePanel) {
  Scene120::Angles Angles = SolvedAngles();
  // The right angle of tile 12 is 0, so this is the single wrong tile and the hint has to go from
  // 270 to 0.
  Angles[12] = 270;
  StoreInPuzzle(StoredAngles(Angles));
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  Panel->SolvePuzzle();
  EXPECT_EQ(Panel->PieceRotations[12], 0);
  // About the middle of the hint's turn. Turning back passes 135 at half way, whereas turning on
  // to 360 would stay above 270.
  StepSeconds(0.24);
  const double Midway = Rotation("Piece_12_Image_0");
  EXPECT_GT(Midway, 45.0);
  EXPECT_LT(Midway, 225.0) << "through 180 and 90, not forward through 360";
  StepSeconds(0.3);
  EXPECT_NEAR(Rotation("Piece_12_Image_0"), 0.0, 1e-6);
  EXPECT_TRUE(Panel->bPuzzleIsComplete);
  EXPECT_EQ(CountPlays("sfx_misc_waterpipes_01"), 1u);
}

TEST_F(PipePuzzleTest, StoredAnglesThatAreNoRightAngleGiveTheStartAngles) {
  // Only the whole numbers 0, 90, 180 and 270 are accepted. 360 and -90 are refused although they
  // describe the same positions, and so are 90.0 and "90" because of their type.
  for (const Variant& Odd : {Variant(45), Variant(360), Variant(-90), Variant(90.0), Variant("90"), Variant()}) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredAngles(SolvedAngles())) Stored.Set(Key, Value);
    Stored.Set("s120_piece7", Odd);
    const SavedPuzzleValues Read = Scene120::ReadPieceRotations(Stored);
    // One bad value discards the whole stored layout, not just its own tile, even though the
    // others are valid here.
    EXPECT_TRUE(Read.IsStartingLayout()) << Odd.ToDisplayString();
    const Scene120::Angles Start = Scene120::StartAngles();
    EXPECT_EQ(Read.Values, std::vector<int>(Start.begin(), Start.end())) << Odd.ToDisplayString();
  }

  // The same rule through the whole scene, with the bad value on another tile and its key logged
  // exactly once.
  std::map<std::string, Variant> Stored = StoredAngles(SolvedAngles());
  Stored["s120_piece34"] = Variant(100);
  StoreInPuzzle(Stored);
  Scene120* Panel = Enter();
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(Panel->PieceRotations, Scene120::StartAngles());
  EXPECT_EQ(CountLog("s120_piece34"), 1u) << LogText();
}

}  // namespace
}  // namespace puzzle_tests
