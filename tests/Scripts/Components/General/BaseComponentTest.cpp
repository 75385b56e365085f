/*
 * Checks the behaviour that components share: passing changes on to tethered followers, clamping
 * and wrapping of values, drawing order, input classification, ownership and naming. Most tests
 * use EmptyComponent, attached under the fixture's screen, and switch to a ColoredRectComponent
 * where an inner child node matters. Followers are siblings of their parent in the scene tree, so
 * a change that reaches them went through the TetheredComponents list and not through node
 * inheritance. Refusals and dropped followers are checked by counting log lines, which is why the
 * log is emptied just before many of the steps.
 */
#include "Scripts/Components/General/BaseComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Input.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/MaskComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "tests/Scripts/Components/ComponentTest.h"

namespace component_tests {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Ref;
using platform::Vec2;

class BaseComponentTest : public ComponentTest {
 protected:
  EmptyComponent* MakeEmpty(const std::string& ID) { return Make<EmptyComponent>(ID); }
};

TEST_F(BaseComponentTest, EnteringTheTreeTakesTheScreenAndDeviceManagersOfTheLevel) {
  // This component lives on the stack and never enters the tree, so its manager reference stays
  // unset.
  EmptyComponent Outside("Outside");
  EXPECT_FALSE(Outside.ScreenManagerRef.IsValid());

  EmptyComponent* Inside = MakeEmpty("Inside");
  EXPECT_EQ(Inside->ScreenManagerRef.Get(), Level->ScreenManagerNode.Get());
  EXPECT_EQ(Inside->DeviceManagerRef.Get(), Level->DeviceManagerNode.Get());
  EXPECT_EQ(Inside->ParentNodeRef.Get(), Screen);
}

TEST_F(BaseComponentTest, FollowersReceiveMovesTurnsScalesFadesOfTheirParent) {
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* Follower = MakeEmpty("Follower");
  EmptyComponent* Grandchild = MakeEmpty("Grandchild");
  Follower->SetPosition({10, 20});
  Grandchild->SetPosition({-5, 0});
  Parent->AddTetheredComponent(Follower);
  Follower->AddTetheredComponent(Grandchild);

  // Followers receive the parent's displacement and not its position. The parent goes from (0, 0)
  // to (100, 50), so the follower's (10, 20) becomes (110, 70), and the grandchild, reached
  // through the follower, goes from (-5, 0) to (95, 50).
  Parent->SetComponentToPosition({100, 50});
  ExpectPoint(Parent->GetPosition(), {100, 50});
  ExpectPoint(Follower->GetPosition(), {110, 70});
  ExpectPoint(Grandchild->GetPosition(), {95, 50});

  // With false as the second argument the parent moves alone, and the follower keeps its place.
  Parent->SetComponentToPosition({0, 0}, false);
  ExpectPoint(Follower->GetPosition(), {110, 70});

  // Rotation is passed on as the value that was set, unlike a move. The follower's own 90 is
  // replaced by 30, where handing on a difference would have given 120.
  Follower->SetComponentRotation(90);
  Parent->SetComponentRotation(30);
  EXPECT_NEAR(Follower->GetComponentRotation(), 30, 1e-9);
  EXPECT_NEAR(Grandchild->ComponentRotation, 30, 1e-9);
  Parent->AddComponentRotation(15);
  EXPECT_NEAR(Parent->ComponentRotation, 45, 1e-9);
  EXPECT_NEAR(Grandchild->GetComponentRotation(), 45, 1e-9);

  // Both the getter and the ComponentScale field are read on the grandchild, since the stored
  // value and the reported one have to agree two levels down.
  Parent->SetComponentScale({2, 3});
  ExpectPoint(Grandchild->GetComponentScale(), {2, 3});
  ExpectPoint(Grandchild->ComponentScale, {2, 3});

  Parent->SetComponentAlpha(0.25);
  EXPECT_DOUBLE_EQ(Grandchild->GetComponentAlpha(), 0.25);
  Parent->SetComponentAlpha(1.0, false);
  EXPECT_DOUBLE_EQ(Follower->GetComponentAlpha(), 0.25);
}

TEST_F(BaseComponentTest, TintVisibilityAndLocksStayWithTheParent) {
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* Follower = MakeEmpty("Follower");
  Parent->AddTetheredComponent(Follower);

  // The follower must still have the default colour, stay visible and stay unlocked after these
  // three calls, because none of them walks the list of followers.
  Parent->SetComponentTint({0.5, 0.5, 0.5, 0.5});
  Parent->SetComponentVisibility(false);
  Parent->LockInteraction();

  EXPECT_EQ(Parent->GetModulate(), platform::Color(0.5, 0.5, 0.5, 0.5));
  EXPECT_EQ(Follower->GetModulate(), platform::Color());
  EXPECT_TRUE(Follower->IsVisible());
  EXPECT_FALSE(Follower->bLockInteraction);
  Parent->UnlockInteraction();
  EXPECT_FALSE(Parent->bLockInteraction);
}

TEST_F(BaseComponentTest, AFreedFollowerIsSkippedOnceAndDroppedWhileTheOthersStillMove) {
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* First = MakeEmpty("First");
  EmptyComponent* Second = MakeEmpty("Second");
  EmptyComponent* Third = MakeEmpty("Third");
  Parent->AddTetheredComponent(First);
  Parent->AddTetheredComponent(Second);
  Parent->AddTetheredComponent(Third);
  Second->QueueFree();
  // The queued deletion is carried out while a frame is stepped. The log is emptied after that, so
  // the count below covers the move alone.
  StepFrames(1);
  TakeLogLines();

  // The dead entry sits between two live ones. Third has to move as well, so dropping Second
  // during the pass must not cut the walk short or step over the entry behind it.
  Parent->SetComponentToPositionByDeltaPos({5, 5});
  ExpectPoint(First->GetPosition(), {5, 5});
  ExpectPoint(Third->GetPosition(), {5, 5});
  const std::vector<std::string> Lines = TakeLogLines();
  // ASSERT ends the test here on a wrong count, so Lines[0] is not read from an empty list.
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_NE(Lines[0].find("TetheredComponent no longer exists"), std::string::npos);
  EXPECT_NE(Lines[0].find("EmptyComponent_Parent"), std::string::npos);
  ASSERT_EQ(Parent->TetheredComponents.size(), 2u);

  // Every kind of pass-on goes on past a freed follower.
  EmptyComponent* Fourth = MakeEmpty("Fourth");
  // The entry goes straight into the front of the list, so this time the walk meets the dead
  // follower before both live ones.
  Parent->TetheredComponents.insert(Parent->TetheredComponents.begin(), Ref<BaseComponent>(Fourth));
  Fourth->QueueFree();
  StepFrames(1);
  TakeLogLines();
  Parent->SetComponentScale({2, 2});
  EXPECT_EQ(Parent->TetheredComponents.size(), 2u);
  ExpectPoint(First->GetComponentScale(), {2, 2});
  ExpectPoint(Third->GetComponentScale(), {2, 2});
  EXPECT_EQ(TakeLogLines().size(), 1u);
  // The scale pass has already dropped the dead entry, so a later pass of another kind finds
  // nothing to report.
  Parent->SetComponentToPositionByDeltaPos({1, 1});
  EXPECT_TRUE(TakeLogLines().empty());
}

TEST_F(BaseComponentTest, AddingAndRemovingFollowersChecksWhatIsGiven) {
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* Follower = MakeEmpty("Follower");
  EmptyComponent* Stranger = MakeEmpty("Stranger");
  struct Case {
    std::string Name;
    std::function<void()> Action;
    std::string ExpectedLine;
  };
  Parent->AddTetheredComponent(Follower);
  // The cases run in order on the same three components. Each has to log exactly one line and
  // leave the parent with its single follower, so that the next case starts from the same state.
  // The cycle case matters because Parent already leads to Follower, and a link back would make a
  // pass run round without end.
  const std::vector<Case> Cases = {
      {"twice", [&] { Parent->AddTetheredComponent(Follower); },
       "WARNING: TetheredComponent EmptyComponent_Follower already in TetheredComponents"},
      {"null", [&] { Parent->AddTetheredComponent(nullptr); },
       "WARNING: TetheredComponent is missing in AddTetheredComponent for EmptyComponent_Parent"},
      {"itself", [&] { Parent->AddTetheredComponent(Parent); }, "would follow itself"},
      {"a cycle", [&] { Follower->AddTetheredComponent(Parent); }, "would follow itself"},
      {"not in the list", [&] { Parent->RemoveTetheredComponent(Stranger); },
       "ERROR: EmptyComponent_Stranger not in tethered Components for EmptyComponent_Parent"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Each.Action();
    const std::vector<std::string> Lines = TakeLogLines();
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_NE(Lines[0].find(Each.ExpectedLine), std::string::npos) << Lines[0];
    ASSERT_EQ(Parent->TetheredComponents.size(), 1u);
    EXPECT_TRUE(Follower->TetheredComponents.empty());
  }

  // A refused cycle leaves moves finite and correct.
  Parent->SetComponentToPosition({3, 4});
  ExpectPoint(Follower->GetPosition(), {3, 4});

  // After a removal the same follower can be added again, so removing leaves nothing behind that
  // would count as a duplicate.
  Parent->RemoveTetheredComponent(Follower);
  EXPECT_TRUE(Parent->TetheredComponents.empty());
  Parent->AddTetheredComponent(Follower);
  Parent->AddTetheredComponent(Stranger);
  Parent->RemoveAllTetheredComponents();
  EXPECT_TRUE(Parent->TetheredComponents.empty());
}

TEST_F(BaseComponentTest, RotationIsReadWrappedIntoAFullTurn) {
  struct Case {
    double Set;
    double Clamped;
  };
  // The wrapped range includes 0 and excludes 360. For example, 725 less two turns is 5, -725 plus
  // three turns is 355, and 360 itself reads as 0.
  const Case Cases[] = {{-30, 330}, {725, 5}, {360, 0}, {0, 0}, {-725, 355}, {359.5, 359.5}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Set);
    EmptyComponent Component("Turned");
    Component.SetComponentRotation(Each.Set);
    EXPECT_NEAR(Component.GetComponentRotation(), Each.Clamped, 1e-9);
    // Passing false returns the angle as it was set. The field also keeps the unwrapped value, so
    // wrapping happens on reading and not on storing.
    EXPECT_NEAR(Component.GetComponentRotation(false), Each.Set, 1e-9);
    EXPECT_DOUBLE_EQ(Component.ComponentRotation, Each.Set);
  }
  EmptyComponent Added("Added");
  // The sum is stored as 370 and only reads as 10, so repeated additions do not lose whole turns.
  Added.AddComponentRotation(350);
  Added.AddComponentRotation(20);
  EXPECT_NEAR(Added.ComponentRotation, 370, 1e-9);
  EXPECT_NEAR(Added.GetComponentRotation(), 10, 1e-9);
}

TEST_F(BaseComponentTest, MultiplyingTheScaleClampsOnTheXAxisAndPassesTheAdjustedFactorOn) {
  struct Case {
    std::string Name;
    Vec2 Start;
    Vec2 Factor;
    double Min;
    double Max;
    Vec2 Expected;
    Vec2 FollowerExpected;  // the follower starts at (1, 1)
  };
  // When x leaves the range, both axes are set to the limit, and the follower gets the factor that
  // really took the parent there. In the first case x would be 2 * 10 = 20, so the parent becomes
  // (5, 5) and the factor is (5 / 2, 5 / 1) = (2.5, 5). In the second, x would be 0.001, so the
  // parent becomes (0.01, 0.01) and the factor is (0.01 / 1, 0.01 / 2). In the last, y reaches 50
  // although the maximum is 10, because x stays at 1.
  const Case Cases[] = {
      {"above the limit", {2, 1}, {10, 10}, 1.0, 5.0, {5, 5}, {2.5, 5}},
      {"below the limit", {1, 2}, {0.001, 1}, 0.01, 10.0, {0.01, 0.01}, {0.01, 0.005}},
      {"within", {1, 1}, {2, 3}, 0.01, 10.0, {2, 3}, {2, 3}},
      {"only x is tested", {1, 1}, {1, 50}, 0.01, 10.0, {1, 50}, {1, 50}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    EmptyComponent* Parent = MakeEmpty("Parent");
    EmptyComponent* Follower = MakeEmpty("Follower");
    Parent->SetComponentScale(Each.Start);
    // The follower is tethered after the starting scale is set, so it still has (1, 1) and its
    // expected scale equals the factor passed on.
    Parent->AddTetheredComponent(Follower);
    Parent->MultiplyComponentScale(Each.Factor, Each.Min, Each.Max);
    ExpectPoint(Parent->ComponentScale, Each.Expected, 1e-9);
    ExpectPoint(Parent->GetComponentScale(), Each.Expected, 1e-9);
    ExpectPoint(Follower->ComponentScale, Each.FollowerExpected, 1e-9);
    Parent->QueueFree();
    Follower->QueueFree();
    StepFrames(1);
  }
}

TEST_F(BaseComponentTest, AlphaIsClampedOnTheComponentAndEveryFollowerAndKeepsTheColour) {
  const double Cases[][2] = {{1.5, 1.0}, {-0.2, 0.0}, {0.4, 0.4}};
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* Follower = MakeEmpty("Follower");
  Parent->AddTetheredComponent(Follower);
  // The tint gives the green channel a value of its own, so the loop can tell an alpha change from
  // one that overwrites the whole colour.
  Parent->SetComponentTint({0.2, 0.3, 0.4, 1.0});
  for (const auto& Each : Cases) {
    SCOPED_TRACE(Each[0]);
    Parent->SetComponentAlpha(Each[0]);
    EXPECT_DOUBLE_EQ(Parent->GetComponentAlpha(), Each[1]);
    EXPECT_DOUBLE_EQ(Follower->GetComponentAlpha(), Each[1]);
    EXPECT_DOUBLE_EQ(Parent->GetModulate().g, 0.3);
  }
}

TEST_F(BaseComponentTest, VisibilityReachesTheDirectChildrenSoShowingBringsBackAHiddenInnerNode) {
  ColoredRectComponent* Rect = Make<ColoredRectComponent>(Screen, "Backdrop");
  // The inner node is hidden on its own first. Showing the component sets the flag on its direct
  // children too, so a child that was hidden separately does not stay hidden.
  Rect->InnerControl->SetVisible(false);
  Rect->SetComponentVisibility(true);
  EXPECT_TRUE(Rect->InnerControl->IsVisible());
  Rect->SetComponentVisibility(false);
  EXPECT_FALSE(Rect->IsVisible());
  EXPECT_FALSE(Rect->InnerControl->IsVisible());
}

TEST_F(BaseComponentTest, TheFirstBlendModeHandsTheMaterialToTheChildrenOnlyOnce) {
  ColoredRectComponent* Rect = Make<ColoredRectComponent>(Screen, "Flash");
  EXPECT_FALSE(Rect->CanvasBlendMode.has_value());
  Rect->SetBlendMode("add");
  EXPECT_EQ(Rect->GetBlendMode(), platform::BlendMode::Add);
  EXPECT_TRUE(Rect->InnerControl->IsUsingParentMaterial());

  // Switching the flag off by hand makes a second hand-over visible. The mode still changes to
  // Mul, but the flag stays off, so a child that was given its own material keeps it through later
  // mode changes.
  Rect->InnerControl->SetUseParentMaterial(false);
  Rect->SetBlendMode("multiply");
  EXPECT_EQ(Rect->GetBlendMode(), platform::BlendMode::Mul);
  EXPECT_FALSE(Rect->InnerControl->IsUsingParentMaterial());

  ColoredRectComponent* Plain = Make<ColoredRectComponent>(Screen, "Plain");
  // An unrecognised name ends up as Mix, and false as the second argument leaves the children's
  // material flag alone even on the first call.
  Plain->SetBlendMode("unknown", false);
  EXPECT_EQ(Plain->GetBlendMode(), platform::BlendMode::Mix);
  EXPECT_FALSE(Plain->InnerControl->IsUsingParentMaterial());
}

TEST_F(BaseComponentTest, RaisingPutsTheComponentAboveItsFollowersAndLoweringBeneathThem) {
  EmptyComponent* Bottom = MakeEmpty("Bottom");
  EmptyComponent* Parent = MakeEmpty("Parent");
  EmptyComponent* Follower = MakeEmpty("Follower");
  EmptyComponent* Top = MakeEmpty("Top");
  Parent->AddTetheredComponent(Follower);

  // Raising moves the followers along, so the last two children end up as Follower and then Parent
  // on top.
  Parent->RaiseComponent();
  EXPECT_EQ(Screen->GetChild(Screen->GetChildCount() - 1), Parent);
  EXPECT_EQ(Screen->GetChild(Screen->GetChildCount() - 2), Follower);

  // Raising the parent without its followers and then the follower puts Follower above Parent.
  // Lowering therefore starts from the reverse of the order that the raise produced.
  Parent->RaiseComponent(false);
  Follower->RaiseComponent();
  EXPECT_EQ(Screen->GetChild(Screen->GetChildCount() - 1), Follower);

  // The children now run Parent, Follower, Bottom, Top. The whole group goes to the front of the
  // list, and the two unrelated components keep their order relative to each other.
  Parent->LowerComponent();
  EXPECT_EQ(Screen->GetChild(0), Parent);
  EXPECT_EQ(Screen->GetChild(1), Follower);
  EXPECT_LT(Bottom->GetIndex(), Top->GetIndex());
  EXPECT_TRUE(TakeLogLines().empty());

  // A component with no parent has no siblings to be ordered among, so lowering it only logs a
  // line with the method and the node name.
  EmptyComponent Detached("Detached");
  Detached.LowerComponent();
  const std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_NE(Lines[0].find("LowerComponent"), std::string::npos);
  EXPECT_NE(Lines[0].find("EmptyComponent_Detached"), std::string::npos);
}

TEST_F(BaseComponentTest, OnlyTheLeftMouseButtonOrATouchPressesAndReleases) {
  struct Case {
    std::string Name;
    InputEvent Event;
    bool bPressed;
    bool bReleased;
    bool bDragged;
  };
  // Touch events count whatever the finger index, while a mouse press or release counts only for
  // the left button. Mouse motion is classed as a drag from the event alone, so a caller that
  // needs a held button has to keep track of that itself.
  const Case Cases[] = {
      {"touch press, second finger", InputEvent::Touch(InputKind::TouchPress, {1, 1}, 1), true, false, false},
      {"touch release", InputEvent::Touch(InputKind::TouchRelease, {1, 1}), false, true, false},
      {"touch drag, third finger", InputEvent::Touch(InputKind::TouchDrag, {1, 1}, 2), false, false, true},
      {"left press", InputEvent::Mouse(InputKind::MousePress, {1, 1}), true, false, false},
      {"left release", InputEvent::Mouse(InputKind::MouseRelease, {1, 1}), false, true, false},
      {"right press", InputEvent::Mouse(InputKind::MousePress, {1, 1}, platform::MouseRight), false, false, false},
      {"middle release", InputEvent::Mouse(InputKind::MouseRelease, {1, 1}, platform::MouseMiddle), false, false,
       false},
      {"mouse motion", InputEvent::Mouse(InputKind::MouseMotion, {1, 1}), false, false, true},
      {"key", InputEvent::Key(InputKind::KeyPress, 32), false, false, false},
  };
  EmptyComponent Component("Input");
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    EXPECT_EQ(Component.CheckIfEventWasPressed(Each.Event), Each.bPressed);
    EXPECT_EQ(Component.CheckIfEventWasReleased(Each.Event), Each.bReleased);
    EXPECT_EQ(Component.CheckIfEventWasDragged(Each.Event), Each.bDragged);
  }
}

TEST_F(BaseComponentTest, GlobalTransformReadsAndWritesWindowPositions) {
  EmptyComponent* Group = MakeEmpty("Group");
  Group->SetPosition({100, 0});
  Group->SetScale({2, 2});
  auto Owned = std::make_unique<EmptyComponent>("Child");
  EmptyComponent* Child = Group->AddChild(std::move(Owned));
  Child->SetPosition({10, 10});

  ExpectPoint(Child->GetComponentPosition(), {10, 10});
  // The flag switches the getter and the setter from parent coordinates to window coordinates.
  // Reading gives 100 + 2 * 10 = 120 and 0 + 2 * 10 = 20. Writing (300, 50) goes the other way, so
  // the local position becomes ((300 - 100) / 2, 50 / 2) = (100, 25).
  Child->bIsGlobalTransform = true;
  ExpectPoint(Child->GetComponentPosition(), {120, 20});
  Child->SetComponentToPosition({300, 50});
  ExpectPoint(Child->GetComponentPosition(), {300, 50});
  ExpectPoint(Child->GetPosition(), {100, 25});
}

TEST_F(BaseComponentTest, AnEmptyComponentTakesChildrenWithTheirPositionValues) {
  EmptyComponent* Group = MakeEmpty("Group");
  EmptyComponent* Member = MakeEmpty("Member");
  Group->SetPosition({50, 60});
  Member->SetPosition({5, 6});
  // The member keeps its local numbers under the new parent, so it shifts in the window from (5,
  // 6) to (50 + 5, 60 + 6).
  Group->AddChildComponent(Member);
  EXPECT_EQ(Member->GetParent(), Group);
  ExpectPoint(Member->GetPosition(), {5, 6});
  ExpectPoint(Member->GetGlobalPosition(), {55, 66});
  // The member is a child here and not a follower, so it fades through the colour inherited from
  // its parent node.
  Group->SetComponentAlpha(0.5);
  EXPECT_DOUBLE_EQ(Member->GetGlobalModulate().a, 0.5);
  TakeLogLines();

  EmptyComponent Loose("Loose");
  // Loose has no parent, and the call refuses it with one log line. It stays outside the tree and
  // remains owned by this function's stack.
  Group->AddChildComponent(&Loose);
  EXPECT_EQ(Loose.GetParent(), nullptr);
  EXPECT_EQ(TakeLogLines().size(), 1u);

  // Putting a group under its own member would make a cycle: refused.
  Member->AddChildComponent(Group);
  EXPECT_EQ(Group->GetParent(), Screen);
  EXPECT_EQ(TakeLogLines().size(), 1u);
}

TEST_F(BaseComponentTest, TheEmptyComponentIsNamedAfterItsID) {
  EmptyComponent Component("Prompt_3");
  EXPECT_EQ(Component.GetName(), "EmptyComponent_Prompt_3");
  EXPECT_EQ(Component.GetComponentName(), "Prompt_3");
  // Renaming changes the node name and ComponentID together, and the prefix of the node name is
  // kept.
  Component.SetComponentName("Prompt_4");
  EXPECT_EQ(Component.GetName(), "EmptyComponent_Prompt_4");
  EXPECT_EQ(Component.ComponentID, "Prompt_4");
}

TEST_F(BaseComponentTest, TapPermissionComesFromTheOwnerAndDefaultsToTrueWithAWarning) {
  ColoredRectComponent* Rect = Make<ColoredRectComponent>(Screen, "Tap");
  EXPECT_TRUE(Rect->CanInteractWithTapComponent());
  // The permission is read from the owner on each call, so changing the screen's flag takes effect
  // without touching the component.
  Screen->bCanInteractWithTapComponents = false;
  EXPECT_FALSE(Rect->CanInteractWithTapComponent());
  EXPECT_TRUE(TakeLogLines().empty());

  // Without an owner there is no flag to ask, so the answer falls back to true and one warning
  // names the component.
  ColoredRectComponent Orphan(nullptr, "Orphan");
  EXPECT_TRUE(Orphan.CanInteractWithTapComponent());
  const std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "WARNING: ParentNodeRef == null for ColoredRectNode_Orphan");
}

TEST_F(BaseComponentTest, EveryKindOfComponentAnswersOnlyToBaseComponent) {
  // The components are held through base pointers and never attached, so the class answers are
  // checked without entering the tree.
  std::vector<std::unique_ptr<BaseComponent>> Components;
  Components.push_back(std::make_unique<EmptyComponent>("Empty"));
  Components.push_back(std::make_unique<ColoredRectComponent>(Screen, "Colored"));
  Components.push_back(std::make_unique<RectContainerComponent>(Screen, "Container"));
  Components.push_back(std::make_unique<TextRectComponent>(Screen, "Text", 66));
  Components.push_back(std::make_unique<ImageComponent>("", "Image", true));
  Components.push_back(std::make_unique<MaskComponent>("", "Mask", true));
  Components.push_back(std::make_unique<SpriteComponent>("", 2, 2, 4, 1.0, "Sprite", false));
  for (const auto& Component : Components) {
    SCOPED_TRACE(Component->GetName());
    EXPECT_EQ(Component->GetClass(), "BaseComponent");
    EXPECT_TRUE(Component->IsClass("BaseComponent"));
    // The list includes names of the concrete classes under test, such as ImageComponent, so code
    // that asks for the class by name cannot tell the component kinds apart.
    for (const char* Other : {"RectComponent", "ImageComponent", "InterfaceComponent", "MediaComponent", "Base2D", ""}) {
      EXPECT_FALSE(Component->IsClass(Other)) << Other;
    }
  }
  EXPECT_TRUE(Screen->IsClass("Base2D"));
  EXPECT_FALSE(Screen->IsClass("BaseComponent"));
  EXPECT_EQ(Screen->GetClass(), "Base2D");
}

}  // namespace
}  // namespace component_tests
