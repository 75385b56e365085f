#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// The geometry of the inventory panel, kept apart from the screen so that it can be checked on
// its own. Every part lies inside the box of the strip image (the panel box), as constraint
// rectangles of that box: left, reciprocal of right, top, reciprocal of bottom.
namespace InventoryLayout {

inline constexpr int SlotCount = 5;
// The strip runs the window's full height from the left edge; its right edge follows from the
// aspect ratio.
inline constexpr Vector4QVL StripConstraints{0.0, Vector4QVL::FreeEdge, 0.0, 1.0};
inline constexpr Vector4QVL CombineButtonConstraints{0.05436, 1.33928, 0.01814, 8.19826};
inline constexpr Vector4QVL ArrowUpConstraints{0.09162, 1.41111, 0.13993, 4.57711};
inline constexpr Vector4QVL ArrowDownConstraints{0.07853, 1.42697, 0.9064, 1.02032};

// Width over height of the strip.
double InventoryAspectRatio(bool bIsMobile);
// The constraint rectangles of the five slots, four values each, top slot first.
std::array<double, 4 * SlotCount> ComputeItemConstraints();
Vector4QVL SlotConstraints(const std::array<double, 4 * SlotCount>& ItemConstraints, int Slot);

// The placement box that makes a component with the given pivot cover Drawn: components stand
// on the left-top corner of their placement box and draw their pivot point there.
Vector4QVL PlacementBoxForPivot(const Vector4QVL& Drawn, platform::Vec2 Pivot);

// The name label beside a slot, from the slot's size and centre, the label's size factor and
// the number of times its text box was widened (0 to 2).
struct ItemLabelBoxes {
  Vector4QVL Label;
  Vector4QVL Text;
};
ItemLabelBoxes ComputeItemLabelBoxes(platform::Vec2 SlotSize, platform::Vec2 SlotCentre, double SizeMult,
                                     int Widenings);
inline constexpr int MaxWidenings = 2;
// The label's font size as a share of the label's width.
inline constexpr double ItemLabelTextSizeMult = 0.1125;
// The font size of the label: the standard one for Reduction 0, smaller for 2, 4, ... 20.
double ItemLabelFontSize(double LabelBoxWidth, int Reduction);
inline constexpr int MaxFontReduction = 20;
// "Label/item_label_01.png" for a short name to "Label/item_label_03.png" for a long one.
std::string ItemLabelImageName(int Widenings);

}  // namespace InventoryLayout
