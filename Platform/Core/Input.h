#pragma once

#include "Platform/Core/Math.h"

namespace platform {

enum class InputKind {
  TouchPress,
  TouchRelease,
  TouchDrag,
  MousePress,
  MouseRelease,
  MouseMotion,
  KeyPress,
  KeyRelease,
};

enum MouseButton { MouseLeft = 1, MouseRight = 2, MouseMiddle = 3, MouseWheelUp = 4, MouseWheelDown = 5 };

// One input event in window pixels. A touch never also arrives as a mouse event, nor the reverse:
// backends drop the events their system synthesises from the other kind.
struct InputEvent {
  InputKind Kind = InputKind::MouseMotion;
  int Finger = 0;        // touch finger index
  int Button = 0;        // MouseButton for mouse presses and releases
  int KeyCode = 0;       // backend key code for key events
  Vec2 Position;         // window pixels
  Vec2 Relative;         // movement since the previous event of this pointer (drag, motion)
  bool bHandled = false;

  bool IsTouch() const {
    return Kind == InputKind::TouchPress || Kind == InputKind::TouchRelease || Kind == InputKind::TouchDrag;
  }
  bool IsMouse() const {
    return Kind == InputKind::MousePress || Kind == InputKind::MouseRelease || Kind == InputKind::MouseMotion;
  }
  bool IsKey() const { return Kind == InputKind::KeyPress || Kind == InputKind::KeyRelease; }
  bool IsPress() const { return Kind == InputKind::TouchPress || Kind == InputKind::MousePress; }
  bool IsRelease() const { return Kind == InputKind::TouchRelease || Kind == InputKind::MouseRelease; }
  bool IsMove() const { return Kind == InputKind::TouchDrag || Kind == InputKind::MouseMotion; }
  bool HasPosition() const { return !IsKey(); }

  static InputEvent Touch(InputKind kind, Vec2 position, int finger = 0, Vec2 relative = {}) {
    InputEvent e;
    e.Kind = kind;
    e.Position = position;
    e.Finger = finger;
    e.Relative = relative;
    return e;
  }
  static InputEvent Mouse(InputKind kind, Vec2 position, int button = MouseLeft, Vec2 relative = {}) {
    InputEvent e;
    e.Kind = kind;
    e.Position = position;
    e.Button = kind == InputKind::MouseMotion ? 0 : button;
    e.Relative = relative;
    return e;
  }
  static InputEvent Key(InputKind kind, int keyCode) {
    InputEvent e;
    e.Kind = kind;
    e.KeyCode = keyCode;
    return e;
  }
};

}  // namespace platform
