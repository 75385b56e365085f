#include "Scripts/Scene/Scenes/Scene126.h"

#include "Scripts/Scene/Scenes/Act3IndoorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr int OpenPipe = 130;
const Vector4QVL SignBox = room::Box(0.3, 0.2, 0.5, 0.45);
const Vector4QVL PipeBox = room::Box(0.55, 0.4, 0.75, 0.75);

}  // namespace

Scene126::Scene126() {
  SceneNum = 126;
  BackSceneNum = 125;
}

void Scene126::Ready() {
  BaseAct3InteriorScenes::Ready();
  if (room::IsKey(*this, "3_WashroomPipe", "normal")) room::LoadPicture(*this, "scene126_pipe.png", PipeBox, "pipe");
  room::LoadPicture(*this, "scene126_sign_" + room::GetLanguageName(*this) + ".png", SignBox, "sign", 0.0);
  room::AfterDelay(*this, SignFadeInDelay, [this] { FadeInSignImage(); });
  // The pipe's light stays on down there; up here the flashlight is switched off again.
  if (CameFromWhichScene == OpenPipe && room::IsKey(*this, "3_PipeFlashlight", "yes")) {
    act3indoor::SwitchFlashlight(*this, false);
  }
  room::LoadHotspot(*this, SignBox, room::Bind(this, &Scene126::TapOnSign), "Scene126To127");
  room::LoadHotspot(*this, PipeBox, room::Bind(this, &Scene126::TapOnPipe), "Scene126To128");
}

void Scene126::TapOnSign(const std::string& /*ComponentID*/) {
  TransitionToScene(127);
  FadeOutSignImage();
}

void Scene126::TapOnPipe(const std::string& /*ComponentID*/) {
  TransitionToScene(room::IsKey(*this, "3_WashroomPipe", "normal") ? 128 : OpenPipe);
  FadeOutSignImage();
}

void Scene126::FadeInSignImage() {
  room::SetAlpha(*this, "sign", 0.0);
  room::FadeComponent(*this, "sign", 1.0, 0.4);
}

void Scene126::FadeOutSignImage() {
  // Only a room that is really leaving lets its sign go; a refused exit keeps it readable.
  if (!bPrepSceneForDeletion) return;
  room::SetAlpha(*this, "sign", 1.0);
  room::FadeComponent(*this, "sign", 0.0, 0.5);
}
