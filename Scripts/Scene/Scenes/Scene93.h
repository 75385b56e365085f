#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// The note beside the fax machine in the Act 2 office, read up close.
class Scene93 : public BaseStoryElementScene {
 public:
  Scene93();

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;

 protected:
  void Ready() override;
};
