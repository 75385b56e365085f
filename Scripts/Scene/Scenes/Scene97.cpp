/*
 * Sets up the fork, with one way on to scene 100 and one to the bin in scene 98, whose picture
 * here follows the progress Scene98 writes.
 */
#include "Scripts/Scene/Scenes/Scene97.h"

#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene97::Scene97() {
  SceneNum = 97;
  BackSceneNum = 96;
}

void Scene97::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadHotspot(*this, room::Box(0.55, 0.3, 0.9, 0.8), room::Bind(this, &Scene97::Scene97To100), "Scene97To100");
  room::LoadExit(*this, room::Box(0.1, 0.4, 0.4, 0.85), 98, "Scene97To98");
  const Vector4QVL BinBox = room::Box(0.12, 0.42, 0.38, 0.85);
  // "closed" means the hatch is already off, so the bare lock panel is shown; "locked" and
  // "unscrewed" fall through to the picture with the hatch on.
  const std::string Bin = room::ReadKey(*this, "3_GarbageCan");
  if (Bin == "open") {
    room::LoadPicture(*this, "scene97_garbagecan_open.png", BinBox, "garbagecan_open");
  } else if (Bin == "closed") {
    room::LoadPicture(*this, "scene97_garbagecan_puzzle.png", BinBox, "garbagecan_puzzle");
  } else {
    room::LoadPicture(*this, "scene97_garbagecan_closed.png", BinBox, "garbagecan_closed");
  }
}

void Scene97::Scene97To100(const std::string& /*ComponentID*/) {
  act3trail::PlayTrailSteps(*this, TrailStepPitch);
  TransitionToScene(100);
}
