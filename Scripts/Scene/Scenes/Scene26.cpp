/*
 * Assembles the room in one pass when the scene becomes ready. The power state picks the word
 * "lightson" or "lightsoff", which goes into every picture name, and saved keys then decide which
 * overlays go on the base picture. The exits come last and depend on no key.
 */
#include "Scripts/Scene/Scenes/Scene26.h"

#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

struct Lamp {
  Vector4QVL Where;
  double Brightness;
};
// Lamp n uses entry n - 1, and the loop bound 4 in Ready has to match the number of entries.
const Lamp Lamps[] = {{Box(0.1, 0.0, 0.22, 0.1), 0.92},
                      {Box(0.35, 0.0, 0.45, 0.08), 0.93},
                      {Box(0.6, 0.0, 0.7, 0.08), 0.96},
                      {Box(0.82, 0.0, 0.94, 0.1), 0.96}};
const Vector4QVL ClockRect = Box(0.7, 0.15, 0.74, 0.22);
const Vector4QVL DrawerRect = Box(0.55, 0.62, 0.7, 0.72);
const Vector4QVL HallwayDoorRect = Box(0.75, 0.25, 0.85, 0.65);
const Vector4QVL PencilCaseRect = Box(0.3, 0.55, 0.42, 0.62);
const Vector4QVL TweezersRect = Box(0.33, 0.56, 0.39, 0.6);

}  // namespace

Scene26::Scene26() {
  SceneNum = 26;
  BackSceneNum = 25;
  // Framed for one placement at every window shape.
  SetGlobalShiftX(0.01);
  SetOffsetBiasY(0.9);
  bShouldAutoLoadImage = false;
}

void Scene26::Ready() {
  BaseAct1InteriorScenes::Ready();
  const bool bLit = IsPowerOn(*this);
  const std::string Set = bLit ? "lightson" : "lightsoff";
  // With the power on, the second lamp's file becomes "scene26_lightson_light2.png". Door, drawer,
  // pencil case and tweezers need a file under both prefixes.
  const std::string Prefix = "scene26_" + Set;
  LoadBasePicture(*this, Prefix + ".png");
  if (bLit) {
    PlayFanHum(*this, {0.65, 0.2}, 0.65);
    for (int Index = 0; Index < 4; ++Index) {
      const std::string Number = std::to_string(Index + 1);
      LoadLamp(*this, Prefix + "_light" + Number + ".png", Lamps[Index].Where, "lightson_light" + Number,
               Lamps[Index].Brightness);
    }
    if (IsKey(*this, "1_Fusebox", "solved")) LoadPicture(*this, Prefix + "_time2.png", ClockRect, "lightson_time2");
    if (ReadKey(*this, "1_Drawer", "closed") == "closed") {
      LoadPicture(*this, Prefix + "_drawerclosed.png", DrawerRect, "drawerclosed");
    } else {
      LoadPicture(*this, Prefix + "_draweropen.png", DrawerRect, "draweropen");
    }
    if (ReadKey(*this, "1_HallwayDoor", "closed") == "closed") {
      LoadPicture(*this, Prefix + "_hallwaydoorclosed.png", HallwayDoorRect, "hallwaydoorclosed");
    }
  } else {
    // Same keys as in the lit branch, with the door loaded before the drawer. Their rectangles do
    // not overlap (the drawer ends at 0.7, the door starts at 0.75), so the order does not matter.
    if (ReadKey(*this, "1_HallwayDoor", "closed") == "closed") {
      LoadPicture(*this, Prefix + "_hallwaydoorclosed.png", HallwayDoorRect, "hallwaydoorclosed");
    }
    if (ReadKey(*this, "1_Drawer", "closed") == "closed") {
      LoadPicture(*this, Prefix + "_drawerclosed.png", DrawerRect, "drawerclosed");
    } else {
      LoadPicture(*this, Prefix + "_draweropen.png", DrawerRect, "draweropen");
    }
  }
  // Any value but "open" shows the closed case, whereas the drawer shows as open for any value but
  // "closed".
  if (ReadKey(*this, "1_PencilCase", "closed") == "open") {
    LoadPicture(*this, Prefix + "_pencilcase_open.png", PencilCaseRect, Set + "_pencilcase_open");
    if (IsKey(*this, "1_Tweezers", "no")) {
      LoadPicture(*this, Prefix + "_tweezers.png", TweezersRect, Set + "_tweezers");
    }
  } else {
    LoadPicture(*this, Prefix + "_pencilcase_closed.png", PencilCaseRect, Set + "_pencilcase_closed");
  }
  // This box encloses HallwayDoorRect, so a tap on the door leads to scene 27 whether it is open
  // or closed.
  LoadExit(*this, Box(0.72, 0.2, 0.9, 0.8), 27, "Scene26To27");
  LoadExit(*this, PencilCaseRect, 31, "Scene26To31");
}
