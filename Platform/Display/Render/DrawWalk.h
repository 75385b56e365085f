#pragma once

#include <vector>

#include "Platform/Core/Canvas.h"

namespace platform {

class Node;
class Viewport;

// Emits one canvas (the window's, or an off-screen viewport's) into `canvas`: the visible canvas
// items under `canvasRoot` in draw order (cumulative z, then tree order), each with its canvas
// transform, its inherited modulate times its own tint, its blend mode and material (or its
// parent's, when it uses the parent's material), inside the clips of its clipping ancestors and
// the mask of its nearest mask ancestor. Viewport containers show their child viewports.
// A canvas of a scene tree is drawn from the tree's kept draw list.
void DrawCanvasTree(Node& canvasRoot, Canvas& canvas);

// Every viewport below `root`, inner ones before the viewports that hold them, so that each
// picture is ready before it is shown.
std::vector<Viewport*> ViewportsInDrawOrder(Node& root);

}  // namespace platform
