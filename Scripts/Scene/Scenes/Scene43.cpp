/*
 * Shows the side room with its carved clue and, until it is taken, the screwdriver bit. The key
 * 1_Bit guards both ends: Ready adds the bit's picture and hotspot only while it reads no, and the
 * handler checks it again before taking the item.
 */
#include "Scripts/Scene/Scenes/Scene43.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL BitBox = Box(0.55, 0.78, 0.63, 0.86);

}  // namespace

Scene43::Scene43() {
  SceneNum = 43;
  BackSceneNum = 42;
  bShouldAutoLoadImage = false;
}

void Scene43::Ready() {
  BaseAct1TunnelScenes::Ready();
  MarkSeen(*this, "1_DarkHintSeen");
  const bool bLit = act1tunnel::IsPowerOn(*this);
  act1tunnel::LoadLitOrDarkBase(*this, "scene43");
  if (bLit) {
    PlayPositionSound("ambience_buzzinglights_04", {0.4, 0.1}, 0.5, true);
  } else {
    act1tunnel::StartFlashlightFlicker(*this);
  }
  LoadHotspot(*this, Box(0.2, 0.3, 0.45, 0.6), Bind(this, &Scene43::Scene43PuzzleClue), "Scene43PuzzleClue");
  if (ReadKey(*this, "1_Bit", "no") != "no") return;
  LoadPicture(*this, bLit ? "scene43_lightson_bit.png" : "scene43_lightsoff_bit.png", BitBox, "bit");
  LoadHotspot(*this, BitBox, Bind(this, &Scene43::Scene43ScrewdriverBit), "Scene43ScrewdriverBit");
}

void Scene43::Scene43PuzzleClue(const std::string& /*ComponentID*/) {
  ShowRemark(*this, "INGAMETEXT_67", 3.8, "Something is carved into the wood. It looks like it was done with a screwdriver bit.");
}

void Scene43::Scene43ScrewdriverBit(const std::string& /*ComponentID*/) {
  // TakeItem is tried only while the key still reads no. If it fails, nothing has been removed or
  // written yet, so the bit stays in place and can be tapped again.
  if (ReadKey(*this, "1_Bit", "no") != "no" || !TakeItem("item_screwdriverbit")) return;
  RemoveComponents(*this, {"bit", "Scene43ScrewdriverBit"});
  WriteKey(*this, "1_Bit", "yes");
  PlaySound("sfx_item_takecard_02", 1.0, false, 0.0, 1.5);
  ShowRemark(*this, "INGAMETEXT_770", 3.7);
}
