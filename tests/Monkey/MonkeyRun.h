#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Math/Vector4QVL.h"
#include "tests/Monkey/MonkeyLocations.h"
#include "tests/Monkey/MonkeyStartStates.h"

class Base2D;
class BaseComponent;
class BaseLevel;
class CinematicUI;

// The monkey: the game headless on the fake clock, fed a seeded random stream of taps (anywhere,
// and on the components on screen that take them), drags of inventory items and puzzle pieces,
// pinches, mouse buttons and wheel, key presses, window resizes, film skips, waits, the home
// icon and level changes, with frames stepped between the events. The run is played in rounds,
// each from a start state of its own (MonkeyStartStates.h): the real game from a new game, a
// developer preset or an act start of the play-through, or fixture locations, where the scene
// manager and the interface are also called directly. The save files are read back every few
// events, and at every few events the player must have a way out (MonkeyWayOut.h) within a few
// seconds of game time. One seed gives the same run every time, and each round of it can be
// replayed alone.
namespace Monkey {

struct Options {
  uint64_t Seed = 1;
  int64_t Events = 3000;
  // The events of one round; the last round takes what is left.
  int64_t RoundEvents = 3000;
  // The start states the rounds take in turn, by name; empty for all of them in an order the
  // seed shuffles.
  std::vector<std::string> Starts;
  // Plays only this round of the run (from 0); -1 for all.
  int64_t OnlyRound = -1;
  // The user data folder; empty for a fresh temporary one that is removed after a clean run. A
  // given folder is one round from what it holds, from the start level, and is kept.
  std::string DataFolder;
  int64_t CheckEvery = 100;
  int64_t WayOutEvery = 20;
  // Every log line of the game to standard error, for a replay of a failure.
  bool bEchoLog = false;
};

// A round as it went: its start state, the scene current when its first event came (-1: none),
// and the digest of its own events and states.
struct RoundRecord {
  std::string Start;
  int FirstScene = -1;
  uint64_t Trace = 0;
};

struct Figures {
  int64_t Events = 0;
  int64_t Frames = 0;
  int64_t Rounds = 0;
  int64_t Taps = 0;
  int64_t HotspotTaps = 0;
  int64_t ButtonTaps = 0;
  int64_t Drags = 0;
  int64_t ItemDrags = 0;
  int64_t PuzzleDrags = 0;
  int64_t Pinches = 0;
  int64_t Keys = 0;
  int64_t Resizes = 0;
  int64_t FilmSkips = 0;
  int64_t Waits = 0;
  int64_t HomeIconTaps = 0;
  // Home icon taps that went unanswered and were tapped again.
  int64_t HomeIconRetaps = 0;
  int64_t SceneRequests = 0;
  int64_t SceneChanges = 0;
  int64_t InterfaceActions = 0;
  int64_t LevelChanges = 0;
  int64_t LinksOpened = 0;
  int64_t SaveChecks = 0;
  int64_t WayOutChecks = 0;
  // The longest a check waited for a way out, in seconds of game time.
  double LongestWayOutWait = 0.0;
  int64_t LogLines = 0;
  size_t ScenesVisited = 0;
  SceneCounts Scenes;
  std::vector<RoundRecord> RoundRecords;
  // A digest of every event and of the game's state after it: equal for equal runs.
  uint64_t Trace = 0;
};

class Run {
 public:
  explicit Run(Options PassedOptions);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Plays the rounds. Empty when no check failed; otherwise the reason, with the round, its
  // start state and the event index.
  std::string Play();
  const Figures& GetFigures() const { return Totals; }
  // The last log lines of the game, for a failure report.
  std::vector<std::string> RecentLog() const { return {Recent.begin(), Recent.end()}; }
  const std::string& GetDataFolder() const { return DataFolder; }
  // Leaves the data folder on disk after the run (always so for a given folder).
  void KeepDataFolder() { bKeepData = true; }
  int64_t RoundCount() const;
  // The round whose check failed; -1 while none did.
  int64_t FailedRound() const { return Failed; }

 private:
  static constexpr double FrameDelta = 1.0 / 60.0;
  // A home icon that took a tap must have led home by then.
  static constexpr int HomeFrames = 300;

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
    TapButton,
    PuzzleDrag,
    FilmSkip,
    Wait,
    HomeIcon,
  };

  // The start state of each round, in turn.
  std::vector<StartState> RoundOrder() const;
  std::string PlayRound(int64_t Round, const StartState& State);
  // The tree thrown away, the process-wide state set afresh for the round, the data folder
  // filled, and a new tree from the start state's level.
  std::string StartRound(int64_t Round, const StartState& State);
  void CloseTree();
  // After a round's last event: what it started ends, and the save files are read back.
  std::string EndRound();
  std::string CheckSaves();
  // Steps frames until the player has a way out, for a few seconds at most; a soft-lock is the
  // reason of a failure.
  std::string CheckWayOut();

  // Steps frames; a focus loss that is due comes between them.
  void Step(int Frames);
  void LoseFocus();
  void DrawHeadless();
  int FramesBetweenEvents();
  Kind PickKind();
  void PlayEvent(Kind What);

  void Send(const platform::InputEvent& Event);
  void TapAt(platform::Vec2 Point, bool bTouch);
  void DragAlong(const std::vector<platform::Vec2>& Points, bool bTouch);
  void DragFromTo(platform::Vec2 From, platform::Vec2 To, bool bTouch);
  void PinchAround(platform::Vec2 Centre);
  void MouseEvent();
  void KeyEvent();
  void ResizeWindow();
  void StrayPointer();
  void Disturb();
  void TapButton();
  void DropItem();
  void DragPuzzlePiece();
  void SkipFilm();
  void Wait();
  void TapHomeIcon();
  void VisitScene();
  void InterfaceAction();
  void ChangeLevel();

  BaseLevel* Level() const;
  bool IsInGame() const;
  BaseGameScene* CurrentScene() const;
  CinematicUI* PlayingFilm() const;
  using ComponentFilter = std::function<bool(const Base2D& Screen, const BaseComponent& Component)>;
  // The pixel boxes, cut to the window, of the visible components on shown screens that the
  // filter wants.
  std::vector<Vector4QVL> Boxes(const ComponentFilter& Wanted) const;
  // The visible components, live ones only when asked.
  std::vector<Vector4QVL> Hotspots(bool bLiveOnly) const;
  // The buttons that answer a press now (tap buttons, drag buttons, or both), but the home icon.
  std::vector<Vector4QVL> LiveButtons(bool bTap, bool bDrag) const;
  platform::Vec2 AnyPoint();
  platform::Vec2 PointIn(const Vector4QVL& Box);
  // A point inside a hotspot when there is one, else anywhere.
  platform::Vec2 HotspotPoint(bool bLiveOnly);
  template <class T>
  const T& AnyOf(const std::vector<T>& Items) {
    return Items[static_cast<size_t>(Draws.Index(static_cast<int64_t>(Items.size())))];
  }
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
  // The delays of the focus losses, from a source of their own, so that they left every seed's
  // events as they were.
  platform::Random FocusDraws{0};
  // Frames of game time until the window loses the focus; 0 while no lost release waits for it.
  int FramesUntilFocusLoss = 0;
  RouteSaves Route;
  // Registered for the rounds that play the fixture locations only.
  std::unique_ptr<RegisteredScenes> Fixtures;
  // The round plays the fixtures (also over a given folder), where the game is also called
  // directly.
  bool bPlaysFixtures = false;
  std::function<void(std::string_view)> ProvideAsset;
  std::unique_ptr<platform::SceneTree> Tree;
  std::unique_ptr<platform::FrameLoop> Loop;
  Figures Totals;
  std::deque<std::string> Recent;
  std::vector<bool> Visited;
  platform::Ref<BaseGameScene> LastScene;
  // What an event found wrong in the game (a way out that led nowhere).
  std::string EventProblem;
  int64_t Failed = -1;
  // The digest of the round under way.
  uint64_t RoundTrace = 0;
};

}  // namespace Monkey
