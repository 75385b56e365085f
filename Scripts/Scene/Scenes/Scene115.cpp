/*
 * Sets up the walk to room 116 with the washroom in the distance and a swaying tree in front. The
 * room changes no saved state; the padlock and hatch are drawn by a helper it shares with rooms
 * 116 and 117.
 */
#include "Scripts/Scene/Scenes/Scene115.h"

#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene115::Scene115() {
  SceneNum = 115;
  BackSceneNum = 111;
  HighARMaxOffsetBiasY = 1.05;
  HighARMaxGlobalShiftX = 0.02;
}

void Scene115::Ready() {
  BaseAct3ExteriorScenes::Ready();
  act3grounds::LoadWalkingExit(*this, room::Box(0.3, 0.35, 0.7, 0.95), 116, "Scene115To116");
  // From this far the four hatch states come down to two pictures: a nailed hatch looks closed,
  // and a solved one looks merely open.
  act3grounds::LoadWashroomFromAfar(*this, room::Box(0.41, 0.5, 0.43, 0.53), room::Box(0.52, 0.46, 0.56, 0.52),
                                    {.Nailed = "hatchclosed",
                                     .Closed = "hatchclosed",
                                     .OpenUnsolved = "hatchopen",
                                     .OpenSolved = "hatchopen"});
  // As one flat picture the tree swings about the foot of its trunk at the bottom right corner.
  room::LoadSwayingPicture(*this, "scene115_tree.png", room::Box(0.73, 0.0, 1.0, 1.0), "tree",
                           {.WhichSkeleton = "Trees/TreeSkeleton_03",
                            .RotationMult = 0.09,
                            .BoneHierarchalRigidity = 2.0,
                            .bShouldGust = false,
                            .FlatRotationMult = 0.35,
                            .FlatPosition = {0.97, 0.99},
                            .FlatSize = {0.275, 1.01},
                            .FlatPivot = {0.84, 0.99}});
}
