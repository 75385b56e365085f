#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Core/Canvas.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "Platform/Display/Video/VideoFrame.h"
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
// The game thread no longer decodes: its frame stays under half a decode, and the decode thread
// adds no more than the copy of the planes to the decode.
constexpr double GameThreadShareOfDecode = 0.5;
constexpr double DecodeThreadGoal = 1.15;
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

// The next frame of the clip, which is read again from its start at its end.
void DecodeLooping(std::unique_ptr<platform::TheoraStream>& stream) {
  if (stream->DecodeNextFrame()) return;
  stream = platform::TheoraStream::Open(ClipBytes());
  stream->DecodeNextFrame();
}

// The limit: the decoder alone, a frame at a time.
void BM_VideoDecode1080(benchmark::State& state) {
  std::unique_ptr<platform::TheoraStream> stream = platform::TheoraStream::Open(ClipBytes());
  if (!stream) {
    state.SkipWithError("the clip did not encode");
    return;
  }
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    DecodeLooping(stream);
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
  }
}
BENCHMARK(BM_VideoDecode1080)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The decode thread's work for a frame: the decode and the copy of its planes into the queue.
void BM_VideoDecodeThreadFrame1080(benchmark::State& state) {
  std::unique_ptr<platform::TheoraStream> stream = platform::TheoraStream::Open(ClipBytes());
  if (!stream) {
    state.SkipWithError("the clip did not encode");
    return;
  }
  platform::DecodedVideoFrame frame;
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    DecodeLooping(stream);
    frame.CopyFrom(stream->GetPlanes());
    benchmark::DoNotOptimize(frame.Planes.Luma.Data);
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
  }
}
BENCHMARK(BM_VideoDecodeThreadFrame1080)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The former player, kept for comparison: the stream decoded on the game thread at every frame
// and its planes handed straight from the decoder to the renderer.
class GameThreadDecodedVideo final : public platform::Control {
 public:
  GameThreadDecodedVideo() : Control("GameThreadDecoded"), Stream(platform::TheoraStream::Open(ClipBytes())) {
    SetProcess(true);
  }
  bool IsReady() const { return Stream != nullptr; }
  void Draw(platform::Canvas& canvas) const override { canvas.DrawVideoFrame(Shown, {{0, 0}, GetSize()}, platform::Color()); }

 protected:
  void Process(double) override {
    DecodeLooping(Stream);
    Shown.Show(Stream->GetPlanes(), Stream->GetFrameSerial());
  }

 private:
  std::unique_ptr<platform::TheoraStream> Stream;
  platform::VideoFrame Shown;
};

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
  // One frame as the game runs it, on this thread's CPU clock; the software rasteriser's own
  // threads convert and fill the window afterwards, outside that time.
  void MeasureFrames(benchmark::State& state) {
    const int uploadsBefore = Gl.Gl().GetVideoFrameUploadCount();
    double waited = 0.0;
    for (auto _ : state) {
      const double start = bench::ThreadCpuSeconds();
      const double wallStart = bench::WallSeconds();
      Tree.Step(1.0 / Fps);
      waited += (bench::WallSeconds() - wallStart) - (bench::ThreadCpuSeconds() - start);
      Gl.Gl().Render(Tree);
      Gl.Gl().Present();
      state.SetIterationTime(bench::ThreadCpuSeconds() - start);
      bench::OffscreenGl::Finish();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["uploads"] = Gl.Gl().GetVideoFrameUploadCount() - uploadsBefore;
    // Off the CPU in the frame's update: waiting for the decode thread, or for a core under load.
    state.counters["step_wait_us"] = waited / frames * 1e6;
  }

  bench::OffscreenGl Gl;
  platform::SceneTree Tree;
  platform::VideoRect* Player = nullptr;
};

// The game thread's CPU for one frame: taking the frame due from the decode thread, handing its
// planes to GL and drawing them.
void BM_VideoFrame1080Gl(benchmark::State& state) {
  VideoScene scene;
  if (!scene.Ready(state)) return;
  const double before = bench::ThreadCpuSeconds();
  scene.MeasureFrames(state);
  const double perFrameMs = (bench::ThreadCpuSeconds() - before) / static_cast<double>(state.iterations()) * 1e3;
  char label[64];
  std::snprintf(label, sizeof label, "budget %.1f ms: %s", BudgetMs, perFrameMs <= BudgetMs ? "met" : "MISSED");
  state.SetLabel(label);
  // What a level change mid-playback waits for: the decode thread stopped and joined.
  const double stopStart = bench::WallSeconds();
  scene.Player->Stop();
  state.counters["stop_us"] = (bench::WallSeconds() - stopStart) * 1e6;
}
BENCHMARK(BM_VideoFrame1080Gl)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The former frame, for comparison: the decode on the game thread, then the same hand-over.
void BM_VideoFrame1080GlDecodedOnGameThread(benchmark::State& state) {
  VideoScene scene;
  if (!scene.Ready(state)) return;
  scene.Player->Stop();
  scene.Player->SetVisible(false);
  auto* former = scene.Tree.GetRoot()->MakeChild<GameThreadDecodedVideo>();
  former->SetSize({Width, Height});
  if (!former->IsReady()) {
    state.SkipWithError("the clip does not play");
    return;
  }
  scene.MeasureFrames(state);
}
BENCHMARK(BM_VideoFrame1080GlDecodedOnGameThread)->UseManualTime()->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The path before the shader conversion, kept for comparison: each frame turned into RGBA on
// the CPU, then uploaded and drawn as a picture.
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
    bench::AddFigure({.Title = "Video: 1080p frame, game thread, share of decode",
                      .Measured = bench::ManualRunName("BM_VideoFrame1080Gl", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = GameThreadShareOfDecode,
                      .bIsShare = true}) &&
    bench::AddFigure({.Title = "Video: decode thread's frame vs decode alone",
                      .Measured = bench::ManualRunName("BM_VideoDecodeThreadFrame1080", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = DecodeThreadGoal}) &&
    bench::AddFigure({.Title = "Video: former decode on game thread vs decode",
                      .Measured = bench::ManualRunName("BM_VideoFrame1080GlDecodedOnGameThread", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = 0.0,
                      .BudgetUs = BudgetMs * 1e3}) &&
    bench::AddFigure({.Title = "Video: former CPU conversion vs decode alone",
                      .Measured = bench::ManualRunName("BM_VideoFrame1080CpuConverted", Frames),
                      .Limit = bench::ManualRunName("BM_VideoDecode1080", Frames),
                      .Goal = 0.0,
                      .BudgetUs = BudgetMs * 1e3});

}  // namespace
