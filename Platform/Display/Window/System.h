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
  // Opens a web or store link in the system's browser or store application. Only http, https,
  // mailto and the store schemes are passed on; anything else, or a failure, logs one line and
  // changes nothing. True when the system took the link.
  static bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Whether a touch screen is present (after SDL's video has started); also noted in SystemInfo.
  static bool DetectTouchScreen();
  // The two-letter code of the user's preferred language, from SDL, else from the environment.
  static std::string PreferredLanguageCode();
};

}  // namespace platform
