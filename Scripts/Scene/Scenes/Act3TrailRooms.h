#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Vector4QVL.h"

class BaseGameScene;
class SkeletonComponent;

// What the rooms of the Act 3 trail share: the footsteps on the trail, the construction site and
// the watering can as several rooms see them, and the swaying branch and tree.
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

// A branch or tree that sways, already started (ID "branch"). With bones it follows its rig;
// without them (the usual case) one flat picture turns about a pivot placed by position.
struct SwaySettings {
  std::string FileName;
  Vector4QVL Where;
  std::string WhichSkeleton;
  double BoneRotationMult = 0.1;
  double BoneRigidity = 2.0;
  double FlatRotationMult = 0.35;
  // Flat picture: its pivot point on the virtual screen, its size, and the pivot within it.
  platform::Vec2 FlatPosition;
  platform::Vec2 FlatSize;
  platform::Vec2 FlatPivot;
};
platform::Ref<SkeletonComponent> LoadSway(BaseGameScene& Scene, const SwaySettings& Settings);

}  // namespace act3trail
