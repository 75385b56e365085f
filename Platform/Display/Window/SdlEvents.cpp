/*
 * Drains SDL's queue and passes events through a translation step, whose results go to the scene
 * tree in the order they came. Quit requests and the loss of the pointer are handled before
 * translation and yield no translated input. The finger table is the state kept between events: a
 * press claims a slot, a lift frees it and losing the pointer clears them all. The window's size
 * and the link openers are looked at once the queue is empty.
 */
#include "Platform/Display/Window/SdlEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Window/System.h"

namespace platform {

namespace {

constexpr int64_t FreeSlot = -1;

// The window stops hearing the pointer: what is down will never send its release.
bool LosesPointer(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  const Uint8 change = event.window.event;
  return change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_HIDDEN ||
         change == SDL_WINDOWEVENT_MINIMIZED;
}

// Answers 0 for a button without a counterpart in the game, and Translate drops such events.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseLeft;
    case SDL_BUTTON_RIGHT: return MouseRight;
    case SDL_BUTTON_MIDDLE: return MouseMiddle;
    default: return 0;
  }
}

}  // namespace

// Finds the finger's slot, or with bAllocate gives it the lowest free one. With Fingers {7, -1,
// 9}, a new finger 12 gets index 1; without bAllocate the answer is -1 and the table stays as it
// was.
int SdlEventPump::FingerIndex(int64_t fingerId, bool bAllocate) {
  for (size_t i = 0; i < Fingers.size(); ++i) {
    if (Fingers[i] == fingerId) return static_cast<int>(i);
  }
  if (!bAllocate) return -1;
  auto freeSlot = std::find(Fingers.begin(), Fingers.end(), FreeSlot);
  if (freeSlot != Fingers.end()) {
    *freeSlot = fingerId;
    return static_cast<int>(freeSlot - Fingers.begin());
  }
  Fingers.push_back(fingerId);
  return static_cast<int>(Fingers.size() - 1);
}

// Only free slots at the end are removed, since an index is a position in the table and must not
// shift while its finger is down. From {7, 9}, lifting 7 leaves {-1, 9}; lifting 9 then empties
// the table.
void SdlEventPump::ReleaseFinger(int64_t fingerId) {
  std::replace(Fingers.begin(), Fingers.end(), fingerId, FreeSlot);
  while (!Fingers.empty() && Fingers.back() == FreeSlot) Fingers.pop_back();
}

std::vector<InputEvent> SdlEventPump::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 mousePosition) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
      return {InputEvent::Mouse(InputKind::MouseMotion, {double(event.motion.x), double(event.motion.y)}, 0,
                                {double(event.motion.xrel), double(event.motion.yrel)})};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = GameButton(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button == 0) return {};
      const InputKind kind = event.type == SDL_MOUSEBUTTONDOWN ? InputKind::MousePress : InputKind::MouseRelease;
      return {InputEvent::Mouse(kind, {double(event.button.x), double(event.button.y)}, button)};
    }
    case SDL_MOUSEWHEEL: {
      // A purely sideways scroll has y == 0 and gives no input.
      if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return {};
      int y = event.wheel.y;
      // A flipped wheel reports the opposite sign, so it is turned back before the direction is
      // read.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      // Only the sign counts: an event with y = 3 still gives one press and one release.
      const int button = y > 0 ? MouseWheelUp : MouseWheelDown;
      return {InputEvent::Mouse(InputKind::MousePress, mousePosition, button),
              InputEvent::Mouse(InputKind::MouseRelease, mousePosition, button)};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
      // A touch at fraction 0.5 of a window 1280 wide lands at x = 640.
      const Vec2 position{event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
      const int64_t id = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        return {InputEvent::Touch(InputKind::TouchPress, position, FingerIndex(id, true))};
      }
      // The index is looked up before ReleaseFinger, which would otherwise have erased the slot
      // the release event must name.
      const int finger = FingerIndex(id, false);
      if (finger < 0) return {};  // a finger that went down before we listened
      if (event.type == SDL_FINGERUP) {
        ReleaseFinger(id);
        return {InputEvent::Touch(InputKind::TouchRelease, position, finger)};
      }
      return {InputEvent::Touch(InputKind::TouchDrag, position, finger,
                                {event.tfinger.dx * windowSize.x, event.tfinger.dy * windowSize.y})};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats are dropped, so a held key arrives as a single press.
      if (event.key.repeat != 0) return {};
      const InputKind kind = event.type == SDL_KEYDOWN ? InputKind::KeyPress : InputKind::KeyRelease;
      return {InputEvent::Key(kind, event.key.keysym.sym)};
    }
    default:
      return {};
  }
}

void SdlEventPump::Poll(SceneTree& tree) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      tree.Quit();
      // The loop goes on after a quit request, so the events queued behind it are still delivered.
      continue;
    }
    if (LosesPointer(event)) {
      // A finger whose lift never came must not keep its index, or no later touch is the first.
      Fingers.clear();
      // A finger still on the glass has no slot from here on, so its moves and its lift are
      // ignored until it presses again.
      tree.ReleaseHeldPointers();
      continue;
    }
    int mouseX = 0, mouseY = 0;
    SDL_GetMouseState(&mouseX, &mouseY);
    for (const InputEvent& input : Translate(event, TouchScale(event), {double(mouseX), double(mouseY)})) {
      tree.PushInput(input);
    }
  }
  // SDL's size events repeat what SDL assumes, which a window manager may not have granted;
  // the window's real size is asked for instead, once the batch's input is delivered.
  Window::NotifyIfResized();
  System::ReportEndedLinkOpeners();
}

Vec2 SdlEventPump::TouchScale(const SDL_Event& event) {
  // SDL gives touches as fractions of the size it assumes for the window.
  if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION) {
    if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
      int width = 0, height = 0;
      SDL_GetWindowSize(window, &width, &height);
      return {double(width), double(height)};
    }
  }
  // Reached by events that are not touches, for which Translate does not use the size, and by a
  // touch whose window SDL can't find.
  return Window::GetSize();
}

}  // namespace platform
