#pragma once

#include <string>

#include "Platform/Display/Nodes/Buttons.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"

// The base of the invisible tap and drag rectangles: an inner flat button drawn with
// ButtonEmptyStylebox under a fully transparent tint of its own, so only its rectangle counts,
// and the position of the last accepted release.
class ButtonRectComponent : public RectComponent {
 public:
  static constexpr const char* NodePrefix = "ButtonNode_";
  static constexpr const char* InnerPrefix = "Button_";

  void SetComponentName(const std::string& Name) override;
  // Also disable and re-enable the inner button.
  void LockInteraction() override;
  void UnlockInteraction() override;

  platform::Vec2 GetLastEventLocation() const { return LastEventLocation; }
  // Stores the point and passes it to the owning screen.
  void UpdateLastEventPosition(platform::Vec2 Point);

  platform::FlatButton* GetInnerButton() const;

  platform::Vec2 LastEventLocation;

 protected:
  ButtonRectComponent(platform::Ref<Base2D> Screen, const std::string& ID);
};
