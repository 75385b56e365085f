#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Math/Vector4QVL.h"
#include "tests/Monkey/MonkeyLocations.h"

class BaseLevel;

// The monkey: the game from its start level, headless on the fake clock, fed a seeded random
// stream of taps (anywhere and on the rectangles of the components on screen), drags, pinches,
// mouse buttons and wheel, key presses, window resizes, scene visits through the scene manager,
// the interface's own actions and level changes, with frames stepped between the events. The
// save files are read back every few events. One seed gives the same run every time.
namespace Monkey {

struct Options {
  uint64_t Seed = 1;
  int64_t Events = 3000;
  // The user data folder; empty for a fresh temporary one that is removed after a clean run.
  std::string DataFolder;
  int64_t CheckEvery = 100;
  // Every log line of the game to standard error, for a replay of a failure.
  bool bEchoLog = false;
};

struct Figures {
  int64_t Events = 0;
  int64_t Frames = 0;
  int64_t Taps = 0;
  int64_t HotspotTaps = 0;
  int64_t Drags = 0;
  int64_t Pinches = 0;
  int64_t Keys = 0;
  int64_t Resizes = 0;
  int64_t SceneRequests = 0;
  int64_t SceneChanges = 0;
  int64_t InterfaceActions = 0;
  int64_t LevelChanges = 0;
  int64_t SaveChecks = 0;
  int64_t LogLines = 0;
  size_t ScenesVisited = 0;
  SceneCounts Scenes;
  // A digest of every event and of the game's state after it: equal for equal runs.
  uint64_t Trace = 0;
};

class Run {
 public:
  explicit Run(Options PassedOptions);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Plays the events. Empty when no check failed; otherwise the reason, with the event index.
  std::string Play();
  const Figures& GetFigures() const { return Totals; }
  // The last log lines of the game, for a failure report.
  std::vector<std::string> RecentLog() const { return {Recent.begin(), Recent.end()}; }
  const std::string& GetDataFolder() const { return DataFolder; }
  // Leaves the data folder on disk after the run (always so for a given folder).
  void KeepDataFolder() { bKeepData = true; }

 private:
  enum class Kind {
    TapAnywhere,
    TapHotspot,
    Drag,
    Pinch,
    Mouse,
    Key,
    Resize,
    StrayPointer,
    ItemDrop,
    SceneVisit,
    Interface,
    LevelChange,
  };

  void Step(int Frames);
  void DrawHeadless();
  int FramesBetweenEvents();
  Kind PickKind();
  void PlayEvent(Kind What);

  void Send(const platform::InputEvent& Event);
  void TapAt(platform::Vec2 Point, bool bTouch);
  void DragFromTo(platform::Vec2 From, platform::Vec2 To, bool bTouch);
  void PinchAround(platform::Vec2 Centre);
  void MouseEvent();
  void KeyEvent();
  void ResizeWindow();
  void StrayPointer();
  void Disturb();
  void DropItem();
  void VisitScene();
  void InterfaceAction();
  void ChangeLevel();

  BaseLevel* Level() const;
  bool IsInGame() const;
  // The pixel boxes of the visible components on screen, live ones only when asked.
  std::vector<Vector4QVL> Hotspots(bool bLiveOnly) const;
  platform::Vec2 AnyPoint();
  platform::Vec2 PointIn(const Vector4QVL& Box);
  // A point inside a hotspot when there is one, else anywhere.
  platform::Vec2 HotspotPoint(bool bLiveOnly);
  double Chance() { return Draws.Real(0.0, 1.0); }
  int Between(int Lo, int Hi) { return Lo + static_cast<int>(Draws.Index(Hi - Lo + 1)); }

  // Log lines of the game since the last call: kept for a report, and a fault of the save
  // files (a write that failed, a repair on a level start) is answered as a failure.
  std::string DrainLog();
  void Mix(uint64_t Value);
  void MixState();

  Options Settings;
  std::string WorkFolder;
  std::string DataFolder;
  bool bKeepData = false;
  platform::Random Draws;
  std::unique_ptr<RegisteredScenes> Scenes;
  std::unique_ptr<platform::SceneTree> Tree;
  std::unique_ptr<platform::FrameLoop> Loop;
  Figures Totals;
  std::deque<std::string> Recent;
  std::vector<bool> Visited;
  platform::Ref<BaseGameScene> LastScene;
};

}  // namespace Monkey
