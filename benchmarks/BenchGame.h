#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "benchmarks/BenchAssets.h"
#include "benchmarks/BenchUserData.h"

class BaseLevel;
class SceneManager;

namespace platform {
class GlRenderer;
class Node;
}  // namespace platform

namespace bench {

// What a fixture location holds besides its background (which the location base loads itself).
struct LocationContent {
  LocationPictures Pictures;
  // The first placed pictures that move, turn or scale back and forth for ever.
  int TweenCount = 0;
  // Text boxes in this font of Assets/Fonts/ (none when empty).
  int TextCount = 0;
  std::string FontFile;
};

// A location built only through the game's own API: the component factory places its pictures
// in the three layers, the effect manager flickers its lights (additive), the animation manager
// runs its tweens, which it starts again in the other direction whenever one ends.
class BenchLocation : public BaseGameScene {
 public:
  explicit BenchLocation(LocationContent Content);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  struct Swing {
    platform::Ref<BaseComponent> Component;
    platform::Vec2 From;
    platform::Vec2 To;
    bool bForward = true;
  };
  void StartSwing(Swing& Each, const std::string& Key);

  LocationContent Content;
  std::vector<Swing> Moves;
  std::vector<Swing> Turns;
  std::vector<Swing> Scalings;
};

// Registers fixture locations for the object's life; the scripts they replace come back after.
class ScopedLocations {
 public:
  ScopedLocations() = default;
  ~ScopedLocations();
  ScopedLocations(const ScopedLocations&) = delete;
  ScopedLocations& operator=(const ScopedLocations&) = delete;
  void Add(const LocationContent& Content);

 private:
  std::map<int, SceneScripts::Factory> Replaced;
};

// The real in-game level, started from a continued save at the given location, on a scene tree
// stepped at 60 Hz on the fake clock, with a private user data folder and a windowed 1920 x 1080
// configuration. The window and the renderer are the process's (see OffscreenGl).
class BenchGame {
 public:
  static constexpr double FrameDelta = 1.0 / 60.0;

  explicit BenchGame(int firstScene);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool IsRunning() const;
  platform::SceneTree& Tree() { return *SceneTreeNode; }
  BaseLevel& Level() const;
  SceneManager& Scenes() const;
  void Step() { Frames->StepFixed(FrameDelta); }
  // Steps and draws with the process's renderer until the time has passed.
  void StepAndDraw(double seconds);
  // Past the first load's lock and the black cover's fade-out, with every texture uploaded.
  void Settle();

 private:
  BenchUserData Data;
  std::unique_ptr<platform::SceneTree> SceneTreeNode;
  std::unique_ptr<platform::FrameLoop> Frames;
};

// A GL ES context at the given size through SDL's offscreen driver (unless another SDL video
// driver is chosen) with Mesa's software rasteriser, set as the process's window and renderer
// for the object's life. IsReady is false where no context can be made.
class OffscreenGl {
 public:
  OffscreenGl(int width, int height);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  bool IsReady() const { return Renderer != nullptr; }
  platform::GlRenderer& Gl() const { return *Renderer; }
  // Render and present the tree, then wait until the GPU has finished the frame.
  void DrawAndFinish(platform::SceneTree& tree) const;
  static void Finish();

 private:
  platform::GlRenderer* Renderer = nullptr;
};

// Fixture pictures made once per process and shared by every benchmark that needs them.
const BenchAssets& SharedAssets();
// The asset tree holds this location's pictures (written on first request).
const LocationContent& EnsureLocation(const LocationContent& Content);
// The asset tree holds a picture (or font) for every asset that the in-game interface asks for
// when the level starts at the location, so the interface draws in full. Found by starting the
// level once and reading the names of the missing files from its log.
void EnsureInterfaceAssets(const LocationContent& Content);

// The name under which a benchmark with a fixed iteration count and manual time reports.
std::string ManualRunName(const std::string& name, int iterations);

// Clocks: this thread's CPU time and the monotonic wall clock, in seconds.
double ThreadCpuSeconds();
double WallSeconds();

// The decoded RGBA bytes of the distinct textures the nodes under `root` hold now: pictures, and
// the text runs and video frames that a frame draws.
uint64_t ResidentTextureBytes(platform::Node& root);
// Decoded RGBA bytes of the textures under `root`: those a frame draws (as above); every texture
// the nodes hold, with the faces of buttons not shown now and the textures of materials (lookup
// tables, masks); and of those, the ones whose CPU pixels (or their decode) are in memory.
struct TextureCensus {
  uint64_t DrawnBytes = 0;
  uint64_t HeldBytes = 0;
  uint64_t CpuPixelBytes = 0;
};
TextureCensus CountTextures(platform::Node& root);

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
uint64_t ProcessStatusBytes(const std::string& field);

}  // namespace bench
