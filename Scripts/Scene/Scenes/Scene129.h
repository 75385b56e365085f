#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// The note with a pinned photograph in the Act 3 washroom, read up close.
class Scene129 : public BaseStoryElementScene {
 public:
  Scene129();

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;

 protected:
  void Ready() override;
};
