// The monkey's events that act as the game itself lets a player act (and, in the fixture rounds, the
// calls a player cannot make): taps on buttons, item drops, puzzle drags, film skips, waits, the
// home icon, scene visits, interface calls and level changes.
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Monkey/MonkeyRun.h"
#include "tests/Monkey/MonkeyWayOut.h"

namespace Monkey {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;
using platform::Vec2i;


void Run::TapButton() {
  ++Totals.ButtonTaps;
  const std::vector<Vector4QVL> Buttons = LiveButtons(true, true);
  TapAt(Buttons.empty() ? AnyPoint() : PointIn(AnyOf(Buttons)), Chance() < 0.6);
}

void Run::DropItem() {
  BaseLevel* Current = Level();
  BaseGameScene* Scene = CurrentScene();
  if (Scene == nullptr) return;
  // In a fixture puzzle: a piece dragged into its slot.
  if (const BaseComponent* Slot = bPlaysFixtures ? Scene->GetComponentByName("Slot") : nullptr) {
    std::vector<Vector4QVL> Pieces;
    for (int Piece = 0; Piece < MonkeyPuzzle::PieceCount; ++Piece) {
      const BaseComponent* Each = Scene->GetComponentByName("Piece" + std::to_string(Piece));
      if (Each != nullptr && !Each->bLockInteraction) Pieces.push_back(Each->GetComponentDimension());
    }
    if (!Pieces.empty()) {
      DragFromTo(PointIn(AnyOf(Pieces)), PointIn(Slot->GetComponentDimension()), Chance() < 0.6);
      return;
    }
  }
  // Mostly onto an item target of the scene, or into the combine window while it is open.
  std::vector<Vector4QVL> Targets;
  for (const platform::Ref<ButtonRectTapComponent>& Each : Scene->ItemRectComponents) {
    if (const ButtonRectTapComponent* Target = Each.Get(); Target != nullptr && Target->IsVisibleInTree()) {
      Targets.push_back(Target->GetComponentDimension());
    }
  }
  const InGameUIManager* Interface = Current->InGameUIManagerNode.Get();
  if (const CombineUI* Combine = Interface != nullptr ? Interface->CombineUINode.Get() : nullptr;
      Combine != nullptr && Combine->bIsWindowOpen) {
    const std::vector<Vector4QVL> Window =
        Boxes([Combine](const Base2D& Screen, const BaseComponent&) { return &Screen == Combine; });
    Targets.insert(Targets.end(), Window.begin(), Window.end());
  }
  const Vec2 Point = !Targets.empty() && Chance() < 0.6 ? PointIn(AnyOf(Targets)) : AnyPoint();
  // As a player does it: an item dragged out of an inventory slot to the point.
  std::vector<Vector4QVL> Slots;
  if (const InventoryUI* Panel = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr) {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      const BaseComponent* Button = Panel->GetComponentByName("ItemButton_" + std::to_string(Slot));
      if (Button != nullptr && !Button->bLockInteraction && !Button->bDisableInteraction && Button->IsVisibleInTree()) {
        Slots.push_back(Button->GetComponentDimension());
      }
    }
  }
  if (!Slots.empty() && (!bPlaysFixtures || Chance() < 0.7)) {
    ++Totals.ItemDrags;
    DragFromTo(PointIn(AnyOf(Slots)), Point, Chance() < 0.6);
    return;
  }
  // The call the inventory makes on a drop.
  if (bPlaysFixtures) Mix(Scene->QueryItemRectButtonHit(Point) ? 1 : 2);
}

void Run::DragPuzzlePiece() {
  const BaseGameScene* Scene = CurrentScene();
  if (Scene == nullptr) return;
  const std::vector<Vector4QVL> Pieces = Boxes([Scene](const Base2D& Screen, const BaseComponent& Component) {
    return &Screen == Scene && IsDragButton(Component) && TakesTaps(Screen, Component);
  });
  if (Pieces.empty()) return;
  ++Totals.PuzzleDrags;
  const Vector4QVL Piece = AnyOf(Pieces);
  const Vec2 From = PointIn(Piece);
  const Vec2 Size = platform::Window::GetSize();
  const double Roll = Chance();
  if (Roll < 0.45) {
    // Onto another part of the scene: a slot, a socket, another piece.
    const std::vector<Vector4QVL> Parts =
        Boxes([Scene](const Base2D& Screen, const BaseComponent&) { return &Screen == Scene; });
    DragFromTo(From, PointIn(AnyOf(Parts)), Chance() < 0.6);
  } else if (Roll < 0.75) {
    DragFromTo(From, From + Vec2{Draws.Real(-0.25, 0.25) * Size.x, Draws.Real(-0.25, 0.25) * Size.y}, Chance() < 0.6);
  } else if (Roll < 0.9) {
    // Round the piece's centre, as a dial or a wheel turns.
    const Vec2 Centre = Piece.GetCenter();
    const double Radius = std::max(8.0, From.DistanceTo(Centre));
    const double Start = std::atan2(From.y - Centre.y, From.x - Centre.x);
    const double Sweep = Draws.Real(-1.5, 1.5) * std::numbers::pi;
    const int Moves = Between(4, 16);
    std::vector<Vec2> Arc;
    for (int Move = 0; Move <= Moves; ++Move) {
      const double Angle = Start + Sweep * Move / Moves;
      Arc.push_back(Centre + Vec2{std::cos(Angle), std::sin(Angle)} * Radius);
    }
    DragAlong(Arc, Chance() < 0.6);
  } else {
    DragFromTo(From, AnyPoint(), Chance() < 0.6);
  }
}

void Run::SkipFilm() {
  const CinematicUI* Film = PlayingFilm();
  if (Film == nullptr) return;
  ++Totals.FilmSkips;
  const BaseComponent* Background = Film->BackgroundButton.Get();
  const BaseComponent* Skip = Film->SkipButton.Get();
  if (Background == nullptr || Skip == nullptr) return;
  // Mostly the two taps a player makes: the first shows the skip text, the second skips once the
  // text has faded in. Now and then the first alone, or the second without the first.
  const double Roll = Chance();
  const bool bShowsText = Roll < 0.8;
  const bool bSkips = Roll < 0.6 || Roll >= 0.8;
  if (bShowsText) TapAt(PointIn(Background->GetComponentDimension()), Chance() < 0.6);
  if (bShowsText && bSkips) Step(Between(10, 120));
  if (bSkips) TapAt(PointIn(Skip->GetComponentDimension()), Chance() < 0.6);
}

void Run::Wait() {
  ++Totals.Waits;
  Step(Between(60, 300));
}

void Run::TapHomeIcon() {
  const BaseLevel* Current = Level();
  const InGameUIManager* Interface = Current != nullptr ? Current->InGameUIManagerNode.Get() : nullptr;
  const IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  const BaseComponent* Home = Icons != nullptr ? Icons->HomeButton.Get() : nullptr;
  if (Home == nullptr) return;
  ++Totals.HomeIconTaps;
  const bool bIsWayOut = FindWayOut(*Current).Found == "the home icon";
  const BaseGameScene* Scene = CurrentScene();
  const int SceneNum = Scene != nullptr ? Scene->SceneNum : -1;
  // At its centre, clean taps: what the check vouches for is the icon itself.
  const Vec2 Point = Home->GetComponentDimension().GetCenter();
  const bool bTouch = Chance() < 0.6;
  // The way out the soft-lock check counts on must lead out: the cover closes, then home. A
  // press that an earlier lost release still holds goes unanswered, as on a device; a player
  // taps again.
  constexpr int Attempts = 2;
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    if (bTouch) {
      Send(InputEvent::Touch(InputKind::TouchPress, Point, 0));
      Send(InputEvent::Touch(InputKind::TouchRelease, Point, 0));
    } else {
      Send(InputEvent::Mouse(InputKind::MousePress, Point));
      Send(InputEvent::Mouse(InputKind::MouseRelease, Point));
    }
    if (!bIsWayOut) return;
    for (int Frame = 0; Frame < HomeFrames; ++Frame) {
      Step(1);
      if (!IsInGame()) return;
    }
    if (Attempt == 0) ++Totals.HomeIconRetaps;
  }
  std::ostringstream Text;
  Text << "the home icon took " << Attempts << " taps in scene " << SceneNum << " (seed " << Settings.Seed
       << ") but the game was still in it " << HomeFrames * FrameDelta << " s after each";
  EventProblem = Text.str();
}

void Run::VisitScene() {
  BaseLevel* Current = Level();
  SceneManager* Manager = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  if (Manager == nullptr) return;
  ++Totals.SceneRequests;
  const std::vector<int> Numbers = SceneNumbers();
  const int Registered = AnyOf(Numbers);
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

}  // namespace Monkey
