#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

class SpriteComponent;

// The hallway door's lock. The tweezers pull out the key stuck in it; the hair pin then goes
// into the empty lock and leads to the lock-picking.
class Scene139 : public BaseAct1InteriorScenes {
 public:
  static constexpr double TweezerAnimTime = 1.4;

  Scene139();

  // Both the handle and the keyhole.
  void Scene139HandleInteraction(const std::string& ComponentID);
  void TakeOutKey();
  void StartTweezerAnim();
  void PlayTakeOutKeySound();
  void FadeOutTweezer();
  void UnlockScene();

  platform::Ref<SpriteComponent> TweezerSprite;

 protected:
  void Ready() override;
};
