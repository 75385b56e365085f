/*
 * Adds the credits manager once the common managers are attached.
 */
#include "Scripts/Level/CreditsLevel.h"

#include "Scripts/Manager/Credits/CreditsManager.h"

void CreditsLevel::SetupAllManagers() {
  BaseLevel::SetupAllManagers();
  CreditsManagerNode = AttachManager(std::make_unique<CreditsManager>());
}
