/*
 * Builds a room from saved keys and gives it its own way back. Ready picks the pictures for the
 * display case and office door by key, then adds exits to 58 and 61. GoBackScene goes to 83 once
 * the scene manager agrees, and a door sound follows during the change.
 */
#include "Scripts/Scene/Scenes/Scene57.h"

#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int Outside = 83;

}  // namespace

Scene57::Scene57() {
  SceneNum = 57;
  BackSceneNum = Outside;
  HighARMaxOffsetBiasY = 0.95;
  HighARMaxGlobalShiftX = 0.01;
}

void Scene57::Ready() {
  BaseAct2InteriorScenes::Ready();
  room::LoadPicture(*this, "scene57_visitorsign_" + room::GetLanguageName(*this) + ".png",
                    room::Box(0.05, 0.1, 0.25, 0.3), "visitorsign");
  if (CameFromWhichScene == Outside) room::StopAct2OutdoorAmbience(*this);
  room::MarkSeen(*this, "2_InsideSeen", true);
  act2visitor::LoadPyrite(*this, room::Box(0.72, 0.52, 0.75, 0.56));
  act2visitor::LoadFurnace(
      *this, {"closedhandle", room::Box(0.55, 0.35, 0.68, 0.75), room::Box(0.6, 0.6, 0.63, 0.64)});
  if (room::IsKey(*this, "2_DisplayCase", "closed")) {
    room::LoadPicture(*this, "scene57_displaycase_closed.png", room::Box(0.3, 0.3, 0.45, 0.55), "displaycase_closed");
  } else {
    room::LoadPicture(*this, "scene57_displaycase_open.png", room::Box(0.3, 0.3, 0.45, 0.55), "displaycase_open");
  }
  // There is no open counterpart: with any other value no office picture is loaded.
  if (room::IsKey(*this, "2_OfficeDoor", "closed")) {
    room::LoadPicture(*this, "scene57_office_closed.png", room::Box(0.82, 0.25, 0.95, 0.8), "office_closed");
  }
  room::LoadExit(*this, room::Box(0.25, 0.56, 0.5, 0.9), 58, "Scene57To58");
  room::LoadExit(*this, room::Box(0.7, 0.2, 0.8, 0.85), 61, "Scene57To61");
  room::LoadLamp(*this, "scene57_light1.png", room::Box(0.4, 0.0, 0.55, 0.12), "light1", 0.9);
}

void Scene57::GoBackScene() {
  if (bManuallyLockScene || BackSceneNum <= 0) return;
  SceneManager* Scenes = RequireSceneManager("GoBackScene");
  if (Scenes == nullptr || !Scenes->CanTransitionTo(BackSceneNum)) return;
  // The leave work waits until every refusal above has been passed, so a blocked transition
  // doesn't run it.
  ExecuteOnLeaveScene();
  Scenes->TransitionScenes(BackSceneNum, BackTransitionTime);
  // At 0.2 against a transition time of 0.7, the sound is due before the change has finished.
  room::AfterDelay(*this, DoorCloseDelay, [this] { PlaySound("sfx_door_close_03", 0.95); });
}
