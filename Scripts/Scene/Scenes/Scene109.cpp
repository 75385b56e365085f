/*
 * Builds a passage room with a close-up exit to the sign in room 110, a walking exit to room 111
 * and a swaying tree. It keeps no state of its own, so the whole room is set up in Ready.
 */
#include "Scripts/Scene/Scenes/Scene109.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene109::Scene109() {
  SceneNum = 109;
  BackSceneNum = 101;
}

void Scene109::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.08, 0.3, 0.32, 0.75), 110, "Scene109To110");
  act3grounds::LoadWalkingExit(*this, room::Box(0.52, 0.3, 0.78, 0.9), 111, "Scene109To111");
  // The language name is part of the file name, so a language needs its own sign picture here and
  // in room 110.
  room::LoadPicture(*this, "scene109_sign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.12, 0.34, 0.28, 0.5), "sign");
  // As one flat picture the tree swings about a point low on its trunk, near the right edge.
  room::LoadSwayingPicture(*this, "scene109_tree.png", room::Box(0.75, 0.0, 1.0, 0.95), "tree",
                           {.WhichSkeleton = "Trees/TreeSkeleton_03",
                            .RotationMult = 0.075,
                            .BoneHierarchalRigidity = 2.0,
                            .bShouldGust = false,
                            .FlatRotationMult = 0.4,
                            .FlatPosition = {0.965, 0.82},
                            .FlatSize = {0.25, 0.95},
                            .FlatPivot = {0.86, 0.888}});
}
