/*
 * Plays the trail footsteps and loads the pictures of the construction site, the toolbox and the
 * watering can. File names come from the scene number through OwnFile, while the state comes from
 * room keys read at each call, so rooms sharing these functions agree on what is shown.
 */
#include "Scripts/Scene/Scenes/Act3TrailRooms.h"

#include "Platform/Core/Log.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace act3trail {

namespace {

constexpr double TrailStepInterval = 0.55;
constexpr double TrailStepVolume = 0.125;

// For scene 103 and the part "ladder" this gives "scene103_ladder.png".
std::string OwnFile(const BaseGameScene& Scene, const std::string& Part) {
  return "scene" + std::to_string(Scene.SceneNum) + "_" + Part + ".png";
}

}  // namespace

void PlayTrailSteps(BaseGameScene& Scene, double Pitch) {
  SoundController* Sounds = Scene.SoundControllerRef.Get();
  // Missing sound costs only the footsteps: the error is logged and the caller carries on.
  if (Sounds == nullptr) {
    platform::Log::Line("ERROR: SoundControllerRef == null, " + Scene.GetName() + " plays no footsteps");
    return;
  }
  Sounds->PlaySoundSequence({"sfx_action_stepoutside3_01", "sfx_action_stepoutside3_02", "sfx_action_stepoutside3_03"},
                            TrailStepInterval, TrailStepInterval, true, TrailStepVolume, false, 0.0, Pitch);
}

void LoadSiteView(BaseGameScene& Scene, const SitePlaces& Places) {
  // Each step depends on the one before: without a placed ladder, neither the open zapper nor the
  // battery is shown, whatever their keys say.
  if (!room::IsKey(Scene, "3_Ladder", "placed")) return;
  room::LoadPicture(Scene, OwnFile(Scene, "ladder"), Places.Ladder, "ladder");
  if (!room::IsKey(Scene, "3_Zapper", "open")) return;
  room::LoadPicture(Scene, OwnFile(Scene, "zapperopen"), Places.ZapperOpen, "zapperopen");
  if (!room::IsKey(Scene, "3_Battery", "no")) return;
  room::LoadPicture(Scene, OwnFile(Scene, "battery"), Places.Battery, "battery");
}

void LoadToolbox(BaseGameScene& Scene, const Vector4QVL& Where) {
  // Any value other than "closed" shows the open toolbox.
  const std::string State = room::IsKey(Scene, "3_Toolbox", "closed") ? "toolbox_closed" : "toolbox_open";
  room::LoadPicture(Scene, OwnFile(Scene, State), Where, State);
}

bool LoadWateringCan(BaseGameScene& Scene, const Vector4QVL& Where) {
  // Only "no" means the can is still here; "placed" and "filled", its later states at the
  // washbasin, return false.
  if (!room::IsKey(Scene, "3_WateringCan", "no")) return false;
  room::LoadPicture(Scene, OwnFile(Scene, "wateringcan"), Where, "wateringcan");
  return true;
}

}  // namespace act3trail
