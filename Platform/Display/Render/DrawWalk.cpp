/*
 * Turns a flat draw list into canvas commands. For each entry that draws, the loop brings the
 * pushed clips and mask in line with that entry, sets the item's state and then lets the item draw
 * itself. Clips, masks and items all go through the one current canvas state, so this order
 * matters.
 */
#include "Platform/Display/Render/DrawWalk.h"

#include "Platform/Core/CanvasDrawList.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"

namespace platform {

namespace {

// Placement and tint come from the item, blend mode and material from `look`, which may be another
// node. The material pointer is borrowed.
CanvasState StateOf(const CanvasItem& item, const CanvasItem& look) {
  return {item.GetCanvasTransform(), item.GetGlobalModulate() * item.GetSelfModulate(), look.GetBlendMode(),
          look.GetMaterial().get()};
}

// Clips and masks take only the transform of the node that sets them.
CanvasState PlacementOf(const CanvasItem& item) { return {item.GetCanvasTransform(), Color(), BlendMode::Mix, nullptr}; }

// The clips and the mask pushed on the canvas. Items that follow one another under the same
// ones share them instead of pushing them again.
class Enclosure {
 public:
  Enclosure(Canvas& canvas, const CanvasDrawList& list) : Target(canvas), List(list) {}
  ~Enclosure() { Enter(0, nullptr); }

  // A changed chain is popped and pushed whole, even where old and new share clips. Chain 0 has to
  // be empty, as the enclosure starts there with nothing pushed. The canvas state is overwritten
  // here, so the caller sets the item's own state afterwards.
  void Enter(uint32_t clipChain, const AlphaMask* mask) {
    if (clipChain != ClipChain) {
      for (size_t i = 0; i < List.GetClipChains()[ClipChain].size(); ++i) Target.PopClip();
      for (const Control* clip : List.GetClipChains()[clipChain]) {
        Target.SetState(PlacementOf(*clip));
        Target.PushClip({{0, 0}, clip->GetSize()});
      }
      ClipChain = clipChain;
    }
    if (mask != Mask) {
      if (Mask != nullptr) Target.PopMask();
      if (mask != nullptr) {
        Target.SetState(PlacementOf(*mask));
        Target.PushMask(*mask->GetTexture(), mask->GetRect(), mask->GetFrameRegion());
      }
      Mask = mask;
    }
  }

 private:
  Canvas& Target;
  const CanvasDrawList& List;
  uint32_t ClipChain = 0;
  const AlphaMask* Mask = nullptr;
};

void DrawList(CanvasDrawList& list, Canvas& canvas) {
  bool bFoundSilent = false;
  {
    Enclosure enclosure(canvas, list);
    for (const CanvasDrawList::Entry& entry : list.GetEntries()) {
      const CanvasItem& item = *entry.Item;
      const bool bContainer = item.IsKind(NodeKind::ViewportContainer);
      // A container is kept even if it draws nothing itself, because its child viewports are shown
      // below.
      if (item.DrawsNothing() && !bContainer) {
        bFoundSilent = true;
        continue;
      }
      const auto* mask = static_cast<const AlphaMask*>(entry.Mask);
      // A mask without a picture is opaque nowhere.
      if (mask != nullptr && mask->GetTexture() == nullptr) continue;
      enclosure.Enter(entry.ClipChain, mask);
      canvas.SetState(StateOf(item, *entry.Look));
      item.Draw(canvas);
      if (!bContainer) continue;
      for (size_t i = 0; i < item.GetChildCount(); ++i) {
        if (const auto* viewport = KindCast<Viewport>(item.GetChild(i))) {
          canvas.DrawViewport(*viewport, {{0, 0}, static_cast<const Control&>(item).GetSize()});
        }
      }
    }
  }
  // Dropping waits until here because the loop walks the entries and the enclosure's destructor
  // still reads the clip chains.
  if (bFoundSilent) list.DropItemsWithoutDrawing();
}

}  // namespace

void DrawCanvasTree(Node& canvasRoot, Canvas& canvas) {
  if (SceneTree* tree = canvasRoot.GetTree()) {
    DrawList(tree->KeptDrawList(canvasRoot), canvas);
    return;
  }
  CanvasDrawList list;
  list.Build(canvasRoot);
  DrawList(list, canvas);
}

std::vector<Viewport*> ViewportsInDrawOrder(Node& root) {
  std::vector<Viewport*> viewports;
  CollectViewportsInDrawOrder(root, viewports);
  return viewports;
}

}  // namespace platform
