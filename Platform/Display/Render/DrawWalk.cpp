#include "Platform/Display/Render/DrawWalk.h"

#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"

namespace platform {

namespace {

// The item whose blend mode and material apply: a chain of "use the parent's material" leads up.
const CanvasItem& LookSource(const CanvasItem& item) {
  const CanvasItem* source = &item;
  while (source->IsUsingParentMaterial()) {
    auto* parent = dynamic_cast<const CanvasItem*>(source->GetParent());
    if (parent == nullptr) break;
    source = parent;
  }
  return *source;
}

CanvasState StateOf(const CanvasItem& item) {
  const CanvasItem& look = LookSource(item);
  return {item.GetCanvasTransform(), item.GetGlobalModulate() * item.GetSelfModulate(), look.GetBlendMode(),
          look.GetMaterial().get()};
}

// Clipping controls and the nearest mask among the canvas ancestors, outermost first.
struct Enclosures {
  std::vector<const Control*> Clips;
  const AlphaMask* Mask = nullptr;
};

Enclosures EnclosuresOf(const CanvasItem& item) {
  Enclosures found;
  std::vector<const Control*> innerFirst;
  for (const Node* n = item.GetParent(); n != nullptr; n = n->GetParent()) {
    auto* ancestor = dynamic_cast<const CanvasItem*>(n);
    if (ancestor == nullptr) break;
    if (auto* control = dynamic_cast<const Control*>(ancestor); control && control->IsClippingContents()) {
      innerFirst.push_back(control);
    }
    if (auto* mask = dynamic_cast<const AlphaMask*>(ancestor); mask && found.Mask == nullptr) found.Mask = mask;
  }
  found.Clips.assign(innerFirst.rbegin(), innerFirst.rend());
  return found;
}

void CollectViewports(Node& node, std::vector<Viewport*>& out) {
  for (size_t i = 0; i < node.GetChildCount(); ++i) CollectViewports(*node.GetChild(i), out);
  if (auto* viewport = dynamic_cast<Viewport*>(&node)) out.push_back(viewport);
}

}  // namespace

void DrawCanvasTree(Node& canvasRoot, Canvas& canvas) {
  for (CanvasItem* item : SceneTree::DrawList(canvasRoot)) {
    const Enclosures around = EnclosuresOf(*item);
    // A mask without a picture is opaque nowhere.
    if (around.Mask != nullptr && around.Mask->GetTexture() == nullptr) continue;
    for (const Control* clip : around.Clips) {
      canvas.SetState(StateOf(*clip));
      canvas.PushClip({{0, 0}, clip->GetSize()});
    }
    const bool bMasked = around.Mask != nullptr;
    if (bMasked) {
      canvas.SetState(StateOf(*around.Mask));
      canvas.PushMask(*around.Mask->GetTexture(), around.Mask->GetRect(), around.Mask->GetFrameRegion());
    }
    canvas.SetState(StateOf(*item));
    item->Draw(canvas);
    if (auto* container = dynamic_cast<const ViewportContainer*>(item)) {
      for (size_t i = 0; i < container->GetChildCount(); ++i) {
        if (auto* viewport = dynamic_cast<const Viewport*>(container->GetChild(i))) {
          canvas.DrawViewport(*viewport, {{0, 0}, container->GetSize()});
        }
      }
    }
    if (bMasked) canvas.PopMask();
    for (size_t i = 0; i < around.Clips.size(); ++i) canvas.PopClip();
  }
}

std::vector<Viewport*> ViewportsInDrawOrder(Node& root) {
  std::vector<Viewport*> viewports;
  CollectViewports(root, viewports);
  return viewports;
}

}  // namespace platform
