#include "Scripts/Scene/InGameUI/FlashlightUI.h"

#include "Platform/Core/Log.h"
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
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, FlashlightUI has no shade");
    return;
  }
  MultRect = Factory->LoadUIImageFromConstraints(ShadeImagePath, {0.0, 1.0, 0.0, 1.0}, Ref<Base2D>(this), "MultRect");
  ImageComponent* Shade = MultRect.Get();
  if (Shade == nullptr) return;
  Shade->SetComponentBrightness(0.0);
  Shade->SetComponentAlpha(0.0);
  // Android has no multiply blend: a black layer darkens by its alpha the same way.
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr || Device->DeviceName != "Android") Shade->SetBlendMode("multiply");
}

void FlashlightUI::StopFlickeringFlashlight(bool bShouldFadeOutAlpha) {
  if (!bIsFlickeringFlashlight) return;
  bIsFlickeringFlashlight = false;
  FlashlightFlickerInt = 0;
  FlashlightMultiplier = 1.0;
  FlashLightOffset = 0.0;
  if (platform::Timer* Burst = FlashlightTimer.Get()) Burst->Stop();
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
