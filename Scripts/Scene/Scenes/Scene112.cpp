/*
 * Leads to rooms 113 and 114 and records the pump as seen on entry. The key 3_Hose picks the
 * picture: hanging for "no", fallen for "unscrewed", and none for another value, as after the hose
 * was taken.
 */
#include "Scripts/Scene/Scenes/Scene112.h"

#include <string>

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene112::Scene112() {
  SceneNum = 112;
  BackSceneNum = 111;
}

void Scene112::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.1, 0.2, 0.45, 0.9), 113, "Scene112To113");
  room::LoadExit(*this, room::Box(0.6, 0.3, 0.9, 0.7), 114, "Scene112To114");
  room::MarkSeen(*this, "3_PumpSeen");
  const std::string Hose = room::ReadKey(*this, "3_Hose");
  if (Hose == "no") {
    act3grounds::LoadNamedPicture(*this, "hose", room::Box(0.22, 0.4, 0.36, 0.7));
  } else if (Hose == "unscrewed") {
    act3grounds::LoadNamedPicture(*this, "hosefallen", room::Box(0.18, 0.75, 0.42, 0.9));
  }
}
