/*
 * Sets up a room whose own code only adds pictures and exits. The constructor names the scene and
 * the one that lies behind it, and Ready adds to what the base scene has built, with the saved
 * door key deciding one of the pictures.
 */
#include "Scripts/Scene/Scenes/Scene121.h"

#include "Scripts/Scene/Scenes/Act3IndoorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene121::Scene121() {
  SceneNum = 121;
  BackSceneNum = 117;
}

void Scene121::Ready() {
  BaseAct3InteriorScenes::Ready();
  // The dust floats in the light of the high window; the rest of the layer as the dust scene has it.
  room::StartDust(*this, {.NumParticles = 50,
                          .CenterXY = {0.9372, 0.359},
                          .ExtendRadius = 0.075,
                          .ParticleSize = 0.00185,
                          .BaseAlpha = 1.0,
                          .CustomMaskValue = -1});
  // The key is read while the scene is set up; with any value but "open" no door picture is added.
  if (room::IsKey(*this, "3_StallDoor", "open")) {
    room::LoadPicture(*this, "scene121_door_open.png", room::Box(0.62, 0.3, 0.74, 0.78), "door_open");
  }
  act3indoor::LoadWashbasinPicture(*this, {.CanWithHose = room::Box(0.2, 0.5, 0.32, 0.68),
                                           .Can = room::Box(0.22, 0.55, 0.31, 0.68),
                                           .Hose = room::Box(0.2, 0.5, 0.28, 0.6)});
  room::LoadExit(*this, room::Box(0.1, 0.3, 0.45, 0.8), 122, "Scene121to122");
  room::LoadExit(*this, room::Box(0.55, 0.25, 0.85, 0.85), 125, "Scene121to125");
}
