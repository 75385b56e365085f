/*
 * Shows the box in one of two states read from 1_StringBox. While it is closed, a tap gives a
 * remark and the dials lead to scene 56; otherwise the keys can be taken once, and 1_CarKeys then
 * keeps them from being drawn here and in scene 46.
 */
#include "Scripts/Scene/Scenes/Scene47.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL StringBoxBox = Box(0.35, 0.4, 0.65, 0.75);
// Lies wholly inside StringBoxBox, so a tap here falls on both targets while the box is closed.
const Vector4QVL DialsBox = Box(0.45, 0.55, 0.55, 0.65);
const Vector4QVL KeysBox = Box(0.45, 0.5, 0.55, 0.6);

}  // namespace

Scene47::Scene47() {
  SceneNum = 47;
  BackSceneNum = 46;
}

void Scene47::Ready() {
  BaseAct1TunnelScenes::Ready();
  if (ReadKey(*this, "1_StringBox", "closed") == "closed") {
    LoadPicture(*this, "scene47_boxclosed.png", StringBoxBox, "boxclosed");
    LoadHotspot(*this, StringBoxBox, Bind(this, &Scene47::Scene47ClosedBox), "Scene47ClosedBox");
    // Made after the box, it takes the taps that fall on the dials.
    LoadExit(*this, DialsBox, 56, "Scene47To56");
  } else {
    // The combination puzzle has just opened the box and brought the player back.
    if (CameFromWhichScene == 56) PlaySound("sfx_hatch_metalopen_05", 0.65);
    LoadPicture(*this, "scene47_boxopen.png", StringBoxBox, "boxopen");
    if (ReadKey(*this, "1_CarKeys", "no") == "no") {
      LoadPicture(*this, "scene47_carkeys.png", KeysBox, "carkeys");
      LoadHotspot(*this, KeysBox, Bind(this, &Scene47::Scene47CarKeys), "Scene47CarKeys");
    }
  }
  act1tunnel::PlayArchiveAmbience(*this);
  // Loaded outside both branches, so scene 48 can be reached whatever the state of the box.
  LoadExit(*this, Box(0.72, 0.15, 0.92, 0.55), 48, "Scene46To48");
}

void Scene47::Scene47ClosedBox(const std::string& /*ComponentID*/) {
  ShowRemark(*this, "INGAMETEXT_23", 3.5, "It's locked. It needs a combination.");
}

void Scene47::Scene47CarKeys(const std::string& /*ComponentID*/) {
  // The saved key is tested before TakeItem, so a repeated tap cannot take the item twice. When
  // TakeItem returns false, picture, hotspot and key all stay, and the player can try again.
  if (ReadKey(*this, "1_CarKeys", "no") != "no" || !TakeItem("item_rangerkeys")) return;
  RemoveComponents(*this, {"carkeys", "Scene47CarKeys"});
  WriteKey(*this, "1_CarKeys", "yes");
  PlaySound("sfx_item_takekeys_01", 1.25);
  ShowRemark(*this, "INGAMETEXT_562", 4.6,
             "These must be the truck keys they talked about. Now I can drive the ranger truck.");
}
