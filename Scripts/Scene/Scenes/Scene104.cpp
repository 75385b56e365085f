/*
 * Offers a remark on the carved numbers.
 */
#include "Scripts/Scene/Scenes/Scene104.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene104::Scene104() {
  SceneNum = 104;
  BackSceneNum = 103;
}

void Scene104::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.03);
  room::LoadLook(*this, room::Box(0.35, 0.35, 0.65, 0.65), "Scene104Symbol", "INGAMETEXT_338", 3.8,
                 "Numbers carved into the wood. Someone wanted them remembered.");
  // Entering the room is enough to mark the clue as seen; the numbers need not be tapped.
  room::MarkSeen(*this, "3_Clue1Seen");
}
