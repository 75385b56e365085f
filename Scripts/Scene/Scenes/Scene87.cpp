/*
 * Builds the trailhead view from the saved keys and carries the game over into Act 3. Ready draws
 * the signs in the current language and the cupboard as it was left. A tap on the trail goes
 * through Scene87HikingTrail, which lets HandOverToAct3 run only once 2_NoteSeen is no longer
 * "no"; that method saves first, then stops the sounds and starts the film.
 */
#include "Scripts/Scene/Scenes/Scene87.h"

#include "Platform/Core/Log.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL CupboardBox = room::Box(0.4, 0.62, 0.52, 0.78);

}  // namespace

Scene87::Scene87() {
  SceneNum = 87;
  BackSceneNum = 81;
}

void Scene87::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::LoadExit(*this, room::Box(0.3, 0.25, 0.6, 0.85), 88, "Scene87To88");
  room::LoadHotspot(*this, room::Box(0.7, 0.3, 0.95, 0.85), room::Bind(this, &Scene87::Scene87HikingTrail),
                    "Scene87HikingTrail");
  const std::string Language = room::GetLanguageName(*this);
  room::LoadPicture(*this, "scene87_kiosksign_" + Language + ".png", room::Box(0.38, 0.25, 0.54, 0.33), "kiosksign");
  room::LoadPicture(*this, "scene87_trailheadsign_" + Language + ".png", room::Box(0.72, 0.35, 0.82, 0.5),
                    "trailheadsign");
  // The gemstone needs both keys: an opened cupboard and 2_Gemstone2 still at "no". Once it has
  // been taken, the cupboard shows open without it.
  if (room::IsKey(*this, "2_KioskCupboard", "open")) {
    room::LoadPicture(*this, "scene87_open.png", CupboardBox, "open");
    if (room::IsKey(*this, "2_Gemstone2", "no")) {
      room::LoadPicture(*this, "scene87_open_gemstone.png", CupboardBox, "open_gemstone");
    }
  }
  act2grounds::StartGroundsDust(
      *this, {.BaseAlpha = 1.0, .SpawnRegion = Vector4QVL(-0.3, -0.1, 0.65, -0.05), .Direction = {0.75, 1.0}});
}

void Scene87::Scene87HikingTrail(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "2_NoteSeen", "no")) {
    room::ShowRemark(*this, "INGAMETEXT_799", 3.9);
    return;
  }
  HandOverToAct3();
}

// Each manager is checked by itself, so a missing one costs only its own step: without the
// inventory nothing is saved, yet the film still starts.
void Scene87::HandOverToAct3() {
  // Stored first: a game left during the film continues in Act 3.
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInMain("Act", 3);
    Store->SetValueInMain("Scene", NextActScene);
  } else {
    platform::Log::Line("ERROR: InventoryManagerRef == null in Scene87HikingTrail");
  }
  if (MusicController* Music = RequireMusicController("Scene87HikingTrail")) Music->StopMusic();
  room::StopAct2OutdoorAmbience(*this);
  InGameUIManager* Interface = RequireInGameUIManager("Scene87HikingTrail");
  // A missing interface and a missing film node both end as null here and share one log line.
  CinematicUI* Cinematic = Interface != nullptr ? Interface->CinematicUINode.Get() : nullptr;
  if (Cinematic != nullptr) {
    Cinematic->LoadCinematic("cinematic_04");
  } else {
    platform::Log::Line("ERROR: CinematicUINode == null in Scene87HikingTrail");
  }
  UpdateObjectiveText();
}
