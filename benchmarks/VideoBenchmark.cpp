#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "benchmarks/BenchGame.h"
#include "benchmarks/Figures.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int CodedHeight = 1088;  // Theora codes whole 16-pixel blocks
constexpr int Fps = 30;
constexpr int ClipFrames = 30;
constexpr int Frames = 90;
constexpr double BudgetMs = 3.0;
constexpr const char* ClipPath = "Assets/Videos/bench_1080.ogv";

uint32_t Hash(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  return value ^ (value >> 16);
}

// A cinematic's worth of picture: smooth colour fields drifting across the frame with a fine
// grain over them, so that every block carries detail and motion as filmed footage does, rather
// than the flat fields a test clip has.
platform::Image DriftingFields(int frame) {
  platform::Image picture(Width, CodedHeight);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const double u = (x + 6.0 * frame) / 240.0, v = (y - 3.0 * frame) / 170.0;
      const int grain = static_cast<int>(Hash(static_cast<uint32_t>(frame * 7919 + y * Width + x)) % 17) - 8;
      uint8_t* pixel = picture.PixelAt(x, y);
      pixel[0] = static_cast<uint8_t>(std::clamp(130 + static_cast<int>(80.0 * std::sin(u) * std::cos(v)) + grain, 0, 255));
      pixel[1] = static_cast<uint8_t>(std::clamp(120 + static_cast<int>(60.0 * std::sin(0.7 * u + v)) + grain, 0, 255));
      pixel[2] = static_cast<uint8_t>(std::clamp(110 + static_cast<int>(60.0 * std::cos(u - 0.6 * v)) + grain, 0, 255));
      pixel[3] = 255;
    }
  }
  return picture;
}

// The clip, encoded once per run into the shared asset tree.
const std::shared_ptr<const std::string>& ClipBytes() {
  static const std::shared_ptr<const std::string> bytes = [] {
    auto encoded = std::make_shared<const std::string>(theora_clip::EncodeTheoraClip(
        ClipFrames, {.Width = Width, .Height = CodedHeight, .PictureHeight = Height, .Fps = Fps, .Quality = 40,
                     .FramePicture = DriftingFields}));
    const std::filesystem::path file = bench::SharedAssets().FileOf(ClipPath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << *encoded;
    return encoded;
  }();
  return bytes;
}

// The limit: the decoder alone, a frame at a time, the clip read again from its start at its end.
void BM_VideoDecode1080(benchmark::State& state) {
  std::unique_ptr<platform::TheoraStream> stream = platform::TheoraStream::Open(ClipBytes());
  if (!stream) {
    state.SkipWithError("the clip did not encode");
    return;
  }
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    if (!stream->DecodeNextFrame()) {
      stream = platform::TheoraStream::Open(ClipBytes());
      stream->DecodeNextFrame();
    }
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
  }
}
BENCHMARK(BM_VideoDecode1080)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// A full-window player in its own tree with GL, stepped by one video frame per iteration.
struct VideoScene {
  VideoScene() : Gl(Width, Height) {
    ClipBytes();
    bench::SharedAssets().Activate();
    Player = Tree.GetRoot()->MakeChild<platform::VideoRect>("Video_");
    Player->SetSize({Width, Height});
    Player->SetOnFinished([this] { Player->Play(); });
    if (Player->Load(ClipPath)) Player->Play();
  }
  ~VideoScene() { bench::BenchAssets::Deactivate(); }
  bool Ready(benchmark::State& state) const {
    if (!Gl.IsReady()) {
      state.SkipWithError("no GL ES context (SDL offscreen driver with Mesa)");
      return false;
    }
    if (!Player->IsPlaying()) {
      state.SkipWithError("the clip does not play");
      return false;
    }
    return true;
  }

  bench::OffscreenGl Gl;
  platform::SceneTree Tree;
  platform::VideoRect* Player = nullptr;
};

// This thread's CPU for one frame: decoding, handing the planes to GL and drawing them. The
// software rasteriser's own threads convert and fill the window afterwards, outside that time.
void BM_VideoFrame1080Gl(benchmark::State& state) {
  VideoScene scene;
  if (!scene.Ready(state)) return;
  const int uploadsBefore = scene.Gl.Gl().GetVideoFrameUploadCount();
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    scene.Tree.Step(1.0 / Fps);
    scene.Gl.Gl().Render(scene.Tree);
    scene.Gl.Gl().Present();
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
    bench::OffscreenGl::Finish();
  }
  state.counters["uploads"] = scene.Gl.Gl().GetVideoFrameUploadCount() - uploadsBefore;
}
BENCHMARK(BM_VideoFrame1080Gl)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The former path, kept for comparison: each frame turned into RGBA on the CPU, then uploaded
// and drawn as a picture.
void BM_VideoFrame1080CpuConverted(benchmark::State& state) {
  VideoScene scene;
  if (!scene.Ready(state)) return;
  scene.Player->SetVisible(false);
  auto* picture = scene.Tree.GetRoot()->MakeChild<platform::ImageNode>("Converted");
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    scene.Tree.Step(1.0 / Fps);
    std::shared_ptr<platform::Texture> frame = scene.Player->GetFrameTexture();
    picture->SetTexture(frame);
    scene.Gl.Gl().Render(scene.Tree);
    scene.Gl.Gl().Present();
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
    bench::OffscreenGl::Finish();
  }
}
BENCHMARK(BM_VideoFrame1080CpuConverted)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

const bool registered =
    bench::AddFigure({.Title = "Video: 1080p frame CPU vs its decode alone",
                      .Measured = bench::ManualRunName("BM_VideoFrame1080Gl", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = 0.0,
                      .BudgetUs = BudgetMs * 1e3}) &&
    bench::AddFigure({.Title = "Video: former CPU conversion vs decode alone",
                      .Measured = bench::ManualRunName("BM_VideoFrame1080CpuConverted", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = 0.0,
                      .BudgetUs = BudgetMs * 1e3});

}  // namespace
