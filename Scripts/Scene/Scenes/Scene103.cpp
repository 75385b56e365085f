/*
 * Shows the watering can up close and lets the player take it; an exit leads on to scene 104.
 */
#include "Scripts/Scene/Scenes/Scene103.h"

#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene103::Scene103() {
  SceneNum = 103;
  BackSceneNum = 102;
}

void Scene103::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.03);
  room::LoadExit(*this, room::Box(0.35, 0.7, 0.65, 0.95), 104, "Scene103To104");
  const Vector4QVL CanBox = room::Box(0.3, 0.1, 0.7, 0.5);
  // The hotspot is added only when LoadWateringCan returns true, so the tap target depends on the
  // same result as the can.
  if (act3trail::LoadWateringCan(*this, CanBox)) {
    room::LoadHotspot(*this, CanBox, room::Bind(this, &Scene103::Scene103WateringCan), "Scene103WateringCan");
  }
}

void Scene103::Scene103WateringCan(const std::string& /*ComponentID*/) {
  // A repeated tap does nothing once the key is no longer "no".
  if (!room::IsKey(*this, "3_WateringCan", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_wateringcan",
                         .RemoveIDs = {"Scene103WateringCan", "wateringcan"},
                         .Key = "3_WateringCan",
                         .SoundName = "sfx_item_takeequipment_03",
                         .Volume = 0.8,
                         .RemarkKey = "INGAMETEXT_667",
                         .RemarkSeconds = 3.8});
}
