/*
 * Shows the desk and opens the note on it as a close-up, which marks 2_NoteSeen, the key that
 * scenes 87 and 92 check.
 */
#include "Scripts/Scene/Scenes/Scene93.h"

#include "Scripts/Scene/Scenes/RoomScript.h"
#include "Scripts/Scene/Scenes/StoryCloseUps.h"

using namespace room;

Scene93::Scene93() {
  SceneNum = 93;
  BackSceneNum = 92;
}

void Scene93::Ready() {
  BaseStoryElementScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1);
  LoadLook(*this, Box(0.05, 0.3, 0.35, 0.8), "Scene93FaxMachine", "INGAMETEXT_804", 3.8);
  LoadHotspot(*this, Box(0.45, 0.45, 0.7, 0.8), Bind(this, &Scene93::TapOnSceneStoryElement),
              "TapOnSceneStoryElement");
  storycloseups::LoadCloseUpAreas(*this, Box(0.283, 0.0, 0.868, 1.0));
}

bool Scene93::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // Marked only after the base class has accepted the tap, so a refused tap does not count as
  // reading the note.
  MarkSeen(*this, "2_NoteSeen");
  // Made once, in the current language, and reused by later openings.
  if (!StoryElementImage) SetupStoryElementImage("scene93_storyelement_" + GetLanguageName(*this) + ".png");
  ShowOrHideStoryElement(true);
  PlaySound("sfx_paper_pickup_02", 0.3);
  return true;
}

bool Scene93::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  ShowRemark(*this, "INGAMETEXT_803", 4.2);
  return true;
}
