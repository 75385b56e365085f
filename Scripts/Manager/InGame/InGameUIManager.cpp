#include "Scripts/Manager/InGame/InGameUIManager.h"

#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"

using platform::Log;

namespace {

// The home screen comes a little after the cover has closed.
constexpr double AfterCoverShare = 1.05;

}  // namespace

InGameUIManager::InGameUIManager() : BaseManager("InGameUIManager") {}

void InGameUIManager::Ready() {
  const BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for InGameUIManager");
    return;
  }
  UINodeRef = Level->UINode;
  InventoryManagerRef = Level->InventoryManagerNode;
  AttachAllUINodes();
}

void InGameUIManager::AttachAllUINodes() {
  platform::Node2D* Interface = UINodeRef.Get();
  if (Interface == nullptr) {
    Log::Line("ERROR: UINodeRef == null in InGameUIManager; no interface is built");
    return;
  }
  CameraUINode = Interface->AddChild(std::make_unique<CameraUI>());
  AlbumUINode = Interface->AddChild(std::make_unique<AlbumUI>());
  CinematicUINode = Interface->AddChild(std::make_unique<CinematicUI>());
  PromptPuzzleSkipUINode = Interface->AddChild(std::make_unique<PromptPuzzleSkipUI>());
  ObjectiveUINode = Interface->AddChild(std::make_unique<ObjectiveUI>());
  HintUINode = Interface->AddChild(std::make_unique<HintUI>());
  OverlayUINode = Interface->AddChild(std::make_unique<OverlayUI>());
}

OverlayUI* InGameUIManager::RequireOverlay(const char* Operation) const {
  OverlayUI* Overlay = OverlayUINode.Get();
  if (Overlay == nullptr) Log::Line(std::string("ERROR: OverlayUINode == null in InGameUIManager (") + Operation + ")");
  return Overlay;
}

void InGameUIManager::FadeBlackRect(bool bFadeIn) { FadeBlackRect(bFadeIn, BlackRectFadeInTime); }

void InGameUIManager::FadeBlackRect(bool bFadeIn, double AnimTime) {
  OverlayUI* Overlay = RequireOverlay("FadeBlackRect");
  if (Overlay == nullptr) return;
  if (bFadeIn) {
    Overlay->FadeInBlackRect(AnimTime);
  } else {
    Overlay->FadeOutBlackRect(AnimTime);
  }
}

void InGameUIManager::FadeOutBlackRect() {
  if (OverlayUI* Overlay = RequireOverlay("FadeOutBlackRect")) Overlay->FadeOutBlackRect(BlackRectFadeInTime);
}

void InGameUIManager::FadeInBlackRect(double FadeTimeMult) {
  if (OverlayUI* Overlay = RequireOverlay("FadeInBlackRect")) Overlay->FadeInBlackRect(BlackRectFadeInTime);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, BlackRectFadeInTime * AfterCoverShare * FadeTimeMult, [this] { TransitionToHome(); });
  }
}

void InGameUIManager::FadeOutBlackRectIfNeeded() {
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, BlackRectTimeUntilFadeStarts, [this] { FadeOutBlackRect(); });
  }
}

void InGameUIManager::TransitionToHome() {
  if (platform::SceneTree* Tree = GetTree()) Tree->ChangeLevel(LevelNames::Home);
}
