#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

// The colleague's office: the locker, the desk with the coffee pot and a ticking wall clock.
class Scene37 : public act1office::TickingClockScene<BaseAct1InteriorScenes> {
 public:
  Scene37();

  void Scene37To38(const std::string& ComponentID);
  void Scene37To39(const std::string& ComponentID);
  // Going back to the entrance room also silences the strip lights.
  void GoBackScene() override;

 protected:
  void Ready() override;
};
