/*
 * Turns fixed shares of the strip image into the rectangles of the slots and of the name label
 * beside a slot. Slot rectangles come out as constraints and still have to be applied to a panel
 * box, while label boxes come out directly in the units of the slot size and centre passed in. No
 * function keeps state, so they can be called in any order.
 */
#include "Scripts/Scene/InGameUI/InventoryLayout.h"

namespace InventoryLayout {

namespace {

constexpr double MobileAspectRatio = 1.0 / 4.85;
constexpr double DesktopAspectRatio = 1.0 / 5.025;
constexpr double SlotLeft = 0.10526;
constexpr double SlotRightReciprocal = 1.45223;
constexpr double FirstSlotTop = 0.22242;
constexpr double LastSlotTop = 0.78117;
constexpr double FirstSlotBottomReciprocal = 3.0027;
constexpr double LastSlotBottomReciprocal = 1.12298;

// The label starts just inside the slot's right edge and reaches out over the scene.
constexpr double LabelStart = 0.45;
constexpr double LabelWidth = 2.75;
constexpr double LabelHeight = 0.65;
constexpr double TextBorder = 0.05;
constexpr double Widening = 0.135;
constexpr double ShiftPerMissingWidening = 0.09;
constexpr double FontStepShare = 0.0025;

}  // namespace

double InventoryAspectRatio(bool bIsMobile) { return bIsMobile ? MobileAspectRatio : DesktopAspectRatio; }

std::array<double, 4 * SlotCount> ComputeItemConstraints() {
  std::array<double, 4 * SlotCount> Constraints{};
  const double FirstBottom = 1.0 / FirstSlotBottomReciprocal;
  const double LastBottom = 1.0 / LastSlotBottomReciprocal;
  for (int Slot = 0; Slot < SlotCount; ++Slot) {
    const double Share = Slot / static_cast<double>(SlotCount - 1);
    const size_t First = static_cast<size_t>(4 * Slot);
    Constraints[First] = SlotLeft;
    Constraints[First + 1] = SlotRightReciprocal;
    Constraints[First + 2] = FirstSlotTop + Share * (LastSlotTop - FirstSlotTop);
    // The bottoms are interpolated as plain shares and inverted last, because reciprocals are not
    // evenly spaced: slot 2 gets 1 / 0.6118 = 1.635, where averaging the two reciprocals would
    // give 2.063.
    Constraints[First + 3] = 1.0 / (FirstBottom + Share * (LastBottom - FirstBottom));
  }
  return Constraints;
}

Vector4QVL SlotConstraints(const std::array<double, 4 * SlotCount>& ItemConstraints, int Slot) {
  const size_t First = static_cast<size_t>(4 * Slot);
  return {ItemConstraints[First], ItemConstraints[First + 1], ItemConstraints[First + 2], ItemConstraints[First + 3]};
}

Vector4QVL PlacementBoxForPivot(const Vector4QVL& Drawn, platform::Vec2 Pivot) {
  Vector4QVL Box = Drawn;
  const platform::Vec2 Size = Drawn.GetSize();
  // The box keeps its size and only moves: with pivot (0.5, 0.5) a 100 by 80 box shifts by (50,
  // 40), which is its own centre.
  Box.AddVector2({Size.x * Pivot.x, Size.y * Pivot.y});
  return Box;
}

ItemLabelBoxes ComputeItemLabelBoxes(platform::Vec2 SlotSize, platform::Vec2 SlotCentre, double SizeMult,
                                     int Widenings) {
  const double Width = LabelWidth * SlotSize.x * SizeMult;
  const double Height = LabelHeight * SlotSize.y * SizeMult;
  const double Shift = (MaxWidenings - Widenings) * ShiftPerMissingWidening * Width;
  const double Left = SlotCentre.x + LabelStart * SlotSize.x - Shift;
  const double Top = SlotCentre.y - Height / 2.0;
  ItemLabelBoxes Boxes;
  Boxes.Label = {Left, Top, Left + Width, Top + Height};
  // The inset applies on both sides, so the text gets 36% of the label width at 0 widenings, 63%
  // at 1 and 90% at 2.
  const double Inset = (TextBorder + (MaxWidenings - Widenings) * Widening) * Width;
  Boxes.Text = {Left + Inset, Top, Left + Width - Inset, Top + Height};
  return Boxes;
}

double ItemLabelFontSize(double LabelBoxWidth, int Reduction) {
  // The share falls from 0.1125 at Reduction 0 to 0.0625 at Reduction 20.
  return LabelBoxWidth * (ItemLabelTextSizeMult - FontStepShare * Reduction);
}

std::string ItemLabelImageName(int Widenings) { return "Label/item_label_0" + std::to_string(Widenings + 1) + ".png"; }

}  // namespace InventoryLayout
