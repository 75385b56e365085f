#include "Platform/Display/Window/LostDisplay.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "Platform/Core/Log.h"
#include "Platform/Core/ProcessEnd.h"

namespace platform {

namespace {

std::thread::id GameThread;

[[noreturn]] void EndGame(const std::string& reason) {
  Log::Line("FATAL ERROR: " + reason + ", ending the game");
  // The listeners touch nodes, which only the game thread may; the game draws and polls there.
  if (std::this_thread::get_id() == GameThread) ProcessEnd::RunListeners();
  // No static destructor may run: the window's would talk to the dead connection.
  _exit(1);
}

int OnLostConnection(Display* display) {
  const char* name = DisplayString(display);
  EndGame(std::string("Lost the connection to the display ") + (name != nullptr ? name : ""));
}

// Only reached by an error nobody expected: SDL catches the ones it expects with handlers of
// its own, set around its requests.
int OnRequestError(Display* display, XErrorEvent* error) {
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  EndGame("X error " + std::string(text) + " from request " + std::to_string(error->request_code));
}

}  // namespace

void EndProcessOnLostDisplay() {
  GameThread = std::this_thread::get_id();
  XSetIOErrorHandler(OnLostConnection);
  XSetErrorHandler(OnRequestError);
}

}  // namespace platform
