#include "tests/Monkey/MonkeyRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Translation.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "tests/Monkey/MonkeyAssets.h"
#include "tests/Monkey/MonkeyCrashReport.h"
#include "tests/Monkey/MonkeySaveCheck.h"
#include "tests/Monkey/MonkeyWayOut.h"
#include "tests/Playthrough/Route/Playthrough.h"

namespace Monkey {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;
using platform::Vec2i;

namespace {

namespace fs = std::filesystem;

constexpr size_t RecentLines = 40;
// The draw walk costs as much as the rest of a frame; every few events covers it.
constexpr int64_t DrawEvery = 4;

// Log lines that mean a save file was lost, damaged or not written.
constexpr std::array<const char*, 4> SaveFaults = {"WARNING: File size is 0", "WARNING: File is not a readable save",
                                                   "ERROR: Could not write ", "ERROR: Could not keep the unreadable"};

// Sizes a player can give the window: the minimum and just around it, below it (the window
// refuses), the usual ones, and very wide and very tall ones.
constexpr std::array<Vec2i, 16> SpecialSizes = {{{350, 200},
                                                 {351, 201},
                                                 {349, 199},
                                                 {100, 60},
                                                 {0, 0},
                                                 {1920, 1080},
                                                 {1280, 720},
                                                 {1024, 768},
                                                 {2532, 1170},
                                                 {2778, 1284},
                                                 {7680, 300},
                                                 {5000, 200},
                                                 {350, 4000},
                                                 {200, 3000},
                                                 {3840, 2160},
                                                 {1366, 768}}};

// SDL key codes: the keys a player reaches for, and a few the game has never heard of.
constexpr std::array<int, 16> KeyCodes = {27,         13,         32,         8,          9,          'a',
                                          'p',        'z',        '1',        0x4000003A, 0x40000045, 0x4000004F,
                                          0x40000050, 0x40000051, 0x40000052, 0x4000010E};

// Event weights: in game in the fixture rounds, in the real game, and in the other levels (the
// start, home and credits levels). The real game gets only what a player can do; the fixture
// rounds also call the scene manager and the interface directly.
struct Weight {
  double Fixtures;
  double Game;
  double Elsewhere;
};
constexpr std::array<Weight, 17> Weights = {{
    {16.0, 8.0, 30.0},  // TapAnywhere
    {26.0, 6.0, 20.0},  // TapHotspot
    {12.0, 4.0, 10.0},  // Drag
    {5.0, 2.0, 4.0},    // Pinch
    {7.0, 3.0, 6.0},    // Mouse
    {5.0, 2.0, 5.0},    // Key
    {3.0, 2.0, 3.0},    // Resize
    {2.0, 1.0, 2.0},    // StrayPointer
    {5.0, 12.0, 0.0},   // ItemDrop
    {6.0, 0.0, 0.0},    // SceneVisit
    {8.0, 0.0, 0.0},    // Interface
    {0.3, 0.0, 12.0},   // LevelChange
    {0.0, 36.0, 0.0},   // TapButton
    {0.0, 10.0, 0.0},   // PuzzleDrag
    {0.0, 0.0, 0.0},    // FilmSkip: FilmSkipWeight while a film plays in the real game
    {0.0, 4.0, 1.0},    // Wait
    {0.0, 0.6, 0.0},    // HomeIcon
}};
// The events by name, for the log of a replay.
constexpr std::array<const char*, Weights.size()> KindNames = {
    "tap anywhere", "tap on a component", "drag",          "pinch",        "mouse",      "keys",
    "resize",       "stray pointer",      "item drop",     "scene visit",  "interface",  "level change",
    "tap a button", "puzzle drag",        "film skip",     "wait",         "home icon"};

// About one skip attempt in three seconds of film: most films are skipped, some watched through.
constexpr double FilmSkipWeight = 3.0;

// A check waits this long for a way out before it calls the state a soft-lock.
constexpr int WayOutFrames = 600;
// A press whose release the window lost is followed within this many frames by the focus loss.
constexpr int FocusLossFrames = 120;
// The process's system time in every round, so that what the game derives from the date replays.
constexpr int64_t RunUnixTime = 1780000000;

std::string MakeTemporaryFolder() {
  std::string Pattern = (fs::temp_directory_path() / "monkey-XXXXXX").string();
  if (mkdtemp(Pattern.data()) == nullptr) return {};
  return Pattern;
}

}  // namespace

Run::Run(Options PassedOptions)
    : Settings(std::move(PassedOptions)),
      WorkFolder(MakeTemporaryFolder()),
      Draws(Settings.Seed),
      Route(WorkFolder + "/route") {
  DataFolder = Settings.DataFolder.empty() ? WorkFolder + "/data" : Settings.DataFolder;
  bKeepData = !Settings.DataFolder.empty();
  std::error_code Ignored;
  fs::create_directories(DataFolder, Ignored);
  Counts() = SceneCounts();
  Visited.assign(SceneScripts::LastSceneNum + 1, false);
  RegisterAllSceneScripts();
  // A link the home screen opens is counted, never handed to the system's browser.
  FrontEndLinks::SetLinkOpenerForTests([this](std::string_view) {
    ++Totals.LinksOpened;
    return true;
  });
}

Run::~Run() {
  CloseTree();
  Fixtures.reset();
  FrontEndLinks::SetLinkOpenerForTests(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetBackend(nullptr);
  platform::SceneTree::ClearLevelsForTests();
  platform::UserData::SetRootForTests("");
  platform::AssetTree::SetLookupObserver(nullptr);
  platform::AssetTree::SetRootForTests("");
  platform::Clock::SetUnixTimeForTests(std::nullopt);
  platform::Log::ClearCaptured();
  platform::Log::SetCapture(false);
  platform::Log::SetEchoToStdout(true);
  if (WorkFolder.empty()) return;
  std::error_code Ignored;
  // The asset tree and the route's saves go in every case; a data folder kept stays where it is.
  if (bKeepData && DataFolder == WorkFolder + "/data") {
    fs::remove_all(WorkFolder + "/assets", Ignored);
    fs::remove_all(WorkFolder + "/route", Ignored);
  } else {
    fs::remove_all(WorkFolder, Ignored);
  }
}

int64_t Run::RoundCount() const {
  if (!Settings.DataFolder.empty()) return 1;
  return (Settings.Events + Settings.RoundEvents - 1) / Settings.RoundEvents;
}

std::vector<StartState> Run::RoundOrder() const {
  if (!Settings.DataFolder.empty()) return {GivenFolderStart()};
  std::vector<StartState> Order;
  for (const std::string& Name : Settings.Starts) {
    if (const StartState* State = FindStartState(Name)) Order.push_back(*State);
  }
  if (!Settings.Starts.empty()) return Order;
  // Every start state once before any comes again, in an order of the seed's.
  Order = StartStates();
  platform::Random(Settings.Seed ^ 0x5851F42D4C957F2DULL).Shuffle(Order);
  return Order;
}

std::string Run::Play() {
  if (WorkFolder.empty()) return "no temporary folder could be made";
  for (const std::string& Name : Settings.Starts) {
    if (FindStartState(Name) == nullptr) return "no start state " + Name;
  }
  if (!WriteAssetTree(WorkFolder + "/assets")) return "the asset tree could not be written";
  // The real game's interface pictures as the play-through has them, each made when it is first
  // asked for, and films of ten seconds, long enough to be skipped.
  ProvideAsset = playthrough::StandInSetup(WorkFolder).OnAssetPath;

  const std::vector<StartState> Order = RoundOrder();
  for (int64_t Round = 0; Round < RoundCount(); ++Round) {
    if (Settings.OnlyRound >= 0 && Round != Settings.OnlyRound) continue;
    const StartState& State = Order[static_cast<size_t>(Round) % Order.size()];
    if (std::string Problem = PlayRound(Round, State); !Problem.empty()) {
      Failed = Round;
      return "round " + std::to_string(Round) + " (from " + State.Name + "), " + Problem;
    }
  }
  SetCurrentEvent(Settings.Events);
  Totals.Scenes = Counts();
  for (const bool bSeen : Visited) Totals.ScenesVisited += bSeen ? 1 : 0;
  return {};
}

// Rounds

std::string Run::PlayRound(int64_t Round, const StartState& State) {
  const int64_t First = Round * Settings.RoundEvents;
  const int64_t Last = State.Kind == StartKind::GivenFolder ? Settings.Events
                                                             : std::min(Settings.Events, First + Settings.RoundEvents);
  // Each round draws from its own seed, so that it replays alone as it played in the run.
  Draws = platform::Random(Settings.Seed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(Round + 1));
  FocusDraws = platform::Random(Settings.Seed ^ (0xD1B54A32D192ED03ULL * static_cast<uint64_t>(Round + 1)));
  FramesUntilFocusLoss = 0;
  bPlaysFixtures = State.Kind == StartKind::Fixtures || State.Kind == StartKind::GivenFolder;
  SetCurrentEvent(First);
  RoundTrace = 0;
  Mix(static_cast<uint64_t>(Round));
  for (const char Letter : State.Name) Mix(static_cast<unsigned char>(Letter));
  if (std::string Problem = StartRound(Round, State); !Problem.empty()) return "at its start: " + Problem;
  ++Totals.Rounds;
  const SceneManager* Manager = Level() != nullptr ? Level()->SceneManagerNode.Get() : nullptr;
  Totals.RoundRecords.push_back({State.Name, Manager != nullptr ? Manager->CurrentScene : -1, 0});

  for (int64_t Index = First; Index < Last; ++Index) {
    SetCurrentEvent(Index);
    const Kind What = PickKind();
    Mix(static_cast<uint64_t>(What));
    if (Settings.bEchoLog) {
      const BaseGameScene* Scene = CurrentScene();
      std::fprintf(stderr, "monkey: event %lld in scene %d: %s\n", static_cast<long long>(Index),
                   Scene != nullptr ? Scene->SceneNum : -1, KindNames[static_cast<size_t>(What)]);
    }
    PlayEvent(What);
    Step(FramesBetweenEvents());
    if (Index % DrawEvery == 0) DrawHeadless();
    ++Totals.Events;
    MixState();
    std::string Problem = DrainLog();
    if (Problem.empty()) Problem = std::exchange(EventProblem, "");
    if (Problem.empty() && (Index + 1) % Settings.CheckEvery == 0) Problem = CheckSaves();
    if (Problem.empty() && (Index + 1) % Settings.WayOutEvery == 0) Problem = CheckWayOut();
    if (!Problem.empty()) return "event " + std::to_string(Index) + ": " + Problem;
  }

  // What the last events started (fades, delayed level changes) ends before the last check.
  Step(240);
  std::string Problem = DrainLog();
  if (Problem.empty()) Problem = CheckSaves();
  Totals.RoundRecords.back().Trace = RoundTrace;
  return Problem.empty() ? "" : "after its last event: " + Problem;
}

std::string Run::StartRound(int64_t Round, const StartState& State) {
  CloseTree();
  Fixtures.reset();
  std::string ActFolder;
  if (State.Kind == StartKind::RouteAct) {
    std::string Problem;
    ActFolder = Route.FolderOfAct(State.Act, Problem);
    if (!Problem.empty()) return Problem;
  }

  // Process-wide state starts afresh, so that a round plays the same in any run and alone.
  ::setenv("LC_ALL", "C", 1);
  platform::Log::SetEchoToStdout(false);
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  platform::Clock::UseFakeClock(true);
  platform::Clock::SetUnixTimeForTests(RunUnixTime);
  platform::UserData::SetRootForTests(DataFolder);
  platform::AssetTree::SetRootForTests(WorkFolder + "/assets");
  platform::AssetTree::SetLookupObserver(ProvideAsset);
  platform::Random::SeedGlobal((Settings.Seed ^ 0x9E3779B97F4A7C15ULL) + static_cast<uint64_t>(Round));
  platform::SceneTree::ClearLevelsForTests();
  RegisterAllLevels();
  platform::Translation::ResetForTests();
  platform::SystemInfo::ResetForTests();
  platform::SystemInfo::Get().bHasTouchScreen = Chance() < 0.7;
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetSize({1280, 720});

  if (std::string Problem = FillDataFolder(State, DataFolder, ActFolder); !Problem.empty()) return Problem;
  if (std::string Problem = DrainLog(); !Problem.empty()) return "while its save files were written: " + Problem;
  if (bPlaysFixtures) Fixtures = std::make_unique<RegisteredScenes>();
  Tree = std::make_unique<platform::SceneTree>();
  platform::AudioSystem::AttachTo(*Tree);
  Loop = std::make_unique<platform::FrameLoop>(*Tree);
  // The fixtures and a given folder begin at the start level; the real game's states continue
  // into the game, as the home menu's first button does.
  if (!Tree->SetLevelNow(bPlaysFixtures ? LevelNames::CompanyLogo : LevelNames::InGame)) {
    return "its first level is not registered";
  }
  return DrainLog();
}

void Run::CloseTree() {
  Loop.reset();
  Tree.reset();
  LastScene = {};
}

std::string Run::CheckSaves() {
  ++Totals.SaveChecks;
  const BaseLevel* Current = Level();
  return CheckSaveFiles(Current != nullptr ? Current->InventoryManagerNode.Get() : nullptr);
}

std::string Run::CheckWayOut() {
  if (!IsInGame()) return "";
  ++Totals.WayOutChecks;
  for (int Frame = 0;; ++Frame) {
    // Out of the game is out.
    if (!IsInGame()) return "";
    const WayOut Look = FindWayOut(*Level());
    if (!Look.Found.empty()) {
      Totals.LongestWayOutWait = std::max(Totals.LongestWayOutWait, Frame * FrameDelta);
      return "";
    }
    if (Frame >= WayOutFrames) {
      const BaseGameScene* Scene = CurrentScene();
      std::ostringstream Text;
      Text << "soft-lock in scene " << (Scene != nullptr ? Scene->SceneNum : -1) << " (seed " << Settings.Seed
           << "): no way out took taps for " << WayOutFrames * FrameDelta
           << " s of game time (" << Look.Holding << ")";
      return Text.str();
    }
    Step(1);
  }
}

// Frames

void Run::Step(int Frames) {
  for (int Frame = 0; Frame < Frames; ++Frame) {
    Loop->StepFixed(FrameDelta);
    ++Totals.Frames;
    if (FramesUntilFocusLoss > 0 && --FramesUntilFocusLoss == 0) LoseFocus();
  }
}

// Another window takes the focus: the event pump lets go of every pointer still down.
void Run::LoseFocus() {
  Mix(998);
  Tree->ReleaseHeldPointers();
}

// The draw walk of the renderer over every viewport and the window, into a canvas that keeps
// the commands: what a frame draws is visited as on screen, without a display.
void Run::DrawHeadless() {
  platform::RecordingCanvas Canvas;
  for (platform::Viewport* Viewport : platform::ViewportsInDrawOrder(*Tree->GetRoot())) {
    platform::DrawCanvasTree(*Viewport, Canvas);
    Canvas.Clear();
  }
  platform::DrawCanvasTree(*Tree->GetRoot(), Canvas);
}

int Run::FramesBetweenEvents() {
  const double Roll = Chance();
  // Several events of one frame, as one poll of the system's queue delivers them.
  if (Roll < 0.1) return 0;
  if (Roll < 0.75) return 1;
  if (Roll < 0.95) return Between(2, 8);
  // Now and then long enough for fades, locks and delays to run out.
  return Between(20, 90);
}

Run::Kind Run::PickKind() {
  const bool bInGame = IsInGame();
  const bool bFilmPlays = bInGame && !bPlaysFixtures && PlayingFilm() != nullptr;
  std::array<double, Weights.size()> Chosen{};
  double Total = 0.0;
  for (size_t Index = 0; Index < Weights.size(); ++Index) {
    const Weight& Each = Weights[Index];
    Chosen[Index] = !bInGame ? Each.Elsewhere : bPlaysFixtures ? Each.Fixtures : Each.Game;
    if (static_cast<Kind>(Index) == Kind::FilmSkip && bFilmPlays) Chosen[Index] = FilmSkipWeight;
    Total += Chosen[Index];
  }
  double Roll = Draws.Real(0.0, Total);
  for (size_t Index = 0; Index < Chosen.size(); ++Index) {
    Roll -= Chosen[Index];
    if (Roll < 0.0) return static_cast<Kind>(Index);
  }
  return Kind::TapAnywhere;
}

void Run::PlayEvent(Kind What) {
  switch (What) {
    case Kind::TapAnywhere: TapAt(AnyPoint(), Chance() < 0.6); break;
    case Kind::TapHotspot:
      ++Totals.HotspotTaps;
      TapAt(HotspotPoint(Chance() < 0.9), Chance() < 0.6);
      break;
    case Kind::Drag: {
      const Vec2 From = Chance() < 0.6 ? HotspotPoint(true) : AnyPoint();
      const Vec2 To = Chance() < 0.5 ? HotspotPoint(false) : AnyPoint();
      DragFromTo(From, To, Chance() < 0.6);
      break;
    }
    case Kind::Pinch: PinchAround(Chance() < 0.6 ? HotspotPoint(true) : AnyPoint()); break;
    case Kind::Mouse: MouseEvent(); break;
    case Kind::Key: KeyEvent(); break;
    case Kind::Resize: ResizeWindow(); break;
    case Kind::StrayPointer: StrayPointer(); break;
    case Kind::ItemDrop: DropItem(); break;
    case Kind::SceneVisit: VisitScene(); break;
    case Kind::Interface: InterfaceAction(); break;
    case Kind::LevelChange: ChangeLevel(); break;
    case Kind::TapButton: TapButton(); break;
    case Kind::PuzzleDrag: DragPuzzlePiece(); break;
    case Kind::FilmSkip: SkipFilm(); break;
    case Kind::Wait: Wait(); break;
    case Kind::HomeIcon: TapHomeIcon(); break;
  }
}

// Pointer input

void Run::Send(const InputEvent& Event) {
  Mix(static_cast<uint64_t>(Event.Kind) * 31 + static_cast<uint64_t>(Event.Finger + 8));
  Mix(static_cast<uint64_t>(std::llround(Event.Position.x)) * 7919 +
      static_cast<uint64_t>(std::llround(Event.Position.y)));
  Tree->PushInput(Event);
}

void Run::TapAt(Vec2 Point, bool bTouch) {
  ++Totals.Taps;
  const int HeldFrames = Chance() < 0.2 ? Between(1, 10) : 0;
  // Now and then the finger slips a little between the press and the release.
  const Vec2 Release = Chance() < 0.1 ? Point + Vec2{Draws.Real(-15.0, 15.0), Draws.Real(-15.0, 15.0)} : Point;
  if (bTouch) {
    Send(InputEvent::Touch(InputKind::TouchPress, Point, 0));
    Step(HeldFrames);
    Send(InputEvent::Touch(InputKind::TouchRelease, Release, 0));
  } else {
    Send(InputEvent::Mouse(InputKind::MousePress, Point));
    Step(HeldFrames);
    Send(InputEvent::Mouse(InputKind::MouseRelease, Release));
  }
}

void Run::DragFromTo(Vec2 From, Vec2 To, bool bTouch) {
  const int Moves = Between(2, 12);
  std::vector<Vec2> Points{From};
  for (int Move = 1; Move <= Moves; ++Move) Points.push_back(From + (To - From) * (static_cast<double>(Move) / Moves));
  DragAlong(Points, bTouch);
}

void Run::DragAlong(const std::vector<Vec2>& Points, bool bTouch) {
  ++Totals.Drags;
  const Vec2 From = Points.front();
  Send(bTouch ? InputEvent::Touch(InputKind::TouchPress, From, 0) : InputEvent::Mouse(InputKind::MousePress, From));
  Vec2 Previous = From;
  for (size_t Move = 1; Move < Points.size(); ++Move) {
    const Vec2 Next = Points[Move];
    Send(bTouch ? InputEvent::Touch(InputKind::TouchDrag, Next, 0, Next - Previous)
                : InputEvent::Mouse(InputKind::MouseMotion, Next, platform::MouseLeft, Next - Previous));
    Previous = Next;
    if (Chance() < 0.7) Step(1);
    Disturb();
  }
  const Vec2 To = Points.back();
  Send(bTouch ? InputEvent::Touch(InputKind::TouchRelease, To, 0) : InputEvent::Mouse(InputKind::MouseRelease, To));
}

void Run::PinchAround(Vec2 Centre) {
  ++Totals.Pinches;
  const double StartGap = Draws.Real(2.0, 500.0);
  const double EndGap = Draws.Real(2.0, 800.0);
  const double Angle = Draws.Real(0.0, std::numbers::pi);
  const Vec2 Axis{std::cos(Angle), std::sin(Angle)};
  const Vec2 Drift{Draws.Real(-60.0, 60.0), Draws.Real(-60.0, 60.0)};
  // Mostly the first two fingers; sometimes the second and a third.
  const int First = Chance() < 0.85 ? 0 : 1;
  const int Second = First + 1;
  const int Moves = Between(2, 8);

  Vec2 A = Centre - Axis * (StartGap / 2.0);
  Vec2 B = Centre + Axis * (StartGap / 2.0);
  Send(InputEvent::Touch(InputKind::TouchPress, A, First));
  if (Chance() < 0.3) Step(1);
  Send(InputEvent::Touch(InputKind::TouchPress, B, Second));
  for (int Move = 1; Move <= Moves; ++Move) {
    const double Share = static_cast<double>(Move) / Moves;
    const double Gap = StartGap + (EndGap - StartGap) * Share;
    const Vec2 Middle = Centre + Drift * Share;
    const Vec2 NextA = Middle - Axis * (Gap / 2.0);
    const Vec2 NextB = Middle + Axis * (Gap / 2.0);
    Send(InputEvent::Touch(InputKind::TouchDrag, NextA, First, NextA - A));
    Send(InputEvent::Touch(InputKind::TouchDrag, NextB, Second, NextB - B));
    A = NextA;
    B = NextB;
    Step(1);
    Disturb();
  }
  // The fingers leave in either order; now and then the one left drags on alone.
  const bool bFirstLeavesFirst = Chance() < 0.5;
  Send(InputEvent::Touch(InputKind::TouchRelease, bFirstLeavesFirst ? A : B, bFirstLeavesFirst ? First : Second));
  Vec2 Left = bFirstLeavesFirst ? B : A;
  const int Remaining = bFirstLeavesFirst ? Second : First;
  if (Chance() < 0.3) {
    const Vec2 Next = Left + Drift;
    Send(InputEvent::Touch(InputKind::TouchDrag, Next, Remaining, Drift));
    Left = Next;
    Step(1);
  }
  Send(InputEvent::Touch(InputKind::TouchRelease, Left, Remaining));
}

void Run::MouseEvent() {
  const Vec2 Point = Chance() < 0.5 ? HotspotPoint(true) : AnyPoint();
  const double Roll = Chance();
  if (Roll < 0.3) {
    const int Button = Chance() < 0.7 ? platform::MouseRight : platform::MouseMiddle;
    Send(InputEvent::Mouse(InputKind::MousePress, Point, Button));
    Send(InputEvent::Mouse(InputKind::MouseRelease, Point, Button));
  } else if (Roll < 0.6) {
    const int Wheel = Chance() < 0.5 ? platform::MouseWheelUp : platform::MouseWheelDown;
    for (int Notch = Between(1, 4); Notch > 0; --Notch) {
      Send(InputEvent::Mouse(InputKind::MousePress, Point, Wheel));
      Send(InputEvent::Mouse(InputKind::MouseRelease, Point, Wheel));
    }
  } else {
    // The pointer wanders without a button.
    Vec2 Previous = Point;
    for (int Move = Between(1, 6); Move > 0; --Move) {
      const Vec2 Next = Previous + Vec2{Draws.Real(-80.0, 80.0), Draws.Real(-80.0, 80.0)};
      Send(InputEvent::Mouse(InputKind::MouseMotion, Next, 0, Next - Previous));
      Previous = Next;
    }
  }
}

void Run::KeyEvent() {
  ++Totals.Keys;
  for (int Press = Chance() < 0.8 ? 1 : Between(2, 5); Press > 0; --Press) {
    const int Code = KeyCodes[static_cast<size_t>(Draws.Index(static_cast<int64_t>(KeyCodes.size())))];
    Mix(static_cast<uint64_t>(Code));
    Tree->PushInput(InputEvent::Key(InputKind::KeyPress, Code));
    if (Chance() < 0.3) Step(Between(1, 5));
    // A release lost with the focus is as real as one that arrives.
    if (Chance() < 0.92) Tree->PushInput(InputEvent::Key(InputKind::KeyRelease, Code));
  }
}

void Run::ResizeWindow() {
  ++Totals.Resizes;
  if (Chance() < 0.1) platform::Window::SetFullscreen(!platform::Window::IsFullscreen());
  Vec2i Size = SpecialSizes[static_cast<size_t>(Draws.Index(static_cast<int64_t>(SpecialSizes.size())))];
  if (Chance() < 0.5) Size = {Between(300, 4200), Between(180, 2400)};
  Mix(static_cast<uint64_t>(Size.x) * 10007 + static_cast<uint64_t>(Size.y));
  platform::Window::SetSize(Size);
  // A resize dragged by the window's corner sends several sizes in a row.
  if (Chance() < 0.2) {
    for (int Count = Between(2, 6); Count > 0; --Count) {
      Size = {Size.x + Between(-40, 40), Size.y + Between(-30, 30)};
      platform::Window::SetSize(Size);
      Step(1);
    }
  }
}

void Run::StrayPointer() {
  const Vec2 Size = platform::Window::GetSize();
  const double Roll = Chance();
  if (Roll < 0.2) {
    Send(InputEvent::Touch(InputKind::TouchRelease, AnyPoint(), Between(0, 4)));
  } else if (Roll < 0.35) {
    Send(InputEvent::Mouse(InputKind::MouseRelease, AnyPoint()));
  } else if (Roll < 0.5) {
    const Vec2 Point = AnyPoint();
    Send(InputEvent::Touch(InputKind::TouchDrag, Point, Between(0, 3), {Draws.Real(-30.0, 30.0), 0.0}));
  } else if (Roll < 0.65) {
    // A finger beyond the two that drags and pinches know.
    const int Finger = Between(2, 9);
    const Vec2 Point = HotspotPoint(true);
    Send(InputEvent::Touch(InputKind::TouchPress, Point, Finger));
    Send(InputEvent::Touch(InputKind::TouchRelease, Point, Finger));
  } else if (Roll < 0.8) {
    // Far outside the window, as a captured pointer reports.
    const Vec2 Point{Draws.Real(-3.0, 4.0) * Size.x, Draws.Real(-3.0, 4.0) * Size.y};
    Send(InputEvent::Touch(InputKind::TouchPress, Point, 0));
    Send(InputEvent::Touch(InputKind::TouchRelease, Point, 0));
  } else {
    // A press whose release never comes: the window loses the focus a little later, whatever
    // came meanwhile.
    Send(InputEvent::Touch(InputKind::TouchPress, HotspotPoint(true), Between(0, 1)));
    if (FramesUntilFocusLoss == 0) FramesUntilFocusLoss = 1 + static_cast<int>(FocusDraws.Index(FocusLossFrames));
  }
}

// Now and then, in the middle of a gesture, the window changes or the game moves on by itself:
// the pressed component may leave with its scene or its level.
void Run::Disturb() {
  const double Roll = Chance();
  if (Roll >= 0.05) return;
  Mix(999);
  // The real game moves on by itself only out of the game: a player starts or continues.
  if (Roll < 0.015) {
    ResizeWindow();
  } else if (Roll < 0.03) {
    if (IsInGame() && bPlaysFixtures) VisitScene();
  } else if (Roll < 0.045) {
    if (IsInGame() && bPlaysFixtures) InterfaceAction();
  } else if (Chance() < 0.3 && (bPlaysFixtures || !IsInGame())) {
    ChangeLevel();
  }
}

// Where things are

BaseLevel* Run::Level() const { return dynamic_cast<BaseLevel*>(Tree->GetLevel()); }

bool Run::IsInGame() const { return Tree->GetLevelName() == LevelNames::InGame && Level() != nullptr; }

BaseGameScene* Run::CurrentScene() const {
  const BaseLevel* Current = Level();
  const SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  return Manager != nullptr ? Manager->GetCurrentLoadedScene() : nullptr;
}

CinematicUI* Run::PlayingFilm() const {
  const BaseLevel* Current = Level();
  const InGameUIManager* Interface = Current != nullptr ? Current->InGameUIManagerNode.Get() : nullptr;
  CinematicUI* Film = Interface != nullptr ? Interface->CinematicUINode.Get() : nullptr;
  return Film != nullptr && Film->bIsPlayingCinematic ? Film : nullptr;
}

std::vector<Vector4QVL> Run::Boxes(const ComponentFilter& Wanted) const {
  std::vector<Vector4QVL> Found;
  platform::Node* Current = Tree->GetLevel();
  if (Current == nullptr) return Found;
  const Vec2 Size = platform::Window::GetSize();
  Current->Walk([&](platform::Node& Each) {
    const auto* Screen = dynamic_cast<const Base2D*>(&Each);
    if (Screen == nullptr || Screen->IsQueuedForDeletion() || !Screen->IsVisibleInTree()) return;
    for (const auto& [ID, Entry] : Screen->Components) {
      const BaseComponent* Component = Entry.Get();
      if (Component == nullptr || Component->IsQueuedForDeletion() || !Component->IsVisibleInTree()) continue;
      if (!Wanted(*Screen, *Component)) continue;
      Vector4QVL Box = Component->GetComponentDimension();
      // Only the part on screen can be hit; boxes without area there are skipped.
      Box = Vector4QVL(std::max(Box.X, 0.0), std::max(Box.Y, 0.0), std::min(Box.Z, Size.x), std::min(Box.W, Size.y));
      if (std::isfinite(Box.X + Box.Y + Box.Z + Box.W) && Box.Z - Box.X > 1.0 && Box.W - Box.Y > 1.0) {
        Found.push_back(Box);
      }
    }
  });
  return Found;
}

std::vector<Vector4QVL> Run::Hotspots(bool bLiveOnly) const {
  return Boxes([bLiveOnly](const Base2D&, const BaseComponent& Component) {
    return !bLiveOnly || !(Component.bLockInteraction || Component.bDisableInteraction);
  });
}

std::vector<Vector4QVL> Run::LiveButtons(bool bTap, bool bDrag) const {
  const BaseLevel* Current = Level();
  const InGameUIManager* Interface = Current != nullptr ? Current->InGameUIManagerNode.Get() : nullptr;
  const IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  // The home icon is an event of its own, so that the game is left now and then, not at every
  // few taps.
  const BaseComponent* Home = Icons != nullptr ? Icons->HomeButton.Get() : nullptr;
  return Boxes([=](const Base2D& Screen, const BaseComponent& Component) {
    const bool bKind = (bTap && IsTapButton(Component)) || (bDrag && IsDragButton(Component));
    return bKind && &Component != Home && TakesTaps(Screen, Component);
  });
}

Vec2 Run::AnyPoint() {
  const Vec2 Size = platform::Window::GetSize();
  const double Margin = Chance() < 0.05 ? 40.0 : 0.0;
  return {Draws.Real(-Margin, Size.x + Margin), Draws.Real(-Margin, Size.y + Margin)};
}

Vec2 Run::PointIn(const Vector4QVL& Box) {
  return {Box.X + (Box.Z - Box.X) * Draws.Real(0.05, 0.95), Box.Y + (Box.W - Box.Y) * Draws.Real(0.05, 0.95)};
}

Vec2 Run::HotspotPoint(bool bLiveOnly) {
  const std::vector<Vector4QVL> Found = Hotspots(bLiveOnly);
  return Found.empty() ? AnyPoint() : PointIn(AnyOf(Found));
}

// Log and trace

std::string Run::DrainLog() {
  std::string Problem;
  for (const std::string& Line : platform::Log::Captured()) {
    ++Totals.LogLines;
    if (Settings.bEchoLog) std::fprintf(stderr, "%s\n", Line.c_str());
    Recent.push_back(Line);
    if (Recent.size() > RecentLines) Recent.pop_front();
    for (const char* Fault : SaveFaults) {
      if (Problem.empty() && Line.find(Fault) != std::string::npos) Problem = "the game logged a save fault: " + Line;
    }
  }
  platform::Log::ClearCaptured();
  return Problem;
}

void Run::Mix(uint64_t Value) {
  // FNV-1a over the value's bytes.
  constexpr uint64_t Prime = 1099511628211ULL;
  for (uint64_t* Digest : {&Totals.Trace, &RoundTrace}) {
    if (*Digest == 0) *Digest = 14695981039346656037ULL;
    for (int Byte = 0; Byte < 8; ++Byte) {
      *Digest ^= (Value >> (8 * Byte)) & 0xFF;
      *Digest *= Prime;
    }
  }
}

void Run::MixState() {
  for (const char Letter : Tree->GetLevelName()) Mix(static_cast<unsigned char>(Letter));
  const BaseLevel* Current = Level();
  const SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  if (Manager == nullptr) return;
  Mix(static_cast<uint64_t>(Manager->CurrentScene + 1000));
  Mix(static_cast<uint64_t>(Manager->TransitionAmount));
  BaseGameScene* Scene = Manager->GetCurrentLoadedScene();
  if (Scene != nullptr && Scene->SceneNum >= 0 && Scene->SceneNum < static_cast<int>(Visited.size())) {
    Visited[static_cast<size_t>(Scene->SceneNum)] = true;
  }
  if (Scene != nullptr && Scene != LastScene.Get()) {
    ++Totals.SceneChanges;
    LastScene = platform::Ref<BaseGameScene>(Scene);
  }
}

}  // namespace Monkey
