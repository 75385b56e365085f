/*
 * Builds the washbasin wall on top of the base scene: the pictures follow the saved state, going
 * back leads to scene 121, and two exits lead on to 123 and 124.
 */
#include "Scripts/Scene/Scenes/Scene122.h"

#include "Scripts/Scene/Scenes/Act3IndoorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene122::Scene122() {
  SceneNum = 122;
  BackSceneNum = 121;
}

void Scene122::Ready() {
  BaseAct3InteriorScenes::Ready();
  // The same key as in scene 121, so both views agree about the door.
  if (room::IsKey(*this, "3_StallDoor", "open")) {
    room::LoadPicture(*this, "scene122_door_open.png", room::Box(0.82, 0.2, 0.95, 0.85), "door_open");
  }
  act3indoor::LoadWashbasinPicture(*this, {.CanWithHose = room::Box(0.3, 0.45, 0.5, 0.72),
                                           .Can = room::Box(0.33, 0.52, 0.48, 0.72),
                                           .Hose = room::Box(0.3, 0.45, 0.42, 0.6)});
  room::LoadExit(*this, room::Box(0.25, 0.35, 0.55, 0.8), 123, "Scene122To123");
  room::LoadExit(*this, room::Box(0.6, 0.3, 0.75, 0.6), 124, "Scene122To124");
}
