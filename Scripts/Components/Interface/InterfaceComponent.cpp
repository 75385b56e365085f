/*
 * Reads the owning screen's tap switch anew on each call, so a change there counts at once.
 */
#include "Scripts/Components/Interface/InterfaceComponent.h"

#include "Platform/Core/Log.h"

bool InterfaceComponent::CanInteractWithTapComponent() const {
  const Base2D* Screen = ParentNodeRef.Get();
  if (Screen == nullptr) {
    platform::Log::Line("WARNING: ParentNodeRef == null for " + GetName());
    return true;
  }
  return Screen->bCanInteractWithTapComponents;
}
