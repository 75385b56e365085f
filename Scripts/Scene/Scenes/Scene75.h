#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The book display of the gift shop, with the furnace handle left lying on it.
class Scene75 : public BaseAct2GiftShopScenes {
 public:
  Scene75();

  void Scene75Books(const std::string& ComponentID);
  void Scene75FurnaceHandle(const std::string& ComponentID);

 protected:
  void Ready() override;
};
