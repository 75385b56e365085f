/*
 * Builds the tunnel entrance from the power state and the saved fuse-box progress, then adds the
 * ways to the box and to scene 42. Ready picks the lit or the dark room; in the dark the keys
 * 1_Fusebox, 1_FirstFuse and 1_Fuse decide which pictures cover the box. The flicker that the dark
 * room starts is ended again in GoBackScene.
 */
#include "Scripts/Scene/Scenes/Scene40.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL FuseboxBox = Box(0.28, 0.2, 0.34, 0.42);

}  // namespace

Scene40::Scene40() {
  SceneNum = 40;
  BackSceneNum = 30;
  bShouldAutoLoadImage = false;
}

void Scene40::Ready() {
  BaseAct1TunnelScenes::Ready();
  MarkSeen(*this, "1_BackroomSeen");
  if (act1tunnel::IsPowerOn(*this)) {
    LoadLitRoom();
  } else {
    LoadDarkRoom();
  }
  LoadHotspot(*this, FuseboxBox, Bind(this, &Scene40::Scene40To41), "Scene40To41");
  LoadExit(*this, Box(0.45, 0.25, 0.7, 0.85), 42, "Scene40To42");
}

void Scene40::LoadLitRoom() {
  act1tunnel::LoadLitOrDarkBase(*this, "scene40");
  PlayPositionSound("ambience_buzzinglights_04", {0.75, 0.1}, 0.35, true);
  act1tunnel::LoadLamp(*this, "scene40_lightson_light1.png", Box(0.2, 0.0, 0.4, 0.12), "lightson_light1", 0.925);
  act1tunnel::LoadLamp(*this, "scene40_lightson_light2.png", Box(0.6, 0.0, 0.85, 0.15), "lightson_light2", 0.925);
  act1tunnel::SpawnDust(*this, {"DustParticles1", 0.85, 25, {0.30078, 0.28135}, 0.025, 0.00185});
}

void Scene40::LoadDarkRoom() {
  act1tunnel::LoadLitOrDarkBase(*this, "scene40");
  act1tunnel::StartFlashlightFlicker(*this);
  // Only the arrival from scene 30 switches the flashlight item on; coming back from 41 or 42 in
  // the dark leaves the item alone.
  if (CameFromWhichScene == 30) act1tunnel::SwapFlashlight(*this, "item_flashlight_off", "item_flashlight_on");
  const std::string Fusebox = ReadKey(*this, "1_Fusebox", "closed");
  // An unlocked box still looks closed, because its lid moves only when scene 41 writes open.
  if (Fusebox == "closed" || Fusebox == "unlocked") {
    LoadPicture(*this, "scene40_lightsoff_fuseboxclosed.png", FuseboxBox, "fuseboxclosed");
    return;
  }
  LoadPicture(*this, "scene40_lightsoff_fuseboxopen.png", FuseboxBox, "fuseboxopen");
  // The replacement is looked at only once the first fuse's key no longer reads placed, so the two
  // fuse pictures exclude each other.
  if (ReadKey(*this, "1_FirstFuse", "placed") == "placed") {
    act1tunnel::StartSparks(*this, Box(0.29, 0.26, 0.33, 0.34), false);
    LoadPicture(*this, "scene40_lightsoff_fusedamaged.png", FuseboxBox, "fusedamaged");
  } else if (ReadKey(*this, "1_Fuse", "no") == "placed") {
    LoadPicture(*this, "scene40_lightsoff_fusereplaced.png", FuseboxBox, "fusereplaced");
  }
}

void Scene40::Scene40To41(const std::string& /*ComponentID*/) {
  TransitionToScene(act1tunnel::IsPowerOn(*this) ? 45 : 41);
}

void Scene40::GoBackScene() {
  BaseAct1TunnelScenes::GoBackScene();
  // Only a way back that was taken leaves the tunnel.
  if (bPrepSceneForDeletion && !act1tunnel::IsPowerOn(*this)) act1tunnel::StopFlashlightFlicker(*this);
}
