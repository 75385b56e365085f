/*
 * Takes the hose through its states with the key 3_Hose: "no" while it hangs, "unscrewed" once the
 * pliers have freed it, and a further value once it is taken. Ready loads the picture and tap area
 * that fit the saved state, and FreeHose makes the same change while the player is in the room.
 */
#include "Scripts/Scene/Scenes/Scene113.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL HangingHoseBox = room::Box(0.42, 0.3, 0.62, 0.7);
const Vector4QVL FallenHoseBox = room::Box(0.35, 0.72, 0.75, 0.95);

}  // namespace

Scene113::Scene113() {
  SceneNum = 113;
  BackSceneNum = 112;
}

void Scene113::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadHotspot(*this, room::Box(0.2, 0.05, 0.7, 0.95), room::Bind(this, &Scene113::Scene113Pump),
                    "Scene113Pump");
  const std::string Hose = room::ReadKey(*this, "3_Hose");
  if (Hose == "no") {
    // The picture and its tap area share one box, and FreeHose removes both by these names.
    act3grounds::LoadNamedPicture(*this, "hose", HangingHoseBox);
    room::LoadItemTarget(*this, HangingHoseBox, room::Bind(this, &Scene113::Scene113HangingHose),
                         "Scene113HangingHose");
  } else if (Hose == "unscrewed") {
    LoadFallenHose();
  }
}

void Scene113::Scene113Pump(const std::string& /*ComponentID*/) { room::ShowRemark(*this, "INGAMETEXT_739", 4.2); }

void Scene113::Scene113HangingHose(const std::string& /*ComponentID*/) {
  // The saved key is checked again at the tap, so the hose cannot be freed twice.
  if (!room::IsKey(*this, "3_Hose", "no")) return;
  switch (room::OfferedItem(*this, "item_pliers")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_15", 4.2, "It's rusted onto the pump. My bare hands won't do.");
      break;
    case room::ItemOffer::Right:
      FreeHose();
      break;
    // A wrong item gets no remark from this room; the hose just stays as it is.
    case room::ItemOffer::Wrong:
      break;
  }
}

void Scene113::FreeHose() {
  // The pliers are still wanted for the hex key behind the shed window until that is taken.
  if (room::IsKey(*this, "3_HexKey", "yes")) RemoveSelectedItem();
  // Saving "unscrewed" before the swap means that leaving now and coming back shows the fallen
  // hose through Ready.
  room::WriteKey(*this, "3_Hose", "unscrewed");
  room::RemoveComponents(*this, {"Scene113HangingHose", "hose"});
  LoadFallenHose();
  PlaySound("sfx_action_metalscrew_01", 0.1);
}

// Shared by Ready and FreeHose, so a hose found on the ground and one that has just dropped behave
// alike.
void Scene113::LoadFallenHose() {
  act3grounds::LoadNamedPicture(*this, "hosefallen", FallenHoseBox);
  room::LoadHotspot(*this, FallenHoseBox, room::Bind(this, &Scene113::Scene113FallenHose), "Scene113FallenHose");
}

void Scene113::Scene113FallenHose(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_Hose", "unscrewed")) return;
  room::TakeItem(*this, {.ItemName = "item_hose",
                         .RemoveIDs = {"Scene113FallenHose", "hosefallen"},
                         .Key = "3_Hose",
                         .SoundName = "sfx_item_takesmall_07",
                         .Volume = 0.85,
                         .Pitch = 1.4,
                         .RemarkKey = "INGAMETEXT_649",
                         .RemarkSeconds = 3.5,
                         .RemarkEnglish = "A garden hose. That could come in handy."});
}
