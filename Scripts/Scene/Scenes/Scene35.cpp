/*
 * Builds a coffee corner with a fax machine and runs the sequence that ends in a power cut. Ready
 * picks lit or dark pictures, lays the hotspots and, on a return from scene 36 with the machine on
 * and the fax at "no", calls StartPowerTripSequence. That stores the fax and power states at once,
 * then sets timers for the sprites, the fax paper and the darkness. The steps find their pictures
 * by component name and the sprites through the stored references; Scene35TurnPowerOff ends the
 * sequence by clearing its two flags.
 */
#include "Scripts/Scene/Scenes/Scene35.h"

#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Ref;

namespace {

// The two base pictures need different names because both exist while the dark one fades in over
// the lit one.
constexpr const char* LightsOnBase = "Base_lightson";
constexpr const char* LightsOffBase = "Base_lightsoff";
constexpr const char* FaxLight = "faxlight";
constexpr const char* PaperHalf = "paperhalf";
constexpr const char* CoffeeSpriteID = "coffeesprite";
constexpr const char* DripSpriteID = "coffeedrip";
constexpr const char* SteamSpriteID = "coffeesteam";
constexpr const char* CoffeeMakerSound = "sfx_misc_coffeemaker_01";
constexpr const char* FaxSound = "sfx_misc_faxmachine_01";

const Vector4QVL CoffeeCornerArea{0.12, 1.0 / 0.52, 0.28, 1.0 / 0.8};
const Vector4QVL FaxMachineArea{0.6, 1.0 / 0.86, 0.38, 1.0 / 0.7};
const Vector4QVL FaxLightRect{0.74, 1.0 / 0.76, 0.45, 1.0 / 0.48};
const Vector4QVL FaxPaperRect{0.64, 1.0 / 0.82, 0.3, 1.0 / 0.46};
const Vector4QVL CoffeeMachineRect{0.2, 1.0 / 0.46, 0.3, 1.0 / 0.78};
const Vector4QVL CoffeeSpriteRect{0.27, 1.0 / 0.4, 0.52, 1.0 / 0.74};
const Vector4QVL SteamSpriteRect{0.25, 1.0 / 0.43, 0.3, 1.0 / 0.56};

// Steps are counted by the blink callback in Scene35ReceiveFaxPaper. The paper starts to fade in
// at step 6; step 8 still returns true, and step 9 returns false.
constexpr int PaperFadeStep = 6;
constexpr int LastBlinkStep = 9;
constexpr double PaperFadeTime = 0.9;
constexpr double DripBrightness = 0.35;
constexpr double BrewedAlpha = 1.0;
constexpr double SteamAlpha = 0.85;
constexpr double PowerOffSoundFade = 0.7;
constexpr double SteamFadeOut = 3.5;
constexpr double DarkBaseFadeIn = 0.15;

}  // namespace

Scene35::Scene35() : BaseAct1InteriorScenes("Scene35") {
  SceneNum = 35;
  BackSceneNum = 33;
  bShouldAutoLoadImage = false;
}

void Scene35::Ready() {
  BaseAct1InteriorScenes::Ready();
  const bool bLightsOn = act1office::IsPowerOn(*this);
  if (bLightsOn) Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
  if (CameFromWhichScene == 91 && bLightsOn && room::IsKey(*this, "1_JustLeftFax", "yes") &&
      room::IsKey(*this, "1_FaxMachine", "yes")) {
    // Clearing the key keeps the objective update from running again on later returns, until the
    // key is set to "yes" once more.
    room::WriteKey(*this, "1_JustLeftFax", "no");
    UpdateObjectiveText(true);
  }
  if (bLightsOn) {
    LoadLightsOnImages();
  } else {
    LoadLightsOffImages();
  }
  LoadHotspots();
  // The sequence needs the lit pictures already in place, so this comes last. It stores "half" for
  // the fax, which makes the last test fail on the next visit.
  if (CameFromWhichScene == 36 && bLightsOn && room::IsKey(*this, "1_CoffeeMachine", "on") &&
      room::IsKey(*this, "1_FaxMachine", "no")) {
    StartPowerTripSequence();
  }
}

void Scene35::LoadLightsOnImages() {
  room::LoadBasePicture(*this, "scene35_lightson.png", LightsOnBase);
  const bool bFuseSolved = room::IsKey(*this, "1_Fusebox", "solved");
  const bool bFaxHalf = room::IsKey(*this, "1_FaxMachine", "half");
  const bool bFaxFull = room::IsKey(*this, "1_FaxMachine", "yes");
  const bool bMachineOff = room::IsKey(*this, "1_CoffeeMachine", "off");
  if (room::IsKey(*this, "1_CoffeeMachineLid", "open")) {
    room::LoadPicture(*this, "scene35_lightson_coffeemachinelidopen.png", CoffeeMachineRect,
                          "coffeemachinelidopen");
    if (room::IsKey(*this, "1_Coffee", "placed")) {
      room::LoadPicture(*this, "scene35_lightson_coffee.png", CoffeeMachineRect, "coffee");
    }
  }
  if (room::IsKey(*this, "1_CoffeeMachine", "on")) {
    room::LoadPicture(*this, "scene35_lightson_coffeemachineon.png", CoffeeMachineRect, "coffeemachineon");
  }
  if (room::IsKey(*this, "1_CoffeePot", "placed")) {
    room::LoadPicture(*this, "scene35_lightson_coffeepot.png", CoffeeMachineRect, "coffeepot");
  }
  // Half a sheet needs the solved fuse box, while the blinking light needs the machine switched
  // off, so either can show without the other.
  if (bFaxHalf && bFuseSolved) room::LoadPicture(*this, "scene35_lightson_paperhalf.png", FaxPaperRect, PaperHalf);
  if (bFaxHalf && bMachineOff) {
    Act1Back::StartEndlessBlink(*this, "scene35_lightson_faxlight.png", FaxLight, FaxLightRect);
  }
  if (bFaxFull) room::LoadPicture(*this, "scene35_lightson_paperfull.png", FaxPaperRect, "paperfull");
  // Finished coffee stands in the pot once the machine is off or the fax has come far enough. With
  // the machine on and the fax at "no" nothing is loaded here, which leaves CoffeeSprite free for
  // LoadCoffeeAnim.
  if (bFaxFull || (bFaxHalf && bFuseSolved) || bMachineOff) LoadStillCoffee(BrewedCoffeeFrame);
}

void Scene35::LoadLightsOffImages() {
  room::LoadBasePicture(*this, "scene35_lightsoff.png", LightsOffBase);
  // Frames count from zero, so this is the last one of the sheet.
  LoadStillCoffee(CoffeeFrames - 1);
}

void Scene35::LoadHotspots() {
  room::LoadHotspot(*this, CoffeeCornerArea, [this](const std::string& ID) { Scene35To36(ID); }, "Scene35To36");
  room::LoadHotspot(*this, FaxMachineArea, [this](const std::string& ID) { Scene35To91(ID); }, "Scene35To91");
}

void Scene35::Scene35To36(const std::string& /*ComponentID*/) { TransitionToScene(36); }

void Scene35::Scene35To91(const std::string& /*ComponentID*/) { TransitionToScene(91); }

void Scene35::Scene35GetRidOfOldImages() {
  // Which of these exist depends on the keys read at loading, hence the test before each removal.
  // The dark base picture and the sprites are not listed and stay.
  for (const char* ID : {LightsOnBase, "coffeemachinelidopen", "coffee", "coffeemachineon", "coffeepot", PaperHalf,
                         FaxLight, "paperfull"}) {
    if (DoesComponentExistByName(ID)) RemoveComponentByName(ID);
  }
}

// Coffee sprites

void Scene35::LoadStillCoffee(int Frame) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  CoffeeSprite = Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene35_coffeebase_sheet.png", CoffeeSpriteRect,
                                                    12, 25, CoffeeFrames, SpriteAnimLength, Ref<Base2D>(this),
                                                    CoffeeSpriteID);
  if (SpriteComponent* Coffee = CoffeeSprite.Get()) Coffee->SetFrame(Frame);
}

void Scene35::LoadCoffeeAnim() {
  // Loads the three sprites without starting them; PlaySpriteAnims does that later. The sheets are
  // cut 12 by 25, 50 by 6 and 20 by 15, each 300 cells, so they can share one frame count and
  // length and run in step.
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const Ref<Base2D> Self(this);
  CoffeeSprite = Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene35_coffeebase_sheet.png", CoffeeSpriteRect,
                                                    12, 25, CoffeeFrames, SpriteAnimLength, Self, CoffeeSpriteID);
  DripSprite = Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene35_coffeedrip_sheet.png", CoffeeSpriteRect, 50,
                                                  6, CoffeeFrames, SpriteAnimLength, Self, DripSpriteID);
  SteamSprite = Factory->LoadSpriteFromConstraints(GetAssetPath() + "scene35_coffeesteam_sheet.png", SteamSpriteRect,
                                                   20, 15, CoffeeFrames, SpriteAnimLength, Self, SteamSpriteID);
  // Coffee and steam start invisible and are faded in by PlaySpriteAnims. The drip is opaque from
  // the start, only darkened.
  if (SpriteComponent* Coffee = CoffeeSprite.Get()) Coffee->SetComponentAlpha(0.0);
  if (SpriteComponent* Drip = DripSprite.Get()) {
    Drip->SetComponentAlpha(1.0);
    Drip->SetComponentBrightness(DripBrightness);
  }
  if (SpriteComponent* Steam = SteamSprite.Get()) Steam->SetComponentAlpha(0.0);
}

// The power trip

void Scene35::AfterDelay(double Seconds, void (Scene35::*Step)()) {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  // The step may come due after the scene was marked as deleted, and is then dropped. Without a
  // tree, above, it is not scheduled at all.
  Tree->Delay(this, Seconds, [this, Step] {
    if (!bSceneIsDeleted) (this->*Step)();
  });
}

void Scene35::LoadFaxLightAndPaper() {
  // Called at the start of the sequence and again when the fax arrives. The name checks keep the
  // second call from loading duplicates or resetting the alpha.
  if (!DoesComponentExistByName(FaxLight)) {
    if (auto* Light = room::LoadPicture(*this, "scene35_lightson_faxlight.png", FaxLightRect, FaxLight).Get()) {
      Light->SetComponentAlpha(0.0);
    }
  }
  if (!DoesComponentExistByName(PaperHalf)) {
    if (auto* Paper = room::LoadPicture(*this, "scene35_lightson_paperhalf.png", FaxPaperRect, PaperHalf).Get()) {
      Paper->SetComponentAlpha(0.0);
    }
  }
}

void Scene35::StartPowerTripSequence() {
  // Both flags stay set until Scene35TurnPowerOff, so that step must run for the manual lock to
  // end.
  bManuallyLockScene = true;
  bIsRunningPowerTrip = true;
  room::WriteKey(*this, "1_FaxMachine", "half");
  // Stored before the first timer fires: for the length of the sequence the key already reads "no"
  // while the lit pictures are still up.
  room::WriteKey(*this, "1_PowerOn", "no");
  PlayPositionSound(CoffeeMakerSound, {0.35, 0.5}, 1.65, false, 0.0, 1.0, SceneNum, true);
  LoadFaxLightAndPaper();
  LoadCoffeeAnim();
  // The three delays all count from this moment, not from one another. The last two share
  // AnimAdditionalTime, so changing it shifts the fax and the outage alike and keeps the gap
  // between them.
  AfterDelay(DelayUntilSpriteAnimsStart, &Scene35::PlaySpriteAnims);
  AfterDelay(FaxMachineTime + AnimAdditionalTime, &Scene35::Scene35ReceiveFaxPaper);
  AfterDelay(PowerOffTime + AnimAdditionalTime, &Scene35::Scene35TurnPowerOff);
}

void Scene35::PlaySpriteAnims() {
  for (const Ref<SpriteComponent>& Each : {CoffeeSprite, DripSprite, SteamSprite}) {
    if (SpriteComponent* Sprite = Each.Get()) Sprite->PlayAnim();
  }
  // The drip gets no fade because LoadCoffeeAnim already set it to full alpha.
  Act1Back::FadeAlpha(*this, Ref<BaseComponent>(CoffeeSprite), BrewedAlpha, SpriteAlphaFadeInTime);
  Act1Back::FadeAlpha(*this, Ref<BaseComponent>(SteamSprite), SteamAlpha, SpriteAlphaFadeInTime);
}

void Scene35::Scene35ReceiveFaxPaper() {
  // The blink below looks the light up by name and the paper fade does the same, so both have to
  // exist first.
  LoadFaxLightAndPaper();
  PlayPositionSound(FaxSound, {0.725, 0.5}, 0.875, false, 0.0, 1.0, SceneNum, true);
  Act1Back::StartBlink(*this, Ref<BaseComponent>(GetComponentByName(FaxLight)), [this](int Step) {
    if (Step == PaperFadeStep) room::FadeComponent(*this, PaperHalf, 1.0, PaperFadeTime);
    return Step < LastBlinkStep;
  });
}

void Scene35::Scene35TurnPowerOff() {
  PlaySound("sfx_misc_poweroff_01", 1.0);
  // Both were registered under this scene's key of their name.
  StopSoundNamed(SoundController::GetSoundNameKey(CoffeeMakerSound, SceneNum), PowerOffSoundFade);
  StopSoundNamed(SoundController::GetSoundNameKey(FaxSound, SceneNum), PowerOffSoundFade);
  StopAmbientSoundNamed(Act1Back::BuzzingLights, Act1Back::BuzzingLightsFadeOut);
  // The machine counts as on until this point, unlike the power and the fax, whose keys were
  // written at the start.
  room::WriteKey(*this, "1_CoffeeMachine", "off");
  // Loaded at alpha 0 and raised above the lit pictures, which stay underneath while the fade
  // below covers them.
  if (ImageComponent* Dark = room::LoadBasePicture(*this, "scene35_lightsoff.png", LightsOffBase).Get()) {
    Dark->SetComponentAlpha(0.0);
    Dark->RaiseComponent();
  }
  // Raised after the dark picture, so coffee and steam stay visible on top of it. The drip is not
  // raised and vanishes beneath the darkness.
  if (SpriteComponent* Coffee = CoffeeSprite.Get()) Coffee->RaiseComponent();
  if (SpriteComponent* Steam = SteamSprite.Get()) Steam->RaiseComponent();
  // The steam takes 3.5 to fade while the dark picture needs 0.15, so it lingers after the lights
  // are out.
  Act1Back::FadeAlpha(*this, Ref<BaseComponent>(SteamSprite), 0.0, SteamFadeOut);
  room::FadeComponent(*this, LightsOffBase, 1.0, DarkBaseFadeIn);
  // Cleared without waiting for the fades, which go on after the sequence has ended.
  bManuallyLockScene = false;
  bIsRunningPowerTrip = false;
}
