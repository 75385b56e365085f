/*
 * Sets up a trail room with one way on, to scene 101, and distant views of the watering can and
 * the construction site.
 */
#include "Scripts/Scene/Scenes/Scene100.h"

#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene100::Scene100() {
  SceneNum = 100;
  BackSceneNum = 97;
}

void Scene100::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.025);
  room::LoadHotspot(*this, room::Box(0.3, 0.5, 0.7, 1.0), room::Bind(this, &Scene100::Scene100To101),
                    "Scene100To101");
  act3trail::LoadWateringCan(*this, room::Box(0.62, 0.55, 0.66, 0.6));
  // The battery box sits inside the zapper box (x 0.805 to 0.815 within 0.79 to 0.83), so move
  // them together.
  act3trail::LoadSiteView(*this, {.Ladder = room::Box(0.8, 0.35, 0.82, 0.5),
                                  .ZapperOpen = room::Box(0.79, 0.33, 0.83, 0.37),
                                  .Battery = room::Box(0.805, 0.345, 0.815, 0.36)});
}

void Scene100::Scene100To101(const std::string& /*ComponentID*/) {
  PlayRandomFootStepSounds();
  TransitionToScene(101);
}
