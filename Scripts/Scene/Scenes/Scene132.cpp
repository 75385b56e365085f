/*
 * Lets the crowbar and the hex key be taken, each guarded by a stored key that Scene131 also reads
 * to draw its shelf. An untaken tool gets a picture and a tap area over the same box, and taking
 * it removes both. A tap elsewhere on the shelf is answered only when both are gone.
 */
#include "Scripts/Scene/Scenes/Scene132.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL CrowbarBox = room::Box(0.2, 0.4, 0.6, 0.55);
// The hex key's picture and its tap area share one rectangle.
const Vector4QVL HexKeyBox = room::Box(0.65, 0.42, 0.78, 0.55);

}  // namespace

Scene132::Scene132() {
  SceneNum = 132;
  BackSceneNum = 131;
}

void Scene132::Ready() {
  BaseAct3InteriorScenes::Ready();
  // Loaded before the tools, so that their own areas, which lie inside this one, get their taps
  // first.
  room::LoadHotspot(*this, room::Box(0.05, 0.2, 0.95, 0.8), room::Bind(this, &Scene132::TapOnShelf), "Scene132Base");
  if (room::IsKey(*this, "3_Crowbar", "no")) {
    room::LoadPicture(*this, "scene132_crowbar.png", CrowbarBox, "crowbar");
    room::LoadHotspot(*this, CrowbarBox, room::Bind(this, &Scene132::TapOnCrowbar), "Scene132Crowbar");
  }
  if (room::IsKey(*this, "3_HexKey", "no")) {
    room::LoadPicture(*this, "scene132_hexkey.png", HexKeyBox, "hexkey");
    room::LoadHotspot(*this, HexKeyBox, room::Bind(this, &Scene132::TapOnHexKey), "Scene132HexKey");
  }
}

void Scene132::TapOnShelf(const std::string& /*ComponentID*/) {
  // With just one tool taken the shelf stays silent, as the remark would be untrue.
  if (room::IsKey(*this, "3_Crowbar", "yes") && room::IsKey(*this, "3_HexKey", "yes")) {
    room::ShowRemark(*this, "INGAMETEXT_314", 3.5, "Nothing else of use on this shelf.");
  }
}

void Scene132::TapOnCrowbar(const std::string& /*ComponentID*/) {
  // Checked again at the tap, because Ready read the key only when the room was set up.
  if (!room::IsKey(*this, "3_Crowbar", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_crowbar",
                         .RemoveIDs = {"crowbar", "Scene132Crowbar"},
                         .Key = "3_Crowbar",
                         .SoundName = "sfx_item_takemetal_02",
                         .Volume = 0.75,
                         .RemarkKey = "INGAMETEXT_599",
                         .RemarkEnglish = "A crowbar. Good for prying things open."});
}

void Scene132::TapOnHexKey(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_HexKey", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_hexkey",
                         .RemoveIDs = {"hexkey", "Scene132HexKey"},
                         .Key = "3_HexKey",
                         .SoundName = "sfx_item_takeequipment_10",
                         .Volume = 0.4,
                         .RemarkKey = "INGAMETEXT_608"});
}
