#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Window.h"
#include "Platform/Display/Window/X11Window.h"

struct SDL_Window;
struct SDL_Cursor;

namespace platform {

// The game's window through SDL2, made for OpenGL ES 3.0 drawing. The minimum size is set at
// creation; full screen uses the desktop's mode, so switching is quick and keeps the display mode.
// Its size is the window's real one (DrawableSize), whatever SDL assumes after a switch. Where no
// window manager runs (a bare X server), nobody would act on a full-screen request, so the window
// covers the display itself and takes back its place and size when it leaves full screen.
class SdlWindow final : public WindowBackend {
 public:
  static constexpr Vec2i MinimumWindowSize{350, 200};

  // Initialises SDL's video on first use. Null, with a log line, when no window can be made
  // (no display, no GL driver).
  static std::unique_ptr<SdlWindow> Create(const std::string& title, Vec2i size, bool bFullscreen);
  ~SdlWindow() override;

  SDL_Window* GetSdlWindow() const { return Handle; }

  Vec2i GetSize() const override;
  void SetSize(Vec2i size) override;
  bool IsFullscreen() const override;
  void SetFullscreen(bool fullscreen) override;
  void SetMinimumSize(Vec2i size) override;
  Vec2i GetMinimumSize() const override;
  Vec2i GetPosition() const override;
  void SetPosition(Vec2i position) override;
  DisplayArea GetUsableArea() const override;
  // The mouse cursor from an image of the asset tree, its hot spot at the top-left corner.
  bool SetCursorImage(const std::string& assetPath) override;

  explicit SdlWindow(SDL_Window* handle) : Handle(handle) {}

 private:
  void CoverDisplayWithoutWindowManager();

  SDL_Window* Handle = nullptr;
  // Where the window was before it covered the display itself; none while no cover is in place.
  std::optional<XWindowBox> WindowedBox;
  SDL_Cursor* Cursor = nullptr;
};

}  // namespace platform
