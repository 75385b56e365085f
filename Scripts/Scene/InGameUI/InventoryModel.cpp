/*
 * Computes which five items of the list are in view and how that view changes on paging, taking
 * and removal. The functions work only on the numbers passed in, so the caller has to store a
 * returned View as a whole to keep its four numbers consistent.
 */
#include "Scripts/Scene/InGameUI/InventoryModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace InventoryModel {

namespace {

constexpr double SlideTimePerSlot = 0.125;
constexpr double SlideBaseTime = 0.16;

}  // namespace

int MaxItemPositionFor(int NumberOfItems) {
  // Adding 4 before the division rounds up: 11 items give 15 / 5 = 3 pages, so the last page is 2.
  // An empty list gives -1, which the clamp lifts to 0.
  const int Pages = (std::max(NumberOfItems, 0) + InventorySize - 1) / InventorySize;
  return std::clamp(Pages - 1, 0, MaxPages);
}

int TopMostItemIndexFor(int NumberOfItems, int ItemPosition, int MaxItemPosition) {
  if (NumberOfItems <= InventorySize) return 0;
  // The last page is filled from the end and may overlap the one before: 7 items on page 1 start
  // at 2, not 5.
  if (ItemPosition == MaxItemPosition) return NumberOfItems - InventorySize;
  return InventorySize * ItemPosition;
}

int GlobalIndexForSlot(int Slot, int NumberOfItems, int TopMostItemIndex) {
  if (Slot < 0 || Slot >= InventorySize || NumberOfItems <= 0) return -1;
  if (NumberOfItems < InventorySize) return Slot < NumberOfItems ? Slot : -1;
  return TopMostItemIndex + Slot;
}

int GetDeltaForTopMostItemIndex(bool bIsUpArrow, int TopMostItemIndex, int NumberOfItems) {
  if (bIsUpArrow) return TopMostItemIndex > 0 ? -std::min(InventorySize, TopMostItemIndex) : 0;
  // Without this, a list of 3 items would yield min(5, -2) and move the view backwards.
  if (TopMostItemIndex + InventorySize > NumberOfItems) return 0;
  return std::min(InventorySize, NumberOfItems - InventorySize - TopMostItemIndex);
}

bool ShouldSlideItemForArgs(int ItemOffset, int ItemAnchor, int Slot, bool bIsSlideOff) {
  if (ItemAnchor < 0) return true;
  if (ItemOffset > 0) return bIsSlideOff ? Slot > ItemAnchor : Slot >= ItemAnchor;
  return bIsSlideOff ? Slot < ItemAnchor : Slot <= ItemAnchor;
}

double SlideDuration(int Offset) { return std::abs(Offset) * SlideTimePerSlot + SlideBaseTime; }

Removal ViewAfterRemoval(const View& Before) {
  Removal Result;
  View& After = Result.After;
  After.NumberOfItems = Before.NumberOfItems - 1;
  if (After.NumberOfItems < InventorySize) {
    After.MaxItemPosition = Before.MaxItemPosition;
    return Result;
  }
  // The old view would reach past the shortened list: with 7 items and T = 2, six remain and 2 + 5
  // > 6, so T becomes 1 and the gap closes from above.
  if (Before.TopMostItemIndex + InventorySize > After.NumberOfItems) {
    After.TopMostItemIndex = Before.TopMostItemIndex - 1;
    Result.Direction = -1;
  } else {
    After.TopMostItemIndex = Before.TopMostItemIndex;
  }
  After.MaxItemPosition = MaxItemPositionFor(After.NumberOfItems);
  After.ItemPosition = Before.ItemPosition >= After.MaxItemPosition ? After.MaxItemPosition : Before.ItemPosition;
  return Result;
}

View ViewAfterTake(int NumberOfItemsBefore) {
  View After;
  After.NumberOfItems = std::max(NumberOfItemsBefore, 0) + 1;
  After.MaxItemPosition = MaxItemPositionFor(After.NumberOfItems);
  After.ItemPosition = After.MaxItemPosition;
  After.TopMostItemIndex = TopMostItemIndexFor(After.NumberOfItems, After.ItemPosition, After.MaxItemPosition);
  return After;
}

}  // namespace InventoryModel
