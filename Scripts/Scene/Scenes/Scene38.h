#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"

// The locker in the office. Closed, its lock leads to the joystick lock; open, it holds the
// flashlight and a note with a hair pin clipped to it, taken from the open note.
class Scene38 : public BaseStoryElementScene {
 public:
  static constexpr const char* HairPinOverlayID = "storyelement_hairpin";
  static constexpr const char* HairPinAreaID = "Scene38HairPin";

  Scene38();

  void Scene38To53(const std::string& ComponentID);
  void Scene37Flashlight(const std::string& ComponentID);
  void Scene38HairPin(const std::string& ComponentID);

  bool TapOnSceneStoryElement(const std::string& ComponentID) override;
  bool SceneStoryForeground(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;

 protected:
  void Ready() override;

 private:
  void LoadHotspots(bool bLockerOpen);
  // The hair-pin area follows the open note; a missing one is only logged.
  void SetHairPinAreaLocked(bool bLocked);
  std::string LightPrefix() const;

  bool bLightsOn = true;
};
