#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>
#include <string>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "benchmarks/BenchGame.h"
#include "benchmarks/Figures.h"

namespace {

// Two locations of the same make, visited in turn, so that each arrival decodes its pictures
// afresh: the one left has been freed with its textures by then.
constexpr int FirstScene = 121;
constexpr int SecondScene = 122;
constexpr double FadeFrameBudgetMs = 33.0;
constexpr int Changes = 12;

const bench::LocationContent& ChangeLocation(int sceneNum) {
  bench::LocationContent content;
  content.Pictures = bench::LocationPictures::For(sceneNum, 20, 0);
  return bench::EnsureLocation(content);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The files of a location's pictures, read into memory.
std::vector<std::string> PictureFiles(const bench::LocationContent& content) {
  std::vector<std::string> files;
  for (const auto& picture : content.Pictures.All()) files.push_back(ReadFile(bench::SharedAssets().FileOf(picture.AssetPath)));
  return files;
}

// Decodes the files one after another with SDL2_image, as the limit does; answers the wall time.
double DecodeOneByOne(const std::vector<std::string>& files) {
  const double start = bench::WallSeconds();
  for (const std::string& bytes : files) {
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    benchmark::DoNotOptimize(surface);
    SDL_FreeSurface(surface);
  }
  return bench::WallSeconds() - start;
}

// From the transition call to the end of the first frame drawn with the new location (update,
// render, present and the GPU's finish), in wall time: what the player waits. The rest of the
// cross-fade is drawn too, each frame timed on its own; the worst frame after the first is kept.
void BM_LocationChangeGl(benchmark::State& state) {
  const bench::LocationContent& first = ChangeLocation(FirstScene);
  const bench::LocationContent& second = ChangeLocation(SecondScene);
  bench::EnsureInterfaceAssets(first);
  bench::SharedAssets().Activate();
  bench::OffscreenGl gl(1920, 1080);
  if (!gl.IsReady()) {
    state.SkipWithError("no GL ES context (SDL offscreen driver with Mesa)");
    bench::BenchAssets::Deactivate();
    return;
  }
  {
    bench::ScopedLocations locations;
    locations.Add(first);
    locations.Add(second);
    bench::BenchGame game(FirstScene);
    if (!game.IsRunning()) {
      state.SkipWithError("the in-game level did not start");
      return;
    }
    game.Settle();
    platform::SceneTree& tree = game.Tree();
    double callSeconds = 0.0, stepSeconds = 0.0, drawSeconds = 0.0, worstFadeFrame = 0.0, worstFadeCpu = 0.0;
    double callCpuSeconds = 0.0, drawCpuSeconds = 0.0, saveSeconds = 0.0, totalSeconds = 0.0, decodeSeconds = 0.0;
    double largestDecodeSeconds = 0.0;
    const std::vector<std::string> firstFiles = PictureFiles(first), secondFiles = PictureFiles(second);
    int worstFadeFrameAt = 0;
    std::vector<double> fadeFrames;
    uint64_t residentAfter = 0;
    int destination = SecondScene;
    for (auto _ : state) {
      const double start = bench::WallSeconds(), cpuStart = bench::ThreadCpuSeconds();
      if (!game.Scenes().TransitionScenes(destination)) {
        state.SkipWithError("the transition was refused");
        break;
      }
      const double called = bench::WallSeconds(), calledCpu = bench::ThreadCpuSeconds();
      game.Step();
      const double stepped = bench::WallSeconds(), steppedCpu = bench::ThreadCpuSeconds();
      gl.DrawAndFinish(tree);
      const double drawn = bench::WallSeconds();
      callCpuSeconds += calledCpu - cpuStart;
      drawCpuSeconds += bench::ThreadCpuSeconds() - steppedCpu;
      state.SetIterationTime(drawn - start);
      totalSeconds += drawn - start;
      callSeconds += called - start;
      stepSeconds += stepped - called;
      drawSeconds += drawn - stepped;
      // The rest of the fade, and a frame more for the freeing of the location left.
      const int fadeFrameCount = static_cast<int>(SceneManager::StandardTransitionTime / bench::BenchGame::FrameDelta) + 2;
      for (int frame = 0; frame < fadeFrameCount; ++frame) {
        const double frameStart = bench::WallSeconds(), cpuStart = bench::ThreadCpuSeconds();
        game.Step();
        gl.Gl().Render(tree);
        gl.Gl().Present();
        worstFadeCpu = std::max(worstFadeCpu, bench::ThreadCpuSeconds() - cpuStart);
        bench::OffscreenGl::Finish();
        fadeFrames.push_back(bench::WallSeconds() - frameStart);
        if (fadeFrames.back() > worstFadeFrame) {
          worstFadeFrame = fadeFrames.back();
          worstFadeFrameAt = frame + 2;
        }
      }
      residentAfter = bench::ResidentTextureBytes(*tree.GetRoot());
      // The call stores the new scene number, which writes the main save file durably at once:
      // the same write again now tells its share of the change on this disk at this moment.
      const double saveStart = bench::WallSeconds();
      game.Level().InventoryManagerNode->SetValueInMain("Scene", destination);
      saveSeconds += bench::WallSeconds() - saveStart;
      // The limit's decode of the same pictures at this moment, for a ratio that the machine's
      // changing load does not skew.
      const std::vector<std::string>& arrived = destination == SecondScene ? secondFiles : firstFiles;
      decodeSeconds += DecodeOneByOne(arrived);
      // The background alone: one picture decodes on one thread, so no pool waits less for it.
      largestDecodeSeconds += DecodeOneByOne({arrived.front()});
      destination = destination == SecondScene ? FirstScene : SecondScene;
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["call_ms"] = callSeconds / count * 1e3;
    state.counters["save_ms"] = saveSeconds / count * 1e3;
    state.counters["change_ms"] = totalSeconds / count * 1e3;
    state.counters["change_less_save_ms"] = (totalSeconds - saveSeconds) / count * 1e3;
    state.counters["decode_between_ms"] = decodeSeconds / count * 1e3;
    state.counters["largest_decode_between_ms"] = largestDecodeSeconds / count * 1e3;
    state.counters["step_ms"] = stepSeconds / count * 1e3;
    state.counters["draw_ms"] = drawSeconds / count * 1e3;
    // The game thread's own CPU time in the call and in the first frame's drawing.
    state.counters["call_cpu_ms"] = callCpuSeconds / count * 1e3;
    state.counters["draw_cpu_ms"] = drawCpuSeconds / count * 1e3;
    // The software rasteriser's frame time is in every fade frame; the CPU part is the game's.
    std::nth_element(fadeFrames.begin(), fadeFrames.begin() + static_cast<long>(fadeFrames.size() / 2), fadeFrames.end());
    state.counters["median_fade_frame_ms"] = fadeFrames.empty() ? 0.0 : fadeFrames[fadeFrames.size() / 2] * 1e3;
    // The least a first frame can wait here: the background's decode, then one rasteriser frame.
    state.counters["floor_ms"] = state.counters["largest_decode_between_ms"] + state.counters["median_fade_frame_ms"];
    state.counters["worst_fade_frame_ms"] = worstFadeFrame * 1e3;
    state.counters["worst_fade_frame_at"] = worstFadeFrameAt;
    state.counters["worst_fade_cpu_ms"] = worstFadeCpu * 1e3;
    state.counters["resident_MiB"] = static_cast<double>(residentAfter) / (1 << 20);
    char label[80];
    std::snprintf(label, sizeof label, "fade frames <= %.0f ms: wall %s, cpu %s", FadeFrameBudgetMs,
                  worstFadeFrame * 1e3 <= FadeFrameBudgetMs ? "met" : "MISSED",
                  worstFadeCpu * 1e3 <= FadeFrameBudgetMs ? "met" : "MISSED");
    state.SetLabel(label);
  }
  bench::BenchAssets::Deactivate();
}
BENCHMARK(BM_LocationChangeGl)->UseManualTime()->Iterations(Changes)->Unit(benchmark::kMillisecond);

// The limit: the same PNG files decoded by SDL2_image from memory, and nothing else.
void BM_DecodeLocationPngs(benchmark::State& state) {
  const bench::LocationContent& content = ChangeLocation(SecondScene);
  const std::vector<std::string> files = PictureFiles(content);
  int64_t fileBytes = 0;
  for (const std::string& bytes : files) fileBytes += static_cast<int64_t>(bytes.size());
  double totalSeconds = 0.0;
  for (auto _ : state) {
    const double seconds = DecodeOneByOne(files);
    state.SetIterationTime(seconds);
    totalSeconds += seconds;
  }
  state.counters["png_MiB"] = static_cast<double>(fileBytes) / (1 << 20);
  state.counters["decoded_MiB"] = static_cast<double>(content.Pictures.DecodedBytes()) / (1 << 20);
  state.counters["decode_ms"] = totalSeconds / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_DecodeLocationPngs)->UseManualTime()->Iterations(Changes)->Unit(benchmark::kMillisecond);

// Our codec on the same files (read, decode, conversion to RGBA and the copy into an image): the
// part of the change that is decoding as the game does it.
void BM_CodecLoadLocationPngs(benchmark::State& state) {
  const bench::LocationContent& content = ChangeLocation(SecondScene);
  bench::SharedAssets().Activate();
  for (auto _ : state) {
    const double start = bench::WallSeconds();
    for (const auto& picture : content.Pictures.All()) {
      auto image = platform::ImageCodec::LoadAsset(picture.AssetPath);
      benchmark::DoNotOptimize(image);
    }
    state.SetIterationTime(bench::WallSeconds() - start);
  }
  bench::BenchAssets::Deactivate();
}
BENCHMARK(BM_CodecLoadLocationPngs)->UseManualTime()->Iterations(Changes)->Unit(benchmark::kMillisecond);

const bool registered =
    bench::AddFigure({"Location change: first frame vs PNG decode",
                      bench::ManualRunName("BM_LocationChangeGl", Changes),
                      bench::ManualRunName("BM_DecodeLocationPngs", Changes), 1.0}) &&
    bench::AddFigure({"Location change: first frame vs decode between", bench::ManualRunName("BM_LocationChangeGl", Changes),
                      bench::ManualRunName("BM_LocationChangeGl", Changes), 1.0, false, "change_ms", "decode_between_ms",
                      "ms"}) &&
    bench::AddFigure({"Location change: less its save vs decode between", bench::ManualRunName("BM_LocationChangeGl", Changes),
                      bench::ManualRunName("BM_LocationChangeGl", Changes), 1.0, false, "change_less_save_ms",
                      "decode_between_ms", "ms"}) &&
    bench::AddFigure({"Location change: our codec vs PNG decode", bench::ManualRunName("BM_CodecLoadLocationPngs", Changes),
                      bench::ManualRunName("BM_DecodeLocationPngs", Changes), 1.2});

}  // namespace
