#pragma once

#include "Scripts/Components/General/BaseComponent.h"

// The base of rectangle and polygon components.
class InterfaceComponent : public BaseComponent {
 public:
  using BaseComponent::BaseComponent;

  // Whether the owning screen accepts taps now; asked by tap components as a tap would fire.
  // Without an owner it warns and answers true.
  bool CanInteractWithTapComponent() const;
};
