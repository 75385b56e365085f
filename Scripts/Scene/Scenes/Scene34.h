#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The cabinet with the coffee, and a notice on the wall beside it. Only reached with light.
class Scene34 : public BaseAct1InteriorScenes {
 public:
  static constexpr double DoorTimeFactor = 1.5;

  Scene34();

  void Scene34CabinetDoor(const std::string& ComponentID);
  void Scene34CabinetBackground(const std::string& ComponentID);
  void Scene34Coffee(const std::string& ComponentID);
  void Scene34To49(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void LoadOpenCabinetAreas();
  void LoadCoffee();
};
