/*
 * Shows the scrollable report in the player's language and marks it as seen on loading, before any
 * scrolling. Automatic loading is off because the picture's name depends on the language.
 */
#include "Scripts/Scene/Scenes/Scene48.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

Scene48::Scene48() {
  SceneNum = 48;
  BackSceneNum = 47;
  bShouldAutoLoadImage = false;
}

void Scene48::Ready() {
  BaseScrollableStoryElementScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.01, 0.01);
  MarkSeen(*this, "1_Missing5Seen");
  act1tunnel::PlayArchiveAmbience(*this);
  ImageAspectRatio = 1.2;
  LoadBaseScrollableStoryElement(GetAssetPath() + "scene48_" + GetLanguageName(*this) + ".png");
}
