/*
 * Gives the tunnels their light and vent hum on entry, and stops the flashlight's flicker when the
 * player goes home with the power off.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"

void BaseAct1TunnelScenes::Ready() {
  BaseGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.045, 0.015);
  PlayAmbientSound("ambience_vent_01", 0.3, 0.5, 1.0);
}

void BaseAct1TunnelScenes::ExecuteGoingHome() {
  // Runs before the checks, so none of the early returns below can skip the base hook.
  BaseGameScene::ExecuteGoingHome();
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    platform::Log::Line("ERROR: InventoryManagerRef == null in ExecuteGoingHome of " + GetName());
    return;
  }
  // Only the string "no" goes on; any other value leaves the flashlight alone.
  if (Store->GetValueFromMain("1_PowerOn") != platform::Variant("no")) return;
  InGameUIManager* Interface = RequireInGameUIManager("ExecuteGoingHome");
  // A missing interface manager also ends as a null flashlight, so one check covers both.
  FlashlightUI* Flashlight = Interface != nullptr ? Interface->FlashlightUINode.Get() : nullptr;
  if (Flashlight == nullptr) {
    platform::Log::Line("ERROR: FlashlightUINode == null in ExecuteGoingHome of " + GetName());
    return;
  }
  Flashlight->StopFlickeringFlashlight();
}
