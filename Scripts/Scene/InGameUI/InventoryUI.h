#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"
#include "Scripts/Scene/InGameUI/InventoryCombineLink.h"
#include "Scripts/Scene/InGameUI/InventoryItemDrag.h"
#include "Scripts/Scene/InGameUI/InventoryLayout.h"

class BaseInGameUIPopupScene;
class ButtonRectDragComponent;
class ButtonRectTextureComponent;
class ImageComponent;
class RectContainerComponent;
class TextRectComponent;

// The inventory: a tall strip along the left edge of the window that shows five slots at a time
// out of the list of held items, with arrows to page through the list, a combine button, a
// highlight and a name label for the selected item, and short slides when the list scrolls or
// an item leaves it. It keeps the inventory part of the main save store: "NumberOfItems",
// "ItemPosition" (the page) and "Item<i>" for each held item, in the order of taking.
//
// An item name ("item_carkeys") is the file stem of its picture under GetItemPath() and the
// translation key of its display name. Slots are 0 to 4 from the top; list indices count the
// held items from the oldest.
class InventoryUI : public BaseInGameUIScene {
 public:
  static constexpr int InventorySize = 5;
  static constexpr int ItemImageZIndex = 4;
  static constexpr double CombineAnimationMovingTime = 1.5;
  static constexpr double ItemButtonMoveDistanceToRegisterAsTap = 0.005;
  static constexpr double ItemLabelAnimTime = 0.125;
  static constexpr double ItemLabelTargetAlpha = 1.0;
  static constexpr double ItemLabelTextAlpha = 0.85;
  static constexpr int ItemLabelFontSizeParameter = 72;
  static constexpr const char* SelectSound = "sfx_puzzle_button_23";
  static constexpr double SelectSoundVolume = 0.4;

  InventoryUI();

  // Item names that can name a picture: letters, digits, "_" and "-" only, so that no stored
  // value can lead the picture path out of the item folder.
  static bool IsUsableItemName(std::string_view ItemName);

  // The item of the dragged slot, else of the highlighted one; empty when neither.
  std::optional<std::string> GetSelectedItemString() const;
  // The dragged slot, else the highlighted one, else -1.
  int GetSelectedItemIndex() const;
  // Appends the item and shows the last page. False, with nothing changed, while the panel is
  // locked or for a name that cannot name a picture.
  bool TakeItem(const std::string& ItemName, bool bPlaceOnCombineEnding = false);
  // Removes the selected item with a slide of the items that close up behind it.
  void RemoveSelectedItem();
  // Removes the first held item of that name, without a slide.
  void RemoveItemNamed(const std::string& ItemName, bool bShouldSlideItems = false,
                       bool bShouldSetPositionsOfItem = true, bool bShouldSaveToFile = true);
  // Removes list index GlobalItemIndex; ItemIndex is the slot showing it (-1 when none), which a
  // slide closes up from. Refused while the panel is locked.
  void RemoveItemAtIndex(int GlobalItemIndex, int ItemIndex, bool bShouldSlideItems = false,
                         bool bShouldSetPositionsOfItem = true, bool bShouldSaveToFile = true);
  // Puts the second name in place of the first held item of the first name; false when none is
  // held. Works while the panel is locked.
  bool ReplaceItemInInventory(const std::string& ItemToReplace, const std::string& ItemToReplaceWith);

  // Highlights a slot that shows an item: the select sound and the name label.
  void SelectItemIndex(int Slot);
  // The label fades out in its own time; the factor is not used.
  void DeselectItem(double FadeOutTimeMult = 1.0);

  bool IsInventoryLocked() const;
  // The hand lock: the combine button and the slots take no presses until UnlockInventory.
  void LockInventory();
  void UnlockInventory();

  // T from the stored page: 0 while everything fits, the last five on the last page, else five
  // per page.
  void SetTopMostItemIndexForItemPosition();
  // The list index slot s shows, or -1.
  int ConvertToGlobalInventoryIndex(int Slot) const;
  // 0 to 4 for "ItemButton_0" to "ItemButton_4", 5 for anything else.
  static int GetIndexForComponentID(std::string_view ComponentID);
  // The name stored at a list index; empty when there is none.
  std::string GetItemNameAtIndex(int GlobalItemIndex) const;

  // Each arrow is usable only where it can scroll; a locked one shows its disabled image.
  void SetInventoryArrowImageAlphas();
  // Slots without an item take no presses.
  void SetInteractionStateOfButtons();
  // The picture and the ghost of every item of the view, the pictures tethered to their slots.
  // Answers the highest list index created, or -1.
  int CreateNeededItems();
  // Removes the pictures and ghosts of the view that begins at PassedTopMostItemIndex (a
  // negative value: T), untethered from their slots. It reaches one slot past the N shown, since
  // after a removal the view on screen still holds the item that was taken out.
  void DeleteExistingItems(int PassedTopMostItemIndex = -1);

  // Handlers of the panel's own buttons.
  void InventoryArrow(const std::string& ComponentID);
  void EmptyDragEvent(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // The slots' drag events (InventoryItemDrag).
  void DragItem(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos);
  // A lock ends the drags under way, the items back in their slots (InventoryItemDrag).
  void EndDragsForLock();

  // The combine window's side of the panel (InventoryCombineLink).
  void CombineButtonPressed(const std::string& ComponentID);
  bool CheckInventoryImageForCombineItems(int GlobalItemIndex) const;
  void SetAlphaForCombineInventoryImage(const std::string& ImageID, bool bShouldAlphaBeFaded);
  void SetInteractionOfButtonsForCombine();
  // bGloballyEnableInteraction is set by no caller and has no effect.
  void SetInventoryImageAlphasForCombineItems(int PassedTopMostItemIndex, bool bShouldDisableItemInteractions = false,
                                              bool bGloballyEnableInteraction = false,
                                              bool bShouldSetSlideItems = false);
  void SetAllImageAlphas(double ImageAlpha);
  void SetPositionOfCombineItem();
  void StartMovingCombineItem();

  // Layout, inside the box of "InventoryMain".
  void SetPositionAndSizeOfComponents();
  // Skipped while slide copies move.
  void SetPositionAndSizeOfItems();
  void SetPositionOfItem(int Slot);
  void SetPositionOfItemBackground(int Slot);
  // The pixel box of a slot; with the flag, in the clipping container's coordinates.
  Vector4QVL GetBoundingBoxForItemPosition(int Slot, bool bShouldSubtractContainer = false) const;
  void SetDistanceBetweenItems();
  void SetPositionOfItemLabel(int Slot);
  void SetPositionOfAllItemLabels();
  void FadeInItemLabel(int Slot, const std::string& ItemName);
  void FadeOutItemLabel(int Slot);
  void HideAllItemLabels();
  // "Assets/UI/InGame/Items/".
  std::string GetItemPath() const;
  std::string GetItemImagePath(const std::string& ItemName) const;

  // The screen base's resize, then the panel's own layout and tap threshold.
  void HandleResize() override;
  // The end of a slide; every other completion gets the screen base's handling only.
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  double InventoryAspectRatio = 1.0;
  double ItemLabelImageSizeMult = 1.0;
  std::array<double, 4 * InventorySize> ItemConstraints{};
  double ItemButtonMoveDistanceToRegisterAsTapAbs = 1.0;
  std::string ItemPath = "InGame/Items/";

  int NumberOfItems = 0;
  int ItemPosition = 0;
  int MaxItemPosition = 0;
  int TopMostItemIndex = 0;
  // T before a removal's slide, whose view the slide's end clears; -1 after a page change.
  int PrevTopMostItemIndex = -1;
  double ItemDistance = 0.0;
  int HighlitedItemIndex = -1;
  int DraggingItemIndex = -1;
  int GlobalDraggingItemIndex = -1;
  bool bDidMoveDragItem = false;
  bool bShouldMoveDraggingItem = false;
  platform::Vec2 DraggingItemStartPosition;
  std::string LastSlideItemToAnimate;
  std::vector<int> SlidingOffItems;
  std::vector<int> SlidingOnItems;
  bool bIsAnimatingInventory = false;
  bool bIsAnimatingItems = false;
  bool bIsAnimatingCombineItem = false;
  bool bManuallyLockInventory = false;
  platform::Ref<ImageComponent> CombineItemToAnimate;
  platform::Ref<BaseInGameUIPopupScene> CombineNodeRef;

  platform::Ref<ImageComponent> InventoryImage;
  platform::Ref<ButtonRectDragComponent> InventoryButton;
  platform::Ref<ButtonRectTextureComponent> CombineButton;
  platform::Ref<ButtonRectTextureComponent> InventoryUpArrowButton;
  platform::Ref<ButtonRectTextureComponent> InventoryDownArrowButton;
  platform::Ref<RectContainerComponent> InventoryRectContainer;

 protected:
  void Ready() override;

 private:
  // The slots' drag events and the panel's side of the combine window; both act on this panel.
  InventoryItemDrag ItemDrag{*this};
  InventoryCombineLink CombineLink{*this};

  void InitItemParameters();
  void CreateComponents();
  void ReplaceColorBlindItemsInInventoryIfNeeded();
  void ComputeTapThreshold();
  void StoreViewInMain();
  bool IsCombineWindowOpen() const;

  // The picture and ghost of list index g, the picture tethered to slot s's button.
  void CreateItemPictures(int Slot, int GlobalItemIndex);
  void RemoveItemPictures(int GlobalItemIndex);
  ButtonRectDragComponent* GetItemButton(int Slot) const;
  ImageComponent* GetItemLabelImage(int Slot) const;
  TextRectComponent* GetItemLabelText(int Slot) const;

  // Slides copies of the items inside the clipping container; true when any copy moves.
  bool CreateSlideItems(int ItemOffset, int ItemAnchor);
  bool CreateSlideCopy(int GlobalItemIndex, int Slot, double StartShift, double Movement, double Duration);
  // Rebuilds the view once the copies have arrived (or when none moved).
  void FinishSlide();
  void FadeItemLabel(int Slot, double NewAlpha);
  void LockPanelForSlide();
  void UnlockPanelAfterSlide();
};
