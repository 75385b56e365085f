#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

class ImageComponent;
class SpriteComponent;

// The washbasin up close, under a mirror: every object here has its reflection. Two handles open
// the water once the outdoor pipes run; the watering can fills through the hose fixed to the tap.
class Scene123 : public BaseAct3InteriorScenes {
 public:
  Scene123();

  // Either handle; both always move together.
  void Scene123Handle(const std::string& ComponentID);
  // Either rectangle of the basin.
  void Scene123Sink(const std::string& ComponentID);

  void TurnHandlesOn();
  void TurnHandlesOff();
  void UnlockHandles();
  void PlayWaterAnim();
  void PlayWaterSplashAnim();
  void EndWaterAnim();
  void PlayWaterSound(double Multiplier);
  void PlayFillCanSound();
  void AnimateLabelForWaterOff();

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<SpriteComponent> Dial1Sprite;
  platform::Ref<SpriteComponent> Dial2Sprite;
  platform::Ref<SpriteComponent> Dial1MirrorSprite;
  platform::Ref<SpriteComponent> Dial2MirrorSprite;
  platform::Ref<SpriteComponent> WaterStream;
  platform::Ref<ImageComponent> WaterStreamMirror;
  platform::Ref<SpriteComponent> WaterSplash;

  // While the handles turn: handle taps and fixing the hose are refused.
  bool bLockSceneHandles = false;
  // While the can fills: the basin is refused.
  bool bLockSceneInteraction = false;
  bool bDidAnimateLabelForWaterOff = false;
  double SpriteAnimTime = 0.7;
  double WaterAnimTime = 3.5 * 0.8;
  double WaterSplashAnimTime = 3.25 * 0.85;

  static constexpr double HandlesOpenTime = 2.5;
  static constexpr double WaterStartDelay = 0.4;
  static constexpr double SplashStartDelay = 0.88;
  static constexpr double WaterOffRemarkDelay = 2.25;
  static constexpr double FillTime = 1.85;

 protected:
  void Ready() override;

 private:
  void LoadAnimatedComponents();
  void LoadHandleSprite(platform::Ref<SpriteComponent>& Member, const std::string& Stem, const std::string& ID,
                        bool bRaised);
  void PlayHandles(bool bForward, double Pitch);
  void StartFilling();
  void LoadCanPictures(bool bWithHose);
  void LoadHosePictures();
};
