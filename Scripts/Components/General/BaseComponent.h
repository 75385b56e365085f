#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/Base2D.h"

class DeviceManager;
class ScreenManager;

// The layout biases and shifts of a component's screen; neutral without a screen.
struct ScreenBiases {
  double XBias = 1.0;
  double YBias = 1.0;
  double ShiftX = 0.0;
  double ShiftY = 0.0;
};

// The root of every element a screen is built from. A component is a 2D node owned by its
// screen's node tree; it can carry tethered followers that move, turn, scale, fade and change
// draw order with it, and two switches that silence its input handling.
//
// Angles are degrees, points and sizes window pixels, boxes (left, top, right, bottom).
class BaseComponent : public platform::Node2D {
 public:
  explicit BaseComponent(std::string NodeName = "BaseComponent");

  virtual void SetComponentName(const std::string& Name);
  const std::string& GetComponentName() const { return ComponentID; }
  void SetParentReference(platform::Ref<Base2D> Screen);

  // Re-places the component from its relative terms (nothing here).
  virtual void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true);
  // Turns the current pixel place back into relative terms (nothing here).
  virtual void UpdatePositionOfComponent();

  // Followers must form no cycle; one that would is refused.
  void AddTetheredComponent(platform::Ref<BaseComponent> Component);
  void RemoveTetheredComponent(platform::Ref<BaseComponent> Component);
  void RemoveAllTetheredComponents();

  virtual void SetComponentToPosition(platform::Vec2 Point, bool bMoveTethered = true);
  virtual void SetComponentToPositionByDeltaPos(platform::Vec2 Delta, bool bMoveTethered = true);
  virtual void SetComponentRotation(double Degrees);
  virtual void AddComponentRotation(double Degrees);
  // Limits are tested on the x axis; at a limit both axes land on the limit value.
  virtual void MultiplyComponentScale(platform::Vec2 Factor, double MinScale = 0.01, double MaxScale = 10.0);
  virtual void SetComponentScale(platform::Vec2 Scale, bool bShouldSetTetheredScale = true);
  virtual void SetComponentAlpha(double Alpha, bool bShouldSetTetheredComponents = true);
  virtual double GetComponentAlpha() const;
  virtual void SetComponentTint(const platform::Color& Colour);
  virtual void SetPositionOffset(platform::Vec2 Offset);
  // "add", "sub", "mult" or "multiply", "premult_alpha"; anything else mixes normally.
  virtual void SetBlendMode(std::string_view Mode, bool bSetChildToUseParentMaterial = true);
  // Also shows or hides the direct children, so showing brings back an inner node a screen hid.
  virtual void SetComponentVisibility(bool bVisible);
  virtual platform::Vec2 GetComponentScale() const;
  virtual platform::Vec2 GetComponentPosition() const;
  virtual Vector4QVL GetComponentDimension(bool bIgnoreGlobalTransform = false) const;
  virtual platform::Vec2 GetComponentSize() const;
  // Clamped into [0, 360).
  virtual double GetComponentRotation(bool bShouldClampRot = true) const;
  // Drawn above the siblings and offered input before them; followers are raised first.
  virtual void RaiseComponent(bool bRaiseTethered = true);
  virtual void LowerComponent();

  // Any finger, or the left mouse button only.
  virtual bool CheckIfEventWasPressed(const platform::InputEvent& Event) const;
  virtual bool CheckIfEventWasReleased(const platform::InputEvent& Event) const;
  // Any pointer motion of any finger.
  virtual bool CheckIfEventWasDragged(const platform::InputEvent& Event) const;

  virtual void AddChildComponent(platform::Ref<BaseComponent> Component);
  virtual void LockInteraction();
  virtual void UnlockInteraction();
  // Locked or disabled: the component takes no new input.
  bool IsInteractionLocked() const { return bLockInteraction || bDisableInteraction; }

  // Not redefined anywhere: every component is asked as "BaseComponent" only.
  bool IsClass(std::string_view Name) const { return Name == GetClass(); }
  std::string GetClass() const { return "BaseComponent"; }

  virtual void ClearComponent();

  // The owner's biases and shifts when it is a live Base2D, else the neutral ones.
  ScreenBiases GetOwnerBiases() const;
  // The screen manager, or null with one log line naming the operation.
  ScreenManager* RequireScreenManager(std::string_view Operation) const;

  std::string ComponentID;
  platform::Ref<Base2D> ParentNodeRef;
  bool bUsesConstraints = true;
  std::vector<platform::Ref<BaseComponent>> TetheredComponents;
  bool bDisableInteraction = false;
  bool bLockInteraction = false;
  platform::Ref<ScreenManager> ScreenManagerRef;
  platform::Ref<DeviceManager> DeviceManagerRef;
  double ComponentRotation = 0.0;
  platform::Vec2 ComponentScale{1.0, 1.0};
  // Empty until the first SetBlendMode.
  std::optional<platform::BlendMode> CanvasBlendMode;
  bool bIsUIComponent = false;
  bool bDoesUseCustomPlacement = false;
  bool bIsAnimatingPosition = false;
  bool bDidInitiatePositionAnimation = false;
  bool bIsPositionAnimating = false;
  bool bIsRotationAnimating = false;
  bool bIsScaleAnimating = false;
  bool bShouldChangeAnimationCounter = true;
  bool bIsGlobalTransform = false;

 protected:
  void EnterTree() override;

  // Runs the action on every live follower, in list order, on a copy of the list so that the
  // action may change it. Followers freed meanwhile are logged once, skipped and dropped.
  void ForEachTethered(std::string_view Operation, const std::function<void(BaseComponent&)>& Action);
  // Writes a pixel place (its first point and drawn size) back into relative terms: the
  // constraints, or only the relative point. False, with one log line, without a screen manager.
  bool WritePlaceBack(platform::Vec2 FirstPoint, platform::Vec2 DrawnSize, Vector4QVL& Constraints,
                      platform::Vec2& Position, std::string_view Operation) const;
  // Moves a component under a new parent node, keeping its local position values. False, with
  // one log line, when the component is missing, has no parent or would become its own ancestor.
  bool ReparentComponentUnder(platform::Node& NewParent, platform::Ref<BaseComponent> Component,
                              std::string_view Operation);

 private:
  bool IsFollowedBy(const BaseComponent& Component) const;
};
