/*
 * Puts rectangular drag buttons through mouse and touch input and checks event order, payloads,
 * bounds, overshoot, pinch scaling, locks and removal from within a handler. A test places a box
 * in pixels, sends pointer events and compares the calls recorded in Drags with the button's
 * position and scale. Movement is measured from the last point the drag saw, so an expected number
 * depends on the events before it. Spy notes the events that get past the button, which tells
 * whether one was consumed. Tests that go through a table mostly build a new button for each case
 * and destroy it at the end of the pass.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Scripts/Components/Interface/ButtonTestFixture.h"

using button_tests::DragCall;
using button_tests::ExpectVec;
using platform::InputKind;
using platform::Vec2;

namespace {

// Tolerance in pixels for values that went through the fractional layout, where the rounded aspect
// ratio leaves a small error.
constexpr double LayoutPx = 1e-3;

class DragButtonTest : public button_tests::ButtonTest {
 protected:
  // A custom-placed drag rectangle on the box, pivot at its top-left corner.
  ButtonRectDragComponent* MakeDrag(const std::string& ID, const Vector4QVL& Box, DragHandler Handler = {}) {
    // An empty handler falls back to recording into Drags. A test that passes its own has to
    // record the calls itself if it wants to read them there.
    auto* Button = Attach(std::make_unique<ButtonRectDragComponent>(Screen, Handler ? Handler : RecordDrags(), ID));
    Button->bDoesUseCustomPlacement = true;
    // The box is left, top, right and bottom, not a size: {100, 100, 200, 200} is 100 pixels wide.
    Button->SetDimensionOfRect(Box);
    return Button;
  }

  // A touch finger's index, or the mouse.
  static constexpr int Mouse = -1;
  // Finger indices start at 0 in these tests, which leaves -1 free for the mouse and lets one
  // table of cases mix both kinds of pointer.
  void PointerDown(int Pointer, Vec2 At) { Pointer == Mouse ? MouseDown(At) : Press(At, Pointer); }
  void PointerMove(int Pointer, Vec2 To) { Pointer == Mouse ? MouseMove(To) : Move(To, Pointer); }
  void PointerUp(int Pointer, Vec2 At) { Pointer == Mouse ? MouseUp(At) : Release(At, Pointer); }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> Names;
    for (const DragCall& Call : Drags) Names.push_back(Call.Event);
    return Names;
  }
  std::vector<double> MovedX() const {
    std::vector<double> Values;
    for (const DragCall& Call : Drags) {
      // Start and end are left out, as their zero movement would blur the list.
      if (Call.Event == DragEvent::Moved) Values.push_back(Call.Payload.Movement.x);
    }
    return Values;
  }
  void ExpectMultitouch(const DragCall& Call, const char* Event, Vec2 Movement, Vec2 Midpoint, double Scale,
                        int Finger, int Fingers) {
    SCOPED_TRACE(Event);
    EXPECT_EQ(Call.Event, Event);
    // Stops here for another kind of payload, whose multitouch fields would mean nothing. The
    // ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(Call.Payload.IsMultitouch());
    ExpectVec(Call.Payload.Movement, Movement);
    ExpectVec(Call.Payload.Midpoint, Midpoint);
    EXPECT_NEAR(Call.Payload.ScaleFactor, Scale, 1e-9);
    EXPECT_EQ(Call.Payload.FingerIndex, Finger);
    EXPECT_EQ(Call.Payload.NumFingers, Fingers);
  }
};

TEST_F(DragButtonTest, MouseDragReportsStartMovesAndEndAndKeepsItsPlace) {
  // Placed by constraints, so that a later layout shows whether the drag was written back.
  auto* Button = Attach(std::make_unique<ButtonRectDragComponent>(Screen, RecordDrags(), "Piece"));
  Button->SetupConstraints({100.0 / 1920, 1920.0 / 200, 100.0 / 1080, 1080.0 / 200}, {0, 0});
  Button->ResizeComponent();
  // The virtual screen's aspect is 1.777777, so heights land a fraction of a pixel off 1080ths.
  ExpectVec(Button->GetComponentPosition(), {100, 100}, LayoutPx);
  // A later sibling lies above the button, so the check of the last child after the press can tell
  // that the press raised it.
  Screen->MakeChild<platform::Node2D>("DrawnAbove");

  MouseDown({150, 150});
  EXPECT_EQ(Screen->GetChild(Screen->GetChildCount() - 1), Button);  // raised at the start
  MouseMove({170, 160});
  MouseMove({200, 190});
  MouseUp({200, 190});

  ASSERT_EQ(EventNames(), (std::vector<std::string>{"start", "moved", "moved", "end"}));
  for (const DragCall& Call : Drags) {
    EXPECT_EQ(Call.ID, "Piece");
    EXPECT_EQ(Call.Payload.PayloadKind, DragPayload::Kind::Movement);
  }
  ExpectVec(Drags[0].Payload.Movement, {0, 0});
  ExpectVec(Drags[1].Payload.Movement, {20, 10});
  // Counted from the previous motion, not from the press: 170 to 200 and 160 to 190. With the (20,
  // 10) before it the button has gone (50, 40) from {100, 100}.
  ExpectVec(Drags[2].Payload.Movement, {30, 30});
  ExpectVec(Drags[3].Payload.Movement, {0, 0});
  ExpectVec(Button->GetComponentPosition(), {150, 140}, LayoutPx);
  EXPECT_EQ(Button->GetLastEventLocation(), Vec2(200, 190));
  EXPECT_EQ(Screen->GetLastEventLocation(), Vec2(200, 190));
  EXPECT_EQ(Button->NumDraggingFingers, 0);

  // A layout pass works the position out again from the constraints, so the button stays at {150,
  // 140} only if the drag was written back into them.
  Button->ResizeComponent();
  ExpectVec(Button->GetComponentPosition(), {150, 140}, LayoutPx);
}

TEST_F(DragButtonTest, PressOnTheEdgeOrOutsideStartsNothing) {
  MakeDrag("Piece", {100, 100, 200, 200});
  // The first four points lie exactly on an edge and the last one outside. The hit test is strict:
  // an x or y equal to 100 or 200 doesn't count as inside.
  for (Vec2 At : {Vec2(100, 150), Vec2(200, 150), Vec2(150, 100), Vec2(150, 200), Vec2(250, 150)}) {
    Spy->Seen.clear();
    MouseDown(At);
    MouseUp(At);
    EXPECT_TRUE(Spy->SawKind(InputKind::MousePress)) << At.x << ", " << At.y;
  }
  EXPECT_TRUE(Drags.empty());
}

TEST_F(DragButtonTest, BoundHoldsThePositionUntilThePointerComesBack) {
  struct Case {
    const char* Name;
    bool bIgnoreBounds;
    std::vector<double> ExpectedMoves;
    double FinalX;
  };
  // The pointer goes from 120 through 210, 270, 240, 220 and 200. Bounded, the button takes 90 to
  // reach 190 and then just 10 of the next 60. On the way back 30, 20 and 10 pixels are swallowed,
  // as much as the step that hit the bound, and the remaining -10 leaves it at 190. With bounds
  // ignored every step goes through and it ends at 180.
  const Case Cases[] = {
      {"bounded", false, {90, 10, 0, 0, -10}, 190},
      {"bounds ignored", true, {90, 60, -30, -20, -20}, 180},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    ButtonRectDragComponent* Button = MakeDrag(std::string("Slider") + (Each.bIgnoreBounds ? "Free" : ""),
                                               {100, 100, 150, 200});
    Button->bShouldIgnoreBounds = Each.bIgnoreBounds;
    // Positions up to x = 200 pixels.
    Button->SetupRectBounds({0.0, 1920.0 / 200, 0.0, 1.0});
    // The second and fourth values work as divisors of the screen's size: 1920 / (1920 / 200) =
    // 200 and 1080 / 1.0 = 1080.
    ExpectVec({Button->RectBoundsAbs.Z, Button->RectBoundsAbs.W}, {200, 1080}, LayoutPx);

    MouseDown({120, 150});
    for (double X : {210.0, 270.0, 240.0, 220.0, 200.0}) MouseMove({X, 150});
    MouseUp({200, 150});
    const std::vector<double> Moves = MovedX();
    ASSERT_EQ(Moves.size(), Each.ExpectedMoves.size());
    for (size_t I = 0; I < Moves.size(); ++I) EXPECT_NEAR(Moves[I], Each.ExpectedMoves[I], 1e-9) << I;
    EXPECT_NEAR(Button->GetComponentPosition().x, Each.FinalX, 1e-9);
    Screen->RemoveChild(Button).reset();
  }
}

TEST_F(DragButtonTest, HandlerHoldingTheComponentBackSwallowsTheWayBack) {
  // A slider whose handler moves the knob itself and stops it at x = 200.
  ButtonRectDragComponent* Knob = nullptr;
  Knob = MakeDrag("Knob", {100, 100, 150, 150}, [&](const std::string& ID, const std::string& Event,
                                                  const DragPayload& Payload) {
    Drags.push_back({ID, Event, Payload});
    const Vec2 Position = Knob->GetComponentPosition();
    Knob->SetComponentToPosition({std::fmin(Position.x + Payload.Movement.x, 200.0), Position.y});
  });
  Knob->bShouldMoveOnDrag = false;

  MouseDown({120, 120});
  // The knob is at 180 when the pointer steps by 50 to 250, so 20 is taken and 30 is overshot. The
  // steps to 240, 230 and 220 work that off at 10 each, and the one to 210 moves the knob again.
  for (double X : {200.0, 250.0, 240.0, 230.0, 220.0, 210.0}) MouseMove({X, 120});
  const std::vector<double> Moves = MovedX();
  ASSERT_EQ(Moves, (std::vector<double>{80, 50, 0, 0, 0, -10}));
  EXPECT_NEAR(Knob->GetComponentPosition().x, 190, 1e-9);

  // With this on, going out to 250 and back to 240 passes the -10 on at once, even though the
  // handler had just stopped the knob at 200.
  Knob->bShouldIgnoreOvershooting = true;
  MouseMove({250, 120});
  MouseMove({240, 120});
  EXPECT_EQ(MovedX().back(), -10);
  MouseUp({240, 120});
  ExpectVec(Knob->OvershotAmount, {0, 0});
}

TEST_F(DragButtonTest, MultitouchPayloadsAndPinchOnATouchScreen) {
  // Needed for the payloads below: without a touch screen, start and end carry a plain movement,
  // as the next test shows.
  SetTouchScreen(true);
  ButtonRectDragComponent* Photo = MakeDrag("Photo", {100, 100, 400, 400});
  Photo->bShouldUseMultitouch = true;

  Press({200, 250}, 0);
  Move({210, 250}, 0);
  ExpectVec(Photo->GetComponentPosition(), {110, 100});
  Press({310, 250}, 1);
  Move({360, 250}, 1);  // half-distance 50 -> 75
  ASSERT_EQ(Drags.size(), 4u);
  // The scale factor is 0 at a start, 1 for a move by a single finger, the ratio of the distances
  // for a pinch and -1 at an end. The last two arguments are the finger that caused the event and
  // the number of fingers dragging after it.
  ExpectMultitouch(Drags[0], "start", {0, 0}, {200, 250}, 0.0, 0, 1);
  ExpectMultitouch(Drags[1], "moved", {10, 0}, {210, 250}, 1.0, 0, 1);
  // With fingers at x = 210 and 310 the midpoint is 260. The second finger's start doesn't move
  // the component.
  ExpectMultitouch(Drags[2], "start", {0, 0}, {260, 250}, 0.0, 1, 2);
  // The component scales about the midpoint (285, 250): 1.5 x ((110, 100) - M) + M + movement (25, 0).
  ExpectMultitouch(Drags[3], "moved", {-62.5, -75}, {285, 250}, 1.5, 1, 2);
  ExpectVec(Photo->ComponentScale, {1.5, 1.5});
  // The payload's movement is the component's whole step, scaling included: 110 - 62.5 = 47.5 and
  // 100 - 75 = 25.
  ExpectVec(Photo->GetComponentPosition(), {47.5, 25}, 1e-9);

  Move({460, 250}, 1);  // 75 -> 125: the scale stops at MaxComponentScale
  // The payload keeps the raw ratio, about 1.67, although the component would reach 1.5 x 1.67 =
  // 2.5 and is held at 2.0. A handler that scales something by the payload therefore doesn't get
  // the limit.
  EXPECT_NEAR(Drags.back().Payload.ScaleFactor, 125.0 / 75.0, 1e-9);
  ExpectVec(Photo->ComponentScale, {2.0, 2.0});

  // A third finger changes nothing and reaches nothing beneath.
  const size_t Before = Drags.size();
  Spy->Seen.clear();
  Tap({250, 250}, 2);
  Move({260, 260}, 2);
  EXPECT_EQ(Drags.size(), Before);
  EXPECT_TRUE(Spy->Seen.empty());
  EXPECT_EQ(Photo->NumDraggingFingers, 2);

  Release({460, 250}, 1);
  Release({210, 250}, 0);
  // At an end the midpoint is the lifted finger's own location, not the middle of the pair.
  ExpectMultitouch(Drags[Drags.size() - 2], "end", {0, 0}, {460, 250}, -1.0, 1, 1);
  ExpectMultitouch(Drags.back(), "end", {0, 0}, {210, 250}, -1.0, 0, 0);
  EXPECT_EQ(Photo->NumDraggingFingers, 0);

  // Idle too, a further finger is taken and ignored.
  Spy->Seen.clear();
  Tap({250, 250}, 2);
  EXPECT_TRUE(Spy->Seen.empty());
  EXPECT_EQ(Photo->NumDraggingFingers, 0);
  // The two calls since Before are the two ends; the idle tap by finger 2 has added none.
  EXPECT_EQ(Drags.size(), Before + 2);
}

TEST_F(DragButtonTest, StartAndEndListsNeedATouchOnATouchScreen) {
  struct Case {
    const char* Name;
    bool bTouchScreen;
    bool bTouch;
  };
  const Case Cases[] = {{"mouse on a touch screen", true, false},
                        {"touch without a touch screen", false, true},
                        {"mouse without a touch screen", false, false}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    SetTouchScreen(Each.bTouchScreen);
    ButtonRectDragComponent* Photo = MakeDrag("Photo", {100, 100, 400, 400});
    Photo->bShouldUseMultitouch = true;
    if (Each.bTouch) {
      Press({200, 200});
      Move({220, 200});
      Release({220, 200});
    } else {
      MouseDown({200, 200});
      MouseMove({220, 200});
      MouseUp({220, 200});
    }
    ASSERT_EQ(Drags.size(), 3u);
    EXPECT_EQ(Drags[0].Payload.PayloadKind, DragPayload::Kind::Movement);
    // In these three cases only the moved event carries the multitouch fields, so a handler has to
    // look at the kind before it reads them at a start or an end.
    ExpectMultitouch(Drags[1], "moved", {20, 0}, {220, 200}, 1.0, 0, 1);
    EXPECT_EQ(Drags[2].Payload.PayloadKind, DragPayload::Kind::Movement);
    ExpectVec(Drags[2].Payload.Movement, {0, 0});
    Screen->RemoveChild(Photo).reset();
  }
}

TEST_F(DragButtonTest, FingersOnOnePointNeitherScaleNorJump) {
  SetTouchScreen(true);
  // With no gap the starting half-distance is 0 and the ratio would divide by it. With 0.4 it is
  // 0.2, and the move to a half-distance of 30 would scale by 150.
  for (double Gap : {0.0, 0.4}) {
    SCOPED_TRACE(Gap);
    Drags.clear();
    ButtonRectDragComponent* Photo = MakeDrag("Photo", {100, 100, 400, 400});
    Photo->bShouldUseMultitouch = true;
    Press({200, 250}, 0);
    Press({200 + Gap, 250}, 1);
    // The midpoint goes from 200 + Gap / 2 to 230, a step of 30 or 29.8 pixels.
    Move({260, 250}, 1);
    // Read this before sending further input: another recorded call may reallocate Drags and leave
    // the reference dangling.
    const DragCall& Moved = Drags.back();
    ASSERT_EQ(Moved.Event, "moved");
    EXPECT_EQ(Moved.Payload.ScaleFactor, 1.0);
    ExpectVec(Photo->ComponentScale, {1.0, 1.0});
    // With no scaling the pinch moves the component by the midpoint's movement only.
    ExpectVec(Photo->GetComponentPosition(), {100 + (60 - Gap) / 2, 100}, 1e-9);
    // Once the fingers are apart the next motion scales by a defined ratio again.
    Move({300, 250}, 1);
    EXPECT_TRUE(std::isfinite(Drags.back().Payload.ScaleFactor));
    // The half-distance grows from 30 to 50, a ratio of about 1.67.
    EXPECT_GT(Drags.back().Payload.ScaleFactor, 1.0);
    Screen->RemoveChild(Photo).reset();
  }
}

TEST_F(DragButtonTest, APinchsMoveAboutTheMidpointCountsAsOvershootUnlessIgnored) {
  SetTouchScreen(true);
  for (const bool bIgnore : {false, true}) {
    SCOPED_TRACE(bIgnore ? "overshoot ignored" : "overshoot counted");
    Drags.clear();
    ButtonRectDragComponent* Photo = MakeDrag("Photo", {100, 100, 400, 400});
    Photo->bShouldUseMultitouch = true;
    Photo->bShouldIgnoreOvershooting = bIgnore;
    Press({200, 250}, 0);
    Press({300, 250}, 1);
    // Half-distance 50 -> 75 about the midpoint (275, 250), which moved by (25, 0): the component
    // goes from (100, 100) to (37.5, 25), where the movement alone would have put it at (125, 100).
    Move({350, 250}, 1);
    ExpectVec(Photo->GetComponentPosition(), {37.5, 25}, 1e-9);
    // The overshoot is the distance from where the movement alone would have put the component to
    // where scaling took it: 37.5 - 125 = -87.5 and 25 - 100 = -75.
    ExpectVec(Photo->OvershotAmount, bIgnore ? Vec2{0, 0} : Vec2{-87.5, -75}, 1e-9);

    // The first finger moves left: the midpoint's movement (-5, 0) would take the component
    // further from where the movements put it, so the rule swallows it; the scaling stays.
    const Vec2 Midpoint{270, 250};
    // The half-distance goes from 75 to (350 - 190) / 2 = 80, and the midpoint from 275 to 270.
    const double Scale = 80.0 / 75.0;
    Move({190, 250}, 0);
    const Vec2 Scaled = (Vec2{37.5, 25} - Midpoint) * Scale + Midpoint;
    ExpectVec(Photo->GetComponentPosition(), bIgnore ? Scaled + Vec2{-5, 0} : Scaled, 1e-9);
    Release({350, 250}, 1);
    Release({190, 250}, 0);
    Screen->RemoveChild(Photo).reset();
  }
}

TEST_F(DragButtonTest, OnlyLocksStopADrag) {
  ButtonRectDragComponent* Piece = MakeDrag("Piece", {100, 100, 200, 200});
  struct Case {
    const char* Name;
    std::function<void(bool)> Apply;
    bool bDrags;
  };
  // Hiding the button or refusing taps on the screen leaves it draggable. Code that hides a button
  // and wants it inert has to lock or disable it as well.
  const Case Cases[] = {
      {"locked", [&](bool bOn) { bOn ? Piece->LockInteraction() : Piece->UnlockInteraction(); }, false},
      {"disabled", [&](bool bOn) { Piece->bDisableInteraction = bOn; }, false},
      {"hidden", [&](bool bOn) { Piece->SetVisible(!bOn); }, true},
      {"screen refuses taps", [&](bool bOn) { Screen->bCanInteractWithTapComponents = !bOn; }, true},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    Each.Apply(true);
    MouseDown({150, 150});
    MouseMove({160, 150});
    MouseUp({160, 150});
    // A stray motion after the release, still under the condition, must add no call; a full drag
    // therefore makes 3 and not 4.
    MouseMove({150, 150});
    Each.Apply(false);
    EXPECT_EQ(Drags.size(), Each.bDrags ? 3u : 0u);
    // The cases share one button, and a drag that got through has shifted it by 10.
    Piece->SetComponentToPosition({100, 100});
  }
}

TEST_F(DragButtonTest, ALockDuringADragDropsItsMotionsAndItsReleaseStillEndsIt) {
  const auto LockByScreen = [&](ButtonRectDragComponent&, bool bOn) {
    bOn ? Screen->DisableInteractionOfComponents() : Screen->EnableInteractionOfComponents();
  };
  const auto DisableByMove = [](ButtonRectDragComponent& Piece, bool bOn) { Piece.bDisableInteraction = bOn; };
  struct Case {
    const char* Name;
    std::function<void(ButtonRectDragComponent&, bool)> Apply;
    // The lock is lifted while the finger is still down.
    bool bLiftedBeforeRelease;
    std::vector<double> MovedX;
  };
  const Case Cases[] = {
      {"locked by its screen", LockByScreen, false, {10}},
      {"disabled by a move", DisableByMove, false, {10}},
      // The motion under the lock is dropped: the next is measured from the last one seen.
      {"locked and unlocked before the release", LockByScreen, true, {10, 30}},
      {"disabled and enabled before the release", DisableByMove, true, {10, 30}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    ButtonRectDragComponent* Piece = MakeDrag("Piece", {100, 100, 200, 200});
    // Entered in the screen's component map for the screen-wide lock to find. The entry is erased
    // before the node is destroyed at the end of the pass.
    Screen->Components["Piece"] = platform::Ref<BaseComponent>(Piece);
    Press({150, 150});
    Move({160, 150});
    Each.Apply(*Piece, true);
    // Dropped under the lock, so 160 remains the last x that the drag saw.
    Move({180, 150});
    ExpectVec(Piece->GetComponentPosition(), {110, 100});
    if (Each.bLiftedBeforeRelease) {
      Each.Apply(*Piece, false);
      Move({190, 150});
    }
    // Lifting the lock lets the motion to 190 count in full, 190 - 160 = 30, on top of the first
    // 10. Without that the button keeps just the first 10.
    const double Moved = Each.bLiftedBeforeRelease ? 40 : 10;
    ExpectVec(Piece->GetComponentPosition(), {100 + Moved, 100});
    // Cleared so that the spy can show the release alone. The button took the press, so it has to
    // consume the release too, lock or no lock.
    Spy->Seen.clear();
    Release({190, 150});
    EXPECT_FALSE(Spy->SawKind(InputKind::TouchRelease)) << "the release is the drag's own";
    EXPECT_EQ(MovedX(), Each.MovedX);
    EXPECT_EQ(Drags.back().Event, "end");
    ExpectVec(Drags.back().Payload.Movement, {0, 0});
    EXPECT_EQ(Piece->NumDraggingFingers, 0);
    EXPECT_EQ(Piece->GetLastEventLocation(), Vec2(190, 150));

    // Nothing of the old drag comes back once the lock has gone; a new drag works.
    if (!Each.bLiftedBeforeRelease) Each.Apply(*Piece, false);
    const size_t Calls = Drags.size();
    MouseMove({200, 200});
    Move({200, 200});
    EXPECT_EQ(Drags.size(), Calls);
    // Two steps make a start, two moves and an end, hence 4 calls. The press still hits: after a
    // shift of 40 the box begins at 140.
    Drag({150, 150}, {170, 150}, 2);
    EXPECT_EQ(Drags.size(), Calls + 4);
    ExpectVec(Piece->GetComponentPosition(), {120 + Moved, 100});
    Screen->Components.erase("Piece");
    Screen->RemoveChild(Piece).reset();
  }
}

TEST_F(DragButtonTest, ALockedMultitouchDragEndsEachFingerAtItsRelease) {
  SetTouchScreen(true);
  ButtonRectDragComponent* Photo = MakeDrag("Photo", {100, 100, 400, 400});
  Photo->bShouldUseMultitouch = true;
  Press({200, 250}, 0);
  Press({300, 250}, 1);
  Photo->LockInteraction();
  // Dropped by the lock, so the spreading fingers change neither scale nor position.
  Move({350, 250}, 1);
  Release({350, 250}, 1);
  Photo->UnlockInteraction();
  // The finger left dragging moves the photo again, from where it last saw it.
  Move({150, 250}, 0);
  Release({150, 250}, 0);
  // Two starts, finger 1's end under the lock, then finger 0's move and end.
  ASSERT_EQ(Drags.size(), 5u);
  ExpectMultitouch(Drags[2], "end", {0, 0}, {350, 250}, -1.0, 1, 1);
  // Finger 0 was last seen at 200, hence -50. With one finger left there is no distance to
  // compare, so the scale factor is 1.
  ExpectMultitouch(Drags[3], "moved", {-50, 0}, {150, 250}, 1.0, 0, 1);
  ExpectMultitouch(Drags[4], "end", {0, 0}, {150, 250}, -1.0, 0, 0);
  ExpectVec(Photo->ComponentScale, {1.0, 1.0});
  ExpectVec(Photo->GetComponentPosition(), {50, 100});
}

TEST_F(DragButtonTest, OnlyTheFingerThatStartedASingleTouchDragMovesOrEndsIt) {
  struct Case {
    const char* Name;
    int Dragging;
    int Other;
  };
  // The second case drags with index 1, so a rule that simply favoured finger 0 would fail it; the
  // third sets a touch against the mouse.
  const Case Cases[] = {
      {"a second finger", 0, 1},
      {"the first finger during a drag by the second", 1, 0},
      {"a touch during a mouse drag", Mouse, 0},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    ButtonRectDragComponent* Piece = MakeDrag("Piece", {100, 100, 200, 200});
    PointerDown(Each.Dragging, {150, 150});
    Spy->Seen.clear();
    // Pressed far off the box. Neither this press nor its motion may be taken for the drag's, or
    // raise the count of dragging fingers above 1.
    PointerDown(Each.Other, {600, 600});
    PointerMove(Each.Other, {640, 600});
    PointerUp(Each.Other, {640, 600});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"start"}));
    ExpectVec(Piece->GetComponentPosition(), {100, 100});
    EXPECT_EQ(Piece->NumDraggingFingers, 1);
    // The other finger's release is left for whatever it pressed.
    EXPECT_TRUE(Spy->SawKind(InputKind::TouchRelease));
    // 170 - 150 = 20, measured from the dragging pointer's own last point, so the other one's 640
    // hasn't leaked into it.
    PointerMove(Each.Dragging, {170, 150});
    PointerUp(Each.Dragging, {170, 150});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"start", "moved", "end"}));
    ExpectVec(Piece->GetComponentPosition(), {120, 100});
    Screen->RemoveChild(Piece).reset();
  }
}

TEST_F(DragButtonTest, ADragWhoseReleaseTheWindowLostEndsWhenTheTreeLetsItsPointerGo) {
  const auto TapWith = [&](int Pointer, Vec2 At) {
    PointerDown(Pointer, At);
    PointerUp(Pointer, At);
  };
  struct Case {
    const char* Name;
    int Dragging;
    int Tapping;
  };
  const Case Cases[] = {
      {"the second finger's drag, the first finger's tap", 1, 0},
      {"a finger's drag, the mouse's tap", 0, Mouse},
      {"the mouse's drag, a finger's tap", Mouse, 0},
  };
  // Attached once and before the items, so each item made in the loop comes after it among the
  // screen's children.
  auto* Exit = Attach(std::make_unique<ButtonRectTapComponent>(Screen, RecordTaps(), "Exit"));
  Exit->bDoesUseCustomPlacement = true;
  Exit->SetDimensionOfRect({400, 100, 600, 200});
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Drags.clear();
    Taps.clear();
    // Above the exit, as the inventory is above a location.
    ButtonRectDragComponent* Item = MakeDrag("Item", {100, 100, 200, 200});
    PointerDown(Each.Dragging, {150, 150});
    PointerMove(Each.Dragging, {160, 150});
    TapWith(Each.Tapping, {500, 150});
    EXPECT_TRUE(Taps.empty()) << "a held item keeps other taps from firing";

    // No release is sent for the dragging pointer. Letting the held pointers go has to end the
    // drag as a release would, with an end event and the button left where it was dragged to.
    Tree().ReleaseHeldPointers();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"start", "moved", "end"}));
    ExpectVec(Item->GetComponentPosition(), {110, 100});
    // The same tap as before now gets through, which shows that nothing of the drag still holds
    // events back.
    TapWith(Each.Tapping, {500, 150});
    EXPECT_EQ(Taps, (std::vector<std::string>{"Exit"}));
    Screen->RemoveChild(Item).reset();
  }
}

TEST_F(DragButtonTest, TwoFingersHoldTwoButtonsAndEachReleaseEndsItsOwn) {
  // Menu buttons stay in their drawing order, so the one above is offered every event first.
  for (ButtonRectDragComponent* Button : {MakeDrag("Lower", {100, 100, 200, 200}), MakeDrag("Upper", {300, 100, 400, 200})}) {
    Button->bShouldBringToFront = false;
  }
  Press({150, 150}, 0);
  Press({350, 150}, 1);
  // Upper is offered finger 0's release first, while finger 1 drags it. It has to pass the event
  // on to Lower and not end its own drag.
  Release({150, 150}, 0);
  Release({350, 150}, 1);
  std::vector<std::string> Calls;
  for (const DragCall& Call : Drags) Calls.push_back(Call.ID + ":" + Call.Event);
  EXPECT_EQ(Calls, (std::vector<std::string>{"Lower:start", "Upper:start", "Lower:end", "Upper:end"}));
}

TEST_F(DragButtonTest, ResetForgetsTheDragWithoutAnEnd) {
  ButtonRectDragComponent* Piece = MakeDrag("Piece", {100, 100, 200, 200});
  MouseDown({150, 150});
  MouseMove({160, 150});
  // The reset is silent, so a handler that pairs each start with an end won't get the second half.
  Piece->ResetAllDragData();
  EXPECT_EQ(Piece->NumDraggingFingers, 0);
  Spy->Seen.clear();
  MouseMove({170, 150});
  MouseUp({170, 150});
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"start", "moved"}));
  // With the drag forgotten, the release belongs to nobody here and is let through.
  EXPECT_TRUE(Spy->SawKind(InputKind::MouseRelease));
}

TEST_F(DragButtonTest, OtherEventsDuringADragAreSwallowed) {
  MakeDrag("Piece", {100, 100, 200, 200});
  MouseDown({150, 150});
  Spy->Seen.clear();
  // On a polygon drag a right press on the shape ends the drag. Here it's consumed and the drag
  // runs on until the left button is released.
  MouseDown({150, 150}, platform::MouseRight);
  Send(platform::InputEvent::Key(InputKind::KeyPress, 32));
  EXPECT_TRUE(Spy->Seen.empty());
  MouseMove({160, 150});
  EXPECT_TRUE(Spy->SawKind(InputKind::MouseMotion));  // motions are never consumed
  MouseUp({160, 150});
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"start", "moved", "end"}));
}

TEST_F(DragButtonTest, HandlerMayFreeItsButtonAtAnyEvent) {
  for (const char* FreeAt : {"start", "moved", "end"}) {
    SCOPED_TRACE(FreeAt);
    Drags.clear();
    ButtonRectDragComponent* Piece = nullptr;
    Piece = MakeDrag("Piece", {100, 100, 200, 200},
                     [&, FreeAt](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
                       Drags.push_back({ID, Event, Payload});
                       // The button is destroyed while it's still calling the handler, so nothing
                       // of it can be used after the handler returns, whichever event this is.
                       if (Event == FreeAt) Screen->RemoveChild(Piece).reset();
                     });
    Press({150, 150});
    Move({160, 150});
    Release({160, 150});
    EXPECT_EQ(Drags.back().Event, FreeAt);
    EXPECT_EQ(Screen->FindChild("ButtonNode_Piece"), nullptr);
  }

  MakeDrag("Leave", {100, 100, 200, 200}, [&](const std::string&, const std::string& Event, const DragPayload&) {
    if (Event == DragEvent::End) {
      // Destroys the whole screen, and with it the button whose end event is being handled. The
      // fixture's pointer is nulled right after, since it would otherwise dangle.
      Level->RemoveChild(Screen).reset();
      Screen = nullptr;
    }
  });
  Press({150, 150});
  Release({150, 150});
  EXPECT_EQ(Screen, nullptr);
}

}  // namespace
