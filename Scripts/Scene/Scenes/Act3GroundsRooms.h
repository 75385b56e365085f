#pragma once

#include <string>

#include "Scripts/Math/Vector4QVL.h"

class BaseAct3ExteriorScenes;
class BaseGameScene;

// What the Act 3 side trail, the washroom grounds and the tool shed share: walking on along the
// gravel, the washroom's padlock and water hatch seen from afar, the shed's door and the
// difficulty that decides the shed's markers.
namespace act3grounds {

// "scene<N>_<ID>.png" of the room's folder, registered under the ID.
void LoadNamedPicture(BaseGameScene& Scene, const std::string& ID, const Vector4QVL& Where);

// A way on along the trail: now and then a few footsteps, then the move to DestScene.
void LoadWalkingExit(BaseAct3ExteriorScenes& Scene, const Vector4QVL& Where, int DestScene, const std::string& ID);

// The picture IDs of one room's view of the water hatch, by "3_WashroomHatch" and, once open, by
// "3_PipePuzzle". The same ID may stand in several states.
struct HatchViews {
  std::string Nailed;
  std::string Closed;
  std::string OpenUnsolved;
  std::string OpenSolved;
};
// The washroom seen from outside: the padlock ("padlock") while "3_Washroom" is "locked", and
// the hatch by its state; a damaged hatch value counts as open.
void LoadWashroomFromAfar(BaseGameScene& Scene, const Vector4QVL& PadlockBox, const Vector4QVL& HatchBox,
                          const HatchViews& Views);

// The shed's door: ClosedID while "3_Shed" is "closed", otherwise OpenID.
void LoadShedDoor(BaseGameScene& Scene, const std::string& ClosedID, const std::string& OpenID,
                  const Vector4QVL& Where);

// "Difficulty" 0; any other value, or one of the wrong kind, is not the normal difficulty.
bool IsNormalDifficulty(const BaseGameScene& Scene);

}  // namespace act3grounds
