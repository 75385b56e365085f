#pragma once

#include <string>

#include "Scripts/Math/Vector4QVL.h"

class BaseGameScene;

// What the rooms of the Act 3 trail share: the footsteps on the trail, and the construction site
// and the watering can as several rooms see them.
namespace act3trail {

// Three steps on the trail in a shuffled order, 0.55 s apart, quietly.
void PlayTrailSteps(BaseGameScene& Scene, double Pitch = 1.0);

// The construction site seen from a room, in the room's own pictures "scene<N>_<part>.png": the
// ladder once it stands at the pole, then the open zapper, then the battery still inside it.
struct SitePlaces {
  Vector4QVL Ladder;
  Vector4QVL ZapperOpen;
  Vector4QVL Battery;
};
void LoadSiteView(BaseGameScene& Scene, const SitePlaces& Places);
// The toolbox on the ground, closed ("toolbox_closed") or opened by its lock ("toolbox_open").
void LoadToolbox(BaseGameScene& Scene, const Vector4QVL& Where);
// The watering can ("wateringcan") while it has not been taken; true when it is shown.
bool LoadWateringCan(BaseGameScene& Scene, const Vector4QVL& Where);

}  // namespace act3trail
