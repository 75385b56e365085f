/*
 * Draws a landing view from the saved closet state and lays two hotspots over it, one to scene 5
 * and one to scene 4 with a door squeak.
 */
#include "Scripts/Scene/Scenes/Scene3.h"

#include <string>

#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;

Scene3::Scene3() {
  SceneNum = 3;
  BackSceneNum = 1;
  HighARMaxOffsetBiasY = 0.65;
  HighARMaxGlobalShiftY = -0.045;
}

void Scene3::Ready() {
  BaseAct0InteriorScenes::Ready();
  // The closet downstairs can be seen over the banister.
  const Vector4QVL ClosetBox = Box(0.1, 0.55, 0.22, 0.8);
  // Any stored value other than "closed" shows the open closet.
  if (room::ReadKey(*this, "0_Closet", "closed") == "closed") {
    room::LoadPicture(*this, "scene3_closetclosed.png", ClosetBox, "closetclosed");
  } else {
    room::LoadPicture(*this, "scene3_closetopen.png", ClosetBox, "closetopen");
  }
  room::LoadHotspot(
      *this, Box(0.0, 0.3, 0.3, 1.0), [this](const std::string&) { TransitionToScene(5); }, "Scene3to5");
  room::LoadHotspot(
      *this, Box(0.55, 0.15, 0.8, 0.85),
      [this](const std::string&) {
        TransitionToScene(4);
        PlayPositionSound("sfx_door_squeak_01", {0.7, 0.5}, 2.0);
      },
      "Scene3to4");
}
