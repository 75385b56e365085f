#include "Scripts/GameProcess.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/ProcessEnd.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/DecoderPool.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Window/LostDisplay.h"
#include "Platform/Display/Window/SdlWindow.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Scene/CompanyScene/CompanyScene.h"

GameProcess::GameProcess() {
  // Location pictures are decoded into buffers of several megabytes. Freeing one would raise the
  // C library's dynamic mmap threshold, after which such buffers come from the heap and the
  // memory of locations left behind is never returned; a fixed threshold keeps them mapped.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  Decoders = std::make_unique<platform::DecoderPool>(platform::DecoderPool::DefaultWorkerCount());
}

GameProcess::~GameProcess() {
  StartPictures.clear();
  if (bOpened) {
    platform::Renderer::Set(nullptr);
    platform::Window::SetBackend(nullptr);
    platform::AudioSystem::CloseDevice();
    platform::Log::CloseFile();
    SDL_Quit();
  }
  Decoders.reset();
}

bool GameProcess::Open(const char* Argv0, const StepDone& Done) {
  const auto Report = [&](const char* Step) {
    if (Done) Done(Step);
  };
  platform::AssetTree::SetExecutablePath(Argv0);
  platform::Log::OpenFile();
  bOpened = true;
  // SDL's handlers would only queue a quit event, which nobody reads once the loop is stuck.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  platform::ProcessEnd::CatchQuitSignals();
  // Opening the window and the GL context takes far longer than decoding the logo.
  if (auto Logo = platform::Texture::Load(CompanyScene::LogoImagePath)) StartPictures.push_back(std::move(Logo));

  auto Window = platform::SdlWindow::Create("Ranger", {1280, 720}, false);
  if (!Window) return false;
  platform::EndProcessOnLostDisplay();
  Report("window");
  auto Renderer = platform::GlRenderer::Create(Window->GetSdlWindow());
  if (!Renderer) return false;
  Report("renderer");
  platform::Window::SetBackend(std::move(Window));
  platform::Renderer::Set(std::move(Renderer));
  platform::System::DetectTouchScreen();
  platform::AudioSystem::OpenDevice();
  Report("audio");
  return true;
}
