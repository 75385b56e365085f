#pragma once

#include "Platform/Display/Nodes/Buttons.h"

// The face of the invisible tap and drag rectangles in every look: the plain flat style, with no
// content margins, no anti-aliased edge and no corner detail, filling the whole box with the flat
// default mid grey. The buttons hide it under their own transparent tint; a screen that tints a
// button opaque black gets a black backdrop that still takes taps.
struct ButtonEmptyStylebox : platform::FlatStyle {};
