#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The end of the hallway: the electronically locked door to the archival room and the metal
// panel beside it, behind which lies the circuit that unlocks the door.
class Scene44 : public BaseAct1TunnelScenes {
 public:
  Scene44();

  void Scene44To52(const std::string& ComponentID);
  void Scene44Door(const std::string& ComponentID);
  void Scene44OpenDoor();
  void Scene44AnimateOpenDoor();
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void LoadLitPictures(const std::string& Panel, const std::string& Language);
  void LoadDarkPictures(const std::string& Panel, const std::string& Language);
  void FinishOpeningDoor();

  bool bIsOpeningDoor = false;
};
