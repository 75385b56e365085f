/*
 * Forks to rooms 112 and 115 and draws the hose only while 3_Hose reads "no", so an unscrewed hose
 * is already missing from this view.
 */
#include "Scripts/Scene/Scenes/Scene111.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene111::Scene111() {
  SceneNum = 111;
  BackSceneNum = 109;
}

void Scene111::Ready() {
  BaseAct3ExteriorScenes::Ready();
  act3grounds::LoadWalkingExit(*this, room::Box(0.05, 0.3, 0.45, 0.9), 112, "Scene111To112");
  act3grounds::LoadWalkingExit(*this, room::Box(0.55, 0.3, 0.95, 0.9), 115, "Scene111To115");
  if (room::IsKey(*this, "3_Hose", "no")) {
    act3grounds::LoadNamedPicture(*this, "hose", room::Box(0.2, 0.42, 0.25, 0.5));
  }
}
