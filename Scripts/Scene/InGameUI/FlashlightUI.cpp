/*
 * Darkens the scene with a shade whose alpha jumps to a new random value at every flicker step,
 * with stronger bursts at random intervals. Two chains run side by side: FlickerFlashlight
 * schedules its own next step, while the timer, StartBurst and its delayed end take turns. They
 * meet only in the multiplier and offset, which a burst raises and the next step reads. Both
 * chains check the run number, so a stop or a new start cuts off what is still pending.
 */
#include "Scripts/Scene/InGameUI/FlashlightUI.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"

using platform::Log;
using platform::Ref;

FlashlightUI::FlashlightUI() : BaseInGameUIScene("FlashlightUI") {}

void FlashlightUI::Ready() {
  BaseInGameUIScene::Ready();
  FlashlightTimer = MakeChild<platform::Timer>("FlashlightTimer");
  FlashlightTimer->SetOnTimeout([this] { StartBurst(); });
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, FlashlightUI has no shade");
    return;
  }
  MultRect = Factory->LoadUIImageFromConstraints(ShadeImagePath, {0.0, 1.0, 0.0, 1.0}, Ref<Base2D>(this), "MultRect");
  ImageComponent* Shade = MultRect.Get();
  if (Shade == nullptr) return;
  // Brightness 0 is what makes the image a black shade; alpha 0 keeps it unseen until the first
  // flicker step.
  Shade->SetComponentBrightness(0.0);
  Shade->SetComponentAlpha(0.0);
  // Android has no multiply blend: a black layer darkens by its alpha the same way.
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr || Device->DeviceName != "Android") Shade->SetBlendMode("multiply");
}

void FlashlightUI::StartFlickeringFlashlight() {
  if (bIsFlickeringFlashlight) return;
  // The new run number and the flag must be set before the first step, which checks both and
  // returns at once if either is wrong.
  ++FlickerRun;
  FlashlightFlickerInt = 0;
  bIsFlickeringFlashlight = true;
  FlashlightMultiplier = 1.0;
  FlashLightOffset = 0.0;
  FlickerFlashlight(FlickerRun);
  StartBurstTimer();
}

void FlashlightUI::StopFlickeringFlashlight(bool bShouldFadeOutAlpha) {
  if (!bIsFlickeringFlashlight) return;
  ++FlickerRun;
  bIsFlickeringFlashlight = false;
  FlashlightFlickerInt = 0;
  FlashlightMultiplier = 1.0;
  FlashLightOffset = 0.0;
  if (platform::Timer* Burst = FlashlightTimer.Get()) Burst->Stop();
  // Without the fade the flicker still ends, but nothing here brings the shade's alpha back to 0.
  if (!bShouldFadeOutAlpha) return;
  if (!MultRect) {
    Log::Line("ERROR: MultRect == null in StopFlickeringFlashlight");
    return;
  }
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null in StopFlickeringFlashlight");
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(this), MultRect, 0.0, FadeOutTime, false);
}

void FlashlightUI::FlickerFlashlight(uint64_t Run) {
  if (!bIsFlickeringFlashlight || Run != FlickerRun) return;
  EffectManager* Effects = EffectManagerRef.Get();
  platform::SceneTree* Tree = GetTree();
  if (!MultRect || Effects == nullptr || Tree == nullptr) {
    Log::Line("ERROR: the flashlight has no shade, fades or tree; its flicker ends (FlickerFlashlight)");
    return;
  }
  // Normally the alpha lies between 0.015 and 0.045 * 1.0 * 1.2 = 0.054. In a burst the upper
  // bound is 0.045 * 4.5 * 1.2 = 0.243 and 0.065 is added, giving 0.08 to 0.308.
  const double NewAlpha =
      platform::Random::Global().Real(MinFlickerAlpha, MaxFlickerAlpha * FlashlightMultiplier * FlickerAlphaMult) +
      FlashLightOffset;
  // The fade takes 0.9 * 0.11 = 0.099, so it is over shortly before the next step starts another
  // on the same shade.
  Effects->AlphaFadeComponent(Ref<Base2D>(this), MultRect, NewAlpha, StepFadeShare * FlickerDelayTime, false);
  Tree->Delay(this, FlickerDelayTime, [this, Run] { FlickerFlashlight(Run); });
}

void FlashlightUI::StartBurst() {
  platform::SceneTree* Tree = GetTree();
  if (!bIsFlickeringFlashlight || Tree == nullptr) return;
  const int Steps =
      MinBurstSteps + static_cast<int>(platform::Random::Global().Index(MaxBurstSteps - MinBurstSteps + 1));
  FlashlightMultiplier = BurstMultiplier;
  FlashLightOffset = BurstOffset;
  // A burst of 4 to 7 steps lasts 0.44 to 0.77. The wait for the next burst is drawn only when
  // this one ends, so bursts do not overlap within a run.
  Tree->Delay(this, Steps * FlickerDelayTime, [this, Run = FlickerRun] {
    if (!bIsFlickeringFlashlight || Run != FlickerRun) return;
    FlashlightMultiplier = 1.0;
    FlashLightOffset = 0.0;
    ++FlashlightFlickerInt;
    StartBurstTimer();
  });
}

void FlashlightUI::StartBurstTimer() {
  platform::Timer* Burst = FlashlightTimer.Get();
  if (Burst == nullptr) {
    Log::Line("ERROR: FlashlightTimer == null; the flashlight flickers without bursts");
    return;
  }
  Burst->Start(platform::Random::Global().Real(MinBurstWait, MaxBurstWait));
}
