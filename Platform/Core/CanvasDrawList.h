#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/CanvasItem.h"

namespace platform {

class Viewport;

// The visible canvas items of one canvas (the window's, or an off-screen viewport's) in draw
// order: cumulative z, then tree order. Each item comes with what encloses it: the item whose
// blend mode and material apply, the clipping controls and the nearest alpha mask among its
// canvas ancestors. Nested viewports are left out (their containers show them).
//
// Everything here follows from the tree's shape and from the values that mark the draw order
// changed (visibility, z, clipping, material inheritance); the scene tree keeps a list per canvas
// and builds it again after such a change. Transforms and colours are read at each draw.
class CanvasDrawList {
 public:
  struct Entry {
    CanvasItem* Item = nullptr;
    const CanvasItem* Look = nullptr;  // whose blend mode and material the item takes
    const CanvasItem* Mask = nullptr;  // an AlphaMask-kind ancestor, or null
    uint32_t ClipChain = 0;            // index into GetClipChains(); 0 is none
    int Z = 0;
  };

  void Build(Node& canvasRoot);
  const std::vector<Entry>& GetEntries() const { return Entries; }
  // Outermost first.
  const std::vector<std::vector<const Control*>>& GetClipChains() const { return ClipChains; }
  // Leaves out the items found to draw nothing of their own, except viewport containers, which
  // show their viewports.
  void DropItemsWithoutDrawing();

  uint64_t GetRevision() const { return Revision; }
  void SetRevision(uint64_t revision) { Revision = revision; }

 private:
  struct Around;
  void Collect(Node& node, const Around& around);

  std::vector<Entry> Entries;
  std::vector<std::vector<const Control*>> ClipChains;
  uint64_t Revision = 0;
};

// Every viewport below `root`, inner ones before the viewports that hold them, so that each
// picture is ready before it is shown.
void CollectViewportsInDrawOrder(Node& root, std::vector<Viewport*>& out);

}  // namespace platform
