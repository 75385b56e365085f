#include "Platform/Display/Window/System.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "Platform/Core/Log.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Translation.h"

namespace platform {

namespace {

std::string& MemoryClipboard() {
  static std::string text;
  return text;
}

bool VideoRuns() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool System::SetClipboardText(const std::string& text) {
  if (!VideoRuns()) {
    MemoryClipboard() = text;
    return true;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Line(std::string("ERROR: Can't set the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string System::GetClipboardText() {
  if (!VideoRuns()) return MemoryClipboard();
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

bool System::IsOpenableUrl(std::string_view url) {
  for (const std::string_view scheme : {"https://", "http://", "mailto:", "market://", "itms-apps://", "amzn://",
                                          "macappstore://"}) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
      for (const char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or control bytes
      }
      return true;
    }
  }
  return false;
}

bool System::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Line("ERROR: Refused to open the link \"" + std::string(url.substr(0, 200)) + "\"");
    return false;
  }
  const std::string link(url);
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log::Line("ERROR: Can't open the link " + link + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool System::DetectTouchScreen() {
  const bool bTouch = VideoRuns() && SDL_GetNumTouchDevices() > 0;
  SystemInfo::Get().bHasTouchScreen = bTouch;
  return bTouch;
}

std::string System::PreferredLanguageCode() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string code;
    if (locales[0].language != nullptr) code = locales[0].language;
    SDL_free(locales);
    if (code.size() >= 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
        std::isalpha(static_cast<unsigned char>(code[1]))) {
      return {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
              static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
    }
  }
  return Translation::SystemLanguageCode();
}

}  // namespace platform
