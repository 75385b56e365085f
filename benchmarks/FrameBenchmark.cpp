#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Material.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "benchmarks/BenchGame.h"
#include "benchmarks/Figures.h"

namespace {

using platform::RecordingCanvas;

constexpr int BusiestScene = 120;
constexpr double HeadlessBudgetMs = 2.0;
constexpr int GlFrames = 200;
constexpr int HeadlessFrames = 3000;

// The busiest location we can build today: a full-height background, forty placed pictures in
// the three layers, six flickering lights, twelve endless tweens and six lines of text, under
// the whole in-game interface with a picture for every interface asset it asks for.
const bench::LocationContent& BusiestLocation() {
  bench::LocationContent content;
  content.Pictures = bench::LocationPictures::For(BusiestScene, 40, 6);
  content.TweenCount = 12;
  content.TextCount = 6;
  content.FontFile = "DejaVuSans.ttf";
  const bench::LocationContent& written = bench::EnsureLocation(content);
  bench::EnsureInterfaceAssets(written);
  return written;
}

// Takes the draw commands and drops them: the draw walk without a GPU behind it.
class DiscardingCanvas final : public platform::Canvas {
 public:
  void FillRect(const platform::Rect2&, const platform::Color&) override { ++Commands; }
  void DrawTexture(const platform::Texture&, const platform::Rect2&, const platform::TextureRegion&,
                   const platform::Color&) override {
    ++Commands;
  }
  void DrawTextRun(const platform::Texture&, platform::Vec2, const platform::Color&) override { ++Commands; }
  void DrawVideoFrame(const platform::VideoFrame&, const platform::Rect2&, const platform::Color&) override {
    ++Commands;
  }
  void DrawViewport(const platform::Viewport&, const platform::Rect2&) override { ++Commands; }
  void DrawPolyline(const std::vector<platform::Vec2>&, const platform::Color&, bool) override { ++Commands; }
  void PushClip(const platform::Rect2&) override {}
  void PopClip() override {}
  void PushMask(const platform::Texture&, const platform::Rect2&, const platform::TextureRegion&) override {}
  void PopMask() override {}
  int64_t Commands = 0;
};

// What the draw walk goes through: every node, and the canvas items it collects and sorts.
void CountWalked(benchmark::State& state, platform::SceneTree& tree, const DiscardingCanvas& canvas) {
  int64_t nodes = 0, depthSum = 0;
  tree.GetRoot()->Walk([&](platform::Node& node) {
    ++nodes;
    for (const platform::Node* up = node.GetParent(); up != nullptr; up = up->GetParent()) ++depthSum;
  });
  size_t collected = platform::SceneTree::DrawList(*tree.GetRoot()).size();
  for (platform::Viewport* viewport : platform::ViewportsInDrawOrder(*tree.GetRoot())) {
    collected += platform::SceneTree::DrawList(*viewport).size();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["depth"] = static_cast<double>(depthSum) / static_cast<double>(nodes);
  state.counters["collected"] = static_cast<double>(collected);
  // What the kept lists hold once the items without drawing of their own are left out.
  size_t kept = tree.KeptDrawList(*tree.GetRoot()).GetEntries().size();
  for (platform::Viewport* viewport : tree.KeptViewportsInDrawOrder()) kept += tree.KeptDrawList(*viewport).GetEntries().size();
  state.counters["kept"] = static_cast<double>(kept);
  state.counters["viewports"] = static_cast<double>(tree.KeptViewportsInDrawOrder().size());
  state.counters["commands"] = static_cast<double>(canvas.Commands) / static_cast<double>(state.iterations());
}

// The walk the GL renderer makes each frame: every off-screen viewport, then the window.
void WalkFrame(platform::SceneTree& tree, platform::Canvas& canvas) {
  for (platform::Viewport* viewport : tree.KeptViewportsInDrawOrder()) {
    platform::DrawCanvasTree(*viewport, canvas);
  }
  platform::DrawCanvasTree(*tree.GetRoot(), canvas);
}

// One recorded draw command replayed as a node of its own: the same quad with the same texture,
// transform, colour, blending, clip and material, and nothing around it.
class RecordedQuad final : public platform::CanvasItem {
 public:
  RecordedQuad(const RecordingCanvas::Command& command, std::shared_ptr<platform::Texture> texture,
               std::shared_ptr<platform::Material> material)
      : CanvasItem("RecordedQuad"), Command(command), QuadTexture(std::move(texture)) {
    SetBlendMode(command.State.Blend);
    SetMaterial(std::move(material));
  }
  platform::Transform2D GetLocalTransform() const override { return Command.State.Transform; }
  void Draw(platform::Canvas& canvas) const override {
    // The clip was recorded in target pixels; the canvas takes it in the quad's own coordinates.
    if (Command.bClipped) canvas.PushClip(platform::TransformedBox(Command.State.Transform.Inverse(), Command.Clip));
    if (QuadTexture) {
      canvas.DrawTexture(*QuadTexture, Command.LocalRect, Command.Region, Command.DrawColor);
    } else {
      canvas.FillRect(Command.LocalRect, Command.DrawColor);
    }
    if (Command.bClipped) canvas.PopClip();
  }

 private:
  RecordingCanvas::Command Command;
  std::shared_ptr<platform::Texture> QuadTexture;
};

// The limit's scene: a plain tree holding, for each canvas the game drew in a frame, the same
// quads in the same order. Pictures keep the game's own textures (already uploaded); text runs,
// which only their labels hold, are copied.
class BareQuadTree {
 public:
  explicit BareQuadTree(platform::SceneTree& game) {
    game.GetRoot()->Walk([&](platform::Node& node) {
      auto* item = dynamic_cast<platform::CanvasItem*>(&node);
      if (item != nullptr && item->GetMaterial()) Materials[item->GetMaterial().get()] = item->GetMaterial();
      if (auto* image = dynamic_cast<platform::ImageNode*>(&node); image && image->GetTexture()) {
        Textures[image->GetTexture().get()] = image->GetTexture();
      }
    });
    for (platform::Viewport* viewport : platform::ViewportsInDrawOrder(*game.GetRoot())) {
      platform::DrawCanvasTree(*viewport, Recorded[viewport]);
      ViewportSizes[viewport] = viewport->GetSize();
    }
    RecordingCanvas window;
    platform::DrawCanvasTree(*game.GetRoot(), window);
    Tree = std::make_unique<platform::SceneTree>();
    Replay(*Tree->GetRoot(), window);
  }

  platform::SceneTree& GetTree() { return *Tree; }
  int QuadCount = 0;
  // Commands under a mask, which the copy draws unmasked.
  int Unmasked = 0;

 private:
  std::shared_ptr<platform::Texture> TextureOf(const RecordingCanvas::Command& command) {
    if (command.DrawnTexture == nullptr) return nullptr;
    if (auto found = Textures.find(command.DrawnTexture); found != Textures.end()) return found->second;
    const platform::Image* pixels = command.DrawnTexture->GetPixels();
    auto copy = platform::Texture::FromImage(pixels ? *pixels : platform::Image(1, 1));
    Textures[command.DrawnTexture] = copy;
    return copy;
  }

  std::shared_ptr<platform::Material> MaterialOf(const RecordingCanvas::Command& command) const {
    const auto found = Materials.find(command.State.ItemMaterial);
    return found != Materials.end() ? found->second : nullptr;
  }

  void Replay(platform::Node& target, const RecordingCanvas& recorded) {
    for (const RecordingCanvas::Command& command : recorded.GetCommands()) {
      if (command.What == RecordingCanvas::Kind::Polyline) continue;
      if (command.What == RecordingCanvas::Kind::Viewport) {
        auto* container = target.MakeChild<platform::ViewportContainer>("Container");
        container->SetPosition(command.State.Transform.Origin());
        container->SetSize(command.LocalRect.size);
        auto* copy = container->MakeChild<platform::Viewport>("Viewport");
        copy->SetSize(ViewportSizes[command.DrawnViewport]);
        if (auto found = Recorded.find(command.DrawnViewport); found != Recorded.end()) Replay(*copy, found->second);
        continue;
      }
      Unmasked += command.Mask != nullptr;
      target.AddChild(std::make_unique<RecordedQuad>(command, TextureOf(command), MaterialOf(command)));
      ++QuadCount;
    }
  }

  std::map<const platform::Texture*, std::shared_ptr<platform::Texture>> Textures;
  std::map<const platform::Material*, std::shared_ptr<platform::Material>> Materials;
  std::map<const platform::Viewport*, RecordingCanvas> Recorded;
  std::map<const platform::Viewport*, platform::Vec2> ViewportSizes;
  std::unique_ptr<platform::SceneTree> Tree;
};

// The busiest location in the running game, settled; with GL when asked and available.
struct BusiestGame {
  explicit BusiestGame(bool bWithGl) {
    const bench::LocationContent& content = BusiestLocation();
    bench::SharedAssets().Activate();
    if (bWithGl) Gl = std::make_unique<bench::OffscreenGl>(1920, 1080);
    Locations.Add(content);
    Game = std::make_unique<bench::BenchGame>(BusiestScene);
    if (Game->IsRunning()) Game->Settle();
  }
  ~BusiestGame() {
    Game.reset();
    Gl.reset();
    bench::BenchAssets::Deactivate();
  }
  // False, with the reason given to the benchmark, when the game or GL did not start.
  bool Ready(benchmark::State& state) const {
    if (Gl && !Gl->IsReady()) {
      state.SkipWithError("no GL ES context (SDL offscreen driver with Mesa)");
      return false;
    }
    if (!Game->IsRunning()) {
      state.SkipWithError("the in-game level did not start");
      return false;
    }
    return true;
  }

  std::unique_ptr<bench::OffscreenGl> Gl;
  bench::ScopedLocations Locations;
  std::unique_ptr<bench::BenchGame> Game;
};

// Runs the measured part of each iteration and records this thread's CPU time as its time.
template <class Work>
void MeasureCpu(benchmark::State& state, Work&& work) {
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    work();
    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
  }
}

// The game's frame without a display: the update, then the draw walk into a canvas that drops
// the commands (the null renderer draws nothing, so this is the submission without a GPU).
void BM_FrameBusiestSceneHeadless(benchmark::State& state) {
  BusiestGame busiest(false);
  if (!busiest.Ready(state)) return;
  DiscardingCanvas canvas;
  double cpu = 0.0;
  for (auto _ : state) {
    const double start = bench::ThreadCpuSeconds();
    busiest.Game->Step();
    WalkFrame(busiest.Game->Tree(), canvas);
    const double spent = bench::ThreadCpuSeconds() - start;
    cpu += spent;
    state.SetIterationTime(spent);
  }
  const double perFrameMs = cpu / static_cast<double>(state.iterations()) * 1e3;
  state.counters["commands"] = static_cast<double>(canvas.Commands) / static_cast<double>(state.iterations());
  state.counters["textures_MiB"] =
      static_cast<double>(bench::ResidentTextureBytes(*busiest.Game->Tree().GetRoot())) / (1 << 20);
  char label[64];
  std::snprintf(label, sizeof label, "budget %.1f ms: %s", HeadlessBudgetMs, perFrameMs <= HeadlessBudgetMs ? "met" : "MISSED");
  state.SetLabel(label);
}
BENCHMARK(BM_FrameBusiestSceneHeadless)->UseManualTime()->Iterations(HeadlessFrames)->Unit(benchmark::kMicrosecond);

// The parts of the headless frame, for the shares below.
void BM_UpdateBusiestScene(benchmark::State& state) {
  BusiestGame busiest(false);
  if (!busiest.Ready(state)) return;
  MeasureCpu(state, [&] { busiest.Game->Step(); });
}
BENCHMARK(BM_UpdateBusiestScene)->UseManualTime()->Iterations(HeadlessFrames)->Unit(benchmark::kMicrosecond);

void BM_DrawWalkBusiestScene(benchmark::State& state) {
  BusiestGame busiest(false);
  if (!busiest.Ready(state)) return;
  DiscardingCanvas canvas;
  // A settled game has drawn before: its texts are laid out and its lists kept.
  WalkFrame(busiest.Game->Tree(), canvas);
  canvas.Commands = 0;
  MeasureCpu(state, [&] { WalkFrame(busiest.Game->Tree(), canvas); });
  CountWalked(state, busiest.Game->Tree(), canvas);
}
BENCHMARK(BM_DrawWalkBusiestScene)->UseManualTime()->Iterations(HeadlessFrames)->Unit(benchmark::kMicrosecond);

void BM_DrawWalkBareQuads(benchmark::State& state) {
  BusiestGame busiest(false);
  if (!busiest.Ready(state)) return;
  BareQuadTree bare(busiest.Game->Tree());
  DiscardingCanvas canvas;
  WalkFrame(bare.GetTree(), canvas);
  canvas.Commands = 0;
  MeasureCpu(state, [&] { WalkFrame(bare.GetTree(), canvas); });
  CountWalked(state, bare.GetTree(), canvas);
}
BENCHMARK(BM_DrawWalkBareQuads)->UseManualTime()->Iterations(HeadlessFrames)->Unit(benchmark::kMicrosecond);

// One GL frame: the step, then render and present; answers this thread's CPU time for them (the
// update, the draw walk and the GL submission). The software rasteriser's own threads finish
// the frame afterwards, outside that time.
struct GlFrameCpu {
  double Step = 0.0;
  double Render = 0.0;  // the draw walk and the GL submission, with the present
};
GlFrameCpu GlFrame(const bench::OffscreenGl& gl, platform::SceneTree& tree, const std::function<void()>& step) {
  const double start = bench::ThreadCpuSeconds();
  step();
  const double stepped = bench::ThreadCpuSeconds();
  gl.Gl().Render(tree);
  gl.Gl().Present();
  const GlFrameCpu spent{stepped - start, bench::ThreadCpuSeconds() - stepped};
  bench::OffscreenGl::Finish();
  return spent;
}

// The game's frames and the bare loop's frames run in turn, so that both see the same machine
// (a shared one, whose load drifts); each benchmark keeps the time of its own half.
void AlternateGlFrames(benchmark::State& state, bool bMeasureGame) {
  BusiestGame busiest(true);
  if (!busiest.Ready(state)) return;
  BareQuadTree bare(busiest.Game->Tree());
  platform::FrameLoop bareLoop(bare.GetTree());
  busiest.Gl->DrawAndFinish(bare.GetTree());
  const auto stepGame = [&] { busiest.Game->Step(); };
  const auto stepBare = [&] { bareLoop.StepFixed(bench::BenchGame::FrameDelta); };
  double wall = 0.0;
  GlFrameCpu total;
  for (auto _ : state) {
    const double wallStart = bench::WallSeconds();
    const GlFrameCpu gameCpu = GlFrame(*busiest.Gl, busiest.Game->Tree(), stepGame);
    const double gameWall = bench::WallSeconds() - wallStart;
    const GlFrameCpu bareCpu = GlFrame(*busiest.Gl, bare.GetTree(), stepBare);
    wall += bMeasureGame ? gameWall : bench::WallSeconds() - wallStart - gameWall;
    const GlFrameCpu& kept = bMeasureGame ? gameCpu : bareCpu;
    total.Step += kept.Step;
    total.Render += kept.Render;
    state.SetIterationTime(kept.Step + kept.Render);
  }
  const auto perFrameUs = [&](double seconds) { return seconds / static_cast<double>(state.iterations()) * 1e6; };
  state.counters["wall_ms"] = perFrameUs(wall) / 1e3;
  state.counters["step_us"] = perFrameUs(total.Step);
  state.counters["render_us"] = perFrameUs(total.Render);
  state.counters["quads"] = bare.QuadCount;
  state.counters["unmasked"] = bare.Unmasked;
}

void BM_FrameBusiestSceneGl(benchmark::State& state) { AlternateGlFrames(state, true); }
BENCHMARK(BM_FrameBusiestSceneGl)->UseManualTime()->Iterations(GlFrames)->Unit(benchmark::kMicrosecond);

// The limit: our renderer drawing the same quads from a plain tree, with no game around them.
void BM_BareQuadLoopGl(benchmark::State& state) { AlternateGlFrames(state, false); }
BENCHMARK(BM_BareQuadLoopGl)->UseManualTime()->Iterations(GlFrames)->Unit(benchmark::kMicrosecond);

// Collecting the canvas items and sorting them by z, the first part of the draw walk.
void BM_DrawListBusiestScene(benchmark::State& state) {
  BusiestGame busiest(false);
  if (!busiest.Ready(state)) return;
  platform::Node& root = *busiest.Game->Tree().GetRoot();
  MeasureCpu(state, [&] {
    for (platform::Viewport* viewport : platform::ViewportsInDrawOrder(root)) {
      benchmark::DoNotOptimize(platform::SceneTree::DrawList(*viewport));
    }
    benchmark::DoNotOptimize(platform::SceneTree::DrawList(root));
  });
}
BENCHMARK(BM_DrawListBusiestScene)->UseManualTime()->Iterations(HeadlessFrames)->Unit(benchmark::kMicrosecond);

const bool registered =
    bench::AddFigure({"Frame: busiest scene GL CPU vs bare quads", bench::ManualRunName("BM_FrameBusiestSceneGl", GlFrames),
                      bench::ManualRunName("BM_BareQuadLoopGl", GlFrames), 1.05}) &&
    bench::AddFigure({"Frame: game update, share of bare quads", bench::ManualRunName("BM_UpdateBusiestScene", HeadlessFrames),
                      bench::ManualRunName("BM_BareQuadLoopGl", GlFrames), 0.3, true}) &&
    bench::AddFigure({"Frame: draw walk, game tree vs bare quads",
                      bench::ManualRunName("BM_DrawWalkBusiestScene", HeadlessFrames),
                      bench::ManualRunName("BM_DrawWalkBareQuads", HeadlessFrames), 2.0});

}  // namespace
