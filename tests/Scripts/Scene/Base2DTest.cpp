/*
 * Drives a Base2D screen inside a plain test level and checks how its component registry, item
 * drops, tweens, resizes and sound calls behave. The fixture puts the screen under the level's
 * root scene node, and its helpers build buttons through the component factory, which registers
 * them on that screen by ID. Item targets report into a shared list, so a test reads there which
 * target took a drop. Freeing is deferred, so tests step a frame before they expect a removed node
 * to be gone. The last test needs no level and checks the class names that bare screens answer to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Base2D.h"
#include "Scripts/Scene/BaseContainerScene.h"
#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Ref;
using platform::Vec2;

// Tolerance for comparing positions, which come out of floating point scaling and tweens.
constexpr double Px = 0.001;

// A plain screen in a level with the common managers and the component factory.
class Base2DTest : public SceneTest {
 protected:
  // The base set-up and the level come first, because the screen is made as a child of the level's
  // root scene node.
  void SetUp() override {
    SceneTest::SetUp();
    StartPlainLevel();
    Screen = Level().RootSceneNode->MakeChild<Base2D>("TestScreen");
    Screen->SceneMode = 1;
  }

  ComponentManager& Factory() const { return *Level().ComponentManagerNode; }
  AnimationManager& Animations() const { return *Level().AnimationManagerNode; }

  // Constraints are fractions of the window: left, reciprocal of right, top, reciprocal of bottom.
  // {0.1, 1.0 / 0.2, ...} therefore spans 0.1 to 0.2 of the width, which is 192 to 384 at a width
  // of 1920.
  ButtonRectTapComponent* AddTapButton(const std::string& ID, const Vector4QVL& Constraints) {
    return Factory().LoadTapRectButtonFromConstraints(Constraints, Ref<Base2D>(Screen), [](const std::string&) {}, ID)
        .Get();
  }
  // The callback appends the ID it is given to Drops, so both the chosen target and the number of
  // calls can be checked. It captures the fixture, which must outlive the button.
  ButtonRectTapComponent* AddItemTarget(const std::string& ID, const Vector4QVL& Constraints) {
    return Factory()
        .LoadItemRectButtonFromConstraints(Constraints, Ref<Base2D>(Screen),
                                           [this](const std::string& Target) { Drops.push_back(Target); }, ID)
        .Get();
  }

  // As for the in-game interface screens, which are built before the sound controller.
  void RemoveSoundController() {
    // QueueFree takes effect at the end of the frame, so one frame has to pass before the screen's
    // reference turns invalid.
    Level().SoundControllerNode->QueueFree();
    StepFrames(1);
    ASSERT_FALSE(Screen->SoundControllerRef.IsValid());
  }

  Base2D* Screen = nullptr;
  std::vector<std::string> Drops;
};

TEST_F(Base2DTest, RegistryLooksUpRenamesAndRemovesByID) {
  ButtonRectTapComponent* Door = AddTapButton("Door", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  ASSERT_NE(Door, nullptr);
  EXPECT_EQ(Screen->GetComponentByName("Door"), Door);
  // Start from an empty log, so that the emptiness check below covers the failed lookup alone.
  platform::Log::ClearCaptured();
  EXPECT_EQ(Screen->GetComponentByName("Window"), nullptr);
  EXPECT_TRUE(platform::Log::Captured().empty()) << "an unknown ID is answered quietly";

  // A rename has to move the registry key and also update the component's own ID and its node
  // name, which is built from the ID.
  Screen->RenameComponent("Door", "OpenDoor");
  EXPECT_FALSE(Screen->DoesComponentExistByName("Door"));
  EXPECT_EQ(Screen->GetComponentByName("OpenDoor"), Door);
  EXPECT_EQ(Door->ComponentID, "OpenDoor");
  EXPECT_EQ(Door->GetName(), "ButtonNode_OpenDoor");

  // "Door" is no longer a key after the first rename, so this call logs an error and must not
  // create an entry for "Hatch".
  Screen->RenameComponent("Door", "Hatch");
  EXPECT_TRUE(LogContains("ERROR: not Components.has(OldKey) for RenameComponent at Base2D TestScreen Door"));
  EXPECT_FALSE(Screen->DoesComponentExistByName("Hatch"));

  EXPECT_FALSE(Screen->RemoveComponentByName("Door"));
  EXPECT_TRUE(LogContains("WARNING: Door not in Components in TestScreen"));

  // The raw pointer cannot tell whether its node was freed, so a Ref is taken before the removal
  // and asked afterwards.
  const Ref<ButtonRectTapComponent> DoorRef(Door);
  EXPECT_TRUE(Screen->RemoveComponentByName("OpenDoor"));
  EXPECT_FALSE(Screen->DoesComponentExistByName("OpenDoor"));
  EXPECT_TRUE(DoorRef.IsValid()) << "freed at the end of the frame, not at once";
  StepFrames(1);
  EXPECT_FALSE(DoorRef.IsValid());
}

TEST_F(Base2DTest, RemovingAComponentDropsEveryIDItHasAndOptionallyItsDescendants) {
  EmptyComponent* Group = Factory().LoadEmptyComponent(Ref<Base2D>(Screen), "Group").Get();
  ButtonRectTapComponent* Child = AddTapButton("Child", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  ButtonRectTapComponent* Other = AddTapButton("Other", {0.3, 1.0 / 0.4, 0.3, 1.0 / 0.4});
  // Reparenting moves the node in the tree only; "Child" stays a separate entry in the screen's
  // registry.
  ASSERT_TRUE(Child->Reparent(Group));
  // A second key for the same component, written straight into the map. Removal by reference has
  // to find both keys, not just the one equal to the component's ID.
  Screen->Components["Alias"] = Ref<BaseComponent>(Group);

  Screen->RemoveComponent(Ref<BaseComponent>(Group));
  EXPECT_FALSE(Screen->DoesComponentExistByName("Group"));
  EXPECT_FALSE(Screen->DoesComponentExistByName("Alias"));
  EXPECT_TRUE(Screen->DoesComponentExistByName("Child")) << "descendants stay registered unless asked";
  StepFrames(1);
  EXPECT_EQ(Screen->GetComponentByName("Child"), nullptr) << "the child went with its parent";

  EmptyComponent* Box = Factory().LoadEmptyComponent(Ref<Base2D>(Screen), "Box").Get();
  ASSERT_TRUE(Other->Reparent(Box));
  // With true as the second argument the IDs of descendants go as well, and at once: "Other" is
  // gone from the registry before any frame has passed.
  EXPECT_TRUE(Screen->RemoveComponentByName("Box", true));
  EXPECT_FALSE(Screen->DoesComponentExistByName("Other"));
}

TEST_F(Base2DTest, DroppingDescendantIDsLeavesAnIDThatNowNamesAnotherComponent) {
  EmptyComponent* Group = Factory().LoadEmptyComponent(Ref<Base2D>(Screen), "Group").Get();
  ButtonRectTapComponent* Inner = AddTapButton("Lever", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  ASSERT_TRUE(Inner->Reparent(Group));
  // Registering "Lever" again makes the ID name the newer button, while the older one stays in the
  // tree under Group with the same ID.
  ButtonRectTapComponent* Newer = AddTapButton("Lever", {0.5, 1.0 / 0.6, 0.5, 1.0 / 0.6});
  ButtonRectTapComponent* Sibling = AddTapButton("Handle", {0.3, 1.0 / 0.4, 0.3, 1.0 / 0.4});
  ASSERT_TRUE(Sibling->Reparent(Group));

  // Matching by ID alone would unregister Newer, which is not under Group. An entry may go only if
  // it still refers to the descendant itself, as "Handle" does.
  Screen->RemoveComponentNamesFromComponentsFromParentNode(*Group);
  EXPECT_EQ(Screen->GetComponentByName("Lever"), Newer);
  EXPECT_FALSE(Screen->DoesComponentExistByName("Handle"));
  EXPECT_TRUE(Screen->DoesComponentExistByName("Group")) << "the parent itself is not a descendant";
}

TEST_F(Base2DTest, InteractionLocksSpareTheListedComponentsAndSkipFreedEntries) {
  for (const char* ID : {"InventoryArrowUp", "InventoryArrowDown", "Item0", "Item1"}) {
    AddTapButton(ID, {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  }
  // An empty reference stands for a component that was freed while its key stayed. Both calls must
  // log it and carry on with the other entries.
  Screen->Components["Gone"] = Ref<BaseComponent>();

  // The list names the exceptions: everything else in the registry is locked.
  Screen->DisableInteractionOfComponents({"InventoryArrowUp", "InventoryArrowDown"});
  EXPECT_FALSE(Screen->GetComponentByName("InventoryArrowUp")->bLockInteraction);
  EXPECT_FALSE(Screen->GetComponentByName("InventoryArrowDown")->bLockInteraction);
  EXPECT_TRUE(Screen->GetComponentByName("Item0")->bLockInteraction);
  EXPECT_TRUE(Screen->GetComponentByName("Item1")->bLockInteraction);
  EXPECT_TRUE(LogContains("ERROR: Obj is nil in Components (DisableInteractionOfComponents)"));

  // The list is again the exceptions, so Item1 is left as it was, still locked, while Item0 is
  // unlocked.
  Screen->EnableInteractionOfComponents({"Item1"});
  EXPECT_FALSE(Screen->GetComponentByName("Item0")->bLockInteraction);
  EXPECT_TRUE(Screen->GetComponentByName("Item1")->bLockInteraction);
  EXPECT_TRUE(LogContains("ERROR: Obj is nil in Components (EnableInteractionOfComponents)"));
}

TEST_F(Base2DTest, ADroppedItemGoesToTheNewestTargetThatHoldsItsCentreStrictly) {
  // Two overlapping targets: the left one spans 0.1 to 0.5 of the width, the right one 0.3 to 0.7.
  AddItemTarget("Older", {0.1, 1.0 / 0.5, 0.2, 1.0 / 0.8});
  AddItemTarget("Newer", {0.3, 1.0 / 0.7, 0.2, 1.0 / 0.8});
  const Vector4QVL OlderBox = Screen->GetComponentByName("Older")->GetComponentDimension();
  const Vector4QVL NewerBox = Screen->GetComponentByName("Newer")->GetComponentDimension();
  // Halfway between the top (Y) and bottom (W) edges, which both boxes share, so only x decides in
  // most of the cases.
  const double MidY = (OlderBox.Y + OlderBox.W) / 2.0;

  // Expected is what Drops should hold after the query. An empty list also means that the query
  // should return false, so no separate flag is needed.
  struct Case {
    const char* What;
    Vec2 Point;
    std::vector<std::string> Expected;
  };
  // At a width of 1920 the older box runs from 192 to 960 and the newer from 576 to 1344. The x
  // values are then 768 for both, 384 for the older alone, 576 and 192 for the left edges, and
  // 1354 for outside. A point on an edge is not inside, so x = 576 falls through to the older
  // target.
  const std::vector<Case> Cases = {
      {"inside both: the newer", {(NewerBox.X + OlderBox.Z) / 2.0, MidY}, {"Newer"}},
      {"only the older", {(OlderBox.X + NewerBox.X) / 2.0, MidY}, {"Older"}},
      {"on the newer's left edge, inside the older", {NewerBox.X, MidY}, {"Older"}},
      {"on the older's left edge", {OlderBox.X, MidY}, {}},
      {"on the top edge of both", {(NewerBox.X + OlderBox.Z) / 2.0, OlderBox.Y}, {}},
      {"outside both", {NewerBox.Z + 10.0, MidY}, {}},
  };
  for (const Case& Each : Cases) {
    Drops.clear();
    const bool bHit = Screen->QueryItemRectButtonHit(Each.Point);
    EXPECT_EQ(Drops, Each.Expected) << Each.What;
    EXPECT_EQ(bHit, !Each.Expected.empty()) << Each.What;
    // The event location is compared after a hit only; what it holds after a miss is not part of
    // this test.
    if (bHit) {
      EXPECT_NEAR(Screen->GetLastEventLocation().x, Each.Point.x, Px) << Each.What;
      EXPECT_NEAR(Screen->GetLastEventLocation().y, Each.Point.y, Px) << Each.What;
    }
  }
}

TEST_F(Base2DTest, ARemovedOrFreedItemTargetNoLongerTakesDrops) {
  AddItemTarget("Under", {0.1, 1.0 / 0.5, 0.2, 1.0 / 0.8});
  ButtonRectTapComponent* Over = AddItemTarget("Over", {0.1, 1.0 / 0.5, 0.2, 1.0 / 0.8});
  // The two targets share one box, so this point hits either of them. It is kept as a value
  // because both buttons are gone by the end.
  const Vec2 Centre = Over->GetComponentDimension().GetCenter();

  EXPECT_TRUE(Screen->RemoveComponentByName("Over"));
  // No frame has passed since the removal, so Over may still exist as a node. Leaving the registry
  // must be enough to stop it taking drops.
  EXPECT_TRUE(Screen->QueryItemRectButtonHit(Centre));
  EXPECT_EQ(Drops, std::vector<std::string>{"Under"});

  // A target freed behind the screen's back is skipped with a warning.
  Screen->GetComponentByName("Under")->QueueFree();
  StepFrames(1);
  Drops.clear();
  EXPECT_FALSE(Screen->QueryItemRectButtonHit(Centre));
  EXPECT_TRUE(Drops.empty());
  EXPECT_TRUE(LogContains("WARNING: an item target of TestScreen no longer exists (QueryItemRectButtonHit)"));
  EXPECT_FALSE(Screen->QueryItemRectButtonHit(Centre)) << "no targets left at all";
}

TEST_F(Base2DTest, TweenCompletionsClearTheirFlagsAndReportMissingObjectsByKey) {
  ButtonRectTapComponent* Mover = AddTapButton("Mover", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  // The flags below are set by hand without starting a move, so the button is marked as not
  // counted and its completion has no count to give back.
  Mover->bShouldChangeAnimationCounter = false;
  Mover->bIsAnimatingPosition = Mover->bIsPositionAnimating = Mover->bDidInitiatePositionAnimation = true;
  Mover->bDisableInteraction = true;
  Mover->bIsRotationAnimating = Mover->bIsScaleAnimating = true;

  // The key names the property whose tween ended, and only the flags of that property may change.
  // The position key also lifts the interaction lock that goes with a move.
  Screen->OnTweenComplete(Mover, ":rotation");
  EXPECT_FALSE(Mover->bIsRotationAnimating);
  EXPECT_TRUE(Mover->bIsScaleAnimating);
  Screen->OnTweenComplete(Mover, ":scale");
  EXPECT_FALSE(Mover->bIsScaleAnimating);
  EXPECT_TRUE(Mover->bIsAnimatingPosition);
  Screen->OnTweenComplete(Mover, ":position");
  EXPECT_FALSE(Mover->bIsAnimatingPosition || Mover->bIsPositionAnimating || Mover->bDidInitiatePositionAnimation ||
               Mover->bDisableInteraction);

  // A key without flags to clear must pass silently for an existing object, hence the emptied log.
  platform::Log::ClearCaptured();
  Screen->OnTweenComplete(Mover, ":modulate");
  EXPECT_TRUE(platform::Log::Captured().empty());
  // With a null object there is nothing to clear, so the key in the message is what tells the
  // reader which tween lost its target.
  for (const char* Key : {":position", ":rotation", ":scale", ":volume_db"}) {
    Screen->OnTweenComplete(nullptr, Key);
    EXPECT_TRUE(LogContains(std::string("ERROR: Obj is null in OnTweenComplete (") + Key + ") of TestScreen"))
        << Key;
  }
}

TEST_F(Base2DTest, RemovingMovingComponentsGivesBackTheirCountOnceAndThenTheWaitingResizeRuns) {
  ButtonRectTapComponent* First = AddTapButton("First", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  ButtonRectTapComponent* Second = AddTapButton("Second", {0.3, 1.0 / 0.4, 0.3, 1.0 / 0.4});
  ButtonRectTapComponent* Still = AddTapButton("Still", {0.5, 1.0 / 0.6, 0.5, 1.0 / 0.6});
  // Each counted move raises NumAnimatingItems by one, and a resize waits until that count is back
  // to zero. Two moves are needed to show that removing one does not release it.
  Animations().MoveNodeToXY(Ref<Base2D>(Screen), Ref<BaseComponent>(First), {900.0, 500.0}, 2.0);
  Animations().MoveNodeToXY(Ref<Base2D>(Screen), Ref<BaseComponent>(Second), {900.0, 500.0}, 2.0);
  ASSERT_EQ(Animations().NumAnimatingItems, 2);
  const Vector4QVL StillBefore = Still->GetComponentDimension();

  platform::Window::SetSize({1280, 720});
  EXPECT_TRUE(Level().ScreenManagerNode->NeedsToResizeScreen());

  EXPECT_TRUE(Screen->RemoveComponentByName("First"));
  EXPECT_EQ(Animations().NumAnimatingItems, 1);
  // First is still readable here, because its node is not freed until the frame ends.
  EXPECT_FALSE(First->bIsAnimatingPosition || First->bIsPositionAnimating);
  EXPECT_TRUE(Level().ScreenManagerNode->NeedsToResizeScreen());
  // Extra frames let the node be freed and give a late completion the chance to lower the count a
  // second time.
  StepFrames(3);
  EXPECT_EQ(Animations().NumAnimatingItems, 1) << "the removed move does not give its count back again";

  // The removal that brings the count from 1 to 0 also runs the waiting resize, before any further
  // frame. Still's left edge goes from 960 to 960 * 1280 / 1920 = 640.
  EXPECT_TRUE(Screen->RemoveComponentByName("Second"));
  EXPECT_EQ(Animations().NumAnimatingItems, 0);
  EXPECT_FALSE(Level().ScreenManagerNode->NeedsToResizeScreen());
  EXPECT_NEAR(Still->GetComponentDimension().X, StillBefore.X * 1280.0 / 1920.0, Px);
}

TEST_F(Base2DTest, AResizeLeavesAnUncountedMoveAloneAndItsEndBecomesItsPlace) {
  ButtonRectTapComponent* Mover = AddTapButton("Mover", {0.1, 1.0 / 0.2, 0.1, 1.0 / 0.2});
  ButtonRectTapComponent* Still = AddTapButton("Still", {0.5, 1.0 / 0.6, 0.5, 1.0 / 0.6});
  // This must be set before the move starts. A counted move would hold the resize back, and the
  // test is about one that runs while a tween is under way.
  Mover->bShouldChangeAnimationCounter = false;
  Animations().MoveNodeToXY(Ref<Base2D>(Screen), Ref<BaseComponent>(Mover), {960.0, 540.0}, 1.0);
  StepFrames(10);
  const Vec2 MidMove = Mover->GetComponentPosition();

  platform::Window::SetSize({1280, 720});
  EXPECT_NEAR(Still->GetComponentDimension().X, 0.5 * 1280.0, Px) << "the resize ran at once";
  EXPECT_NEAR(Mover->GetComponentPosition().x, MidMove.x, Px) << "the moving component kept its tween";
  // Ten frames of the one-second move have already passed, so a further full second is enough to
  // finish it.
  StepSeconds(1.0);
  EXPECT_NEAR(Mover->GetComponentPosition().x, 960.0, Px);

  // Where the move ended (960 of 1280, three quarters of the width) is now its stored place.
  platform::Window::SetSize({1920, 1080});
  // The stored fractions are 960 / 1280 and 540 / 720, both 0.75, so the larger window puts the
  // component at 1440, 810.
  EXPECT_NEAR(Mover->GetComponentPosition().x, 0.75 * 1920.0, Px);
  EXPECT_NEAR(Mover->GetComponentPosition().y, 0.75 * 1080.0, Px);
}

TEST_F(Base2DTest, SoundWrappersWithoutASoundControllerLogInsteadOfCalling) {
  RemoveSoundController();
  // The third argument asks for a loop. With no player returned, nothing may be entered in
  // LoopingSounds, which is checked at the end.
  EXPECT_EQ(Screen->PlaySound("sfx_door_01", 1.0, true), nullptr);
  EXPECT_TRUE(LogContains("ERROR: SoundControllerRef == null in PlaySound of TestScreen"));
  EXPECT_EQ(Screen->PlayPositionSound("sfx_door_01", {0.5, 0.5}), nullptr);
  Screen->PlayAmbientSound("ambience_birds_02");
  Screen->StopSoundNamed("sfx_door_01");
  Screen->StopAmbientSoundNamed("ambience_birds_02");
  Screen->CancelRandomRepeatedDelayedSound("birds");
  // Each message carries the name of the wrapper that was called, so a copied or missing check in
  // one of them shows up here.
  for (const char* Operation : {"PlayPositionSound", "PlayAmbientSound", "StopSoundNamed", "StopAmbientSoundNamed",
                                "CancelRandomRepeatedDelayedSound"}) {
    EXPECT_TRUE(LogContains(std::string("ERROR: SoundControllerRef == null in ") + Operation + " of TestScreen"))
        << Operation;
  }
  EXPECT_TRUE(Screen->LoopingSounds.empty());
  EXPECT_FALSE(Screen->StopLoopSoundNamed("sfx_door_01"));
}

TEST_F(Base2DTest, AScreenBuiltBeforeTheSoundControllerFindsItWhenItFirstPlays) {
  RemoveSoundController();
  AddSound("Audio/Sound/SFX/sfx_hum_01.wav");
  auto Controller = std::make_unique<SoundController>(0.5);
  // The reference is taken before the move below, since the unique pointer is null once the node
  // has been handed to its parent.
  Level().SoundControllerNode = Ref<SoundController>(Controller.get());
  Level().ManagerNode->AddChild(std::move(Controller));

  AudioComponent* Player = Screen->PlaySound("sfx_hum_01", 1.0, true);
  ASSERT_NE(Player, nullptr);
  EXPECT_EQ(Screen->LoopingSounds.count("sfx_hum_01"), 1u);
  // The screen's own reference was invalid, so the first play has to fetch the controller from the
  // level and keep it.
  EXPECT_EQ(Screen->SoundControllerRef.Get(), Level().SoundControllerNode.Get());
  EXPECT_FALSE(LogContains("SoundControllerRef == null"));

  // A sound that does not loop is not kept, so it cannot be stopped as a loop.
  ASSERT_NE(Screen->PlaySound("sfx_hum_01"), nullptr);
  // The first stop ends the loop started earlier and drops its entry, so the second finds nothing
  // to stop.
  EXPECT_TRUE(Screen->StopLoopSoundNamed("sfx_hum_01"));
  EXPECT_FALSE(Screen->StopLoopSoundNamed("sfx_hum_01"));
}

TEST(ScreenKinds, EachBaseAnswersForItsOwnNameAndAsksItsBase) {
  struct Case {
    std::unique_ptr<Base2D> Screen;
    std::string Class;
    std::vector<std::string> Answers;
  };
  std::vector<Case> Cases;
  // Cases are pushed one at a time because a unique pointer can't be copied out of an initializer
  // list.
  Cases.push_back({std::make_unique<Base2D>(), "Base2D", {"Base2D"}});
  Cases.push_back({std::make_unique<BaseContainerScene>(), "BaseContainerScene", {"Base2D", "BaseContainerScene"}});
  // BaseInGameScene and BaseGameScene report the container's name and deny their own. Code that
  // asks for either by name gets false.
  Cases.push_back({std::make_unique<BaseInGameScene>(), "BaseContainerScene", {"Base2D", "BaseContainerScene"}});
  Cases.push_back({std::make_unique<BaseGameScene>(), "BaseContainerScene", {"Base2D", "BaseContainerScene"}});
  Cases.push_back({std::make_unique<BasePuzzleGameScene>(),
                   "BasePuzzleGameScene",
                   {"Base2D", "BaseContainerScene", "BasePuzzleGameScene"}});
  for (const Case& Each : Cases) {
    EXPECT_EQ(Each.Screen->GetClass(), Each.Class);
    for (const char* Name :
         {"Base2D", "BaseContainerScene", "BaseInGameScene", "BaseGameScene", "BasePuzzleGameScene", "Node"}) {
      // Names outside a case's answers must be denied, including "Node", which no screen here
      // answers to.
      const bool bExpected = std::find(Each.Answers.begin(), Each.Answers.end(), Name) != Each.Answers.end();
      EXPECT_EQ(Each.Screen->IsClass(Name), bExpected) << Each.Class << " asked " << Name;
    }
  }
}

}  // namespace
}  // namespace scene_tests
