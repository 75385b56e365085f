#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

// The hallway door, with a key stuck in its lock and a ticking clock. Once the lock is picked
// the door leads down to the tunnel, but not into the dark without a light.
class Scene30 : public act1office::TickingClockScene<BaseAct1InteriorScenes> {
 public:
  Scene30();

  // Items dropped on the door or its lock are never used up: a drop counts as a tap.
  void Scene30Door(const std::string& ComponentID);
  void Scene30To139(const std::string& ComponentID);
  void Scene30PlayOpenDoorSound();

 protected:
  void Ready() override;

 private:
  void LoadLitDoor(bool bDoorIsOpen, bool bKeyIsStuck);
  void LoadDarkDoor(bool bDoorIsOpen, bool bKeyIsStuck);
};
