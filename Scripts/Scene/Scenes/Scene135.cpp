#include "Scripts/Scene/Scenes/Scene135.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL HexKeyBox = room::Box(0.55, 0.45, 0.7, 0.6);

}  // namespace

Scene135::Scene135() {
  SceneNum = 135;
  BackSceneNum = 134;
}

void Scene135::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.025);
  room::LoadItemTarget(*this, HexKeyBox, room::Bind(this, &Scene135::Scene135HexKey), "Scene135HexKey");
  if (!room::IsKey(*this, "3_HexKey", "no")) return;
  LoadHexKey();
  PliersAnim = room::LoadSprite(*this, "scene135_pliers_sheet.png", room::Box(0.0, 0.4, 0.7, 1.0), 6, 6, 36, 2.0,
                                "plierssprite");
  room::SetAlpha(*this, "plierssprite", 0.0);
}

void Scene135::LoadHexKey() { act3grounds::LoadNamedPicture(*this, "hexkey", HexKeyBox); }

void Scene135::Scene135HexKey(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_HexKey", "no")) return;
  switch (room::OfferedItem(*this, "item_pliers")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_748", 4.25);
      break;
    case room::ItemOffer::Right:
      // A busy or held inventory (the sequence itself holds it) lets nothing start.
      if (CanTakeItem()) ReachForHexKey();
      break;
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene135::ReachForHexKey() {
  SetInventoryLockState(true);
  room::FadeComponent(*this, "plierssprite", 1.0, PliersFadeTime);
  room::AfterDelay(*this, GrabSoundDelay, [this] { Scene135PlayPliersActionSFX(); });
  if (SpriteComponent* Pliers = PliersAnim.Get()) Pliers->PlayAnim();
  bManuallyLockScene = true;
  LockSceneTransition();
  room::AfterDelay(*this, HexKeyGoneDelay, [this] { Scene135DeleteHexKeyImage(); });
  room::AfterDelay(*this, PliersFadeOutDelay, [this] { Scene135FadeOutPlierAnim(); });
}

void Scene135::Scene135PlayPliersActionSFX() { PlaySound("sfx_action_grabmechanical_01", 0.6); }

void Scene135::Scene135DeleteHexKeyImage() { room::RemoveComponents(*this, {"hexkey"}); }

void Scene135::Scene135FadeOutPlierAnim() {
  room::FadeComponent(*this, "plierssprite", 0.0, PliersFadeTime);
  room::AfterDelay(*this, PliersFadeTime, [this] { Scene135TakeHexKeyItem(); });
}

void Scene135::Scene135TakeHexKeyItem() {
  SetInventoryLockState(false);
  bManuallyLockScene = false;
  UnlockSceneTransition();
  // The key is taken before the pliers may go: should the inventory refuse it now, both stay
  // and the key lies behind the glass again for another try.
  if (!TakeItem("item_hexkey")) {
    platform::Log::Line("WARNING: the inventory refused item_hexkey; it stays in the shed (Scene135TakeHexKeyItem)");
    LoadHexKey();
    return;
  }
  // The pliers are still wanted for the hose on the pump until that has been freed.
  if (!room::IsKey(*this, "3_Hose", "no")) RemoveItemNamed("item_pliers");
  room::RemoveComponents(*this, {"plierssprite"});
  room::WriteKey(*this, "3_HexKey", "yes");
  PlaySound("sfx_item_takeequipment_10", 0.4);
  room::ShowRemark(*this, "INGAMETEXT_608", 4.2, "Got it! A hex key.");
}
