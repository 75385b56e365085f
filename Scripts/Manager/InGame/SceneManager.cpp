/*
 * Keeps one numbered scene on show and swaps it for the next. Ready picks up the level's nodes and
 * starts the opening cinematic or the stored scene; TransitionScenes handles later changes.
 * LoadScene fills the slot chosen by TransitionAmount and ClearScene fades out the slot one step
 * back, so the count must rise before both when one scene replaces another. The timed lock is set
 * before loading, and the timer takes it off.
 */
#include "Scripts/Manager/InGame/SceneManager.h"

#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

using platform::Log;
using platform::Ref;

SceneManager::SceneManager() : BaseManager("SceneManager") {}

void SceneManager::Ready() {
  const BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for SceneManager");
    return;
  }
  InventoryManagerRef = Level->InventoryManagerNode;
  InGameUIManagerRef = Level->InGameUIManagerNode;
  RootSceneRef = Level->RootSceneNode;
  bLockTransition = false;
  CurrentScene = ReadStoredScene();
  // Set before any scene is loaded, since the first scene fades in over this value; the field
  // itself starts at -1.0.
  CurrTransitionTime = TransitionTime;

  TransitionTimerNode = MakeChild<platform::Timer>("TransitionTimerNode", TransitionTime);
  TransitionTimerNode->SetOnTimeout([this] { UnlockTransition(); });

  const bool bIsNewGame = InventoryManagerRef && InventoryManagerRef->GetValueFromMain("Starting").AsBool(false);
  if (bIsNewGame) {
    StartNewGame();
    return;
  }
  InitializeScene();
  if (InGameUIManager* Interface = InGameUIManagerRef.Get()) {
    Interface->FadeOutBlackRectIfNeeded();
  } else {
    Log::Line("ERROR: InGameUIManagerRef == null in Scene Manager! The black cover stays");
  }
}

void SceneManager::StartNewGame() {
  InGameUIManager* Interface = InGameUIManagerRef.Get();
  if (Interface == nullptr) {
    Log::Line("ERROR: InGameUIManagerRef == null in Scene Manager!");
    return;
  }
  CinematicUI* Cinematics = Interface->CinematicUINode.Get();
  if (Cinematics == nullptr) {
    Log::Line("ERROR: CinematicUINode == null in Scene Manager! The opening cinematic cannot start");
    return;
  }
  // The cinematic screen loads the first scene when the cinematic has ended.
  Cinematics->LoadCinematic("cinematic_01");
}

int SceneManager::ReadStoredScene() {
  if (!InventoryManagerRef) {
    Log::Line("ERROR: InventoryManagerRef == null in SceneManager; starting at scene 1");
    return SceneScripts::FirstSceneNum;
  }
  const platform::Variant Stored = InventoryManagerRef->GetValueFromMain("Scene");
  // The integer test comes before AsInt, so a text or null under "Scene" falls through to the
  // repair below. The repaired number is stored, so the next start reads a valid one.
  if (Stored.IsInt() && SceneScripts::HasScript(Stored.AsInt())) return static_cast<int>(Stored.AsInt());
  Log::Line("ERROR: The stored Scene " + Stored.ToDisplayString() + " names no scene script; scene 1 is loaded");
  InventoryManagerRef->SetValueInMain("Scene", SceneScripts::FirstSceneNum);
  return SceneScripts::FirstSceneNum;
}

// The count starts at 0 and this class only raises it, so the default case means remainder 2. A
// slot is reused after three steps: count 4 selects the second slot, as count 1 did.
Ref<BaseGameScene>& SceneManager::Slot(int64_t Amount) {
  switch (Amount % 3) {
    case 0: return FirstSceneNode;
    case 1: return SecondSceneNode;
    default: return ThirdSceneNode;
  }
}

const Ref<BaseGameScene>& SceneManager::Slot(int64_t Amount) const {
  return const_cast<SceneManager*>(this)->Slot(Amount);
}

void SceneManager::StartTransitionTimer(double Seconds) {
  platform::Timer* Timer = TransitionTimerNode.Get();
  if (Timer == nullptr) {
    Log::Line("ERROR: TransitionTimerNode == null in SceneManager; the transition lock stays set");
    return;
  }
  Timer->Start(Seconds);
}

// Locks

bool SceneManager::IsTransitioning() const { return bLockTransition || IsHeldByScene(); }

void SceneManager::LockTransition() { bLockTransition = true; }

void SceneManager::UnlockTransition() { bLockTransition = false; }

void SceneManager::HoldTransitionsFor(const BaseGameScene& Scene) {
  if (Scene.IsLeaving()) {
    Log::Line("WARNING: " + Scene.GetName() + " is leaving and holds no transitions");
    return;
  }
  SceneHoldingTransitionsRef = Ref<BaseGameScene>(const_cast<BaseGameScene*>(&Scene));
}

// The comparison ignores a late release: if scene B has taken the hold since, a release from scene
// A leaves it set.
void SceneManager::ReleaseTransitionsFrom(const BaseGameScene& Scene) {
  if (SceneHoldingTransitionsRef.Get() == &Scene) SceneHoldingTransitionsRef.Reset();
}

bool SceneManager::IsHeldByScene() const {
  const BaseGameScene* Holder = SceneHoldingTransitionsRef.Get();
  return Holder != nullptr && !Holder->IsLeaving();
}

// Scenes

bool SceneManager::CanTransitionTo(int DestScene) const {
  // The locks are tested first, so a request during a transition is refused without a log line,
  // even when its number has no script.
  if (IsTransitioning()) return false;
  if (SceneScripts::HasScript(DestScene)) return true;
  Log::Line("ERROR: TransitionScenes to " + std::to_string(DestScene) + " refused: there is no scene script");
  return false;
}

bool SceneManager::TransitionScenes(int DestScene, double CustomTransitionTime) {
  if (!CanTransitionTo(DestScene)) return false;
  // Only a negative time selects TransitionTime; 0.0 stays 0.0. The first load leaves
  // CurrTransitionTime at 1.5, so the next standard transition finds a difference and brings it
  // back to 0.6.
  const double Time = CustomTransitionTime < 0.0 ? TransitionTime : CustomTransitionTime;
  if (Time != CurrTransitionTime) {
    CurrTransitionTime = Time;
    if (platform::Timer* Timer = TransitionTimerNode.Get()) Timer->SetWaitTime(Time);
  }
  LockTransition();
  // From here on the count names the new scene's slot. Going from 3 to 4, LoadScene fills slot 4 %
  // 3 = 1 and ClearScene fades out slot (4 + 2) % 3 = 0, where the previous scene sits.
  // CurrentScene changes only after LoadScene, because its old value tells the new scene where the
  // player came from.
  ++TransitionAmount;
  LoadScene(DestScene, CurrentScene);
  ClearScene();
  CurrentScene = DestScene;
  // On disk at once, so a game quit during the fade continues here.
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInMain("Scene", DestScene);
  } else {
    Log::Line("ERROR: InventoryManagerRef == null in TransitionScenes; Scene is not stored");
  }
  StartTransitionTimer(CurrTransitionTime);
  return true;
}

void SceneManager::InitializeScene() {
  LockTransition();
  if (CurrentScene == 0) CurrentScene = ReadStoredScene();
  // The scene fades in over the transition time in force now; only then is the lock lengthened.
  LoadScene(CurrentScene);
  CurrTransitionTime = FirstLoadLockTime;
  StartTransitionTimer(FirstLoadLockTime);
}

// Does not ask for the locks, set one or store the number: the main store's "Scene" keeps its
// value. The count must rise first, or ClearScene would look one slot too far back and miss the
// current scene.
void SceneManager::UnloadScene(int NewScene, double FadeOutMult) {
  ++TransitionAmount;
  ClearScene(FadeOutMult);
  CurrentScene = NewScene;
}

void SceneManager::LoadScene(int SceneNum, int CameFromScene) {
  platform::Viewport* Viewport = RootSceneRef.Get();
  if (Viewport == nullptr) {
    Log::Line("ERROR: RootSceneRef == null in SceneManager; scene " + std::to_string(SceneNum) + " is not loaded");
    return;
  }
  std::unique_ptr<BaseGameScene> Scene = SceneScripts::Create(SceneNum);
  if (!Scene) return;
  Scene->CameFromWhichScene = CameFromScene;
  // The scene needs this manager while it enters, which may be before the level holds it.
  Scene->SceneManagerRef = Ref<SceneManager>(this);
  // Taken before the move below, after which Scene is empty and the viewport owns the node.
  // GetCurrentLoadedScene can thus already find the scene while it enters.
  Slot(TransitionAmount) = Ref<BaseGameScene>(Scene.get());
  // Last child: drawn above a scene that is still fading out.
  Viewport->AddChild(std::move(Scene));
}

void SceneManager::ClearScene(double FadeTimeMult) {
  // Adding 2 is one step back modulo 3 without a negative operand: count 3 gives slot 2.
  BaseGameScene* Previous = Slot(TransitionAmount + 2).Get();
  if (Previous != nullptr && !Previous->bSceneIsDeleted) Previous->FadeOutScene(true, FadeTimeMult);
}

BaseGameScene* SceneManager::GetCurrentLoadedScene() const {
  BaseGameScene* Current = Slot(TransitionAmount).Get();
  return Current != nullptr && !Current->bSceneIsDeleted ? Current : nullptr;
}

void SceneManager::GoBackScene() {
  if (IsTransitioning()) return;
  if (BaseGameScene* Current = GetCurrentLoadedScene()) Current->GoBackScene();
}

// Unlike GoBackScene, this is not refused while a lock is set, so it still works after
// LockTransition was called by hand.
void SceneManager::ExecuteGoingHome() {
  if (BaseGameScene* Current = GetCurrentLoadedScene()) Current->ExecuteGoingHome();
}

void SceneManager::CallSolvePuzzleOnCurrentScene() {
  BaseGameScene* Current = GetCurrentLoadedScene();
  if (Current == nullptr) {
    Log::Line("WARNING: CurrentLoadedScene == null in SceneManager");
    return;
  }
  auto* Puzzle = dynamic_cast<BasePuzzleGameScene*>(Current);
  // Both tests must pass: the cast supplies the pointer for SolvePuzzle, and IsClass asks the
  // scene itself.
  if (Puzzle == nullptr || !Current->IsClass("BasePuzzleGameScene")) {
    Log::Line("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene! in SceneManager");
    return;
  }
  Puzzle->SolvePuzzle();
}
