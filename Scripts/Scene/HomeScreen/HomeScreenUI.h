#pragma once

#include "Scripts/Scene/GeneralUI/BaseUIScene.h"

// The home menu layer, drawn above the backdrop. It sets the translation locale from the
// configured language when it starts.
class HomeScreenUI : public BaseUIScene {
 public:
  HomeScreenUI() : BaseUIScene("HomeScreenUI") {}

 protected:
  void Ready() override;
};
