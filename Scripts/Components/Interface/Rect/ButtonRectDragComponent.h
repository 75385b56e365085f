#pragma once

#include <limits>
#include <string>

#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/ButtonRectComponent.h"
#include "Scripts/Components/Interface/Rect/DragMotion.h"

// The invisible drag rectangle of inventory items, puzzle pieces, sliders and the zoomed album
// photo. A press strictly inside starts a drag; motions report "moved" with the movement, held
// inside the bounds; the release reports "end". With multitouch, two fingers drag and pinch.
//
// A drag always finishes: a lock or disable that comes while it runs drops its motions while it
// lasts, and the release of each of its fingers still reports "end", so a handler lands or
// restores what it lifted. Once the lock has gone the same pointer's motions move the drag again,
// measured from the last motion it saw. Only the pointer that started a finger's drag moves or
// ends it.
class ButtonRectDragComponent : public ButtonRectComponent {
 public:
  static constexpr int MaxDraggingFingers = 2;
  // Two fingers closer than this (pixels from each to their midpoint) give no usable pinch
  // ratio: such a motion scales by 1.0 instead of dividing by (nearly) zero.
  static constexpr double MinPinchHalfDistance = 0.5;

  ButtonRectDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler, const std::string& ID);

  // Bounds of the position as constraints of the virtual screen, converted at once.
  void SetupRectBounds(const Vector4QVL& Constraints);
  // RectBounds to pixels with the owner's biases and shifts (neutral ones without an owner).
  void UpdateBounds();
  // Lays the rectangle out, then converts the bounds again.
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // Forgets both finger slots without telling the handler.
  void ResetAllDragData();
  bool IsDragging() const { return FingerSlots[0].bIsDragging || FingerSlots[1].bIsDragging; }

  DragHandler FunctionRefSave;
  bool bShouldBringToFront = true;
  // When false the component stays put and the handler moves what it wants.
  bool bShouldMoveOnDrag = true;
  bool bShouldIgnoreBounds = false;
  bool bShouldUseMultitouch = false;
  double MinComponentScale = 1.0;
  double MaxComponentScale = 2.0;
  bool bShouldIgnoreOvershooting = false;
  Vector4QVL RectBounds{0.0, 1.0, 0.0, 1.0};
  // Pixels (left, top, right, bottom); unlimited until the first conversion.
  Vector4QVL RectBoundsAbs{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  // How far the component's position differs from where the drag movements would have put it.
  platform::Vec2 OvershotAmount;
  int NumDraggingFingers = 0;

 protected:
  void EnterTree() override;
  void Input(platform::InputEvent& Event) override;

 private:
  struct FingerSlot {
    bool bIsDragging = false;
    // DragMotion::PointerOf the press that started the drag.
    int Pointer = DragMotion::MousePointer;
    platform::Vec2 CurrentPosition;
    platform::Vec2 PreviousPosition;
  };

  // Under a lock only a dragging finger's own release counts.
  void InputWhileLocked(platform::InputEvent& Event);
  void StartDrag(platform::InputEvent& Event, int Slot);
  void MoveDrag(const platform::InputEvent& Event, int Slot);
  void EndDrag(platform::InputEvent& Event, int Slot);
  bool BothFingersDrag() const { return FingerSlots[0].bIsDragging && FingerSlots[1].bIsDragging; }
  bool IsTouchOnTouchScreen(const platform::InputEvent& Event) const;

  FingerSlot FingerSlots[MaxDraggingFingers];
  platform::Vec2 PreviousPointerPosition;
  platform::Vec2 PreviousComponentPosition;
  double PinchHalfDistance = 0.0;
  double PreviousPinchHalfDistance = 0.0;
};
