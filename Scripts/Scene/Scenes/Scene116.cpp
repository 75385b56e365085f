/*
 * Links the path to the washroom door in room 117 and to room 137, and shows the padlock, hatch
 * and shed door from a distance. It only displays progress made elsewhere.
 */
#include "Scripts/Scene/Scenes/Scene116.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene116::Scene116() {
  SceneNum = 116;
  BackSceneNum = 115;
}

void Scene116::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.075);
  room::LoadExit(*this, room::Box(0.05, 0.2, 0.5, 0.85), 117, "Scene116To117");
  room::LoadExit(*this, room::Box(0.6, 0.3, 0.95, 0.85), 137, "Scene116To137");
  // Nailed and closed still look alike from here, but unlike in room 115 the solved pipes have
  // their own picture.
  act3grounds::LoadWashroomFromAfar(*this, room::Box(0.2, 0.48, 0.23, 0.53), room::Box(0.36, 0.42, 0.44, 0.52),
                                    {.Nailed = "hatchclosed",
                                     .Closed = "hatchclosed",
                                     .OpenUnsolved = "hatchopen",
                                     .OpenSolved = "puzzlesolved"});
  act3grounds::LoadShedDoor(*this, "shedclosed", "shedopen", room::Box(0.74, 0.45, 0.8, 0.6));
}
