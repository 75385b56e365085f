/*
 * Offers one tap area that leads on to scene 14, with scene 10 set as the way back.
 */
#include "Scripts/Scene/Scenes/Scene13.h"

#include <string>

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene13::Scene13() {
  SceneNum = 13;
  BackSceneNum = 10;
}

void Scene13::Ready() {
  BaseAct0ExteriorScenes::Ready();
  room::LoadHotspot(
      *this, room::Box(0.55, 0.35, 0.95, 0.85), [this](const std::string&) { TransitionToScene(14); },
      "Scene13To14");
}
