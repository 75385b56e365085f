/*
 * Shows a close-up whose picture depends on the stored power state and whose tweezers stay until
 * they are taken. Ready builds the scene from saved keys, the tweezers' handler changes the key,
 * and the background handler reads it to decide whether there is anything to say.
 */
#include "Scripts/Scene/Scenes/Scene141.h"

#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

constexpr const char* TweezersKey = "1_Tweezers";
const Vector4QVL TweezersRect = Box(0.35, 0.35, 0.65, 0.6);

}  // namespace

Scene141::Scene141() {
  SceneNum = 141;
  BackSceneNum = 31;
  bShouldAutoLoadImage = false;
}

void Scene141::Ready() {
  BaseAct1InteriorScenes::Ready();
  LoadHotspot(*this, Box(0.1, 0.1, 0.9, 0.5), Bind(this, &Scene141::Scene141Background), "Scene141Background1");
  LoadHotspot(*this, Box(0.1, 0.5, 0.9, 0.9), Bind(this, &Scene141::Scene141Background), "Scene141Background2");
  const std::string Prefix = IsKey(*this, "1_PowerOn", "no") ? "scene141_lightsoff" : "scene141_lightson";
  LoadBasePicture(*this, Prefix + ".png");
  if (IsKey(*this, TweezersKey, "no")) {
    LoadPicture(*this, Prefix + "_tweezers.png", TweezersRect, "tweezers");
    LoadHotspot(*this, TweezersRect, Bind(this, &Scene141::Scene141Tweezers), "Scene141Tweezers");
  }
}

void Scene141::Scene141Background(const std::string& /*ComponentID*/) {
  // Silent while the tweezers still lie here, since the remark says nothing else is left.
  if (IsKey(*this, TweezersKey, "no")) return;
  ShowRemark(*this, "INGAMETEXT_79", 3.5, "There's nothing else of interest in the case.");
}

void Scene141::Scene141Tweezers(const std::string& /*ComponentID*/) {
  // If TakeItem fails, the picture, hotspot and key all stay, so the tweezers can be tried again.
  if (!IsKey(*this, TweezersKey, "no") || !TakeItem("item_tweezers")) return;
  RemoveComponentByName("tweezers");
  RemoveComponentByName("Scene141Tweezers");
  WriteKey(*this, TweezersKey, "yes");
  PlaySound("sfx_item_takeequipment_02", 0.6);
  ShowRemark(*this, "INGAMETEXT_677", 3.5);
}
