/*
 * Loads the stall sign in the player's language and answers a tap on it with a remark.
 */
#include "Scripts/Scene/Scenes/Scene127.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene127::Scene127() {
  SceneNum = 127;
  BackSceneNum = 126;
  // The picture's name depends on the language, so Ready loads it instead.
  bShouldAutoLoadImage = false;
}

void Scene127::Ready() {
  BaseAct3InteriorScenes::Ready();
  room::LoadBasePicture(*this, "scene127_" + room::GetLanguageName(*this) + ".png");
  room::LoadHotspot(*this, room::Box(0.25, 0.15, 0.75, 0.85), room::Bind(this, &Scene127::TapOnSign), "Scene127Sign");
}

void Scene127::TapOnSign(const std::string& /*ComponentID*/) {
  room::ShowEnglishOnlyRemark(*this, "Out of order. Please use the other stall... if you dare.", 3.8);
}
