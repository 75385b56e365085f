/*
 * Builds two coloured rectangles over the whole interface at alpha 0 and pulses their alphas for
 * one flash. Ready picks colours, blending and strength by platform; FlashCamera then fades both
 * up and schedules the fade back through the scene tree, with FadeRects doing both fades. Ready
 * must have filled both rectangle references before a flash can show.
 */
#include "Scripts/Scene/InGameUI/FlashUI.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"

using platform::Log;
using platform::Ref;

namespace {

constexpr Vector4QVL WholeInterface{0.0, 1.0, 0.0, 1.0};
constexpr double AndroidFlashMult = 0.065;

}  // namespace

FlashUI::FlashUI() : BaseInGameUIScene("FlashUI") {}

void FlashUI::Ready() {
  BaseInGameUIScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, FlashUI has no flash");
    return;
  }
  const DeviceManager* Device = DeviceManagerRef.Get();
  // A null device manager counts as not Android, so the blended look and the default strength
  // apply.
  const bool bIsAndroid = Device != nullptr && Device->DeviceName == "Android";
  if (bIsAndroid) FlashMult = AndroidFlashMult;

  AddRect = Factory->LoadUIColoredRectFromConstraints(WholeInterface, Ref<Base2D>(this), "AddRect");
  OverlayRect = Factory->LoadUIColoredRectFromConstraints(WholeInterface, Ref<Base2D>(this), "OverlayRect");
  if (ColoredRectComponent* Add = AddRect.Get()) {
    if (bIsAndroid) {
      Add->SetColorOfRect(platform::Color(1.0, 1.0, 1.0, 1.0));
    } else {
      Add->SetColorOfRect(platform::Color(191.0 / 255.0, 202.0 / 255.0, 217.0 / 255.0, 1.0));
      Add->SetBlendMode("add");
    }
    Add->SetComponentAlpha(0.0);
  }
  if (ColoredRectComponent* Overlay = OverlayRect.Get()) {
    const platform::Color Colour =
        bIsAndroid ? platform::Color(1.0, 1.0, 1.0, 1.0) : platform::Color(230.0 / 255.0, 242.0 / 255.0, 1.0, 1.0);
    Overlay->SetColorOfRect(Colour);
    // Dividing the scene by a pale blue brightens it with a cold cast, as a real flash does.
    if (!bIsAndroid) Overlay->SetShader(OverlayShaderPath);
    Overlay->SetComponentAlpha(0.0);
  }
}

void FlashUI::FadeRects(double AddAlpha, double OverlayAlpha, double FadeTime) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null in FlashCamera of FlashUI");
    return;
  }
  if (AddRect) Effects->AlphaFadeComponent(Ref<Base2D>(this), AddRect, AddAlpha, FadeTime, false);
  if (OverlayRect) Effects->AlphaFadeComponent(Ref<Base2D>(this), OverlayRect, OverlayAlpha, FadeTime, false);
}

void FlashUI::FlashCamera() {
  if (!AddRect || !OverlayRect) {
    Log::Line("ERROR: FlashUI has no flash rectangles (FlashCamera)");
    return;
  }
  // The factor scales both peaks: 0.225 * 0.4 = 0.09 and 1.5 * 0.4 = 0.6 by default, but about
  // 0.015 and 0.0975 with Android's 0.065.
  FadeRects(AddRectPeak * FlashMult, OverlayRectPeak * FlashMult, FadeUpTime);
  if (platform::SceneTree* Tree = GetTree()) {
    // The delay counts from the call, not from the end of the fade up: the peak holds for 0.24 -
    // 0.12 = 0.12, and the flash ends at 0.24 + 0.18 = 0.42.
    Tree->Delay(this, FadeDownDelay, [this] { FadeRects(0.0, 0.0, FadeDownTime); });
  }
}
