/*
 * Sends touch and mouse input through a test screen to plain and image rectangle buttons, and
 * checks which taps fire and which events pass them by. The two helpers give a button the same
 * fixed box and, unless a test brings its own handler, one that records the button's ID in Taps.
 * Spy sees the events that a button leaves unconsumed, so Taps and Spy together tell a fired tap,
 * a swallowed one and an ignored one apart. Both records grow until a test clears them, so later
 * counts in a test include earlier taps.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "tests/Scripts/Components/Interface/ButtonTestFixture.h"

using button_tests::ExpectVec;
using platform::InputKind;
using platform::Vec2;

namespace {

// Left, top, right and bottom edges, so the box is 200 wide and 100 tall.
const Vector4QVL Box{100.0, 100.0, 300.0, 200.0};

class TapButtonTest : public button_tests::ButtonTest {
 protected:
  // An empty Handler is replaced by RecordTaps(), so a button that really lacks a handler has to
  // be built without this helper. A null Parent leaves the choice of parent to Attach.
  ButtonRectTapComponent* MakeTap(const std::string& ID, platform::Node* Parent = nullptr, TapHandler Handler = {}) {
    auto* Button = Attach(std::make_unique<ButtonRectTapComponent>(Screen, Handler ? Handler : RecordTaps(), ID),
                          Parent);
    // Custom placement keeps a later resize from moving the box away from the coordinates the
    // tests press.
    Button->bDoesUseCustomPlacement = true;
    Button->SetDimensionOfRect(Box);
    return Button;
  }
  ButtonRectTextureComponent* MakeImageButton(const std::string& ID) {
    auto* Button = Attach(std::make_unique<ButtonRectTextureComponent>(Screen, RecordTaps(), ID));
    Button->bDoesUseCustomPlacement = true;
    Button->SetDimensionOfRect(Box);
    return Button;
  }
};

// A press is consumed when it lands inside, but a release is consumed only if the press was inside
// too. The edges count as outside: x = 100 or x = 300 misses, while (290, 190) hits.
TEST_F(TapButtonTest, FiresOnlyWhenPressAndReleaseFallStrictlyInside) {
  struct Case {
    const char* Name;
    Vec2 PressAt, ReleaseAt;
    bool bFires, bPressConsumed, bReleaseConsumed;
  };
  const Case Cases[] = {
      {"inside, inside", {150, 150}, {290, 190}, true, true, true},
      {"inside, outside", {150, 150}, {400, 150}, false, true, false},
      {"outside, inside", {50, 150}, {150, 150}, false, false, false},
      {"press on the left edge", {100, 150}, {150, 150}, false, false, false},
      {"press on the bottom edge", {150, 200}, {150, 150}, false, false, false},
      {"release on the right edge", {150, 150}, {300, 150}, false, true, false},
  };
  ButtonRectTapComponent* Button = MakeTap("Exit");
  // One button serves all twelve rounds, so a press left pending by one round would show up in the
  // next.
  for (bool bMouse : {false, true}) {
    for (const Case& Each : Cases) {
      SCOPED_TRACE(std::string(Each.Name) + (bMouse ? " (mouse)" : " (touch)"));
      Taps.clear();
      Spy->Seen.clear();
      if (bMouse) {
        MouseDown(Each.PressAt);
        MouseUp(Each.ReleaseAt);
      } else {
        Press(Each.PressAt);
        Release(Each.ReleaseAt);
      }
      EXPECT_EQ(Taps.size(), Each.bFires ? 1u : 0u);
      // Spy sees an event exactly when the button did not consume it, hence the negation.
      EXPECT_EQ(Spy->SawKind(bMouse ? InputKind::MousePress : InputKind::TouchPress), !Each.bPressConsumed);
      EXPECT_EQ(Spy->SawKind(bMouse ? InputKind::MouseRelease : InputKind::TouchRelease), !Each.bReleaseConsumed);
      // A release that misses the box must end the tap as well, or a later release inside would
      // fire without a press of its own.
      EXPECT_FALSE(Button->bIsTappingOnButton);
    }
  }
  // The last round pressed at (150, 150) and released at (300, 150), yet the position is still
  // that of the completed tap. Neither a press nor a missed release overwrites it on the screen.
  ASSERT_EQ(Screen->GetLastEventLocation(), Vec2(290, 190));
}

// Input the button does not accept has to travel on to Spy, not just fail to fire.
TEST_F(TapButtonTest, OnlyTheFirstFingerAndTheLeftButtonTap) {
  MakeTap("Exit");
  Tap({150, 150}, 1);
  EXPECT_TRUE(Taps.empty());
  EXPECT_TRUE(Spy->SawKind(InputKind::TouchPress));
  EXPECT_TRUE(Spy->SawKind(InputKind::TouchRelease));

  MouseDown({150, 150}, platform::MouseRight);
  MouseUp({150, 150}, platform::MouseRight);
  EXPECT_TRUE(Taps.empty());

  // A second finger landing while the first is down does not end the first finger's tap.
  Press({150, 150}, 0);
  Tap({160, 160}, 1);
  Release({170, 170}, 0);
  // Exactly one entry shows that finger 1's release at (160, 160) did not fire in finger 0's
  // place.
  ASSERT_EQ(Taps.size(), 1u);
  EXPECT_EQ(Taps[0], "Exit");
}

// Unlike the plain button, this one accepts fingers 1 and 2, and its inner button mirrors the
// press between touch down and release.
TEST_F(TapButtonTest, ImageButtonTakesAnyFingerAndShowsThePress) {
  ButtonRectTextureComponent* Button = MakeImageButton("Album");
  platform::TextureButton* Inner = Button->GetInnerButton();
  ASSERT_NE(Inner, nullptr);

  Press({150, 150}, 1);
  EXPECT_TRUE(Inner->IsPressed());
  Release({160, 160}, 1);
  EXPECT_FALSE(Inner->IsPressed());
  ASSERT_EQ(Taps.size(), 1u);
  EXPECT_EQ(Taps[0], "Album");

  // A release outside returns the look to normal and is left to whatever lies beneath.
  Spy->Seen.clear();
  Press({150, 150}, 2);
  Release({500, 500}, 2);
  EXPECT_FALSE(Inner->IsPressed());
  // Still the one tap from finger 1, since Taps was not cleared along with Spy.
  EXPECT_EQ(Taps.size(), 1u);
  EXPECT_TRUE(Spy->SawKind(InputKind::TouchRelease));
  EXPECT_EQ(Screen->GetLastEventLocation(), Vec2());  // image buttons record no position

  // Locking both disables the inner button and stops taps, so the count stays at 1.
  Button->LockInteraction();
  EXPECT_TRUE(Inner->IsDisabled());
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 1u);
  Button->UnlockInteraction();
  EXPECT_FALSE(Inner->IsDisabled());

  Button->SetComponentBrightness(0.5);
  // Brightness scales the three colour channels and leaves alpha at 1, so a dimmed image does not
  // turn see-through.
  EXPECT_EQ(Inner->GetSelfModulate(), platform::Color(0.5, 0.5, 0.5, 1.0));
}

// A texture that cannot be loaded is reported by its path, and the button's box goes on taking
// taps.
TEST_F(TapButtonTest, ImageButtonMissingImageLogsAndKeepsWorking) {
  ButtonRectTextureComponent* Button = MakeImageButton("Hint");
  Button->SetNormalTexture("Assets/UI/InGame/no_such_icon.png");
  EXPECT_TRUE(LogContains("no_such_icon.png"));
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 1u);
}

// A refusing screen differs from a locked button: press and release are both swallowed, so nothing
// underneath reacts, and the position is still recorded on button and screen. Just the handler
// call is skipped.
TEST_F(TapButtonTest, RefusingScreenConsumesTheTapButCallsNothing) {
  ButtonRectTapComponent* Button = MakeTap("Scene13To14");
  Screen->bCanInteractWithTapComponents = false;
  Tap({150, 160});
  EXPECT_TRUE(Taps.empty());
  EXPECT_TRUE(Spy->Seen.empty());
  EXPECT_EQ(Button->GetLastEventLocation(), Vec2(150, 160));
  EXPECT_EQ(Screen->GetLastEventLocation(), Vec2(150, 160));

  // The same button fires again at once, so the flag is consulted at the time of the tap and not
  // stored at creation.
  Screen->bCanInteractWithTapComponents = true;
  Tap({150, 160});
  EXPECT_EQ(Taps.size(), 1u);
}

// In each of these states the button lets both events through to Spy, in contrast to a refusing
// screen, which swallows them.
TEST_F(TapButtonTest, LockedDisabledOrHiddenButtonsIgnoreInput) {
  // The extra parent lets one case hide an ancestor while the button's own visibility flag stays
  // on.
  auto* Group = Screen->MakeChild<platform::Node2D>("Group");
  ButtonRectTapComponent* Button = MakeTap("Exit", Group);
  struct Case {
    const char* Name;
    std::function<void(bool)> Apply;
  };
  const Case Cases[] = {
      {"locked", [&](bool bOn) { bOn ? Button->LockInteraction() : Button->UnlockInteraction(); }},
      {"disabled", [&](bool bOn) { Button->bDisableInteraction = bOn; }},
      {"hidden", [&](bool bOn) { Button->SetVisible(!bOn); }},
      {"parent hidden", [&](bool bOn) { Group->SetVisible(!bOn); }},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Taps.clear();
    Spy->Seen.clear();
    Each.Apply(true);
    Tap({150, 150});
    EXPECT_TRUE(Taps.empty());
    EXPECT_TRUE(Spy->SawKind(InputKind::TouchPress));
    EXPECT_TRUE(Spy->SawKind(InputKind::TouchRelease));
    // Lifting the state within the round gives the next case a working button, and the second tap
    // proves that nothing of the state lingers.
    Each.Apply(false);
    Tap({150, 150});
    EXPECT_EQ(Taps.size(), 1u);
  }
}

// The release during the lock is ignored and does not clear the pending press. The next release
// after unlocking therefore completes the tap without a new press.
TEST_F(TapButtonTest, LockDisablesTheInnerButtonAndAPressSurvivesIt) {
  ButtonRectTapComponent* Button = MakeTap("Exit");
  Press({150, 150});
  Button->LockInteraction();
  EXPECT_TRUE(Button->GetInnerButton()->IsDisabled());
  Release({150, 150});
  EXPECT_TRUE(Button->bIsTappingOnButton);
  Button->UnlockInteraction();
  EXPECT_FALSE(Button->GetInnerButton()->IsDisabled());
  Release({150, 150});
  EXPECT_EQ(Taps.size(), 1u);
}

// The button added later is drawn above and gets the input first. Since it consumes the tap, the
// lower one records nothing, and raising the lower one swaps their roles.
TEST_F(TapButtonTest, OfOverlappingButtonsTheOneDrawnAboveFires) {
  ButtonRectTapComponent* Lower = MakeTap("Lower");
  MakeTap("Upper");
  Tap({150, 150});
  ASSERT_EQ(Taps.size(), 1u);
  EXPECT_EQ(Taps[0], "Upper");

  Lower->RaiseComponent();
  Tap({150, 150});
  ASSERT_EQ(Taps.size(), 2u);
  EXPECT_EQ(Taps[1], "Lower");
}

TEST_F(TapButtonTest, NamesFollowTheComponentID) {
  ButtonRectTapComponent* Button = MakeTap("Exit");
  EXPECT_EQ(Button->GetName(), "ButtonNode_Exit");
  EXPECT_EQ(Button->GetInnerButton()->GetName(), "Button_Exit");
  // A fully transparent modulate is what keeps a new tap button invisible.
  EXPECT_EQ(Button->GetInnerButton()->GetSelfModulate(), platform::Color(0, 0, 0, 0));
  // Renaming has to reach the outer node and the inner button together, as both names are built
  // from the ID.
  Button->SetComponentName("Exit2");
  EXPECT_EQ(Button->GetName(), "ButtonNode_Exit2");
  EXPECT_EQ(Button->GetInnerButton()->GetName(), "Button_Exit2");

  ButtonRectTextureComponent* Image = MakeImageButton("Home");
  EXPECT_EQ(Image->GetName(), "TextureButtonNode_Home");
  EXPECT_EQ(Image->GetInnerButton()->GetName(), "Button_Home");
}

TEST_F(TapButtonTest, TheFaceIsHiddenUntilAScreenTintsItThenFillsTheWholeBox) {
  ButtonRectTapComponent* Backdrop = MakeTap("Backdrop");
  platform::RecordingCanvas Recorder;
  // Redraws the button from scratch and returns a copy of its single draw command. The copy
  // matters because the next call clears the recorder.
  const auto Face = [&] {
    Recorder.Clear();
    platform::DrawCanvasTree(*Backdrop, Recorder);
    EXPECT_EQ(Recorder.GetCommands().size(), 1u);
    return Recorder.GetCommands().front();
  };
  // The face is drawn even while hidden, with alpha 0, so the command count stays at one.
  EXPECT_EQ(Face().DrawColor.a, 0.0);
  // Mid grey times opaque black: the black backdrop of a cinematic that still takes taps.
  Backdrop->GetInnerButton()->SetSelfModulate({0, 0, 0, 1});
  EXPECT_EQ(Face().DrawColor, platform::Color(0, 0, 0, 1));
  EXPECT_EQ(Face().TargetRect.size, platform::Vec2(200, 100)) << "no margins: the face is the whole box";
  Backdrop->LockInteraction();
  EXPECT_EQ(Face().DrawColor, platform::Color(0, 0, 0, 1)) << "the same face in every look";
}

TEST_F(TapButtonTest, ButtonWithoutOwnerStillTapsAndSaysSo) {
  // The owner passed to the constructor is null although Screen is the parent in the tree. Input
  // arrives through the tree, so the tap still works and its position is kept on the button
  // itself.
  auto* Button = Screen->AddChild(std::make_unique<ButtonRectTapComponent>(nullptr, RecordTaps(), "Orphan"));
  Button->bDoesUseCustomPlacement = true;
  Button->SetDimensionOfRect(Box);
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 1u);
  ExpectVec(Button->GetLastEventLocation(), {150, 150});
  EXPECT_TRUE(LogContains("ERROR: ParentNodeRef == null for ButtonNode_Orphan"));
  EXPECT_TRUE(LogContains("WARNING: ParentNodeRef == null for ButtonNode_Orphan"));
}

TEST_F(TapButtonTest, HandlerMayFreeItsButtonOrItsScreen) {
  // Declared before the call because the handler captures the variable by reference and reads it
  // at tap time, when MakeTap has long since assigned it.
  ButtonRectTapComponent* Button = nullptr;
  Button = MakeTap("Close", nullptr, [&](const std::string& ID) {
    Taps.push_back(ID);
    // This destroys the button while its own handler is running, so the button may not touch its
    // members once the handler returns. The ID is copied into Taps beforehand.
    Screen->RemoveChild(Button).reset();
  });
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 1u);
  EXPECT_EQ(Screen->FindChild("ButtonNode_Close"), nullptr);
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 1u);

  MakeTap("Leave", nullptr, [&](const std::string& ID) {
    Taps.push_back(ID);
    Level->RemoveChild(Screen).reset();
    // The fixture's pointer would dangle after the reset, and the check below relies on it being
    // null.
    Screen = nullptr;
  });
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 2u);
  EXPECT_EQ(Screen, nullptr);
  // With the screen gone the input finds no button, and sending it must still be harmless.
  Tap({150, 150});
  EXPECT_EQ(Taps.size(), 2u);
}

TEST_F(TapButtonTest, MissingHandlerLogsInsteadOfFailing) {
  // Built directly because MakeTap would swap the empty handler for a recording one.
  auto* Button = Attach(std::make_unique<ButtonRectTapComponent>(Screen, TapHandler(), "Silent"));
  Button->bDoesUseCustomPlacement = true;
  Button->SetDimensionOfRect(Box);
  Tap({150, 150});
  EXPECT_TRUE(LogContains("ERROR: FunctionRefSave is null for ButtonNode_Silent"));
}

}  // namespace
