/*
 * Gives puzzle scenes a switch for the icon bar's reset button and a way to store their integer
 * state through the inventory manager, on top of the navigation and fades of the numbered scene.
 */
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

BasePuzzleGameScene::BasePuzzleGameScene(std::string NodeName) : BaseGameScene(std::move(NodeName)) {
  bUseMaxFPS = false;
}

bool BasePuzzleGameScene::IsClass(std::string_view Name) const {
  return Name == "BasePuzzleGameScene" || BaseGameScene::IsClass(Name);
}

std::string BasePuzzleGameScene::GetClass() const { return "BasePuzzleGameScene"; }

// Only logs; no puzzle state changes here.
void BasePuzzleGameScene::SolvePuzzle() { platform::Log::Line("Solve puzzle called on " + GetName()); }

void BasePuzzleGameScene::ShowHideResetButton(bool bShouldHideResetButton) {
  InGameUIManager* Interface = RequireInGameUIManager("ShowHideResetButton");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) {
    platform::Log::Line("ERROR: IconUINode == null, " + GetName() + " cannot show or hide the reset button");
    return;
  }
  // True hides the button and false shows it.
  Icons->ShowHideResetButton(bShouldHideResetButton);
}

void BasePuzzleGameScene::SavePuzzleIntegers(std::string_view Prefix, const std::vector<int>& Values, int FirstNumber) {
  InventoryManager* Store = InventoryManagerRef.Get();
  // Without a store nothing is written, and since the method returns nothing, the caller learns of
  // it only through the log.
  if (Store == nullptr) {
    platform::Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot save its state");
    return;
  }
  // The whole vector is handed over in its order, with Prefix and FirstNumber unchanged, so
  // reading the state back needs the same two values.
  PuzzleSaveValues::WriteIntegers(*Store, Prefix, Values, FirstNumber);
}
