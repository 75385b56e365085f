#pragma once

#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

// The objective window, opened from the icon bar's objective icon.
class ObjectiveUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;

  ObjectiveUI();

  // Once the window has faded out, the icon bar's objective icon is drawn at its normal draw
  // order again.
  bool FadeOutWindow() override;

  // True when no objective applies to the current act and progress.
  bool bIsObjectiveUIHidden = false;

 protected:
  void Ready() override;
};
