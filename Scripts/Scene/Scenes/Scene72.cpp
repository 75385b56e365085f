/*
 * Shows the fish with its text and a remark on tap.
 */
#include "Scripts/Scene/Scenes/Scene72.h"

#include "Scripts/Scene/Scenes/Act2ShopRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene72::Scene72() {
  SceneNum = 72;
  BackSceneNum = 71;
}

void Scene72::Ready() {
  BaseAct2GiftShopScenes::Ready();
  // Entering the room is enough to record the fish as seen; no tap is needed.
  room::MarkSeen(*this, "2_FishSeen");
  act2shop::LoadText(*this, room::Box(0.35, 0.7, 0.65, 0.85));
  room::LoadHotspot(*this, room::Box(0.15, 0.2, 0.85, 0.65), room::Bind(this, &Scene72::TapOnFish), "TapOnFish");
}

void Scene72::TapOnFish(const std::string& /*ComponentID*/) { room::ShowRemark(*this, "INGAMETEXT_785", 3.5); }
