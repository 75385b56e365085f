/*
 * Keeps the one renderer of the process behind a pointer that Set refuses to leave null, so Get
 * can dereference it unchecked; Set destroys the previous renderer, which ends references taken
 * from Get earlier.
 */
#include "Platform/Display/Render/Renderer.h"

#include <cmath>

#include "Platform/Core/Viewport.h"

namespace platform {

namespace {

std::unique_ptr<Renderer>& Current() {
  static std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
  return renderer;
}

}  // namespace

Renderer& Renderer::Get() { return *Current(); }

void Renderer::Set(std::unique_ptr<Renderer> renderer) {
  Current() = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

Image NullRenderer::CaptureViewport(const Viewport& viewport) {
  return Image(static_cast<int>(std::lround(viewport.GetSize().x)), static_cast<int>(std::lround(viewport.GetSize().y)));
}

}  // namespace platform
