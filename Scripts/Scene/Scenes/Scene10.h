#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The entrance: the front door, which lets the ranger out only with the uniform, the camera,
// the album and the protein bar, and a sliding closet door that opens on the first tap.
class Scene10 : public BaseAct0InteriorScenes {
 public:
  static constexpr double ClosetFadeTime = 0.5;

  Scene10();

  void Scene10Door(const std::string& ComponentID);
  void Scene10To11(const std::string& ComponentID);
  // The end of the closet's opening lets the player go on.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  bool bIsOpeningCloset = false;

 protected:
  void Ready() override;

 private:
  bool IsClosetClosed() const;
  bool HasEverythingForWork() const;
};
