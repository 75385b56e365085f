#include "Scripts/Scene/Scenes/Scene138.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene138::Scene138() {
  SceneNum = 138;
  BackSceneNum = 133;
}

void Scene138::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadLook(*this, room::Box(0.25, 0.0, 0.75, 1.0), "Scene138Door", "INGAMETEXT_334", 3.5);
  // Made after the door, so the lock takes the presses on it.
  room::LoadExit(*this, room::Box(0.62, 0.55, 0.74, 0.75), 136, "Scene138To136");
}
