/*
 * Answers taps on the books with a remark and hands out the furnace handle while the
 * "2_FurnaceHandle" key is still "no".
 */
#include "Scripts/Scene/Scenes/Scene75.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL HandleBox = room::Box(0.4, 0.45, 0.6, 0.6);

}  // namespace

Scene75::Scene75() {
  SceneNum = 75;
  BackSceneNum = 74;
}

void Scene75::Ready() {
  BaseAct2GiftShopScenes::Ready();
  room::LoadHotspot(*this, room::Box(0.1, 0.2, 0.9, 0.85), room::Bind(this, &Scene75::Scene75Books), "Scene75Books");
  // Picture and area are loaded under the same condition, so a later visit shows neither once the
  // key has changed.
  if (room::IsKey(*this, "2_FurnaceHandle", "no")) {
    room::LoadPicture(*this, "scene75_furnacehandle.png", HandleBox, "furnacehandle");
    room::LoadHotspot(*this, HandleBox, room::Bind(this, &Scene75::Scene75FurnaceHandle), "Scene75FurnaceHandle");
  }
}

void Scene75::Scene75Books(const std::string& /*ComponentID*/) {
  room::ShowRemark(*this, "INGAMETEXT_158", 3.5, "Books about the park's wildlife and its history.");
}

void Scene75::Scene75FurnaceHandle(const std::string& /*ComponentID*/) {
  // RemoveIDs names the tap area along with the picture, so both go when the handle is taken. No
  // remark time is given here, which leaves it at the default.
  room::TakeItem(*this, {.ItemName = "item_furnacehandle",
                         .RemoveIDs = {"furnacehandle", "Scene75FurnaceHandle"},
                         .Key = "2_FurnaceHandle",
                         .SoundName = "sfx_item_takeequipment_07",
                         .Volume = 0.5,
                         .RemarkKey = "INGAMETEXT_582",
                         .RemarkEnglish = "A metal handle. It looks like it belongs to a furnace."});
}
