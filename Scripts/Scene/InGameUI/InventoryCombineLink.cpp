/*
 * Ties the inventory panel to the item-combining window through state held on the panel itself.
 * Fading and button locking both ask one name lookup whether an item lies in the window. A
 * combined item goes through a fixed order: BeginCombineHandOver registers its picture,
 * StartMovingCombineItem starts the tweens, and HandleTweenComplete ends the hand-over. Until then
 * CombineItemToAnimate marks the picture as arriving, and bIsCombineItemFlying tells waiting on
 * the result slot from flying. When the flight cannot start, StartMovingCombineItem runs the same
 * ending at once, so the locks are released either way.
 */
#include "Scripts/Scene/InGameUI/InventoryCombineLink.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

std::string SlotButtonID(int Slot) { return "ItemButton_" + std::to_string(Slot); }

}  // namespace

CombineUI* InventoryCombineLink::GetCombineWindow() const {
  return dynamic_cast<CombineUI*>(Panel.CombineNodeRef.Get());
}

void InventoryCombineLink::CombineButtonPressed(const std::string& /*ComponentID*/) {
  CombineUI* Window = GetCombineWindow();
  if (Window == nullptr) {
    Log::Line("ERROR: CombineNodeRef == null in CombineButtonPressed");
    return;
  }
  // Closing leaves the panel's selection alone; only opening drops it.
  if (Window->bIsWindowOpen) {
    Window->FadeOutWindow();
    return;
  }
  Window->FadeInWindow();
  Panel.DeselectItem();
}

// Without a window, or for a negative index or an empty name, nothing counts as lying in the
// window, so callers show the picture at full alpha. Because names are matched, two list entries
// with the same name are both reported once either is loaded.
bool InventoryCombineLink::CheckInventoryImageForCombineItems(int GlobalItemIndex) const {
  const CombineUI* Window = GetCombineWindow();
  if (Window == nullptr || GlobalItemIndex < 0) return false;
  const std::string Item = Panel.GetItemNameAtIndex(GlobalItemIndex);
  if (Item.empty()) return false;
  const auto& Loaded = Window->LoadedCombineItems;
  return std::find(Loaded.begin(), Loaded.end(), Item) != Loaded.end();
}

void InventoryCombineLink::SetAlphaForCombineInventoryImage(const std::string& ImageID, bool bShouldAlphaBeFaded) {
  BaseComponent* Picture = Panel.GetComponentByName(ImageID);
  if (Picture == nullptr) {
    Log::Line("ERROR: SetAlphaForCombineInventoryImage has null ImageID " + ImageID);
    return;
  }
  Picture->SetComponentAlpha(bShouldAlphaBeFaded ? CombineAlphaFaded : 1.0);
}

void InventoryCombineLink::SetInteractionOfButtonsForCombine() {
  for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
    BaseComponent* Button = Panel.GetComponentByName(SlotButtonID(Slot));
    if (Button == nullptr) {
      Log::Line("ERROR: " + SlotButtonID(Slot) + " == null in SetInteractionOfButtonsForCombine");
      continue;
    }
    const int GlobalItemIndex = Panel.ConvertToGlobalInventoryIndex(Slot);
    // The lookup returns false for a negative index, so the empty slot needs its own test here;
    // without it, empty slots would become tappable.
    Button->bDisableInteraction = GlobalItemIndex < 0 || CheckInventoryImageForCombineItems(GlobalItemIndex);
  }
}

void InventoryCombineLink::SetInventoryImageAlphasForCombineItems(int PassedTopMostItemIndex,
                                                                  bool bShouldDisableItemInteractions,
                                                                  bool bShouldSetSlideItems) {
  // An index of 3 covers list indices 3 to 7, while -1 starts at TopMostItemIndex.
  const int First = PassedTopMostItemIndex < 0 ? Panel.TopMostItemIndex : PassedTopMostItemIndex;
  const char* Prefix = bShouldSetSlideItems ? "ItemSlideImage_" : "ItemImage_";
  for (int GlobalItemIndex = First; GlobalItemIndex < First + InventoryUI::InventorySize; ++GlobalItemIndex) {
    SetAlphaForCombineInventoryImage(Prefix + std::to_string(GlobalItemIndex),
                                     CheckInventoryImageForCombineItems(GlobalItemIndex));
  }
  // The index is not passed on: buttons are resolved slot by slot through the panel's current
  // view, so PassedTopMostItemIndex affects the pictures alone.
  if (bShouldDisableItemInteractions) SetInteractionOfButtonsForCombine();
}

void InventoryCombineLink::SetAllImageAlphas(double ImageAlpha) {
  for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
    const int GlobalItemIndex = Panel.ConvertToGlobalInventoryIndex(Slot);
    // Empty slots and missing pictures are passed over without a log line, unlike in
    // SetInventoryImageAlphasForCombineItems.
    if (GlobalItemIndex < 0) continue;
    if (BaseComponent* Picture = Panel.GetComponentByName("ItemImage_" + std::to_string(GlobalItemIndex))) {
      Picture->SetComponentAlpha(ImageAlpha);
    }
  }
}

// Hand-over

void InventoryCombineLink::BeginCombineHandOver(int GlobalItemIndex) {
  auto* Picture = dynamic_cast<ImageComponent*>(Panel.GetComponentByName("ItemImage_" + std::to_string(GlobalItemIndex)));
  if (Picture == nullptr) {
    Log::Line("ERROR: no picture for the combined item " + std::to_string(GlobalItemIndex));
    return;
  }
  Panel.CombineItemToAnimate = Ref<ImageComponent>(Picture);
  // Must be false while the picture waits, or PlaceIfArrivingCombineItem would not put it back on
  // the result slot.
  bIsCombineItemFlying = false;
  Picture->SetZIndex(ArrivingItemZ);
  SetPositionOfCombineItem();
}

void InventoryCombineLink::SetPositionOfCombineItem() {
  ImageComponent* Picture = Panel.CombineItemToAnimate.Get();
  if (Picture == nullptr) {
    Log::Line("ERROR: CombineItemTOAnimate is null for SetPositionOfCombineItem");
    return;
  }
  const CombineUI* Window = GetCombineWindow();
  if (Window == nullptr) {
    Log::Line("ERROR: CombineNodeRef == null in SetPositionOfCombineItem");
    return;
  }
  const Vector4QVL Slot = Window->GetPositionForLastCombineQuad();
  const Vec2 Size = Slot.GetSize();
  const Vec2 Centre{(Slot.X + Slot.Z) / 2.0, (Slot.Y + Slot.W) / 2.0};
  // The node stands on the centre and the picture is drawn about it, so that the flight's
  // scale shrinks it towards its own middle.
  Picture->SetPositionOffset({0.5, 0.5});
  // The rectangle starts at the centre, not at the slot's corner, to match the half-size offset. A
  // slot from (100, 200) to (180, 260) gives the rectangle 140, 230, 220, 290.
  Picture->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}, true, true, 1.0, 1.0, false);
}

bool InventoryCombineLink::PlaceIfArrivingCombineItem(const platform::Object* Picture) {
  const ImageComponent* Arriving = Panel.CombineItemToAnimate.Get();
  if (Picture == nullptr || Arriving == nullptr || Picture != Arriving) return false;
  // A flying picture belongs to its tweens until it lands.
  if (!bIsCombineItemFlying) SetPositionOfCombineItem();
  return true;
}

// With 3 items the result is 2; with 5 or 8 it is 4. An empty inventory gives -1, which callers
// must expect.
int InventoryCombineLink::GetCombineDestinationSlot() const {
  return Panel.NumberOfItems < InventoryUI::InventorySize ? Panel.NumberOfItems - 1 : InventoryUI::InventorySize - 1;
}

void InventoryCombineLink::StartMovingCombineItem() {
  ImageComponent* Picture = Panel.CombineItemToAnimate.Get();
  if (Picture == nullptr) {
    Log::Line("ERROR: CombineItemToAnimate is null for StartMovingCombineItem");
    // Nothing will land, so nothing may stay locked waiting for it.
    FinishCombineHandOver();
    return;
  }
  const int Slot = GetCombineDestinationSlot();
  BaseComponent* Button = Panel.GetComponentByName(SlotButtonID(Slot));
  AnimationManager* Animations = Panel.AnimationManagerRef.Get();
  const Vec2 PictureSize = Picture->GetComponentSize();
  // The picture's size is the divisor of the flight's scale, so a zero width or height has to be
  // caught before the tweens start.
  if (Button == nullptr || Animations == nullptr || PictureSize.x <= 0.0 || PictureSize.y <= 0.0) {
    Log::Line("ERROR: the combined item cannot fly to slot " + std::to_string(Slot) + " (StartMovingCombineItem)");
    FinishCombineHandOver();
    return;
  }
  // Raised only once the flight is certain to start; FinishCombineHandOver lowers it again.
  Panel.SetMaxTargetFPS();
  bIsCombineItemFlying = true;
  const Vec2 ButtonSize = Button->GetComponentSize();
  const Ref<Base2D> Screen(&Panel);
  const Ref<BaseComponent> Flying(Picture);
  Animations->MoveNodeToXY(Screen, Flying, Button->GetComponentPosition(), Panel.CombineAnimationMovingTime, true,
                           true, platform::TweenCurve::Quad, platform::TweenEase::InOut);
  // The target scale is button size over picture size: a picture 160 wide flying to a button 80
  // wide ends at 0.5.
  Animations->ScaleNode(Screen, Flying, {ButtonSize.x / PictureSize.x, ButtonSize.y / PictureSize.y},
                        Panel.CombineAnimationMovingTime, true, true, platform::TweenCurve::Quad,
                        platform::TweenEase::InOut);
}

bool InventoryCombineLink::HandleTweenComplete(const platform::Object* Obj, const std::string& Key) {
  // Move and scale last equally long, but the scale alone ends the hand-over, so it finishes once.
  // The null test matters because CombineItemToAnimate is null outside a hand-over and would
  // otherwise equal a null Obj.
  if (Key != ":scale" || Obj == nullptr || Obj != Panel.CombineItemToAnimate.Get()) return false;
  FinishCombineHandOver();
  return true;
}

void InventoryCombineLink::FinishCombineHandOver() {
  ImageComponent* Picture = Panel.CombineItemToAnimate.Get();
  // The flight leaves the picture scaled to the button's size; the scale returns to 1 before the
  // slot placement sizes it.
  if (Picture != nullptr) Picture->SetComponentScale({1.0, 1.0});
  Panel.bIsAnimatingCombineItem = false;
  bIsCombineItemFlying = false;
  const Ref<ImageComponent> Landed = Panel.CombineItemToAnimate;
  // Cleared before SetPositionOfItem, since PlaceIfArrivingCombineItem claims the picture as long
  // as it is registered and would send it back to the result slot. Landed keeps hold of it for the
  // draw order below.
  Panel.CombineItemToAnimate.Reset();
  const int Slot = GetCombineDestinationSlot();
  // Skips the -1 of an empty inventory.
  if (Slot >= 0) Panel.SetPositionOfItem(Slot);
  Panel.UnlockInventory();
  Panel.SetInteractionStateOfButtons();
  if (ImageComponent* Rested = Landed.Get()) Rested->SetZIndex(ItemZ);
  // The window may be gone by now; the panel's own state has already been restored without it.
  if (CombineUI* Window = GetCombineWindow()) {
    Window->bIsAnimatingWindow = false;
    if (ButtonRectTextureComponent* Hammer = Window->HammerImage.Get()) Hammer->UnlockInteraction();
  }
  Panel.SetMinTargetFPS();
}
