#pragma once

#include "Scripts/Level/BaseLevel.h"

class CompanyLogoManager;

// The start level: the common managers, then the logo screen.
class CompanyLogoLevel : public BaseLevel {
 public:
  void SetupAllManagers() override;

  platform::Ref<CompanyLogoManager> CompanyLogoManagerNode;
};
