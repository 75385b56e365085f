#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The electrical box up close. In the dark the fuse-box key unlocks it, the next tap opens it
// with a short animation, and from then on the box leads into the fuse-box puzzle.
class Scene41 : public BaseAct1TunnelScenes {
 public:
  Scene41();

  // Handler of both box areas, the door and its lock.
  void Scene40FuseBox(const std::string& ComponentID);
  void Scene40OpenFusebox();
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void LoadLitRoom();
  void LoadDarkRoom();
  void LoadPuzzleHotspot();
  void FinishOpeningFusebox();

  bool bIsOpeningFusebox = false;
};
