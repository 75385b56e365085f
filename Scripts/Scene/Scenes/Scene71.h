#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

// The shelf side of the gift shop with the quartz crystal; on to the fish display and the cash
// register.
class Scene71 : public BaseAct2GiftShopScenes {
 public:
  Scene71();

  void TapOnShelf(const std::string& ComponentID);
  void TapOnGemstone(const std::string& ComponentID);

  // The room's horizontal layout on touch devices: narrow windows keep less of the picture's
  // overflow.
  static constexpr double NarrowARLimit = 1.5;
  static constexpr double NarrowOffsetXBias = 0.15;
  static constexpr double WideOffsetXBias = 0.4;
  static constexpr double TouchGlobalShiftX = -0.015;

 protected:
  void Ready() override;
};
