/*
 * Shows the sign in the player's language under a look area and records the second clue as seen on
 * entry, without waiting for a tap.
 */
#include "Scripts/Scene/Scenes/Scene110.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene110::Scene110() {
  SceneNum = 110;
  BackSceneNum = 109;
}

void Scene110::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadPicture(*this, "scene110_sign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.2, 0.1, 0.8, 0.9), "sign");
  room::LoadLook(*this, room::Box(0.1, 0.05, 0.9, 0.95), "Scene110Sign", "INGAMETEXT_738", 3.8);
  room::MarkSeen(*this, "3_Clue2Seen");
}
