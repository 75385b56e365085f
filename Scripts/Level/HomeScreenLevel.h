#pragma once

#include "Scripts/Level/BaseLevel.h"

class HomeScreenManager;

// The home screen: the common managers and the home music, the interface node above the
// viewport, then the backdrop and the menu; the music starts last.
class HomeScreenLevel : public BaseLevel {
 public:
  void SetupAllManagers() override;
  void LoadHomeUI();

  platform::Ref<HomeScreenManager> HomeScreenManagerNode;
  platform::Ref<platform::Node2D> UIHomeNode;

 protected:
  void EnterTree() override;
};
