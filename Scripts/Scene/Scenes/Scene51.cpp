#include "Scripts/Scene/Scenes/Scene51.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

Scene51::Scene51() {
  SceneNum = 51;
  BackSceneNum = 18;
  // The poster has writing on it: the base picture is the language's own.
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.65;
  HighARMaxGlobalShiftX = 0.035;
}

void Scene51::Ready() {
  BaseAct1ExteriorScenes::Ready();
  // Close to the paper, the daylight glows less.
  AnimateWorldEnvironmentForSceneTransition(0.03, 0.015);
  LoadBasePicture(*this, "scene51_" + GetLanguageName(*this) + ".png");
  MarkSeen(*this, "1_Missing3Seen");
  LoadHotspot(*this, Box(0.3, 0.1, 0.7, 0.9), Bind(this, &Scene51::Scene51Paper), "Scene51Paper");
}

void Scene51::Scene51Paper(const std::string& /*ComponentID*/) { ShowRemark(*this, "INGAMETEXT_775", 3.5); }
