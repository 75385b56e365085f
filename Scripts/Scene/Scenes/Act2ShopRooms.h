#pragma once

#include "Scripts/Math/Vector4QVL.h"

class BaseGameScene;

// What the rooms of the gift shop share: the shop's signs in the player's language and the
// things that are seen from several rooms but handled in one (the furnace handle on the books,
// the quartz on the shelf, the disc in the viewfinder).
namespace act2shop {

// The room's sign in the configured language, "scene<N>_text_<Language>.png" (ID "text").
void LoadText(BaseGameScene& Scene, const Vector4QVL& Where);
// "scene<N>_furnacehandle.png" (ID "furnacehandle") while the handle has not been taken.
void LoadFurnaceHandle(BaseGameScene& Scene, const Vector4QVL& Where);
// "scene<N>_quartz.png" (ID "quartz") while the quartz has not been taken.
void LoadQuartz(BaseGameScene& Scene, const Vector4QVL& Where);
// "scene<N>_viewfinderdisc.png" (ID "viewfinderdisc") once the disc sits in the viewfinder.
void LoadPlacedViewfinderDisc(BaseGameScene& Scene, const Vector4QVL& Where);

}  // namespace act2shop
