#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The gift shop's sales room, seen from its door: the shelf side and the far side of the shop
// lie ahead, and the room shows what has been taken or opened in them.
class Scene70 : public BaseAct2GiftShopScenes {
 public:
  Scene70();

 protected:
  void Ready() override;
};
