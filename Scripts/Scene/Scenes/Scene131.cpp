/*
 * Draws the shed from the stored keys, leaving out each tool already taken. Only the ladder is
 * picked up here; a tap on the shelf opens scene 132, where the crowbar and the hex key are taken.
 * The rest of the room answers with a remark.
 */
#include "Scripts/Scene/Scenes/Scene131.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL LadderBox = room::Box(0.65, 0.1, 0.85, 0.95);

}  // namespace

Scene131::Scene131() {
  SceneNum = 131;
  BackSceneNum = 133;
}

void Scene131::Ready() {
  BaseAct3InteriorScenes::Ready();
  // The broad background first, so that a tap on a tool or the shelf never also reaches it.
  room::LoadHotspot(*this, room::Box(0.0, 0.0, 1.0, 1.0), room::Bind(this, &Scene131::TapOnBackground),
                    "Scene131Background");
  // The two small tools get no tap area of their own: their boxes lie inside the shelf's exit
  // below, which spans 0.25 to 0.6 across and 0.25 to 0.5 down.
  if (room::IsKey(*this, "3_Crowbar", "no")) {
    room::LoadPicture(*this, "scene131_crowbar.png", room::Box(0.3, 0.35, 0.45, 0.4), "crowbar");
  }
  if (room::IsKey(*this, "3_HexKey", "no")) {
    room::LoadPicture(*this, "scene131_hexkey.png", room::Box(0.48, 0.36, 0.52, 0.4), "hexkey");
  }
  if (room::IsKey(*this, "3_Ladder", "no")) {
    room::LoadPicture(*this, "scene131_ladder.png", LadderBox, "ladder");
    room::LoadHotspot(*this, LadderBox, room::Bind(this, &Scene131::TapOnLadder), "Scene131Ladder");
  }
  room::LoadExit(*this, room::Box(0.25, 0.25, 0.6, 0.5), 132, "Scene131To132");
}

void Scene131::TapOnBackground(const std::string& /*ComponentID*/) {
  room::ShowRemark(*this, "INGAMETEXT_18", 3.5, "Just old tools and cobwebs back there.");
}

void Scene131::TapOnLadder(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_Ladder", "no")) return;
  // The tap area goes along with the picture, so the spot falls back to the background's remark.
  room::TakeItem(*this, {.ItemName = "item_ladder",
                         .RemoveIDs = {"ladder", "Scene131Ladder"},
                         .Key = "3_Ladder",
                         .SoundName = "sfx_item_takeladder_01",
                         .Volume = 0.4,
                         .RemarkKey = "INGAMETEXT_576"});
}
