/*
 * Runs a door lock in two stages, kept in two saved keys: first the stuck key has to come out,
 * then a hair pin has to go in. One handler serves both tap areas and picks its answer from the
 * saved stage, the selected item and, while the key is stuck, the area pressed. Taking the key out
 * is a chain of delayed steps with scene changes locked, and the last step unlocks them.
 */
#include "Scripts/Scene/Scenes/Scene139.h"

#include <optional>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

constexpr const char* OfficeKeyKey = "1_OfficeKey";
constexpr const char* HairPinKey = "1_HairPin";
constexpr const char* HandleID = "Scene139DoorHandle";
constexpr const char* KeyID = "key";
constexpr const char* TweezersID = "tweezerssprite";
const Vector4QVL KeyRect = Box(0.45, 0.5, 0.6, 0.7);

}  // namespace

Scene139::Scene139() {
  SceneNum = 139;
  BackSceneNum = 30;
}

void Scene139::Ready() {
  BaseAct1InteriorScenes::Ready();
  LoadItemTarget(*this, Box(0.15, 0.2, 0.45, 0.5), Bind(this, &Scene139::Scene139HandleInteraction), HandleID);
  LoadItemTarget(*this, Box(0.45, 0.45, 0.65, 0.8), Bind(this, &Scene139::Scene139HandleInteraction),
                 "Scene139KeyHole");
  // An unset key counts as "stuck". Once the key is out, neither its picture nor the tweezers are
  // needed, so nothing more is loaded.
  if (ReadKey(*this, OfficeKeyKey, "stuck") != "stuck") return;
  LoadPicture(*this, "scene139_key.png", KeyRect, KeyID);
  if (IsKey(*this, "1_Tweezers", "yes")) {
    TweezerSprite = LoadSprite(*this, "scene139_tweezers_sheet.png", Box(0.35, 0.3, 0.75, 0.85), 5, 5, 24,
                               TweezerAnimTime, TweezersID);
    // The sheet starts invisible; TakeOutKey fades it in.
    if (SpriteComponent* Tweezers = TweezerSprite.Get()) Tweezers->SetComponentAlpha(0.0);
  }
}

void Scene139::Scene139HandleInteraction(const std::string& ComponentID) {
  const std::optional<std::string> Item = GetSelectedItemString();
  if (ReadKey(*this, OfficeKeyKey, "stuck") == "stuck") {
    // An empty selection compares unequal to the item name, so no separate check is needed here.
    if (Item == "item_tweezers") {
      RemoveSelectedItem();
      TakeOutKey();
    } else if (Item) {
      AnimateMainLabelForBadItemUsage();
    } else if (ComponentID == HandleID) {
      ShowRemark(*this, "INGAMETEXT_14", 3.5, "It's locked.");
    } else {
      ShowRemark(*this, "INGAMETEXT_750", 3.5);
    }
    return;
  }
  if (IsKey(*this, HairPinKey, "placed")) {
    TransitionToScene(140);
  } else if (Item == "item_hairpin") {
    RemoveSelectedItem();
    // Stored before the transition, so later presses go straight to scene 140 without the item.
    WriteKey(*this, HairPinKey, "placed");
    TransitionToScene(140);
  } else {
    ShowRemark(*this, "INGAMETEXT_751", 3.5);
  }
}

void Scene139::TakeOutKey() {
  bManuallyLockScene = true;
  LockSceneTransition();
  // Stored before the animation runs, so a game left halfway finds the key out, and the handler
  // already treats the lock as empty.
  WriteKey(*this, OfficeKeyKey, "out");
  FadeComponent(*this, TweezersID, 1.0, 0.45);
  AfterDelay(*this, 0.125, [this] { StartTweezerAnim(); });
  AfterDelay(*this, 0.45, [this] { PlayTakeOutKeySound(); });
}

void Scene139::StartTweezerAnim() {
  if (SpriteComponent* Tweezers = TweezerSprite.Get()) Tweezers->PlayAnim();
  FadeComponent(*this, KeyID, 0.0, 0.85);
  // This is 0.8 * 1.4 = 1.12 seconds, by which time the key's fade of 0.85 seconds is over and
  // FadeOutTweezer can remove its picture.
  AfterDelay(*this, 0.8 * TweezerAnimTime, [this] { FadeOutTweezer(); });
}

void Scene139::PlayTakeOutKeySound() { PlaySound("sfx_item_takecard_01", 0.25, false, 0.0, 1.4); }

void Scene139::FadeOutTweezer() {
  if (DoesComponentExistByName(KeyID)) RemoveComponentByName(KeyID);
  const double FadeTime = 0.2 * TweezerAnimTime;
  FadeComponent(*this, TweezersID, 0.0, FadeTime);
  AfterDelay(*this, FadeTime + 0.01, [this] { UnlockScene(); });
}

void Scene139::UnlockScene() {
  bManuallyLockScene = false;
  UnlockSceneTransition();
}
