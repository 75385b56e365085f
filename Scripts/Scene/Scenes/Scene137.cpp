/*
 * Builds an outdoor scene with an exit, a shed door picture and a forest hotspot whose answer
 * depends on saved keys. The hotspot either ends the game, shows a remark or does nothing.
 */
#include "Scripts/Scene/Scenes/Scene137.h"

#include "Platform/Core/Log.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/Act3GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

Scene137::Scene137() {
  SceneNum = 137;
  BackSceneNum = 116;
}

void Scene137::Ready() {
  BaseAct3ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.15, 0.25, 0.45, 0.85), 133, "Scene137To133");
  room::LoadHotspot(*this, room::Box(0.6, 0.1, 1.0, 0.9), room::Bind(this, &Scene137::Scene137Forest),
                    "Scene137Forest");
  act3grounds::LoadShedDoor(*this, "shedclosed", "shedopen", room::Box(0.25, 0.4, 0.33, 0.62));
}

void Scene137::Scene137Forest(const std::string& /*ComponentID*/) {
  // The compass is tested first, so it ends the game whether or not the washroom note was seen.
  // With neither key at "yes" a tap has no effect.
  if (room::IsKey(*this, "3_Compass", "yes")) {
    EndGame();
  } else if (room::IsKey(*this, "3_WashroomNoteSeen", "yes")) {
    room::ShowRemark(*this, "INGAMETEXT_749", 6.0);
  }
}

void Scene137::EndGame() {
  CancelAllAmbientSounds();
  // On disk before the film: a game left during it counts as finished.
  room::WriteValue(*this, "FinishedGame", true);
  if (MusicController* Music = RequireMusicController("Scene137Forest")) Music->StopMusic();
  InGameUIManager* Interface = RequireInGameUIManager("Scene137Forest");
  // A missing manager and a missing cinematic node both end in the error below; FinishedGame has
  // been stored by then either way.
  CinematicUI* Cinematic = Interface != nullptr ? Interface->CinematicUINode.Get() : nullptr;
  if (Cinematic != nullptr) {
    Cinematic->LoadCinematic("cinematic_05");
  } else {
    platform::Log::Line("ERROR: CinematicUINode == null in Scene137Forest");
  }
}
