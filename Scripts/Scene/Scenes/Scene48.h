#pragma once

#include "Scripts/Scene/BaseGameScene/BaseScrollableStoryElementScene.h"

// The missing-person report pinned in the archival room: a document taller than the screen,
// dragged up and down.
class Scene48 : public BaseScrollableStoryElementScene {
 public:
  Scene48();

 protected:
  void Ready() override;
};
