#pragma once

#include <string>

#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// The vending machine of Act 2 up close: four buttons, a coin slot, and the one soda it sells
// for the coins, which the player can then look at up close.
class Scene69 : public BaseStoryElementScene {
 public:
  static constexpr int NumButtons = 4;

  Scene69();

  // The four buttons: pressed on "start", released on "end" wherever the finger is.
  void TapButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // The button rule, run on the release of any button.
  void OnTapEnd();
  void CoinSlot(const std::string& ComponentID);
  void AnimateLabelForBadButtonUse();
  void PlayDropSound();
  void DropSodaCan();

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;

  // Once per visit: the remark on buttons pressed without coins.
  bool bHasAnimatedLabelForBadButtonUse = false;
  double AdditionalAnimTime = 0.75;

 protected:
  void Ready() override;

 private:
  void LoadButtons();
  void DeliverSoda();
  void SetButtonsLocked(bool bLocked);
};
