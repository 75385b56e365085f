/*
 * Two stored keys steer the drain: "2_StormDrainFlashlight" tells whether it is lit, and
 * "2_GiftShopKey" goes from "stuck" to "no" once the key has been pulled up. KeyBottom leads to
 * LightDrain while it is dark and, once lit, to Grapple if a dart on a string is selected. Grapple
 * locks the scene and works through timed callbacks, the last of which, EndOfAnim, unlocks it and
 * puts the key at the top for KeyTop to collect. Ready and the leave step switch the flashlight
 * item on and off around a visit to the lit drain.
 */
#include "Scripts/Scene/Scenes/Scene86.h"

#include <optional>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL DrainBox = room::Box(0.3, 0.35, 0.7, 0.85);
const Vector4QVL KeyBottomBox = room::Box(0.46, 0.62, 0.54, 0.7);
const Vector4QVL KeyTopBox = room::Box(0.45, 0.3, 0.55, 0.4);

bool Contains(const std::string& Text, const char* Part) { return Text.find(Part) != std::string::npos; }

// The colour of a dart's item name picks its sheet.
const char* DartColour(const std::string& DartItem) {
  if (Contains(DartItem, "green")) return "green";
  if (Contains(DartItem, "red")) return "red";
  return "blue";
}

// The click is tied to the swap, so nothing sounds when ReplaceItem reports none.
void SwitchFlashlight(BaseGameScene& Scene, const char* From, const char* To) {
  if (room::ReplaceItem(Scene, From, To)) Scene.PlaySound("sfx_puzzle_button_21", 0.2);
}

}  // namespace

Scene86::Scene86() {
  SceneNum = 86;
  BackSceneNum = 82;
  bShouldAutoLoadImage = false;
}

bool Scene86::IsLit() const { return room::IsKey(*this, "2_StormDrainFlashlight", "yes"); }

void Scene86::Ready() {
  BaseAct2ExteriorScenes::Ready();
  room::MarkSeen(*this, "2_StormDrainSeen");
  const bool bLit = IsLit();
  if (bLit) {
    SwitchFlashlight(*this, "item_flashlight_off", "item_flashlight_on");
    room::LoadBasePicture(*this, "scene86_lightson.png", "Base_lightson");
  } else {
    room::LoadBasePicture(*this, "scene86.png");
  }
  const std::string Key = room::ReadKey(*this, "2_GiftShopKey");
  if (Key == "stuck") {
    // In the dark the key is not drawn, but the drain area is loaded all the same, because
    // lighting the drain starts with a tap on it.
    if (bLit) room::LoadPicture(*this, "scene86_key_bottom.png", KeyBottomBox, "key_bottom");
    room::LoadItemTarget(*this, DrainBox, room::Bind(this, &Scene86::KeyBottom), "KeyBottom");
  } else if (Key == "no") {
    // Here "no" means pulled up but not yet taken, so a player who left the key at the top finds
    // it there again.
    LoadKeyTop();
  }
}

// The flashlight only; the fade-out marks the room as leaving.
void Scene86::ExecuteOnLeaveScene() {
  if (IsLit()) SwitchFlashlight(*this, "item_flashlight_on", "item_flashlight_off");
}

void Scene86::KeyBottom(const std::string& /*ComponentID*/) {
  // The area stays after the grapple and then does nothing.
  if (!room::IsKey(*this, "2_GiftShopKey", "stuck")) return;
  const std::optional<std::string> Selected = GetSelectedItemString();
  if (!IsLit()) {
    if (Selected == "item_flashlight_off" || Selected == "item_flashlight_on") {
      LightDrain();
    } else {
      // Everything else, a dart on a string too, meets a dark drain.
      room::ShowRemark(*this, "INGAMETEXT_796", 4.2);
    }
    return;
  }
  // The order of these tests matters: "item_dart_string" also contains "item_dart_", so the joined
  // dart must be tested first or it would get the remark meant for a single part.
  if (!Selected) {
    room::ShowRemark(*this, "INGAMETEXT_797", 4.5);
  } else if (Contains(*Selected, "item_dart_string")) {
    Grapple(*Selected);
  } else if (Contains(*Selected, "item_dart_") || Contains(*Selected, "item_string")) {
    room::ShowRemark(*this, "INGAMETEXT_798", 3.9);
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

void Scene86::LightDrain() {
  // The lit pictures come in above the dark drain, which stays beneath them.
  room::LoadBasePicture(*this, "scene86_lightson.png", "Base_lightson");
  room::SetAlpha(*this, "Base_lightson", 0.0);
  room::LoadPicture(*this, "scene86_key_bottom.png", KeyBottomBox, "key_bottom", 0.0);
  room::FadeComponent(*this, "Base_lightson", 1.0, LightFadeTime);
  room::FadeComponent(*this, "key_bottom", 1.0, LightFadeTime);
  room::WriteKey(*this, "2_StormDrainFlashlight", "yes");
  SwitchFlashlight(*this, "item_flashlight_off", "item_flashlight_on");
}

void Scene86::Grapple(const std::string& DartItem) {
  // An item name with "red" in it gives "scene86_reddart_sheet.png".
  const std::string Sheet = std::string("scene86_") + DartColour(DartItem) + "dart_sheet.png";
  RemoveSelectedItem();
  bManuallyLockScene = true;
  if (SpriteComponent* Sprite = room::LoadSprite(*this, Sheet, DrainBox, 5, 3, 15, AnimTime, "dartspritesheet").Get()) {
    Sprite->PlayAnim();
    Sprite->SetComponentAlpha(0.0);
  }
  PlaySound("sfx_action_grapple_01", 0.35);
  // Stored while the animation still runs: a game left now comes back with the key at the top, and
  // KeyBottom ignores further taps.
  room::WriteKey(*this, "2_GiftShopKey", "no");
  room::FadeComponent(*this, "dartspritesheet", 1.0, SpriteFadeInTime);
  // The key in the drain stays until the sprite has faded in fully, so it does not vanish early.
  room::AfterDelay(*this, SpriteFadeInTime, [this] { room::RemoveComponents(*this, {"key_bottom"}); });
  // This sound and the end are set as shares of AnimTime, so they keep their places if the length
  // changes.
  room::AfterDelay(*this, KeyDropSoundShare * AnimTime, [this] { PlaySound("sfx_item_takekeys_03", 0.35); });
  room::AfterDelay(*this, EndOfAnimShare * AnimTime, [this] { EndOfAnim(); });
}

void Scene86::EndOfAnim() {
  bManuallyLockScene = false;
  room::RemoveComponents(*this, {"dartspritesheet"});
  LoadKeyTop();
}

// Ready and EndOfAnim both use this, so the key is the same after a return as after the animation.
void Scene86::LoadKeyTop() {
  room::LoadPicture(*this, "scene86_key_top.png", KeyTopBox, "key_top");
  room::LoadHotspot(*this, KeyTopBox, room::Bind(this, &Scene86::KeyTop), "KeyTop");
}

void Scene86::KeyTop(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "2_GiftShopKey", "no")) return;
  // "KeyTop" is the hotspot and "key_top" the picture; the names differ only in spelling, and both
  // are removed.
  room::TakeItem(*this, {.ItemName = "item_giftshopkey",
                         .RemoveIDs = {"KeyTop", "key_top"},
                         .Key = "2_GiftShopKey",
                         .SoundName = "sfx_item_takekeys_01",
                         .Volume = 0.5,
                         .RemarkKey = "INGAMETEXT_575",
                         .RemarkEnglish = "The key to the gift shop. Got it!"});
}
