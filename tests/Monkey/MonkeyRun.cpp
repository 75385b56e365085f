#include "tests/Monkey/MonkeyRun.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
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
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Monkey/MonkeyAssets.h"
#include "tests/Monkey/MonkeyCrashReport.h"
#include "tests/Monkey/MonkeySaveCheck.h"

namespace Monkey {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;
using platform::Vec2i;

namespace {

namespace fs = std::filesystem;

constexpr double FrameDelta = 1.0 / 60.0;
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

// Event weights in game and in the other levels (the start, home and credits levels).
struct Weight {
  double InGame;
  double Elsewhere;
};
constexpr std::array<Weight, 12> Weights = {{
    {16.0, 30.0},  // TapAnywhere
    {26.0, 20.0},  // TapHotspot
    {12.0, 10.0},  // Drag
    {5.0, 4.0},    // Pinch
    {7.0, 6.0},    // Mouse
    {5.0, 5.0},    // Key
    {3.0, 3.0},    // Resize
    {2.0, 2.0},    // StrayPointer
    {5.0, 0.0},    // ItemDrop
    {6.0, 0.0},    // SceneVisit
    {8.0, 0.0},    // Interface
    {0.3, 12.0},   // LevelChange
}};

std::string MakeTemporaryFolder() {
  std::string Pattern = (fs::temp_directory_path() / "monkey-XXXXXX").string();
  if (mkdtemp(Pattern.data()) == nullptr) return {};
  return Pattern;
}

}  // namespace

Run::Run(Options PassedOptions) : Settings(std::move(PassedOptions)), Draws(Settings.Seed) {
  WorkFolder = MakeTemporaryFolder();
  DataFolder = Settings.DataFolder.empty() ? WorkFolder + "/data" : Settings.DataFolder;
  bKeepData = !Settings.DataFolder.empty();
  std::error_code Ignored;
  fs::create_directories(DataFolder, Ignored);

  // Process-wide state starts afresh, so two runs of one seed in one process are the same run.
  ::setenv("LC_ALL", "C", 1);
  platform::Log::SetEchoToStdout(false);
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  platform::Clock::UseFakeClock(true);
  platform::UserData::SetRootForTests(DataFolder);
  platform::AssetTree::SetRootForTests(WorkFolder + "/assets");
  platform::Random::SeedGlobal(Settings.Seed ^ 0x9E3779B97F4A7C15ULL);
  platform::SceneTree::ClearLevelsForTests();
  platform::Translation::ResetForTests();
  platform::SystemInfo::ResetForTests();
  platform::SystemInfo::Get().bHasTouchScreen = Chance() < 0.7;
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  Counts() = SceneCounts();
  Visited.assign(SceneScripts::LastSceneNum + 1, false);

  RegisterAllLevels();
  Scenes = std::make_unique<RegisteredScenes>();
  Tree = std::make_unique<platform::SceneTree>();
  platform::AudioSystem::AttachTo(*Tree);
  Loop = std::make_unique<platform::FrameLoop>(*Tree);
  platform::Window::SetSize({1280, 720});
}

Run::~Run() {
  Loop.reset();
  Tree.reset();
  Scenes.reset();
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetBackend(nullptr);
  platform::SceneTree::ClearLevelsForTests();
  platform::UserData::SetRootForTests("");
  platform::AssetTree::SetRootForTests("");
  platform::Log::ClearCaptured();
  platform::Log::SetCapture(false);
  platform::Log::SetEchoToStdout(true);
  if (WorkFolder.empty()) return;
  std::error_code Ignored;
  // The asset tree goes in every case; a data folder kept stays where it is.
  if (bKeepData && DataFolder == WorkFolder + "/data") {
    fs::remove_all(WorkFolder + "/assets", Ignored);
  } else {
    fs::remove_all(WorkFolder, Ignored);
  }
}

std::string Run::Play() {
  if (WorkFolder.empty()) return "no temporary folder could be made";
  if (!WriteAssetTree(WorkFolder + "/assets")) return "the asset tree could not be written";
  if (!Tree->SetLevelNow(LevelNames::CompanyLogo)) return "the start level is not registered";
  if (std::string Problem = DrainLog(); !Problem.empty()) return "at the start: " + Problem;

  for (int64_t Index = 0; Index < Settings.Events; ++Index) {
    SetCurrentEvent(Index);
    const Kind What = PickKind();
    Mix(static_cast<uint64_t>(What));
    PlayEvent(What);
    Step(FramesBetweenEvents());
    if (Index % DrawEvery == 0) DrawHeadless();
    ++Totals.Events;
    MixState();
    std::string Problem = DrainLog();
    if (Problem.empty() && (Index + 1) % Settings.CheckEvery == 0) {
      ++Totals.SaveChecks;
      const BaseLevel* Current = Level();
      Problem = CheckSaveFiles(Current != nullptr ? Current->InventoryManagerNode.Get() : nullptr);
    }
    if (!Problem.empty()) return "event " + std::to_string(Index) + ": " + Problem;
  }

  SetCurrentEvent(Settings.Events);
  // What the last events started (fades, delayed level changes) ends before the last check.
  Step(240);
  if (std::string Problem = DrainLog(); !Problem.empty()) return "after the last event: " + Problem;
  ++Totals.SaveChecks;
  const BaseLevel* Current = Level();
  if (std::string Problem = CheckSaveFiles(Current != nullptr ? Current->InventoryManagerNode.Get() : nullptr);
      !Problem.empty()) {
    return "after the last event: " + Problem;
  }
  Totals.Scenes = Counts();
  for (const bool bSeen : Visited) Totals.ScenesVisited += bSeen ? 1 : 0;
  return {};
}

// Frames

void Run::Step(int Frames) {
  for (int Frame = 0; Frame < Frames; ++Frame) {
    Loop->StepFixed(FrameDelta);
    ++Totals.Frames;
  }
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
  double Total = 0.0;
  for (const Weight& Each : Weights) Total += bInGame ? Each.InGame : Each.Elsewhere;
  double Roll = Draws.Real(0.0, Total);
  for (size_t Index = 0; Index < Weights.size(); ++Index) {
    Roll -= bInGame ? Weights[Index].InGame : Weights[Index].Elsewhere;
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
  ++Totals.Drags;
  const int Moves = Between(2, 12);
  Send(bTouch ? InputEvent::Touch(InputKind::TouchPress, From, 0) : InputEvent::Mouse(InputKind::MousePress, From));
  Vec2 Previous = From;
  for (int Move = 1; Move <= Moves; ++Move) {
    const Vec2 Next = From + (To - From) * (static_cast<double>(Move) / Moves);
    Send(bTouch ? InputEvent::Touch(InputKind::TouchDrag, Next, 0, Next - Previous)
                : InputEvent::Mouse(InputKind::MouseMotion, Next, platform::MouseLeft, Next - Previous));
    Previous = Next;
    if (Chance() < 0.7) Step(1);
    Disturb();
  }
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
      Loop->StepFixed(FrameDelta);
      ++Totals.Frames;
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
    // A press whose release never comes (the window lost the pointer).
    Send(InputEvent::Touch(InputKind::TouchPress, HotspotPoint(true), Between(0, 1)));
  }
}

// Now and then, in the middle of a gesture, the window changes or the game moves on by itself:
// the pressed component may leave with its scene or its level.
void Run::Disturb() {
  const double Roll = Chance();
  if (Roll >= 0.05) return;
  Mix(999);
  if (Roll < 0.015) {
    ResizeWindow();
  } else if (Roll < 0.03) {
    if (IsInGame()) VisitScene();
  } else if (Roll < 0.045) {
    if (IsInGame()) InterfaceAction();
  } else if (Chance() < 0.3) {
    ChangeLevel();
  }
}

// The game's own calls

void Run::DropItem() {
  BaseLevel* Current = Level();
  SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  BaseGameScene* Scene = Manager != nullptr ? Manager->GetCurrentLoadedScene() : nullptr;
  if (Scene == nullptr) return;
  // In a puzzle: a piece dragged into its slot.
  if (const BaseComponent* Slot = Scene->GetComponentByName("Slot")) {
    std::vector<Vector4QVL> Pieces;
    for (int Piece = 0; Piece < MonkeyPuzzle::PieceCount; ++Piece) {
      const BaseComponent* Each = Scene->GetComponentByName("Piece" + std::to_string(Piece));
      if (Each != nullptr && !Each->bLockInteraction) Pieces.push_back(Each->GetComponentDimension());
    }
    if (!Pieces.empty()) {
      DragFromTo(PointIn(Pieces[static_cast<size_t>(Draws.Index(static_cast<int64_t>(Pieces.size())))]),
                 PointIn(Slot->GetComponentDimension()), Chance() < 0.6);
      return;
    }
  }
  const BaseComponent* Target = Scene->GetComponentByName("Target");
  Vec2 Point = Target != nullptr && Chance() < 0.6 ? PointIn(Target->GetComponentDimension()) : AnyPoint();
  // Mostly as a player does it: an item dragged out of an inventory slot to the point.
  std::vector<Vector4QVL> Slots;
  if (const InventoryUI* Panel =
          Current->InGameUIManagerNode ? Current->InGameUIManagerNode->InventoryUINode.Get() : nullptr) {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      const BaseComponent* Button = Panel->GetComponentByName("ItemButton_" + std::to_string(Slot));
      if (Button != nullptr && !Button->bLockInteraction && !Button->bDisableInteraction && Button->IsVisibleInTree()) {
        Slots.push_back(Button->GetComponentDimension());
      }
    }
  }
  if (!Slots.empty() && Chance() < 0.7) {
    DragFromTo(PointIn(Slots[static_cast<size_t>(Draws.Index(static_cast<int64_t>(Slots.size())))]), Point,
               Chance() < 0.6);
    return;
  }
  // The call the inventory makes on a drop.
  Mix(Scene->QueryItemRectButtonHit(Point) ? 1 : 2);
}

void Run::VisitScene() {
  BaseLevel* Current = Level();
  SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  if (Manager == nullptr) return;
  ++Totals.SceneRequests;
  const std::vector<int> Numbers = SceneNumbers();
  const int Registered = Numbers[static_cast<size_t>(Draws.Index(static_cast<int64_t>(Numbers.size())))];
  const double Roll = Chance();
  if (Roll < 0.7) {
    // The standard time mostly; a custom one, or none at all, now and then.
    const double TimeRoll = Chance();
    const double Time = TimeRoll < 0.05 ? 0.0 : TimeRoll < 0.2 ? Draws.Real(0.0, 2.0) : -1.0;
    Mix(Manager->TransitionScenes(Registered, Time) ? 3 : 4);
  } else if (Roll < 0.8) {
    // Numbers without a script, out of range or not scenes at all are refused.
    Mix(Manager->TransitionScenes(Between(-3, SceneScripts::LastSceneNum + 4)) ? 3 : 4);
  } else if (Roll < 0.92) {
    Manager->GoBackScene();
  } else if (BaseGameScene* Scene = Manager->GetCurrentLoadedScene()) {
    // The location's own way out, with its leave hook.
    Scene->TransitionToScene(Registered);
  }
}

void Run::InterfaceAction() {
  BaseLevel* Current = Level();
  InGameUIManager* Interface = Current != nullptr ? Current->InGameUIManagerNode.Get() : nullptr;
  SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  if (Interface == nullptr || Manager == nullptr) return;
  ++Totals.InterfaceActions;
  const std::array<BaseInGameUIPopupScene*, 3> Windows = {
      Interface->AlbumUINode.Get(), Interface->ObjectiveUINode.Get(), Interface->HintUINode.Get()};
  const int Action = Between(0, 11);
  Mix(static_cast<uint64_t>(Action) + 100);
  switch (Action) {
    case 0:
    case 1:
      if (BaseInGameUIPopupScene* Window = Windows[static_cast<size_t>(Action)]) Window->FadeInWindow();
      break;
    case 2:
      if (HintUI* Hints = Interface->HintUINode.Get()) {
        Hints->LoadHint("monkey_hint_", Between(1, 4), Chance() < 0.5, Chance() < 0.3);
      }
      break;
    case 3:
      if (BaseInGameUIPopupScene* Window = Windows[static_cast<size_t>(Draws.Index(3))]) Window->FadeOutWindow();
      break;
    case 4:
      if (CameraUI* Camera = Interface->CameraUINode.Get(); Camera != nullptr && Camera->CanTakeScreenshot()) {
        Camera->TakeScreenshot();
      }
      break;
    case 5:
      if (PromptPuzzleSkipUI* Prompt = Interface->PromptPuzzleSkipUINode.Get()) Prompt->FadePrompt(Chance() < 0.7);
      break;
    case 6:
      if (CinematicUI* Cinematics = Interface->CinematicUINode.Get()) {
        // The last cinematic ends the game and leads to the credits.
        const int Number = Chance() < 0.1 ? 5 : Between(1, 4);
        Cinematics->LoadCinematic("cinematic_0" + std::to_string(Number));
      }
      break;
    case 7:
      if (HintUI* Hints = Interface->HintUINode.Get()) Hints->CallSolvedPuzzleOnSceneReference();
      break;
    case 8: Manager->CallSolvePuzzleOnCurrentScene(); break;
    case 9:
      if (OverlayUI* Overlay = Interface->OverlayUINode.Get()) Overlay->SetSceneBrightness(Draws.Real(-0.2, 1.2));
      break;
    case 10:
      // The settings menu's values, written at once as the menu does.
      if (InventoryManager* Store = Current->InventoryManagerNode.Get()) {
        const double Roll = Chance();
        if (Roll < 0.4) {
          Store->SetValueInConfig("SoundVolume", Draws.Real(0.0, 1.0));
        } else if (Roll < 0.8) {
          Store->SetValueInConfig("MusicVolume", Draws.Real(0.0, 1.0));
        } else {
          Store->SetValueInConfig("ColorBlindMode", Chance() < 0.5);
        }
      }
      break;
    default:
      if (BaseGameScene* Scene = Manager->GetCurrentLoadedScene()) Scene->ResetScene();
      break;
  }
}

void Run::ChangeLevel() {
  BaseLevel* Current = Level();
  if (Current == nullptr) return;
  const std::string& Name = Tree->GetLevelName();
  if (Name == LevelNames::InGame) {
    ++Totals.LevelChanges;
    SceneManager* Manager = Current->SceneManagerNode.Get();
    InGameUIManager* Interface = Current->InGameUIManagerNode.Get();
    if (Manager != nullptr && Interface != nullptr && Chance() < 0.85) {
      // The home icon: the location's trace, transitions locked, the cover closes, then home.
      Manager->ExecuteGoingHome();
      Manager->LockTransition();
      Interface->FadeInBlackRect();
    } else {
      Tree->ChangeLevel(LevelNames::Home);
    }
    return;
  }
  // The start level moves on by itself.
  if (Name != LevelNames::Home && Name != LevelNames::Credits) return;
  ++Totals.LevelChanges;
  if (InventoryManager* Store = Current->InventoryManagerNode.Get()) {
    // The home menu's two ways into the game: continue, or a new game from the starting values.
    if (Chance() < 0.75) {
      Store->SetValueInMain("Starting", false);
    } else {
      Store->ResetGame();
    }
  }
  // A player may come back on another device: with or without a touch screen.
  platform::SystemInfo::Get().bHasTouchScreen = Chance() < 0.7;
  Tree->ChangeLevel(LevelNames::InGame);
}

// Where things are

BaseLevel* Run::Level() const { return dynamic_cast<BaseLevel*>(Tree->GetLevel()); }

bool Run::IsInGame() const { return Tree->GetLevelName() == LevelNames::InGame && Level() != nullptr; }

std::vector<Vector4QVL> Run::Hotspots(bool bLiveOnly) const {
  std::vector<Vector4QVL> Boxes;
  platform::Node* Current = Tree->GetLevel();
  if (Current == nullptr) return Boxes;
  const Vec2 Size = platform::Window::GetSize();
  Current->Walk([&](platform::Node& Each) {
    const auto* Screen = dynamic_cast<const Base2D*>(&Each);
    if (Screen == nullptr || Screen->IsQueuedForDeletion() || !Screen->IsVisibleInTree()) return;
    for (const auto& [ID, Entry] : Screen->Components) {
      const BaseComponent* Component = Entry.Get();
      if (Component == nullptr || Component->IsQueuedForDeletion() || !Component->IsVisibleInTree()) continue;
      if (bLiveOnly && (Component->bLockInteraction || Component->bDisableInteraction)) continue;
      Vector4QVL Box = Component->GetComponentDimension();
      // Only the part on screen can be hit; boxes without area there are skipped.
      Box = Vector4QVL(std::max(Box.X, 0.0), std::max(Box.Y, 0.0), std::min(Box.Z, Size.x), std::min(Box.W, Size.y));
      if (std::isfinite(Box.X + Box.Y + Box.Z + Box.W) && Box.Z - Box.X > 1.0 && Box.W - Box.Y > 1.0) {
        Boxes.push_back(Box);
      }
    }
  });
  return Boxes;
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
  const std::vector<Vector4QVL> Boxes = Hotspots(bLiveOnly);
  if (Boxes.empty()) return AnyPoint();
  return PointIn(Boxes[static_cast<size_t>(Draws.Index(static_cast<int64_t>(Boxes.size())))]);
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
  if (Totals.Trace == 0) Totals.Trace = 14695981039346656037ULL;
  for (int Byte = 0; Byte < 8; ++Byte) {
    Totals.Trace ^= (Value >> (8 * Byte)) & 0xFF;
    Totals.Trace *= Prime;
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
