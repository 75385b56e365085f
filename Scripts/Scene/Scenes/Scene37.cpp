/*
 * Draws the office from the power, locker, flashlight and pot keys and offers two ways on, to
 * scenes 38 and 39. Nothing is taken or changed here: the keys are only read, once in Ready, so
 * the pictures show the state at the moment of entering.
 */
#include "Scripts/Scene/Scenes/Scene37.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL LightRect{0.35, 1.0 / 0.65, 0.0, 1.0 / 0.08};
const Vector4QVL ClockRect{0.19, 1.0 / 0.25, 0.12, 1.0 / 0.24};
const Vector4QVL LockerRect{0.05, 1.0 / 0.3, 0.1, 1.0 / 0.9};
const Vector4QVL FlashlightRect{0.12, 1.0 / 0.22, 0.5, 1.0 / 0.58};
const Vector4QVL CoffeePotRect{0.6, 1.0 / 0.66, 0.42, 1.0 / 0.56};
const Vector4QVL DeskArea{0.45, 1.0 / 0.95, 0.4, 1.0 / 0.85};

}  // namespace

Scene37::Scene37() : TickingClockScene({0.22, 0.2}, 0.0675) {
  SceneNum = 37;
  BackSceneNum = 25;
  bShouldAutoLoadImage = false;
}

void Scene37::Ready() {
  TickingClockScene::Ready();
  const bool bLockerOpen = room::IsKey(*this, "1_Locker", "open");
  const bool bFlashlightThere = room::IsKey(*this, "1_Flashlight", "no");
  const bool bLightsOn = act1office::IsPowerOn(*this);
  if (bLightsOn) {
    Act1Back::PlayBuzzingLights(*this, 1.0);
    room::LoadBasePicture(*this, "scene37_lightson.png", "Base_poweron");
    room::LoadLamp(*this, "scene37_lightson_light1.png", LightRect, "lightson_light1", 1.0);
    room::SetAlpha(*this, "lightson_light1", 0.5);
    // The second clock picture lies over the clock of the base picture once the fuse box is
    // solved.
    if (room::IsKey(*this, "1_Fusebox", "solved")) {
      room::LoadPicture(*this, "scene37_lightson_time2.png", ClockRect, "lightson_time2");
    }
  } else {
    room::LoadBasePicture(*this, "scene37_lightsoff.png", "Base_poweroff");
  }
  // The prefix selects the light, so each locker picture is needed in both versions: an open
  // locker without power loads scene37_lightsoff_lockeropen.png.
  const std::string Prefix = bLightsOn ? "scene37_lightson_" : "scene37_lightsoff_";
  if (bLockerOpen) {
    room::LoadPicture(*this, Prefix + "lockeropen.png", LockerRect, "lockeropen");
    if (bFlashlightThere) room::LoadPicture(*this, Prefix + "flashlight.png", FlashlightRect, "flashlight");
  } else {
    room::LoadPicture(*this, Prefix + "lockerclosed.png", LockerRect, "lockerclosed");
  }
  // The pot is drawn only with the lights on, even if it has not been taken yet.
  if (bLightsOn && room::IsKey(*this, "1_CoffeePot", "no")) {
    room::LoadPicture(*this, "scene37_lightson_coffeepot.png", CoffeePotRect, "coffeepot");
  }
  room::LoadHotspot(*this, LockerRect, [this](const std::string& ID) { Scene37To38(ID); }, "Scene37To38");
  room::LoadHotspot(*this, DeskArea, [this](const std::string& ID) { Scene37To39(ID); }, "Scene37To39");
}

void Scene37::Scene37To38(const std::string& /*ComponentID*/) { TransitionToScene(38); }

void Scene37::Scene37To39(const std::string& /*ComponentID*/) { TransitionToScene(39); }

void Scene37::GoBackScene() {
  TickingClockScene::GoBackScene();
  // The base call decides whether the scene is really left. If it has not marked the scene for
  // deletion, the buzzing goes on.
  if (bPrepSceneForDeletion) Act1Back::StopBuzzingLights(*this);
}
