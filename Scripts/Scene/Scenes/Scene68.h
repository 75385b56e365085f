#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The back room off the gift-shop hall: the humming vending machine and the locked gift-shop
// door. The key from the storm drain unlocks the door, the next tap opens it with a short
// cross-fade, the one after leads into the gift shop.
class Scene68 : public BaseAct2InteriorScenes {
 public:
  static constexpr double DoorFadeTime = 0.5;

  Scene68();

  void Scene68To70(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void OpenDoor();
};
