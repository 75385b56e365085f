/*
 * Shows the open toolbox and lets the player take the pliers. The key 3_Pliers drives it: while it
 * is "no", the picture and its hotspot are loaded; once it is "yes", the background hotspot
 * remarks that the box is empty.
 */
#include "Scripts/Scene/Scenes/Scene107.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene107::Scene107() {
  SceneNum = 107;
  BackSceneNum = 105;
}

void Scene107::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.04);
  room::LoadHotspot(*this, room::Box(0.05, 0.05, 0.95, 0.95), room::Bind(this, &Scene107::Scene107Base),
                    "Scene107Base");
  // The lock has just been solved.
  if (CameFromWhichScene == DialLock) PlaySound("sfx_latch_toolboxopen_02", 0.9);
  if (room::IsKey(*this, "3_Pliers", "no")) {
    const Vector4QVL PliersBox = room::Box(0.55, 0.5, 0.8, 0.7);
    room::LoadPicture(*this, "scene107_pliers.png", PliersBox, "pliers");
    room::LoadHotspot(*this, PliersBox, room::Bind(this, &Scene107::Scene107Pliers), "Scene107Pliers");
  }
}

void Scene107::Scene107Base(const std::string& /*ComponentID*/) {
  // Silent while the pliers are still there.
  if (room::IsKey(*this, "3_Pliers", "yes")) room::ShowRemark(*this, "INGAMETEXT_79", 3.8, "The toolbox is empty now.");
}

void Scene107::Scene107Pliers(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_Pliers", "no")) return;
  // RemoveIDs must match the names given in Ready, picture and hotspot alike, or one of them would
  // stay behind.
  room::TakeItem(*this, {.ItemName = "item_pliers",
                         .RemoveIDs = {"pliers", "Scene107Pliers"},
                         .Key = "3_Pliers",
                         .SoundName = "sfx_item_taketool_01",
                         .Volume = 0.9,
                         .RemarkKey = "INGAMETEXT_471",
                         .RemarkSeconds = 3.8,
                         .RemarkEnglish = "A pair of pliers. They could cut through wire or loosen a clamp."});
}
