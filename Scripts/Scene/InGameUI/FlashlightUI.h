#pragma once

#include <cstdint>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class ImageComponent;

// The flashlight overlay of dark places: a black shade over the whole interface, multiplied
// into the scene below, whose alpha flickers while the player walks by flashlight. It lies above
// the scene and below every other in-game screen. The flicker runs across scene changes until it
// is stopped.
class FlashlightUI : public BaseInGameUIScene {
 public:
  static constexpr double FadeOutTime = 0.25;
  static constexpr const char* ShadeImagePath = "Assets/UI/Shaders/white_image.png";
  // Each flicker step fades the shade over this share of the step.
  static constexpr double StepFadeShare = 0.9;
  static constexpr double MinFlickerAlpha = 0.015;
  static constexpr double MaxFlickerAlpha = 0.045;
  static constexpr double FlickerAlphaMult = 1.2;
  // Waits between bursts, and their length in flicker steps.
  static constexpr double MinBurstWait = 10.0;
  static constexpr double MaxBurstWait = 25.0;
  static constexpr int MinBurstSteps = 4;
  static constexpr int MaxBurstSteps = 7;
  static constexpr double BurstMultiplier = 4.5;
  static constexpr double BurstOffset = 0.065;

  FlashlightUI();

  // Starts the flicker, with its bursts, unless it already runs.
  void StartFlickeringFlashlight();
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

 private:
  // One step of the flicker of the given run: a new shade alpha, and the next step.
  void FlickerFlashlight(uint64_t Run);
  void StartBurst();
  void StartBurstTimer();

  // Every start and stop begins a new run; a pending step or burst end of an earlier run does
  // nothing, so a stop followed by a start never leaves two chains of steps.
  uint64_t FlickerRun = 0;
};
