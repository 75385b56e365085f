#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The kiosk's map board close up; on the touch layout the picture sits further left.
class Scene89 : public BaseAct2ExteriorScenes {
 public:
  static constexpr double MobileOffsetBiasX = 0.35;
  static constexpr double MobileGlobalShiftX = 0.01;

  Scene89();

 protected:
  void Ready() override;
};
