#pragma once

// The paging rules of the inventory panel, kept apart from the screen so that they can be
// checked on their own. The held items form one list in the order of taking; the panel shows
// five of them at a time from the list index TopMost (T), on the page p of the pages 0 to M.
namespace InventoryModel {

inline constexpr int InventorySize = 5;
inline constexpr int MaxPages = 999;

// M = ceil(N / 5) - 1, kept within 0 to 999.
int MaxItemPositionFor(int NumberOfItems);
// T: 0 while everything fits; the last five on the last page; else five per page.
int TopMostItemIndexFor(int NumberOfItems, int ItemPosition, int MaxItemPosition);
// The list index a slot shows, or -1 for an empty slot or a slot that does not exist.
int GlobalIndexForSlot(int Slot, int NumberOfItems, int TopMostItemIndex);
// How far an arrow moves T: the previous five (or the first five), the next five (or the last
// five); 0 when the arrow cannot move.
int GetDeltaForTopMostItemIndex(bool bIsUpArrow, int TopMostItemIndex, int NumberOfItems);
// Whether slot s takes part in a slide by ItemOffset. Without an anchor (-1) every slot slides;
// with one, only the slots on the far side of the removed slot close up.
bool ShouldSlideItemForArgs(int ItemOffset, int ItemAnchor, int Slot, bool bIsSlideOff);
// Seconds of a slide by Offset slots.
double SlideDuration(int Offset);

struct View {
  int NumberOfItems = 0;
  int ItemPosition = 0;
  int TopMostItemIndex = 0;
  int MaxItemPosition = 0;
};

// The view after one item of the list has been removed, and which way the slots below or above
// it close up (+1: up, -1: down).
struct Removal {
  View After;
  int Direction = 1;
};
Removal ViewAfterRemoval(const View& Before);
// The view after an item has been appended: the last page, the new item in its lowest slot.
View ViewAfterTake(int NumberOfItemsBefore);

}  // namespace InventoryModel
