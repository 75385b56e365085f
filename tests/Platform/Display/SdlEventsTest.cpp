/*
 * Feeds hand-built SDL events to an event pump and checks the input events that come out, either
 * one at a time through Translate or queued with SDL_PushEvent and delivered to the node tree by
 * Poll. The pump remembers which finger holds which index from one call to the next, so the order
 * of events inside a test matters. The tests that poll start SDL's event subsystem themselves and
 * shut it down at their end. The last two tests use no events: they cover the link filter and the
 * clipboard.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "Platform/Core/Window.h"
#include "Platform/Display/Window/SdlEvents.h"
#include "Platform/Display/Window/System.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using namespace platform;

class SdlEventsTest : public DisplayTest {
 protected:
  // Every event is read against an 800 x 600 window with the pointer at 5,6. Finger positions are
  // fractions of that window, so 0.5, 0.25 comes out as 400,150.
  std::vector<InputEvent> Translate(const SDL_Event& event) { return Pump.Translate(event, {800, 600}, {5, 6}); }
  // The movement is the same for every finger event, whatever its position: 0.01 and -0.02 of the
  // window, which is 8 and -12 pixels at 800 x 600.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.dx = 0.01f;
    event.tfinger.dy = -0.02f;
    return event;
  }
  static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  // New for each test, as the fixture is, so finger indices start again at 0.
  SdlEventPump Pump;
};

TEST_F(SdlEventsTest, TouchPositionsBecomeWindowPixelsAndFingersGetSmallIndices) {
  auto down = Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].Kind, InputKind::TouchPress);
  EXPECT_EQ(down[0].Position, Vec2(400, 150));
  EXPECT_EQ(down[0].Finger, 0);

  // SDL's finger ids can be any number; the index is the lowest one free, here 1 because 9001
  // still holds 0.
  auto second = Translate(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
  EXPECT_EQ(second[0].Finger, 1);
  auto drag = Translate(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.1f));
  EXPECT_EQ(drag[0].Kind, InputKind::TouchDrag);
  EXPECT_EQ(drag[0].Finger, 1);
  // The movement comes from the event's dx and dy, not from the change of position, which would
  // give 80 pixels here. The tolerance covers 0.01f and 0.02f not being exact.
  EXPECT_NEAR(drag[0].Relative.x, 8, 1e-3);
  EXPECT_NEAR(drag[0].Relative.y, -12, 1e-3);

  // The first finger lifts; a new finger takes the free index 0, the second keeps 1.
  EXPECT_EQ(Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f))[0].Kind, InputKind::TouchRelease);
  EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 5, 0.3f, 0.3f))[0].Finger, 0);
  EXPECT_EQ(Translate(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.3f))[0].Finger, 1);
  // A finger never seen going down is ignored.
  EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 12345, 0.3f, 0.3f)).empty());
}

// SDL can make mouse events out of touches and touches out of mouse events, and marks them with a
// special device id. Passing them on would report one press twice.
TEST_F(SdlEventsTest, EventsSynthesisedFromTheOtherKindAreDropped) {
  EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
  EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4, SDL_TOUCH_MOUSEID)).empty());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Translate(motion).empty());
}

TEST_F(SdlEventsTest, MouseButtonsWheelAndKeys) {
  struct Case {
    Uint8 Sdl;
    int Game;
  };
  for (const Case c : {Case{SDL_BUTTON_LEFT, MouseLeft}, Case{SDL_BUTTON_RIGHT, MouseRight}, Case{SDL_BUTTON_MIDDLE, MouseMiddle}}) {
    auto press = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, c.Sdl, 30, 40));
    // Stops the test before press[0] could read from an empty vector.
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0].Kind, InputKind::MousePress);
    EXPECT_EQ(press[0].Button, c.Game);
    EXPECT_EQ(press[0].Position, Vec2(30, 40));
    EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONUP, c.Sdl, 30, 40))[0].Kind, InputKind::MouseRelease);
  }
  EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)).empty());

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // One wheel step becomes a press and a release at once, since a wheel has no state in which it
  // is held.
  wheel.wheel.y = -1;
  auto steps = Translate(wheel);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Button, MouseWheelDown);
  EXPECT_EQ(steps[1].Kind, InputKind::MouseRelease);
  // The position is the pointer position given to Translate, as the wheel event was not given one.
  EXPECT_EQ(steps[0].Position, Vec2(5, 6));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_EQ(Translate(key)[0].KeyCode, SDLK_ESCAPE);
  // A held key repeats its key-down event; only the first one counts as a press.
  key.key.repeat = 1;
  EXPECT_TRUE(Translate(key).empty());
}

TEST_F(SdlEventsTest, ListenersHearTheWindowsRealSizeOncePerChangeWhateverSdlClaims) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  auto headless = std::make_unique<HeadlessWindow>();
  // Taken before the window is moved into the backend: the object itself stays where it is, so the
  // reference remains good while that backend is installed.
  HeadlessWindow& window = *headless;
  Window::SetBackend(std::move(headless));
  std::vector<Vec2> sizes;
  Node owner;
  Window::AddResizeListener(&owner, [&](Vec2 size) { sizes.push_back(size); });
  auto claim = [](Sint32 w, Sint32 h) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = w;
    event.window.data2 = h;
    SDL_PushEvent(&event);
  };

  claim(2560, 1440);  // what SDL assumes after asking for full screen; the window kept its size
  Pump.Poll(Tree());
  EXPECT_TRUE(sizes.empty());

  window.SetSize({1000, 700});  // resized without any event, as by a window manager's late grant
  window.SetSize({1280, 720});
  Pump.Poll(Tree());
  Pump.Poll(Tree());
  EXPECT_EQ(sizes, std::vector<Vec2>{Vec2(1280, 720)}) << "the size of the moment, once";

  window.SetSize({0, 0});  // minimised
  Pump.Poll(Tree());
  // The empty size must not be remembered as the last one told, or coming back to 1280 x 720 would
  // count as a change and be heard again.
  window.SetSize({1280, 720});
  Pump.Poll(Tree());
  EXPECT_EQ(sizes.size(), 1u) << "neither the empty window nor its return to the size already heard";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Pump.Poll(Tree());
  EXPECT_TRUE(Tree().IsQuitRequested());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// What the tree hears, one line an event: "TouchRelease finger 0 at 400,300".
class InputLog : public Node {
 public:
  InputLog() : Node("InputLog") { SetProcessInput(true); }
  std::vector<std::string> Lines;

 protected:
  // The names are looked up by the value of the event's kind, so they must stay in the order of
  // InputKind. Positions are cut to whole pixels.
  void Input(InputEvent& event) override {
    static const char* const Kinds[] = {"TouchPress",   "TouchRelease", "TouchDrag", "MousePress",
                                        "MouseRelease", "MouseMotion",  "KeyPress",  "KeyRelease"};
    const std::string pointer = event.IsTouch() ? " finger " + std::to_string(event.Finger)
                                                : " button " + std::to_string(event.Button);
    Lines.push_back(Kinds[static_cast<int>(event.Kind)] + pointer + " at " + std::to_string(int(event.Position.x)) +
                    "," + std::to_string(int(event.Position.y)));
  }
};

TEST_F(SdlEventsTest, AWindowThatLosesThePointerReleasesWhatIsDownAndTheNextTouchIsTheFirstFinger) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  // Poll works with the real window's size, not the one in the Translate helper, so it is set to
  // 800 x 600 for the expected positions below.
  Window::SetSize({800, 600});
  auto* log = Root().MakeChild<InputLog>();
  const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  const auto windowEvent = [](SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
  };
  // All rounds share one pump: the second and third only see finger 0 again if the round before
  // left nothing held.
  for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
    SCOPED_TRACE(change);
    log->Lines.clear();
    push(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    push(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    push(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
    push(windowEvent(change));
    push(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));  // a lift the window heard after all comes too late
    push(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f));
    push(Finger(SDL_FINGERUP, 5, 0.25f, 0.25f));
    Pump.Poll(Tree());
    // The forced releases use the last known positions: finger 0 lifts at 400,300, where it was
    // dragged, not at 400,150. The late lift of 9001 adds no line, since its index is already
    // free, and finger 5 therefore starts at 0.
    EXPECT_EQ(log->Lines, (std::vector<std::string>{
                              "TouchPress finger 0 at 400,150", "TouchDrag finger 0 at 400,300",
                              "TouchPress finger 1 at 80,60", "MousePress button 1 at 30,40",
                              "TouchRelease finger 0 at 400,300", "TouchRelease finger 1 at 80,60",
                              "MouseRelease button 1 at 30,40", "TouchPress finger 0 at 200,150",
                              "TouchRelease finger 0 at 200,150"}));
  }

  // A pointer that only leaves the window is still down: a drag may come back in.
  log->Lines.clear();
  push(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  push(windowEvent(SDL_WINDOWEVENT_LEAVE));
  // Getting index 1 shows that the first finger still holds 0.
  push(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
  Pump.Poll(Tree());
  EXPECT_EQ(log->Lines, (std::vector<std::string>{"TouchPress finger 0 at 400,150", "TouchPress finger 1 at 80,60"}));
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(SdlEventsTest, OnlyWebAndStoreLinksAreOpened) {
  for (const char* good : {"https://example.org/ranger", "http://a.b", "mailto:team@example.org", "market://details?id=x"}) {
    EXPECT_TRUE(System::IsOpenableUrl(good)) << good;
  }
  // A known scheme alone is not enough: something must follow it, without spaces or line feeds.
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "/usr/bin/x",
                          "https://a\nb"}) {
    EXPECT_FALSE(System::IsOpenableUrl(bad)) << bad;
  }
  // OpenUrl makes the check itself, so a caller that did not ask IsOpenableUrl first is refused
  // too.
  EXPECT_FALSE(System::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(LogContains("Refused to open the link"));
}

TEST_F(SdlEventsTest, ClipboardWorksWithoutADisplay) {
  EXPECT_TRUE(System::SetClipboardText("log line 1\nlog line 2"));
  EXPECT_EQ(System::GetClipboardText(), "log line 1\nlog line 2");
}

}  // namespace
}  // namespace display_tests
