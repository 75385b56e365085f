/*
 * Runs a two-step pick-up: a tap on the hatch fades in the open picture and the battery, and a
 * second tap takes the battery. The keys 3_Zapper and 3_Battery hold the progress, and Ready
 * rebuilds the view from them. Scene108Hatch locks transitions, and OnTweenComplete releases them
 * when the battery's fade ends.
 */
#include "Scripts/Scene/Scenes/Scene108.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

const Vector4QVL BatteryBox = room::Box(0.45, 0.45, 0.55, 0.55);

}  // namespace

Scene108::Scene108() {
  SceneNum = 108;
  BackSceneNum = 105;
}

void Scene108::Ready() {
  BaseAct3ExteriorScenes::Ready();
  ZapperOpenImage = room::LoadPicture(*this, "scene108_open.png", room::Box(0.3, 0.25, 0.7, 0.65), "open");
  BatteryImage = room::LoadPicture(*this, "scene108_battery.png", BatteryBox, "battery");
  if (room::IsKey(*this, "3_Zapper", "open")) {
    room::SetAlpha(*this, "open", 1.0);
    // Both pictures are loaded whatever the keys say, and alpha 0 hides what is not to be seen
    // yet. The battery gets its hotspot here only while it is still to be taken.
    if (room::IsKey(*this, "3_Battery", "no")) {
      LoadBatteryArea();
      room::SetAlpha(*this, "battery", 1.0);
    } else {
      room::SetAlpha(*this, "battery", 0.0);
    }
    return;
  }
  room::LoadHotspot(*this, room::Box(0.35, 0.3, 0.65, 0.6), room::Bind(this, &Scene108::Scene108Hatch),
                    "Scene108Hatch");
  room::SetAlpha(*this, "open", 0.0);
  room::SetAlpha(*this, "battery", 0.0);
}

void Scene108::LoadBatteryArea() {
  room::LoadHotspot(*this, BatteryBox, room::Bind(this, &Scene108::Scene108Battery), "Scene108Battery");
}

// Exits stay refused until the battery has faded in.
void Scene108::Scene108Hatch(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene() || !room::IsKey(*this, "3_Zapper", "closed")) return;
  LockSceneTransition();
  room::AfterDelay(*this, HatchSoundDelay, [this] { PlayHatchSound(); });
  // The key changes before the fades run, so a second tap on the hatch fails the check for
  // "closed" above.
  room::WriteKey(*this, "3_Zapper", "open");
  room::FadeComponent(*this, "open", 1.0, ZapperFadeTime);
  room::FadeComponent(*this, "battery", 1.0, BatteryFadeTime);
  // The hatch's hotspot surrounds the battery's box, 0.35 to 0.65 against 0.45 to 0.55 across, so
  // it goes before the battery's own is loaded.
  room::RemoveComponents(*this, {"Scene108Hatch"});
  LoadBatteryArea();
}

void Scene108::PlayHatchSound() { PlaySound("sfx_latch_small_01", 0.4, false, 0.0, 0.9); }

void Scene108::Scene108Battery(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  if (!room::IsKey(*this, "3_Zapper", "open") || !room::IsKey(*this, "3_Battery", "no")) return;
  room::TakeItem(*this, {.ItemName = "item_battery",
                         .RemoveIDs = {"Scene108Battery", "battery"},
                         .Key = "3_Battery",
                         .SoundName = "sfx_item_takeequipment_09",
                         .Volume = 0.75,
                         .RemarkKey = "INGAMETEXT_505",
                         .RemarkSeconds = 3.8,
                         .RemarkEnglish = "The zapper's battery. It still seems to hold a charge."});
}

void Scene108::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3ExteriorScenes::OnTweenComplete(Obj, Key);
  // This fade lasts 0.25 s against 0.4 s for the open picture, so exits open again while that one
  // is still fading.
  if (room::IsFadeEndOf(Obj, Key, "battery") && DoesComponentExistByName("battery")) UnlockSceneTransition();
}
