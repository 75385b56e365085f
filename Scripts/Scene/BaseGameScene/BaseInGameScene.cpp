/*
 * Connects a screen to the in-game level and offers scenes short calls for messages and the
 * inventory. SetupAllManagers copies the managers from the level, and the Require helpers fill in
 * later what was still empty then, so most calls go through them and stop quietly after one error
 * line when nothing is found. The wide-screen offsets are worked out on entry and again on each
 * resize, before the components are laid out.
 */
#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/LabelLayout.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"

using platform::Log;

BaseInGameScene::BaseInGameScene(std::string NodeName) : BaseContainerScene(std::move(NodeName)) {}

void BaseInGameScene::Ready() {
  BaseContainerScene::Ready();
  // The managers are fetched before the offsets, which need the screen manager for the aspect
  // ratio.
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
  // This reference is taken even when the level's member is still empty; RequireInGameUIManager
  // then asks the level again at first use.
  InGameUIManagerRef = Level->InGameUIManagerNode;
}

SceneManager* BaseInGameScene::RequireSceneManager(std::string_view Operation) {
  // The level is asked only while the reference is empty. Once found, the manager is kept and
  // later calls skip the lookup.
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
    // Amount runs from 0 at the visible aspect ratio to 1 at the maximum; a window of 2.2 is
    // clamped to 2.0 and gives 1. With the default limits that means a bias of 1 + 1 * (0.8 - 1) =
    // 0.8 and a shift of 0.035 to the right; halfway, at 0.5, they are 0.9 and 0.0175.
    const double Amount = (Widest - ScreenManager::VisibleAR) / (ScreenManager::MaxAR - ScreenManager::VisibleAR);
    ScreenOffsetYBias = 1.0 + Amount * (HighARMaxOffsetBiasY - 1.0);
    ScreenGlobalShiftX = Amount * HighARMaxGlobalShiftX;
    ScreenGlobalShiftY = Amount * HighARMaxGlobalShiftY;
  } else {
    // The neutral values are written out again because a resize may bring a wide window back to a
    // narrow shape.
    ScreenOffsetYBias = 1.0;
    ScreenGlobalShiftX = 0.0;
    ScreenGlobalShiftY = 0.0;
  }
}

void BaseInGameScene::AnimateMainLabel(const std::string& NewText, double AnimTime, const std::string& TextForNotEnglish,
                                       bool bAnimateForEnglishOnly) {
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Without an inventory manager the language is taken to be English, so NewText is what the rules
  // work on.
  const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string("English");
  const std::optional<std::string> Shown =
      LabelLayout::ChooseMessage(NewText, TextForNotEnglish, Language, bAnimateForEnglishOnly);
  // A message that is not meant for this language ends here, before the label is looked up, and so
  // logs no error.
  if (!Shown) return;
  InGameUIManager* Interface = RequireInGameUIManager("AnimateMainLabel");
  if (Interface == nullptr) return;
  LabelUI* Label = Interface->LabelUINode.Get();
  if (Label == nullptr) {
    Log::Line("ERROR: LabelUINode == null in AnimateMainLabel of " + GetName());
    return;
  }
  Label->AnimateLabel(*Shown, AnimTime);
}

void BaseInGameScene::AnimateMainLabelForBadItemUsage() {
  // The range ends at 7.0 so that each remark gets an interval of the same width: a draw of 3.7 is
  // floored to 3 and shows "BADITEMUSAGE_3". The clamp turns a draw of exactly 7.0 into 6, for
  // which a remark exists.
  const double Draw = platform::Random::Global().Real(1.0, 7.0);
  const int Remark = std::clamp(static_cast<int>(std::floor(Draw)), 1, 6);
  AnimateMainLabel("BADITEMUSAGE_" + std::to_string(Remark), BadItemUsageTime);
}

InventoryUI* BaseInGameScene::RequireInventory(std::string_view Operation) {
  InGameUIManager* Interface = RequireInGameUIManager(Operation);
  // RequireInGameUIManager has already logged this case, so no second line is written.
  if (Interface == nullptr) return nullptr;
  InventoryUI* Inventory = Interface->InventoryUINode.Get();
  if (Inventory == nullptr) Log::Line("ERROR: InventoryUINode == null in " + std::string(Operation) + " of " + GetName());
  return Inventory;
}

std::optional<std::string> BaseInGameScene::GetSelectedItemString() {
  const InventoryUI* Inventory = RequireInventory("GetSelectedItemString");
  // No selection and no inventory both come back as an empty optional; only the log tells them
  // apart.
  return Inventory != nullptr ? Inventory->GetSelectedItemString() : std::nullopt;
}

void BaseInGameScene::RemoveSelectedItem() {
  if (InventoryUI* Inventory = RequireInventory("RemoveSelectedItem")) Inventory->RemoveSelectedItem();
}

void BaseInGameScene::RemoveItemNamed(const std::string& ItemName) {
  if (InventoryUI* Inventory = RequireInventory("RemoveItemNamed")) Inventory->RemoveItemNamed(ItemName);
}

bool BaseInGameScene::TakeItem(const std::string& ItemName) {
  InventoryUI* Inventory = RequireInventory("TakeItem");
  // False also when there is no inventory. Callers should test the result before they remove the
  // item from the scene.
  return Inventory != nullptr && Inventory->TakeItem(ItemName);
}
