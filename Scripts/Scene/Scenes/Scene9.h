#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/Act0CloseUpScene.h"

// The living-room couch, seen close: a cushion that hides the car keys, and a newspaper that
// opens full screen. Moving the cushion shows the keys; the next tap takes them.
class Scene9 : public Act0CloseUpScene {
 public:
  Scene9();

  void Scene9Cushion(const std::string& ComponentID);
  void Scene9CarKeys(const std::string& ComponentID);
  // The end of the moved couch's fade lets the player leave again.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  bool bIsMovingCushion = false;

 protected:
  void Ready() override;

 private:
  bool IsCushionMoved() const;
  bool AreKeysUnderCushion() const;
};
