#include "Scripts/Scene/Scenes/Scene37.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"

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
  const bool bLockerOpen = Act1Back::MainKeyIs(*this, "1_Locker", "open");
  const bool bFlashlightThere = Act1Back::MainKeyIs(*this, "1_Flashlight", "no");
  const bool bLightsOn = Act1Back::IsPowerOn(*this);
  if (bLightsOn) {
    Act1Back::PlayBuzzingLights(*this, 1.0);
    Act1Back::LoadBase(*this, "scene37_lightson.png", "Base_poweron");
    Act1Back::LoadFlickeringLight(*this, "scene37_lightson_light1.png", "lightson_light1", LightRect, 1.0);
    Act1Back::SetAlpha(*this, "lightson_light1", 0.5);
    if (Act1Back::MainKeyIs(*this, "1_Fusebox", "solved")) {
      Act1Back::LoadPicture(*this, "scene37_lightson_time2.png", "lightson_time2", ClockRect);
    }
  } else {
    Act1Back::LoadBase(*this, "scene37_lightsoff.png", "Base_poweroff");
  }
  const std::string Prefix = bLightsOn ? "scene37_lightson_" : "scene37_lightsoff_";
  if (bLockerOpen) {
    Act1Back::LoadPicture(*this, Prefix + "lockeropen.png", "lockeropen", LockerRect);
    if (bFlashlightThere) Act1Back::LoadPicture(*this, Prefix + "flashlight.png", "flashlight", FlashlightRect);
  } else {
    Act1Back::LoadPicture(*this, Prefix + "lockerclosed.png", "lockerclosed", LockerRect);
  }
  if (bLightsOn && Act1Back::MainKeyIs(*this, "1_CoffeePot", "no")) {
    Act1Back::LoadPicture(*this, "scene37_lightson_coffeepot.png", "coffeepot", CoffeePotRect);
  }
  Act1Back::LoadTap(*this, LockerRect, "Scene37To38", [this](const std::string& ID) { Scene37To38(ID); });
  Act1Back::LoadTap(*this, DeskArea, "Scene37To39", [this](const std::string& ID) { Scene37To39(ID); });
}

void Scene37::Scene37To38(const std::string& /*ComponentID*/) { TransitionToScene(38); }

void Scene37::Scene37To39(const std::string& /*ComponentID*/) { TransitionToScene(39); }

void Scene37::GoBackScene() {
  TickingClockScene::GoBackScene();
  if (bPrepSceneForDeletion) Act1Back::StopBuzzingLights(*this);
}
