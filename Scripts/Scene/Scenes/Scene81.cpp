#include "Scripts/Scene/Scenes/Scene81.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"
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

void Scene81::LoadBranch() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  SkeletonComponent* Branch = Factory
                                  ->LoadSkeletonFromConstraints(GetAssetPath() + "scene81_branch.png",
                                                                room::Box(0.555, 0.0, 1.01, 0.26), this, "branch",
                                                                "Trees/BranchSkeleton_02")
                                  .Get();
  SkeletonScene* Sway = Branch != nullptr ? Branch->SkeletonNode.Get() : nullptr;
  if (Sway == nullptr) {
    platform::Log::Line("ERROR: the branch of Scene81 has no sway");
    return;
  }
  Sway->BoneHierarchalRigidity = 2.5;
  Sway->bShouldGust = false;
  if (Factory->ShouldUseSkeleton()) {
    Sway->RotationMult = 0.11;
  } else {
    // One flat picture swings about a point near its right end, just past the screen's edge.
    Sway->RotationMult = 0.45;
    Branch->SetupPosition({1.01, 0.12}, {0.455, 0.26}, {0.95, 0.5});
    Branch->ResizeComponent();
  }
  Branch->StartAnimation();
}
