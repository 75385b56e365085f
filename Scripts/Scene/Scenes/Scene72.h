#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The mounted fish on the wall of the gift shop, with its plaque.
class Scene72 : public BaseAct2GiftShopScenes {
 public:
  Scene72();

  void TapOnFish(const std::string& ComponentID);

 protected:
  void Ready() override;
};
