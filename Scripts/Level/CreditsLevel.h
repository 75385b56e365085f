#pragma once

#include "Scripts/Level/BaseLevel.h"

class CreditsManager;

// Entered when the last cinematic ends: the common managers, then the credits screen.
class CreditsLevel : public BaseLevel {
 public:
  void SetupAllManagers() override;

  platform::Ref<CreditsManager> CreditsManagerNode;
};
