#include "Scripts/Scene/InGameUI/InventoryItemDrag.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr std::string_view SlotButtonPrefix = "ItemButton_";

std::string GhostID(int GlobalItemIndex) { return "ItemImageGhost_" + std::to_string(GlobalItemIndex); }
std::string HighlightID(int Slot) { return "ItemBackground_" + std::to_string(Slot); }

}  // namespace

CombineUI* InventoryItemDrag::GetCombineWindow() const { return dynamic_cast<CombineUI*>(Panel.CombineNodeRef.Get()); }

void InventoryItemDrag::DragItem(const std::string& ComponentID, const std::string& EventID,
                                 const DragPayload& /*DelPos*/) {
  const int Slot = InventoryUI::GetIndexForComponentID(ComponentID);
  if (Slot >= InventoryUI::InventorySize) {
    Log::Line("ERROR: DragItem got the unknown button " + ComponentID);
    return;
  }
  if (EventID == DragEvent::Start) {
    if (!Panel.IsInventoryLocked()) StartDrag(Slot);
  } else if (EventID == DragEvent::Moved) {
    if (!Panel.IsInventoryLocked() && Panel.bShouldMoveDraggingItem && Slot == Panel.DraggingItemIndex) {
      Panel.bDidMoveDragItem = true;
    }
  } else if (EventID == DragEvent::End) {
    EndDrag(Slot);
  } else {
    Log::Line("ERROR: DragItem got the unknown event " + EventID);
  }
}

void InventoryItemDrag::EndDragsForLock() {
  for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
    auto* Button = dynamic_cast<ButtonRectDragComponent*>(
        Panel.GetComponentByName(std::string(SlotButtonPrefix) + std::to_string(Slot)));
    // A release being handled has already let go of its finger.
    if (Button == nullptr || Button->NumDraggingFingers == 0) continue;
    Button->ResetAllDragData();
    if (Panel.bShouldMoveDraggingItem && Slot == Panel.DraggingItemIndex) {
      Panel.SetMinTargetFPS();
      ClearDrag(Slot);
    } else {
      // A refused drag moved the button, and any picture tethered to it, all the same.
      Panel.SetPositionOfItem(Slot);
    }
  }
}

void InventoryItemDrag::SetGhostAlpha(int GlobalItemIndex, double Alpha, bool bReportMissing) {
  BaseComponent* Ghost = Panel.GetComponentByName(GhostID(GlobalItemIndex));
  if (Ghost != nullptr) {
    Ghost->SetComponentAlpha(Alpha);
  } else if (bReportMissing) {
    Log::Line("ERROR: ItemGhostImageStr (" + GhostID(GlobalItemIndex) + ") not in Components!");
  }
}

void InventoryItemDrag::StartDrag(int Slot) {
  Panel.bShouldMoveDraggingItem = false;
  const int GlobalItemIndex = Panel.ConvertToGlobalInventoryIndex(Slot);
  const CombineUI* Window = GetCombineWindow();
  const bool bIsInWindow = Window != nullptr && Window->bIsWindowOpen &&
                           Panel.CheckInventoryImageForCombineItems(GlobalItemIndex);
  // A refused drag keeps no dragged slot, so the selection the scene sees stays the highlighted one.
  if (GlobalItemIndex < 0 || bIsInWindow) {
    Panel.DraggingItemIndex = -1;
    Panel.GlobalDraggingItemIndex = -1;
    return;
  }
  BaseComponent* Button = Panel.GetComponentByName(std::string(SlotButtonPrefix) + std::to_string(Slot));
  if (Button == nullptr) {
    Log::Line("ERROR: ItemButton_" + std::to_string(Slot) + " == null in DragItem");
    return;
  }
  Panel.SetMaxTargetFPS();
  Panel.DraggingItemIndex = Slot;
  Panel.GlobalDraggingItemIndex = GlobalItemIndex;
  Panel.bShouldMoveDraggingItem = true;
  Panel.DraggingItemStartPosition = Button->GetComponentPosition();
  Panel.bDidMoveDragItem = false;
  SetGhostAlpha(GlobalItemIndex, GhostAlpha, true);
}

void InventoryItemDrag::EndDrag(int Slot) {
  const bool bIsAcceptedDrag =
      Panel.bShouldMoveDraggingItem && Slot == Panel.DraggingItemIndex && Panel.GlobalDraggingItemIndex >= 0;
  if (!bIsAcceptedDrag) {
    // The button moved itself with the pointer all the same.
    Panel.SetPositionOfItem(Slot);
    return;
  }
  const int GlobalItemIndex = Panel.GlobalDraggingItemIndex;
  Panel.SetMinTargetFPS();
  // A lock that did not reach the slot buttons allows no drop and no tap; the item goes home.
  if (!Panel.IsInventoryLocked() && !RouteRelease(Slot, GlobalItemIndex)) return;
  ClearDrag(Slot);
}

bool InventoryItemDrag::RouteRelease(int Slot, int GlobalItemIndex) {
  const BaseComponent* Button = Panel.GetComponentByName(std::string(SlotButtonPrefix) + std::to_string(Slot));
  if (Button == nullptr) {
    Log::Line("ERROR: ItemButton_" + std::to_string(Slot) + " == null in DragItem");
    return true;
  }
  // The centre of the dragged picture, not the pointer, decides where the item lands.
  const Vec2 DropPoint = Button->GetComponentPosition();
  const bool bIsTap =
      DropPoint.DistanceTo(Panel.DraggingItemStartPosition) < Panel.ItemButtonMoveDistanceToRegisterAsTapAbs;
  if (const CombineUI* Window = GetCombineWindow(); Window != nullptr && Window->bIsWindowOpen) {
    HandleCombineRelease(GlobalItemIndex, bIsTap, DropPoint);
    return true;
  }
  if (!bIsTap && Panel.bDidMoveDragItem) {
    SceneManager* Scenes = Panel.SceneManagerRef.Get();
    // The panel is built before the scene manager; until the level hands it over, ask the level.
    if (Scenes == nullptr) {
      if (const BaseLevel* Level = BaseLevel::Of(Panel)) Scenes = Level->SceneManagerNode.Get();
    }
    BaseGameScene* Location = Scenes != nullptr ? Scenes->GetCurrentLoadedScene() : nullptr;
    if (Location == nullptr) {
      Log::Line("WARNING: no current location takes the dropped item");
      return true;
    }
    // The target's handler may free anything, this panel included.
    const Ref<InventoryUI> PanelRef(&Panel);
    Location->QueryItemRectButtonHit(DropPoint);
    return PanelRef.IsValid();
  }
  if (bIsTap) {
    // The name label is fitted beside the slot, so the slot must be home first.
    Panel.SetPositionOfItem(Slot);
    HandleTap(Slot);
  }
  return true;
}

void InventoryItemDrag::HandleTap(int Slot) {
  if (Slot == Panel.HighlitedItemIndex) {
    Panel.DeselectItem();
    Panel.PlaySound("sfx_puzzle_button_23", DeselectVolume, false, 0.0, DeselectPitch);
    if (BaseComponent* Highlight = Panel.GetComponentByName(HighlightID(Slot))) Highlight->SetComponentAlpha(0.0);
    return;
  }
  Panel.DeselectItem();
  for (int Each = 0; Each < InventoryUI::InventorySize; ++Each) {
    if (BaseComponent* Highlight = Panel.GetComponentByName(HighlightID(Each))) Highlight->SetComponentAlpha(0.0);
  }
  Panel.SelectItemIndex(Slot);
  if (BaseComponent* Highlight = Panel.GetComponentByName(HighlightID(Slot))) Highlight->SetComponentAlpha(1.0);
}

void InventoryItemDrag::HandleCombineRelease(int GlobalItemIndex, bool bIsTap, Vec2 DropPoint) {
  CombineUI* Window = GetCombineWindow();
  if (Window == nullptr) return;
  const std::string ItemName = Panel.GetItemNameAtIndex(GlobalItemIndex);
  if (Panel.bDidMoveDragItem && Window->QueryItemRectButtonHit(DropPoint)) {
    Window->HandleItemDragEvent(ItemName);
    Panel.SetInventoryImageAlphasForCombineItems(Panel.TopMostItemIndex, true);
    return;
  }
  // A drag that went far and missed the quadrants only brings the item back.
  if (Panel.bDidMoveDragItem && !bIsTap) return;
  if (Panel.CheckInventoryImageForCombineItems(GlobalItemIndex)) return;
  if (!Window->AddItemToCombinePositions(ItemName)) return;
  Panel.SetAlphaForCombineInventoryImage("ItemImage_" + std::to_string(GlobalItemIndex), true);
  Panel.SetInteractionOfButtonsForCombine();
}

void InventoryItemDrag::ClearDrag(int Slot) {
  const int GlobalItemIndex = Panel.GlobalDraggingItemIndex;
  Panel.SetPositionOfItem(Slot);
  Panel.DraggingItemIndex = -1;
  Panel.GlobalDraggingItemIndex = -1;
  // A target's handler may have removed the item, ghost and all.
  SetGhostAlpha(GlobalItemIndex, 0.0, false);
}
