/*
 * Shows the scrollable notice from the picture for the player's language and sets 1_Missing4Seen
 * on loading, whether or not the player scrolls it.
 */
#include "Scripts/Scene/Scenes/Scene49.h"

#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene49::Scene49() {
  SceneNum = 49;
  BackSceneNum = 34;
  ImageAspectRatio = 1.2;
}

void Scene49::Ready() {
  BaseScrollableStoryElementScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.01, 0.01);
  room::MarkSeen(*this, "1_Missing4Seen");
  LoadBaseScrollableStoryElement(GetAssetPath() + "scene49_" + room::GetLanguageName(*this) + ".png");
}
