/*
 * Shows a hallway door, lit or dark and open or closed, and decides what a tap on it does. Ready
 * reads the door and key states once and hands them to LoadLitDoor or LoadDarkDoor, while
 * Scene30Door reads them again at the tap. Arrivals from scenes 40 and 140 get extra sound or
 * inventory work.
 */
#include "Scripts/Scene/Scenes/Scene30.h"

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

const Vector4QVL DoorRect = Box(0.3, 0.05, 0.7, 0.95);
const Vector4QVL LockRect = Box(0.58, 0.45, 0.66, 0.6);
const Vector4QVL KeyRect = Box(0.6, 0.5, 0.63, 0.55);

}  // namespace

Scene30::Scene30() : TickingClockScene({0.86, 0.2}, 0.05) {
  SceneNum = 30;
  BackSceneNum = 27;
  bShouldAutoLoadImage = false;
}

void Scene30::Ready() {
  TickingClockScene::Ready();
  MarkSeen(*this, "1_BackDoorSeen");
  LoadItemTarget(*this, DoorRect, Bind(this, &Scene30::Scene30Door), "Scene30Door");
  const bool bDoorIsOpen = ReadKey(*this, "1_HallwayDoor", "closed") == "open";
  const bool bKeyIsStuck = ReadKey(*this, "1_OfficeKey", "stuck") == "stuck";
  if (IsPowerOn(*this)) {
    LoadLitDoor(bDoorIsOpen, bKeyIsStuck);
  } else {
    LoadDarkDoor(bDoorIsOpen, bKeyIsStuck);
  }
  // LockRect lies inside DoorRect, so a closed door has two overlapping targets. An open door
  // keeps only the large one.
  if (!bDoorIsOpen) LoadItemTarget(*this, LockRect, Bind(this, &Scene30::Scene30To139), "Scene30To139");
  // Back from the tunnel its vent hum stays behind.
  if (CameFromWhichScene == 40) StopAmbientSoundNamed("ambience_vent_01", 0.5);
  if (CameFromWhichScene == 140) AfterDelay(*this, 0.185, [this] { Scene30PlayOpenDoorSound(); });
}

void Scene30::LoadLitDoor(bool bDoorIsOpen, bool bKeyIsStuck) {
  LoadBasePicture(*this, "scene30_lightson.png");
  PlayFanHum(*this, {0.95, 0.2}, 0.3);
  if (!bDoorIsOpen) {
    LoadPicture(*this, "scene30_lightson_hallwaydoorclosed.png", DoorRect, "hallwaydoorclosed");
    if (bKeyIsStuck) LoadPicture(*this, "scene30_lightson_key.png", KeyRect, "lightson_key");
    return;
  }
  const std::string Fusebox = ReadKey(*this, "1_Fusebox", "closed");
  // "closed" and "unlocked" share one picture; any other fuse box value, such as "solved", gets
  // the second.
  if (Fusebox == "closed" || Fusebox == "unlocked") {
    LoadPicture(*this, "scene30_lightson_hallwaydooropen.png", DoorRect, "hallwaydooropen");
  } else {
    LoadPicture(*this, "scene30_lightson_hallwaydooropen2.png", DoorRect, "hallwaydooropen2");
  }
}

void Scene30::LoadDarkDoor(bool bDoorIsOpen, bool bKeyIsStuck) {
  LoadBasePicture(*this, "scene30_lightsoff.png");
  // Out of the dark tunnel the flashlight is switched off again.
  if (CameFromWhichScene == 40) {
    const InGameUIManager* Interface = RequireInGameUIManager("Scene30 flashlight");
    InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
    // The click depends on the swap reporting success, so without a lit flashlight in the
    // inventory nothing is heard.
    if (Inventory != nullptr && Inventory->ReplaceItemInInventory("item_flashlight_on", "item_flashlight_off")) {
      PlaySound("sfx_puzzle_button_21", 0.2);
    }
  }
  // An open door needs no overlay in the dark: the base picture stands alone, and the key is
  // skipped with the door.
  if (bDoorIsOpen) return;
  LoadPicture(*this, "scene30_lightsoff_hallwaydoorclosed.png", DoorRect, "hallwaydoorclosed");
  if (bKeyIsStuck) LoadPicture(*this, "scene30_lightsoff_key.png", KeyRect, "lightsoff_key");
}

void Scene30::Scene30Door(const std::string& /*ComponentID*/) {
  // With the door open, the remark needs both keys at "no". Power "no" with any other flashlight
  // value still leads to scene 40.
  if (ReadKey(*this, "1_HallwayDoor", "closed") == "open") {
    // Only "no" counts as having no flashlight.
    if (IsKey(*this, "1_PowerOn", "no") && IsKey(*this, "1_Flashlight", "no")) {
      ShowRemark(*this, "INGAMETEXT_124", 4.0,
                 "It's too dark to go in without a light. There must be a flashlight somewhere in the station.");
    } else {
      TransitionToScene(40);
    }
    return;
  }
  // A closed door gives only a remark, chosen by whether the key still sticks in the lock.
  if (ReadKey(*this, "1_OfficeKey", "stuck") == "stuck") {
    ShowRemark(*this, "INGAMETEXT_808", 4.2);
  } else {
    ShowRemark(*this, "INGAMETEXT_14", 3.5);
  }
}

void Scene30::Scene30To139(const std::string& /*ComponentID*/) { TransitionToScene(139); }

void Scene30::Scene30PlayOpenDoorSound() { PlaySound("sfx_door_squeak_02", 0.5); }
