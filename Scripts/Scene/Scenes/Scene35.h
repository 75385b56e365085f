#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

class SpriteComponent;

// The back office with the coffee corner and the fax machine. Coming back from the coffee
// machine just switched on, the room brews the coffee while the fax starts printing, until the
// power fails with the fax half printed. With the power back the fax light blinks until the rest
// of the fax has been printed in the close-up.
class Scene35 : public BaseAct1InteriorScenes {
 public:
  static constexpr double AnimAdditionalTime = 8.0;
  static constexpr double FaxMachineTime = 4.0;
  static constexpr double PowerOffTime = 8.7 + 1.0;
  static constexpr double DelayUntilSpriteAnimsStart = 2.5;
  static constexpr double SpriteAnimLength = 17.5;
  static constexpr double SpriteAlphaFadeInTime = 1.5;
  static constexpr int CoffeeFrames = 300;
  // The coffee as it stands in the pot once brewed.
  static constexpr int BrewedCoffeeFrame = 260;

  Scene35();

  void Scene35To36(const std::string& ComponentID);
  void Scene35To91(const std::string& ComponentID);
  // Removes the lights-on pictures by ID.
  void Scene35GetRidOfOldImages();

  bool bIsRunningPowerTrip = false;

 protected:
  void Ready() override;

 private:
  void LoadLightsOnImages();
  void LoadLightsOffImages();
  void LoadHotspots();
  void LoadStillCoffee(int Frame);
  void LoadCoffeeAnim();
  void StartPowerTripSequence();
  void PlaySpriteAnims();
  void Scene35ReceiveFaxPaper();
  void Scene35TurnPowerOff();
  // Runs the action after the time unless the scene is deleted by then.
  void AfterDelay(double Seconds, void (Scene35::*Step)());
  void LoadFaxLightAndPaper();

  platform::Ref<SpriteComponent> CoffeeSprite;
  platform::Ref<SpriteComponent> DripSprite;
  platform::Ref<SpriteComponent> SteamSprite;
};
