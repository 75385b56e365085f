#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Variant.h"

namespace platform {

// A rectangle of the display in pixels, its position the top-left corner.
struct DisplayArea {
  Vec2i Position;
  Vec2i Size;
  bool operator==(const DisplayArea&) const = default;
};

// What a window system offers the game. The headless form keeps the state in memory, so the
// game's layout runs the same without a display; the SDL backend replaces it.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  // The size of the window's picture as the window system has it, which is not always the size
  // asked for: a window manager may refuse full screen, or grant it late.
  virtual Vec2i GetSize() const = 0;
  virtual void SetSize(Vec2i size) = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual void SetMinimumSize(Vec2i size) = 0;
  virtual Vec2i GetMinimumSize() const = 0;
  virtual Vec2i GetPosition() const = 0;
  virtual void SetPosition(Vec2i position) = 0;
  // The first display without its task bars and docks.
  virtual DisplayArea GetUsableArea() const = 0;
  virtual bool SetCursorImage(const std::string& /*assetPath*/) { return false; }
};

class HeadlessWindow final : public WindowBackend {
 public:
  Vec2i GetSize() const override { return Size; }
  void SetSize(Vec2i size) override;
  bool IsFullscreen() const override { return bFullscreen; }
  void SetFullscreen(bool fullscreen) override { bFullscreen = fullscreen; }
  void SetMinimumSize(Vec2i size) override;
  Vec2i GetMinimumSize() const override { return MinimumSize; }
  Vec2i GetPosition() const override { return Position; }
  void SetPosition(Vec2i position) override { Position = position; }
  DisplayArea GetUsableArea() const override { return UsableArea; }
  void SetUsableArea(DisplayArea area) { UsableArea = area; }

 private:
  Vec2i Size{1920, 1080};
  Vec2i MinimumSize{0, 0};
  Vec2i Position{0, 0};
  DisplayArea UsableArea{{0, 0}, {1920, 1080}};
  bool bFullscreen = false;
};

// The process's window. Size changes reach the listeners between frames; a zero size (a
// minimised window) is not passed on, because layouts divide by the window size.
class Window {
 public:
  static WindowBackend& Backend();
  static void SetBackend(std::unique_ptr<WindowBackend> backend);  // null restores the headless form

  static Vec2 GetSize();
  static void SetSize(Vec2i size);  // as if the user resized the window: listeners are told
  static bool IsFullscreen();
  static void SetFullscreen(bool fullscreen);
  // Where a window of `size` goes to be shown whole: held between its minimum size and the first
  // display's usable area, and centred on that area.
  static DisplayArea CentredOnDisplay(Vec2i size);

  // Listeners are dropped when their owner is freed.
  static void AddResizeListener(const Object* owner, std::function<void(Vec2)> onResize);
  // Tells the listeners of a new size.
  static void NotifyResized(Vec2i size);
  // Called by the backend's event pump between frames: tells the listeners of the window's size
  // whenever it differs from the last they heard, however the change came about. Window systems
  // do not always say so themselves (a window manager that grants full screen late resizes the
  // window behind the back of the system's own record of it).
  static void NotifyIfResized();
};

}  // namespace platform
