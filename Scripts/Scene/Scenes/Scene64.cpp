/*
 * Sets up a hall whose sign, gemstones, furnace and shop door follow the saved state, with exits
 * to scenes 65, 66 and 68. Beside that runs an endless dust loop: ScheduleDustCloud waits a random
 * time, PlayDustCloud plays the sheet and schedules the next wait. Ready starts the loop last,
 * once the sheet is loaded.
 */
#include "Scripts/Scene/Scenes/Scene64.h"

#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Scene/Scenes/Act2GroundsRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// Six groups of four numbers, the second and fourth of each written as a reciprocal. To change one
// of those, edit the divisor and keep the "1.0 /".
const act2grounds::GemstoneSettings Gemstones = {
    0.560, 1.0 / 0.575, 0.450, 1.0 / 0.475, 0.580, 1.0 / 0.595, 0.450, 1.0 / 0.475,
    0.600, 1.0 / 0.615, 0.450, 1.0 / 0.475, 0.560, 1.0 / 0.575, 0.490, 1.0 / 0.515,
    0.580, 1.0 / 0.595, 0.490, 1.0 / 0.515, 0.600, 1.0 / 0.615, 0.490, 1.0 / 0.515};
const Vector4QVL FurnaceBox = room::Box(0.05, 0.35, 0.22, 0.85);
const Vector4QVL TopazBox = room::Box(0.11, 0.66, 0.15, 0.71);
const Vector4QVL DoorBox = room::Box(0.32, 0.25, 0.48, 0.85);
const Vector4QVL DisplayBox = room::Box(0.53, 0.38, 0.65, 0.62);

}  // namespace

Scene64::Scene64() {
  SceneNum = 64;
  BackSceneNum = 61;
}

void Scene64::Ready() {
  BaseAct2InteriorScenes::Ready();
  // The English sign is part of the base picture.
  if (!room::IsEnglish(*this)) {
    room::LoadPicture(*this, "scene64_sign_" + room::GetLanguageName(*this) + ".png", room::Box(0.33, 0.12, 0.47, 0.2),
                      "giftshopsign");
  }
  act2grounds::LoadPlacedGemstones(*this, Gemstones);
  LoadFurnace();
  if (room::IsKey(*this, "2_GiftShopDoor", "open")) {
    room::LoadPicture(*this, "scene64_giftshopdoor_open.png", DoorBox, "giftshopdoor_open");
  } else {
    room::LoadPicture(*this, "scene64_giftshopdoor_closed.png", DoorBox, "giftshopdoor_closed");
  }
  // The furnace and display exits do not depend on any key; the close-ups deal with the state
  // themselves.
  room::LoadExit(*this, FurnaceBox, 65, "Scene64To65");
  room::LoadExit(*this, DisplayBox, 66, "Scene64To66");
  room::LoadExit(*this, room::Box(0.75, 0.2, 0.95, 0.9), 68, "Scene64To68");
  room::LoadLamp(*this, "scene64_light1.png", room::Box(0.1, 0.0, 0.2, 0.08), "light1", 0.945);
  room::LoadLamp(*this, "scene64_light2.png", room::Box(0.3, 0.0, 0.4, 0.08), "light2", 0.945);
  room::LoadLamp(*this, "scene64_light3.png", room::Box(0.55, 0.0, 0.65, 0.08), "light3", 0.955);
  room::LoadLamp(*this, "scene64_light4.png", room::Box(0.8, 0.0, 0.9, 0.08), "light4", 0.955);
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    DustSheet = Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene64_dust_sheet.png",
                                                   room::Box(0.25, 0.45, 0.75, 1.0), 10, 7, 70, 3.0, this, "dustsheet");
    if (SpriteComponent* Dust = DustSheet.Get()) Dust->SetComponentAlpha(0.65);
  }
  // The first wait is a quarter of the later ones: 6.5 * 0.25 = 1.625 to 9.5 * 0.25 = 2.375
  // seconds, so a cloud shows soon after the player arrives.
  ScheduleDustCloud(DustWaitMin * FirstDustShare, DustWaitMax * FirstDustShare);
}

// Picks one furnace picture from 2_Furnace and, while that is "closed", from 2_FurnaceHandle. The
// handle key no longer matters once the furnace is open, and the topaz appears only in the open
// furnace while 2_Gemstone6 is still "no".
void Scene64::LoadFurnace() {
  // A damaged value is neither, and shows the last branch: the open furnace.
  if (room::IsKey(*this, "2_Furnace", "closed")) {
    if (room::IsKey(*this, "2_FurnaceHandle", "placed")) {
      room::LoadPicture(*this, "scene64_furnacehandle.png", FurnaceBox, "furnacehandle");
    } else {
      room::LoadPicture(*this, "scene64_furnace_closed.png", FurnaceBox, "furnace_closed");
    }
  } else {
    room::LoadPicture(*this, "scene64_furnace_open.png", FurnaceBox, "furnace_open");
    if (room::IsKey(*this, "2_Gemstone6", "no")) room::LoadPicture(*this, "scene64_topaz.png", TopazBox, "topaz");
  }
}

void Scene64::ScheduleDustCloud(double WaitMin, double WaitMax) {
  // The wait is drawn anew for each cloud, so the clouds do not fall into a fixed rhythm.
  room::AfterDelay(*this, platform::Random::Global().Real(WaitMin, WaitMax), [this] { PlayDustCloud(); });
}

void Scene64::PlayDustCloud() {
  // Without a sheet the animation is skipped, but the next wait is still scheduled.
  if (SpriteComponent* Dust = DustSheet.Get()) Dust->PlayAnim();
  ScheduleDustCloud(DustWaitMin, DustWaitMax);
}
