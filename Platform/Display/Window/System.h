#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the game asks of the operating system besides the window.
class System {
 public:
  // The clipboard of the system while SDL's video runs, else one kept in memory (headless).
  static bool SetClipboardText(const std::string& text);
  static std::string GetClipboardText();
  // Opens a web or store link in the system's browser or store application, through the desktop's
  // opener ("xdg-open") with the link as its one argument. Only http, https, mailto and the store
  // schemes are passed on. A refused link, a missing opener or one that does not start logs one
  // line naming the link and the reason, and answers false; true when the opener started. The
  // opener is not waited for: its end is heard by ReportEndedLinkOpeners.
  static bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Collects the openers that have ended since the last call, without waiting for the others; one
  // that failed (a status other than 0, or a signal) logs one line naming its link and the reason.
  // The event pump calls it every frame.
  static void ReportEndedLinkOpeners();
  // Whether a touch screen is present (after SDL's video has started); also noted in SystemInfo.
  static bool DetectTouchScreen();
  // The two-letter code of the user's preferred language, from SDL, else from the environment.
  static std::string PreferredLanguageCode();
};

}  // namespace platform
