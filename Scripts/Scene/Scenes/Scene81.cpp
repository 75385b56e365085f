/*
 * Builds the whole view in Ready: the look, the two exits and the branch come on each visit, while
 * the open cupboard and the open mailbox are added only when their stored keys read "open". It
 * writes no key itself.
 */
#include "Scripts/Scene/Scenes/Scene81.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene81::Scene81() { SceneNum = 81; }

void Scene81::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::LoadLook(*this, room::Box(0.05, 0.5, 0.45, 0.9), "Scene81Car", "INGAMETEXT_791", 3.9);
  room::LoadExit(*this, room::Box(0.55, 0.3, 0.75, 0.75), 82, "Scene81To82");
  room::LoadExit(*this, room::Box(0.8, 0.35, 1.0, 0.8), 87, "Scene81To87");
  if (room::IsKey(*this, "2_KioskCupboard", "open")) {
    room::LoadPicture(*this, "scene81_cupboard_open.png", room::Box(0.86, 0.55, 0.92, 0.64), "cupboard_open");
  }
  if (room::IsKey(*this, "2_Mailbox", "open")) {
    room::LoadPicture(*this, "scene81_mailbox_open.png", room::Box(0.62, 0.5, 0.66, 0.56), "mailbox_open");
  }
  LoadBranch();
}

// FlatSize repeats the extent of the box: 1.01 - 0.555 gives the width of 0.455, and the height is
// 0.26 in both. Whoever moves or resizes the branch has to change the two together.
void Scene81::LoadBranch() {
  // Without bone rigs the flat picture swings about a point near its right end, just past the
  // screen's edge.
  room::LoadSwayingPicture(*this, "scene81_branch.png", room::Box(0.555, 0.0, 1.01, 0.26), "branch",
                           {.WhichSkeleton = "Trees/BranchSkeleton_02",
                            .RotationMult = 0.11,
                            .BoneHierarchalRigidity = 2.5,
                            .bShouldGust = false,
                            .FlatRotationMult = 0.45,
                            .FlatPosition = {1.01, 0.12},
                            .FlatSize = {0.455, 0.26},
                            .FlatPivot = {0.95, 0.5}});
}
