/*
 * Offers a plain exit to scene 86 and a hotspot to scene 83, with a mailbox picture chosen by its
 * stored key and dust over the view. The way up has its own handler because its sound depends on
 * whether the transition began.
 */
#include "Scripts/Scene/Scenes/Scene82.h"

#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL MailboxBox = room::Box(0.78, 0.42, 0.86, 0.55);

}  // namespace

Scene82::Scene82() {
  SceneNum = 82;
  BackSceneNum = 81;
  HighARMaxOffsetBiasY = 0.85;
  HighARMaxGlobalShiftX = 0.015;
}

void Scene82::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.1, 0.7, 0.4, 0.95), 86, "Scene82To86");
  room::LoadHotspot(*this, room::Box(0.45, 0.2, 0.7, 0.75), room::Bind(this, &Scene82::Scene82To83), "Scene82To83");
  // Any value other than "closed" shows the open mailbox.
  if (room::IsKey(*this, "2_Mailbox", "closed")) {
    room::LoadPicture(*this, "scene82_mailbox_closed.png", MailboxBox, "mailbox_closed");
  } else {
    room::LoadPicture(*this, "scene82_mailbox_open.png", MailboxBox, "mailbox_open");
  }
  act2grounds::StartGroundsDust(*this, {.BaseAlpha = 0.9,
                                        .ParticleSize = 0.002,
                                        .SpawnRegion = Vector4QVL(-0.2, -0.1, 0.25, -0.05),
                                        .Direction = {0.75, 0.4}});
}

void Scene82::Scene82To83(const std::string& /*ComponentID*/) {
  // Has to run before the test below, which reads the flag that an accepted transition sets.
  TransitionToScene(83);
  // The steps sound only when the way up was taken.
  if (bPrepSceneForDeletion) PlaySound("sfx_misc_staircase_01");
}
