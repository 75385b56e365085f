/*
 * Tests the gemstone box of Scene19, where gems are put in from the inventory, dragged to their
 * points and mirrored by reflections. StoreGems writes a start state in which each gem is either
 * in the box at an offset from its point or in the inventory, and Enter then loads the scene from
 * it. Tests work in pixels of a 1920 x 1080 screen, while the saves hold fractions as text. Much
 * of the code checks what happens when drags, hint glides and exits overlap: which gem is held,
 * which is fixed and what reaches the disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/Scene19.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int GiftShopHall = 66;
// The tolerance unit at 1920 x 1080.
constexpr double Unit = 0.0225 * 1920.0;
// The virtual screen's aspect is 1.777777, a hair short of 16:9, so places differ from the plain
// fractions of 1920 x 1080 by well under a pixel.
constexpr double Pixel = 0.01;

Vec2 ScreenXY(Vec2 Relative) { return {Relative.x * 1920.0, Relative.y * 1080.0}; }
// Gems are numbered from 1 in names and keys but from 0 in the table, so gem 1 is entry 0.
Vec2 SolutionXY(int GemNum) { return ScreenXY(Scene19::Gemstones()[static_cast<size_t>(GemNum - 1)].Solution); }

// Adds the icon bar pictures on top of the sounds, because some tests press the hint icon by its
// position on screen.
class GemstonePuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_item_placewood_01", "sfx_item_placebook_01"});
    AddIconBarPictures();
  }

  // Gems in the box at their points plus an offset in pixels; the others in the inventory.
  void StoreGems(const std::map<int, Vec2>& Placed, const std::map<std::string, Variant>& Extra = {}) {
    std::map<std::string, Variant> Main = Extra;
    std::map<std::string, Variant> Puzzle;
    int Items = 0;
    for (int GemNum = 1; GemNum <= Scene19::NumGemstones; ++GemNum) {
      const auto Found = Placed.find(GemNum);
      if (Found == Placed.end()) {
        Main["2_Gemstone" + std::to_string(GemNum)] = "yes";
        Main["Item" + std::to_string(Items++)] = "item_gemstone" + std::to_string(GemNum);
        continue;
      }
      Main["2_Gemstone" + std::to_string(GemNum)] = "placed";
      const Vec2 Centre = SolutionXY(GemNum) + Found->second;
      // Saved places are fractions of the screen, so the pixel position is divided by the screen
      // size before it becomes text.
      Puzzle["s19_gemstone" + std::to_string(GemNum)] =
          PuzzleSaveValues::PointText({Centre.x / 1920.0, Centre.y / 1080.0});
    }
    Main["NumberOfItems"] = Items;
    StoreInMain(Main);
    StoreInPuzzle(Puzzle);
  }
  // Every offset is zero; tests then overwrite the entries of the gems they want away from their
  // points.
  static std::map<int, Vec2> AllOnTheirPoints() {
    std::map<int, Vec2> Placed;
    for (int GemNum = 1; GemNum <= Scene19::NumGemstones; ++GemNum) Placed[GemNum] = {};
    return Placed;
  }

  Scene19* Enter() { return EnterPuzzle<Scene19>(19, {GiftShopHall}); }
  Vec2 CentreOfGem(int GemNum) const { return Current()->GetComponentByName("Gemstone_" + std::to_string(GemNum))->GetComponentPosition(); }
  // Reads the place from disk, not from the scene. If the text does not parse, the expectation
  // fails and a zero point is used, so the test goes on without reading an empty optional.
  Vec2 StoredCentre(int GemNum) const {
    const std::optional<Vec2> Point =
        PuzzleSaveValues::ParsePointText(PuzzleValueOnDisk("s19_gemstone" + std::to_string(GemNum)).AsString());
    EXPECT_TRUE(Point.has_value());
    return ScreenXY(Point.value_or(Vec2{}));
  }
  // Both points are worked out from the gem's position before the drag starts, so By is the full
  // distance moved.
  void DragGem(int GemNum, Vec2 By) { Drag(CentreOfGem(GemNum), CentreOfGem(GemNum) + By, 4); }
  // Uses the first inventory slot each time. As the items move up after a gem leaves, repeated
  // calls put in gem 1, then gem 2 and so on.
  void PutFirstItemInBoxAt(Vec2 Where) {
    Level().InGameUIManagerNode->InventoryUINode->SelectItemIndex(0);
    Tap(Where);
  }
  std::string LabelText() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }
};

TEST_F(GemstonePuzzleTest, AGemPutInOnItsPointIsFixedAndOneOutsideItsBoundsLandsOnTheirEdge) {
  StoreGems({});
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  Tap(ScreenXY({0.5, 0.5}));
  EXPECT_EQ(LabelText(), "INGAMETEXT_100") << "the empty box asks for something";

  // Dropped exactly on its point, so the gem is fixed in the same tap that places it.
  PutFirstItemInBoxAt(SolutionXY(1));
  EXPECT_TRUE(Box->GemstonesPlaced[0]);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[0]);
  EXPECT_EQ(CountPlays("sfx_item_placewood_01"), 1u);
  EXPECT_EQ(Store().GetValueFromMain("2_Gemstone1"), Variant("placed"));
  EXPECT_EQ(Store().GetValueFromMain("Item0"), Variant("item_gemstone2")) << "the gem left the inventory";
  EXPECT_NEAR(StoredCentre(1).x, SolutionXY(1).x, Pixel);
  EXPECT_NEAR(StoredCentre(1).y, SolutionXY(1).y, Pixel);
  EXPECT_DOUBLE_EQ(Current()->GetComponentByName("Gemstone_1")->GetComponentAlpha(), 1.0);
  // The reflections stand in the nearer mirrors: the left one and the bottom one.
  const Vec2 Centre = CentreOfGem(1);
  // A reflection lies as far behind the mirror as the gem lies in front: twice the mirror's place
  // minus the gem's. Here that is 2 * 453.75 - 831.36, about 76.15 pixels.
  EXPECT_NEAR(Current()->GetComponentByName("Gemstone_1_inverted_Horizontal")->GetComponentPosition().x,
              2.0 * 0.23633 * 1920.0 - Centre.x, Pixel);
  EXPECT_NEAR(Current()->GetComponentByName("Gemstone_1_inverted_Vertical")->GetComponentPosition().y,
              2.0 * 0.89803 * 1080.0 - Centre.y, Pixel);

  // Gem 2's centre may not come closer to the left than 0.285 of the width.
  PutFirstItemInBoxAt(ScreenXY({0.25, 0.5}));
  EXPECT_NEAR(CentreOfGem(2).x, 0.285 * 1920.0, Pixel);
  EXPECT_NEAR(CentreOfGem(2).y, 0.5 * 1080.0, Pixel);
  EXPECT_FALSE(Box->WhichPiecesAreComplete[1]);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[0]) << "placing a gem off its point leaves the others as they were";

  // With a gem in the box, a tap with nothing selected says nothing.
  Level().InGameUIManagerNode->InventoryUINode->DeselectItem();
  // Lets the earlier message fade out completely. Otherwise the check after the tap could not tell
  // a new message from the old one.
  StepSeconds(5.5);
  ASSERT_DOUBLE_EQ(Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetComponentAlpha(), 0.0);
  Tap(ScreenXY({0.5, 0.5}));
  StepFrames(2);
  EXPECT_DOUBLE_EQ(Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetComponentAlpha(), 0.0);
  EXPECT_FALSE(Box->GemstonesPlaced[2]);
}

TEST_F(GemstonePuzzleTest, AFixedGemDoesNotMoveAndTheLastGemHomeSolvesTheBox) {
  std::map<int, Vec2> Placed = AllOnTheirPoints();
  // 100 pixels are about 2.3 units, well outside the distance at which a gem is fixed, so gem 6
  // starts loose and keeps the box unsolved.
  Placed[6] = {-100.0, 0.0};
  StoreGems(Placed);
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[0]);
  EXPECT_FALSE(Box->WhichPiecesAreComplete[5]);
  EXPECT_FALSE(Box->bPuzzleIsComplete);

  const Vec2 Fixed = CentreOfGem(3);
  // A fixed gem refuses the drag with its own message; once the box is solved, the same attempt
  // gives a different one.
  DragGem(3, {50.0, 0.0});
  EXPECT_EQ(CentreOfGem(3), Fixed);
  EXPECT_EQ(LabelText(), "INGAMETEXT_805");

  DragGem(6, {100.0, 0.0});
  EXPECT_NEAR(CentreOfGem(6).x, SolutionXY(6).x, Pixel);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[5]);
  EXPECT_TRUE(Box->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("2_GemstonePuzzle"), Variant("solved"));
  StepSeconds(0.25);
  EXPECT_EQ(CountPlays("sfx_item_placebook_01"), 1u);

  DragGem(5, {30.0, 0.0});
  EXPECT_EQ(LabelText(), "INGAMETEXT_666");
  StopLevel();
  // Enters from what the last visit saved, without storing anything again, so the solved state
  // must have come from disk.
  Enter();
  DragGem(5, {30.0, 0.0});
  EXPECT_EQ(LabelText(), "INGAMETEXT_666") << "also after entering again";
}

TEST_F(GemstonePuzzleTest, OnTheHardDifficultyNothingIsFixedOrSolved) {
  // Every gem lies exactly on its point, which on the normal difficulty would fix them all.
  StoreGems(AllOnTheirPoints(), {{"Difficulty", 1}});
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_FALSE(Box->bIsNormalDifficulty);
  for (const bool bFixed : Box->WhichPiecesAreComplete) EXPECT_FALSE(bFixed);
  DragGem(2, {40.0, 0.0});
  // Brings the gem back to its point by a drag, to show that a release there fixes nothing either,
  // just as entry did not.
  DragGem(2, {-40.0, 0.0});
  EXPECT_NEAR(CentreOfGem(2).x, SolutionXY(2).x, Pixel);
  EXPECT_FALSE(Box->WhichPiecesAreComplete[1]);
  Icons().TapOnBackArrow("");
  EXPECT_EQ(ReadMainFromDisk("2_GemstonePuzzle"), Variant("unsolved"));
}

TEST_F(GemstonePuzzleTest, TheHintGlidesOneGemHomeAtATime) {
  // Gems 1 and 2 are in the box and the others still in the inventory, so the hint answers with a
  // message instead of moving a gem.
  StoreGems({{1, {}}, {2, {}}});
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  Box->SolvePuzzle();
  EXPECT_EQ(LabelText(), "INGAMETEXT_120") << "gems are still missing";
  StopLevel();

  std::map<int, Vec2> Placed = AllOnTheirPoints();
  // 0.95 units are about 41 pixels. A gem is fixed up to 0.9 units, about 38.9 pixels, and the
  // hint passes over gems within 1.0 unit, 43.2 pixels, so gem 2 falls between the two limits.
  Placed[2] = {0.95 * Unit, 0.0};
  Placed[4] = {0.0, 120.0};
  Placed[5] = {-150.0, 0.0};
  StoreGems(Placed);
  Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_FALSE(Box->WhichPiecesAreComplete[1]);
  Box->SolvePuzzle();
  // Gems 4 and 5 are both far off and the one with the lower number goes first.
  EXPECT_EQ(Box->GemstoneMovingNum, 4) << "gem 2 lies within one unit and is skipped";
  Box->SolvePuzzle();
  EXPECT_EQ(Box->GemstoneMovingNum, 4) << "a second request during the glide is ignored";
  const Vec2 Gliding = CentreOfGem(4);
  DragGem(4, {30.0, 0.0});
  // The glide is purely vertical, since gem 4 was offset in y only. A change in x could therefore
  // come only from the drag.
  EXPECT_EQ(CentreOfGem(4).x, Gliding.x) << "the gliding gem takes no drag";
  DragGem(5, {150.0, 0.0});
  EXPECT_TRUE(Box->WhichPiecesAreComplete[4]) << "the others can be dragged meanwhile";

  StepSeconds(1.0);
  EXPECT_FALSE(Box->bIsAnimatingGemstonesForHint);
  EXPECT_NEAR(CentreOfGem(4).y, SolutionXY(4).y, Pixel);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[3]);
  // Gem 4 stands nearer to the top mirror than to the bottom one, so its vertical reflection uses
  // the top mirror at 0.1086 of the height.
  EXPECT_NEAR(Current()->GetComponentByName("Gemstone_4_inverted_Vertical")->GetComponentPosition().y,
              2.0 * 0.1086 * 1080.0 - SolutionXY(4).y, Pixel)
      << "its reflection followed the glide";
  EXPECT_FALSE(Box->bPuzzleIsComplete) << "gem 2 lies between 0.9 and 1.0 units off";

  Box->SolvePuzzle();
  EXPECT_FALSE(Box->bIsAnimatingGemstonesForHint);
  EXPECT_EQ(LabelText(), "INGAMETEXT_108") << "every gem lies within one unit";
}

// A gem held while a hint glides it or another gem: once it is let go, no gem stays lifted
// (enlarged, with its shadow) and the box takes the next press.
TEST_F(GemstonePuzzleTest, AGemHeldThroughAHintIsPutDownOnceAndTheBoxTakesTheNextPress) {
  struct Case {
    const char* What;
    std::map<int, Vec2> Off;  // gems away from their points; the rest sit on them
    int Held;
    std::function<void(Vec2 Held, Vec2 HeldAt)> Play;  // ends with the gem held at HeldAt
    bool bSolves;
  };
  // In the first case gem 5 is still 150 pixels off after the glide, so the box stays unsolved. In
  // the second gem 6 is the one held: about 26 pixels from its point even at HeldAt, it is near
  // enough for the box to be completed when gem 1 arrives.
  const Case Cases[] = {
      {"the gem the hint glides, held by a second finger",
       {{2, {-150.0, 0.0}}, {5, {150.0, 0.0}}},
       2,
       [this](Vec2 Held, Vec2 HeldAt) { HoldPieceWhilePressing(Held, HeldAt, IconCentre("HintButton")); },
       false},
      {"a gem near its point held while the glide completes the box",
       {{1, {0.0, -150.0}}, {6, {0.6 * Unit, 0.0}}},
       6,
       [this](Vec2 Held, Vec2 HeldAt) {
         // Starts the glide of gem 1 first and grabs gem 6 two frames later. The 1.2 s that follow
         // outlast the glide, so it ends while gem 6 is held.
         Tap(IconCentre("HintButton"));
         StepFrames(2);
         Press(Held);
         StepSeconds(1.2);
         Move(HeldAt);
       },
       true},
  };
  for (const Case& Each : Cases) {
    std::map<int, Vec2> Placed = AllOnTheirPoints();
    for (const auto& [GemNum, Offset] : Each.Off) Placed[GemNum] = Offset;
    StoreGems(Placed, {{"Act", 2}});
    Scene19* Box = Enter();
    ASSERT_NE(Box, nullptr) << Each.What;
    // Five pixels below the start, so a gem that follows the finger can be told from one that
    // stayed put.
    const Vec2 HeldAt = CentreOfGem(Each.Held) + Vec2{0.0, 5.0};
    Each.Play(CentreOfGem(Each.Held), HeldAt);
    StepFrames(2);
    Release(HeldAt);
    StepSeconds(1.2);

    // -1 means that no gem is being dragged.
    EXPECT_EQ(Box->DraggingGemstoneInt, -1) << Each.What;
    EXPECT_FALSE(Box->bIsAnimatingGemstonesForHint) << Each.What;
    for (int GemNum = 1; GemNum <= Scene19::NumGemstones; ++GemNum) {
      const std::string ID = "Gemstone_" + std::to_string(GemNum);
      // The gem and both its reflections are enlarged together while lifted, so all three have to
      // be back at scale 1.
      for (const std::string& Part : {ID, ID + "_inverted_Horizontal", ID + "_inverted_Vertical"}) {
        EXPECT_DOUBLE_EQ(Box->GetComponentByName(Part)->GetComponentScale().x, 1.0) << Each.What << ": " << Part;
      }
      EXPECT_DOUBLE_EQ(Box->GetComponentByName(ID + "_shadow")->GetComponentAlpha(), 0.0) << Each.What << ": " << ID;
    }
    EXPECT_EQ(Box->bPuzzleIsComplete, Each.bSolves) << Each.What;
    if (Each.bSolves) {
      EXPECT_EQ(ReadMainFromDisk("2_GemstonePuzzle"), Variant("solved")) << Each.What;
      // The gem was not torn from the finger when the box was solved: it rests where the finger
      // last was and not where it was stored.
      EXPECT_LT(CentreOfGem(Each.Held).DistanceTo(HeldAt), Pixel) << Each.What << ": it still followed the finger";
    } else {
      // Gem 5 is still loose in this case, so it can be lifted; a fixed gem would refuse the
      // press.
      Press(CentreOfGem(5));
      EXPECT_EQ(Box->DraggingGemstoneInt, 5) << Each.What << ": the next press lifts a gem";
      Release(CentreOfGem(5));
    }
    StopLevel();
  }
}

// The hint's choice does not wait for the player's fingers: a held gem it picks is put down and
// glides home from there, and the finger that held it moves it no more.
TEST_F(GemstonePuzzleTest, AHeldGemThatTheHintPicksGlidesHomeFromUnderTheFinger) {
  std::map<int, Vec2> Placed = AllOnTheirPoints();
  // The only gem off its point, so the hint has to pick it although it is held, and its arrival
  // solves the box.
  Placed[2] = {-150.0, 0.0};
  StoreGems(Placed, {{"Act", 2}});
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  const Vec2 HeldAt = CentreOfGem(2) + Vec2{0.0, 20.0};
  HoldPieceWhilePressing(CentreOfGem(2), HeldAt, IconCentre("HintButton"));
  EXPECT_EQ(Box->GemstoneMovingNum, 2);
  EXPECT_EQ(Box->DraggingGemstoneInt, -1) << "the gem left the finger";
  // Moves the finger during the glide and once more after it. If the gem were still tied to the
  // finger, either move would pull it off its path or its point.
  Move(HeldAt + Vec2{-60.0, 0.0});
  StepSeconds(1.2);
  Move(HeldAt + Vec2{-90.0, 0.0});
  Release(HeldAt + Vec2{-90.0, 0.0});
  EXPECT_LT(CentreOfGem(2).DistanceTo(SolutionXY(2)), Pixel);
  EXPECT_TRUE(Box->WhichPiecesAreComplete[1]);
  EXPECT_TRUE(Box->bPuzzleIsComplete);
}

TEST_F(GemstonePuzzleTest, AGemHeldWhileTheHintGlidesItHomeIsPutDownAtItsRelease) {
  std::map<int, Vec2> Placed = AllOnTheirPoints();
  Placed[4] = {0.0, 120.0};
  StoreGems(Placed);
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  const Vec2 Held = CentreOfGem(4);
  // Sends the touch events of finger 0 one by one and calls SolvePuzzle directly, so the hint
  // comes without a second finger on the icon.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Held, 0));
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, Held + Vec2{10.0, 0.0}, 0));
  Box->SolvePuzzle();
  StepSeconds(1.0);
  ASSERT_TRUE(Box->bPuzzleIsComplete) << "the glide put the last gem home";
  // The release arrives when the box is already solved, and it must still put down the gem's
  // lifted look without moving it from its point.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Held, 0));
  StepSeconds(0.5);
  EXPECT_EQ(Current()->GetComponentByName("Gemstone_4")->ComponentScale, Vec2(1.0, 1.0));
  EXPECT_DOUBLE_EQ(Current()->GetComponentByName("Gemstone_4_shadow")->GetComponentAlpha(), 0.0);
  EXPECT_NEAR(CentreOfGem(4).y, SolutionXY(4).y, Pixel);
  EXPECT_EQ(Box->LiftedGemstoneInt, -1);
}

TEST_F(GemstonePuzzleTest, TheBackArrowSavesEveryGemAndTheHomeIconOnlyFixedOnes) {
  std::map<int, Vec2> Placed{{1, {}}, {2, {-200.0, 0.0}}};
  StoreGems(Placed);
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  // Taken before the drag: this is the place that the home icon has to leave on disk for a loose
  // gem.
  const Vec2 Saved = StoredCentre(2);
  DragGem(2, {60.0, 30.0});
  const Vec2 Moved = CentreOfGem(2);
  Icons().TapOnHome("");
  EXPECT_NEAR(StoredCentre(2).x, Saved.x, Pixel) << "the home icon keeps the last saved place of a loose gem";
  EXPECT_EQ(PuzzleValueOnDisk("s19_gemstone1"), Variant("0.433,0.748")) << "a fixed gem is stored on its exact point";
  StopLevel();

  Box = Enter();
  ASSERT_NE(Box, nullptr);
  // The second visit starts from the old saved place, so the same drag ends at the same point, and
  // Moved from the first visit can serve as the expected value.
  DragGem(2, {60.0, 30.0});
  Icons().TapOnBackArrow("");
  EXPECT_EQ(CurrentSceneNum(), GiftShopHall);
  EXPECT_NEAR(StoredCentre(2).x, Moved.x, Pixel);
  EXPECT_NEAR(StoredCentre(2).y, Moved.y, Pixel);
}

TEST_F(GemstonePuzzleTest, FixedGemsLieBelowLooseOnesOnEntry) {
  // 80 pixels are almost two units, so gem 1 is loose while gems 2 and 3 are fixed on entry.
  StoreGems({{1, {80.0, 0.0}}, {2, {}}, {3, {}}});
  Scene19* Box = Enter();
  ASSERT_NE(Box, nullptr);
  const int Loose = Box->GetComponentByName("Gemstone_1")->GetIndex();
  // A higher index means drawn later and so on top, which keeps a loose gem from being hidden
  // under fixed ones.
  EXPECT_GT(Loose, Box->GetComponentByName("Gemstone_2")->GetIndex());
  EXPECT_GT(Loose, Box->GetComponentByName("Gemstone_3")->GetIndex());
}

TEST_F(GemstonePuzzleTest, ReflectionsUseTheNearerMirrorsAndTheRightAndBottomOnesAtHalfway) {
  // The left, top, right and bottom mirrors, here in pixels.
  const Vector4QVL Mirrors{100.0, 50.0, 300.0, 250.0};
  struct Case {
    Vec2 Centre;
    Vec2 Horizontal;
    Vec2 Vertical;
  };
  // In the first case the left mirror gives 2 * 100 - 120 = 80 and the top one 2 * 50 - 60 = 40.
  // In the last the gem is exactly halfway at 200 and 150, so the right and bottom mirrors are
  // used: 2 * 300 - 200 = 400 and 2 * 250 - 150 = 350.
  const Case Cases[] = {
      {{120.0, 60.0}, {80.0, 60.0}, {120.0, 40.0}},
      {{280.0, 240.0}, {320.0, 240.0}, {280.0, 260.0}},
      {{200.0, 150.0}, {400.0, 150.0}, {200.0, 350.0}},
  };
  for (const Case& Each : Cases) {
    const auto Reflected = Scene19::GetReflectedPoint(Each.Centre, Mirrors);
    // The first point is mirrored in x only and keeps its y, the second is mirrored in y only and
    // keeps its x.
    EXPECT_EQ(Reflected[0], Each.Horizontal) << Each.Centre.x;
    EXPECT_EQ(Reflected[1], Each.Vertical) << Each.Centre.y;
  }
}

TEST_F(GemstonePuzzleTest, AStoredPlaceThatIsNoPairOfNumbersStartsTheGemInsideItsBounds) {
  struct Case {
    Variant Stored;
    Vec2 Expected;
  };
  const Vector4QVL& Bounds = Scene19::Gemstones()[0].Bounds;
  // The near edges are stored as they are, but the far edge in x as a reciprocal, hence 1.0 /
  // Bounds.Y in the last case.
  const Vec2 BoundsCorner{Bounds.X, Bounds.Z};
  // A value that is not exactly two finite numbers falls back to the corner. The pair "5,-3" does
  // parse, so it is limited to the bounds on each axis instead: x to the right edge and y to the
  // top one.
  const Case Cases[] = {
      {Variant("0.433,0.748"), {0.433, 0.748}},
      {Variant("0.5,0.5,0.5"), BoundsCorner},
      {Variant("0.5"), BoundsCorner},
      {Variant(" 0.5,0.5"), BoundsCorner},
      {Variant("nan,0.5"), BoundsCorner},
      {Variant("0.5,inf"), BoundsCorner},
      {Variant("abc,0.5"), BoundsCorner},
      {Variant(""), BoundsCorner},
      {Variant(0.5), BoundsCorner},
      {Variant(), BoundsCorner},
      {Variant("5,-3"), {1.0 / Bounds.Y, Bounds.Z}},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    Stored.Set("s19_gemstone1", Each.Stored);
    const Vec2 Read = Scene19::ReadGemstoneLocation(Stored, 1);
    EXPECT_NEAR(Read.x, Each.Expected.x, 1e-12) << Each.Stored.ToDisplayString();
    EXPECT_NEAR(Read.y, Each.Expected.y, 1e-12) << Each.Stored.ToDisplayString();
  }
  // Eleven cases less the good first one and the limited last one leave nine messages. A missing
  // value is therefore logged as well, while a pair that is only out of bounds is not.
  EXPECT_EQ(CountLog("cannot be used in Scene19"), 9u);
}

}  // namespace
}  // namespace puzzle_tests
