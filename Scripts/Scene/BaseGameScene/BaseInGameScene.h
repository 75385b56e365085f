#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Scene/BaseContainerScene.h"

class InGameUIManager;
class InventoryUI;

// The base of everything that lives in the in-game level: the locations and the in-game
// interface screens. It adds the two managers that exist only in game and the wide-screen
// layout: on windows wider than 16:9 a scene keeps less of its vertical overflow and moves
// right, growing linearly up to the limits below at aspect 2.0.
class BaseInGameScene : public BaseContainerScene {
 public:
  explicit BaseInGameScene(std::string NodeName = "BaseInGameScene");

  // The references of every screen, then the scene manager and the in-game UI manager.
  void SetupAllManagers() override;
  // The trace line only; the scene manager calls it on the current location on the way home.
  virtual void ExecuteGoingHome();
  // The wide-screen rule first, then the components are laid out with it.
  void HandleResize() override;
  // Sets the vertical bias and the shifts from the window's aspect ratio, unless the screen
  // fixed its own (bDidOverrideOffsetOrShift).
  void SetScreenOffsetForHighAR();

  // A message on the message label for AnimTime seconds, in the game's language rules: English
  // players read NewText; the others read TextForNotEnglish when it is given, NewText (usually
  // a translation key) when it is empty, and nothing when it is "none" or the message is for
  // English only.
  void AnimateMainLabel(const std::string& NewText, double AnimTime, const std::string& TextForNotEnglish = "",
                        bool bAnimateForEnglishOnly = false);
  // One of the remarks "BADITEMUSAGE_1" to "BADITEMUSAGE_6", at random, in every language.
  void AnimateMainLabelForBadItemUsage();

  // Inventory shorthand, forwarded to the in-game UI manager's inventory. The selected (or
  // dropped) item's name, or none.
  std::optional<std::string> GetSelectedItemString();
  void RemoveSelectedItem();
  void RemoveItemNamed(const std::string& ItemName);
  // False while the inventory is locked or animating; nothing is added then.
  bool TakeItem(const std::string& ItemName);

  platform::Ref<InGameUIManager> InGameUIManagerRef;
  double HighARMaxOffsetBiasY = 0.8;
  double HighARMaxGlobalShiftX = 0.035;
  double HighARMaxGlobalShiftY = 0.0;
  static constexpr double BadItemUsageTime = 3.8;

 protected:
  void Ready() override;

  // Managers built after this screen are read from the level when first needed. Null, with an
  // error line naming the operation, when the level has none.
  SceneManager* RequireSceneManager(std::string_view Operation);
  InGameUIManager* RequireInGameUIManager(std::string_view Operation);
  // The in-game UI manager's inventory, or null with one error line naming the operation.
  InventoryUI* RequireInventory(std::string_view Operation);
};
