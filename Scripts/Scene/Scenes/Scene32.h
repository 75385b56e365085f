#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The corridor behind the entrance room, with its flickering strip lights, the poster and the
// way on to the coffee corner. The fax light shows through while the fax is half printed.
class Scene32 : public BaseAct1InteriorScenes {
 public:
  Scene32();

  void Scene32to33(const std::string& ComponentID);
  void Scene32to50(const std::string& ComponentID);

 protected:
  void Ready() override;
};
