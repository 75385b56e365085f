/*
 * Shows the shop from its door as the story keys describe it and offers the exits to scenes 71 and
 * 74; Ready sets up the pictures, so changes made further inside show on the next entry.
 */
#include "Scripts/Scene/Scenes/Scene70.h"

#include <string>
#include <utility>

#include "Scripts/Scene/Scenes/Act2ShopRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene70::Scene70() {
  SceneNum = 70;
  BackSceneNum = 68;
}

void Scene70::Ready() {
  BaseAct2GiftShopScenes::Ready();
  act2shop::LoadText(*this, room::Box(0.38, 0.08, 0.62, 0.18));
  act2shop::LoadFurnaceHandle(*this, room::Box(0.72, 0.55, 0.76, 0.6));
  act2shop::LoadPlacedViewfinderDisc(*this, room::Box(0.8, 0.4, 0.83, 0.44));
  if (room::IsKey(*this, "2_CashRegister", "open")) {
    room::LoadPicture(*this, "scene70_cashregister.png", room::Box(0.2, 0.5, 0.3, 0.62), "cashregister");
  }
  act2shop::LoadQuartz(*this, room::Box(0.12, 0.42, 0.15, 0.46));
  // The register and quartz boxes above lie inside this exit's area, and those of the furnace
  // handle and the disc inside the next one.
  room::LoadExit(*this, room::Box(0.05, 0.3, 0.4, 0.85), 71, "Scene70To71");
  room::LoadExit(*this, room::Box(0.6, 0.3, 0.95, 0.85), 74, "Scene70To74");
  for (const auto& [Index, Where] : {std::pair{1, room::Box(0.2, 0.0, 0.3, 0.08)},
                                     std::pair{2, room::Box(0.4, 0.0, 0.5, 0.08)},
                                     std::pair{3, room::Box(0.55, 0.0, 0.65, 0.08)},
                                     std::pair{4, room::Box(0.75, 0.0, 0.85, 0.08)}}) {
    // One name serves as both the component ID and part of the file name: index 2 gives "light2"
    // and "scene70_light2.png".
    const std::string Light = "light" + std::to_string(Index);
    room::LoadLamp(*this, "scene70_" + Light + ".png", Where, Light, 0.94);
  }
}
