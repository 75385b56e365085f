/*
 * Takes the gift-shop door through three values of 2_GiftShopDoor: the right key makes it
 * "unlocked", the next tap makes it "open", and a further tap leads to scene 70. Opening fades the
 * open picture in under a room lock, which OnTweenComplete releases when that fade ends.
 */
#include "Scripts/Scene/Scenes/Scene68.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL DoorBox = room::Box(0.6, 0.15, 0.85, 0.92);

}  // namespace

Scene68::Scene68() {
  SceneNum = 68;
  BackSceneNum = 64;
}

void Scene68::Ready() {
  BaseAct2InteriorScenes::Ready();
  room::LoadPicture(*this, "scene68_sign_" + room::GetLanguageName(*this) + ".png", room::Box(0.65, 0.05, 0.8, 0.13),
                    "giftshopsign");
  room::MarkSeen(*this, "2_BackroomSeen");
  if (room::IsKey(*this, "2_GiftShopDoor", "open")) {
    room::LoadPicture(*this, "scene68_giftshopdoor_open.png", DoorBox, "giftshopdoor_open");
  } else {
    // An unlocked door still looks closed, because only "open" selects the other picture.
    room::LoadPicture(*this, "scene68_gifthshopdoor_closed.png", DoorBox, "gifthshopdoor_closed");
  }
  if (room::IsKey(*this, "2_VendingMachine", "yes")) {
    room::LoadPicture(*this, "scene68_sodacan.png", room::Box(0.24, 0.7, 0.3, 0.78), "sodacan");
  }
  PlayPositionSound("ambience_vendingmachine_01", {0.625, 0.5}, 0.0675, true);
  room::LoadExit(*this, room::Box(0.1, 0.15, 0.4, 0.9), 69, "Scene68To69");
  room::LoadItemTarget(*this, DoorBox, room::Bind(this, &Scene68::Scene68To70), "Scene68To70");
}

void Scene68::Scene68To70(const std::string& /*ComponentID*/) {
  const std::string Door = room::ReadKey(*this, "2_GiftShopDoor");
  if (Door == "open") {
    TransitionToScene(70);
    return;
  }
  // This test comes before the offered item is looked at, since the key has been removed by then
  // and must not be asked for again.
  if (Door == "unlocked") {
    OpenDoor();
    return;
  }
  switch (room::OfferedItem(*this, "item_giftshopkey")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_22", 3.5, "The gift shop is locked.");
      break;
    case room::ItemOffer::Right:
      RemoveSelectedItem();
      room::WriteKey(*this, "2_GiftShopDoor", "unlocked");
      PlaySound("sfx_door_unlock_04", 0.5);
      break;
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene68::OpenDoor() {
  // The lock keeps the player from leaving or tapping the door during the fade, when the key
  // already says "open".
  LockSceneTransition();
  DisableInteractionOfComponents();
  room::WriteKey(*this, "2_GiftShopDoor", "open");
  PlaySound("sfx_door_squeak_04");
  // The open picture starts at alpha 0 while the closed one stays in place, so the doorway is not
  // empty during the fade.
  room::LoadPicture(*this, "scene68_giftshopdoor_open.png", DoorBox, "giftshopdoor_open", 0.0);
  room::FadeComponent(*this, "giftshopdoor_open", 1.0, DoorFadeTime);
}

void Scene68::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct2InteriorScenes::OnTweenComplete(Obj, Key);
  if (!room::IsFadeEndOf(Obj, Key, "giftshopdoor_open")) return;
  EnableInteractionOfComponents();
  UnlockSceneTransition();
  // The closed picture goes only after the open one is fully visible. The ID must be spelled
  // exactly as in Ready.
  room::RemoveComponents(*this, {"gifthshopdoor_closed"});
}
