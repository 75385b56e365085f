#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The metal panel beside the electronic door, up close. Its life takes three uses: the complete
// screwdriver takes out its four screws, a tap opens it, and then it leads into the circuit
// puzzle behind it.
class Scene52 : public BaseAct1TunnelScenes {
 public:
  static constexpr int NumScrews = 4;

  Scene52();

  void Scene52Hatch(const std::string& ComponentID);
  // Unscrew step Screw: screws 1 to 4 vanish one after another, then the scene is free again.
  void Scene52UnscrewScrew(int Screw);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void UseOnLockedPanel();
  void OpenPanel();

  bool bIsOpeningPanel = false;
};
