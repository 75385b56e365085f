#include <SDL2/SDL.h>
#include <malloc.h>

#include <memory>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Window/SdlEvents.h"
#include "Platform/Display/Window/SdlWindow.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"

int main(int /*argc*/, char** argv) {
  // Location pictures are decoded into buffers of several megabytes. Freeing one would raise the
  // C library's dynamic mmap threshold, after which such buffers come from the heap and the
  // memory of locations left behind is never returned; a fixed threshold keeps them mapped.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  platform::AssetTree::SetExecutablePath(argv[0]);
  platform::Log::OpenFile();

  auto window = platform::SdlWindow::Create("Ranger", {1280, 720}, false);
  if (!window) return 1;
  auto renderer = platform::GlRenderer::Create(window->GetSdlWindow());
  if (!renderer) return 1;
  platform::Window::SetBackend(std::move(window));
  platform::Renderer::Set(std::move(renderer));
  platform::System::DetectTouchScreen();
  platform::AudioSystem::OpenDevice();

  RegisterAllLevels();
  RegisterAllSceneScripts();
  platform::SceneTree tree;
  platform::AudioSystem::AttachTo(tree);
  if (!tree.SetLevelNow(LevelNames::CompanyLogo)) return 1;

  platform::SdlEventPump events;
  platform::FrameLoop(tree).Run([&] { events.Poll(tree); }, [&] { platform::Renderer::Get().DrawFrame(tree); });

  // The GL context goes before the window it was made on.
  platform::Renderer::Set(nullptr);
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::CloseDevice();
  platform::Log::CloseFile();
  SDL_Quit();
  return 0;
}
