/*
 * Builds the in-game interface under the level's interface node and controls the black cover and
 * the locking of input around it. Ready fetches the level's references and then attaches every
 * screen in a fixed order, since some are positioned by or connected to screens made before them.
 * The cover methods hand the fade to the overlay and put the follow-up, enabling input or going
 * home, on a separate delay. That follow-up does not wait for a signal from the overlay, so both
 * timings rest on BlackRectFadeInTime.
 */
#include "Scripts/Manager/InGame/InGameUIManager.h"

#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/FlashUI.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"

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
  // Both references must be set before AttachAllUINodes, which builds under the first and consults
  // the second about tooltips.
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
  FlashlightUINode = Interface->AddChild(std::make_unique<FlashlightUI>());
  FlashUINode = Interface->AddChild(std::make_unique<FlashUI>());
  LabelUINode = Interface->AddChild(std::make_unique<LabelUI>());
  LabelUINode->SetZIndex(LabelUI::DrawOrder);
  CombineUINode = Interface->AddChild(std::make_unique<CombineUI>());
  InventoryUINode = Interface->AddChild(std::make_unique<InventoryUI>());
  IconUINode = Interface->AddChild(std::make_unique<IconUI>());
  // The combine window (and the inventory after it) are drawn above the icon bar.
  if (CombineUI* Combine = CombineUINode.Get()) Combine->RaiseToTop();
  if (InventoryUI* Inventory = InventoryUINode.Get()) Inventory->RaiseToTop();
  CameraUINode = Interface->AddChild(std::make_unique<CameraUI>());
  // The camera screen is handed the inventory, so the inventory has to be created earlier.
  if (CameraUI* Camera = CameraUINode.Get()) Camera->SetReferenceToInventoryStack(InventoryUINode);
  AlbumUINode = Interface->AddChild(std::make_unique<AlbumUI>());
  CinematicUINode = Interface->AddChild(std::make_unique<CinematicUI>());
  // When tooltips are not wanted the reference is left unset, so code that uses it has to test it.
  if (ShouldBuildTooltips()) PromptTooltipUINode = Interface->AddChild(std::make_unique<PromptTooltipUI>());
  PromptPuzzleSkipUINode = Interface->AddChild(std::make_unique<PromptPuzzleSkipUI>());
  if (CombineUI* Combine = CombineUINode.Get()) Combine->SetPositionAndSizeOfCombineElements();
  IconUINode->SetPositionAndSizeOfUIElements();
  ObjectiveUINode = Interface->AddChild(std::make_unique<ObjectiveUI>());
  HintUINode = Interface->AddChild(std::make_unique<HintUI>());
  // The labels are placed by the hint and home buttons, so this follows the layout of the icon bar
  // and is skipped if either button is missing.
  if (IconUINode && LabelUINode && IconUINode->HintButton && IconUINode->HomeButton) {
    LabelUINode->SetPositionAndSizeOfLabels(*IconUINode->HintButton, *IconUINode->HomeButton);
  }
  IconUINode->SetupCameraRef();
  // Attached last; until then RequireOverlay answers null and logs an error.
  OverlayUINode = Interface->AddChild(std::make_unique<OverlayUI>());
}

// Callers must test the result: a missing overlay is logged with the operation's name, and the
// fade is then skipped.
OverlayUI* InGameUIManager::RequireOverlay(const char* Operation) const {
  OverlayUI* Overlay = OverlayUINode.Get();
  if (Overlay == nullptr) Log::Line(std::string("ERROR: OverlayUINode == null in InGameUIManager (") + Operation + ")");
  return Overlay;
}

void InGameUIManager::FadeBlackRect(bool bFadeIn) { FadeBlackRect(bFadeIn, BlackRectFadeInTime); }

// Only fades: unlike FadeInBlackRect and FadeOutBlackRect, it schedules no level change and no
// unlocking.
void InGameUIManager::FadeBlackRect(bool bFadeIn, double AnimTime) {
  OverlayUI* Overlay = RequireOverlay("FadeBlackRect");
  if (Overlay == nullptr) return;
  if (bFadeIn) {
    Overlay->FadeInBlackRect(AnimTime);
  } else {
    Overlay->FadeOutBlackRect(AnimTime);
  }
}

// The multiplier stretches only the wait before input returns, not the fade itself. With a fade
// time of 2 seconds the wait is 2.1, and a multiplier of 0.5 makes it 1.05.
void InGameUIManager::FadeOutBlackRect(bool bEnableInteractionOfComponents, double FadeTimeMult) {
  if (OverlayUI* Overlay = RequireOverlay("FadeOutBlackRect")) Overlay->FadeOutBlackRect(BlackRectFadeInTime);
  if (!bEnableInteractionOfComponents) return;
  // Scheduled even when the overlay is missing, so a failed fade does not leave the components
  // locked.
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, BlackRectFadeInTime * AfterCoverShare * FadeTimeMult,
                [this] { EnableInteractionOfAllInGameComponents(); });
  }
}

// Each part is handled on its own, so a missing one is logged and the others are still locked.
void InGameUIManager::DisableInteractionOfAllInGameComponents() {
  if (CombineUI* Combine = CombineUINode.Get()) {
    Combine->DisableInteractionOfComponents();
  } else {
    Log::Line("ERROR: CombineUINode == null in DisableInteractionOfAllInGameComponents");
  }
  // The inventory's arrows stay usable.
  if (InventoryUI* Inventory = InventoryUINode.Get()) {
    Inventory->EndDragsForLock();
    Inventory->DisableInteractionOfComponents({"InventoryArrowUp", "InventoryArrowDown"});
  } else {
    Log::Line("ERROR: InventoryUINode == null in DisableInteractionOfAllInGameComponents");
  }
  if (IconUI* Icons = IconUINode.Get()) {
    Icons->DisableInteractionOfComponents();
  } else {
    Log::Line("ERROR: IconUINode == null in DisableInteractionOfAllInGameComponents");
  }
}

// Covers the inventory and the icon bar; the combine window is not touched here.
void InGameUIManager::EnableInteractionOfAllInGameComponents() {
  if (InventoryUI* Inventory = InventoryUINode.Get()) {
    Inventory->EnableInteractionOfComponents();
    // Follows the enabling, so the arrows' alphas are set again once the inventory's components
    // are back on.
    Inventory->SetInventoryArrowImageAlphas();
  } else {
    Log::Line("ERROR: InventoryUINode == null in EnableInteractionOfAllInGameComponents");
  }
  if (IconUI* Icons = IconUINode.Get()) {
    Icons->EnableInteractionOfAllNeededComponents();
  } else {
    Log::Line("ERROR: IconUINode == null in EnableInteractionOfAllInGameComponents");
  }
}

bool InGameUIManager::ShouldBuildTooltips() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in InGameUIManager; no tooltips");
    return false;
  }
  // Both conditions must hold: the game is marked as starting and no playthrough is counted yet.
  // The fallbacks lean towards no tooltips, as false fails the first test and -1 can never equal
  // 0.
  return Store->GetValueFromMain("Starting").AsBool(false) &&
         Store->GetValueFromConfig("NumberOfPlaythroughs").AsInt(-1) == 0;
}

// As in FadeOutBlackRect, the multiplier affects only the wait. The change to the home level is
// scheduled even if there is no overlay to fade.
void InGameUIManager::FadeInBlackRect(double FadeTimeMult) {
  if (OverlayUI* Overlay = RequireOverlay("FadeInBlackRect")) Overlay->FadeInBlackRect(BlackRectFadeInTime);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, BlackRectFadeInTime * AfterCoverShare * FadeTimeMult, [this] { TransitionToHome(); });
  }
}

void InGameUIManager::FadeOutBlackRectIfNeeded() {
  if (platform::SceneTree* Tree = GetTree()) {
    // Starts the fade only after this wait, and the wait for input inside FadeOutBlackRect begins
    // after it, so the two add up.
    Tree->Delay(this, BlackRectTimeUntilFadeStarts, [this] { FadeOutBlackRect(); });
  }
}

void InGameUIManager::TransitionToHome() {
  // Does nothing once the manager has left the tree.
  if (platform::SceneTree* Tree = GetTree()) Tree->ChangeLevel(LevelNames::Home);
}
