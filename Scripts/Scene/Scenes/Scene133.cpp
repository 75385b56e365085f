/*
 * Shows the shed from outside and decides where its door leads. While the stored state is "closed"
 * the door opens its close-up, scene 138; otherwise the outdoor sounds end, the door squeaks and
 * scene 131 follows.
 */
#include "Scripts/Scene/Scenes/Scene133.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL DoorBox = room::Box(0.35, 0.25, 0.6, 0.9);

}  // namespace

Scene133::Scene133() {
  SceneNum = 133;
  BackSceneNum = 137;
}

void Scene133::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.68, 0.3, 0.92, 0.6), 134, "Scene133To134");
  room::LoadHotspot(*this, DoorBox, room::Bind(this, &Scene133::Scene133To136), "Scene133To136");
  room::MarkSeen(*this, "3_ShedSeen");
  // The marker's box lies inside the window's exit, which spans 0.68 to 0.92 across.
  if (act3grounds::IsNormalDifficulty(*this)) {
    act3grounds::LoadNamedPicture(*this, "diamond", room::Box(0.76, 0.36, 0.82, 0.46));
  }
  act3grounds::LoadShedDoor(*this, "shed_closed", "shed_open", DoorBox);
}

void Scene133::Scene133To136(const std::string& /*ComponentID*/) {
  // This branch returns before the ambient sounds are cancelled, so they are not cut here.
  if (room::IsKey(*this, "3_Shed", "closed")) {
    TransitionToScene(138);
    return;
  }
  // Stepping inside ends the outdoor sounds; they would stop for nothing if the move were refused.
  if (!CanTransitionScene()) return;
  CancelAllAmbientSounds();
  PlaySound("sfx_door_squeak_08", 0.45, false, 0.0, 1.15);
  TransitionToScene(131);
}
