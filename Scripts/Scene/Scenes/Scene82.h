#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The approach to the visitor centre: the stairs up to the entrance, the storm drain beside them
// and the mailbox in view; dust blows in from above.
class Scene82 : public BaseAct2ExteriorScenes {
 public:
  Scene82();

  void Scene82To83(const std::string& ComponentID);

 protected:
  void Ready() override;
};
