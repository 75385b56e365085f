#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The cash register of the gift shop: closed, it leads to its keypad; opened there, it holds
// coins and the viewfinder disc.
class Scene73 : public BaseAct2GiftShopScenes {
 public:
  Scene73();

  void TapOnCashRegister(const std::string& ComponentID);
  void TapOnBase(const std::string& ComponentID);
  void TapOnCoins(const std::string& ComponentID);
  void TapOnViewfinderDisc(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void LoadOpenRegister();
  void LoadClosedRegister();
};
