/*
 * Wraps one SDL window and its cursor, and frees both at the end. Most calls go straight to SDL,
 * but the size comes from DrawableSize, which asks the window system. Full screen has a second
 * path: after SDL's own switch, the window is stretched over the display through X11 if no window
 * manager is there to do it. The box saved by that step marks the cover as in place and is used up
 * on the way back.
 */
#include "Platform/Display/Window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Window/DrawableSize.h"
#include "Platform/Display/Window/X11Window.h"

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, Vec2i size, bool bFullscreen) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Line(std::string("ERROR: SDL video could not start: ") + SDL_GetError());
    return nullptr;
  }
  // The GL attributes must be set before SDL_CreateWindow, which reads them to choose the window's
  // pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (bFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Each side is raised to the minimum on its own: a request for 200 x 600 makes a window of 350 x
  // 600.
  SDL_Window* handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(size.x, MinimumWindowSize.x), std::max(size.y, MinimumWindowSize.y),
                                        flags);
  if (handle == nullptr) {
    Log::Line(std::string("ERROR: Can't create the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(handle, MinimumWindowSize.x, MinimumWindowSize.y);
  // From here the object owns the handle, and its destructor destroys the window.
  auto window = std::make_unique<SdlWindow>(handle);
  if (bFullscreen) window->CoverDisplayWithoutWindowManager();
  return window;
}

SdlWindow::~SdlWindow() {
  if (Cursor != nullptr) SDL_FreeCursor(Cursor);
  SDL_DestroyWindow(Handle);
}

Vec2i SdlWindow::GetSize() const { return DrawableSize(Handle); }

void SdlWindow::SetSize(Vec2i size) { SDL_SetWindowSize(Handle, size.x, size.y); }

bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(Handle) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(Handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Line(std::string("ERROR: Can't switch full screen: ") + SDL_GetError());
    return;
  }
  if (fullscreen) {
    CoverDisplayWithoutWindowManager();
  } else if (WindowedBox) {
    // SDL has left full screen by now, so the saved box has the last word on place and size. It is
    // dropped afterwards, so that the next cover saves a fresh one.
    MoveResizeXWindow(Handle, *WindowedBox);
    WindowedBox.reset();
  }
}

void SdlWindow::CoverDisplayWithoutWindowManager() {
  // With a box already saved the window covers the display. Saving again would overwrite the
  // windowed place with the covered one, and leaving full screen would change nothing.
  if (WindowedBox || HasWindowManager(Handle)) return;
  const std::optional<XWindowBox> current = XWindowBoxOf(Handle);
  SDL_Rect bounds{};
  // SDL answers a negative index when it can't tell the display; the first display is used then.
  if (!current || SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(Handle), 0), &bounds) != 0) return;
  const XWindowBox display{{bounds.x, bounds.y}, {bounds.w, bounds.h}};
  // The window already fills the display, so no box is saved and leaving full screen moves
  // nothing.
  if (*current == display) return;
  if (MoveResizeXWindow(Handle, display)) WindowedBox = current;
}

void SdlWindow::SetMinimumSize(Vec2i size) { SDL_SetWindowMinimumSize(Handle, size.x, size.y); }

Vec2i SdlWindow::GetMinimumSize() const {
  int w = 0, h = 0;
  SDL_GetWindowMinimumSize(Handle, &w, &h);
  return {w, h};
}

Vec2i SdlWindow::GetPosition() const {
  int x = 0, y = 0;
  SDL_GetWindowPosition(Handle, &x, &y);
  return {x, y};
}

void SdlWindow::SetPosition(Vec2i position) { SDL_SetWindowPosition(Handle, position.x, position.y); }

DisplayArea SdlWindow::GetUsableArea() const {
  SDL_Rect bounds{};
  // The whole display stands in when its usable part is unknown; if both queries fail, the
  // window's own size at the origin does. Only display 0 is asked.
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) return {{0, 0}, GetSize()};
  return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

bool SdlWindow::SetCursorImage(const std::string& assetPath) {
  std::optional<Image> image = ImageCodec::LoadAsset(assetPath);
  if (!image) return false;
  // The surface borrows the image's pixels instead of copying them, so the image must outlive it.
  // Rows are packed at 4 bytes a pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image->Pixels.data(), image->Width, image->Height, 32,
                                                            image->Width * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, 0, 0) : nullptr;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (cursor == nullptr) {
    Log::Line("ERROR: Can't make a cursor of " + assetPath);
    return false;
  }
  // The new cursor is in use before the old one is freed. The failures above return earlier and
  // leave the old cursor in place.
  SDL_SetCursor(cursor);
  if (Cursor != nullptr) SDL_FreeCursor(Cursor);
  Cursor = cursor;
  return true;
}

}  // namespace platform
