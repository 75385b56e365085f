/*
 * Holds the process's window backend, its resize listeners and the size they last heard, each in a
 * function-local static built on first use. Size news goes through NotifyResized, which records
 * the size and then calls the listeners; NotifyIfResized compares the backend's size with that
 * record first. Nothing here locks, so the calls must not overlap between threads.
 */
#include "Platform/Core/Window.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct ResizeListener {
  std::weak_ptr<void> Owner;
  std::function<void(Vec2)> OnResize;
};

std::unique_ptr<WindowBackend>& CurrentBackend() {
  static std::unique_ptr<WindowBackend> backend = std::make_unique<HeadlessWindow>();
  return backend;
}

std::vector<ResizeListener>& Listeners() {
  static std::vector<ResizeListener> listeners;
  return listeners;
}

// The size the listeners heard last, or the backend's when it was installed.
Vec2i& NotifiedSize() {
  static Vec2i size = CurrentBackend()->GetSize();
  return size;
}

}  // namespace

void HeadlessWindow::SetSize(Vec2i size) {
  Size = {std::max(size.x, MinimumSize.x), std::max(size.y, MinimumSize.y)};
}

void HeadlessWindow::SetMinimumSize(Vec2i size) {
  MinimumSize = size;
  // Applies a raised minimum to the current size at once; a lowered one changes nothing.
  SetSize(Size);
}

WindowBackend& Window::Backend() { return *CurrentBackend(); }

void Window::SetBackend(std::unique_ptr<WindowBackend> backend) {
  CurrentBackend() = backend ? std::move(backend) : std::make_unique<HeadlessWindow>();
  // Listeners are not told of the swap itself; NotifyIfResized stays quiet until the new backend's
  // size changes.
  NotifiedSize() = CurrentBackend()->GetSize();
}

Vec2 Window::GetSize() {
  const Vec2i size = Backend().GetSize();
  return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

void Window::SetSize(Vec2i size) {
  Backend().SetSize(size);
  // Reads the size back, since the backend may not grant what was asked: HeadlessWindow raises it
  // to the minimum.
  NotifyResized(Backend().GetSize());
}

bool Window::IsFullscreen() { return Backend().IsFullscreen(); }

void Window::SetFullscreen(bool fullscreen) { Backend().SetFullscreen(fullscreen); }

DisplayArea Window::CentredOnDisplay(Vec2i size) {
  const DisplayArea usable = Backend().GetUsableArea();
  const Vec2i minimum = Backend().GetMinimumSize();
  // The minimum wins over a display too small for it: the window cannot be made smaller.
  const auto fit = [](int wanted, int least, int most) { return std::max(least, std::min(wanted, most)); };
  const Vec2i fitted{fit(size.x, minimum.x, usable.Size.x), fit(size.y, minimum.y, usable.Size.y)};
  // A 1280 x 720 window in a 1920 x 1040 area at (0, 40) lands at (320, 200).
  return {{usable.Position.x + (usable.Size.x - fitted.x) / 2, usable.Position.y + (usable.Size.y - fitted.y) / 2},
          fitted};
}

void Window::AddResizeListener(const Object* owner, std::function<void(Vec2)> onResize) {
  if (owner == nullptr || !onResize) return;
  Listeners().push_back({owner->LifeToken(), std::move(onResize)});
}

void Window::NotifyResized(Vec2i size) {
  // The record stays untouched here, so a window restored to its earlier size causes no call from
  // NotifyIfResized.
  if (size.x <= 0 || size.y <= 0) return;
  NotifiedSize() = size;
  auto& listeners = Listeners();
  std::erase_if(listeners, [](const ResizeListener& l) { return l.Owner.expired(); });
  // Additions during the loop go to the real list, and those listeners first hear the next change.
  const auto snapshot = listeners;  // a listener may add listeners
  const Vec2 windowSize{static_cast<double>(size.x), static_cast<double>(size.y)};
  for (const ResizeListener& listener : snapshot) {
    // Checked again because an earlier listener may have freed this owner.
    if (!listener.Owner.expired()) listener.OnResize(windowSize);
  }
}

void Window::NotifyIfResized() {
  const Vec2i size = Backend().GetSize();
  if (size != NotifiedSize()) NotifyResized(size);
}

}  // namespace platform
