/*
 * Sets up the fork: the right side leads to scene 102 through LoadExit, the left to scene 109
 * through a handler that plays footsteps first.
 */
#include "Scripts/Scene/Scenes/Scene101.h"

#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene101::Scene101() {
  SceneNum = 101;
  BackSceneNum = 100;
}

void Scene101::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.035);
  room::LoadExit(*this, room::Box(0.55, 0.35, 0.95, 0.9), 102, "Scene101To102");
  room::LoadHotspot(*this, room::Box(0.05, 0.35, 0.45, 0.9), room::Bind(this, &Scene101::Scene101To109),
                    "Scene101To109");
  act3trail::LoadWateringCan(*this, room::Box(0.7, 0.5, 0.74, 0.56));
  act3trail::LoadToolbox(*this, room::Box(0.6, 0.52, 0.64, 0.56));
  // The same site as in Scene100, with boxes of its own: the ladder is 0.2 high here against 0.15
  // there.
  act3trail::LoadSiteView(*this, {.Ladder = room::Box(0.58, 0.3, 0.6, 0.5),
                                  .ZapperOpen = room::Box(0.57, 0.27, 0.61, 0.32),
                                  .Battery = room::Box(0.585, 0.285, 0.595, 0.3)});
}

void Scene101::Scene101To109(const std::string& /*ComponentID*/) {
  PlayRandomFootStepSounds();
  TransitionToScene(109);
}
