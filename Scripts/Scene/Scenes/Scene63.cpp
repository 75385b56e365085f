/*
 * Shows the office door close up, open or closed by 2_OfficeDoor, with one tap area over it in
 * both states. A closed door also gets an exit to the code lock in scene 21 and, outside English,
 * a translated sign.
 */
#include "Scripts/Scene/Scenes/Scene63.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int CodeLock = 21;
constexpr int Office = 92;

}  // namespace

Scene63::Scene63() {
  SceneNum = 63;
  BackSceneNum = 61;
}

void Scene63::Ready() {
  BaseAct2InteriorScenes::Ready();
  const Vector4QVL Door = room::Box(0.3, 0.05, 0.7, 0.95);
  room::LoadHotspot(*this, Door, room::Bind(this, &Scene63::Scene63To78), "Scene63To78");
  if (room::IsKey(*this, "2_OfficeDoor", "open")) {
    // The sounds belong to the moment of unlocking, so they play only on the way back from the
    // lock, the squeak 0.15 seconds after the click.
    if (CameFromWhichScene == CodeLock) {
      PlaySound("sfx_door_unlock_05", 0.6);
      room::AfterDelay(*this, SqueakDelay, [this] { PlaySound("sfx_door_squeak_01", 0.4); });
    }
    room::LoadPicture(*this, "scene63_office_open.png", Door, "office_open");
  } else {
    room::LoadPicture(*this, "scene63_office_closed.png", Door, "office_closed");
    room::LoadExit(*this, room::Box(0.58, 0.45, 0.66, 0.6), CodeLock, "Scene63To21");
    if (!room::IsEnglish(*this)) {
      room::LoadPicture(*this, "scene63_sign_" + room::GetLanguageName(*this) + ".png",
                        room::Box(0.42, 0.2, 0.58, 0.3), "office_sign");
    }
  }
  room::LoadLamp(*this, "scene63_light1.png", room::Box(0.05, 0.0, 0.2, 0.12), "light1", 0.965);
  room::LoadLamp(*this, "scene63_light2.png", room::Box(0.8, 0.0, 0.95, 0.12), "light2", 0.955);
}

void Scene63::Scene63To78(const std::string& /*ComponentID*/) {
  // The key is read again at the tap: an open door leads to scene 92, a closed one only gives a
  // remark.
  if (room::IsKey(*this, "2_OfficeDoor", "open")) {
    TransitionToScene(Office);
    return;
  }
  room::ShowRemark(*this, "INGAMETEXT_23", 3.5, "It's locked. The lock needs a code.");
}
