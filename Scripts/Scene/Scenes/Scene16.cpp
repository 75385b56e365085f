/*
 * Builds an outdoor scene from language-specific sign and decal pictures, outdoor dust, one remark
 * area and exits to scenes 17 and 80. Everything is set up once in Ready after the base class, and
 * going back leads to scene 15.
 */
#include "Scripts/Scene/Scenes/Scene16.h"

#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

Scene16::Scene16() {
  SceneNum = 16;
  BackSceneNum = 15;
}

void Scene16::Ready() {
  BaseAct1ExteriorScenes::Ready();
  const std::string Language = GetLanguageName(*this);
  LoadPicture(*this, "scene16_sign_" + Language + ".png", Box(0.45, 0.3, 0.55, 0.42), "sign");
  LoadPicture(*this, "scene16_cardecal_" + Language + ".png", Box(0.1, 0.6, 0.25, 0.7), "cardecal");
  StartExteriorDust(*this);
  LoadLook(*this, Box(0.0, 0.5, 0.3, 0.9), "Scene16Car", "INGAMETEXT_752", 3.8);
  LoadExit(*this, Box(0.55, 0.3, 0.75, 0.75), 17, "Scene16To17");
  LoadExit(*this, Box(0.3, 0.25, 0.5, 0.7), 80, "Scene16To80");
}
