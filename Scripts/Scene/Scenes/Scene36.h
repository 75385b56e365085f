#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The coffee machine seen close: the lid opens, the coffee goes in, the pot onto its plate, and
// the switch starts the machine and sends the player back to the room. In the dark only a remark
// answers.
class Scene36 : public BaseAct1InteriorScenes {
 public:
  Scene36();

  void Scene36CoffeeMachineButton(const std::string& ComponentID);
  void Scene36CoffeeMachineLid(const std::string& ComponentID);
  void Scene36CoffeePotPlace(const std::string& ComponentID);
  void Scene36CoffeePowerOff(const std::string& ComponentID);
  void Scene36PlayOpenLidSound();

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void LoadLightsOnScene();
  void OpenLid();
};
