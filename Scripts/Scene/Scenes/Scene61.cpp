/*
 * Furnishes a hallway from saved state and places the ways on to scenes 62, 63 and 64. The furnace
 * and the pyrite come from shared act2visitor helpers, which get only this view's boxes, while the
 * office door is drawn here from 2_OfficeDoor.
 */
#include "Scripts/Scene/Scenes/Scene61.h"

#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene61::Scene61() {
  SceneNum = 61;
  BackSceneNum = 57;
}

void Scene61::Ready() {
  BaseAct2InteriorScenes::Ready();
  act2visitor::LoadFurnace(
      *this, {"handleplaced", room::Box(0.05, 0.3, 0.22, 0.8), room::Box(0.11, 0.6, 0.15, 0.65)});
  act2visitor::LoadPyrite(*this, room::Box(0.36, 0.5, 0.39, 0.54));
  const Vector4QVL Door = room::Box(0.62, 0.2, 0.78, 0.85);
  if (room::IsKey(*this, "2_OfficeDoor", "closed")) {
    room::LoadPicture(*this, "scene61_office_closed.png", Door, "office_closed");
    // The translated sign belongs to the closed door only, and English needs no extra picture.
    if (!room::IsEnglish(*this)) {
      room::LoadPicture(*this, "scene61_sign_" + room::GetLanguageName(*this) + ".png",
                        room::Box(0.66, 0.3, 0.74, 0.36), "sign_door");
    }
  } else {
    room::LoadPicture(*this, "scene61_office_open.png", Door, "office_open");
  }
  room::LoadExit(*this, room::Box(0.82, 0.15, 1.0, 0.9), 64, "Scene61To64");
  room::LoadExit(*this, room::Box(0.3, 0.4, 0.5, 0.8), 62, "Scene61To62");
  // This exit exists in both door states, because scene 63 itself decides whether the door lets
  // the player through.
  room::LoadExit(*this, Door, 63, "Scene61To63");
  room::LoadLamp(*this, "scene61_light1.png", room::Box(0.1, 0.0, 0.2, 0.1), "light1", 0.88);
  room::LoadLamp(*this, "scene61_light2.png", room::Box(0.3, 0.0, 0.4, 0.1), "light2", 0.93);
  room::LoadLamp(*this, "scene61_light3.png", room::Box(0.5, 0.0, 0.6, 0.1), "light3", 0.935);
  room::LoadLamp(*this, "scene61_light4.png", room::Box(0.7, 0.0, 0.8, 0.1), "light4", 0.94);
}
