/*
 * Draws the hallway from saved facts: whether the power is on, whether the screwdriver bit was
 * taken and, in the light, whether the electronic door is closed. Ready does this once, so a
 * changed key shows at the next load. One area leads to scene 43, the other through a staircase
 * sound to scene 44.
 */
#include "Scripts/Scene/Scenes/Scene42.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL BitBox = Box(0.2, 0.7, 0.24, 0.74);
const Vector4QVL DoorBox = Box(0.66, 0.3, 0.74, 0.5);
const Vector4QVL SignBox = Box(0.67, 0.25, 0.73, 0.29);

}  // namespace

Scene42::Scene42() {
  SceneNum = 42;
  BackSceneNum = 40;
  bShouldAutoLoadImage = false;
}

void Scene42::Ready() {
  BaseAct1TunnelScenes::Ready();
  const std::string Language = GetLanguageName(*this);
  // True while the bit still lies in the side room, not when the player has it: scene 43 writes
  // yes on taking it, and this distant view then leaves it out.
  const bool bHasBit = ReadKey(*this, "1_Bit", "no") == "no";
  act1tunnel::LoadLitOrDarkBase(*this, "scene42");
  if (act1tunnel::IsPowerOn(*this)) {
    act1tunnel::LoadLamp(*this, "scene42_lightson_light1.png", Box(0.3, 0.0, 0.5, 0.1), "lightson_light1", 0.955);
    act1tunnel::LoadLamp(*this, "scene42_lightson_light2.png", Box(0.65, 0.0, 0.78, 0.08), "lightson_light2", 0.94);
    if (bHasBit) LoadPicture(*this, "scene42_lightson_bit.png", BitBox, "bit");
    if (ReadKey(*this, "1_ElectronicDoor", "closed") == "closed") {
      LoadPicture(*this, "scene42_lightson_doorclosed.png", DoorBox, "lightson_doorclosed");
      LoadPicture(*this, "scene42_lightson_text_" + Language + ".png", SignBox, "text");
    } else {
      LoadPicture(*this, "scene42_lightson_dooropen.png", DoorBox, "lightson_dooropen");
    }
    act1tunnel::SpawnDust(*this, {"DustParticles1", std::nullopt, 22, {0.7153, 0.036}, 0.0335, 0.00225});
  } else {
    // In the dark the sign is drawn whatever the door's state, and the door gets no picture of its
    // own.
    LoadPicture(*this, "scene42_lightsoff_text_" + Language + ".png", SignBox, "text");
    act1tunnel::StartFlashlightFlicker(*this);
    if (bHasBit) LoadPicture(*this, "scene42_lightsoff_bit.png", BitBox, "bit");
  }
  LoadExit(*this, Box(0.1, 0.3, 0.35, 0.8), 43, "Scene42To43");
  LoadHotspot(*this, Box(0.55, 0.25, 0.85, 0.75), Bind(this, &Scene42::Scene42To44), "Scene42To44");
}

void Scene42::Scene42To44(const std::string& /*ComponentID*/) {
  PlaySound("sfx_misc_staircase_01", 1.0);
  TransitionToScene(44);
}
