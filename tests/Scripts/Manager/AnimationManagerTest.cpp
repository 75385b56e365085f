/*
 * Exercises the manager that moves, turns and scales components with tweens, along with their
 * tethered followers. Starting a tween sets flags on the component and raises a count; its end
 * clears them and reports to the screen that asked for it. The screen manager reads the same count
 * and holds back window resizes until it reaches zero. Most tests therefore start tweens, step
 * time, and compare positions, flags, count, completions and resizes together. Particular care
 * goes to replaced, stopped and freed tweens, where a count lost or given back twice would block a
 * resize or release it early.
 */
#include "Scripts/Manager/AnimationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/Base2D.h"
#include "Scripts/Scene/BaseContainerScene.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::Ref;
using platform::TweenCurve;
using platform::TweenEase;
using platform::Vec2;

// Room for rounding in interpolated values, far below a visible pixel.
constexpr double Tolerance = 1e-6;

void ExpectPoint(Vec2 Actual, Vec2 Expected, double Within = Tolerance) {
  EXPECT_NEAR(Actual.x, Expected.x, Within);
  EXPECT_NEAR(Actual.y, Expected.y, Within);
}

// A screen that keeps the completions it receives, in order, as "<node name><key>".
class RecordingScreen : public Base2D {
 public:
  RecordingScreen() : Base2D("RecordingScreen") {}

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override {
    Base2D::OnTweenComplete(Obj, Key);
    const auto* Animated = dynamic_cast<const platform::Node*>(Obj);
    // The key brings its own colon, so node "Mover" and key ":position" are kept as
    // "Mover:position". An object that is null or not a node is kept as "?".
    Completions.push_back((Animated ? Animated->GetName() : std::string("?")) + Key);
  }

  std::vector<std::string> Completions;
};

class AnimationManagerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The level creates its managers and scene root as it enters the tree, so the pointers below
    // can only be taken afterwards.
    Level = Root().AddChild(std::make_unique<BaseLevel>());
    Animations = Level->AnimationManagerNode.Get();
    Screens = Level->ScreenManagerNode.Get();
    Screen = Level->RootSceneNode->MakeChild<RecordingScreen>();
    // A resize listener of its own, so that the count of re-layouts does not depend on the screen.
    Screens->AddBase2D(ResizeProbe, [this] { ++Resizes; });
  }

  // The parent argument decides where the node hangs and what its local position is relative to.
  // The component's parent reference is the recording screen in either case.
  BaseComponent* MakeComponent(const std::string& Name, Vec2 Position = {}, platform::Node* Parent = nullptr) {
    auto* Made = (Parent ? Parent : static_cast<platform::Node*>(Screen))->MakeChild<BaseComponent>(Name);
    Made->SetParentReference(Screen);
    Made->SetPosition(Position);
    return Made;
  }

  // The tree owns these four objects; the fixture only points at them.
  BaseLevel* Level = nullptr;
  AnimationManager* Animations = nullptr;
  ScreenManager* Screens = nullptr;
  RecordingScreen* Screen = nullptr;
  platform::Node ResizeProbe{"ResizeProbe"};
  int Resizes = 0;
};

TEST_F(AnimationManagerTest, TheLevelBuildsTheManagerAfterTheScreenManager) {
  EXPECT_EQ(Animations->GetName(), "AnimationManager");
  EXPECT_EQ(Animations->ScreenManagerRef.Get(), Screens);
  EXPECT_EQ(Animations->GetParent(), Level->ManagerNode.Get());
  // A higher child index shows that the screen manager was built first, which the manager's
  // reference to it relies on.
  EXPECT_GT(Animations->GetIndex(), Screens->GetIndex());
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
}

TEST_F(AnimationManagerTest, TetheredChildrenAreListedDepthFirstInTheOrderOfTethering) {
  BaseComponent* A = MakeComponent("A");
  BaseComponent* B = MakeComponent("B");
  BaseComponent* C = MakeComponent("C");
  BaseComponent* D = MakeComponent("D");
  BaseComponent* E = MakeComponent("E");
  A->AddTetheredComponent(B);
  A->AddTetheredComponent(E);
  B->AddTetheredComponent(C);
  B->AddTetheredComponent(D);
  // B's own followers C and D come before E, A's second follower. The starting component is not
  // part of its own list.
  EXPECT_EQ(AnimationManager::GetAllTetheredChildrenFromParent(A), (std::vector<BaseComponent*>{B, C, D, E}));
  EXPECT_TRUE(AnimationManager::GetAllTetheredChildrenFromParent(C).empty());
  EXPECT_TRUE(AnimationManager::GetAllTetheredChildrenFromParent(nullptr).empty());

  // Reachable along two paths: listed twice.
  E->AddTetheredComponent(D);
  EXPECT_EQ(AnimationManager::GetAllTetheredChildrenFromParent(A), (std::vector<BaseComponent*>{B, C, D, E, D}));
}

TEST_F(AnimationManagerTest, AFreedFollowerIsSkippedAndDroppedWhileTheOthersStillMove) {
  BaseComponent* Mover = MakeComponent("Mover");
  BaseComponent* First = MakeComponent("First", {10, 0});
  BaseComponent* Gone = MakeComponent("Gone", {20, 0});
  BaseComponent* Last = MakeComponent("Last", {30, 0});
  for (BaseComponent* Each : {First, Gone, Last}) Mover->AddTetheredComponent(Each);
  // Removal leaves a dead reference among Mover's followers, which the next listing has to notice.
  Screen->RemoveChild(Gone);

  Animations->MoveNodeToXY(Screen, Mover, {100, 0}, 0.1);
  EXPECT_TRUE(LogContains("ERROR: TetheredComponent no longer exists in GetAllTetheredChildrenFromParent for Mover"));
  // Building the list for the move dropped the dead entry, three down to two.
  EXPECT_EQ(Mover->TetheredComponents.size(), 2u);
  StepSeconds(0.2);
  // Mover travels 100 pixels to the right, so the survivors go from 10 to 110 and from 30 to 130.
  ExpectPoint(First->GetPosition(), {110, 0});
  ExpectPoint(Last->GetPosition(), {130, 0});
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Mover:position", "First:position", "Last:position"}));
}

TEST_F(AnimationManagerTest, AMoveCarriesEveryTetheredDescendantByTheSameDisplacement) {
  BaseComponent* Mover = MakeComponent("Mover", {100, 100});
  BaseComponent* Child = MakeComponent("Child", {150, 120});
  BaseComponent* Grandchild = MakeComponent("Grandchild", {-40, 300});
  Mover->AddTetheredComponent(Child);
  Child->AddTetheredComponent(Grandchild);

  Animations->MoveNodeToXY(Screen, Mover, {400, 0}, 0.5);
  EXPECT_TRUE(Mover->bDidInitiatePositionAnimation);
  EXPECT_TRUE(Mover->bDisableInteraction);
  for (BaseComponent* Each : {Mover, Child, Grandchild}) {
    SCOPED_TRACE(Each->GetName());
    EXPECT_TRUE(Each->bIsAnimatingPosition);
    EXPECT_TRUE(Each->bIsPositionAnimating);
  }
  // Only the component the move was started on is made deaf to input.
  EXPECT_FALSE(Child->bDisableInteraction);
  EXPECT_FALSE(Child->bDidInitiatePositionAnimation);
  // One count for each moving component, followers included, as each has a tween of its own.
  EXPECT_EQ(Animations->NumAnimatingItems, 3);
  EXPECT_TRUE(Screens->IsAnimatingComponents());

  StepSeconds(0.25);
  // Half the time gives half the way: from (100, 100) to (400, 0) that is (250, 50).
  ExpectPoint(Mover->GetPosition(), {250, 50});
  EXPECT_TRUE(Screen->Completions.empty());

  StepSeconds(0.25);
  ExpectPoint(Mover->GetPosition(), {400, 0});
  // The displacement is (300, -100), so the child goes from (150, 120) to (450, 20) and the
  // grandchild from (-40, 300) to (260, 200).
  ExpectPoint(Child->GetPosition(), {450, 20});
  ExpectPoint(Grandchild->GetPosition(), {260, 200});
  EXPECT_EQ(Screen->Completions,
            (std::vector<std::string>{"Mover:position", "Child:position", "Grandchild:position"}));
  for (BaseComponent* Each : {Mover, Child, Grandchild}) {
    SCOPED_TRACE(Each->GetName());
    EXPECT_FALSE(Each->bIsAnimatingPosition);
    EXPECT_FALSE(Each->bIsPositionAnimating);
    EXPECT_FALSE(Each->bDisableInteraction);
  }
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_FALSE(Screens->IsAnimatingComponents());

  // Extra time after the end shows that no completion is reported twice.
  StepSeconds(0.5);
  EXPECT_EQ(Screen->Completions.size(), 3u);
}

TEST_F(AnimationManagerTest, TheFlagsChooseWhetherTheComponentOrItsFollowersMove) {
  BaseComponent* Mover = MakeComponent("Mover", {0, 0});
  BaseComponent* Follower = MakeComponent("Follower", {50, 50});
  Mover->AddTetheredComponent(Follower);

  // The displacement is the component's own even when only its followers move.
  Animations->MoveNodeToXY(Screen, Mover, {-10, 20}, 0.1, false, true);
  // Mover stays open to input and uncounted, since it does not move itself.
  EXPECT_FALSE(Mover->bDisableInteraction);
  EXPECT_EQ(Animations->NumAnimatingItems, 1);
  StepSeconds(0.1);
  ExpectPoint(Mover->GetPosition(), {0, 0});
  // Mover's unused displacement of (-10, 20) takes the follower from (50, 50) to (40, 70).
  ExpectPoint(Follower->GetPosition(), {40, 70});

  Animations->MoveNodeToXY(Screen, Mover, {5, 5}, 0.1, true, false);
  StepSeconds(0.1);
  ExpectPoint(Mover->GetPosition(), {5, 5});
  ExpectPoint(Follower->GetPosition(), {40, 70});
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Follower:position", "Mover:position"}));
}

TEST_F(AnimationManagerTest, AGloballyPlacedMoverTweensGlobalPositionsForItsFollowersToo) {
  auto* Holder = Screen->MakeChild<platform::Node2D>("Holder");
  Holder->SetPosition({1000, 500});
  // Hung under the shifted holder, Mover starts at global (1000, 500) although its local position
  // is zero.
  BaseComponent* Mover = MakeComponent("Mover", {0, 0}, Holder);
  BaseComponent* Follower = MakeComponent("Follower", {10, 10});
  Mover->bIsGlobalTransform = true;
  Mover->AddTetheredComponent(Follower);

  Animations->MoveNodeToXY(Screen, Mover, {100, 100}, 0.2);
  StepSeconds(0.2);
  ExpectPoint(Mover->GetGlobalPosition(), {100, 100});
  // Global (100, 100) less the holder's (1000, 500).
  ExpectPoint(Mover->GetPosition(), {-900, -400});
  // The global displacement is (100, 100) - (1000, 500) = (-900, -400), added to the follower's
  // (10, 10). The follower does not have the global flag set; the mover's mode applies to it.
  ExpectPoint(Follower->GetGlobalPosition(), {-890, -390});
}

TEST_F(AnimationManagerTest, DurationsByDistanceFollowTheWorkedExamples) {
  // On a 1920 by 1080 window 0.01 and 0.2 of the width are 19.2 and 384 pixels.
  struct Case {
    double Distance;
    double Duration;
  };
  // Up to 19.2 pixels the result is 0.05 + 0.15 = 0.2 s, and from 384 on it is 0.5 + 0.15 = 0.65
  // s. In between it is interpolated: 200 pixels lie (200 - 19.2) / 364.8 = 0.4956 of the way,
  // giving 0.2 + 0.4956 * 0.45 = 0.423 s.
  const Case Cases[] = {{0, 0.2}, {10, 0.2}, {19.2, 0.2}, {200, 0.423026}, {384, 0.65}, {1000, 0.65}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Distance);
    BaseComponent* Mover = MakeComponent("Mover", {50, 50});
    const double Used = Animations->MoveNodeToXYUsingLinearInterp(Screen, Mover, {50 + Each.Distance, 50}, 0.05, 0.5,
                                                                  0.15, 0.01, 0.2);
    EXPECT_NEAR(Used, Each.Duration, Tolerance);
    // Removes the mover and its unfinished tween before the next case uses the same name.
    Screen->RemoveChild(Mover);
    StepFrames(1);
  }
}

TEST_F(AnimationManagerTest, TheDurationUsedIsTheLengthOfTheMove) {
  BaseComponent* Mover = MakeComponent("Mover", {0, 0});
  const double Used = Animations->MoveNodeToXYUsingLinearInterp(Screen, Mover, {1000, 0}, 0.05, 0.5, 0.15, 0.01, 0.2);
  // A distance of 1000 pixels gives 0.65 s, so this stops at 0.60 s with the move still under way.
  StepSeconds(Used - 0.05);
  EXPECT_TRUE(Screen->Completions.empty());
  EXPECT_LT(Mover->GetPosition().x, 1000);
  StepSeconds(0.05);
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Mover:position"}));
  ExpectPoint(Mover->GetPosition(), {1000, 0});
}

TEST_F(AnimationManagerTest, EqualDistanceOrScaleEndsGiveTheFirstDurationInsteadOfNoNumber) {
  BaseComponent* Mover = MakeComponent("Mover");
  // Equal ends leave a range of zero to divide by. The expected answer is the first duration plus
  // the addition, 0.3 + 0.1 = 0.4.
  EXPECT_NEAR(Animations->MoveNodeToXYUsingLinearInterp(Screen, Mover, {500, 0}, 0.3, 0.9, 0.1, 0.1, 0.1), 0.4,
              Tolerance);
  EXPECT_NEAR(Animations->ScaleNodeUsingLinearInterp(Screen, Mover, {2, 2}, 0.3, 0.9, 0.1, 1.0, 1.0), 0.4, Tolerance);
}

TEST_F(AnimationManagerTest, ScaleDurationsFollowThePresentScaleUnclamped) {
  struct Case {
    double PresentScale;
    double Duration;
  };
  // Durations 0.0 and 0.1 at the scales 1.2 and 1.0, and 0.05 added.
  const Case Cases[] = {{1.0, 0.15}, {1.1, 0.1}, {1.2, 0.05}, {0.8, 0.25}, {1.3, 0.0}};
  // A scale of 1.1 is halfway: 0.05 + 0.05 = 0.1 s. Outside the ends the line simply continues:
  // 0.8 is two ranges along, 0.2 + 0.05 = 0.25 s, and 1.3 is half a range before the start, -0.05
  // + 0.05 = 0 s.
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.PresentScale);
    BaseComponent* Scaled = MakeComponent("Scaled");
    // The y scale of 3 lies far outside the range and shows that the duration follows x alone.
    Scaled->SetScale({Each.PresentScale, 3.0});
    EXPECT_NEAR(Animations->ScaleNodeUsingLinearInterp(Screen, Scaled, {1.0, 1.0}, 0.0, 0.1, 0.05, 1.2, 1.0),
                Each.Duration, Tolerance);
    Screen->RemoveChild(Scaled);
    StepFrames(1);
  }
}

TEST_F(AnimationManagerTest, TargetsInFractionsUseTheComponentsOwnPlacement) {
  Screen->ScreenGlobalShiftX = 0.1;
  Screen->ScreenGlobalShiftY = -0.05;
  BaseComponent* Scene = MakeComponent("Scene", {0, 0});
  BaseComponent* Interface = MakeComponent("Interface", {0, 0});
  Interface->bIsUIComponent = true;

  Animations->MoveNodeToLeadingTopUsingLinearInterp(Screen, Scene, {0.5, 0.5}, 0.05, 0.5, 0.15, 0.01, 0.2);
  Animations->MoveNodeToLeadingTopUsingLinearInterp(Screen, Interface, {0.5, 0.5}, 0.05, 0.5, 0.15, 0.01, 0.2);
  // Longer than the longest possible duration, 0.5 + 0.15 = 0.65 s, so both moves have ended.
  StepSeconds(1.0);
  // The scene placement takes the screen's shifts; the interface placement ignores them. The
  // virtual screen is a little taller than 16:9, hence the thousandth of a pixel.
  ExpectPoint(Scene->GetPosition(), {1152, 486}, 0.001);
  ExpectPoint(Interface->GetPosition(), {960, 540}, 0.001);
}

TEST_F(AnimationManagerTest, TurnsGoTheNumericWayAndFollowersTurnInPlace) {
  BaseComponent* Turned = MakeComponent("Turned", {100, 100});
  BaseComponent* Follower = MakeComponent("Follower", {300, 100});
  Turned->AddTetheredComponent(Follower);
  Turned->SetComponentRotation(350);

  Animations->RotateNode(Screen, Turned, 10, 1.0);
  // The recorded rotation takes the target at once, while the node itself is still turning.
  EXPECT_DOUBLE_EQ(Turned->ComponentRotation, 10);
  EXPECT_TRUE(Turned->bIsRotationAnimating);
  EXPECT_TRUE(Follower->bIsRotationAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 2);

  StepSeconds(0.5);
  // Halfway from 350 back to 10 degrees.
  EXPECT_NEAR(Turned->GetComponentRotation(false), 180, 1e-6);
  StepSeconds(0.5);
  EXPECT_NEAR(Turned->GetComponentRotation(false), 10, 1e-6);
  // The follower ends at the same angle, not at its own angle plus the 340 degrees turned, and it
  // does not circle around the turned component.
  EXPECT_NEAR(Follower->GetComponentRotation(false), 10, 1e-6);
  ExpectPoint(Follower->GetPosition(), {300, 100});
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Turned:rotation", "Follower:rotation"}));
  EXPECT_FALSE(Turned->bIsRotationAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
}

TEST_F(AnimationManagerTest, ScalingsSetTheRecordedScaleAtOnceAndLeaveDistancesAlone) {
  BaseComponent* Scaled = MakeComponent("Scaled", {100, 100});
  BaseComponent* Follower = MakeComponent("Follower", {200, 100});
  Scaled->AddTetheredComponent(Follower);

  Animations->ScaleNode(Screen, Scaled, {2.0, 0.5}, 0.4, true, true, TweenCurve::Quad, TweenEase::Out);
  ExpectPoint(Scaled->ComponentScale, {2.0, 0.5});
  ExpectPoint(Follower->ComponentScale, {2.0, 0.5});
  // The visible scale has not moved yet; only the recorded one has.
  ExpectPoint(Scaled->GetScale(), {1.0, 1.0});

  StepSeconds(0.2);
  // A quadratic ease-out is three quarters of the way at half time.
  ExpectPoint(Scaled->GetScale(), {1.75, 0.625});
  StepSeconds(0.2);
  ExpectPoint(Scaled->GetScale(), {2.0, 0.5});
  ExpectPoint(Follower->GetScale(), {2.0, 0.5});
  ExpectPoint(Follower->GetPosition(), {200, 100});
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Scaled:scale", "Follower:scale"}));
  EXPECT_FALSE(Scaled->bIsScaleAnimating);
}

TEST_F(AnimationManagerTest, AResizeWaitsForTheLastCountedTweenAndRunsOnce) {
  BaseComponent* Fast = MakeComponent("Fast");
  BaseComponent* Slow = MakeComponent("Slow");
  Animations->MoveNodeToXY(Screen, Fast, {100, 0}, 0.2);
  Animations->RotateNode(Screen, Slow, 90, 0.5);
  // Two resizes arrive while both tweens run. They merge into one re-layout, which uses the later
  // size.
  platform::Window::SetSize({1600, 900});
  platform::Window::SetSize({1280, 720});
  EXPECT_EQ(Resizes, 0);
  EXPECT_TRUE(Screens->NeedsToResizeScreen());

  StepSeconds(0.2);
  EXPECT_EQ(Resizes, 0);
  // The move has ended and the turn has not, so the count stands at one and still holds the
  // resize.
  EXPECT_EQ(Animations->NumAnimatingItems, 1);
  StepSeconds(0.3);
  EXPECT_EQ(Resizes, 1);
  EXPECT_EQ(Screens->ScreenWidth, 1280);
  EXPECT_FALSE(Screens->NeedsToResizeScreen());
  EXPECT_FALSE(Screens->IsAnimatingComponents());
}

TEST_F(AnimationManagerTest, ARestartRunsAWaitingResizeAndTheReplacedMoveStillReportsAtItsOwnEnd) {
  BaseComponent* Mover = MakeComponent("Mover", {0, 0});
  Animations->MoveNodeToXY(Screen, Mover, {600, 0}, 1.0);
  StepSeconds(0.5);
  platform::Window::SetSize({1600, 900});
  EXPECT_TRUE(Screens->NeedsToResizeScreen());

  // The resize waited on this move alone, so it runs as the move is restarted.
  Animations->MoveNodeToXY(Screen, Mover, {0, 300}, 1.0);
  EXPECT_EQ(Resizes, 1);
  EXPECT_FALSE(Screens->NeedsToResizeScreen());
  EXPECT_EQ(Animations->NumAnimatingItems, 1);
  EXPECT_TRUE(Screens->IsAnimatingComponents());

  // The replaced move no longer pulls the component, and reports when it would have ended,
  // leaving the running move's flags and count alone.
  StepSeconds(0.4);
  EXPECT_TRUE(Screen->Completions.empty());
  StepSeconds(0.1);
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Mover:position"}));
  // The new move set out from (300, 0), where the first had got to after half its time. Halfway to
  // (0, 300) is (150, 150).
  ExpectPoint(Mover->GetPosition(), {150, 150});
  EXPECT_TRUE(Mover->bIsPositionAnimating);
  EXPECT_TRUE(Mover->bIsAnimatingPosition);
  EXPECT_TRUE(Mover->bDidInitiatePositionAnimation);
  EXPECT_TRUE(Mover->bDisableInteraction);
  EXPECT_EQ(Animations->NumAnimatingItems, 1);

  StepSeconds(0.5);
  ExpectPoint(Mover->GetPosition(), {0, 300});
  // Both moves report under the same name: the replaced one at 1.0 s, the running one at 1.5 s.
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Mover:position", "Mover:position"}));
  EXPECT_FALSE(Mover->bIsPositionAnimating);
  EXPECT_FALSE(Mover->bDisableInteraction);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_EQ(Resizes, 1);
}

TEST_F(AnimationManagerTest, AReplacedTurnEndingAfterItsSuccessorLeavesTheNextTurnsFlagsAndCountAlone) {
  BaseComponent* Turned = MakeComponent("Turned");
  Animations->RotateNode(Screen, Turned, 90, 1.0);
  StepSeconds(0.2);
  // The second turn runs from 0.2 to 0.5 s, inside the 1 s of the turn it replaces.
  Animations->RotateNode(Screen, Turned, 45, 0.3);
  StepSeconds(0.3);
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Turned:rotation"}));
  EXPECT_EQ(Animations->NumAnimatingItems, 0);

  // A third turn starts once the second has ended, while the first would still run.
  StepSeconds(0.1);
  // The third turn runs from 0.6 to 1.6 s. The replaced first one reports at 1.0 s, in the middle
  // of it.
  Animations->RotateNode(Screen, Turned, 0, 1.0);
  platform::Window::SetSize({1600, 900});
  StepSeconds(0.4);
  EXPECT_EQ(Screen->Completions.size(), 2u);
  // The late report must not be taken for the third turn's end. That would clear its flag, drop
  // the count to zero and let the resize run too soon.
  EXPECT_TRUE(Turned->bIsRotationAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 1);
  EXPECT_EQ(Resizes, 0);

  StepSeconds(0.6);
  EXPECT_EQ(Screen->Completions.size(), 3u);
  EXPECT_NEAR(Turned->GetComponentRotation(false), 0, 1e-6);
  EXPECT_FALSE(Turned->bIsRotationAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_EQ(Resizes, 1);
}

TEST_F(AnimationManagerTest, AScreenWaitingForTheEndsOfItsMovesCountsARestartedOneTwice) {
  // A screen that sequences by counting: it waits for as many ends as it started moves.
  class CountingScreen : public RecordingScreen {
   public:
    void OnTweenComplete(platform::Object* Obj, const std::string& Key) override {
      RecordingScreen::OnTweenComplete(Obj, Key);
      // The guard keeps surplus completions from taking the count below zero, and the sequence
      // advances only on the step that reaches it.
      if (Key == ":position" && MovesUnderWay > 0 && --MovesUnderWay == 0) ++Sequences;
    }
    int MovesUnderWay = 0;
    int Sequences = 0;
  };
  auto* Counting = Level->RootSceneNode->MakeChild<CountingScreen>();
  BaseComponent* First = MakeComponent("First", {0, 0}, Counting);
  BaseComponent* Second = MakeComponent("Second", {0, 0}, Counting);
  const auto Move = [&](BaseComponent* Piece, Vec2 Target, double Duration) {
    // Raised for a restart as well, so First accounts for two of the three expected ends.
    ++Counting->MovesUnderWay;
    Animations->MoveNodeToXY(Counting, Piece, Target, Duration);
  };
  Move(First, {100, 0}, 0.5);
  Move(Second, {0, 100}, 0.8);
  StepSeconds(0.2);
  Move(First, {200, 0}, 0.2);

  // Ends arrive at 0.4 s from First's new move, 0.5 s from its replaced one and 0.8 s from Second.
  // If the replaced move stayed silent, the screen would wait for ever at one.
  StepSeconds(0.7);
  EXPECT_EQ(Counting->MovesUnderWay, 0);
  EXPECT_EQ(Counting->Sequences, 1);
  EXPECT_EQ(Counting->Completions,
            (std::vector<std::string>{"First:position", "First:position", "Second:position"}));
  ExpectPoint(First->GetPosition(), {200, 0});
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_FALSE(Screens->IsAnimatingComponents());
}

TEST_F(AnimationManagerTest, AReplacedTweenThatCanNoLongerReportGivesNoCountBack) {
  struct Case {
    const char* Name;
    std::function<void(BaseComponent*)> Silence;
  };
  // Three ways to keep a tween from reporting, applied while a replaced move and its successor are
  // both pending on the same component.
  const Case Cases[] = {
      {"removed by its screen", [this](BaseComponent* Moved) {
         Animations->OnComponentRemoved(Moved);
         Moved->QueueFree();
       }},
      {"freed", [](BaseComponent* Moved) { Moved->QueueFree(); }},
      {"stopped from outside", [this](BaseComponent* Moved) { Tree().Tweens().StopAll(Moved, ":position"); }},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    BaseComponent* Staying = MakeComponent("Staying");
    BaseComponent* Moved = MakeComponent("Moved");
    // Tells at the end of the case whether the component was freed; only the last case leaves it
    // alive.
    const Ref<BaseComponent> MovedRef(Moved);
    Animations->MoveNodeToXY(Screen, Staying, {100, 0}, 2.0);
    Animations->MoveNodeToXY(Screen, Moved, {100, 0}, 1.0);
    Animations->MoveNodeToXY(Screen, Moved, {0, 100}, 1.0);
    platform::Window::SetSize({1600, 900});
    // Staying holds one count and Moved one, as its replaced move has already given its own back.
    EXPECT_EQ(Animations->NumAnimatingItems, 2);

    Each.Silence(Moved);
    StepSeconds(1.5);
    // By 1.5 s both of Moved's ends would have been due, yet just one count may have come back. A
    // second would leave zero and run the resize while Staying still moves.
    EXPECT_EQ(Animations->NumAnimatingItems, 1);
    EXPECT_EQ(Resizes, 0);
    StepSeconds(0.5);
    EXPECT_EQ(Animations->NumAnimatingItems, 0);
    EXPECT_EQ(Resizes, 1);
    Screen->RemoveChild(Staying);
    if (MovedRef) Screen->RemoveChild(MovedRef.Get());
    // Nothing is animating, so going back to the first size runs the listener at once. The counter
    // is therefore cleared after it, not before.
    platform::Window::SetSize({1920, 1080});
    Resizes = 0;
  }
}

TEST_F(AnimationManagerTest, UncountedComponentsMoveWhileAResizeRunsAtOnce) {
  BaseComponent* Shadow = MakeComponent("Shadow", {0, 0});
  Shadow->bShouldChangeAnimationCounter = false;
  Animations->MoveNodeToXY(Screen, Shadow, {100, 0}, 0.5);
  EXPECT_TRUE(Shadow->bIsPositionAnimating);
  EXPECT_TRUE(Shadow->bIsAnimatingPosition);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_FALSE(Screens->IsAnimatingComponents());

  platform::Window::SetSize({1600, 900});
  // The shadow moves with its flags set but holds no count, so the resize has nothing to wait for.
  EXPECT_EQ(Resizes, 1);
  StepSeconds(0.5);
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Shadow:position"}));
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
}

TEST_F(AnimationManagerTest, RemovingAMovingComponentGivesItsCountBackOnce) {
  BaseComponent* Removed = MakeComponent("Removed", {0, 0});
  BaseComponent* Staying = MakeComponent("Staying", {0, 0});
  Animations->MoveNodeToXY(Screen, Removed, {100, 0}, 0.5);
  Animations->ScaleNode(Screen, Removed, {2, 2}, 0.5);
  Animations->MoveNodeToXY(Screen, Staying, {100, 0}, 1.0);
  platform::Window::SetSize({1600, 900});
  // Removed holds two counts, one for its move and one for its scaling; Staying holds the third.
  EXPECT_EQ(Animations->NumAnimatingItems, 3);

  Animations->OnComponentRemoved(Removed);
  // The repeated call must find nothing left to give back, otherwise Staying's count would be lost
  // too.
  Animations->OnComponentRemoved(Removed);
  EXPECT_EQ(Animations->NumAnimatingItems, 1);
  EXPECT_FALSE(Removed->bIsPositionAnimating);
  EXPECT_FALSE(Removed->bIsAnimatingPosition);
  EXPECT_FALSE(Removed->bIsScaleAnimating);
  EXPECT_FALSE(Removed->bDisableInteraction);
  Removed->QueueFree();
  EXPECT_EQ(Resizes, 0);

  StepSeconds(1.0);
  // Neither of the removed component's tweens reports, although both would have ended within this
  // second.
  EXPECT_EQ(Screen->Completions, (std::vector<std::string>{"Staying:position"}));
  EXPECT_EQ(Resizes, 1);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
}

TEST_F(AnimationManagerTest, TweensThatCanNoLongerReportGiveTheirCountBack) {
  // The component is freed without the screen telling the manager.
  BaseComponent* Freed = MakeComponent("Freed");
  Animations->MoveNodeToXY(Screen, Freed, {100, 0}, 5.0);
  platform::Window::SetSize({1600, 900});
  Freed->QueueFree();
  // Far less than the 5 s move, so the count came back because the component was gone and not
  // because the move ended.
  StepFrames(2);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_EQ(Resizes, 1);

  // The screen is freed while a component outside it still turns.
  auto* Other = Level->RootSceneNode->MakeChild<RecordingScreen>();
  // Placed beside the screen, not below it, so that it outlives the screen that started its turn.
  BaseComponent* Outside = MakeComponent("Outside", {0, 0}, Level->RootSceneNode.Get());
  Animations->RotateNode(Other, Outside, 45, 0.2);
  Level->RootSceneNode->RemoveChild(Other);
  StepSeconds(0.3);
  // The turn still runs to its end and clears its flag and count. Only the report has no receiver
  // left, which is logged.
  EXPECT_NEAR(Outside->GetComponentRotation(), 45, 1e-6);
  EXPECT_FALSE(Outside->bIsRotationAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_TRUE(LogContains("completion is dropped"));

  // A tween stopped from outside never reports either.
  BaseComponent* Stopped = MakeComponent("Stopped");
  Animations->ScaleNode(Screen, Stopped, {3, 3}, 1.0);
  Tree().Tweens().StopAll(Stopped, ":scale");
  // One frame is enough for the manager to notice the stopped tween.
  StepFrames(1);
  EXPECT_FALSE(Stopped->bIsScaleAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_TRUE(Screen->Completions.empty());
}

TEST_F(AnimationManagerTest, TheCountNeverFallsBelowZero) {
  Animations->DecrementAnimationCounter();
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  // Had the first decrement gone to -1, this increment would only reach zero and the screen
  // manager would see no animation.
  Animations->IncrementAnimationCounter();
  EXPECT_TRUE(Screens->IsAnimatingComponents());
  Animations->DecrementAnimationCounter();
  Animations->DecrementAnimationCounter();
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  EXPECT_FALSE(Screens->IsAnimatingComponents());
}

TEST_F(AnimationManagerTest, StartersWithoutAScreenOrComponentStartNothing) {
  BaseComponent* Mover = MakeComponent("Mover");
  Animations->MoveNodeToXY(nullptr, Mover, {10, 10}, 0.1);
  // A duration of -1 tells the caller that nothing was started, as real durations are not negative
  // here.
  EXPECT_EQ(Animations->MoveNodeToXYUsingLinearInterp(Screen, nullptr, {10, 10}, 0.1, 0.2, 0, 0.1, 0.2), -1.0);
  EXPECT_TRUE(LogContains("ERROR: Base2DSceneRef is null in MoveNodeToXY for Mover"));
  EXPECT_TRUE(LogContains("ERROR: Component is null in MoveNodeToXYUsingLinearInterp"));
  EXPECT_FALSE(Mover->bIsPositionAnimating);
  EXPECT_EQ(Animations->NumAnimatingItems, 0);
  // Beyond the flags and the count, no tween may have been left running either.
  EXPECT_EQ(Tree().Tweens().RunningCount(), 0u);
}

TEST_F(AnimationManagerTest, DustGoesOnlyIntoContainerScreensAndTakesTheirLayoutOnce) {
  auto* Container = Level->RootSceneNode->MakeChild<BaseContainerScene>("Room");
  Container->SceneMode = 1;
  Container->ScreenOffsetXBias = 0.6;
  Container->ScreenOffsetYBias = 0.8;
  Container->ScreenGlobalShiftX = 0.02;
  Container->ScreenGlobalShiftY = -0.01;
  DustParticleAnimationScene* Dust = Animations->LoadDustParticleAnimationScene("DustParticles1", Container).Get();
  ASSERT_NE(Dust, nullptr);
  EXPECT_EQ(Dust->GetParent(), Container);
  EXPECT_EQ(Container->Animations.at("DustParticles1").Get(), Dust);
  EXPECT_EQ(Dust->ParentNodeRef.Get(), Container);
  EXPECT_EQ(Dust->ScreenOffsetXBias, 0.6);
  EXPECT_EQ(Dust->ScreenOffsetYBias, 0.8);
  EXPECT_EQ(Dust->ScreenGlobalShiftX, 0.02);
  EXPECT_EQ(Dust->ScreenGlobalShiftY, -0.01);
  // The layout values were copied at load time, so a later change to the container does not reach
  // the dust scene.
  Container->ScreenOffsetYBias = 1.0;
  EXPECT_EQ(Dust->ScreenOffsetYBias, 0.8);

  // A plain screen and an animation screen hold no animations.
  const std::vector<std::pair<Base2D*, std::string>> Refused = {
      {Screen, "ERROR: !NodeRef.IsClass(BaseContainerScene) for RecordingScreen"},
      {Dust, "ERROR: !NodeRef.IsClass(BaseContainerScene) for AnimationScene_DustParticles1"},
      {nullptr, "ERROR: NodeRef == null in LoadDustParticleAnimationScene for DustParticles2"},
  };
  for (const auto& [Target, Line] : Refused) {
    platform::Log::ClearCaptured();
    EXPECT_EQ(Animations->LoadDustParticleAnimationScene("DustParticles2", Target).Get(), nullptr);
    // Comparing the whole log, cleared beforehand, requires exactly one line per refusal and
    // nothing else.
    EXPECT_EQ(platform::Log::Captured(), std::vector<std::string>{Line});
  }
  // The refused loads left no entry in the container and no child under the dust scene they were
  // aimed at.
  EXPECT_EQ(Container->Animations.size(), 1u);
  EXPECT_EQ(Dust->GetChildCount(), 0u);
}

}  // namespace
