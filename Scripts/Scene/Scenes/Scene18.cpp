/*
 * Builds a roadside scene with a language-specific paper, a hatch picture shown until its saved
 * key reads open, and exits to scenes 51 and 77; going back leads to scene 17.
 */
#include "Scripts/Scene/Scenes/Scene18.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

Scene18::Scene18() {
  SceneNum = 18;
  BackSceneNum = 17;
}

void Scene18::Ready() {
  BaseAct1ExteriorScenes::Ready();
  LoadPicture(*this, "scene18_paper_" + GetLanguageName(*this) + ".png", Box(0.2, 0.35, 0.3, 0.5), "paper");
  // The phone booth's panel, seen from afar, until it is opened.
  if (!IsKey(*this, "1_TelephoneHatch", "open")) {
    LoadPicture(*this, "scene18_hatch.png", Box(0.78, 0.45, 0.8, 0.5), "hatch");
  }
  LoadExit(*this, Box(0.15, 0.3, 0.35, 0.6), 51, "Scene18To51");
  LoadExit(*this, Box(0.65, 0.3, 0.9, 0.75), 77, "Scene18To77");
}
