#pragma once

#include "Platform/Core/CanvasItem.h"

// Tap buttons ignore input while their node or its direct parent is hidden: a screen hides a
// button, or the group holding it, to take it out of play.
inline bool IsHiddenForTaps(const platform::CanvasItem& Button) {
  if (!Button.IsVisible()) return true;
  const auto* Parent = dynamic_cast<const platform::CanvasItem*>(Button.GetParent());
  return Parent != nullptr && !Parent->IsVisible();
}
