/*
 * Builds an outdoor scene with a language-specific decal, dust and an exit to scene 79. Two
 * separate hotspots share one handler that leads to scene 18.
 */
#include "Scripts/Scene/Scenes/Scene17.h"

#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

Scene17::Scene17() {
  SceneNum = 17;
  BackSceneNum = 16;
}

void Scene17::Ready() {
  BaseAct1ExteriorScenes::Ready();
  LoadPicture(*this, "scene17_cardecal_" + GetLanguageName(*this) + ".png", Box(0.2, 0.55, 0.32, 0.65), "cardecal");
  StartExteriorDust(*this);
  LoadExit(*this, Box(0.1, 0.35, 0.45, 0.85), 79, "Scene17To79");
  LoadHotspot(*this, Box(0.6, 0.3, 0.8, 0.7), Bind(this, &Scene17::Scene17To18), "Scene17To18");
  // The second area needs its own ID, though both call the same handler.
  LoadHotspot(*this, Box(0.8, 0.45, 1.0, 0.9), Bind(this, &Scene17::Scene17To18), "Scene17To18_2");
}

void Scene17::Scene17To18(const std::string& /*ComponentID*/) { TransitionToScene(18); }
