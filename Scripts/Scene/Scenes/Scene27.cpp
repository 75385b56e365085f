/*
 * Layers door, drawer, clock and key pictures over a lit or dark base according to saved keys,
 * then places two exits. The lamp, the fan hum and the changed clock belong to the lit room only.
 */
#include "Scripts/Scene/Scenes/Scene27.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

const Vector4QVL DeskRect = Box(0.2, 0.45, 0.6, 0.9);
const Vector4QVL DrawerRect = Box(0.3, 0.65, 0.5, 0.78);
const Vector4QVL KeyRect = Box(0.38, 0.68, 0.42, 0.72);
const Vector4QVL HallwayDoorRect = Box(0.68, 0.15, 0.9, 0.85);

}  // namespace

Scene27::Scene27() : TickingClockScene({0.58, 0.2}, 0.065) {
  SceneNum = 27;
  BackSceneNum = 26;
  bShouldAutoLoadImage = false;
}

void Scene27::Ready() {
  // Goes through the clock template, which wraps BaseAct1InteriorScenes; calling the inner class
  // directly would bypass the wrapper.
  TickingClockScene::Ready();
  const bool bLit = IsPowerOn(*this);
  const std::string Prefix = bLit ? "scene27_lightson" : "scene27_lightsoff";
  LoadBasePicture(*this, Prefix + ".png");
  if (bLit) {
    LoadLamp(*this, Prefix + "_light1.png", Box(0.05, 0.0, 0.2, 0.12), "lightson_light1", 0.97);
    PlayFanHum(*this, {0.8, 0.2}, 0.4);
    if (IsKey(*this, "1_Fusebox", "solved")) {
      LoadPicture(*this, Prefix + "_time2.png", Box(0.56, 0.12, 0.6, 0.2), "lightson_time2");
    }
  }
  if (ReadKey(*this, "1_HallwayDoor", "closed") == "closed") {
    LoadPicture(*this, Prefix + "_hallwaydoorclosed.png", HallwayDoorRect, "hallwaydoorclosed");
  }
  if (ReadKey(*this, "1_Drawer", "closed") == "closed") {
    LoadPicture(*this, Prefix + "_drawerclosed.png", DrawerRect, "drawerclosed");
  } else {
    LoadPicture(*this, Prefix + "_draweropen.png", DrawerRect, "draweropen");
    // The key shows only in an open drawer and until Scene29 writes "yes" on taking it.
    if (IsKey(*this, "1_FuseboxKey", "no")) LoadPicture(*this, Prefix + "_fuseboxkey.png", KeyRect, "fuseboxkey");
  }
  // The desk box contains DrawerRect, so a tap on the drawer also leads to scene 28.
  LoadExit(*this, DeskRect, 28, "Scene27To28");
  LoadExit(*this, HallwayDoorRect, 30, "Scene27To30");
}
