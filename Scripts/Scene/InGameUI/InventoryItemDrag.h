#pragma once

#include <string>

#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"

class CombineUI;
class InventoryUI;

// What the inventory does with the drag events of its five slot buttons. A release close to
// where the drag began is a tap: it selects the slot's item, or deselects it on the selected
// slot, or, with the combine window open, puts the item into the window. A release farther away
// after a move drops the item: onto the current location's newest item target whose box strictly
// holds the dragged picture's centre (never during a scene transition), or, with the combine
// window open, onto one of its quadrants at any distance. An item that hits nothing returns to
// its slot. It belongs to the inventory panel and lives exactly as long as the panel.
class InventoryItemDrag {
 public:
  static constexpr double GhostAlpha = 0.25;
  static constexpr double DeselectVolume = 0.375;
  static constexpr double DeselectPitch = 0.8;

  explicit InventoryItemDrag(InventoryUI& PassedPanel) : Panel(PassedPanel) {}

  // Handler of "ItemButton_0" to "ItemButton_4"; the movement is not used.
  void DragItem(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // A locked slot button hears nothing, not even the release of its own drag, so a lock ends
  // every drag under way at once: its item goes back to its slot and no drop or tap follows.
  // The panel calls it whenever it locks its slot buttons.
  void EndDragsForLock();

 private:
  // The panel's combine window, or null.
  CombineUI* GetCombineWindow() const;
  void StartDrag(int Slot);
  void EndDrag(int Slot);
  // Routes the release; false when the panel was freed by a handler on the way.
  bool RouteRelease(int Slot, int GlobalItemIndex);
  void HandleTap(int Slot);
  void HandleCombineRelease(int GlobalItemIndex, bool bIsTap, platform::Vec2 DropPoint);
  // Puts the slot back and forgets the drag; the ghost hides again.
  void ClearDrag(int Slot);
  void SetGhostAlpha(int GlobalItemIndex, double Alpha, bool bReportMissing);

  InventoryUI& Panel;
};
