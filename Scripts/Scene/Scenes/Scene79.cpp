/*
 * A tap on the truck is answered from two stored keys, the fax first and then the car keys. The
 * selected keys turn "yes" into "used", and only a later tap finds "used" and reaches DriveOff, so
 * unlocking and leaving are two separate taps. DriveOff stores the next act and scene before it
 * asks for the film.
 */
#include "Scripts/Scene/Scenes/Scene79.h"

#include <optional>

#include "Platform/Core/Log.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

constexpr const char* CarKeysKey = "1_CarKeys";
constexpr const char* KeysNeededEnglish = "I need the truck's keys.";

}  // namespace

Scene79::Scene79() {
  SceneNum = 79;
  BackSceneNum = 17;
}

void Scene79::Ready() {
  BaseAct1ExteriorScenes::Ready();
  LoadPicture(*this, "scene79_cardecal_" + GetLanguageName(*this) + ".png", Box(0.3, 0.5, 0.45, 0.6), "cardecal");
  LoadItemTarget(*this, Box(0.15, 0.3, 0.85, 0.85), Bind(this, &Scene79::Scene79Car), "Scene79Car");
}

void Scene79::Scene79Car(const std::string& /*ComponentID*/) {
  if (!IsKey(*this, "1_FaxMachine", "yes")) {
    ShowRemark(*this, "INGAMETEXT_790", 4.5);
    return;
  }
  const std::string Keys = ReadKey(*this, CarKeysKey, "no");
  // Tested before the check for "yes", since "used" would otherwise end in the reminder that the
  // keys are needed.
  if (Keys == "used") {
    DriveOff();
    return;
  }
  if (Keys != "yes") {
    ShowRemark(*this, "INGAMETEXT_22", 4.0, KeysNeededEnglish);
    return;
  }
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    ShowRemark(*this, "INGAMETEXT_22", 4.0, KeysNeededEnglish);
  } else if (*Item == "item_rangerkeys") {
    // This value sends the next tap to DriveOff; the present one only unlocks the truck.
    WriteKey(*this, CarKeysKey, "used");
    RemoveSelectedItem();
    PlaySound("sfx_door_carunlock_01", 0.65);
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

void Scene79::DriveOff() {
  CancelAllAmbientSounds();
  // Stored first: a game left during the film continues in Act 2.
  WriteValue(*this, "Act", 2);
  WriteValue(*this, "Scene", 81);
  if (MusicController* Music = RequireMusicController("Scene79Car")) Music->StopMusic();
  InGameUIManager* Interface = RequireInGameUIManager("Scene79Car");
  // A null interface gives a null film node, so the one test below covers both cases.
  CinematicUI* Cinematic = Interface != nullptr ? Interface->CinematicUINode.Get() : nullptr;
  if (Cinematic != nullptr) {
    Cinematic->LoadCinematic("cinematic_03");
  } else {
    platform::Log::Line("ERROR: CinematicUINode == null in Scene79Car");
  }
  UpdateObjectiveText();
}
