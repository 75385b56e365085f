/*
 * Sets up the main office and, on the first return from the desk after the note was read, updates
 * the objective.
 */
#include "Scripts/Scene/Scenes/Scene92.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int Desk = 93;

}  // namespace

Scene92::Scene92() {
  SceneNum = 92;
  BackSceneNum = 63;
}

void Scene92::Ready() {
  BaseAct2InteriorScenes::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1);
  // 2_JustLeftNoteInOffice turns to "yes" here, so the update happens once; arriving from another
  // scene skips it.
  if (CameFromWhichScene == Desk && room::IsKey(*this, "2_NoteSeen", "yes") &&
      room::IsKey(*this, "2_JustLeftNoteInOffice", "no")) {
    room::WriteKey(*this, "2_JustLeftNoteInOffice", "yes");
    UpdateObjectiveText(true);
  }
  room::LoadLook(*this, room::Box(0.05, 0.1, 0.3, 0.7), "Scene92Shelf", "INGAMETEXT_106", 3.5);
  room::LoadExit(*this, room::Box(0.4, 0.45, 0.8, 0.9), Desk, "Scene92To93");
}
