#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The car park where Act 2 begins, with the ranger's car, the kiosk cupboard and the mailbox in
// view and a branch swaying at the top right.
class Scene81 : public BaseAct2ExteriorScenes {
 public:
  Scene81();

 protected:
  void Ready() override;

 private:
  void LoadBranch();
};
