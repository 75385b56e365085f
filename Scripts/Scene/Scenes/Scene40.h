#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The tunnel entrance with the electrical box on the wall. The way out of the tunnel: leaving it
// backwards in the dark ends the flashlight's flicker.
class Scene40 : public BaseAct1TunnelScenes {
 public:
  Scene40();

  void GoBackScene() override;
  // Straight to the fuse-box puzzle while the power is on, else to the box up close.
  void Scene40To41(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void LoadLitRoom();
  void LoadDarkRoom();
};
