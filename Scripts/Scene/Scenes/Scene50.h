#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The poster in the corridor, with its texts in the player's language. Seen in the dark, it
// is remembered for the hints.
class Scene50 : public BaseAct1InteriorScenes {
 public:
  Scene50();

  void Scene50Poster(const std::string& ComponentID);

 protected:
  void Ready() override;
};
