#pragma once

#include "Scripts/Math/Vector4QVL.h"

class BaseStoryElementScene;

// What the story close-ups of acts 2 and 3 share.
namespace storycloseups {

// The close-up's two tap areas, made after every other hotspot of the scene so that an open
// close-up takes every tap: the background over nearly the whole screen, then the foreground over
// the close-up's picture. Both start locked; the close-up base opens them once it is shown.
void LoadCloseUpAreas(BaseStoryElementScene& Scene, const Vector4QVL& ForegroundBox);

}  // namespace storycloseups
