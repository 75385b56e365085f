/*
 * Loads the sign in the player's language and a door area whose handler plays the door sound and
 * then asks for the move to scene 25.
 */
#include "Scripts/Scene/Scenes/Scene80.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

Scene80::Scene80() {
  SceneNum = 80;
  BackSceneNum = 16;
}

void Scene80::Ready() {
  BaseAct1ExteriorScenes::Ready();
  LoadPicture(*this, "scene80_sign_" + GetLanguageName(*this) + ".png", Box(0.4, 0.15, 0.6, 0.25), "sign");
  LoadItemTarget(*this, Box(0.38, 0.3, 0.62, 0.85), Bind(this, &Scene80::Scene80To25), "Scene80To25");
}

void Scene80::Scene80To25(const std::string& /*ComponentID*/) {
  PlaySound("sfx_door_open_07", 0.95);
  TransitionToScene(25, 0.7);
}
