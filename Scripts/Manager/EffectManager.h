#pragma once

#include <array>
#include <concepts>
#include <functional>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Manager/BaseManager.h"
#include "Scripts/Scene/Base2D.h"

class BaseComponent;
class DeviceManager;

// The glow settings of the 2D picture that the full-screen glow post-process reads. The seven
// levels run from the finest blur to the coarsest.
class GlowEnvironment : public platform::Node {
 public:
  using Node::Node;

  bool bGlowEnabled = false;
  double GlowIntensity = 0.0;
  double HDRThreshold = 0.0;
  double Bloom = 0.0;
  double HDRLuminanceCap = 0.0;
  double HDRScale = 0.0;
  std::array<double, 7> GlowLevelWeights{};
};

// A screen that can be marked as leaving: only locations are, and only they flicker lights.
template <class T>
concept LeavableScreen = std::derived_from<T, Base2D> && requires(const T& Screen) {
  { Screen.bPrepSceneForDeletion } -> std::convertible_to<bool>;
};

// The alpha effects of every screen and the full-screen glow. Each fade is an independent tween
// that ends with OnTweenComplete(object, ":modulate") on the screen that asked for it; a newer
// fade of the same object replaces the running one, which then never reports. Flickering lights
// are endless chains of random fades on one-shot delays. The glow acts only while bloom is
// loaded, which needs a device that supports it.
class EffectManager : public BaseManager {
 public:
  EffectManager();

  // Fades the modulation of any drawable to its own colour with the new alpha.
  void AlphaFadeImage(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<platform::CanvasItem> ImageNode,
                      double NewAlpha, double TransitionTime,
                      platform::TweenCurve InterpType = platform::TweenCurve::Linear,
                      platform::TweenEase EasingType = platform::TweenEase::InOut);
  // A linear fade of the component and, with the flag, of each of its directly tethered
  // components (started first). Answers the handle of the component's own fade; an empty handle
  // when nothing started.
  platform::TweenHandle AlphaFadeComponent(platform::Ref<Base2D> Base2DSceneRef,
                                           platform::Ref<BaseComponent> ComponentNode, double NewAlpha,
                                           double TransitionTime, bool bShouldFadeTetheredComponents = true);

  // An endless flicker of an image of a location, until the location starts to leave, the image
  // or the location is gone, or the level changes. A transition time from 0 to 0.01 sets the
  // alpha at once (on white); a negative one fades over half of each step's delay.
  template <LeavableScreen Location>
  void StartFlickeringImage(Location* Base2DNode, platform::Ref<platform::CanvasItem> ImageNode, double MinAlpha,
                            double MaxAlpha, double MinDelay, double MaxDelay, double TransitionTime) {
    const platform::Ref<Location> LocationRef(Base2DNode);
    ContinueFlickeringImage({LocationRef, [LocationRef] { return LocationRef && LocationRef->bPrepSceneForDeletion; }},
                            std::move(ImageNode), {MinAlpha, MaxAlpha, MinDelay, MaxDelay, TransitionTime});
  }
  template <LeavableScreen Location>
  void StartFlickerImageWithDefaultParams(Location* Base2DNode, platform::Ref<platform::CanvasItem> ImageNode) {
    StartFlickeringImage(Base2DNode, std::move(ImageNode), 0.0, 1.0, 0.05, 0.1, 0.045);
  }

  // The weights [0°, 90°, 180°, 270°] of four images of one object lit from four sides, for an
  // angle in radians; at most two are non-zero.
  static std::array<double, 4> GetAlphasForRotatedAngle(double PassedRotation);

  void LoadBloom();
  void DeleteBloom();
  void SetGlowEnabled(bool bEnableGlow);
  // Starts a timed transition to new lighting values when any of them differs from the current
  // target.
  void AnimateWorldEnvironment(double AnimationDuration, double NewGlowIntensity,
                               double NewFlareSceneSpecificAmount = 0.05, double NewHDRThreshold = 0.5,
                               double NewBloom = 0.0, double NewHDRScale = 0.25, double NewHDRLuminanceCap = 12.0);

  platform::Ref<DeviceManager> DeviceManagerRef;
  platform::Ref<GlowEnvironment> RootEnvironmentNode;
  bool bLoadBloom = false;
  bool bUseCustomBloomShader = false;

  double TargetGlowIntensity = 0.0;
  double TargetHDRThreshold = 0.5;
  double TargetBloom = 0.0;
  double TargetHDRLuminanceCap = 0.0;
  double TargetHDRScale = 0.0;
  double OldGlowIntensity = -1.0;
  double OldHDRThreshold = -1.0;
  double OldBloom = -1.0;
  double OldHDRLuminanceCap = -1.0;
  double OldHDRScale = -1.0;
  bool bIsAnimatingEnvironmentNode = false;
  double EnvironmentAnimationDuration = -1.0;
  double EnvironmentAnimationStartTime = -1.0;
  double EnvironmentAnimationCurrTime = -1.0;

  double FlareSceneSpecificAmount = 1.0;
  double OldFlareSceneSpecificAmount = -1.0;
  double TargetFlareSceneSpecificAmount = -1.0;
  double FlareDelayMinTime = 12.0;
  double FlareDelayMaxTime = 20.0;
  double FlareDurationMin = 5.0;
  double FlareDurationMax = 10.0;
  double FlareMult = 1.0;
  double FlareAdd = 1.0;
  double FlareAdditionalGlowIntensity = 0.0;
  double FlareTimeToNextFlare = -1.0;
  double FlareDuration = -1.0;
  double FlareLengthFromLastInitiation = 0.0;
  bool bIsFlaring = true;
  bool bEnableFlaring = true;

 protected:
  void EnterTree() override;
  void Process(double Delta) override;

 private:
  struct FlickerScreen {
    platform::Ref<Base2D> Screen;
    std::function<bool()> bIsLeaving;
  };
  struct FlickerSettings {
    double MinAlpha;
    double MaxAlpha;
    double MinDelay;
    double MaxDelay;
    double TransitionTime;
  };

  void ContinueFlickeringImage(FlickerScreen Location, platform::Ref<platform::CanvasItem> ImageNode,
                               FlickerSettings Settings);
  platform::TweenHandle StartFade(const platform::Ref<Base2D>& Screen, platform::CanvasItem& Image, double NewAlpha,
                                  double TransitionTime, platform::TweenCurve InterpType,
                                  platform::TweenEase EasingType);
  bool IsBloomSupported() const;
  void TickFlare(double Delta);
};
