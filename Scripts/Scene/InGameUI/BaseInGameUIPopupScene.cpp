/*
 * Runs a window's open and close cycle on the alpha of the whole node. Ready leaves the window
 * closed; FadeInWindow and FadeOutWindow record the new state in bIsWindowOpen, start the fade
 * through FadeWindow and switch the components on or off. While bIsAnimatingWindow is set both
 * refuse, until OnTweenComplete clears it when the node's own fade ends.
 */
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"

using platform::Log;
using platform::Ref;

BaseInGameUIPopupScene::BaseInGameUIPopupScene(std::string NodeName) : BaseInGameUIScene(std::move(NodeName)) {}

void BaseInGameUIPopupScene::Ready() {
  BaseInGameUIScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no backdrop");
  } else {
    BlackRect = Factory->LoadUIColoredRectFromConstraints({0.0, 1.0, 0.0, 1.0}, Ref<Base2D>(this), "BlackRect");
    if (ColoredRectComponent* Backdrop = BlackRect.Get()) {
      Backdrop->SetColorOfRect(platform::Color(0.0, 0.0, 0.0, 1.0));
      Backdrop->SetComponentAlpha(BlackRectTargetAlpha);
    }
    // A little wider than the virtual screen on the left, so no tap slips past its edge.
    BackgroundButton = Factory->LoadTapRectButtonFromConstraints(
        {-0.05, 1.0, 0.0, 1.0}, Ref<Base2D>(this),
        [Window = Ref<BaseInGameUIPopupScene>(this)](const std::string& ButtonID) {
          // The call is virtual, so an override such as AlbumUI's decides whether the tap closes
          // the window. A window that is already gone leaves the reference null and the tap does
          // nothing.
          if (BaseInGameUIPopupScene* Self = Window.Get()) Self->WindowBackground(ButtonID);
        },
        "WindowBackground");
  }
  // Same end state as after a finished fade-out: alpha 0, hidden and locked.
  platform::Color Closed = GetModulate();
  Closed.a = 0.0;
  SetModulate(Closed);
  SetVisible(false);
  DisableInteractionOfComponents();
}

ButtonRectTapComponent* BaseInGameUIPopupScene::LoadForegroundButton() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no panel button");
    return nullptr;
  }
  ForegroundButton = Factory->LoadTapRectButtonWithCustomPosition(
      Ref<Base2D>(this),
      [Window = Ref<BaseInGameUIPopupScene>(this)](const std::string& ButtonID) {
        if (BaseInGameUIPopupScene* Self = Window.Get()) Self->WindowForeground(ButtonID);
      },
      "WindowForeground");
  return ForegroundButton.Get();
}

// Callers store the result in bIsAnimatingWindow: true promises a later OnTweenComplete that
// clears the flag, false means no completion will come, so the flag must stay off.
bool BaseInGameUIPopupScene::FadeWindow(double NewAlpha) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects != nullptr) {
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), NewAlpha, FadeTime);
    return true;
  }
  // Without a fade the window goes to its end state at once, so it cannot stay busy for ever.
  Log::Line("ERROR: EffectManagerRef == null, " + GetName() + " opens and closes without a fade");
  platform::Color Faded = GetModulate();
  Faded.a = NewAlpha;
  SetModulate(Faded);
  // Does the hiding that OnTweenComplete does after a real fade.
  SetVisible(NewAlpha > 0.0);
  return false;
}

bool BaseInGameUIPopupScene::FadeInWindow() {
  if (bIsAnimatingWindow) return false;
  SetVisible(true);
  bIsWindowOpen = true;
  bIsAnimatingWindow = FadeWindow(1.0);
  // Taps count from the start of the fade-in.
  EnableInteractionOfComponents();
  return true;
}

bool BaseInGameUIPopupScene::FadeOutWindow() {
  if (bIsAnimatingWindow) return false;
  // Cleared before the fade starts, because OnTweenComplete reads it to tell a finished close,
  // which hides the node, from a finished opening.
  bIsWindowOpen = false;
  bIsAnimatingWindow = FadeWindow(0.0);
  DisableInteractionOfComponents();
  return true;
}

void BaseInGameUIPopupScene::WindowBackground(const std::string& /*ButtonID*/) {
  // FadeOutWindow itself refuses only during a fade, so this test keeps a closed window from
  // fading out again.
  if (bIsWindowOpen) FadeOutWindow();
}

void BaseInGameUIPopupScene::WindowForeground(const std::string& /*ButtonID*/) {}

void BaseInGameUIPopupScene::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIScene::OnTweenComplete(Obj, Key);
  // Fades of the window's own components end with other objects.
  if (Key != ":modulate" || Obj != this) return;
  bIsAnimatingWindow = false;
  if (!bIsWindowOpen) SetVisible(false);
}
