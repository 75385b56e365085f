/*
 * Puts two targets on the closed toolbox: the body gives a remark, the dial leads to the lock.
 */
#include "Scripts/Scene/Scenes/Scene106.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

Scene106::Scene106() {
  SceneNum = 106;
  BackSceneNum = 105;
}

// Both are item targets so that a dropped item gets the same answer as a tap.
void Scene106::Ready() {
  BaseAct3ExteriorScenes::Ready();
  SetWorldEnvironmentForAct3Exterior(0.04);
  room::LoadItemTarget(
      *this, room::Box(0.15, 0.3, 0.85, 0.85),
      [SelfRef = platform::Ref<Scene106>(this)](const std::string&) {
        // The handler holds a Ref to the room and does nothing when Get() returns null.
        if (Scene106* Self = SelfRef.Get()) {
          room::ShowRemark(*Self, "INGAMETEXT_56", 3.5, "The toolbox is locked with an eight-digit dial lock.");
        }
      },
      "Scene106Toolbox");
  // This box lies wholly inside the toolbox's box above.
  room::LoadItemTarget(
      *this, room::Box(0.42, 0.35, 0.58, 0.5),
      [SelfRef = platform::Ref<Scene106>(this)](const std::string&) {
        if (Scene106* Self = SelfRef.Get()) Self->TransitionToScene(DialLock);
      },
      "Scene106To99");
}
