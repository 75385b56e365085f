#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Scene/Base2D.h"
#include "tests/Support/HeadlessTest.h"

namespace button_tests {

// Sits beneath every button of the screen in input order and records what reaches it, so a test
// can tell which events a button consumed.
class InputSpy : public platform::Node {
 public:
  InputSpy() : Node("InputSpy") { SetProcessInput(true); }

  std::vector<platform::InputKind> Seen;

  bool SawKind(platform::InputKind Kind) const {
    for (platform::InputKind Each : Seen) {
      if (Each == Kind) return true;
    }
    return false;
  }

 protected:
  void Input(platform::InputEvent& Event) override { Seen.push_back(Event.Kind); }
};

struct DragCall {
  std::string ID;
  std::string Event;
  DragPayload Payload;
};

// A level with its managers, one screen at the window's origin and an input spy under it.
class ButtonTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    platform::SceneTree::RegisterLevel("Test/ButtonLevel", [] { return std::make_unique<BaseLevel>(); });
    ASSERT_TRUE(Tree().SetLevelNow("Test/ButtonLevel"));
    Level = dynamic_cast<BaseLevel*>(Tree().GetLevel());
    ASSERT_NE(Level, nullptr);
    Screen = Level->MakeChild<Base2D>("TestScreen");
    Spy = Screen->MakeChild<InputSpy>();
  }

  // Attaches a component as the factory does: under its parent node (the screen by default),
  // then the owner reference.
  template <class T>
  T* Attach(std::unique_ptr<T> Component, platform::Node* Parent = nullptr) {
    T* Raw = (Parent != nullptr ? Parent : static_cast<platform::Node*>(Screen))->AddChild(std::move(Component));
    Raw->SetParentReference(Screen);
    return Raw;
  }

  TapHandler RecordTaps() {
    return [this](const std::string& ID) { Taps.push_back(ID); };
  }
  DragHandler RecordDrags() {
    return [this](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
      Drags.push_back({ID, Event, Payload});
    };
  }

  void SetTouchScreen(bool bAvailable) { Level->DeviceManagerNode->bTouchScreenIsAvailable = bAvailable; }

  void MouseDown(platform::Vec2 At, int Button = platform::MouseLeft) {
    Send(platform::InputEvent::Mouse(platform::InputKind::MousePress, At, Button));
  }
  void MouseMove(platform::Vec2 To) { Send(platform::InputEvent::Mouse(platform::InputKind::MouseMotion, To)); }
  void MouseUp(platform::Vec2 At, int Button = platform::MouseLeft) {
    Send(platform::InputEvent::Mouse(platform::InputKind::MouseRelease, At, Button));
  }

  BaseLevel* Level = nullptr;
  Base2D* Screen = nullptr;
  InputSpy* Spy = nullptr;
  std::vector<std::string> Taps;
  std::vector<DragCall> Drags;
};

inline void ExpectVec(platform::Vec2 Actual, platform::Vec2 Expected, double Tolerance = 1e-9) {
  EXPECT_NEAR(Actual.x, Expected.x, Tolerance);
  EXPECT_NEAR(Actual.y, Expected.y, Tolerance);
}

}  // namespace button_tests
