#pragma once

#include <string>

#include "Platform/Core/Object.h"

class CombineUI;
class InventoryUI;

// The inventory's side of the item-combining window: the combine button, the faded pictures and
// disabled slots of the items that lie in the window, and the hand-over of a combined item, which
// waits on the window's result slot and then flies into its slot in the inventory. It belongs to
// the inventory panel and lives exactly as long as the panel.
class InventoryCombineLink {
 public:
  // The alpha of a picture whose item lies in the combine window.
  static constexpr double CombineAlphaFaded = 0.25;
  // Draw orders of the arriving picture and of a picture at rest.
  static constexpr int ArrivingItemZ = 5;
  static constexpr int ItemZ = 4;

  explicit InventoryCombineLink(InventoryUI& PassedPanel) : Panel(PassedPanel) {}

  // Handler of "CombineButton": closes an open window, else opens it and drops the selection.
  void CombineButtonPressed(const std::string& ComponentID);

  // Whether the item at that list index lies in the window (names are compared).
  bool CheckInventoryImageForCombineItems(int GlobalItemIndex) const;
  // Alpha CombineAlphaFaded or 1.0 for the picture with that component ID.
  void SetAlphaForCombineInventoryImage(const std::string& ImageID, bool bShouldAlphaBeFaded);
  // Each slot button is disabled when its slot is empty or its item lies in the window.
  void SetInteractionOfButtonsForCombine();
  // The pictures (or, with bShouldSetSlideItems, the slide copies) of the five list indices from
  // PassedTopMostItemIndex (a negative value: the top of the current view) at their combine
  // alpha, each missing one with an error line; then, when asked, the slot buttons for the
  // window's contents.
  void SetInventoryImageAlphasForCombineItems(int PassedTopMostItemIndex, bool bShouldDisableItemInteractions,
                                              bool bShouldSetSlideItems);
  // Every picture of the current view.
  void SetAllImageAlphas(double ImageAlpha);

  // Called by the take of a combined item with the list index of its new picture: the picture
  // is drawn above the others and waits on the window's result slot.
  void BeginCombineHandOver(int GlobalItemIndex);
  // Puts the waiting picture on the result slot, its centre on the slot's centre.
  void SetPositionOfCombineItem();
  // The flight into the slot: a move and a scale, both over CombineAnimationMovingTime.
  void StartMovingCombineItem();
  // For the panel's slot placement: true when the picture is the arriving combined item, which
  // the placement must leave alone (it is put back on the result slot while it waits).
  bool PlaceIfArrivingCombineItem(const platform::Object* Picture);
  // For the panel's tween completions: true when this was the end of the flight.
  bool HandleTweenComplete(const platform::Object* Obj, const std::string& Key);

  bool bIsCombineItemFlying = false;

 private:
  // The destination slot of the flight: 4, or the last occupied slot with fewer than five items.
  int GetCombineDestinationSlot() const;
  // Ends the hand-over: the picture rests in its slot and the panel and window are usable again.
  void FinishCombineHandOver();

  // The panel's combine window, or null.
  CombineUI* GetCombineWindow() const;

  InventoryUI& Panel;
};
