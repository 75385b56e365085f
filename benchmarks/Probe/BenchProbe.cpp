// The helper process of the whole-process benchmarks. Started by ranger_benchmarks in a fresh
// process per measurement, with its working directory at a fixture asset tree, and prints its
// results as "key=value" lines:
//   logo            the game's own start-up until the first frame of the logo level is drawn;
//   bare            an SDL2 window with a GL ES context, cleared and presented once;
//   bare-quad       the same drawing one textured quad through the least program;
//   memory MODE N   the in-game level visiting N fixture locations, with MODE "gl" (the offscreen
//                   GL renderer) or "headless" (the null renderer); resident memory and textures.
// Times are CLOCK_MONOTONIC nanoseconds, comparable with the parent's clock.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Window/SdlEvents.h"
#include "Scripts/GameProcess.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "benchmarks/BenchGame.h"
#include "benchmarks/Probe/ProbeLocations.h"

namespace {

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Print(const char* key, int64_t value) { std::printf("%s=%lld\n", key, static_cast<long long>(value)); }

GLuint CompiledShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

void DrawOneTexturedQuad(int width, int height) {
  const GLuint program = glCreateProgram();
  const GLuint vertex = CompiledShader(GL_VERTEX_SHADER, R"glsl(#version 300 es
layout(location = 0) in vec2 a_position;
out vec2 v_uv;
void main() { v_uv = a_position * 0.5 + 0.5; gl_Position = vec4(a_position * 0.6, 0.0, 1.0); }
)glsl");
  const GLuint fragment = CompiledShader(GL_FRAGMENT_SHADER, R"glsl(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 frag_color;
void main() { frag_color = texture(u_texture, v_uv); }
)glsl");
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glUseProgram(program);
  const std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  static constexpr float Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The start of the game's own main, step by step as it runs there, until the logo level's
// first frame has been drawn and the GPU has finished it.
int StartLikeTheGame(char* argv0) {
  GameProcess process;
  if (!process.Open(argv0, [](const char* step) { Print((std::string(step) + "_ns").c_str(), Now()); })) return 1;

  RegisterAllLevels();
  RegisterAllSceneScripts();
  platform::SceneTree tree;
  platform::AudioSystem::AttachTo(tree);
  if (!tree.SetLevelNow(LevelNames::CompanyLogo)) return 1;
  process.ReleaseStartPictures();
  Print("level_ns", Now());

  // The frame loop's first pass: events, one step, the drawing.
  platform::SdlEventPump events;
  events.Poll(tree);
  tree.Step(1.0 / 60.0);
  platform::Renderer::Get().DrawFrame(tree);
  glFinish();
  Print("first_frame_ns", Now());
  std::fflush(stdout);
  return 0;
}

// The least a program does to show a GL frame in an SDL2 window of the game's size; with
// `bDrawQuad`, the least it does to show a picture in it: one textured quad through the smallest
// program that draws one (compiled and linked), its texture uploaded at the logo's size.
int BareWindow(bool bDrawQuad) {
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
  if (bDrawQuad) DrawOneTexturedQuad(1024, 512);
  SDL_GL_SwapWindow(window);
  glFinish();
  Print("first_frame_ns", Now());
  std::fflush(stdout);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Resident bytes of file mappings (code and data of the program and its libraries), of those
// the GL driver's (Mesa and the LLVM it compiles shaders with), and of anonymous memory (heaps,
// stacks, the allocator's own mappings), from /proc/self/smaps.
struct ResidentKinds {
  int64_t File = 0;
  int64_t DriverFile = 0;
  int64_t Anonymous = 0;
};
ResidentKinds MeasureResidentKinds() {
  ResidentKinds kinds;
  std::ifstream smaps("/proc/self/smaps");
  bool bFile = false, bDriver = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      // "start-end perms offset dev inode path": a mapping with an inode is a file's.
      std::istringstream fields(line);
      std::string range, perms, offset, device, path;
      long inode = 0;
      fields >> range >> perms >> offset >> device >> inode >> path;
      bFile = inode != 0;
      bDriver = path.find("libLLVM") != std::string::npos || path.find("_dri.so") != std::string::npos ||
                path.find("libgallium") != std::string::npos || path.find("libglapi") != std::string::npos;
    } else if (line.rfind("Rss:", 0) == 0) {
      const int64_t bytes = std::atoll(line.c_str() + 4) * 1024;
      (bFile ? kinds.File : kinds.Anonymous) += bytes;
      if (bFile && bDriver) kinds.DriverFile += bytes;
    }
  }
  return kinds;
}

// Resident memory while the game visits the fixture locations in turn, each past its whole
// cross-fade. The textures are those the scene tree holds, counted every frame. Every fourth
// frame is drawn (and the first after each change, which uploads the new pictures): memory
// follows the same course as when all are drawn, at a fraction of the software rasteriser's time.
// Frames keep to the wall clock's 60 Hz at most, so the pool's decodes overlap the frames as in
// the game rather than trailing behind a loop that runs faster than time.
int VisitLocations(const std::string& mode, int count) {
  // The game's memory policy and decoder pool; the window is the benchmarks' offscreen one.
  GameProcess process;
  std::unique_ptr<bench::OffscreenGl> gl;
  if (mode == "gl") {
    gl = std::make_unique<bench::OffscreenGl>(1920, 1080);
    if (!gl->IsReady()) return 2;
    platform::SceneTree empty;
    gl->DrawAndFinish(empty);
  }
  const uint64_t baseline = bench::ProcessStatusBytes("VmRSS");
  const struct mallinfo2 heapBefore = mallinfo2();
  const ResidentKinds kindsBefore = MeasureResidentKinds();
  bench::ScopedLocations locations;
  for (int index = 0; index < count; ++index) locations.Add(bench::ProbeLocation(index));
  uint64_t peakTextures = 0;
  bench::BenchGame game(bench::ProbeLocation(0).Pictures.SceneNum);
  if (!game.IsRunning()) return 1;
  platform::Renderer& renderer = platform::Renderer::Get();
  uint64_t peakHeldTextures = 0;
  // Resident memory less what the GPU holds (on the software rasteriser, its copies are ours).
  const auto gpuBytes = [&] { return gl ? static_cast<int64_t>(gl->Gl().GetGpuBytes()) : 0; };
  int64_t peakLessGpu = 0;
  int64_t nextFrameNs = Now();
  const auto frames = [&](double seconds) {
    int frame = 0;
    for (double left = seconds; left > 1e-9; left -= bench::BenchGame::FrameDelta, ++frame) {
      nextFrameNs += static_cast<int64_t>(bench::BenchGame::FrameDelta * 1e9);
      if (const int64_t early = nextFrameNs - Now(); early > 0) {
        const timespec wait{0, static_cast<long>(early)};
        nanosleep(&wait, nullptr);
      }
      game.Step();
      if (frame % 4 == 0 && renderer.IsDrawing()) gl->DrawAndFinish(game.Tree());
      peakLessGpu = std::max(peakLessGpu, static_cast<int64_t>(bench::ProcessStatusBytes("VmRSS")) - gpuBytes());
      const bench::TextureCensus census = bench::CountTextures(*game.Tree().GetRoot());
      peakTextures = std::max(peakTextures, census.DrawnBytes);
      peakHeldTextures = std::max(peakHeldTextures, census.HeldBytes);
    }
  };
  frames(SceneManager::FirstLoadLockTime + 0.1);
  for (int index = 1; index < count; ++index) {
    if (!game.Scenes().TransitionScenes(bench::ProbeLocation(index).Pictures.SceneNum)) return 1;
    frames(SceneManager::StandardTransitionTime + 0.1);
  }
  Print("baseline_bytes", static_cast<int64_t>(baseline));
  Print("rss_bytes", static_cast<int64_t>(bench::ProcessStatusBytes("VmRSS")));
  Print("gpu_bytes", gpuBytes());
  Print("peak_rss_less_gpu_bytes", peakLessGpu);
  Print("peak_rss_bytes", static_cast<int64_t>(bench::ProcessStatusBytes("VmHWM")));
  const bench::TextureCensus census = bench::CountTextures(*game.Tree().GetRoot());
  Print("textures_bytes", static_cast<int64_t>(census.DrawnBytes));
  Print("peak_textures_bytes", static_cast<int64_t>(peakTextures));
  Print("held_textures_bytes", static_cast<int64_t>(census.HeldBytes));
  Print("cpu_pixels_bytes", static_cast<int64_t>(census.CpuPixelBytes));
  Print("peak_held_textures_bytes", static_cast<int64_t>(peakHeldTextures));
  // What the C library's allocator holds: blocks in use (mapped ones included) and freed blocks
  // it keeps for reuse, as growth over the baseline.
  const struct mallinfo2 heap = mallinfo2();
  Print("heap_used_bytes", static_cast<int64_t>(heap.uordblks + heap.hblkhd) -
                               static_cast<int64_t>(heapBefore.uordblks + heapBefore.hblkhd));
  Print("heap_free_bytes", static_cast<int64_t>(heap.fordblks) - static_cast<int64_t>(heapBefore.fordblks));
  const ResidentKinds kinds = MeasureResidentKinds();
  Print("file_bytes", kinds.File - kindsBefore.File);
  Print("driver_file_bytes", kinds.DriverFile - kindsBefore.DriverFile);
  Print("anonymous_bytes", kinds.Anonymous - kindsBefore.Anonymous);
  if (gl) {
    // The software rasteriser keeps its own copy of every texture and of every render target;
    // closing the context returns them, which names their share.
    const uint64_t withDriver = bench::ProcessStatusBytes("VmRSS");
    platform::Renderer::Set(nullptr);
    Print("driver_bytes", static_cast<int64_t>(withDriver) - static_cast<int64_t>(bench::ProcessStatusBytes("VmRSS")));
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "logo") return StartLikeTheGame(argv[0]);
  if (mode == "bare") return BareWindow(false);
  if (mode == "bare-quad") return BareWindow(true);
  if (mode == "memory" && argc > 3) {
    platform::Log::SetEchoToStdout(false);
    return VisitLocations(argv[2], std::max(1, std::atoi(argv[3])));
  }
  std::fprintf(stderr, "usage: %s logo | bare | bare-quad | memory gl|headless COUNT\n", argv[0]);
  return 64;
}
