/*
 * Shows a sign in the current language, English included, and a look area with a remark.
 */
#include "Scripts/Scene/Scenes/Scene67.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene67::Scene67() {
  SceneNum = 67;
  BackSceneNum = 66;
}

void Scene67::Ready() {
  BaseAct2InteriorScenes::Ready();
  room::LoadPicture(*this, "scene67_sign_" + room::GetLanguageName(*this) + ".png", room::Box(0.4, 0.15, 0.6, 0.25),
                    "sign");
  // Only the open door gets a picture here; in other states nothing is added.
  if (room::IsKey(*this, "2_GiftShopDoor", "open")) {
    room::LoadPicture(*this, "scene67_gifthsopdoor_open.png", room::Box(0.0, 0.1, 0.12, 1.0), "gifthsopdoor_open");
  }
  room::LoadLook(*this, room::Box(0.25, 0.3, 0.8, 0.85), "DispalcyCase", "INGAMETEXT_780", 3.5);
}
