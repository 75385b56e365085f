/*
 * Runs the item strip: five slot buttons show a window onto the list of held items, which lives in
 * the store of InventoryManager. Count, page, last page and first shown index describe that
 * window, and ConvertToGlobalInventoryIndex turns a slot into a list index from them. Taking an
 * item rebuilds the pictures at once, while paging and sliding removals move temporary copies and
 * leave the rebuild to FinishSlide, when the last copy's tween ends. Until then the flags behind
 * IsInventoryLocked refuse further takes, removals and page changes. Drags go to ItemDrag and
 * combine window work to CombineLink.
 */
#include "Scripts/Scene/InGameUI/InventoryUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Core/Log.h"
#include "Platform/Core/Variant.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/InventoryModel.h"

using platform::Log;
using platform::Ref;
using platform::Variant;
using platform::Vec2;

namespace {

constexpr const char* ItemButtonPrefix = "ItemButton_";
constexpr const char* ItemBackgroundPrefix = "ItemBackground_";
constexpr const char* ItemImagePrefix = "ItemImage_";
constexpr const char* ItemGhostPrefix = "ItemImageGhost_";
constexpr const char* ItemLabelImagePrefix = "ItemLabelImage_";
constexpr const char* ItemLabelTextPrefix = "ItemLabelText_";
// Slide copies have their own prefix because a copy is created while the resting picture of the
// same item still exists under ItemImagePrefix.
constexpr const char* SlideImagePrefix = "ItemSlideImage_";
constexpr const char* ArrowUpID = "InventoryArrowUp";
constexpr const char* ArrowDownID = "InventoryArrowDown";
constexpr const char* StripButtonID = "InventoryButton";
constexpr Vec2 CentrePivot{0.5, 0.5};
// The pivot is the middle of the left edge, so labels are placed by the point where they meet the
// slot.
constexpr Vec2 LabelPivot{0.0, 0.5};
constexpr double MobileLabelSizeMult = 1.25;

std::string Indexed(const char* Prefix, int Index) { return Prefix + std::to_string(Index); }

// Builds the store key of a list entry: the fourth held item, index 3, is stored under "Item3".
std::string ItemKey(int64_t Index) { return "Item" + std::to_string(Index); }

}  // namespace

InventoryUI::InventoryUI() : BaseInGameUIScene("InventoryUI") { AssetPath = "InGame/"; }

// The name becomes part of a file path in GetItemImagePath, so only ASCII letters, digits, '_' and
// '-' pass. Dots, slashes and spaces are refused, and so is the empty name that GetItemNameAtIndex
// returns for an index outside the list.
bool InventoryUI::IsUsableItemName(std::string_view ItemName) {
  if (ItemName.empty()) return false;
  return std::all_of(ItemName.begin(), ItemName.end(), [](char Each) {
    return (Each >= 'a' && Each <= 'z') || (Each >= 'A' && Each <= 'Z') || (Each >= '0' && Each <= '9') ||
           Each == '_' || Each == '-';
  });
}

std::string InventoryUI::GetItemPath() const { return RootAssetPath + ItemPath; }

std::string InventoryUI::GetItemImagePath(const std::string& ItemName) const {
  return GetItemPath() + ItemName + ".png";
}

// Build

void InventoryUI::Ready() {
  BaseInGameUIScene::Ready();
  const DeviceManager* Device = DeviceManagerRef.Get();
  // A missing device manager counts as mobile, which selects both the mobile aspect ratio and the
  // larger labels.
  const bool bIsMobile = Device == nullptr || Device->bIsMobile;
  InventoryAspectRatio = InventoryLayout::InventoryAspectRatio(bIsMobile);
  ItemLabelImageSizeMult = bIsMobile ? MobileLabelSizeMult : 1.0;
  // The count and the first shown index have to be known before CreateComponents, which creates
  // pictures only for slots that show an item. The same goes for the aspect ratio above and the
  // constraints below, which the first layout reads.
  InitItemParameters();
  // The combine window is built just before the panel.
  if (const InGameUIManager* Interface = InGameUIManagerRef.Get()) CombineNodeRef = Interface->CombineUINode;
  ItemConstraints = InventoryLayout::ComputeItemConstraints();
  CreateComponents();
  SetInventoryArrowImageAlphas();
  DeselectItem();
  // Runs after CreateComponents because a swapped item that is in view gets new pictures, and
  // these are tied to a slot button that must already exist.
  ReplaceColorBlindItemsInInventoryIfNeeded();
  ComputeTapThreshold();
}

void InventoryUI::InitItemParameters() {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, InventoryUI shows no items");
    return;
  }
  // Count and page come from stored data and are not taken as they are: each is brought into its
  // range here, since later code indexes the list with them.
  int64_t StoredCount = Store->GetValueFromMain("NumberOfItems").AsInt(0);
  if (StoredCount < 0) {
    Log::Line("WARNING: NumberOfItems < 0 (" + std::to_string(StoredCount) + "); no items are shown");
    StoredCount = 0;
  }
  // The list has no gaps: a count beyond the stored names would show slots with no item.
  int Held = 0;
  while (Held < StoredCount && Store->GetItemAtIndex(Held).IsString()) ++Held;
  if (Held < StoredCount) {
    Log::Line("WARNING: NumberOfItems is " + std::to_string(StoredCount) + " but only " + std::to_string(Held) +
              " items are stored; " + std::to_string(Held) + " are shown");
  }
  // The last page follows from the corrected count, so the page check below measures against items
  // that are really stored.
  NumberOfItems = Held;
  MaxItemPosition = InventoryModel::MaxItemPositionFor(NumberOfItems);
  const int64_t StoredPage = Store->GetValueFromMain("ItemPosition").AsInt(0);
  if (StoredPage > MaxItemPosition) {
    Log::Line("WARNING: ItemPosition > MaxItemPosition detected!");
    ItemPosition = MaxItemPosition;
  } else if (StoredPage < 0) {
    Log::Line("WARNING: ItemPosition < 0");
    ItemPosition = 0;
  } else {
    // The narrowing cast comes after both range checks, so the value lies between 0 and
    // MaxItemPosition and fits an int.
    ItemPosition = static_cast<int>(StoredPage);
  }
  SetTopMostItemIndexForItemPosition();
}

void InventoryUI::SetTopMostItemIndexForItemPosition() {
  TopMostItemIndex = InventoryModel::TopMostItemIndexFor(NumberOfItems, ItemPosition, MaxItemPosition);
}

void InventoryUI::CreateComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, InventoryUI has no components");
    return;
  }
  const Ref<Base2D> Self(this);
  // Each handler resolves the panel through this Ref when its event arrives and does nothing if
  // that gives null.
  const Ref<InventoryUI> Panel(this);
  const std::string Folder = GetAssetPath();
  Factory->LoadUIImageFromConstraintsAndAR(Folder + "Inventory/inventory_back.png", InventoryLayout::StripConstraints,
                                           InventoryAspectRatio, Self, "InventoryBack");
  InventoryRectContainer = Factory->LoadRectContainerWithCustomPosition(Self, "InventoryContainerRect");
  InventoryImage = Factory->LoadUIImageFromConstraintsAndAR(Folder + "Inventory/inventory_main.png",
                                                            InventoryLayout::StripConstraints, InventoryAspectRatio,
                                                            Self, "InventoryMain");
  // Created before the other buttons, so it takes only the presses on the strip that no other
  // button wants, and keeps them from the scene below.
  InventoryButton = Factory->LoadDragRectButtonWithCustomPosition(
      Self,
      [Panel](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
        if (InventoryUI* Screen = Panel.Get()) Screen->EmptyDragEvent(ID, Event, Payload);
      },
      StripButtonID);
  if (ButtonRectDragComponent* Strip = InventoryButton.Get()) {
    Strip->bShouldMoveOnDrag = false;
    Strip->bShouldBringToFront = false;
  }

  CombineButton = Factory->LoadTextureButtonWithCustomPosition(
      Self,
      [Panel](const std::string& ID) {
        if (InventoryUI* Screen = Panel.Get()) Screen->CombineButtonPressed(ID);
      },
      "CombineButton");
  if (ButtonRectTextureComponent* Combine = CombineButton.Get()) {
    Combine->SetNormalTexture(Folder + "Inventory/inventory_combine_normal.png");
    Combine->SetPressedTexture(Folder + "Inventory/inventory_combine_pressed.png");
  }
  // Both arrows share one handler and differ only in ID and textures. InventoryArrow reads the
  // direction from the ID it receives.
  const auto MakeArrow = [&](const char* ID, const std::string& Direction) {
    Ref<ButtonRectTextureComponent> Arrow = Factory->LoadTextureButtonWithCustomPosition(
        Self,
        [Panel](const std::string& ArrowID) {
          if (InventoryUI* Screen = Panel.Get()) Screen->InventoryArrow(ArrowID);
        },
        ID);
    if (ButtonRectTextureComponent* Button = Arrow.Get()) {
      const std::string Stem = Folder + "Inventory/inventory_arrow_" + Direction;
      Button->SetNormalTexture(Stem + "_normal.png");
      Button->SetDisabledTexture(Stem + "_disabled.png");
      Button->SetPressedTexture(Stem + "_pressed.png");
    }
    return Arrow;
  };
  InventoryUpArrowButton = MakeArrow(ArrowUpID, "up");
  InventoryDownArrowButton = MakeArrow(ArrowDownID, "down");

  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    Ref<ButtonRectDragComponent> Button = Factory->LoadDragRectButtonWithCustomPosition(
        Self,
        [Panel](const std::string& ID, const std::string& Event, const DragPayload& Payload) {
          if (InventoryUI* Screen = Panel.Get()) Screen->DragItem(ID, Event, Payload);
        },
        Indexed(ItemButtonPrefix, Slot));
    // The button stands on its centre, the same pivot as the item picture and its ghost, so
    // SetPositionOfItem can give all three one box.
    if (ButtonRectDragComponent* Made = Button.Get()) Made->PositionOffset = CentrePivot;
  }
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    Factory->LoadImageWithCustomPosition(Folder + "Inventory/ItemBackground.png", Self,
                                         Indexed(ItemBackgroundPrefix, Slot));
  }
  // Needs the slot buttons from the loop above: CreateItemPictures tethers each picture to its
  // button, and empty slots have their button disabled.
  CreateNeededItems();

  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    Ref<ImageComponent> Image = Factory->LoadImageWithCustomPosition(
        Folder + InventoryLayout::ItemLabelImageName(0), Self, Indexed(ItemLabelImagePrefix, Slot));
    Ref<TextRectComponent> Text = Factory->LoadTextWithCustomPosition(Self, Indexed(ItemLabelTextPrefix, Slot),
                                                                      ItemLabelFontSizeParameter, Font, false);
    ImageComponent* LabelImage = Image.Get();
    TextRectComponent* LabelText = Text.Get();
    // A slot whose label is only half made is left as it is; SetPositionOfItemLabel reports it
    // later and skips it.
    if (LabelImage == nullptr || LabelText == nullptr) continue;
    LabelImage->PositionOffset = LabelPivot;
    LabelText->PositionOffset = LabelPivot;
    if (platform::TextLabel* Label = LabelText->GetTextLabel()) Label->SetClipText(false);
    LabelText->SetTextColor(platform::Color(0.0, 0.0, 0.0, ItemLabelTextAlpha));
    // The fades and HideAllItemLabels address only the image. The text is tied to it here and has
    // no fade of its own.
    LabelImage->AddTetheredComponent(Text);
    const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
    if (GlobalIndex >= 0) LabelText->SetText(GetItemNameAtIndex(GlobalIndex));
  }
  HideAllItemLabels();
  // The order matters: SetDistanceBetweenItems measures between the buttons of slots 0 and 1, so
  // they have to be placed first.
  SetPositionAndSizeOfComponents();
  SetDistanceBetweenItems();
}

void InventoryUI::ReplaceColorBlindItemsInInventoryIfNeeded() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  // Autosave is held off while up to three names are swapped and is switched on again at the end.
  // Between the two calls there is no return, so they stay paired.
  Store->DisableAutosave();
  // The swappable gemstones are found from Act 2 on.
  if (Store->GetValueFromMain("Act").AsInt(0) >= 2) {
    const bool bColorBlind = Store->IsColorBlindEnable();
    for (const char* Gemstone : {"2", "3", "6"}) {
      // A gemstone without this mark is passed over before the list is searched for it.
      if (Store->GetValueFromMain(std::string("2_Gemstone") + Gemstone) != Variant("yes")) continue;
      const std::string Plain = std::string("item_gemstone") + Gemstone;
      const std::string ColorBlind = Plain + "_cb";
      if (bColorBlind) {
        // The swap works in both directions, so a changed colour setting is carried over to items
        // already held the next time the panel is built. If the name to replace is not in the
        // list, nothing changes.
        ReplaceItemInInventory(Plain, ColorBlind);
      } else {
        ReplaceItemInInventory(ColorBlind, Plain);
      }
    }
  }
  Store->EnableAutosave();
}

void InventoryUI::ComputeTapThreshold() {
  if (const ScreenManager* Screens = RequireScreenManager("ComputeTapThreshold")) {
    // The threshold is a share of the screen width turned into an absolute distance, so
    // HandleResize computes it again. Without a screen manager the previous value stays.
    ItemButtonMoveDistanceToRegisterAsTapAbs =
        Screens->GetAbsWidthForRelWidth(ItemButtonMoveDistanceToRegisterAsTap, 1.0, 1.0);
  }
}

// Queries

int InventoryUI::ConvertToGlobalInventoryIndex(int Slot) const {
  // Slots are 0 to 4 and list indexes 0 to NumberOfItems - 1. With TopMostItemIndex at 2, slot 3
  // shows index 5. Empty and unknown slots give -1, which callers test for before they use the
  // result.
  return InventoryModel::GlobalIndexForSlot(Slot, NumberOfItems, TopMostItemIndex);
}

int InventoryUI::GetIndexForComponentID(std::string_view ComponentID) {
  const std::string_view Prefix = ItemButtonPrefix;
  // The length check allows exactly one digit, so "ItemButton_3" gives 3 while "ItemButton_12" is
  // no slot. An unknown ID gives 5, one past the last slot, which ConvertToGlobalInventoryIndex
  // turns into -1.
  if (ComponentID.size() == Prefix.size() + 1 && ComponentID.starts_with(Prefix)) {
    const char Digit = ComponentID.back();
    if (Digit >= '0' && Digit < '0' + InventorySize) return Digit - '0';
  }
  return InventorySize;
}

std::string InventoryUI::GetItemNameAtIndex(int GlobalItemIndex) const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Anything outside the list yields an empty string, which IsUsableItemName rejects, so such an
  // index leads to an empty image and not to a file path.
  if (Store == nullptr || GlobalItemIndex < 0 || GlobalItemIndex >= NumberOfItems) return {};
  return Store->GetItemAtIndex(GlobalItemIndex).AsString();
}

int InventoryUI::GetSelectedItemIndex() const {
  // The result is a slot, not a list index. An item being dragged takes precedence over the
  // highlighted one, and -1 means neither.
  return DraggingItemIndex >= 0 ? DraggingItemIndex : HighlitedItemIndex;
}

std::optional<std::string> InventoryUI::GetSelectedItemString() const {
  const int GlobalIndex = ConvertToGlobalInventoryIndex(GetSelectedItemIndex());
  if (GlobalIndex < 0) return std::nullopt;
  return GetItemNameAtIndex(GlobalIndex);
}

bool InventoryUI::IsInventoryLocked() const {
  // The four flags have different owners: paging, item slides, the combine item's move and the
  // manual lock. One being cleared does not unlock the panel while another is still set.
  return bIsAnimatingInventory || bIsAnimatingItems || bIsAnimatingCombineItem || bManuallyLockInventory;
}

bool InventoryUI::IsCombineWindowOpen() const {
  const BaseInGameUIPopupScene* Window = CombineNodeRef.Get();
  return Window != nullptr && Window->bIsWindowOpen;
}

ButtonRectDragComponent* InventoryUI::GetItemButton(int Slot) const {
  // Gives null both when the slot has no such component and when the component has another type,
  // so callers check the pointer.
  return dynamic_cast<ButtonRectDragComponent*>(GetComponentByName(Indexed(ItemButtonPrefix, Slot)));
}

ImageComponent* InventoryUI::GetItemLabelImage(int Slot) const {
  return dynamic_cast<ImageComponent*>(GetComponentByName(Indexed(ItemLabelImagePrefix, Slot)));
}

TextRectComponent* InventoryUI::GetItemLabelText(int Slot) const {
  return dynamic_cast<TextRectComponent*>(GetComponentByName(Indexed(ItemLabelTextPrefix, Slot)));
}

// Pictures of the view

void InventoryUI::CreateItemPictures(int Slot, int GlobalItemIndex) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  // Old pictures of this index go first, so a repeated call replaces them and never leaves two
  // components under one ID.
  RemoveItemPictures(GlobalItemIndex);
  const std::string Name = GetItemNameAtIndex(GlobalItemIndex);
  const Ref<Base2D> Self(this);
  // An item with an unusable name still gets components, only without a texture. Layout and
  // removal can then find them by ID as for other items.
  const bool bHasPicture = IsUsableItemName(Name);
  if (!bHasPicture) {
    Log::Line("ERROR: \"" + Name + "\" is not an item name; " + Indexed(ItemImagePrefix, GlobalItemIndex) +
              " has no picture");
  }
  const auto LoadPicture = [&](const std::string& ID) {
    return bHasPicture ? Factory->LoadImageWithCustomPosition(GetItemImagePath(Name), Self, ID)
                       : Factory->LoadEmptyImageWithCustomPosition(Self, ID);
  };
  if (ImageComponent* Ghost = LoadPicture(Indexed(ItemGhostPrefix, GlobalItemIndex)).Get()) {
    Ghost->PositionOffset = CentrePivot;
    // The ghost is made along with the picture but stays invisible until its alpha is raised.
    Ghost->SetComponentAlpha(0.0);
  }
  const Ref<ImageComponent> Picture = LoadPicture(Indexed(ItemImagePrefix, GlobalItemIndex));
  if (ImageComponent* Made = Picture.Get()) {
    Made->PositionOffset = CentrePivot;
    Made->SetZIndex(ItemImageZIndex);
    // The tether makes the picture belong to its slot button. It has to be undone before the
    // picture is removed, as RemoveItemPictures does.
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) Button->AddTetheredComponent(Picture);
  }
}

void InventoryUI::RemoveItemPictures(int GlobalItemIndex) {
  const std::string PictureID = Indexed(ItemImagePrefix, GlobalItemIndex);
  if (BaseComponent* Picture = GetComponentByName(PictureID)) {
    // The tether is searched for on all five buttons, because the caller passes a list index and
    // the slot that showed it may have changed. The comparison is by pointer, so it has to happen
    // while the component still exists.
    for (int Slot = 0; Slot < InventorySize; ++Slot) {
      ButtonRectDragComponent* Button = GetItemButton(Slot);
      if (Button == nullptr) continue;
      std::erase_if(Button->TetheredComponents,
                    [Picture](const Ref<BaseComponent>& Each) { return Each.Get() == Picture; });
    }
    RemoveComponentByName(PictureID);
  }
  const std::string GhostID = Indexed(ItemGhostPrefix, GlobalItemIndex);
  if (DoesComponentExistByName(GhostID)) RemoveComponentByName(GhostID);
}

// Makes pictures for the slots that show an item, disables the buttons of the others, and returns
// the highest list index shown, or -1 for an empty list. After a take that index is the new item,
// since the view then ends at the end of the list.
int InventoryUI::CreateNeededItems() {
  int Highest = -1;
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
    ButtonRectDragComponent* Button = GetItemButton(Slot);
    if (GlobalIndex < 0) {
      if (Button != nullptr) Button->bDisableInteraction = true;
      continue;
    }
    CreateItemPictures(Slot, GlobalIndex);
    if (Button != nullptr) Button->bDisableInteraction = false;
    Highest = GlobalIndex;
  }
  return Highest;
}

void InventoryUI::DeleteExistingItems(int PassedTopMostItemIndex) {
  // A negative argument means the current view. A removal passes the old start instead, because
  // TopMostItemIndex may have moved by then.
  const int First = PassedTopMostItemIndex < 0 ? TopMostItemIndex : PassedTopMostItemIndex;
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    // The tethers are dropped first, so no button keeps a reference to a picture that the next
    // loop removes.
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) Button->RemoveAllTetheredComponents();
  }
  // The bound includes NumberOfItems because a removal has already lowered the count: going from 3
  // items to 2, slots 0, 1 and 2 still have to be cleared.
  for (int Slot = 0; Slot < InventorySize && Slot <= NumberOfItems; ++Slot) {
    RemoveComponentByName(Indexed(ItemImagePrefix, First + Slot));
    RemoveComponentByName(Indexed(ItemGhostPrefix, First + Slot));
  }
}

void InventoryUI::SetInteractionStateOfButtons() {
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) {
      // Only empty slots are disabled here. This flag is separate from the LockInteraction calls
      // of LockInventory.
      Button->bDisableInteraction = ConvertToGlobalInventoryIndex(Slot) < 0;
    }
  }
}

void InventoryUI::SetInventoryArrowImageAlphas() {
  const auto SetArrow = [](ButtonRectTextureComponent* Arrow, bool bCanScroll) {
    if (Arrow == nullptr) return;
    if (bCanScroll) {
      Arrow->UnlockInteraction();
    } else {
      Arrow->LockInteraction();
    }
  };
  // Up depends on the page and down on the end of the list: with 7 items and T = 2, 2 + 5 < 7 is
  // false, so the down arrow is locked.
  SetArrow(InventoryUpArrowButton.Get(), ItemPosition > 0);
  SetArrow(InventoryDownArrowButton.Get(), TopMostItemIndex + InventorySize < NumberOfItems);
}

void InventoryUI::StoreViewInMain() {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return;
  Store->SetValueInMain("ItemPosition", ItemPosition);
  Store->SetValueInMain("NumberOfItems", NumberOfItems);
}

// Item operations

bool InventoryUI::TakeItem(const std::string& ItemName, bool bPlaceOnCombineEnding) {
  // The checks come before the first change, so a refused take leaves list, view and selection
  // untouched, and autosave is not switched off without being switched on again.
  if (IsInventoryLocked()) {
    Log::Line("WARNING: Is animating items (TakeItem)");
    return false;
  }
  if (!IsUsableItemName(ItemName)) {
    Log::Line("ERROR: \"" + ItemName + "\" is not an item name (TakeItem)");
    return false;
  }
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + ItemName + " is not taken");
    return false;
  }
  Store->DisableAutosave();
  DeselectItem();
  // Has to run while TopMostItemIndex and NumberOfItems still describe the old view, since the IDs
  // of the pictures to remove are built from them.
  DeleteExistingItems();
  // The old count is the first free index: with 3 items held, the new one goes to "Item3". The
  // count is raised only afterwards.
  Store->SetValueInMain(ItemKey(NumberOfItems), ItemName);
  const InventoryModel::View After = InventoryModel::ViewAfterTake(NumberOfItems);
  NumberOfItems = After.NumberOfItems;
  ItemPosition = After.ItemPosition;
  MaxItemPosition = After.MaxItemPosition;
  TopMostItemIndex = After.TopMostItemIndex;
  StoreViewInMain();
  // With 6 items before the take, the view becomes T = 2 with 7 items, and slot 4 shows the new
  // index 6, which is the value returned here.
  const int Highest = CreateNeededItems();
  SetPositionAndSizeOfItems();
  SetDistanceBetweenItems();
  // The hand-over gets the list index of the new item and comes after its pictures have been
  // created and placed.
  if (bPlaceOnCombineEnding) CombineLink.BeginCombineHandOver(Highest);
  EnableInteractionOfComponents();
  // Follows the panel-wide call, so that slots without an item end up disabled.
  SetInteractionStateOfButtons();
  SetInventoryArrowImageAlphas();
  Store->EnableAutosave();
  SetPositionOfAllItemLabels();
  return true;
}

void InventoryUI::RemoveItemAtIndex(int GlobalItemIndex, int ItemIndex, bool bShouldSlideItems,
                                    bool bShouldSetPositionsOfItem, bool bShouldSaveToFile) {
  if (IsInventoryLocked()) {
    Log::Line("ERROR: Is animating items (RemoveItemAtIndex)");
    return;
  }
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null (RemoveItemAtIndex)");
    return;
  }
  if (GlobalItemIndex < 0 || GlobalItemIndex >= NumberOfItems) {
    Log::Line("ERROR: No held item at index " + std::to_string(GlobalItemIndex) + " (RemoveItemAtIndex)");
    return;
  }
  bool bSlide = bShouldSlideItems;
  // A slide needs the slot where the gap opens. If that slot shows a different item, the wrong
  // pictures would close up, so the item is removed without a slide.
  if (bSlide && ConvertToGlobalInventoryIndex(ItemIndex) != GlobalItemIndex) {
    Log::Line("WARNING: Slot " + std::to_string(ItemIndex) + " does not show item " + std::to_string(GlobalItemIndex) +
              "; it is removed without a slide (RemoveItemAtIndex)");
    bSlide = false;
  }
  // With bShouldSaveToFile false neither autosave call is made, and autosave stays as the caller
  // left it.
  if (bShouldSaveToFile) Store->DisableAutosave();
  // The new view is only computed here. The members keep the old one, because CreateSlideItems
  // still reads slots, names and count from it.
  const InventoryModel::Removal Change =
      InventoryModel::ViewAfterRemoval({NumberOfItems, ItemPosition, TopMostItemIndex, MaxItemPosition});
  bool bCopiesMove = false;
  if (bSlide) {
    // The removed item's own pictures disappear at once; only its neighbours get copies that slide
    // into the gap.
    RemoveItemPictures(GlobalItemIndex);
    bCopiesMove = CreateSlideItems(Change.Direction, ItemIndex);
  }
  // Later entries move down by one and the last key is overwritten with an empty value. Removing
  // index 0 of A, B, C leaves B, C and an empty "Item2". The loop needs the old count, and it runs
  // after the slide copies have read their names from the unshifted list.
  for (int Index = GlobalItemIndex; Index < NumberOfItems; ++Index) {
    const Variant Next = Index + 1 < NumberOfItems ? Store->GetItemAtIndex(Index + 1) : Variant();
    Store->SetValueInMain(ItemKey(Index), Next);
  }
  // Remembers the old start for the clean-up, either just below or in FinishSlide, since pictures
  // are named by list index.
  PrevTopMostItemIndex = TopMostItemIndex;
  NumberOfItems = Change.After.NumberOfItems;
  ItemPosition = Change.After.ItemPosition;
  TopMostItemIndex = Change.After.TopMostItemIndex;
  MaxItemPosition = Change.After.MaxItemPosition;
  StoreViewInMain();
  // With copies on the move, the rebuild waits for FinishSlide. Without them it happens here, and
  // with bShouldSetPositionsOfItem false the placing of the new pictures is left to the caller.
  if (!bCopiesMove) {
    DeleteExistingItems(PrevTopMostItemIndex);
    CreateNeededItems();
    if (bShouldSetPositionsOfItem) {
      SetPositionAndSizeOfItems();
      SetDistanceBetweenItems();
    }
    EnableInteractionOfComponents();
  }
  SetInteractionStateOfButtons();
  SetInventoryArrowImageAlphas();
  DeselectItem();
  if (bShouldSaveToFile) Store->EnableAutosave();
}

void InventoryUI::RemoveSelectedItem() {
  const int Slot = GetSelectedItemIndex();
  // Kept in a local because both the removal and DeselectItem reset HighlitedItemIndex, and the
  // label text of that slot is cleared afterwards.
  const int Highlighted = HighlitedItemIndex;
  const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
  if (GlobalIndex >= 0) {
    RemoveItemAtIndex(GlobalIndex, Slot, true);
  } else {
    Log::Line("WARNING: No item is selected (RemoveSelectedItem)");
  }
  DeselectItem();
  if (Highlighted >= 0) {
    if (TextRectComponent* Text = GetItemLabelText(Highlighted)) Text->SetText("");
  }
}

void InventoryUI::RemoveItemNamed(const std::string& ItemName, bool bShouldSlideItems,
                                  bool bShouldSetPositionsOfItem, bool bShouldSaveToFile) {
  int Found = -1;
  // Stops at the first match, so of several items with the same name only the one taken earliest
  // is removed.
  for (int Index = 0; Index < NumberOfItems && Found < 0; ++Index) {
    if (GetItemNameAtIndex(Index) == ItemName) Found = Index;
  }
  if (Found >= 0) {
    Log::Line("RemoveItemNamed " + ItemName + " at index " + std::to_string(Found));
    // Slot -1 shows no item, so a removal by name takes the path without a slide.
    RemoveItemAtIndex(Found, -1, bShouldSlideItems, bShouldSetPositionsOfItem, bShouldSaveToFile);
  } else {
    Log::Line("WARNING: No item found on RemoveItemNamed " + ItemName);
  }
  DeselectItem();
}

bool InventoryUI::ReplaceItemInInventory(const std::string& ItemToReplace, const std::string& ItemToReplaceWith) {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) return false;
  // The new name is checked before the search, so an unusable name cannot get into the stored
  // list.
  if (!IsUsableItemName(ItemToReplaceWith)) {
    Log::Line("ERROR: \"" + ItemToReplaceWith + "\" is not an item name (ReplaceItemInInventory)");
    return false;
  }
  int Found = -1;
  for (int Index = 0; Index < NumberOfItems && Found < 0; ++Index) {
    if (GetItemNameAtIndex(Index) == ItemToReplace) Found = Index;
  }
  if (Found < 0) return false;
  // The entry keeps its index, so count, page and view stay valid. If the item is on another page,
  // this line is the whole change.
  Store->SetValueInMain(ItemKey(Found), ItemToReplaceWith);
  // Only the slot that shows the replaced item changes its picture.
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ConvertToGlobalInventoryIndex(Slot) != Found) continue;
    CreateItemPictures(Slot, Found);
    SetPositionOfItem(Slot);
    SetPositionOfItemBackground(Slot);
    // The label of a selected slot still carries the old name, so the selection is dropped.
    if (Slot == HighlitedItemIndex) DeselectItem();
  }
  return true;
}

// Selection

void InventoryUI::SelectItemIndex(int Slot) {
  // The slot is resolved before anything changes, so choosing an empty slot keeps the present
  // selection.
  const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
  if (GlobalIndex < 0) {
    Log::Line("WARNING: Slot " + std::to_string(Slot) + " shows no item (SelectItemIndex)");
    return;
  }
  // Only the index is overwritten. The label of a slot selected before stays visible unless
  // DeselectItem ran first.
  HighlitedItemIndex = Slot;
  PlaySound(SelectSound, SelectSoundVolume);
  FadeInItemLabel(Slot, GetItemNameAtIndex(GlobalIndex));
}

void InventoryUI::DeselectItem(double /*FadeOutTimeMult*/) {
  // The fade needs the old index, so it starts before the reset. With nothing selected no fade
  // starts, and the method can be called repeatedly.
  if (HighlitedItemIndex >= 0) FadeOutItemLabel(HighlitedItemIndex);
  HighlitedItemIndex = -1;
  // All five highlights are cleared, not just that of the selected slot, so none remains whichever
  // slot it was shown on.
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (BaseComponent* Highlight = GetComponentByName(Indexed(ItemBackgroundPrefix, Slot))) {
      Highlight->SetComponentAlpha(0.0);
    }
  }
}

// Locks

void InventoryUI::LockInventory() {
  bManuallyLockInventory = true;
  // Comes before the buttons are locked, because a locked button no longer reports the release
  // that would end its drag.
  EndDragsForLock();
  if (ButtonRectTextureComponent* Combine = CombineButton.Get()) Combine->LockInteraction();
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) {
      Button->LockInteraction();
    } else {
      Log::Line("ERROR:  ItemButton == null!");
    }
  }
}

void InventoryUI::UnlockInventory() {
  // Clears the manual flag only. IsInventoryLocked stays true while a slide or the combine item's
  // move is still running.
  bManuallyLockInventory = false;
  if (ButtonRectTextureComponent* Combine = CombineButton.Get()) Combine->UnlockInteraction();
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) {
      Button->UnlockInteraction();
    } else {
      Log::Line("ERROR:  ItemButton == null! (2)");
    }
  }
}

// Paging and slides

void InventoryUI::EmptyDragEvent(const std::string& /*ComponentID*/, const std::string& /*EventID*/,
                                 const DragPayload& /*DelPos*/) {}

// Dragging and the combine window

void InventoryUI::DragItem(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) {
  ItemDrag.DragItem(ComponentID, EventID, DelPos);
}

void InventoryUI::EndDragsForLock() { ItemDrag.EndDragsForLock(); }

void InventoryUI::CombineButtonPressed(const std::string& ComponentID) {
  CombineLink.CombineButtonPressed(ComponentID);
}

bool InventoryUI::CheckInventoryImageForCombineItems(int GlobalItemIndex) const {
  return CombineLink.CheckInventoryImageForCombineItems(GlobalItemIndex);
}

void InventoryUI::SetAlphaForCombineInventoryImage(const std::string& ImageID, bool bShouldAlphaBeFaded) {
  CombineLink.SetAlphaForCombineInventoryImage(ImageID, bShouldAlphaBeFaded);
}

void InventoryUI::SetInteractionOfButtonsForCombine() { CombineLink.SetInteractionOfButtonsForCombine(); }

void InventoryUI::SetInventoryImageAlphasForCombineItems(int PassedTopMostItemIndex,
                                                         bool bShouldDisableItemInteractions,
                                                         bool /*bGloballyEnableInteraction*/,
                                                         bool bShouldSetSlideItems) {
  CombineLink.SetInventoryImageAlphasForCombineItems(PassedTopMostItemIndex, bShouldDisableItemInteractions,
                                                     bShouldSetSlideItems);
}

void InventoryUI::SetAllImageAlphas(double ImageAlpha) { CombineLink.SetAllImageAlphas(ImageAlpha); }

void InventoryUI::SetPositionOfCombineItem() { CombineLink.SetPositionOfCombineItem(); }

void InventoryUI::StartMovingCombineItem() { CombineLink.StartMovingCombineItem(); }

void InventoryUI::InventoryArrow(const std::string& ComponentID) {
  // Also keeps a second press from starting a page change while the copies of the first are still
  // moving.
  if (IsInventoryLocked()) return;
  // An ID other than the up arrow's counts as down. A positive result moves towards the end of the
  // list, and 0 means the view is already there.
  const int Delta =
      InventoryModel::GetDeltaForTopMostItemIndex(ComponentID == ArrowUpID, TopMostItemIndex, NumberOfItems);
  if (Delta == 0) return;
  bIsAnimatingInventory = true;
  DeselectItem();
  // The page changes by one even when the view moves by fewer than five: with 7 items the down
  // arrow moves T by 2 and the page from 0 to 1.
  ItemPosition += Delta > 0 ? 1 : -1;
  if (ItemPosition > MaxItemPosition) {
    Log::Line("WARNING: ItemPosition > MaxItemPosition detected! on inventory arrow");
    ItemPosition = MaxItemPosition;
  } else if (ItemPosition < 0) {
    Log::Line("WARNING: ItemPosition < 0 on inventory arrow");
    ItemPosition = 0;
  }
  // Both the slots leaving and the items arriving are worked out from the old TopMostItemIndex, so
  // it is changed only after this call. The anchor -1 lets all slots take part.
  const bool bCopiesMove = CreateSlideItems(Delta, -1);
  if (bCopiesMove) SetMaxTargetFPS();
  // Tells FinishSlide that there is no older view to clear. A start left over from an earlier
  // removal would make it delete by the wrong indexes.
  PrevTopMostItemIndex = -1;
  // T moves relative to where it was and need not be a multiple of five: with 12 items, going up
  // from the last page leads from 7 to 2.
  TopMostItemIndex += Delta;
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain("ItemPosition", ItemPosition);
  SetInventoryArrowImageAlphas();
  if (IsCombineWindowOpen()) SetInteractionOfButtonsForCombine();
  // Nothing to wait for: the view is rebuilt at once.
  if (!bCopiesMove) FinishSlide();
}

void InventoryUI::LockPanelForSlide() {
  EndDragsForLock();
  // The resting pictures are about to be replaced by copies, so the buttons give up their tethers
  // first.
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ButtonRectDragComponent* Button = GetItemButton(Slot)) Button->RemoveAllTetheredComponents();
  }
  // UnlockPanelAfterSlide passes the same list, so a change to one call belongs in the other too.
  DisableInteractionOfComponents({StripButtonID, ArrowUpID, ArrowDownID});
}

void InventoryUI::UnlockPanelAfterSlide() {
  EnableInteractionOfComponents({StripButtonID, ArrowUpID, ArrowDownID});
  // A hand lock set during the slide outlasts it.
  if (bManuallyLockInventory) LockInventory();
}

bool InventoryUI::CreateSlideCopy(int GlobalItemIndex, int Slot, double StartShift, double Movement,
                                  double Duration) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  AnimationManager* Animations = AnimationManagerRef.Get();
  RectContainerComponent* Container = InventoryRectContainer.Get();
  // All three are checked before anything is created, so a failure leaves no half-made copy. The
  // caller then keeps the resting picture of that slot.
  if (Factory == nullptr || Animations == nullptr || Container == nullptr) {
    Log::Line("ERROR: InventoryUI cannot slide item " + std::to_string(GlobalItemIndex) +
              " without its factory, animation manager and container");
    return false;
  }
  const std::string ID = Indexed(SlideImagePrefix, GlobalItemIndex);
  const std::string Name = GetItemNameAtIndex(GlobalItemIndex);
  const Ref<ImageComponent> Copy =
      IsUsableItemName(Name) ? Factory->LoadImageWithCustomPosition(GetItemImagePath(Name), Ref<Base2D>(this), ID)
                             : Factory->LoadEmptyImageWithCustomPosition(Ref<Base2D>(this), ID);
  ImageComponent* Made = Copy.Get();
  if (Made == nullptr) return false;
  Container->AddChildComponent(Copy);
  // The copy is a child of the container, so its box is taken relative to the container's corner
  // and not to the screen.
  Vector4QVL Box = GetBoundingBoxForItemPosition(Slot, true);
  // StartShift is 0 for a copy leaving its own slot. An arriving copy starts outside its slot and
  // ends in it, because Movement then cancels the shift.
  Box.AddVector2({0.0, StartShift});
  Made->SetDimensionOfRect(Box);
  Made->SetPosition({Box.X, Box.Y});
  Animations->MoveNodeToXY(Ref<Base2D>(this), Copy, Made->GetComponentPosition() + Vec2{0.0, Movement}, Duration, true,
                           true, platform::TweenCurve::Quad, platform::TweenEase::Out);
  // Each copy overwrites the ID, so the last one made remains. All copies of a slide get the same
  // duration, and OnTweenComplete waits for this one only.
  LastSlideItemToAnimate = ID;
  return true;
}

bool InventoryUI::CreateSlideItems(int ItemOffset, int ItemAnchor) {
  // A step of one slot takes 0.285 seconds and a full page of five 0.785, whichever the direction.
  const double Duration = InventoryModel::SlideDuration(ItemOffset);
  // A positive offset moves the pictures up and a negative one down, because each copy travels by
  // -Step.
  const double Step = ItemOffset * ItemDistance;
  LockPanelForSlide();
  const int ShownSlots = std::min(InventorySize, NumberOfItems);
  bool bAnyMoves = false;
  // First pass: items now in view. Removing slot 1 of 7 items with T = 0 gives offset 1, and
  // copies of items 2, 3 and 4 move up one slot.
  for (int Slot = 0; Slot < ShownSlots; ++Slot) {
    if (!InventoryModel::ShouldSlideItemForArgs(ItemOffset, ItemAnchor, Slot, true)) continue;
    const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
    if (GlobalIndex < 0) continue;
    if (!CreateSlideCopy(GlobalIndex, Slot, 0.0, -Step, Duration)) continue;
    SlidingOffItems.push_back(GlobalIndex);
    bAnyMoves = true;
    // The resting picture goes only once its copy exists. If the copy could not be made, the
    // picture stays.
    RemoveItemPictures(GlobalIndex);
  }
  // The combine side is called once for each view, here for the old start and after the second
  // pass for the new one, so both departing and arriving copies are covered.
  if (IsCombineWindowOpen()) SetInventoryImageAlphasForCombineItems(TopMostItemIndex, false, false, true);
  for (int Slot = 0; Slot < ShownSlots; ++Slot) {
    if (!InventoryModel::ShouldSlideItemForArgs(ItemOffset, ItemAnchor, Slot, false)) continue;
    // Second pass: the item each slot will show afterwards. In the example, slots 1 to 4 stand for
    // items 2 to 5, and only item 5 still needs a copy, which starts one slot below slot 4.
    const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot) + ItemOffset;
    if (GlobalIndex < 0 || GlobalIndex > NumberOfItems - 1) continue;
    // An item visible before and after the slide already has a copy that ends in the right slot.
    // Another one would share its ID and show the item twice.
    if (std::find(SlidingOffItems.begin(), SlidingOffItems.end(), GlobalIndex) != SlidingOffItems.end()) continue;
    if (!CreateSlideCopy(GlobalIndex, Slot, Step, -Step, Duration)) continue;
    SlidingOnItems.push_back(GlobalIndex);
    bAnyMoves = true;
  }
  if (IsCombineWindowOpen()) {
    SetInventoryImageAlphasForCombineItems(TopMostItemIndex + ItemOffset, false, false, true);
  }
  // The flag is set only if a tween will report back. Otherwise nothing would clear it, and the
  // panel would stay locked.
  if (bAnyMoves) bIsAnimatingItems = true;
  return bAnyMoves;
}

void InventoryUI::FinishSlide() {
  // Copies are named by the indexes of the list as it was when the slide began, so they are
  // removed through these recorded numbers and not through the current view.
  std::vector<int> Copies = SlidingOffItems;
  Copies.insert(Copies.end(), SlidingOnItems.begin(), SlidingOnItems.end());
  for (const int GlobalIndex : Copies) {
    const std::string ID = Indexed(SlideImagePrefix, GlobalIndex);
    if (DoesComponentExistByName(ID)) RemoveComponentByName(ID);
  }
  SlidingOffItems.clear();
  SlidingOnItems.clear();
  // Once this is empty, a position tween that finishes later cannot end the slide a second time.
  LastSlideItemToAnimate.clear();
  // A page change slid every picture off; a removal leaves those of the view it began in.
  if (PrevTopMostItemIndex >= 0) DeleteExistingItems(PrevTopMostItemIndex);
  CreateNeededItems();
  // Has to be cleared before the next call, since SetPositionAndSizeOfItems does nothing while it
  // is set and the new pictures would not be placed.
  bIsAnimatingItems = false;
  SetPositionAndSizeOfItems();
  SetDistanceBetweenItems();
  UnlockPanelAfterSlide();
  // The unlock above is told nothing about empty slots, so the slot states are set after it, by
  // the combine side while its window is open.
  if (IsCombineWindowOpen()) {
    SetInventoryImageAlphasForCombineItems(TopMostItemIndex, true);
  } else {
    SetInteractionStateOfButtons();
  }
  bIsAnimatingInventory = false;
  SetPositionOfAllItemLabels();
  SetMinTargetFPS();
}

void InventoryUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIScene::OnTweenComplete(Obj, Key);
  // The combine side sees the tween first. One it recognises as its own is not checked against the
  // slide.
  if (CombineLink.HandleTweenComplete(Obj, Key)) return;
  // The screen base has already reported a missing object.
  const auto* Finished = dynamic_cast<const platform::Node*>(Obj);
  if (Finished == nullptr) return;
  // The node name is the component ID behind ImageComponent's prefix, so the prefix is added
  // before comparing. Position tweens of the other copies do not match and are ignored.
  if (Key == ":position" && !LastSlideItemToAnimate.empty() &&
      Finished->GetName() == ImageComponent::NodePrefix + LastSlideItemToAnimate) {
    FinishSlide();
  }
}

// Layout

void InventoryUI::HandleResize() {
  BaseInGameUIScene::HandleResize();
  // Comes after the base class has handled the resize, because the layout is derived from the
  // current box of InventoryImage. The slot distance and tap threshold that follow depend on the
  // new size as well.
  SetPositionAndSizeOfComponents();
  SetDistanceBetweenItems();
  ComputeTapThreshold();
}

void InventoryUI::SetPositionAndSizeOfComponents() {
  const ImageComponent* Main = InventoryImage.Get();
  if (Main == nullptr) {
    Log::Line("ERROR: InventoryImage == null, InventoryUI is not laid out");
    return;
  }
  // The drawn box of the strip image is the reference for everything else in the panel, so the
  // parts keep their place on the picture at any window size.
  const Vector4QVL Panel = Main->GetComponentDimension();
  if (ButtonRectDragComponent* Strip = InventoryButton.Get()) Strip->SetDimensionOfRect(Panel);
  const auto PlaceInPanel = [&Panel](RectComponent* Button, const Vector4QVL& Constraints) {
    if (Button != nullptr) {
      Button->SetDimensionOfRect(ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(Constraints, Panel));
    }
  };
  PlaceInPanel(CombineButton.Get(), InventoryLayout::CombineButtonConstraints);
  PlaceInPanel(InventoryUpArrowButton.Get(), InventoryLayout::ArrowUpConstraints);
  PlaceInPanel(InventoryDownArrowButton.Get(), InventoryLayout::ArrowDownConstraints);
  if (RectContainerComponent* Container = InventoryRectContainer.Get()) {
    Vector4QVL Inside = Panel;
    // The container is one unit smaller than the panel on its edges, so its corner is not the
    // panel's. GetBoundingBoxForItemPosition therefore subtracts the container's own corner.
    Inside.ShrinkByFloat(1.0);
    Container->SetDimensionOfRect(Inside);
  }
  SetPositionAndSizeOfItems();
  SetPositionOfAllItemLabels();
}

void InventoryUI::SetPositionAndSizeOfItems() {
  // During a slide the copies stand in for the pictures. FinishSlide clears the flag and calls
  // this again, which also catches up on a resize that came in between.
  if (bIsAnimatingItems) return;
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    SetPositionOfItem(Slot);
    SetPositionOfItemBackground(Slot);
  }
}

Vector4QVL InventoryUI::GetBoundingBoxForItemPosition(int Slot, bool bShouldSubtractContainer) const {
  const ImageComponent* Main = InventoryImage.Get();
  // An invalid slot or a missing strip image yields an empty box and a log line, so callers need
  // no check of their own.
  if (Main == nullptr || Slot < 0 || Slot >= InventorySize) {
    Log::Line("ERROR: No box for slot " + std::to_string(Slot) + " (GetBoundingBoxForItemPosition)");
    return {};
  }
  Vector4QVL Box = ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(
      InventoryLayout::SlotConstraints(ItemConstraints, Slot), Main->GetComponentDimension());
  if (bShouldSubtractContainer) {
    if (const RectContainerComponent* Container = InventoryRectContainer.Get()) {
      const Vector4QVL Inside = Container->GetComponentDimension();
      Box.SubtractVector2({Inside.X, Inside.Y});
    }
  }
  return Box;
}

void InventoryUI::SetPositionOfItem(int Slot) {
  ButtonRectDragComponent* Button = GetItemButton(Slot);
  if (Button == nullptr) {
    Log::Line("ERROR: " + Indexed(ItemButtonPrefix, Slot) + " not in Components for SetPositionOfItem");
    return;
  }
  // Moves the box by half its size, so that components pivoted on their centre cover the slot
  // exactly.
  const Vector4QVL Box = InventoryLayout::PlacementBoxForPivot(GetBoundingBoxForItemPosition(Slot), CentrePivot);
  Button->SetPositionOffset(CentrePivot, false);
  Button->SetDimensionOfRect(Box, true, true, false);
  const int GlobalIndex = ConvertToGlobalInventoryIndex(Slot);
  // Reached after the button has been placed, so empty slots have valid button boxes too.
  // SetDistanceBetweenItems relies on that when fewer than two items are held.
  if (GlobalIndex < 0) return;
  const std::string PictureID = Indexed(ItemImagePrefix, GlobalIndex);
  auto* Picture = dynamic_cast<ImageComponent*>(GetComponentByName(PictureID));
  if (Picture == nullptr) {
    Log::Line("WARNING: " + PictureID + " not in Components for SetPositionOfItem");
    return;
  }
  // The arriving combined item is placed by the combine side until it has landed.
  if (!CombineLink.PlaceIfArrivingCombineItem(Picture)) Picture->SetDimensionOfRect(Box, true, true, 1.0, 1.0, false);
  if (auto* Ghost = dynamic_cast<ImageComponent*>(GetComponentByName(Indexed(ItemGhostPrefix, GlobalIndex)))) {
    Ghost->SetDimensionOfRect(Box, true, true, 1.0, 1.0, false);
  }
}

void InventoryUI::SetPositionOfItemBackground(int Slot) {
  if (auto* Highlight = dynamic_cast<ImageComponent*>(GetComponentByName(Indexed(ItemBackgroundPrefix, Slot)))) {
    // Highlights keep the default offset, so they take the slot's box without the pivot shift used
    // for the pictures.
    Highlight->SetDimensionOfRect(GetBoundingBoxForItemPosition(Slot));
  }
}

void InventoryUI::SetDistanceBetweenItems() {
  const ButtonRectDragComponent* First = GetItemButton(0);
  const ButtonRectDragComponent* Second = GetItemButton(1);
  if (First == nullptr || Second == nullptr) return;
  // One distance serves all slots, because ComputeItemConstraints spaces them evenly. Slides
  // multiply it by the number of slots to move, so it is measured again after each layout.
  const Vec2 Between = Second->GetComponentPosition() - First->GetComponentPosition();
  ItemDistance = std::hypot(Between.x, Between.y);
}

void InventoryUI::SetPositionOfItemLabel(int Slot) {
  const ButtonRectDragComponent* Button = GetItemButton(Slot);
  ImageComponent* Image = GetItemLabelImage(Slot);
  TextRectComponent* Text = GetItemLabelText(Slot);
  const platform::TextLabel* Label = Text != nullptr ? Text->GetTextLabel() : nullptr;
  if (Button == nullptr || Image == nullptr || Label == nullptr) {
    Log::Line("ERROR: The label of slot " + std::to_string(Slot) + " is incomplete (SetPositionOfItemLabel)");
    return;
  }
  const Vec2 SlotSize = Button->GetComponentSize();
  const Vec2 SlotCentre = Button->GetComponentPosition();
  const auto PlaceText = [&](int Widenings) {
    const InventoryLayout::ItemLabelBoxes Boxes =
        InventoryLayout::ComputeItemLabelBoxes(SlotSize, SlotCentre, ItemLabelImageSizeMult, Widenings);
    Text->SetDimensionOfRect(InventoryLayout::PlacementBoxForPivot(Boxes.Text, LabelPivot), true, true, false);
    return Boxes;
  };
  // Fitting a name starts with the narrowest text box and the standard font. The box is widened up
  // to twice while the text wraps, and only then does the font shrink.
  InventoryLayout::ItemLabelBoxes Boxes = PlaceText(0);
  // The label's width does not depend on the widenings, only its position does, so one value
  // serves all the font sizes below.
  const double LabelWidth = Boxes.Label.GetSize().x;
  Text->SetCustomTextSize(InventoryLayout::ItemLabelFontSize(LabelWidth, 0));
  int Widenings = 0;
  while (Label->GetLineCount() > 1 && Widenings < InventoryLayout::MaxWidenings) {
    ++Widenings;
    Boxes = PlaceText(Widenings);
  }
  if (Label->GetLineCount() > 1) {
    // At most ten smaller sizes are tried, down to 0.0625 of the label width, and the first that
    // fits on one line stays. A name that still wraps keeps the smallest.
    for (int Reduction = 2; Reduction <= InventoryLayout::MaxFontReduction; Reduction += 2) {
      Text->SetCustomTextSize(InventoryLayout::ItemLabelFontSize(LabelWidth, Reduction));
      if (Label->GetLineCount() <= 1) break;
    }
  }
  // The image is chosen by the widenings that were needed, so its shape goes with the text box:
  // none gives item_label_01 and two give item_label_03.
  Image->UpdateImageTexture(GetAssetPath() + InventoryLayout::ItemLabelImageName(Widenings));
  Image->SetDimensionOfRect(InventoryLayout::PlacementBoxForPivot(Boxes.Label, LabelPivot), true, true, 1.0, 1.0,
                            false);
}

void InventoryUI::SetPositionOfAllItemLabels() {
  for (int Slot = 0; Slot < InventorySize; ++Slot) SetPositionOfItemLabel(Slot);
}

void InventoryUI::FadeInItemLabel(int Slot, const std::string& ItemName) {
  TextRectComponent* Text = GetItemLabelText(Slot);
  if (Text == nullptr) {
    Log::Line("ERROR: No item label for slot " + std::to_string(Slot) + " (FadeInItemLabel)");
    return;
  }
  Text->SetText(ItemName);
  // Follows SetText because the fitting counts the lines of the current text. The other way round,
  // the label would be sized for the previous name.
  SetPositionOfItemLabel(Slot);
  FadeItemLabel(Slot, ItemLabelTargetAlpha);
}

void InventoryUI::FadeOutItemLabel(int Slot) { FadeItemLabel(Slot, 0.0); }

void InventoryUI::FadeItemLabel(int Slot, double NewAlpha) {
  ImageComponent* Image = GetItemLabelImage(Slot);
  if (Image == nullptr) {
    Log::Line("ERROR: No item label for slot " + std::to_string(Slot) + " (FadeItemLabel)");
    return;
  }
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, the item label of slot " + std::to_string(Slot) + " shows at once");
    // Without the effect manager the label jumps to its target alpha, so selecting and deselecting
    // still show the right result.
    Image->SetComponentAlpha(NewAlpha);
    return;
  }
  Effects->AlphaFadeComponent(Ref<Base2D>(this), Ref<BaseComponent>(Image), NewAlpha, ItemLabelAnimTime);
}

void InventoryUI::HideAllItemLabels() {
  for (int Slot = 0; Slot < InventorySize; ++Slot) {
    if (ImageComponent* Image = GetItemLabelImage(Slot)) Image->SetComponentAlpha(0.0);
  }
}
