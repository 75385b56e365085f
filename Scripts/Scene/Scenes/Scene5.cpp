/*
 * Sets up a single hotspot that plays the staircase sound and moves on to scene 6; the way back is
 * scene 3.
 */
#include "Scripts/Scene/Scenes/Scene5.h"

#include <string>

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene5::Scene5() {
  SceneNum = 5;
  BackSceneNum = 3;
}

void Scene5::Ready() {
  BaseAct0InteriorScenes::Ready();
  room::LoadHotspot(
      *this, room::Box(0.3, 0.35, 0.7, 1.0),
      [this](const std::string&) {
        PlaySound("sfx_misc_staircase_01", 1.0);
        TransitionToScene(6);
      },
      "Scene5To6");
}
