#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

class ImageComponent;
class SpriteComponent;

// The view down the opening where the loose pipe was. Without the battery the flashlight flickers
// out; with it the light stays, the full watering can raises the water, and the compass floats up.
class Scene130 : public BaseAct3InteriorScenes {
 public:
  Scene130();

  void Scene130Pipe(const std::string& ComponentID);
  void TurnOnFlashlight(bool bShouldRemainOn);
  void RaiseWater();

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> FlashlightOnImage;
  platform::Ref<SpriteComponent> RippleSprite;
  bool bIsAnimatingLightOff = false;
  int AnimatingLightOffInt = 0;
  double AnimatingLightBrightnessMult = 0.65;
  double AnimatingLightAnimMult = 1.1;
  double SpriteAnimTime = 0.9;

 protected:
  void Ready() override;

 private:
  void TakeCompass();
  void PourIntoOpening();
  void FlickerLightOff();
  void LoadRippleSprite();
};
