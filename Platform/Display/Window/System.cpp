/*
 * Reaches the clipboard, link opener, touch devices and language settings through SDL and POSIX
 * calls. The clipboard falls back to a string in memory while SDL's video is not running. Opening
 * a link starts a child process and records it in a list; a later call to ReportEndedLinkOpeners
 * collects the children that have ended and logs failures. Both keep their state in function-local
 * statics, shared by the whole process.
 */
#include "Platform/Display/Window/System.h"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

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

// The desktop's program that hands a link to the browser or the store application.
constexpr const char* LinkOpener = "xdg-open";

struct RunningOpener {
  pid_t Pid;
  std::string Link;
};

std::vector<RunningOpener>& RunningOpeners() {
  static std::vector<RunningOpener> openers;
  return openers;
}

void LogLinkFailure(const std::string& link, const std::string& reason) {
  Log::Line("ERROR: Can't open the link " + link + ": " + reason);
}

// The game's environment without LD_PRELOAD: an overlay a store preloads into the game breaks the
// browsers it would reach through the opener.
std::vector<char*> OpenerEnvironment() {
  // Holds pointers to the process's own environment strings, not copies, so it is only good while
  // those stay unchanged. The closing null marks the end for posix_spawnp.
  std::vector<char*> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // The 11 characters include the equals sign, so a variable whose name merely starts with
    // LD_PRELOAD is kept.
    if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0) variables.push_back(*variable);
  }
  variables.push_back(nullptr);
  return variables;
}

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
  // SDL hands over an allocated string, so it is copied before being freed. Null becomes an empty
  // string.
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

bool System::IsOpenableUrl(std::string_view url) {
  for (const std::string_view scheme : {"https://", "http://", "mailto:", "market://", "itms-apps://", "amzn://",
                                          "macappstore://"}) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
      for (const char c : url) {
        // Without the cast, bytes above 0x7f could be negative where char is signed, and would be
        // taken for control bytes.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or control bytes
      }
      return true;
    }
  }
  return false;
}

bool System::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    // At most 200 bytes of a refused link reach the log.
    Log::Line("ERROR: Refused to open the link \"" + std::string(url.substr(0, 200)) + "\"");
    return false;
  }
  // A string_view need not end in a null byte, which the argument list requires, so the link is
  // copied.
  std::string link(url);
  // The link is the opener's own argument and never passes through a shell.
  std::string program(LinkOpener);
  char* const arguments[] = {program.data(), link.data(), nullptr};
  std::vector<char*> environment = OpenerEnvironment();
  pid_t pid = 0;
  // posix_spawnp searches PATH for the program and returns the error number itself instead of
  // setting errno.
  const int error = posix_spawnp(&pid, LinkOpener, nullptr, nullptr, arguments, environment.data());
  if (error == ENOENT) {
    LogLinkFailure(link, std::string("no program ") + LinkOpener + " to open it with");
    return false;
  }
  if (error != 0) {
    LogLinkFailure(link, std::string(LinkOpener) + " did not start (" + std::strerror(error) + ")");
    return false;
  }
  // The process id must be kept until it is waited for, or the ended child would stay behind as a
  // zombie.
  RunningOpeners().push_back({pid, std::move(link)});
  return true;
}

void System::ReportEndedLinkOpeners() {
  std::erase_if(RunningOpeners(), [](const RunningOpener& opener) {
    int status = 0;
    // WNOHANG makes this return at once, with 0 while the opener still runs; its entry then stays
    // for the next call. An opener that exits with 0 is removed without a log line.
    const pid_t ended = waitpid(opener.Pid, &status, WNOHANG);
    if (ended == 0) return false;
    if (ended < 0) return true;  // collected elsewhere: nothing left to hear
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      LogLinkFailure(opener.Link, std::string(LinkOpener) + " failed with status " +
                                      std::to_string(WEXITSTATUS(status)));
    } else if (WIFSIGNALED(status)) {
      LogLinkFailure(opener.Link, std::string(LinkOpener) + " was ended by signal " + std::to_string(WTERMSIG(status)));
    }
    return true;
  });
}

bool System::DetectTouchScreen() {
  const bool bTouch = VideoRuns() && SDL_GetNumTouchDevices() > 0;
  // Stored even when false, so a repeated call also clears an earlier true.
  SystemInfo::Get().bHasTouchScreen = bTouch;
  return bTouch;
}

std::string System::PreferredLanguageCode() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string code;
    if (locales[0].language != nullptr) code = locales[0].language;
    SDL_free(locales);
    // Only the first two letters are used, in lower case: "DEU" gives "de". A shorter code, or one
    // that doesn't start with two letters, falls through to Translation.
    if (code.size() >= 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
        std::isalpha(static_cast<unsigned char>(code[1]))) {
      return {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
              static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
    }
  }
  return Translation::SystemLanguageCode();
}

}  // namespace platform
