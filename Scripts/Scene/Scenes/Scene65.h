#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The furnace close up: its door has lost its handle. Once the handle from the gift shop is
// fitted, the door opens with a short cross-fade and the topaz inside can be taken.
class Scene65 : public BaseAct2InteriorScenes {
 public:
  static constexpr double OpenFadeTime = 0.5;
  // The fitted handle fades out faster than the open door fades in.
  static constexpr double HandleFadeShare = 0.75;

  Scene65();

  void UseFurnaceHandle(const std::string& ComponentID);
  void Scene65FurnaceButton(const std::string& ComponentID);
  void Scene65Topaz(const std::string& ComponentID);

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;

 private:
  void OpenFurnace();

  bool bIsColorBlind = false;
  bool bTopazTaken = false;
};
