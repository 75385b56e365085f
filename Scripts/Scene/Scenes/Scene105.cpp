/*
 * Sets up the pole and the toolbox. Both pole targets share Scene105To108, which climbs, places
 * the ladder or gives a remark, depending on the key 3_Ladder and the selected item, while the
 * toolbox leads to its open or closed view.
 */
#include "Scripts/Scene/Scenes/Scene105.h"

#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// Shared by the site view and by the ladder picture loaded on placing, so both use the same spot.
const Vector4QVL LadderBox = room::Box(0.18, 0.25, 0.34, 0.9);

}  // namespace

Scene105::Scene105() {
  SceneNum = 105;
  BackSceneNum = 102;
}

void Scene105::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.03);
  const TapHandler ToZapper = room::Bind(this, &Scene105::Scene105To108);
  room::LoadItemTarget(*this, room::Box(0.2, 0.55, 0.32, 0.9), ToZapper, "Scene105To108");
  room::LoadItemTarget(*this, room::Box(0.18, 0.1, 0.34, 0.3), ToZapper, "Scene105To108_zapper");
  const Vector4QVL ToolboxBox = room::Box(0.55, 0.6, 0.8, 0.85);
  room::LoadHotspot(*this, ToolboxBox, room::Bind(this, &Scene105::Scene105To106), "Scene105To106");
  act3trail::LoadToolbox(*this, ToolboxBox);
  act3trail::LoadSiteView(*this, {.Ladder = LadderBox,
                                  .ZapperOpen = room::Box(0.18, 0.1, 0.34, 0.3),
                                  .Battery = room::Box(0.24, 0.18, 0.28, 0.24)});
}

void Scene105::Scene105To108(const std::string& ComponentID) {
  // Checked first, so placing and climbing take two taps: the first writes "placed", the next goes
  // to scene 108.
  if (room::IsKey(*this, "3_Ladder", "placed")) {
    TransitionToScene(ZapperTop);
    return;
  }
  if (GetSelectedItemString() == "item_ladder") {
    RemoveSelectedItem();
    room::LoadPicture(*this, "scene105_ladder.png", LadderBox, "ladder");
    room::WriteKey(*this, "3_Ladder", "placed");
    PlayPositionSound("sfx_item_grass_01", {0.25, 0.5}, 2.5);
    return;
  }
  // Out of reach without the ladder; the foot of the pole has nothing to say.
  if (ComponentID == "Scene105To108_zapper") room::ShowRemark(*this, "INGAMETEXT_736", 3.5);
}

void Scene105::Scene105To106(const std::string& /*ComponentID*/) {
  // Once the toolbox is open, the view with the lock is skipped.
  TransitionToScene(room::IsKey(*this, "3_Toolbox", "open") ? 107 : 106);
}
