#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class ImageComponent;

// The flashlight overlay of dark places: a black shade over the whole interface, multiplied
// into the scene below, whose alpha flickers while the player walks by flashlight. It lies above
// the scene and below every other in-game screen.
class FlashlightUI : public BaseInGameUIScene {
 public:
  static constexpr double FadeOutTime = 0.25;
  static constexpr const char* ShadeImagePath = "Assets/UI/Shaders/white_image.png";

  FlashlightUI();

  // Ends a running flicker (its counters reset, its burst timer stopped) and, unless told not
  // to, fades the shade out. Without a running flicker nothing happens.
  void StopFlickeringFlashlight(bool bShouldFadeOutAlpha = true);

  platform::Ref<ImageComponent> MultRect;
  platform::Ref<platform::Timer> FlashlightTimer;
  bool bIsFlickeringFlashlight = false;
  // The spread of the flicker and the darkness added to it; both rise during a burst.
  double FlashlightMultiplier = 1.0;
  double FlashLightOffset = 0.0;
  double FlickerDelayTime = 0.11;
  // Bursts since the flicker started.
  int FlashlightFlickerInt = 0;

 protected:
  void Ready() override;
};
