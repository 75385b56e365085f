/*
 * Sends simulated pointer input to polygon and circle areas and checks which one answers, what its
 * handler receives and where it ends up. The fixture attaches a component to the screen or to a
 * given parent, gives it a shape in pixels and usually wires it to handlers that record into Taps
 * and Drags. Tests then compare those records with the component's position and flags. Shapes are
 * relative to their node, while the points pressed are screen coordinates. The records grow
 * through a whole test, so a test with several scenes either clears them or counts on from the
 * earlier entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Polygon/CircularDragComponent.h"
#include "Scripts/Components/Interface/Polygon/CircularTapComponent.h"
#include "Scripts/Components/Interface/Polygon/PolygonDragComponent.h"
#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Scripts/Components/Interface/ButtonTestFixture.h"

using button_tests::DragCall;
using button_tests::ExpectVec;
using platform::Vec2;

namespace {

// A square of the given half side around the node.
std::vector<Vec2> Square(double Half) { return {{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}}; }

class PolygonButtonTest : public button_tests::ButtonTest {
 protected:
  // T must be constructible from the screen, the handler and the ID, in that order. The tree owns
  // the component after Attach, so the returned pointer is borrowed and dangles as soon as the
  // node is removed and reset.
  template <class T, class Handler>
  T* Make(const std::string& ID, Handler PassedHandler, platform::Node* Parent = nullptr) {
    T* Component = Attach(std::make_unique<T>(Screen, std::move(PassedHandler), ID), Parent);
    // Set for shapes given directly in pixels. The tests that place an area by screen fractions
    // and then call ResizeComponent attach theirs without it.
    Component->bDoesUseCustomPlacement = true;
    return Component;
  }
  PolygonTapComponent* MakeTapSquare(const std::string& ID, Vec2 At, platform::Node* Parent = nullptr) {
    auto* Tap = Make<PolygonTapComponent>(ID, RecordTaps(), Parent);
    // The half side of 50 means that a square placed at {500, 500} covers 450 to 550 on both axes.
    Tap->SetSizeAndPositionOfPolygon(At, Square(50));
    return Tap;
  }
  PolygonDragComponent* MakeDragSquare(const std::string& ID, Vec2 At, platform::Node* Parent = nullptr) {
    auto* Drag = Make<PolygonDragComponent>(ID, RecordDrags(), Parent);
    Drag->SetSizeAndPositionOfPolygon(At, Square(50));
    return Drag;
  }
  // Joins ID and event, as in Second:start, so that one comparison checks both which area answered
  // and in what order.
  std::vector<std::string> DragIDs() const {
    std::vector<std::string> IDs;
    for (const DragCall& Call : Drags) IDs.push_back(Call.ID + ":" + Call.Event);
    return IDs;
  }
  // A group whose index among the screen's children is low but whose own children are many, so
  // that indices under different parents would tell the wrong story.
  platform::Node2D* MakeCrowdedGroup(const std::string& Name) {
    auto* Group = Screen->MakeChild<platform::Node2D>(Name);
    // The fillers take indices 0 to 4, so the next component added here gets index 5.
    for (int I = 0; I < 5; ++I) Group->MakeChild<platform::Node2D>("Filler" + std::to_string(I));
    return Group;
  }
};

TEST_F(PolygonButtonTest, TopMostShapeWinsAcrossDifferentParents) {
  // Beneath has to be created before Above: the later sibling is drawn on top, and the children
  // follow their group.
  platform::Node2D* Beneath = MakeCrowdedGroup("Beneath");
  platform::Node2D* Above = Screen->MakeChild<platform::Node2D>("Above");
  PolygonTapComponent* Lower = MakeTapSquare("Lower", {500, 500}, Beneath);  // index 5 in its group
  PolygonTapComponent* Upper = MakeTapSquare("Upper", {520, 520}, Above);    // index 0 in its group

  // The point lies in both squares, 450 to 550 and 470 to 570. The order of the two hits isn't
  // assumed, which is why the index is looked up.
  const auto Hits = Tree().PickPoint({510, 510});
  ASSERT_EQ(Hits.size(), 2u);
  // Lower is asked, yet the answer is Upper's entry: the result tells which hit is in front, not
  // whether the component asked was hit. The check against 0 guards the indexing, as -1 means no
  // result.
  const int TopMost = Lower->GetTopMostHitResultIndex(Hits);
  ASSERT_GE(TopMost, 0);
  EXPECT_TRUE(Hits[TopMost] == Upper->StaticCollision.Get());

  Tap({510, 510});
  EXPECT_EQ(Taps, (std::vector<std::string>{"Upper"}));

  // The lower one answers where it is alone, and in the overlap once the upper one is locked.
  Tap({460, 460});
  // The tap at {460, 460} missed Upper, which begins at 470. Locking Upper takes it out of the
  // contest, so the point that chose it before now reaches Lower.
  Upper->LockInteraction();
  Tap({510, 510});
  EXPECT_EQ(Taps, (std::vector<std::string>{"Upper", "Lower", "Lower"}));
}

TEST_F(PolygonButtonTest, DragStartsOnlyOnTheTopMostArea) {
  // Same parent: the one placed later among the children.
  PolygonDragComponent* First = MakeDragSquare("First", {500, 500});
  MakeDragSquare("Second", {520, 520});
  Press({510, 510});
  Release({510, 510});
  EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Second:start", "Second:end"}));

  Drags.clear();
  // Raising changes the order of the children and neither position, so the same press now picks
  // the other square.
  First->RaiseComponent();
  Press({510, 510});
  Release({510, 510});
  EXPECT_EQ(DragIDs(), (std::vector<std::string>{"First:start", "First:end"}));

  // Different parents: draw order, not the index under each parent.
  Drags.clear();
  platform::Node2D* Beneath = MakeCrowdedGroup("Beneath");
  platform::Node2D* Above = Screen->MakeChild<platform::Node2D>("Above");
  // Deep gets index 5 under its group and Top index 0, the reverse of their drawing order. At x =
  // 1000 the pair is clear of the two earlier squares, which end at 570.
  MakeDragSquare("Deep", {1000, 500}, Beneath);
  MakeDragSquare("Top", {1020, 520}, Above);
  Press({1010, 510});
  Release({1010, 510});
  EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Top:start", "Top:end"}));
}

TEST_F(PolygonButtonTest, TapNeedsAPressOnTheShapeAndAnswersAnyButton) {
  PolygonTapComponent* Button = MakeTapSquare("Lever", {500, 500});
  MouseDown({510, 510}, platform::MouseRight);
  // The release needn't be at the point pressed; it's enough that both lie on the shape.
  MouseUp({490, 490}, platform::MouseRight);
  EXPECT_EQ(Taps.size(), 1u);

  // A press that ends off the shape stays begun; the next release on the shape fires.
  Press({510, 510});
  Release({800, 800});
  EXPECT_TRUE(Button->bHasStartedInPoly);
  Release({505, 505});
  EXPECT_EQ(Taps.size(), 2u);

  // Besides the unchanged count, the flag must be false at the end, so that no half-finished press
  // can fire once the screen accepts taps again.
  Screen->bCanInteractWithTapComponents = false;
  Tap({510, 510});
  EXPECT_EQ(Taps.size(), 2u);
  EXPECT_FALSE(Button->bHasStartedInPoly);
}

TEST_F(PolygonButtonTest, LockedTapIgnoresItsShape) {
  PolygonTapComponent* Button = MakeTapSquare("Lever", {500, 500});
  Button->LockInteraction();
  // The lock reaches the collision shape too, which is switched off along with the component.
  EXPECT_FALSE(Button->StaticCollision->IsEnabled());
  Tap({510, 510});
  EXPECT_TRUE(Taps.empty());
  // A press under the lock must leave no flag set, or a release after unlocking could fire without
  // a press of its own.
  EXPECT_FALSE(Button->bHasStartedInPoly);
  Button->UnlockInteraction();
  Tap({510, 510});
  EXPECT_EQ(Taps.size(), 1u);
}

TEST_F(PolygonButtonTest, EmptyHitListAnswersMinusOne) {
  PolygonTapComponent* Button = MakeTapSquare("Lever", {500, 500});
  // Since -1 is a possible answer, a caller has to test the index before using it on the hit list.
  EXPECT_EQ(Button->GetTopMostHitResultIndex({}), -1);
  EXPECT_TRUE(LogContains("ERROR: empty hitresult passed to GetTopMostHitResultIndex"));
}

TEST_F(PolygonButtonTest, CircleIsARegularPolygonOfNumStepsSides) {
  auto* Wheel = Make<CircularDragComponent>("Wheel", RecordDrags());
  EXPECT_EQ(Wheel->NumSteps, 32);
  EXPECT_EQ(Wheel->GetName(), "CircleDrag_Wheel");
  // NumSteps has to be changed before the size is set, because the vertices are built from it in
  // that call.
  Wheel->NumSteps = 8;
  Wheel->SetSizeAndPositionOfCircle({300, 300}, 20);
  const std::vector<Vec2>& Vertices = Wheel->StaticCollision->GetPolygon();
  ASSERT_EQ(Vertices.size(), 8u);
  // The vertices start at angle 0 and go on by 360 / 8 = 45 degrees towards positive y. At 45
  // degrees both coordinates are 20 / sqrt(2), about 14.14. They're relative to the node, so the
  // centre {300, 300} shows up only in the component's position.
  const double D = 20 / std::sqrt(2.0);
  const Vec2 Expected[] = {{20, 0}, {D, D}, {0, 20}, {-D, D}, {-20, 0}, {-D, -D}, {0, -20}, {D, -D}};
  for (size_t I = 0; I < 8; ++I) ExpectVec(Vertices[I], Expected[I], 1e-9);
  ExpectVec(Wheel->GetComponentPosition(), {300, 300});

  // Two steps can't enclose an area, so the call is refused as a whole: the eight old vertices and
  // the old centre both stay, and the log names the component.
  Wheel->NumSteps = 2;
  Wheel->SetSizeAndPositionOfCircle({100, 100}, 20);
  EXPECT_EQ(Wheel->StaticCollision->GetPolygon().size(), 8u);
  ExpectVec(Wheel->GetComponentPosition(), {300, 300});
  EXPECT_TRUE(LogContains("CircleDrag_Wheel"));

  auto* Knob = Make<CircularTapComponent>("Knob", RecordTaps());
  EXPECT_EQ(Knob->GetName(), "CircleTap_Knob");
  // Knob keeps the default of 32 steps. The tap below is about 14.1 pixels from the centre, well
  // inside the radius of 30.
  Knob->SetSizeAndPositionOfCircle({700, 700}, 30);
  EXPECT_EQ(Knob->StaticCollision->GetPolygon().size(), 32u);
  Tap({710, 690});
  EXPECT_EQ(Taps, (std::vector<std::string>{"Knob"}));
}

TEST_F(PolygonButtonTest, APositionedCircleStaysRoundWithItsScreensBiases) {
  Level->ScreenManagerNode->UpdateScreen({2400, 1080});
  struct Case {
    double YBias;
    Vec2 Centre;
    double Radius;
  };
  // The radius is a fraction of the biased virtual width: 0.1 x 2160, or 0.1 x 2112 at 0.8.
  const Case Cases[] = {{1.0, {1200, 540}, 216.0}, {0.8, {1200, 540}, 211.2}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.YBias);
    Screen->ScreenOffsetYBias = Each.YBias;
    auto* Wheel = Attach(std::make_unique<CircularDragComponent>(Screen, RecordDrags(), "Wheel"));
    // With four steps the vertices lie on the axes: vertex 0 gives the horizontal radius and
    // vertex 1 the vertical one. Equal values show that the circle wasn't stretched to the
    // screen's aspect.
    Wheel->NumSteps = 4;
    Wheel->SetupPositionOfCircle({0.5, 0.5}, 0.1);
    Wheel->ResizeComponent();
    ExpectVec(Wheel->GetComponentPosition(), Each.Centre, 1e-3);
    const std::vector<Vec2>& Vertices = Wheel->StaticCollision->GetPolygon();
    ASSERT_EQ(Vertices.size(), 4u);
    ExpectVec(Vertices[0], {Each.Radius, 0}, 1e-3);
    ExpectVec(Vertices[1], {0, Each.Radius}, 1e-3);
    // RemoveChild hands back ownership and reset destroys the node at once, so the next case's
    // Wheel has no namesake on the screen.
    Screen->RemoveChild(Wheel).reset();
  }
}

TEST_F(PolygonButtonTest, RailHandlerHoldingTheAreaSwallowsTheWayBack) {
  // Declared before it's made because the handler captures it by reference; by the time a press
  // calls the handler, it points to the finished component.
  CircularDragComponent* Piece = nullptr;
  Piece = Make<CircularDragComponent>(
      "Piece", DragHandler([&](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
        Drags.push_back({ID, Event, Payload});
        const Vec2 Position = Piece->GetComponentPosition();
        Piece->SetComponentToPosition({std::fmin(Position.x + Payload.Movement.x, 200.0), Position.y});
      }));
  Piece->NumSteps = 8;
  // The handler does the moving here. With the component's own move on as well, a movement would
  // be applied twice.
  Piece->bShouldMoveOnDrag = false;
  Piece->bShouldBringToFront = false;
  Piece->SetSizeAndPositionOfCircle({100, 100}, 30);

  Press({100, 100});
  // From 100 the area follows to 180, then the step of 50 to 230 is cut off at 200 and leaves 30
  // overshot. The steps to 220, 210 and 200 use up those 30 and are reported as 0; the step to 190
  // is the first to move the area back, by -10.
  for (double X : {180.0, 230.0, 220.0, 210.0, 200.0, 190.0}) Move({X, 100});
  std::vector<double> Moves;
  for (const DragCall& Call : Drags) {
    if (Call.Event == DragEvent::Moved) Moves.push_back(Call.Payload.Movement.x);
  }
  EXPECT_EQ(Moves, (std::vector<double>{80, 50, 0, 0, 0, -10}));
  EXPECT_NEAR(Piece->GetComponentPosition().x, 190, 1e-9);
  Release({190, 100});
  EXPECT_EQ(Drags.back().Event, "end");
}

TEST_F(PolygonButtonTest, DraggedAreaKeepsItsPlaceThroughAResize) {
  auto* Drag = Attach(std::make_unique<PolygonDragComponent>(Screen, RecordDrags(), "Piece"));
  // Centre and vertices are fractions of the screen: 0.25 x 1920 = 480 and 0.25 x 1080 = 270.
  Drag->SetupPositionOfPolygon({0.25, 0.25}, {{-0.02, -0.02}, {0.02, -0.02}, {0.02, 0.02}, {-0.02, 0.02}});
  Drag->ResizeComponent();
  // The virtual screen's aspect is 1.777777, so heights land a fraction of a pixel off.
  constexpr double LayoutPx = 1e-3;
  ExpectVec(Drag->GetComponentPosition(), {480, 270}, LayoutPx);

  Press({480, 270});
  Move({576, 324});
  Release({576, 324});
  // The drag went (96, 54) pixels, 0.05 of each side, so the stored centre must go from 0.25 to
  // 0.3. If only the pixel position had changed, the next resize would put the area back.
  ExpectVec(Drag->ComponentPolygonCenter, {0.3, 0.3}, 1e-6);

  Level->ScreenManagerNode->UpdateScreen({960, 540});
  Drag->ResizeComponent();
  // 0.3 of 960 x 540 is (288, 162), so the dragged place holds at half the window size.
  ExpectVec(Drag->GetComponentPosition(), {288, 162}, LayoutPx);
  ExpectVec(Drag->StaticCollision->GetPolygon()[2], {0.02 * 960, 0.02 * 540}, LayoutPx);
}

TEST_F(PolygonButtonTest, RotatingDragPassesTheChangeOfAngle) {
  auto* Dial = Make<CircularDragComponent>("Dial", RecordDrags());
  Dial->SetAsRotatingComponent();
  Dial->SetSizeAndPositionOfCircle({500, 500}, 60);

  // Seen from the centre {500, 500} the three points are at 0, 90 and 180 degrees. Each move
  // carries the change since the last point, Pi / 2, and not the total.
  Press({540, 500});
  Move({500, 540});
  Move({460, 500});
  Release({460, 500});
  ASSERT_EQ(Drags.size(), 4u);
  // Start and end carry the Angle kind too, with an angle of 0, so a rotating component's handler
  // meets one kind of payload throughout.
  for (const DragCall& Call : Drags) EXPECT_EQ(Call.Payload.PayloadKind, DragPayload::Kind::Angle);
  EXPECT_EQ(Drags[0].Payload.Angle, 0.0);
  EXPECT_NEAR(Drags[1].Payload.Angle, platform::Pi / 2, 1e-9);
  EXPECT_NEAR(Drags[2].Payload.Angle, platform::Pi / 2, 1e-9);
  EXPECT_EQ(Drags[3].Payload.Angle, 0.0);
  // Payload angles are in radians but the component's rotation is in degrees: two quarter turns
  // make 180.
  EXPECT_NEAR(Dial->GetComponentRotation(), 180.0, 1e-9);
  ExpectVec(Dial->GetComponentPosition(), {500, 500});
}

TEST_F(PolygonButtonTest, OtherButtonOnTheShapeEndsADrag) {
  PolygonDragComponent* Piece = MakeDragSquare("Piece", {500, 500});
  MouseDown({510, 510});
  // The left button is still down. The right press on the shape is enough to end the drag, before
  // either button is released.
  MouseDown({510, 510}, platform::MouseRight);
  EXPECT_FALSE(Piece->bIsDragging);
  EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Piece:start", "Piece:end"}));
}

TEST_F(PolygonButtonTest, ALockDuringADragDropsItsMotionsAndItsReleaseStillEndsIt) {
  struct Case {
    const char* Name;
    std::function<void(PolygonDragComponent&, bool)> Apply;
  };
  // The lock and the disabling flag have to behave alike, so both go through the same steps; Apply
  // turns the block on with true and off with false.
  const Case Cases[] = {
      {"locked", [](PolygonDragComponent& Piece, bool bOn) { bOn ? Piece.LockInteraction() : Piece.UnlockInteraction(); }},
      {"disabled", [](PolygonDragComponent& Piece, bool bOn) { Piece.bDisableInteraction = bOn; }},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    PolygonDragComponent* Piece = MakeDragSquare("Piece", {500, 500});
    Press({510, 510});
    Move({520, 510});
    Each.Apply(*Piece, true);
    // Dropped, so the area stays where the move to 520 put it, and 520 remains the last x that the
    // drag saw.
    Move({540, 510});
    ExpectVec(Piece->GetComponentPosition(), {510, 500});
    // Once the lock has gone the drag moves on, measured from the last motion it saw.
    Each.Apply(*Piece, false);
    Move({550, 510});
    ExpectVec(Piece->GetComponentPosition(), {540, 500});
    Release({550, 510});
    EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Piece:start", "Piece:moved", "Piece:moved", "Piece:end"}));
    // 550 - 520 = 30 makes up for the dropped motion. Measured from 540 it would be 10, and the
    // area would trail the pointer from then on.
    ExpectVec(Drags[2].Payload.Movement, {30, 0});
    EXPECT_FALSE(Piece->bIsDragging);

    // Under a lock that stays, the release ends the drag just the same.
    Drags.clear();
    // The area is now centred at {540, 500} and covers x from 490 to 590, so both points used
    // below are on it.
    Press({520, 510});
    Each.Apply(*Piece, true);
    Release({530, 510});
    EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Piece:start", "Piece:end"}));
    Screen->RemoveChild(Piece).reset();
  }
}

TEST_F(PolygonButtonTest, AnotherFingerNeitherMovesNorEndsADrag) {
  PolygonDragComponent* Piece = MakeDragSquare("Piece", {500, 500});
  Press({510, 510}, 0);
  Spy->Seen.clear();
  // The second finger presses on the area itself, while the first one drags it. Its release isn't
  // the drag's and so must travel on to the spy.
  Press({520, 520}, 1);
  Move({700, 700}, 1);
  Release({700, 700}, 1);
  EXPECT_TRUE(Piece->bIsDragging);
  EXPECT_TRUE(Spy->SawKind(platform::InputKind::TouchRelease));
  ExpectVec(Piece->GetComponentPosition(), {500, 500});
  // 530 - 510 = 20 is measured from finger 0's own last point; the other finger's trip to {700,
  // 700} has left nothing behind.
  Move({530, 510}, 0);
  Release({530, 510}, 0);
  EXPECT_EQ(DragIDs(), (std::vector<std::string>{"Piece:start", "Piece:moved", "Piece:end"}));
  ExpectVec(Piece->GetComponentPosition(), {520, 500});
}

TEST_F(PolygonButtonTest, LockedDragIgnoresEverything) {
  PolygonDragComponent* Piece = MakeDragSquare("Piece", {500, 500});
  Piece->LockInteraction();
  // The lock comes before the press here, so no drag begins and there is none to end: not even an
  // end event is recorded.
  Press({510, 510});
  Move({520, 510});
  Release({520, 510});
  EXPECT_TRUE(Drags.empty());
}

TEST_F(PolygonButtonTest, HandlersMayFreeTheirArea) {
  PolygonTapComponent* Lever = nullptr;
  // The handler destroys the component that is calling it, so the component can't touch its own
  // members once the handler has returned.
  Lever = Make<PolygonTapComponent>("Lever", TapHandler([&](const std::string& ID) {
                                      Taps.push_back(ID);
                                      Screen->RemoveChild(Lever).reset();
                                    }));
  Lever->SetSizeAndPositionOfPolygon({500, 500}, Square(50));
  Tap({510, 510});
  Tap({510, 510});
  EXPECT_EQ(Taps.size(), 1u);

  // Events after the one that frees the area find nobody to answer them, so the last record is the
  // freeing one. With start, a single entry is left.
  for (const char* FreeAt : {"start", "moved", "end"}) {
    SCOPED_TRACE(FreeAt);
    Drags.clear();
    PolygonDragComponent* Piece = nullptr;
    Piece = Make<PolygonDragComponent>(
        "Piece", DragHandler([&, FreeAt](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
          Drags.push_back({ID, Event, Payload});
          if (Event == FreeAt) Screen->RemoveChild(Piece).reset();
        }));
    Piece->SetSizeAndPositionOfPolygon({500, 500}, Square(50));
    Press({510, 510});
    Move({520, 510});
    Release({520, 510});
    EXPECT_EQ(Drags.back().Event, FreeAt);
    EXPECT_EQ(Screen->FindChild("PolygonDrag_Piece"), nullptr);
  }
}

}  // namespace
