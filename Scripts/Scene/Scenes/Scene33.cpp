/*
 * Builds a room view from the stored states of the coffee machine, the cabinet and the fax, so
 * changes made in other scenes show up here on entry. The overlays are loaded only with the power
 * on. Ready starts the buzzing of the lights, which GoBackScene ends; the handlers leading to
 * scenes 34 and 35 leave it alone.
 */
#include "Scripts/Scene/Scenes/Scene33.h"

#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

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
  if (act1office::IsPowerOn(*this)) {
    Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
    room::LoadBasePicture(*this, "scene33_lightson.png", "Base");
    room::LoadLamp(*this, "scene33_lightson_light1.png", LightRect, "lightson_light1", 0.935);
    // The lid, the running machine and the pot are tested separately, because their pictures share
    // one rectangle and can be present together.
    if (room::IsKey(*this, "1_CoffeeMachineLid", "open")) {
      room::LoadPicture(*this, "scene33_lightson_coffeeopen.png", CoffeeMachineRect, "coffeeopen");
    }
    if (room::IsKey(*this, "1_CoffeeMachine", "on")) {
      room::LoadPicture(*this, "scene33_lightson_coffeeon.png", CoffeeMachineRect, "coffeeon");
    }
    if (room::IsKey(*this, "1_CoffeePot", "placed")) {
      room::LoadPicture(*this, "scene33_lightson_coffeepot.png", CoffeeMachineRect, "coffeepot");
    }
    if (room::IsKey(*this, "1_Cabinet", "open")) {
      room::LoadPicture(*this, "scene33_lightson_cupboardopen.png", CupboardRect, "cupboardopen");
    }
    // "half" brings the blinking light and half a sheet, "yes" the full sheet without the light;
    // any other value adds nothing.
    if (room::IsKey(*this, "1_FaxMachine", "half")) {
      Act1Back::StartEndlessBlink(*this, "scene33_lightson_faxlight.png", "faxlight", FaxLightRect);
      room::LoadPicture(*this, "scene33_lightson_faxmachinepaper_half.png", FaxRect, "faxmachinepaper_half");
    } else if (room::IsKey(*this, "1_FaxMachine", "yes")) {
      room::LoadPicture(*this, "scene33_lightson_faxmachinepaper_full.png", FaxRect, "faxmachinepaper_full");
    }
  } else {
    room::LoadBasePicture(*this, "scene33_lightsoff.png", "Base");
  }
  // Loaded in the dark as well, since the handler itself checks the power at the tap.
  room::LoadHotspot(*this, CabinetArea, [this](const std::string& ID) { Scene33To34(ID); }, "Scene33To34");
  room::LoadHotspot(*this, CoffeeCornerArea, [this](const std::string& ID) { Scene33To35(ID); }, "Scene33To35");
}

void Scene33::Scene33To34(const std::string& /*ComponentID*/) {
  // The cabinet is out of reach in the dark, without a remark.
  if (act1office::IsPowerOn(*this)) TransitionToScene(34);
}

void Scene33::Scene33To35(const std::string& /*ComponentID*/) { TransitionToScene(35); }

void Scene33::GoBackScene() {
  // The base call has to come first: the flag tested below tells whether that call really took the
  // way back.
  BaseAct1InteriorScenes::GoBackScene();
  // Only a way back that was taken ends the hum.
  if (bPrepSceneForDeletion) Act1Back::StopBuzzingLights(*this);
}
