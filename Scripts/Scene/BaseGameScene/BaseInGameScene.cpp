#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;

BaseInGameScene::BaseInGameScene(std::string NodeName) : BaseContainerScene(std::move(NodeName)) {}

void BaseInGameScene::Ready() {
  BaseContainerScene::Ready();
  SetupAllManagers();
  SetScreenOffsetForHighAR();
}

void BaseInGameScene::SetupAllManagers() {
  BaseContainerScene::SetupAllManagers();
  const BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) return;
  // The scene manager hands itself to each location it creates, which may happen while the
  // level is still attaching the manager: an empty level member does not undo that.
  if (Level->SceneManagerNode) SceneManagerRef = Level->SceneManagerNode;
  InGameUIManagerRef = Level->InGameUIManagerNode;
}

SceneManager* BaseInGameScene::RequireSceneManager(std::string_view Operation) {
  if (!SceneManagerRef) {
    if (const BaseLevel* Level = BaseLevel::Of(*this)) SceneManagerRef = Level->SceneManagerNode;
  }
  SceneManager* Scenes = SceneManagerRef.Get();
  if (Scenes == nullptr) Log::Line("ERROR: SceneManagerRef == null in " + std::string(Operation) + " of " + GetName());
  return Scenes;
}

InGameUIManager* BaseInGameScene::RequireInGameUIManager(std::string_view Operation) {
  if (!InGameUIManagerRef) {
    if (const BaseLevel* Level = BaseLevel::Of(*this)) InGameUIManagerRef = Level->InGameUIManagerNode;
  }
  InGameUIManager* Interface = InGameUIManagerRef.Get();
  if (Interface == nullptr) {
    Log::Line("ERROR: InGameUIManagerRef == null in " + std::string(Operation) + " of " + GetName());
  }
  return Interface;
}

void BaseInGameScene::ExecuteGoingHome() { Log::Line("ExecuteGoingHome called on " + GetName()); }

void BaseInGameScene::HandleResize() {
  SetScreenOffsetForHighAR();
  BaseContainerScene::HandleResize();
}

void BaseInGameScene::SetScreenOffsetForHighAR() {
  if (bDidOverrideOffsetOrShift) {
    Log::Line("bDidOverrideOffsetOrShift true");
    return;
  }
  const ScreenManager* Screens = RequireScreenManager("SetScreenOffsetForHighAR");
  if (Screens == nullptr) return;
  if (Screens->ScreenAR > ScreenManager::VisibleAR) {
    const double Widest = std::clamp(Screens->ScreenAR, ScreenManager::VisibleAR, ScreenManager::MaxAR);
    const double Amount = (Widest - ScreenManager::VisibleAR) / (ScreenManager::MaxAR - ScreenManager::VisibleAR);
    ScreenOffsetYBias = 1.0 + Amount * (HighARMaxOffsetBiasY - 1.0);
    ScreenGlobalShiftX = Amount * HighARMaxGlobalShiftX;
    ScreenGlobalShiftY = Amount * HighARMaxGlobalShiftY;
  } else {
    ScreenOffsetYBias = 1.0;
    ScreenGlobalShiftX = 0.0;
    ScreenGlobalShiftY = 0.0;
  }
}
