/*
 * Sets up the common base of rectangular buttons: an invisible inner button, a lock that also
 * disables it, and a record of the last event position shared with the owning screen. The inner
 * button is looked up on each use, so the lock methods still work on the component when it is
 * gone.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectComponent.h"

#include <memory>

#include "Platform/Core/Log.h"
#include "Scripts/UI/Stylebox/ButtonEmptyStylebox.h"

ButtonRectComponent::ButtonRectComponent(platform::Ref<Base2D> Screen, const std::string& ID)
    : RectComponent(NodePrefix + ID) {
  platform::FlatButton* Inner = AttachInnerControl(std::make_unique<platform::FlatButton>(InnerPrefix + ID));
  Inner->SetStyle(ButtonEmptyStylebox());
  // Seen only where a screen gives it a tint of its own (a black backdrop that still takes taps).
  Inner->SetSelfModulate({0.0, 0.0, 0.0, 0.0});
  SetComponentName(ID);
  SetParentReference(std::move(Screen));
  SetProcessInput(true);
}

void ButtonRectComponent::SetComponentName(const std::string& Name) {
  RectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::Control* Inner = InnerControl.Get()) Inner->SetName(InnerPrefix + Name);
}

platform::FlatButton* ButtonRectComponent::GetInnerButton() const {
  // Gives null both when the control no longer exists and when it is of another type, so callers
  // test the result.
  return dynamic_cast<platform::FlatButton*>(InnerControl.Get());
}

void ButtonRectComponent::LockInteraction() {
  RectComponent::LockInteraction();
  if (platform::FlatButton* Inner = GetInnerButton()) Inner->SetDisabled(true);
}

void ButtonRectComponent::UnlockInteraction() {
  RectComponent::UnlockInteraction();
  if (platform::FlatButton* Inner = GetInnerButton()) Inner->SetDisabled(false);
}

void ButtonRectComponent::UpdateLastEventPosition(platform::Vec2 Point) {
  // Stored before the screen is checked, so the button keeps the position even when its screen is
  // gone and only the screen's copy is skipped.
  LastEventLocation = Point;
  Base2D* Screen = ParentNodeRef.Get();
  if (Screen == nullptr) {
    platform::Log::Line("ERROR: ParentNodeRef == null for " + GetName());
    return;
  }
  Screen->SetLastEventLocation(Point);
}
