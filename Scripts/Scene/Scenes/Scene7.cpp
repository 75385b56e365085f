/*
 * Builds the kitchen from the "0_ProteinBar" key: the whole picture answers a tap with a remark,
 * and the table leads to scene 8.
 */
#include "Scripts/Scene/Scenes/Scene7.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

Scene7::Scene7() {
  SceneNum = 7;
  BackSceneNum = 6;
}

void Scene7::Ready() {
  BaseAct0InteriorScenes::Ready();
  const Vector4QVL TableBox = Box(0.35, 0.55, 0.7, 0.9);
  // The bar is only a picture here, without an area of its own; its box lies inside TableBox,
  // which leads on to scene 8.
  if (room::ReadKey(*this, "0_ProteinBar", "no") == "no") {
    room::LoadPicture(*this, "scene7_proteinbar.png", Box(0.5, 0.6, 0.56, 0.65), "proteinbar");
  }
  room::LoadHotspot(
      *this, Box(0.0, 0.0, 1.0, 1.0), [this](const std::string& ID) { Scene7Kitchen(ID); }, "Scene7Kitchen");
  room::LoadHotspot(*this, TableBox, [this](const std::string&) { TransitionToScene(8); }, "Scene7To8");
  // The scene's own loop: it stops when the scene fades out.
  PlayPositionSound("ambience_fridge_01", {0.75, 0.5}, 0.11, true);
}

void Scene7::Scene7Kitchen(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_784", 3.9); }
