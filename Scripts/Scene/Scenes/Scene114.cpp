/*
 * Sets a look area over the carving and records the third clue as seen as soon as the room is
 * entered.
 */
#include "Scripts/Scene/Scenes/Scene114.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene114::Scene114() {
  SceneNum = 114;
  BackSceneNum = 112;
}

void Scene114::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.025);
  room::LoadLook(*this, room::Box(0.25, 0.25, 0.75, 0.75), "Scene114Symbol", "INGAMETEXT_338", 3.5);
  room::MarkSeen(*this, "3_Clue3Seen");
}
