/*
 * Shows the inside of the drawer and lets the player take the fusebox key and the screwdriver. An
 * item's saved key decides whether its picture and hotspot are loaded, and taking it removes both
 * and writes "yes", so it stays gone on the next visit.
 */
#include "Scripts/Scene/Scenes/Scene29.h"

#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

constexpr const char* KeyKey = "1_FuseboxKey";
constexpr const char* ScrewdriverKey = "1_Screwdriver";
const Vector4QVL KeyRect = Box(0.3, 0.4, 0.45, 0.6);
const Vector4QVL ScrewdriverRect = Box(0.55, 0.35, 0.75, 0.65);

}  // namespace

Scene29::Scene29() {
  SceneNum = 29;
  BackSceneNum = 28;
  bShouldAutoLoadImage = false;
}

void Scene29::Ready() {
  BaseAct1InteriorScenes::Ready();
  // Covers the rectangles of both items, whose own hotspots are loaded after it.
  LoadHotspot(*this, Box(0.1, 0.2, 0.9, 0.9), Bind(this, &Scene29::Scene29DrawerBackground),
              "Scene29DrawerBackground");
  const std::string Prefix = IsPowerOn(*this) ? "scene29_lightson" : "scene29_lightsoff";
  LoadBasePicture(*this, Prefix + ".png");
  if (IsKey(*this, KeyKey, "no")) {
    LoadPicture(*this, Prefix + "_fuseboxkey.png", KeyRect, "fuseboxkey");
    LoadHotspot(*this, KeyRect, Bind(this, &Scene29::Scene29TakeFuseboxKey), "Scene29TakeFuseboxKey");
  }
  if (IsKey(*this, ScrewdriverKey, "no")) {
    LoadPicture(*this, Prefix + "_screwdriver.png", ScrewdriverRect, "screwdriver");
    LoadHotspot(*this, ScrewdriverRect, Bind(this, &Scene29::Scene29TakeScrewdriver), "Scene29TakeScrewdriver");
  }
  // The drawer puzzle has just opened the drawer.
  if (CameFromWhichScene == 54) PlaySound("sfx_drawer_open_02", 0.65);
}

void Scene29::Scene29DrawerBackground(const std::string& /*ComponentID*/) {
  // No remark comes while the fusebox key is still here to be taken.
  if (IsKey(*this, KeyKey, "no")) return;
  ShowRemark(*this, "INGAMETEXT_106", 3.8, "Nothing else in the drawer is of any use.");
}

void Scene29::Scene29TakeFuseboxKey(const std::string& /*ComponentID*/) {
  // The key is tested first, so TakeItem is not called again for an item already taken. If
  // TakeItem refuses, picture, hotspot and key stay as they are and the player can try again.
  if (!IsKey(*this, KeyKey, "no") || !TakeItem("item_fuseboxkey")) return;
  RemoveComponentByName("fuseboxkey");
  // The name must equal the one given to LoadHotspot in Ready.
  RemoveComponentByName("Scene29TakeFuseboxKey");
  WriteKey(*this, KeyKey, "yes");
  PlaySound("sfx_item_takekeys_03", 0.9);
  ShowRemark(*this, "INGAMETEXT_578", 3.5, "A tubular key. It must open something special.");
}

void Scene29::Scene29TakeScrewdriver(const std::string& /*ComponentID*/) {
  if (!IsKey(*this, ScrewdriverKey, "no") || !TakeItem("item_screwdriver")) return;
  RemoveComponentByName("screwdriver");
  RemoveComponentByName("Scene29TakeScrewdriver");
  // Scene28 reads this key as well and stops drawing the screwdriver.
  WriteKey(*this, ScrewdriverKey, "yes");
  PlaySound("sfx_item_takecard_02", 1.0);
  ShowRemark(*this, "INGAMETEXT_757", 3.9);
}
