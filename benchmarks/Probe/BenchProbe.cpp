// The helper process of the whole-process benchmarks. Started by ranger_benchmarks in a fresh
// process per measurement, with its working directory at a fixture asset tree, and prints its
// results as "key=value" lines:
//   logo            the game's own start-up until the first frame of the logo level is drawn;
//   bare            an SDL2 window with a GL ES context, cleared and presented once;
//   memory MODE N   the in-game level visiting N fixture locations, with MODE "gl" (the offscreen
//                   GL renderer) or "headless" (the null renderer); resident memory and textures.
// Times are CLOCK_MONOTONIC nanoseconds, comparable with the parent's clock.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "benchmarks/BenchGame.h"
#include "benchmarks/Probe/ProbeLocations.h"

namespace {

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Print(const char* key, int64_t value) { std::printf("%s=%lld\n", key, static_cast<long long>(value)); }

// The start of the game's own main, step by step as it runs there, until the logo level's
// first frame has been drawn and the GPU has finished it.
int StartLikeTheGame(char* argv0) {
  platform::AssetTree::SetExecutablePath(argv0);
  platform::Log::OpenFile();
  auto window = platform::SdlWindow::Create("Ranger", {1280, 720}, false);
  if (!window) return 1;
  Print("window_ns", Now());
  auto renderer = platform::GlRenderer::Create(window->GetSdlWindow());
  if (!renderer) return 1;
  Print("renderer_ns", Now());
  platform::Window::SetBackend(std::move(window));
  platform::Renderer::Set(std::move(renderer));
  platform::System::DetectTouchScreen();
  platform::AudioSystem::OpenDevice();
  Print("audio_ns", Now());

  RegisterAllLevels();
  platform::SceneTree tree;
  platform::AudioSystem::AttachTo(tree);
  if (!tree.SetLevelNow(LevelNames::CompanyLogo)) return 1;
  Print("level_ns", Now());

  // The frame loop's first pass: events, one step, the drawing.
  platform::SdlEventPump events;
  events.Poll(tree);
  tree.Step(1.0 / 60.0);
  platform::Renderer::Get().DrawFrame(tree);
  glFinish();
  Print("first_frame_ns", Now());
  std::fflush(stdout);

  platform::Renderer::Set(nullptr);
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::CloseDevice();
  platform::Log::CloseFile();
  SDL_Quit();
  return 0;
}

// The least a program does to show a GL frame in an SDL2 window of the game's size.
int BareWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  Print("window_ns", Now());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return 1;
  SDL_GL_SetSwapInterval(1);
  Print("renderer_ns", Now());
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  Print("first_frame_ns", Now());
  std::fflush(stdout);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Resident memory while the game visits the fixture locations in turn, each past its whole
// cross-fade. The textures are those the scene tree holds, counted every frame. Every fourth
// frame is drawn (and the first after each change, which uploads the new pictures): memory
// follows the same course as when all are drawn, at a fraction of the software rasteriser's time.
int VisitLocations(const std::string& mode, int count) {
  std::unique_ptr<bench::OffscreenGl> gl;
  if (mode == "gl") {
    gl = std::make_unique<bench::OffscreenGl>(1920, 1080);
    if (!gl->IsReady()) return 2;
    platform::SceneTree empty;
    gl->DrawAndFinish(empty);
  }
  const uint64_t baseline = bench::ProcessStatusBytes("VmRSS");
  bench::ScopedLocations locations;
  for (int index = 0; index < count; ++index) locations.Add(bench::ProbeLocation(index));
  uint64_t peakTextures = 0;
  bench::BenchGame game(bench::ProbeLocation(0).Pictures.SceneNum);
  if (!game.IsRunning()) return 1;
  platform::Renderer& renderer = platform::Renderer::Get();
  const auto frames = [&](double seconds) {
    int frame = 0;
    for (double left = seconds; left > 1e-9; left -= bench::BenchGame::FrameDelta, ++frame) {
      game.Step();
      if (frame % 4 == 0 && renderer.IsDrawing()) gl->DrawAndFinish(game.Tree());
      peakTextures = std::max(peakTextures, bench::ResidentTextureBytes(*game.Tree().GetRoot()));
    }
  };
  frames(SceneManager::FirstLoadLockTime + 0.1);
  for (int index = 1; index < count; ++index) {
    if (!game.Scenes().TransitionScenes(bench::ProbeLocation(index).Pictures.SceneNum)) return 1;
    frames(SceneManager::StandardTransitionTime + 0.1);
  }
  Print("baseline_bytes", static_cast<int64_t>(baseline));
  Print("rss_bytes", static_cast<int64_t>(bench::ProcessStatusBytes("VmRSS")));
  Print("peak_rss_bytes", static_cast<int64_t>(bench::ProcessStatusBytes("VmHWM")));
  Print("textures_bytes", static_cast<int64_t>(bench::ResidentTextureBytes(*game.Tree().GetRoot())));
  Print("peak_textures_bytes", static_cast<int64_t>(peakTextures));
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "logo") return StartLikeTheGame(argv[0]);
  if (mode == "bare") return BareWindow();
  if (mode == "memory" && argc > 3) {
    platform::Log::SetEchoToStdout(false);
    return VisitLocations(argv[2], std::max(1, std::atoi(argv[3])));
  }
  std::fprintf(stderr, "usage: %s logo | bare | memory gl|headless COUNT\n", argv[0]);
  return 64;
}
