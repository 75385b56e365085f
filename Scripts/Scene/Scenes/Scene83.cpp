/*
 * Loads the entrance with its signs, and a mailbox whose picture follows the stored key. The front
 * door asks for the transition first and, if it was accepted, queues two sounds at 0.12 and 0.275,
 * both within the transition time of 0.7.
 */
#include "Scripts/Scene/Scenes/Scene83.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The exit and both mailbox pictures share this box, so the area tapped matches the picture.
const Vector4QVL MailboxBox = room::Box(0.78, 0.45, 0.9, 0.62);

}  // namespace

Scene83::Scene83() {
  SceneNum = 83;
  BackSceneNum = 82;
}

void Scene83::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::LoadExit(*this, MailboxBox, 84, "Scene83To84");
  room::LoadHotspot(*this, room::Box(0.35, 0.25, 0.6, 0.85), room::Bind(this, &Scene83::Scene83To57), "Scene83To57");
  room::LoadLook(*this, room::Box(0.08, 0.3, 0.28, 0.6), "Scene83BulletinBoard", "INGAMETEXT_792", 3.8);
  room::LoadPicture(*this, "scene83_trailsign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.64, 0.3, 0.74, 0.45), "trailsign");
  if (room::IsKey(*this, "2_Mailbox", "closed")) {
    room::LoadPicture(*this, "scene83_mailbox_closed.png", MailboxBox, "mailbox_closed");
  } else {
    room::LoadPicture(*this, "scene83_mailbox_open.png", MailboxBox, "mailbox_open");
  }
  room::LoadPicture(*this, "scene83_mailbox_sign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.8, 0.4, 0.88, 0.45), "mailboxsign");
}

void Scene83::Scene83To57(const std::string& /*ComponentID*/) {
  // Comes first because the test below depends on the flag it sets.
  TransitionToScene(57, DoorTransitionTime);
  // The door sounds only when the way in was taken; they play while the entrance fades out.
  if (!bPrepSceneForDeletion) return;
  // Both delays count from the same moment, so the squeak follows the door by 0.275 - 0.12 =
  // 0.155.
  room::AfterDelay(*this, DoorSoundDelay, [this] { PlayDoorSound(); });
  room::AfterDelay(*this, SqueakSoundDelay, [this] { PlaySqueakSound(); });
}

void Scene83::PlayDoorSound() { PlaySound("sfx_door_open_06", 0.85); }

void Scene83::PlaySqueakSound() { PlaySound("sfx_door_squeak_06", 0.55); }
