#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/Base2D.h"

class ColoredRectComponent;
class ComponentManager;
class ImageComponent;

// The top-most screen of a level's interface. It covers with black bars the parts of the window
// the virtual screen does not reach, holds the full-window black cover that fades in and out
// around level changes and cinematics, and lays an additive white layer over everything whose
// strength follows the player's brightness setting.
//
// The brightness layer has two alphas that multiply: the component's own (the strength) and its
// picture's, which the cover fades move opposite to the cover, so the layer acts only while the
// cover is down.
class OverlayUI : public Base2D {
 public:
  static constexpr int BlackRectZIndex = 490;
  static constexpr int BrightnessZIndex = 510;
  // Added to every colour channel at full brightness (about 16.6 of 255).
  static constexpr double MaxBrightnessStrength = 0.065;
  static constexpr const char* BrightnessImagePath = "Assets/UI/Shaders/white_image.png";

  OverlayUI();

  // The home screen's slider, 0.0 to 1.0; values outside are held to that range.
  void SetSceneBrightness(double NewBrightness);
  // Opaque white picture, strength 0.065 x brightness, hidden at brightness 0.0.
  void UpdateBrightnessOverlay();
  // The cover to opaque (and the brightness picture to transparent) over AnimTime seconds. A
  // fade that runs, either way, is replaced: the new one starts from where the cover is now.
  void FadeInBlackRect(double AnimTime);
  // The reverse.
  void FadeOutBlackRect(double AnimTime);
  void HandleResize() override;
  // Places the bars, the cover and the brightness layer for the current window.
  void SetDimensionOfRects();

  double ScreenBrightness = 0.0;
  platform::Ref<ImageComponent> BrightnessRectOverlay;
  platform::Ref<ColoredRectComponent> LeftRect;
  platform::Ref<ColoredRectComponent> RightRect;
  platform::Ref<ColoredRectComponent> TopRect;
  platform::Ref<ColoredRectComponent> BottomRect;
  platform::Ref<ColoredRectComponent> BlackRect;

 protected:
  void Ready() override;

 private:
  void FadeBlackRect(bool bCoverUp, double AnimTime, const char* Operation);
  ColoredRectComponent* MakeRect(ComponentManager& Factory, const char* ComponentID);
};
