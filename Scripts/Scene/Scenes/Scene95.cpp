/*
 * Sets up the viewpoint with three areas leading down to scene 96, a remark about the view, the
 * bin if it is open, and a swaying branch. Ready also uses a progress key to let the store-review
 * request through on the first entry alone; RequestStoreReview then decides whether the device can
 * show it.
 */
#include "Scripts/Scene/Scenes/Scene95.h"

#include "Platform/Core/PlatformServices.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Scene/Scenes/Act3TrailRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene95::Scene95() {
  SceneNum = 95;
  HighARMaxOffsetBiasY = 0.5;
  HighARMaxGlobalShiftX = 0.05;
}

void Scene95::Ready() {
  BaseAct3ExteriorScenes::Ready();
  if (room::IsKey(*this, "3_JustEnteredAct3", "yes")) {
    // Written before the request and whatever comes of it, so a device without the service is not
    // tried again on a later visit.
    room::WriteKey(*this, "3_JustEnteredAct3", "no");
    RequestStoreReview();
  }
  const TapHandler ToPath = room::Bind(this, &Scene95::Scene95To96);
  // The three areas share one handler and differ only in place and ID. The view's area ends at
  // 0.3, above the highest of them at 0.35, so they do not overlap.
  room::LoadHotspot(*this, room::Box(0.35, 0.45, 0.7, 0.85), ToPath, "Scene95To96");
  room::LoadHotspot(*this, room::Box(0.75, 0.75, 1.0, 1.0), ToPath, "Scene95To96_2");
  room::LoadHotspot(*this, room::Box(0.0, 0.35, 0.25, 0.9), ToPath, "Scene95To96_3");
  room::LoadHotspot(*this, room::Box(0.0, 0.0, 1.0, 0.3), room::Bind(this, &Scene95::Scene95View), "Scene95View");
  if (room::IsKey(*this, "3_GarbageCan", "open")) {
    room::LoadPicture(*this, "scene95_garbagecan_open.png", room::Box(0.05, 0.5, 0.12, 0.6), "garbagecan_open");
  }
  // FlatSize repeats the size of the box, 0.86 - (-0.02) = 0.88 wide and 0.245 high, so the two
  // have to be changed together.
  BranchImage = room::LoadSwayingPicture(*this, "scene95_branch.png", room::Box(-0.02, 0.0, 0.86, 0.245), "branch",
                                         {.WhichSkeleton = "Trees/BranchSkeleton_01",
                                          .RotationMult = 0.0575,
                                          .BoneHierarchalRigidity = 2.0,
                                          .bShouldGust = false,
                                          .FlatRotationMult = 0.35,
                                          .FlatPosition = {-0.02, 0.1},
                                          .FlatSize = {0.88, 0.245},
                                          .FlatPivot = {0.0, 0.5}});
}

// Once per game, and only where the platform offers it; its answer is the platform's business.
void Scene95::RequestStoreReview() {
  const DeviceManager* Device = DeviceManagerRef.Get();
  if (Device == nullptr || Device->DeviceName != "iOS") return;
  if (!platform::PlatformServices::HasService(ReviewServiceName)) return;
  platform::PlatformServices::Call(ReviewServiceName, ReviewOperationName);
}

void Scene95::Scene95To96(const std::string& /*ComponentID*/) {
  act3trail::PlayTrailSteps(*this);
  TransitionToScene(96);
}

void Scene95::Scene95View(const std::string& /*ComponentID*/) {
  room::ShowEnglishOnlyRemark(*this, "The whole valley from up here. The trail starts right below.", 3.8);
}
