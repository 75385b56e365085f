/*
 * Attaches the logo manager last, when the common managers are already in place.
 */
#include "Scripts/Level/CompanyLogoLevel.h"

#include "Scripts/Manager/CompanyLogo/CompanyLogoManager.h"

void CompanyLogoLevel::SetupAllManagers() {
  BaseLevel::SetupAllManagers();
  CompanyLogoManagerNode = AttachManager(std::make_unique<CompanyLogoManager>());
}
