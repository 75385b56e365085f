#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

class SpriteComponent;

// The view through the shed window onto the hex key: the pliers reach in through the gap and
// fetch it, in a two-second sequence during which the room cannot be left and the inventory is
// held.
class Scene135 : public BaseAct3ExteriorScenes {
 public:
  static constexpr double PliersFadeTime = 0.3;
  static constexpr double GrabSoundDelay = 0.2;
  static constexpr double HexKeyGoneDelay = 0.5;
  static constexpr double PliersFadeOutDelay = 1.7;

  Scene135();

  void Scene135HexKey(const std::string& ComponentID);
  // The steps of the sequence, in their order.
  void Scene135PlayPliersActionSFX();
  void Scene135DeleteHexKeyImage();
  void Scene135FadeOutPlierAnim();
  void Scene135TakeHexKeyItem();

  platform::Ref<SpriteComponent> PliersAnim;

 protected:
  void Ready() override;

 private:
  void LoadHexKey();
  void ReachForHexKey();
};
