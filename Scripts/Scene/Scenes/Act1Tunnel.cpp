/*
 * Provides the tunnel rooms with their light-dependent pictures, flashlight control, flickering
 * lamps, sparks, dust and archive sounds. The helpers keep no state of their own: they reach the
 * managers through the scene on each call, and where a manager is missing they log it and leave
 * that effect out, so the room still loads. Sparks are the one effect that keeps itself going,
 * with SparkStep scheduling its own next call until the scene prepares to leave.
 */
#include "Scripts/Scene/Scenes/Act1Tunnel.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;

namespace act1tunnel {

namespace {

constexpr const char* SparkID = "sparksheet";
constexpr double FirstSparkDelay = 1.0;
constexpr double MinSparkWait = 1.55;
constexpr double MaxSparkWait = 2.5;

// Logs and returns null when either the manager or the overlay is missing, so the start and stop
// calls below simply do nothing then.
FlashlightUI* RequireFlashlight(BaseGameScene& Scene) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  FlashlightUI* Flashlight = Interface != nullptr ? Interface->FlashlightUINode.Get() : nullptr;
  if (Flashlight == nullptr) Log::Line("ERROR: FlashlightUINode == null in " + Scene.GetName());
  return Flashlight;
}

void SparkStep(BaseGameScene& Scene, const Ref<SpriteComponent>& SparkRef, bool bSounding) {
  SpriteComponent* Spark = SparkRef.Get();
  // Tested at each step, because the scene may have begun to leave or the sprite may have gone
  // during the wait. Returning here schedules nothing more, which is how the chain ends.
  if (Scene.bPrepSceneForDeletion || Spark == nullptr) return;
  // The wait is drawn anew for each spark, so the rhythm stays uneven. It counts from the start of
  // this spark, not from the end of its animation.
  const double Wait = platform::Random::Global().Real(MinSparkWait, MaxSparkWait);
  if (bSounding) {
    const auto Which = static_cast<size_t>(platform::Random::Global().Index(std::size(SparkSounds)));
    Scene.PlaySound(SparkSounds[Which], 0.15);
  }
  Spark->PlayAnim();
  room::AfterDelay(Scene, Wait, [&Scene, SparkRef, bSounding] { SparkStep(Scene, SparkRef, bSounding); });
}

}  // namespace

// The fallback "yes" makes a game without the key count as lit; a stored value other than "yes"
// gives the dark set.
bool IsPowerOn(const BaseGameScene& Scene) { return room::ReadKey(Scene, "1_PowerOn", "yes") == "yes"; }

void LoadLitOrDarkBase(BaseGameScene& Scene, const std::string& Stem) {
  // The stem comes without ending or extension: "scene40_base" with the power off loads
  // "scene40_base_lightsoff.png". Both pictures must exist for each stem used.
  room::LoadBasePicture(Scene, Stem + (IsPowerOn(Scene) ? "_lightson.png" : "_lightsoff.png"));
}

void StartFlashlightFlicker(BaseGameScene& Scene) {
  if (FlashlightUI* Flashlight = RequireFlashlight(Scene)) Flashlight->StartFlickeringFlashlight();
}

void StopFlashlightFlicker(BaseGameScene& Scene) {
  if (FlashlightUI* Flashlight = RequireFlashlight(Scene)) Flashlight->StopFlickeringFlashlight();
}

void SwapFlashlight(BaseGameScene& Scene, const std::string& FromItem, const std::string& ToItem) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) {
    Log::Line("ERROR: InventoryUINode == null, " + Scene.GetName() + " cannot swap " + FromItem);
    return;
  }
  // The click depends on the inventory's answer, so a swap that did not take place stays silent.
  if (Inventory->ReplaceItemInInventory(FromItem, ToItem)) Scene.PlaySound("sfx_puzzle_button_21", 0.2);
}

void LoadLamp(BaseGameScene& Scene, const std::string& FileName, const Vector4QVL& Where, const std::string& ID,
              double Brightness) {
  ImageComponent* Lamp = room::LoadPicture(Scene, FileName, Where, ID).Get();
  if (Lamp == nullptr) return;
  // Set before the effect manager is looked up, so a lamp that cannot flicker still shows steadily
  // at its brightness.
  Lamp->SetComponentBrightness(Brightness);
  EffectManager* Effects = Scene.EffectManagerRef.Get();
  if (Effects == nullptr) {
    Log::Line("ERROR: EffectManagerRef == null, " + ID + " of " + Scene.GetName() + " does not flicker");
    return;
  }
  Effects->StartFlickeringImage(&Scene, Ref<platform::CanvasItem>(Lamp), 0.0, 1.0, 0.08, 0.15, 0.08);
}

void StartSparks(BaseGameScene& Scene, const Vector4QVL& Where, bool bSounding) {
  ComponentManager* Factory = Scene.ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + Scene.GetName() + " has no sparks");
    return;
  }
  // The plainer rendering has no additive blending: its sheet carries the glow in its alpha.
  const DeviceManager* Device = Scene.DeviceManagerRef.Get();
  // Without a device manager the scene is treated as not Android and gets the additive sheet.
  const bool bIsAndroid = Device != nullptr && Device->DeviceName == "Android";
  // The scene number picks the file: scene 40 loads "scene40_spark_alpha_sheet.png" on Android and
  // "scene40_spark_sheet.png" elsewhere. A room that calls this needs both sheets under its own
  // number.
  const std::string Sheet = "scene" + std::to_string(Scene.SceneNum) +
                            (bIsAndroid ? "_spark_alpha_sheet.png" : "_spark_sheet.png");
  const Ref<SpriteComponent> SparkRef = Factory->LoadSpriteFromConstraints(Scene.GetAssetPath() + Sheet, Where, 5, 4,
                                                                           20, 0.8, Ref<Base2D>(&Scene), SparkID);
  SpriteComponent* Spark = SparkRef.Get();
  if (Spark == nullptr) return;
  // Must follow the same test as the choice of sheet, since the sheet with the glow in its alpha
  // is made for normal blending.
  if (!bIsAndroid) Spark->SetBlendMode("add");
  // SparkStep sets its own pace after this. If it draws a wait of 2.0 s at the first spark, the
  // second comes 3.0 s after the load.
  room::AfterDelay(Scene, FirstSparkDelay, [&Scene, SparkRef, bSounding] { SparkStep(Scene, SparkRef, bSounding); });
}

void SpawnDust(BaseGameScene& Scene, const DustSettings& Settings) {
  AnimationManager* Animations = Scene.AnimationManagerRef.Get();
  if (Animations == nullptr) {
    Log::Line("ERROR: AnimationManagerRef == null, " + Scene.GetName() + " gets no " + Settings.Name);
    return;
  }
  DustParticleAnimationScene* Dust =
      Animations->LoadDustParticleAnimationScene(Settings.Name, Ref<Base2D>(&Scene), "main").Get();
  if (Dust == nullptr) return;
  // Tests whether a value was given, not what it is, so 0.0 is applied as well. Left unset, the
  // layer keeps its own alpha, while the fields below are overwritten even when the caller did not
  // set them.
  if (Settings.BaseAlpha) Dust->BaseAlpha = *Settings.BaseAlpha;
  Dust->NumParticles = Settings.NumParticles;
  Dust->CenterXY = Settings.CenterXY;
  Dust->ExtendRadius = Settings.ExtendRadius;
  Dust->ParticleSize = Settings.ParticleSize;
  // Comes last, so that the settings above are in place when the layer is set up.
  Dust->SetupAnimationScene();
}

void PlayArchiveAmbience(BaseGameScene& Scene) {
  Scene.PlayAmbientSound("ambience_powerroom_01", 0.14);
  // The pipes play at half pitch and well below the machine hum, at a volume of 0.05 against 0.14.
  Scene.PlayAmbientSound("ambience_pipes_01", 0.05, 0.0, 0.5);
}

// Each bed is stopped by name, so the names must match those in PlayArchiveAmbience; a bed added
// there needs its own stop here, or it would play on after the others have faded.
void StopArchiveAmbience(BaseGameScene& Scene) {
  Scene.StopAmbientSoundNamed("ambience_powerroom_01", 0.75);
  Scene.StopAmbientSoundNamed("ambience_pipes_01", 0.75);
}

}  // namespace act1tunnel
