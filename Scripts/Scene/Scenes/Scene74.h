#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The far side of the gift shop: the books with the furnace handle and the viewfinder.
class Scene74 : public BaseAct2GiftShopScenes {
 public:
  Scene74();

 protected:
  void Ready() override;
};
