/*
 * Flattens a node tree into a list of canvas items in paint order. Build works out what the root
 * inherits from above, Collect walks down parent first, passing on z, look, mask and clips, and a
 * sort by z finishes the list. Entries name their clips by index into ClipChains, so the two
 * belong together.
 */
#include "Platform/Core/CanvasDrawList.h"

#include <algorithm>

#include "Platform/Core/Viewport.h"

namespace platform {

// What a node's children inherit from it. A plain node (or a viewport) starts a new chain: z 0,
// no look, mask or clips.
struct CanvasDrawList::Around {
  int Z = 0;
  const CanvasItem* Look = nullptr;
  const CanvasItem* Mask = nullptr;
  uint32_t ClipChain = 0;
};

void CanvasDrawList::Build(Node& canvasRoot) {
  Entries.clear();
  // Index 0 is the empty chain, the default for items without clips.
  ClipChains.assign(1, {});
  // A canvas root that is itself a canvas item inherits from the canvas items above it.
  Around above;
  const auto* parent = KindCast<CanvasItem>(canvasRoot.GetParent());
  if (parent != nullptr && canvasRoot.IsKind(NodeKind::CanvasItem)) {
    above.Z = parent->GetGlobalZ();
    above.Look = parent;
    // Climbs to the item whose look really applies: the first that does not borrow its parent's,
    // or the topmost canvas item.
    while (above.Look->IsUsingParentMaterial() && KindCast<CanvasItem>(above.Look->GetParent()) != nullptr) {
      above.Look = KindCast<CanvasItem>(above.Look->GetParent());
    }
    std::vector<const Control*> clips;
    for (const CanvasItem* up = parent; up != nullptr; up = KindCast<CanvasItem>(up->GetParent())) {
      if (const auto* control = KindCast<Control>(up); control != nullptr && control->IsClippingContents()) {
        // The walk goes upwards, so inserting in front puts the outermost clip first, the order
        // Collect builds too.
        clips.insert(clips.begin(), control);
      }
      // The first mask met is the nearest one, and it wins.
      if (above.Mask == nullptr && up->IsKind(NodeKind::AlphaMask)) above.Mask = up;
    }
    if (!clips.empty()) {
      above.ClipChain = static_cast<uint32_t>(ClipChains.size());
      ClipChains.push_back(std::move(clips));
    }
  }
  auto* rootItem = KindCast<CanvasItem>(&canvasRoot);
  if (rootItem == nullptr || rootItem->IsVisible()) {
    // The root itself is drawn even when it is a viewport; nested viewports are not.
    Collect(canvasRoot, above);
  }
  // Stable, so items of equal z keep tree order and later siblings paint over earlier ones.
  std::stable_sort(Entries.begin(), Entries.end(), [](const Entry& a, const Entry& b) { return a.Z < b.Z; });
}

void CanvasDrawList::Collect(Node& node, const Around& around) {
  Around inner;
  if (auto* item = KindCast<CanvasItem>(&node)) {
    // Under a parent at 5, a z index of 2 gives 7 when relative and 2 when not.
    inner.Z = item->IsZRelative() ? item->GetZIndex() + around.Z : item->GetZIndex();
    inner.Look = item->IsUsingParentMaterial() && around.Look != nullptr ? around.Look : item;
    // Takes the mask and clips from around, since an item's own mask or clip affects only its
    // descendants.
    Entries.push_back({item, inner.Look, around.Mask, around.ClipChain, inner.Z});
    inner.Mask = item->IsKind(NodeKind::AlphaMask) ? item : around.Mask;
    inner.ClipChain = around.ClipChain;
    if (const auto* control = KindCast<Control>(item); control != nullptr && control->IsClippingContents()) {
      // A copy, because siblings still need the shorter chain.
      std::vector<const Control*> chain = ClipChains[around.ClipChain];
      chain.push_back(control);
      inner.ClipChain = static_cast<uint32_t>(ClipChains.size());
      ClipChains.push_back(std::move(chain));
    }
  }
  for (size_t i = 0; i < node.GetChildCount(); ++i) {
    Node& child = *node.GetChild(i);
    if (child.IsKind(NodeKind::Viewport)) continue;  // drawn by its container
    // Hiding an item drops its whole subtree.
    if (const auto* item = KindCast<CanvasItem>(&child); item != nullptr && !item->IsVisible()) continue;
    Collect(child, inner);
  }
}

// Only entries are removed, so the clip chain indices stay valid.
void CanvasDrawList::DropItemsWithoutDrawing() {
  std::erase_if(Entries, [](const Entry& entry) {
    return entry.Item->DrawsNothing() && !entry.Item->IsKind(NodeKind::ViewportContainer);
  });
}

// Children come first, so a nested viewport precedes the one that contains it.
void CollectViewportsInDrawOrder(Node& root, std::vector<Viewport*>& out) {
  for (size_t i = 0; i < root.GetChildCount(); ++i) CollectViewportsInDrawOrder(*root.GetChild(i), out);
  if (auto* viewport = KindCast<Viewport>(&root)) out.push_back(viewport);
}

}  // namespace platform
