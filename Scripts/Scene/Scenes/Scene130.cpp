/*
 * Runs the opening on three stored keys: the light, the pipe and the compass. Ready rebuilds the
 * view from them, and a tap on the opening goes through Scene130Pipe, which picks lighting,
 * pouring or taking from the same keys. Lighting and pouring lock the exits and start a fade, and
 * OnTweenComplete releases the lock when that fade ends. Without the battery it instead hands each
 * finished fade to FlickerLightOff, which starts the next one until its steps run out. The light
 * and pipe keys change when an action starts, so they can be ahead of the picture.
 */
#include "Scripts/Scene/Scenes/Scene130.h"

#include <array>
#include <optional>
#include <utility>

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/Act3IndoorRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// The water, the ripple and the item target share the opening's rectangle.
const Vector4QVL OpeningBox = room::Box(0.3, 0.25, 0.7, 0.85);
const Vector4QVL LightBox = room::Box(0.15, 0.1, 0.85, 0.95);
const Vector4QVL CompassBox = room::Box(0.44, 0.45, 0.56, 0.62);

// The flicker-out's steps as (alpha, seconds) before the room's multipliers.
constexpr std::array<std::pair<double, double>, 8> LightOffSteps = {{
    {0.6, 0.05}, {0.2, 0.15}, {0.65, 0.075}, {0.4, 0.1}, {0.1, 0.15}, {0.8, 0.15}, {0.85, 0.1}, {0.0, 0.15}}};

// Both values leave the view unlit: "no" before the first try, "off" once the flashlight has been
// tried without the battery.
bool IsDark(const std::string& Light) { return Light == "no" || Light == "off"; }

}  // namespace

Scene130::Scene130() {
  SceneNum = 130;
  BackSceneNum = 126;
}

void Scene130::Ready() {
  BaseAct3InteriorScenes::Ready();
  room::LoadItemTarget(*this, OpeningBox, room::Bind(this, &Scene130::Scene130Pipe), "Scene130Pipe");
  FlashlightOnImage = room::LoadPicture(*this, "scene130_lighton.png", LightBox, "lighton");
  // The item target and the light's picture exist even in the dark, since a later tap needs both.
  // The water needs no check here, as pouring is reached only with the light at "yes".
  if (IsDark(room::ReadKey(*this, "3_PipeFlashlight"))) {
    room::SetAlpha(*this, "lighton", 0.0);
    return;
  }
  act3indoor::SwitchFlashlight(*this, true);
  if (!room::IsKey(*this, "3_WashroomPipe", "filled")) return;
  room::LoadPicture(*this, "scene130_water_up.png", OpeningBox, "water_up");
  // Once the compass is taken, the raised water is still shown, but without compass or ripple.
  if (!room::IsKey(*this, "3_Compass", "no")) return;
  room::LoadPicture(*this, "scene130_compass.png", CompassBox, "compass");
  LoadRippleSprite();
}

void Scene130::LoadRippleSprite() {
  RippleSprite = room::LoadSprite(*this, "scene130_ripple_sheet.png", OpeningBox, 4, 6, 24, SpriteAnimTime,
                                  "ripplesprite");
  // Loaded unseen; TakeCompass fades it in and starts its animation.
  room::SetAlpha(*this, "ripplesprite", 0.0);
}

void Scene130::Scene130Pipe(const std::string& /*ComponentID*/) {
  // The flicker-out takes no second use of the opening: the flashlight used again, with the battery
  // put in meanwhile, would have the flicker go on over the light that stays on.
  if (bIsAnimatingLightOff || room::IsKey(*this, "3_Compass", "yes")) return;
  const std::string Light = room::ReadKey(*this, "3_PipeFlashlight");
  if (IsDark(Light)) {
    const std::optional<std::string> Item = GetSelectedItemString();
    if (!Item) {
      if (Light == "off") {
        room::ShowRemark(*this, "INGAMETEXT_10", 3.5, "My flashlight is dead. It needs a new battery.");
      } else {
        room::ShowRemark(*this, "INGAMETEXT_124", 3.5, "It's too dark down there to see anything.");
      }
    } else if (*Item == "item_flashlight_on" || *Item == "item_flashlight_off") {
      // The battery is checked first, so it also revives a light at "off". Without it, "no" allows
      // the one flicker, and "off" leaves just the remark.
      if (room::IsKey(*this, "3_Battery", "combined")) {
        TurnOnFlashlight(true);
      } else if (Light == "no") {
        TurnOnFlashlight(false);
      } else {
        room::ShowRemark(*this, "INGAMETEXT_10", 3.5, "My flashlight is dead. It needs a new battery.");
      }
    } else {
      AnimateMainLabelForBadItemUsage();
    }
    return;
  }
  if (Light != "yes") return;
  const std::string Pipe = room::ReadKey(*this, "3_WashroomPipe");
  // "filled" is already stored while the water rises, so the compass can be taken before the fade
  // ends.
  if (Pipe == "filled") {
    TakeCompass();
  } else if (Pipe == "removed") {
    PourIntoOpening();
  }
}

void Scene130::TakeCompass() {
  const bool bTaken = room::TakeItem(*this, {.ItemName = "item_compass",
                                             .RemoveIDs = {"compass"},
                                             .Key = "3_Compass",
                                             .SoundName = "sfx_item_takefromwater_01",
                                             .Volume = 0.5,
                                             .RemarkKey = "INGAMETEXT_668",
                                             .RemarkSeconds = 3.9,
                                             .RemarkEnglish = "A compass! It was hidden in the pipe all along."});
  if (!bTaken) return;
  // Taken while the water still rises, there is no ripple yet, and none follows.
  if (SpriteComponent* Ripple = RippleSprite.Get()) {
    room::FadeComponent(*this, "ripplesprite", 1.0, 0.45);
    Ripple->PlayAnim();
  }
  UpdateObjectiveText(false);
}

void Scene130::PourIntoOpening() {
  switch (room::OfferedItem(*this, "item_wateringcanfull")) {
    case room::ItemOffer::None:
      room::ShowRemark(*this, "INGAMETEXT_747", 3.5);
      return;
    case room::ItemOffer::Wrong:
      return;
    case room::ItemOffer::Right:
      break;
  }
  RaiseWater();
  RemoveSelectedItem();
  PlaySound("sfx_misc_waterpour_02", 0.25);
  room::WriteKey(*this, "3_WashroomPipe", "filled");
}

void Scene130::RaiseWater() {
  // Nobody leaves before the water has risen; the end of its fade lets go again.
  LockSceneTransition();
  room::LoadPicture(*this, "scene130_water_up.png", OpeningBox, "water_up", 0.0);
  room::LoadPicture(*this, "scene130_compass.png", CompassBox, "compass", 0.0);
  for (const char* ID : {"water_up", "compass"}) {
    room::FadeComponentEased(*this, ID, 1.0, 0.75, platform::TweenCurve::Quad, platform::TweenEase::InOut);
  }
}

// The lock taken here is released by OnTweenComplete for a lasting light, and by FlickerLightOff
// after its last step for a dying one.
void Scene130::TurnOnFlashlight(bool bShouldRemainOn) {
  PlaySound("sfx_puzzle_button_21", 0.2);
  LockSceneTransition();
  room::ReplaceItem(*this, "item_flashlight_off", "item_flashlight_on");
  if (bShouldRemainOn) {
    room::WriteKey(*this, "3_PipeFlashlight", "yes");
    room::FadeComponent(*this, "lighton", 1.0, 0.5);
    return;
  }
  room::WriteKey(*this, "3_PipeFlashlight", "off");
  // Rises to 0.65 * 0.65 = 0.4225 alpha in 0.5 * 1.1 = 0.55 seconds; the end of this fade starts
  // the flicker's first step.
  room::FadeComponentEased(*this, "lighton", 0.65 * AnimatingLightBrightnessMult, 0.5 * AnimatingLightAnimMult,
                           platform::TweenCurve::Quad, platform::TweenEase::InOut);
  bIsAnimatingLightOff = true;
}

// Takes one step per finished fade. The index moves on before the fade starts, so the next end
// finds the next step: step 0 goes to 0.6 * 0.65 = 0.39 alpha in 0.055 seconds. After eight steps
// the index is 8, and the ninth call swaps the item back and lets the room go.
void Scene130::FlickerLightOff() {
  if (AnimatingLightOffInt < static_cast<int>(LightOffSteps.size())) {
    const auto [Alpha, Seconds] = LightOffSteps[static_cast<size_t>(AnimatingLightOffInt)];
    ++AnimatingLightOffInt;
    room::FadeComponentEased(*this, "lighton", Alpha * AnimatingLightBrightnessMult, Seconds * AnimatingLightAnimMult,
                             platform::TweenCurve::Quad, platform::TweenEase::InOut);
    return;
  }
  // The battery is flat: the light is gone and the flashlight is off.
  room::ReplaceItem(*this, "item_flashlight_on", "item_flashlight_off");
  AnimatingLightOffInt = 0;
  bIsAnimatingLightOff = false;
  UnlockSceneTransition();
}

void Scene130::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3InteriorScenes::OnTweenComplete(Obj, Key);
  if (room::IsFadeEndOf(Obj, Key, "lighton")) {
    // The flag tells the two uses of this fade apart: an ended step of the flicker must not
    // release the lock early.
    if (bIsAnimatingLightOff) {
      FlickerLightOff();
    } else {
      UnlockSceneTransition();
    }
  } else if (room::IsFadeEndOf(Obj, Key, "water_up")) {
    UnlockSceneTransition();
    if (room::IsKey(*this, "3_Compass", "no")) LoadRippleSprite();
  }
}
