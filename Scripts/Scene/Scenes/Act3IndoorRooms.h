#pragma once

#include <string>

#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// What the washroom rooms of Act 3 share: the things left at the washbasin, seen from the hall
// and from the basin wall, and the flashlight switched when the light of the open pipe is on.
namespace act3indoor {

// Where each of the three pictures of what stands at the washbasin lies in a room.
struct WashbasinPlaces {
  Vector4QVL CanWithHose;
  Vector4QVL Can;
  Vector4QVL Hose;
};
// The can with the hose fixed to it, the can alone, the hose alone, or nothing:
// "scene<N>_wateringcanhose.png", "scene<N>_wateringcan.png" or "scene<N>_hose.png".
void LoadWashbasinPicture(BaseGameScene& Scene, const WashbasinPlaces& Places);

// The flashlight's click and the held item switched on or off; false (and silence for the item)
// when the player holds no flashlight in the other state.
bool SwitchFlashlight(BaseGameScene& Scene, bool bTurnOn);

}  // namespace act3indoor
