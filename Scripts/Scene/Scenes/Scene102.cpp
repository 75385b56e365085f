/*
 * Sets up the picnic area and ties the foreground tree's fades to entering and leaving. Ready
 * loads the tree, hides it and fades it in; both hotspots leave through LeaveTowards and the way
 * back goes through GoBackScene. Each of these asks for the move first and then reads
 * bPrepSceneForDeletion, so the tree fades out only if the room is really going.
 */
#include "Scripts/Scene/Scenes/Scene102.h"

#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene102::Scene102() {
  SceneNum = 102;
  BackSceneNum = 101;
}

void Scene102::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.035);
  room::LoadHotspot(*this, room::Box(0.55, 0.3, 1.0, 0.95), room::Bind(this, &Scene102::Scene102To103),
                    "Scene101To103");
  room::LoadHotspot(*this, room::Box(0.0, 0.3, 0.45, 0.95), room::Bind(this, &Scene102::Scene102To105),
                    "Scene101To105");
  // Set on entry; no tap is needed.
  room::MarkSeen(*this, "3_PicnicAreaSeen");
  act3trail::LoadWateringCan(*this, room::Box(0.82, 0.6, 0.88, 0.68));
  act3trail::LoadToolbox(*this, room::Box(0.2, 0.62, 0.26, 0.68));
  act3trail::LoadSiteView(*this, {.Ladder = room::Box(0.1, 0.25, 0.14, 0.62),
                                  .ZapperOpen = room::Box(0.09, 0.2, 0.15, 0.28),
                                  .Battery = room::Box(0.11, 0.23, 0.13, 0.26)});
  TreeImage = room::LoadSwayingPicture(*this, "scene102_tree.png", room::Box(0.71, 0.0, 1.0, 0.8), "branch",
                                       {.WhichSkeleton = "Trees/TreeSkeleton_02",
                                        .RotationMult = 0.06,
                                        .BoneHierarchalRigidity = 1.55,
                                        .bShouldGust = false,
                                        .FlatRotationMult = 0.375,
                                        .FlatPosition = {0.94141, 0.5927},
                                        .FlatSize = {0.465, 0.7},
                                        .FlatPivot = {0.925, 0.93}});
  // Set to 0 first, so the tree does not show at full strength before its fade-in.
  room::SetAlpha(*this, "branch", 0.0);
  room::FadeComponent(*this, "branch", 1.0, TreeFadeInTime);
}

void Scene102::Scene102To103(const std::string& /*ComponentID*/) { LeaveTowards(103); }

void Scene102::Scene102To105(const std::string& /*ComponentID*/) { LeaveTowards(105); }

// The flag has to be read after TransitionToScene, since that call is what may start the move;
// while it is false, both the footsteps and the fade are skipped.
void Scene102::LeaveTowards(int DestScene) {
  TransitionToScene(DestScene);
  // A refused move leaves the room as it is, tree and all.
  if (!bPrepSceneForDeletion) return;
  if (SoundController* Sounds = SoundControllerRef.Get()) {
    Sounds->PlaySoundSequence({"sfx_action_stepoutside1_01", "sfx_action_stepoutside1_02", "sfx_action_stepoutside1_03"},
                              0.65, 0.65, true, 0.15, false, 0.0, 0.85);
  }
  FadeOutTree();
}

void Scene102::GoBackScene() {
  BaseAct3ExteriorScenes::GoBackScene();
  // The base class decides whether the room is left, so the flag is read only after its call.
  if (bPrepSceneForDeletion) FadeOutTree();
}

void Scene102::FadeOutTree() {
  // The fade-out starts from full opacity even if the player leaves before the 0.45 fade-in has
  // ended.
  room::SetAlpha(*this, "branch", 1.0);
  room::FadeComponent(*this, "branch", 0.0, TreeFadeOutTime);
}
