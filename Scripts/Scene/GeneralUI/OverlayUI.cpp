/*
 * Keeps black bars, a black cover and a brightening picture fitted to the window. Ready reads the
 * stored brightness, creates the components and places them; a resize places them again through
 * SetDimensionOfRects. Both public fades run through FadeBlackRect, which moves the cover and the
 * picture in opposite directions. A component that could not be created stays an empty ref, which
 * the later methods test for before use.
 */
#include "Scripts/Scene/GeneralUI/OverlayUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

// One pixel just outside the window's top-left corner.
constexpr Vector4QVL ParkedBox{-1.0, -1.0, 0.0, 0.0};
// The virtual screen meets the window edge exactly inside the aspect range; rounding must not
// leave a bar of a fraction of a pixel there.
constexpr double EdgeTolerance = 1e-6;

// The brightness setting comes from the configuration file: anything outside 0 to 1 (or not a
// number) must not brighten the picture beyond the slider's own range.
double HoldBrightness(double Value) {
  // Tested first because comparisons with NaN are false, so std::clamp would hand it straight
  // back. Of ordinary values, 1.4 becomes 1.0 and -0.2 becomes 0.0.
  if (std::isnan(Value)) return 0.0;
  return std::clamp(Value, 0.0, 1.0);
}

// An unneeded bar is moved out of the window rather than hidden, so the next layout has only to
// write a new box and no visibility to restore.
void PlaceBar(ColoredRectComponent* Bar, bool bIsNeeded, const Vector4QVL& Box) {
  if (Bar != nullptr) Bar->SetDimensionOfRect(bIsNeeded ? Box : ParkedBox);
}

}  // namespace

OverlayUI::OverlayUI() : Base2D("OverlayUI") { SceneMode = 1; }

void OverlayUI::Ready() {
  Base2D::Ready();
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    const double Stored = Store->GetValueFromConfig("Brightness").AsReal(0.0);
    ScreenBrightness = HoldBrightness(Stored);
    // NaN is unequal to every number, so a stored NaN is reported here as well.
    if (ScreenBrightness != Stored) Log::Line("WARNING: Brightness " + std::to_string(Stored) + " held to 0..1 in OverlayUI");
  } else {
    Log::Line("ERROR: InventoryManagerRef == null in OverlayUI, brightness stays 0");
  }

  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, OverlayUI has no cover");
    return;
  }
  BrightnessRectOverlay =
      Factory->LoadUIImageFromConstraints(BrightnessImagePath, {0.0, 1.0, 0.0, 1.0}, Ref<Base2D>(this),
                                          "BrightnessRectOverlay");
  if (ImageComponent* Layer = BrightnessRectOverlay.Get()) {
    Layer->SetBlendMode("add");
    // 510 lies above the cover's 490, so the layer would lighten the black cover too if its
    // picture were not transparent while the cover is up.
    Layer->SetZIndex(BrightnessZIndex);
    UpdateBrightnessOverlay();
    // No effect until the cover first fades out.
    if (platform::ImageNode* Picture = Layer->BaseImage.Get()) Picture->SetModulate({1.0, 1.0, 1.0, 0.0});
  }

  LeftRect = MakeRect(*Factory, "LeftRect");
  RightRect = MakeRect(*Factory, "RightRect");
  TopRect = MakeRect(*Factory, "TopRect");
  BottomRect = MakeRect(*Factory, "BottomRect");
  BlackRect = MakeRect(*Factory, "BlackRect");
  if (ColoredRectComponent* Cover = BlackRect.Get()) Cover->SetZIndex(BlackRectZIndex);

  // Comes last because it skips empty refs: a component created after it would keep its initial
  // box until the next resize.
  SetDimensionOfRects();
}

ColoredRectComponent* OverlayUI::MakeRect(ComponentManager& Factory, const char* ComponentID) {
  ColoredRectComponent* Rect = Factory.LoadColoredRectWithCustomPosition(Ref<Base2D>(this), ComponentID).Get();
  if (Rect != nullptr) Rect->SetColorOfRect({0.0, 0.0, 0.0, 1.0});
  return Rect;
}

void OverlayUI::SetSceneBrightness(double NewBrightness) {
  ScreenBrightness = HoldBrightness(NewBrightness);
  UpdateBrightnessOverlay();
}

void OverlayUI::UpdateBrightnessOverlay() {
  ImageComponent* Layer = BrightnessRectOverlay.Get();
  if (Layer == nullptr) {
    Log::Line("ERROR: BrightnessRectOverlay == null in UpdateBrightnessOverlay");
    return;
  }
  Layer->SetComponentBrightness(1.0);
  // Brightness 0.5 gives an alpha of 0.0325, about 8.3 of 255 added to each channel. This is the
  // component's alpha, not the picture's, so a new brightness does not disturb a running fade.
  Layer->SetComponentAlpha(MaxBrightnessStrength * ScreenBrightness);
  Layer->SetComponentVisibility(ScreenBrightness != 0.0);
}

void OverlayUI::FadeInBlackRect(double AnimTime) { FadeBlackRect(true, AnimTime, "FadeInBlackRect"); }

void OverlayUI::FadeOutBlackRect(double AnimTime) { FadeBlackRect(false, AnimTime, "FadeOutBlackRect"); }

void OverlayUI::FadeBlackRect(bool bCoverUp, double AnimTime, const char* Operation) {
  EffectManager* Effects = EffectManagerRef.Get();
  ColoredRectComponent* Cover = BlackRect.Get();
  if (Effects == nullptr || Cover == nullptr) {
    Log::Line(std::string("ERROR: ") + (Effects == nullptr ? "EffectManagerRef" : "BlackRect") + " == null in " +
              Operation);
    return;
  }
  // Negated so that NaN is caught along with negative times; AnimTime < 0.0 would let NaN through.
  if (!(AnimTime >= 0.0)) {
    Log::Line("WARNING: AnimTime " + std::to_string(AnimTime) + " in " + Operation + " taken as 0");
    AnimTime = 0.0;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Cover), bCoverUp ? 1.0 : 0.0, AnimTime, false);
  if (ImageComponent* Layer = BrightnessRectOverlay.Get()) {
    // Fades the picture inside the component, so the strength held in the component's alpha
    // survives and applies again when the picture returns to 1.0.
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(Layer->BaseImage.Get()),
                            bCoverUp ? 0.0 : 1.0, AnimTime);
  }
}

void OverlayUI::HandleResize() {
  Base2D::HandleResize();
  SetDimensionOfRects();
}

void OverlayUI::SetDimensionOfRects() {
  const ScreenManager* Screens = RequireScreenManager("SetDimensionOfRects");
  if (Screens == nullptr) return;
  // The window from its own corner, to its far corner with the wide-screen shift of iOS.
  const Vec2 WindowEnd = Screens->GetGlobalXYForLeadingTop({1.0, 1.0});
  const Vector4QVL Window{0.0, 0.0, WindowEnd.x, WindowEnd.y};
  const Vec2 VirtualStart = Screens->GetXYForLeadingTop({0.0, 0.0});
  const Vec2 VirtualEnd = Screens->GetXYForLeadingTop({1.0, 1.0});

  // In a window of 2400 x 1080 with the virtual screen from x 240 to 2160 at full height, the left
  // bar covers 0 to 240, the right 2160 to 2400, and top and bottom are parked.
  PlaceBar(LeftRect.Get(), VirtualStart.x > Window.X + EdgeTolerance, {Window.X, Window.Y, VirtualStart.x, Window.W});
  PlaceBar(RightRect.Get(), VirtualEnd.x < Window.Z - EdgeTolerance, {VirtualEnd.x, Window.Y, Window.Z, Window.W});
  PlaceBar(TopRect.Get(), VirtualStart.y > Window.Y + EdgeTolerance, {Window.X, Window.Y, Window.Z, VirtualStart.y});
  PlaceBar(BottomRect.Get(), VirtualEnd.y < Window.W - EdgeTolerance, {Window.X, VirtualEnd.y, Window.Z, Window.W});

  // The cover and the brightness layer span the window, not the virtual screen, so they lie over
  // the bars as well.
  if (ColoredRectComponent* Cover = BlackRect.Get()) Cover->SetDimensionOfRect(Window);
  if (ImageComponent* Layer = BrightnessRectOverlay.Get()) Layer->SetDimensionOfRect(Window);
}
