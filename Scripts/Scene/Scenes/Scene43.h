#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The tunnel's side room: the screwdriver bit on the floor and a clue carved into the wood.
class Scene43 : public BaseAct1TunnelScenes {
 public:
  Scene43();

  void Scene43PuzzleClue(const std::string& ComponentID);
  void Scene43ScrewdriverBit(const std::string& ComponentID);

 protected:
  void Ready() override;
};
