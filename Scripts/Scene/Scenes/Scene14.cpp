/*
 * Offers one tap area, a car, that goes through two states held in the saved key "0_CarKeys".
 * Using the right item on it unlocks it, and a press after that stops the music, stores the next
 * scene and starts a film. Without the item, or with a wrong one, only the main label reacts.
 */
#include "Scripts/Scene/Scenes/Scene14.h"

#include <optional>

#include "Platform/Core/Log.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;

Scene14::Scene14() {
  SceneNum = 14;
  BackSceneNum = 13;
}

void Scene14::Ready() {
  BaseAct0ExteriorScenes::Ready();
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    Factory->LoadItemRectButtonFromConstraints(room::Box(0.2, 0.3, 0.85, 0.85), platform::Ref<Base2D>(this),
                                               [this](const std::string& ID) { Scene14Car(ID); }, "Scene14Car");
  } else {
    Log::Line("ERROR: ComponentManagerRef == null, Scene14 has no car");
  }
}

void Scene14::Scene14Car(const std::string& /*ComponentID*/) {
  // This is checked before the selected item, so once the car is unlocked a press drives off
  // whatever is selected.
  if (room::ReadKey(*this, "0_CarKeys", "no") == "used") {
    DriveOff();
    return;
  }
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    AnimateMainLabel("It's locked. I need my car keys.", 3.5, "INGAMETEXT_125");
  } else if (*Item == "item_carkeys") {
    RemoveSelectedItem();
    PlaySound("sfx_door_carunlock_01", 0.65);
    // Unlocking does not drive off by itself; the next press finds "used" and does.
    room::WriteKey(*this, "0_CarKeys", "used");
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

void Scene14::DriveOff() {
  if (MusicController* Music = RequireMusicController("Scene14Car")) Music->StopMusic();
  // Stored before the film, so that a game left during it goes on at the station.
  room::WriteValue(*this, "Scene", NextSceneAfterFilm);
  StopAmbientSoundNamed("ambience_birds_02", 2.0);
  InGameUIManager* Interface = RequireInGameUIManager("Scene14Car");
  CinematicUI* Cinematics = Interface != nullptr ? Interface->CinematicUINode.Get() : nullptr;
  // The next scene is already stored at this point, so a failed film leaves the player here while
  // the save points to scene 15.
  if (Cinematics == nullptr) {
    Log::Line("ERROR: CinematicUINode == null, Scene14 cannot play cinematic_02");
    return;
  }
  Cinematics->LoadCinematic("cinematic_02");
}
