#include "Scripts/Scene/Scenes/Scene33.h"

#include "Scripts/Scene/Scenes/Act1BackRooms.h"

namespace {

const Vector4QVL LightRect{0.3, 1.0 / 0.6, 0.0, 1.0 / 0.1};
const Vector4QVL CoffeeMachineRect{0.62, 1.0 / 0.72, 0.38, 1.0 / 0.56};
const Vector4QVL CupboardRect{0.1, 1.0 / 0.3, 0.3, 1.0 / 0.75};
const Vector4QVL FaxRect{0.76, 1.0 / 0.86, 0.42, 1.0 / 0.56};
const Vector4QVL FaxLightRect{0.8, 1.0 / 0.81, 0.47, 1.0 / 0.49};
const Vector4QVL CabinetArea{0.08, 1.0 / 0.32, 0.28, 1.0 / 0.78};
const Vector4QVL CoffeeCornerArea{0.58, 1.0 / 0.9, 0.3, 1.0 / 0.7};

}  // namespace

Scene33::Scene33() : BaseAct1InteriorScenes("Scene33") {
  SceneNum = 33;
  BackSceneNum = 32;
  bShouldAutoLoadImage = false;
}

void Scene33::Ready() {
  BaseAct1InteriorScenes::Ready();
  if (Act1Back::IsPowerOn(*this)) {
    Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
    Act1Back::LoadBase(*this, "scene33_lightson.png", "Base");
    Act1Back::LoadFlickeringLight(*this, "scene33_lightson_light1.png", "lightson_light1", LightRect, 0.935);
    if (Act1Back::MainKeyIs(*this, "1_CoffeeMachineLid", "open")) {
      Act1Back::LoadPicture(*this, "scene33_lightson_coffeeopen.png", "coffeeopen", CoffeeMachineRect);
    }
    if (Act1Back::MainKeyIs(*this, "1_CoffeeMachine", "on")) {
      Act1Back::LoadPicture(*this, "scene33_lightson_coffeeon.png", "coffeeon", CoffeeMachineRect);
    }
    if (Act1Back::MainKeyIs(*this, "1_CoffeePot", "placed")) {
      Act1Back::LoadPicture(*this, "scene33_lightson_coffeepot.png", "coffeepot", CoffeeMachineRect);
    }
    if (Act1Back::MainKeyIs(*this, "1_Cabinet", "open")) {
      Act1Back::LoadPicture(*this, "scene33_lightson_cupboardopen.png", "cupboardopen", CupboardRect);
    }
    if (Act1Back::MainKeyIs(*this, "1_FaxMachine", "half")) {
      Act1Back::StartEndlessBlink(*this, "scene33_lightson_faxlight.png", "faxlight", FaxLightRect);
      Act1Back::LoadPicture(*this, "scene33_lightson_faxmachinepaper_half.png", "faxmachinepaper_half", FaxRect);
    } else if (Act1Back::MainKeyIs(*this, "1_FaxMachine", "yes")) {
      Act1Back::LoadPicture(*this, "scene33_lightson_faxmachinepaper_full.png", "faxmachinepaper_full", FaxRect);
    }
  } else {
    Act1Back::LoadBase(*this, "scene33_lightsoff.png", "Base");
  }
  Act1Back::LoadTap(*this, CabinetArea, "Scene33To34", [this](const std::string& ID) { Scene33To34(ID); });
  Act1Back::LoadTap(*this, CoffeeCornerArea, "Scene33To35", [this](const std::string& ID) { Scene33To35(ID); });
}

void Scene33::Scene33To34(const std::string& /*ComponentID*/) {
  // The cabinet is out of reach in the dark, without a remark.
  if (Act1Back::IsPowerOn(*this)) TransitionToScene(34);
}

void Scene33::Scene33To35(const std::string& /*ComponentID*/) { TransitionToScene(35); }

void Scene33::GoBackScene() {
  BaseAct1InteriorScenes::GoBackScene();
  // Only a way back that was taken ends the hum.
  if (bPrepSceneForDeletion) Act1Back::StopBuzzingLights(*this);
}
