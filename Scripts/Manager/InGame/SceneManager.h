#pragma once

#include <cstdint>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Viewport.h"
#include "Scripts/Manager/BaseManager.h"

class BaseGameScene;
class InGameUIManager;
class InventoryManager;

// The in-game level's manager of numbered scenes. It creates scene scripts by number in three
// rotating slots under the level's viewport, cross-fades from the current scene to the next,
// stores the current number as the main store's "Scene", and starts the level with the opening
// cinematic (a new game) or with the stored scene.
//
// Transitions are refused, not queued, while either of two locks is set: the timed lock of a
// transition or of the first load (cleared by its timer, or by UnlockTransition), and the hold of
// a scene during its own sequences (cleared only by that scene, at the latest when it starts to
// leave, so a sequence whose end never comes cannot outlive its scene).
class SceneManager : public BaseManager {
 public:
  static constexpr double StandardTransitionTime = 0.6;
  static constexpr double FirstLoadLockTime = 1.5;

  SceneManager();

  // Changes to the scene with a cross-fade over the transition time (the standard one for a
  // negative time). False when refused: locked, held, or no script for the number.
  bool TransitionScenes(int DestScene, double CustomTransitionTime = -1.0);
  // Whether TransitionScenes would accept the scene now. A number without a script is logged.
  bool CanTransitionTo(int DestScene) const;
  // Loads the current scene without a predecessor and locks for 1.5 seconds.
  void InitializeScene();
  // Fades the current scene out without loading another; NewScene becomes the current number.
  void UnloadScene(int NewScene, double FadeOutMult = 1.0);
  // Creates the scene script in the current slot, as the last child of the viewport.
  void LoadScene(int SceneNum, int CameFromScene = -1);
  // Fades out the scene of the previous slot.
  void ClearScene(double FadeTimeMult = 1.0);
  // The scene of the current slot; null when there is none or it is deleted.
  BaseGameScene* GetCurrentLoadedScene() const;
  // Ignored while transitions are refused; else the current scene's GoBackScene.
  void GoBackScene();
  void ExecuteGoingHome();
  // SolvePuzzle on the current scene when it is a puzzle; a warning otherwise.
  void CallSolvePuzzleOnCurrentScene();

  // True while the timed lock or a scene's hold is set.
  bool IsTransitioning() const;
  // The timed lock by hand (the home icon); the timer also clears it when it runs out.
  void LockTransition();
  void UnlockTransition();
  // A scene's hold. Only the holding scene releases it; a leaving scene holds nothing and cannot
  // take the hold from the scene that replaces it.
  void HoldTransitionsFor(const BaseGameScene& Scene);
  void ReleaseTransitionsFrom(const BaseGameScene& Scene);
  bool IsHeldByScene() const;

  platform::Ref<platform::Timer> TransitionTimerNode;
  platform::Ref<platform::Viewport> RootSceneRef;
  // -1 after the end of the game.
  int CurrentScene = 0;
  double TransitionTime = StandardTransitionTime;
  // The time of the transition in force: scenes fade in over it and out over 0.85 of it.
  double CurrTransitionTime = -1.0;
  // Counts transitions and unloads; the current slot is TransitionAmount modulo 3.
  int64_t TransitionAmount = 0;
  platform::Ref<BaseGameScene> FirstSceneNode;
  platform::Ref<BaseGameScene> SecondSceneNode;
  platform::Ref<BaseGameScene> ThirdSceneNode;
  // The timed lock.
  bool bLockTransition = false;
  platform::Ref<InventoryManager> InventoryManagerRef;
  platform::Ref<InGameUIManager> InGameUIManagerRef;

 protected:
  void Ready() override;

 private:
  platform::Ref<BaseGameScene>& Slot(int64_t Amount);
  const platform::Ref<BaseGameScene>& Slot(int64_t Amount) const;
  // The stored "Scene"; one that names no scene script is replaced by scene 1, stored at once.
  int ReadStoredScene();
  void StartTransitionTimer(double Seconds);
  void StartNewGame();

  platform::Ref<BaseGameScene> SceneHoldingTransitionsRef;
};
