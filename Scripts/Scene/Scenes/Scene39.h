#pragma once

#include <string>

#include "Scripts/Math/Vector4QVL.h"

#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

// The colleague's desk: the coffee pot, a polaroid and a picture that open as two close-ups
// sharing one close-up image, and a ticking clock.
class Scene39 : public act1office::TickingClockScene<BaseStoryElementScene> {
 public:
  static constexpr const char* PotOverlayID = "storyelement_coffeepot";

  Scene39();

  void Scene39Desk(const std::string& ComponentID);
  void Scene39CoffeePot(const std::string& ComponentID);
  void TapOnSceneStoryElement1(const std::string& ComponentID);
  void TapOnSceneStoryElement2(const std::string& ComponentID);

  bool SceneStoryForeground(const std::string& ComponentID) override;
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements = true) override;

 protected:
  void Ready() override;

 private:
  void OpenCloseUp(int Which);
  // The language overlay of close-up 1 or 2 in the scene's light, and its ID.
  std::string OverlayID(int Which) const;
  void FadeInOverlay(const std::string& FileName, const std::string& ID, const Vector4QVL& Constraints, double Seconds);
  std::string LightName() const { return bLightsOn ? "lightson" : "lightsoff"; }
  bool ShowsPotOverlay() const;

  bool bLightsOn = true;
};
