/*
 * Builds a corridor view with hotspots to scenes 33 and 50, which work with or without power. Only
 * with the power on are the sign, the lamps and the fax light added to the base picture.
 */
#include "Scripts/Scene/Scenes/Scene32.h"

#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The second and fourth numbers are reciprocals: 1.0 / 0.58 is about 1.72. A new rectangle in this
// form must not hold plain fractions there.
const Vector4QVL SignRect{0.42, 1.0 / 0.58, 0.12, 1.0 / 0.22};
const Vector4QVL LightRects[] = {
    {0.2, 1.0 / 0.4, 0.0, 1.0 / 0.1}, {0.45, 1.0 / 0.6, 0.02, 1.0 / 0.1}, {0.62, 1.0 / 0.75, 0.04, 1.0 / 0.11}};
constexpr double LightBrightness[] = {0.93, 0.9675, 0.9675};
const Vector4QVL FaxLightRect{0.5, 1.0 / 0.52, 0.5, 1.0 / 0.53};
const Vector4QVL CorridorArea{0.4, 1.0 / 0.62, 0.25, 1.0 / 0.85};
const Vector4QVL PosterArea{0.72, 1.0 / 0.9, 0.2, 1.0 / 0.7};

}  // namespace

Scene32::Scene32() : BaseAct1InteriorScenes("Scene32") {
  SceneNum = 32;
  BackSceneNum = 25;
  bShouldAutoLoadImage = false;
}

void Scene32::Ready() {
  BaseAct1InteriorScenes::Ready();
  if (act1office::IsPowerOn(*this)) {
    room::LoadBasePicture(*this, "scene32_lightson.png", "Base");
    const InventoryManager* Store = InventoryManagerRef.Get();
    // Without an inventory manager Language matches neither name, and the sign overlay is left
    // out.
    const std::string Language = Store != nullptr ? Store->GetLanguage() : std::string();
    if (Language == "Japanese" || Language == "Chinese") {
      room::LoadPicture(*this, "scene32_lightson_sign_chinese.png", SignRect, "lightson_sign_chinese");
    }
    // Files count from 1 and the arrays from 0: Light 0 loads scene32_lightson_light1.png with
    // brightness 0.93. A further lamp needs an entry in both arrays and a higher bound.
    for (int Light = 0; Light < 3; ++Light) {
      const std::string Number = std::to_string(Light + 1);
      room::LoadLamp(*this, "scene32_lightson_light" + Number + ".png", LightRects[Light],
                                    "lightson_light" + Number, LightBrightness[Light]);
    }
    if (room::IsKey(*this, "1_FaxMachine", "half")) {
      Act1Back::StartEndlessBlink(*this, "scene32_lightson_faxlight.png", "faxlight", FaxLightRect);
    }
  } else {
    room::LoadBasePicture(*this, "scene32_lightsoff.png", "Base");
  }
  room::LoadHotspot(*this, CorridorArea, [this](const std::string& ID) { Scene32to33(ID); }, "Scene32to33");
  room::LoadHotspot(*this, PosterArea, [this](const std::string& ID) { Scene32to50(ID); }, "Scene32to50");
}

void Scene32::Scene32to33(const std::string& /*ComponentID*/) { TransitionToScene(33); }

void Scene32::Scene32to50(const std::string& /*ComponentID*/) { TransitionToScene(50); }
