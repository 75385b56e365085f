#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The station's entrance room: the office door, which opens on the first tap and leads into the
// office on the next, the way further in, and the door back out to the grounds.
class Scene25 : public BaseAct1InteriorScenes {
 public:
  Scene25();

  void Scene25To37(const std::string& ComponentID);
  // Out through the front door, which shuts behind the ranger.
  void GoBackScene() override;
  void PlayDoorSound();
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void LoadLitRoom();
  void LoadDarkRoom();
  void OpenOfficeDoor();
};
