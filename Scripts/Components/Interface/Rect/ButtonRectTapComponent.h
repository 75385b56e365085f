#pragma once

#include <string>

#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/ButtonRectComponent.h"

// The invisible tap rectangle of hotspots, exits and window buttons. It fires on the release of
// the first finger or the left button when both the press and the release fall strictly inside
// its box, and only while its screen accepts taps.
class ButtonRectTapComponent : public ButtonRectComponent {
 public:
  ButtonRectTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID);

  TapHandler FunctionRefSave;
  // A press on the button awaits its release.
  bool bIsTappingOnButton = false;
  // Marks an item target; it taps like any other rectangle.
  bool bIsItemRectButton = false;

 protected:
  void Input(platform::InputEvent& Event) override;
};
