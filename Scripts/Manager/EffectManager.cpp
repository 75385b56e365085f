/*
 * Runs alpha fades as tweens, keeps lights flickering through self-repeating delays, and drives
 * the glow values frame by frame. Both public fades and the slower flickers go through StartFade,
 * which allows one modulation tween per object. For the glow, AnimateWorldEnvironment only records
 * old and target values, and Process then writes the blend into the environment node. TickFlare
 * runs first in each of those frames and supplies the extra glow of a flare. The glow code does
 * nothing while bLoadBloom is false or the node is missing.
 */
#include "Scripts/Manager/EffectManager.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Math/Math.h"

using platform::CanvasItem;
using platform::Color;
using platform::Log;
using platform::Ref;
using platform::TweenCurve;
using platform::TweenEase;
using platform::TweenHandle;

namespace {

// StopAll and the started tween must use the same key, or a new fade would not replace the running
// one. The screen also receives it in OnTweenComplete.
constexpr const char* ModulateKey = ":modulate";

// Does not clamp: the caller keeps the fraction between 0 and 1.
double Lerp(double From, double To, double Fraction) { return From + (To - From) * Fraction; }

}  // namespace

// Processing stays on from the start; Process itself returns early while there is no glow to
// drive.
EffectManager::EffectManager() : BaseManager("EffectManager") { SetProcess(true); }

void EffectManager::EnterTree() {
  if (const BaseLevel* Level = BaseLevel::Of(*this)) DeviceManagerRef = Level->DeviceManagerNode;
  if (!DeviceManagerRef) Log::Line("ERROR: DeviceManagerRef == null on EffectManager");
  // The custom glow shader on the root viewport is used on no device.
  bUseCustomBloomShader = false;
}

// Expects a valid image and a manager inside the tree, which each caller checks first.
TweenHandle EffectManager::StartFade(const Ref<Base2D>& Screen, CanvasItem& Image, double NewAlpha,
                                     double TransitionTime, TweenCurve InterpType, TweenEase EasingType) {
  platform::TweenEngine& Tweens = GetTree()->Tweens();
  // Two fades of one object would both write its alpha until the older one ended, and its
  // completion would report an end that is not the last one asked for.
  Tweens.StopAll(&Image, ModulateKey);
  // Read after the older fade is stopped, so the new one sets out from the colour the image has at
  // that moment.
  const Color From = Image.GetModulate();
  // The image or the screen may be freed while the tween runs, so the callbacks hold references
  // and test them on each call instead of keeping raw pointers.
  const Ref<CanvasItem> ImageRef(&Image);
  platform::TweenSpec Spec;
  Spec.Target = &Image;
  Spec.Key = ModulateKey;
  Spec.From = From;
  // Only the alpha moves: (1, 0.5, 0.5, 1) faded to 0 ends at (1, 0.5, 0.5, 0), so a tint survives
  // the fade.
  Spec.To = Color(From.r, From.g, From.b, NewAlpha);
  Spec.Duration = TransitionTime;
  Spec.Curve = InterpType;
  Spec.Ease = EasingType;
  Spec.Apply = [ImageRef](const platform::TweenValue& Value) {
    if (CanvasItem* Faded = ImageRef.Get()) Faded->SetModulate(std::get<Color>(Value));
  };
  Spec.Receiver = Screen.Get();
  // The completion is passed on only if both the screen and the image still exist; otherwise it is
  // dropped silently.
  Spec.OnComplete = [Screen, ImageRef](platform::Object*, const std::string& Key) {
    Base2D* Receiver = Screen.Get();
    CanvasItem* Faded = ImageRef.Get();
    if (Receiver != nullptr && Faded != nullptr) Receiver->OnTweenComplete(Faded, Key);
  };
  return Tweens.Start(std::move(Spec));
}

void EffectManager::AlphaFadeImage(Ref<Base2D> Base2DSceneRef, Ref<CanvasItem> ImageNode, double NewAlpha,
                                   double TransitionTime, TweenCurve InterpType, TweenEase EasingType) {
  CanvasItem* Image = ImageNode.Get();
  if (Image == nullptr) {
    Log::Line("ERROR: ImageNode is nulll or not is_instance_valid(ImageNode)!");
    return;
  }
  if (!IsInsideTree()) {
    Log::Line("ERROR: The fade of " + Image->GetName() + " can't be created outside the scene tree (AlphaFadeImage)");
    return;
  }
  if (!Base2DSceneRef) {
    Log::Line("ERROR: Base2DSceneRef is null in AlphaFadeImage for " + Image->GetName());
    return;
  }
  StartFade(Base2DSceneRef, *Image, NewAlpha, TransitionTime, InterpType, EasingType);
}

TweenHandle EffectManager::AlphaFadeComponent(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> ComponentNode,
                                              double NewAlpha, double TransitionTime,
                                              bool bShouldFadeTetheredComponents) {
  BaseComponent* Component = ComponentNode.Get();
  if (Component == nullptr) {
    Log::Line("ERROR: ComponentNode is nulll!");
    return {};
  }
  if (!IsInsideTree()) {
    Log::Line("ERROR: The fade of " + Component->GetName() +
              " can't be created outside the scene tree (AlphaFadeComponent)");
    return {};
  }
  // Checked before the first fade, so that without a screen nothing starts at all.
  if (!Base2DSceneRef) {
    Log::Line("ERROR: Base2DSceneRef is null in AlphaFadeComponent for " + Component->GetName());
    return {};
  }
  if (bShouldFadeTetheredComponents) {
    bool bFoundFreed = false;
    // Goes one level deep: components tethered to a follower are not faded through it. Each
    // follower reports its own completion to the same screen.
    for (const Ref<BaseComponent>& Each : Component->TetheredComponents) {
      if (BaseComponent* Follower = Each.Get()) {
        StartFade(Base2DSceneRef, *Follower, NewAlpha, TransitionTime, TweenCurve::Linear, TweenEase::InOut);
      } else {
        // Only noted here, because erasing from the list while this loop walks it would invalidate
        // the iteration.
        bFoundFreed = true;
      }
    }
    if (bFoundFreed) {
      Log::Line("ERROR: TetheredComponent no longer exists in AlphaFadeComponent for " + Component->GetName());
      // Dropping the dead references also means that the next fade does not log the same error
      // again.
      std::erase_if(Component->TetheredComponents, [](const Ref<BaseComponent>& Each) { return !Each.IsValid(); });
    }
  }
  return StartFade(Base2DSceneRef, *Component, NewAlpha, TransitionTime, TweenCurve::Linear, TweenEase::InOut);
}

// Performs one step of the flicker and then schedules itself, so a chain consists of one pending
// delay at a time.
void EffectManager::ContinueFlickeringImage(FlickerScreen Location, Ref<CanvasItem> ImageNode,
                                            FlickerSettings Settings) {
  // Tested again on every step, since the screen or image may have gone during the delay.
  // Returning here schedules nothing, which ends the chain without an error.
  if (!Location.Screen || !ImageNode || Location.bIsLeaving()) return;
  if (!IsInsideTree()) {
    Log::Line("ERROR: The flicker of " + ImageNode->GetName() + " can't run outside the scene tree");
    return;
  }
  platform::Random& Draw = platform::Random::Global();
  const double NewAlpha = Draw.Real(Settings.MinAlpha, Settings.MaxAlpha);
  const double DelayTime = Draw.Real(Settings.MinDelay, Settings.MaxDelay);
  if (Settings.TransitionTime >= 0.0 && Settings.TransitionTime <= 0.01) {
    // A fade still running on the image would overwrite the alpha set on the next line, so it is
    // stopped first.
    GetTree()->Tweens().StopAll(ImageNode.Get(), ModulateKey);
    ImageNode->SetModulate(Color(1.0, 1.0, 1.0, NewAlpha));
  } else {
    // With a negative time and a drawn delay of 0.08 seconds the fade takes 0.04. The default
    // 0.045 is below the shortest default delay of 0.05, so those fades are planned to end before
    // the next step.
    const double FadeTime = Settings.TransitionTime < 0.0 ? DelayTime * 0.5 : Settings.TransitionTime;
    StartFade(Location.Screen, *ImageNode, NewAlpha, FadeTime, TweenCurve::Linear, TweenEase::InOut);
  }
  // The delay dies with this manager, so a changed level ends every chain.
  GetTree()->Delay(this, DelayTime, [this, Location = std::move(Location), ImageNode, Settings] {
    // The location, image and settings travel unchanged from step to step; only the alpha and the
    // delay are drawn anew.
    ContinueFlickeringImage(Location, ImageNode, Settings);
  });
}

// Each image is brightest at its own angle and falls off as a cosine to nothing 90 degrees away.
// At 45 degrees the first two weights are both about 0.707 and the others 0.
std::array<double, 4> EffectManager::GetAlphasForRotatedAngle(double PassedRotation) {
  double Degrees = std::fmod(platform::RadToDeg(PassedRotation), 360.0);
  // fmod keeps the sign of its input, so -90 degrees becomes 270 here and lights the fourth image
  // fully.
  if (Degrees < 0.0) Degrees += 360.0;
  const double Radians = platform::DegToRad(Degrees);
  const double Pi = platform::Pi;
  std::array<double, 4> Alphas{};
  // The first image's range wraps around zero, hence the "or"; the other ranges are plain
  // intervals. The limits keep negative cosines out of the result.
  if (Degrees > 270.0 || Degrees < 90.0) Alphas[0] = std::cos(Radians);
  if (Degrees > 0.0 && Degrees < 180.0) Alphas[1] = std::cos(Radians - Pi / 2.0);
  if (Degrees > 90.0 && Degrees < 270.0) Alphas[2] = std::cos(Radians - Pi);
  if (Degrees > 180.0 && Degrees < 360.0) Alphas[3] = std::cos(Radians - 3.0 * Pi / 2.0);
  return Alphas;
}

// A missing device manager counts as no support.
bool EffectManager::IsBloomSupported() const { return DeviceManagerRef && DeviceManagerRef->bSupportsBloom; }

void EffectManager::LoadBloom() {
  if (!IsBloomSupported()) return;
  // A repeated call keeps the existing node and only resets the values below.
  if (!RootEnvironmentNode) RootEnvironmentNode = MakeChild<GlowEnvironment>("RootEnvironmentNode");
  GlowEnvironment& Environment = *RootEnvironmentNode;
  Environment.bGlowEnabled = true;
  Environment.HDRThreshold = 0.5;
  Environment.GlowIntensity = 0.0;
  Environment.GlowLevelWeights = {0.0, 0.0, 1.0, 2.0, 1.0, 0.125, 0.0};
}

void EffectManager::DeleteBloom() {
  if (!IsBloomSupported()) return;
  if (!RootEnvironmentNode) {
    Log::Line("WARNING: RootEnvironmentNode == null in DeleteBloom");
    return;
  }
  bLoadBloom = false;
  // The reference is dropped as soon as the node is queued for freeing, so later calls see no node
  // and LoadBloom can make a new one.
  RootEnvironmentNode->QueueFree();
  RootEnvironmentNode.Reset();
}

void EffectManager::SetGlowEnabled(bool bEnableGlow) {
  if (!IsBloomSupported() || !bLoadBloom) return;
  if (!RootEnvironmentNode) {
    Log::Line("WARNING: RootEnvironmentNode == null in SetGlowEnabled");
    return;
  }
  RootEnvironmentNode->bGlowEnabled = bEnableGlow;
}

void EffectManager::AnimateWorldEnvironment(double AnimationDuration, double NewGlowIntensity,
                                            double NewFlareSceneSpecificAmount, double NewHDRThreshold,
                                            double NewBloom, double NewHDRScale, double NewHDRLuminanceCap) {
  if (!bLoadBloom) return;
  const bool bChanges = NewGlowIntensity != TargetGlowIntensity || NewHDRThreshold != TargetHDRThreshold ||
                        NewBloom != TargetBloom || NewHDRLuminanceCap != TargetHDRLuminanceCap ||
                        NewHDRScale != TargetHDRScale || NewFlareSceneSpecificAmount != FlareSceneSpecificAmount;
  if (!bChanges) return;
  // The previous targets become the starting values, so they must be copied before the new targets
  // overwrite them.
  OldGlowIntensity = TargetGlowIntensity;
  OldHDRThreshold = TargetHDRThreshold;
  OldBloom = TargetBloom;
  OldHDRLuminanceCap = TargetHDRLuminanceCap;
  OldHDRScale = TargetHDRScale;
  OldFlareSceneSpecificAmount = FlareSceneSpecificAmount;
  TargetGlowIntensity = NewGlowIntensity;
  TargetHDRThreshold = NewHDRThreshold;
  TargetBloom = NewBloom;
  TargetHDRLuminanceCap = NewHDRLuminanceCap;
  TargetHDRScale = NewHDRScale;
  TargetFlareSceneSpecificAmount = NewFlareSceneSpecificAmount;
  EnvironmentAnimationDuration = AnimationDuration;
  EnvironmentAnimationStartTime = platform::Clock::Seconds();
  // The clock is read only once; from here Process advances this time by its own frame deltas.
  EnvironmentAnimationCurrTime = EnvironmentAnimationStartTime;
  bIsAnimatingEnvironmentNode = true;
}

// Runs two timers from the start of a flare: its length and the wait until the next one. A wait of
// 15 seconds with a length of 6 gives about 9 seconds of rest. With the default ranges the
// shortest wait, 12, still exceeds the longest flare, 10.
void EffectManager::TickFlare(double Delta) {
  if (!bEnableFlaring || !bLoadBloom) return;
  // The wait starts at -1, so the first call draws a flare at once.
  if (FlareTimeToNextFlare < 0.0) {
    platform::Random& Draw = platform::Random::Global();
    FlareTimeToNextFlare = Draw.Real(FlareDelayMinTime, FlareDelayMaxTime);
    FlareDuration = Draw.Real(FlareDurationMin, FlareDurationMax);
    FlareLengthFromLastInitiation = 0.0;
    bIsFlaring = true;
    return;
  }
  if (FlareLengthFromLastInitiation < FlareDuration) {
    // One swell from nothing to the peak and back over the flare's length.
    const double Swell = std::sin(3.1415926 * FlareLengthFromLastInitiation / FlareDuration);
    // Squaring the sine makes the swell start and end softly. Halfway through it is about 1, so a
    // target glow of 0.5 with FlareMult and FlareAdd at 1 peaks at 1.5. The length test above also
    // rules out a division by a zero duration.
    FlareAdditionalGlowIntensity = Swell * Swell * (TargetGlowIntensity * FlareMult + FlareAdd);
  } else {
    bIsFlaring = false;
  }
  FlareLengthFromLastInitiation += Delta;
  FlareTimeToNextFlare -= Delta;
}

void EffectManager::Process(double Delta) {
  if (!bLoadBloom || !RootEnvironmentNode) return;
  // Comes before the glow is written, so that this frame uses the newest flare value.
  TickFlare(Delta);
  GlowEnvironment& Environment = *RootEnvironmentNode;
  if (bIsAnimatingEnvironmentNode) {
    const double End = EnvironmentAnimationStartTime + EnvironmentAnimationDuration;
    EnvironmentAnimationCurrTime += Delta;
    if (EnvironmentAnimationCurrTime >= End) {
      // Holding the time at the end keeps the blend from overshooting. The flag is cleared, but
      // the lines below still run once more and land on the targets.
      EnvironmentAnimationCurrTime = End;
      bIsAnimatingEnvironmentNode = false;
    }
    // A transition without length lands on its targets at once.
    const double Fraction = EnvironmentAnimationDuration > 0.0
                                ? Math::LinearInterp(EnvironmentAnimationCurrTime, EnvironmentAnimationStartTime, End,
                                                     0.0, 1.0)
                                : 1.0;
    // With a fraction of 0.25, an old glow of 0 and a target of 0.8, the base is 0.2; the flare's
    // share is added on top.
    Environment.GlowIntensity = Lerp(OldGlowIntensity, TargetGlowIntensity, Fraction) +
                                FlareAdditionalGlowIntensity * FlareSceneSpecificAmount;
    Environment.HDRThreshold = Lerp(OldHDRThreshold, TargetHDRThreshold, Fraction);
    Environment.Bloom = Lerp(OldBloom, TargetBloom, Fraction);
    Environment.HDRLuminanceCap = Lerp(OldHDRLuminanceCap, TargetHDRLuminanceCap, Fraction);
    Environment.HDRScale = Lerp(OldHDRScale, TargetHDRScale, Fraction);
    // With flaring disabled the amount becomes 0, which takes the flare's share out of the glow.
    FlareSceneSpecificAmount =
        bEnableFlaring ? Lerp(OldFlareSceneSpecificAmount, TargetFlareSceneSpecificAmount, Fraction) : 0.0;
  } else if (bIsFlaring && bEnableFlaring) {
    // Outside a transition the other values stay where they landed, and only the glow follows the
    // flare.
    Environment.GlowIntensity = TargetGlowIntensity + FlareAdditionalGlowIntensity * FlareSceneSpecificAmount;
  }
}
