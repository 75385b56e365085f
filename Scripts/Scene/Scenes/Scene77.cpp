#include "Scripts/Scene/Scenes/Scene77.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

Scene77::Scene77() {
  SceneNum = 77;
  BackSceneNum = 18;
}

void Scene77::Ready() {
  BaseAct1ExteriorScenes::Ready();
  MarkSeen(*this, "1_BusstopSeen");
  // The booth's panel from afar: the fuse behind the open panel until it is taken, else closed.
  if (IsKey(*this, "1_TelephoneHatch", "open")) {
    if (IsKey(*this, "1_Fuse", "no")) LoadPicture(*this, "scene77_fuse.png", Box(0.7, 0.4, 0.73, 0.45), "fuse");
  } else {
    LoadPicture(*this, "scene77_hatch.png", Box(0.69, 0.38, 0.74, 0.47), "hatch");
  }
  LoadHotspot(*this, Box(0.0, 0.2, 0.5, 0.9), Bind(this, &Scene77::Scene77BusStop), "Scene77BusStop");
  LoadExit(*this, Box(0.6, 0.15, 0.85, 0.9), 78, "Scene77To78");
}

void Scene77::Scene77BusStop(const std::string& /*ComponentID*/) { ShowRemark(*this, "INGAMETEXT_789", 3.8); }
