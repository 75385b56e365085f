#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

class SpriteComponent;

// The coin-operated viewfinder of the gift shop: the disc from the cash register goes in with a
// short animation, after which the viewfinder leads to its slides.
class Scene76 : public BaseAct2GiftShopScenes {
 public:
  Scene76();

  void Scene76ViewfinderDisc(const std::string& ComponentID);

  platform::Ref<SpriteComponent> ViewfinderSprite;
  static constexpr double ViewfinderAnimTime = 0.625;
  static constexpr double ViewfinderFadeInTime = 0.35;
  static constexpr int ViewfinderFrames = 12;

 protected:
  void Ready() override;

 private:
  void InsertDisc();
  void AnimateViewfinderDisc();
  void PlayInsertSound();
  void FinishedViewfinderAnimation();
};
