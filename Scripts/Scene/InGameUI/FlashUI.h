#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class ColoredRectComponent;

// The camera's flash: two rectangles over the whole interface, invisible until a photo is taken,
// then a short bright wash over the scene. It lies above the scene and below every other in-game
// screen.
class FlashUI : public BaseInGameUIScene {
 public:
  static constexpr double FadeUpTime = 0.12;
  // From the call to the start of the fade back.
  static constexpr double FadeDownDelay = 0.24;
  static constexpr double FadeDownTime = 0.18;
  // Peak alphas before the device's strength factor.
  static constexpr double AddRectPeak = 0.225;
  static constexpr double OverlayRectPeak = 1.5;
  static constexpr const char* OverlayShaderPath = "Scripts/Shaders/BlendModes/rect/divide_blendmode_rect";

  FlashUI();

  // One flash: both rectangles fade up, then back to 0. A call during a flash starts another
  // over it.
  void FlashCamera();

  platform::Ref<ColoredRectComponent> AddRect;
  platform::Ref<ColoredRectComponent> OverlayRect;
  // Android draws plain white washes, which need far less strength.
  double FlashMult = 0.4;

 protected:
  void Ready() override;

 private:
  void FadeRects(double AddAlpha, double OverlayAlpha, double FadeTime);
};
