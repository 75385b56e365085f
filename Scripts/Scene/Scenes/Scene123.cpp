/*
 * Runs the washbasin close-up from three saved keys: the can, the hose and the pipe puzzle. Ready
 * rebuilds the pictures that the can and hose keys call for. A handle tap starts a chain of
 * delayed calls that opens the handles, closes them and releases the handle lock; with the pipes
 * solved it can also run the water or fill the can. Filling holds a second lock until the fade of
 * the water picture ends in OnTweenComplete. A tap on the basin places the can or the hose, or
 * takes the full can.
 */
#include "Scripts/Scene/Scenes/Scene123.h"

#include <optional>

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// Each reflection keeps the left and right edges of its object and differs only in height, so a
// box moved sideways needs its mirror box moved too.
const Vector4QVL Handle1Box = room::Box(0.36, 0.5, 0.43, 0.58);
const Vector4QVL Handle2Box = room::Box(0.57, 0.5, 0.64, 0.58);
const Vector4QVL Handle1MirrorBox = room::Box(0.36, 0.3, 0.43, 0.38);
const Vector4QVL Handle2MirrorBox = room::Box(0.57, 0.3, 0.64, 0.38);
const Vector4QVL StreamBox = room::Box(0.47, 0.52, 0.53, 0.75);
const Vector4QVL MirrorStreamBox = room::Box(0.47, 0.2, 0.53, 0.36);
const Vector4QVL SplashBox = room::Box(0.42, 0.68, 0.58, 0.8);
const Vector4QVL CanBox = room::Box(0.4, 0.6, 0.62, 0.9);
const Vector4QVL CanMirrorBox = room::Box(0.4, 0.1, 0.62, 0.3);
const Vector4QVL HoseBox = room::Box(0.44, 0.5, 0.58, 0.78);
const Vector4QVL HoseMirrorBox = room::Box(0.44, 0.22, 0.58, 0.36);
// Lies inside CanBox, so the water appears within the can's picture.
const Vector4QVL WaterBox = room::Box(0.45, 0.62, 0.57, 0.68);

const std::vector<std::string> SqueakSounds = {"sfx_misc_squeakyhandle_01", "sfx_misc_squeakyhandle_02",
                                               "sfx_misc_squeakyhandle_03", "sfx_misc_squeakyhandle_04"};
constexpr double SqueakSpacing = 0.265;

}  // namespace

Scene123::Scene123() {
  SceneNum = 123;
  BackSceneNum = 122;
}

void Scene123::Ready() {
  BaseAct3InteriorScenes::Ready();
  LoadAnimatedComponents();
  const bool bHosePlaced = room::IsKey(*this, "3_Hose", "placed");
  const std::string Can = room::ReadKey(*this, "3_WateringCan");
  if (Can == "placed" || Can == "filled") {
    LoadCanPictures(bHosePlaced);
    // No fade is started for a can that was filled earlier, so no lock is set and none has to be
    // released.
    if (bHosePlaced && Can == "filled") room::LoadPicture(*this, "scene123_water.png", WaterBox, "water");
  } else if (bHosePlaced) {
    LoadHosePictures();
  }
  room::LoadHotspot(*this, Handle1Box, room::Bind(this, &Scene123::Scene123Handle), "Scene123Handle1");
  room::LoadHotspot(*this, Handle2Box, room::Bind(this, &Scene123::Scene123Handle), "Scene123Handle2");
  room::LoadItemTarget(*this, room::Box(0.3, 0.6, 0.5, 0.85), room::Bind(this, &Scene123::Scene123Sink),
                       "Scene123Sink1");
  room::LoadItemTarget(*this, room::Box(0.5, 0.6, 0.7, 0.85), room::Bind(this, &Scene123::Scene123Sink),
                       "Scene123Sink2");
}

void Scene123::LoadHandleSprite(platform::Ref<SpriteComponent>& Member, const std::string& Stem,
                                const std::string& ID, bool bRaised) {
  // The ID picks the box. Anything but the first three IDs lands on the second handle's
  // reflection, so another handle would need its own case here.
  const Vector4QVL& Where = ID == "Dial1Sprite"         ? Handle1Box
                            : ID == "Dial2Sprite"       ? Handle2Box
                            : ID == "Dial1MirrorSprite" ? Handle1MirrorBox
                                                        : Handle2MirrorBox;
  Member = room::LoadSprite(*this, Stem + "_sheet.png", Where, 8, 1, 8, SpriteAnimTime, ID);
  if (SpriteComponent* Sprite = Member.Get(); Sprite != nullptr && bRaised) Sprite->RaiseComponent();
}

void Scene123::LoadAnimatedComponents() {
  LoadHandleSprite(Dial1MirrorSprite, "scene123_handle1_mirror", "Dial1MirrorSprite", true);
  LoadHandleSprite(Dial1Sprite, "scene123_handle1", "Dial1Sprite", false);
  LoadHandleSprite(Dial2MirrorSprite, "scene123_handle2_mirror", "Dial2MirrorSprite", true);
  // Starts invisible: the stream's reflection is a still picture that PlayWaterAnim fades in and
  // EndWaterAnim fades out.
  WaterStreamMirror = room::LoadPicture(*this, "scene123_mirrorstream.png", MirrorStreamBox, "mirrorstream", 0.0);
  LoadHandleSprite(Dial2Sprite, "scene123_handle2", "Dial2Sprite", false);
  WaterStream = room::LoadSprite(*this, "scene123_waterstream_sheet.png", StreamBox, 35, 3, 103, WaterAnimTime,
                                 "WaterStream");
  if (SpriteComponent* Stream = WaterStream.Get()) {
    Stream->SetComponentAlpha(0.95);
    Stream->RaiseComponent();
  }
  WaterSplash = room::LoadSprite(*this, "scene123_watersplash_sheet.png", SplashBox, 5, 10, 50, WaterSplashAnimTime,
                                 "WaterSplash");
  if (SpriteComponent* Splash = WaterSplash.Get()) {
    Splash->SetComponentAlpha(0.85);
    Splash->RaiseComponent();
  }
}

void Scene123::LoadCanPictures(bool bWithHose) {
  room::LoadPicture(*this, "scene123_wateringcan.png", CanBox, "wateringcan");
  room::LoadPicture(*this, "scene123_wateringcan_mirror.png", CanMirrorBox, "wateringcan_mirror");
  if (!bWithHose) return;
  room::LoadPicture(*this, "scene123_wateringcanhose_mirror.png", CanMirrorBox, "wateringcanhose_mirror");
  room::LoadPicture(*this, "scene123_wateringcanhose.png", CanBox, "wateringcanhose");
}

void Scene123::LoadHosePictures() {
  room::LoadPicture(*this, "scene123_hose.png", HoseBox, "hose");
  room::LoadPicture(*this, "scene123_hosemirror.png", HoseMirrorBox, "hosemirror");
}

void Scene123::Scene123Handle(const std::string& /*ComponentID*/) {
  // Refused for the whole turn: 2.5 s until the handles start to close plus 0.7 s for closing, 3.2
  // s in all. A second tap within that time would start another chain of delayed calls on top of
  // the first.
  if (bLockSceneHandles) return;
  const std::string Can = room::ReadKey(*this, "3_WateringCan");
  // A can that is full, or was taken away full, needs no more water, so the handles stay still and
  // no lock is set.
  if (Can == "filled" || Can == "yes_2") {
    room::ShowRemark(*this, "INGAMETEXT_742", 3.9);
    return;
  }
  TurnHandlesOn();
  bLockSceneHandles = true;
  const bool bHosePlaced = room::IsKey(*this, "3_Hose", "placed");
  if (room::IsKey(*this, "3_PipePuzzle", "solved")) {
    // The can fills only when it stands in the basin with the hose fixed. Without the hose the
    // water runs freely, whether the can is there or not.
    if (Can == "placed" && bHosePlaced) {
      StartFilling();
    } else if (!bHosePlaced) {
      // The stream starts at 0.4 s and lasts 2.8 s, so it ends at 3.2 s, just as the handles
      // unlock. The splash begins 0.48 s after the stream.
      room::AfterDelay(*this, WaterStartDelay, [this] { PlayWaterAnim(); });
      room::AfterDelay(*this, SplashStartDelay, [this] { PlayWaterSplashAnim(); });
    }
    return;
  }
  // The remark comes once per scene object, as the flag is not cleared; later dry turns only move
  // the handles. Its 2.25 s delay puts it just before they turn back at 2.5 s.
  if (bDidAnimateLabelForWaterOff) return;
  bDidAnimateLabelForWaterOff = true;
  room::AfterDelay(*this, WaterOffRemarkDelay, [this] { AnimateLabelForWaterOff(); });
}

void Scene123::PlayHandles(bool bForward, double Pitch) {
  for (platform::Ref<SpriteComponent>* Handle : {&Dial1Sprite, &Dial1MirrorSprite, &Dial2Sprite, &Dial2MirrorSprite}) {
    if (SpriteComponent* Sprite = Handle->Get()) Sprite->PlayAnim("normal", bForward);
  }
  if (SoundController* Sounds = SoundControllerRef.Get()) {
    Sounds->PlaySoundSequence(SqueakSounds, SqueakSpacing, SqueakSpacing, true, 0.1, false, 0.0, Pitch);
  }
}

void Scene123::TurnHandlesOn() {
  PlayHandles(true, 1.0);
  // Counted from the start of the opening turn, so the handles stand open for 2.5 - 0.7 = 1.8 s.
  room::AfterDelay(*this, HandlesOpenTime, [this] { TurnHandlesOff(); });
}

void Scene123::TurnHandlesOff() {
  PlayHandles(false, 0.85);
  // The lock goes only after the closing turn has had its time, so a new tap can't cut it short.
  room::AfterDelay(*this, SpriteAnimTime, [this] { UnlockHandles(); });
}

void Scene123::UnlockHandles() { bLockSceneHandles = false; }

void Scene123::PlayWaterAnim() {
  if (SpriteComponent* Stream = WaterStream.Get()) Stream->PlayAnim();
  room::FadeComponent(*this, "mirrorstream", 0.65, 0.55);
  PlayWaterSound(1.0);
  // After 0.85 x 2.8 = 2.38 s the reflection begins to fade, while the last part of the stream
  // still plays.
  room::AfterDelay(*this, 0.85 * WaterAnimTime, [this] { EndWaterAnim(); });
}

void Scene123::PlayWaterSplashAnim() {
  if (SpriteComponent* Splash = WaterSplash.Get()) Splash->PlayAnim();
}

void Scene123::EndWaterAnim() { room::FadeComponent(*this, "mirrorstream", 0.0, 0.65); }

void Scene123::PlayWaterSound(double Multiplier) { PlaySound("sfx_misc_waterpour_01", 0.65 * Multiplier); }

void Scene123::PlayFillCanSound() { PlaySound("sfx_misc_waterpour_02", 0.2); }

void Scene123::AnimateLabelForWaterOff() { room::ShowRemark(*this, "INGAMETEXT_743", 3.5); }

void Scene123::StartFilling() {
  // Saved before the fade starts, so the can counts as full from here on and a rebuilt scene shows
  // the water at once. The lock set next keeps the basin from handing over the can while the water
  // still rises.
  room::WriteKey(*this, "3_WateringCan", "filled");
  bLockSceneInteraction = true;
  PlayWaterSound(0.5);
  room::AfterDelay(*this, 0.65, [this] { PlayFillCanSound(); });
  // OnTweenComplete finds this picture by the name "water", and the end of its fade is what frees
  // the basin and the scene change. Renaming it or dropping the fade would leave both locked.
  room::LoadPicture(*this, "scene123_water.png", WaterBox, "water", 0.0);
  room::FadeComponent(*this, "water", 1.0, FillTime);
  LockSceneTransition();
}

void Scene123::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct3InteriorScenes::OnTweenComplete(Obj, Key);
  const BaseComponent* Water = GetComponentByName("water");
  // Other tweens can end here too, so only the fade of the water picture may release the locks.
  if (Water == nullptr || !room::IsFadeEndOf(Obj, Key, Water->GetName())) return;
  bLockSceneInteraction = false;
  UnlockSceneTransition();
}

void Scene123::Scene123Sink(const std::string& /*ComponentID*/) {
  if (bLockSceneInteraction) return;
  const std::optional<std::string> Item = GetSelectedItemString();
  const bool bHosePlaced = room::IsKey(*this, "3_Hose", "placed");
  const std::string Can = room::ReadKey(*this, "3_WateringCan");
  // With no item selected a tap takes the full can or gives a hint. A selected item other than the
  // empty can or the hose does nothing.
  if (!Item) {
    if (Can == "filled") {
      PlaySound("sfx_item_metal_06", 0.8);
      room::PickUp FullCan;
      FullCan.ItemName = "item_wateringcanfull";
      // Everything that belongs to the can goes with it, reflections and water included. The new
      // key value also makes later handle taps end in a remark. If TakeItem returns false, neither
      // the remark nor the hose pictures follow.
      FullCan.RemoveIDs = {"water", "wateringcan", "wateringcan_mirror", "wateringcanhose_mirror", "wateringcanhose"};
      FullCan.Key = "3_WateringCan";
      FullCan.KeyValue = "yes_2";
      if (!room::TakeItem(*this, FullCan)) return;
      room::ShowEnglishOnlyRemark(*this, "The can is full. Time to find where this water should go.", 3.5);
      // The hose stays fixed to the tap.
      LoadHosePictures();
    } else if (Can == "placed") {
      room::ShowRemark(*this, bHosePlaced ? "INGAMETEXT_744" : "INGAMETEXT_745", 3.5);
    }
    return;
  }
  if (*Item == "item_wateringcan") {
    // The pictures of the hose alone give way to those of the can with the hose, so the hose isn't
    // shown twice.
    if (bHosePlaced) room::RemoveComponents(*this, {"hose", "hosemirror"});
    LoadCanPictures(bHosePlaced);
    RemoveSelectedItem();
    room::WriteKey(*this, "3_WateringCan", "placed");
    PlaySound("sfx_item_metal_03", 0.65);
  } else if (*Item == "item_hose") {
    // What a turn does is settled when the handle is tapped; a hose fixed midway would meet water
    // already running freely and would not start the filling.
    if (bLockSceneHandles) return;
    // The can's own pictures are already there, so only the hose pictures are added over the same
    // boxes.
    if (Can == "placed") {
      room::LoadPicture(*this, "scene123_wateringcanhose_mirror.png", CanMirrorBox, "wateringcanhose_mirror");
      room::LoadPicture(*this, "scene123_wateringcanhose.png", CanBox, "wateringcanhose");
    } else {
      LoadHosePictures();
    }
    RemoveSelectedItem();
    room::WriteKey(*this, "3_Hose", "placed");
    PlaySound("sfx_action_screw_16", 0.35);
  }
}
