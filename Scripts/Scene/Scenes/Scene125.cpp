#include "Scripts/Scene/Scenes/Scene125.h"

#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int NoteCloseUp = 129;
const Vector4QVL DoorBox = room::Box(0.4, 0.15, 0.7, 0.9);
const Vector4QVL PipeBox = room::Box(0.5, 0.35, 0.6, 0.55);
constexpr double DoorFadeTime = 0.5;

}  // namespace

Scene125::Scene125() {
  SceneNum = 125;
  BackSceneNum = 121;
}

void Scene125::Ready() {
  BaseAct3InteriorScenes::Ready();
  // The first return from the note after reading it is where the act's objective first shows.
  if (CameFromWhichScene == NoteCloseUp && room::IsKey(*this, "3_WashroomNoteSeen", "yes") &&
      room::IsKey(*this, "3_JustLeftWashroomNote", "no")) {
    room::WriteKey(*this, "3_JustLeftWashroomNote", "yes");
    UpdateObjectiveText(true);
  }
  if (room::IsKey(*this, "3_StallDoor", "open")) {
    room::LoadPicture(*this, "scene125_door_open.png", DoorBox, "door_open");
    if (room::IsKey(*this, "3_WashroomPipe", "normal")) room::LoadPicture(*this, "scene125_pipe.png", PipeBox, "pipe");
  } else {
    room::LoadPicture(*this, "scene125_door_closed.png", DoorBox, "door_closed");
  }
  room::LoadHotspot(*this, DoorBox, room::Bind(this, &Scene125::TapOnStallDoor), "Scene125To126");
  room::LoadExit(*this, room::Box(0.12, 0.3, 0.3, 0.55), NoteCloseUp, "Scene125To129");
}

void Scene125::TapOnStallDoor(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "3_StallDoor", "closed")) {
    TransitionToScene(126);
    return;
  }
  room::WriteKey(*this, "3_StallDoor", "open");
  // The room's own hold rather than the timed lock: the lock of the way in cannot end it halfway,
  // and it ends with the room at the latest.
  LockSceneTransition();
  // The pipe cannot be off before the door has been opened, so it always shows behind it.
  room::LoadPicture(*this, "scene125_door_open.png", DoorBox, "door_open", 0.0);
  room::LoadPicture(*this, "scene125_pipe.png", PipeBox, "pipe", 0.0);
  PlayPositionSound("sfx_door_squeak_07", {0.3, 0.5}, 1.5);
  room::FadeComponent(*this, "door_open", 1.0, DoorFadeTime);
  room::FadeComponent(*this, "pipe", 1.0, DoorFadeTime);
}

void Scene125::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3InteriorScenes::OnTweenComplete(Obj, Key);
  if (!room::IsFadeEndOf(Obj, Key, "door_open")) return;
  const BaseComponent* Door = GetComponentByName("door_open");
  if (Door == nullptr || Door->GetComponentAlpha() < 0.95) return;
  UnlockSceneTransition();
}
