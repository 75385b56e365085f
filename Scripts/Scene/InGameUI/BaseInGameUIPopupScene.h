#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

class ButtonRectTapComponent;
class ColoredRectComponent;

// A window that opens over the game on a dimming black backdrop and closes with a fade. A tap
// outside its panel closes it; the derived window puts a panel button (ForegroundButton) over its
// panel, which takes the taps aimed at the panel. While it is closed it is hidden and every
// component is locked, so the scene below stays usable.
class BaseInGameUIPopupScene : public BaseInGameUIScene {
 public:
  explicit BaseInGameUIPopupScene(std::string NodeName = "BaseInGameUIPopupScene");

  // True when the window began to open (or, when open, to fade to full alpha again); false while
  // a fade of the window runs, with nothing changed.
  virtual bool FadeInWindow();
  // True when the window began to close; false while a fade runs.
  virtual bool FadeOutWindow();
  // The background button: closes an open window.
  virtual void WindowBackground(const std::string& ButtonID);
  // The panel button: nothing.
  virtual void WindowForeground(const std::string& ButtonID);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ColoredRectComponent> BlackRect;
  platform::Ref<ButtonRectTapComponent> BackgroundButton;
  platform::Ref<ButtonRectTapComponent> ForegroundButton;
  double FadeTime = 0.35;
  bool bIsAnimatingWindow = false;
  bool bIsWindowOpen = false;
  double BlackRectTargetAlpha = 0.4;

 protected:
  // The in-game scene base's set-up, then the backdrop and the background button; the window
  // starts closed.
  void Ready() override;

  // Creates ForegroundButton ("WindowForeground", handler WindowForeground) for the derived
  // window to place over its panel, also on resizes; created after the background button, it
  // hears presses on the panel first. Null, with a log line, without the factory.
  ButtonRectTapComponent* LoadForegroundButton();

 private:
  // False when no fade could start; the window then takes the new alpha at once.
  bool FadeWindow(double NewAlpha);
};
