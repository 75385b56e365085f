/*
 * Shows the far side of the shop with lamps and dust, and leads to the books in scene 75 and the
 * viewfinder in scene 76.
 */
#include "Scripts/Scene/Scenes/Scene74.h"

#include "Scripts/Scene/Scenes/Act2ShopRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene74::Scene74() {
  SceneNum = 74;
  BackSceneNum = 70;
}

void Scene74::Ready() {
  BaseAct2GiftShopScenes::Ready();
  // The handle and the disc are shown from afar: their boxes lie inside the exits to scenes 75 and
  // 76, the rooms where the one is taken and the other inserted.
  act2shop::LoadFurnaceHandle(*this, room::Box(0.25, 0.5, 0.3, 0.56));
  act2shop::LoadPlacedViewfinderDisc(*this, room::Box(0.68, 0.38, 0.72, 0.43));
  room::LoadExit(*this, room::Box(0.1, 0.3, 0.45, 0.85), 75, "Scene74To75");
  room::LoadExit(*this, room::Box(0.55, 0.25, 0.85, 0.85), 76, "Scene74To76");
  room::LoadLamp(*this, "scene74_light1.png", room::Box(0.25, 0.0, 0.4, 0.1), "light1", 0.95);
  room::LoadLamp(*this, "scene74_light2.png", room::Box(0.6, 0.0, 0.75, 0.1), "light2", 0.94);
  // This layer keeps the particles' own light mask.
  room::StartDust(*this, {.NumParticles = 30,
                          .CenterXY = {0.3276, 0.1218},
                          .ExtendRadius = 0.0455,
                          .ParticleSize = 0.00225,
                          .BaseAlpha = 0.9,
                          .CustomMaskValue = -1});
}
