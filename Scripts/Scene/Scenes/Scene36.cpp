/*
 * Builds the coffee machine from the room keys and lets each tap change one key and the matching
 * picture together, so a later visit shows the same state. Ready chooses between the dark room,
 * which has one remark area, and the lit one, which has the switch, the lid and the plate for the
 * pot. The lid has to be open before coffee can go in, and the switch needs both coffee and pot. A
 * successful switch press leads back to the room after a short delay. Opening the lid holds the
 * scene transition lock until its fade reports back through OnTweenComplete.
 */
#include "Scripts/Scene/Scenes/Scene36.h"

#include <optional>

#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

constexpr const char* LidOpen = "coffeelidopen";
constexpr const char* LidClosed = "coffeelidclosed";
constexpr const char* SwitchOn = "switchon";
constexpr const char* MachineLight = "coffeelight";

const Vector4QVL SwitchRect{0.7, 1.0 / 0.76, 0.62, 1.0 / 0.74};
const Vector4QVL LightRect{0.7, 1.0 / 0.76, 0.52, 1.0 / 0.58};
const Vector4QVL LidRect{0.3, 1.0 / 0.7, 0.08, 1.0 / 0.34};
const Vector4QVL CoffeeRect{0.38, 1.0 / 0.62, 0.12, 1.0 / 0.3};
const Vector4QVL PotRect{0.32, 1.0 / 0.66, 0.46, 1.0 / 0.9};
const Vector4QVL MachineArea{0.25, 1.0 / 0.75, 0.05, 1.0 / 0.95};

constexpr double RemarkTime = 3.5;
constexpr double LidTime = 0.25;
constexpr double LidSoundDelay = 0.075;
constexpr double MachineLightFade = 0.1;
constexpr double ReturnDelay = 2.0;

}  // namespace

Scene36::Scene36() : BaseAct1InteriorScenes("Scene36") {
  SceneNum = 36;
  BackSceneNum = 35;
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.65;
  HighARMaxGlobalShiftY = -0.05;
  HighARMaxGlobalShiftX = 0.045;
}

void Scene36::Ready() {
  BaseAct1InteriorScenes::Ready();
  if (!act1office::IsPowerOn(*this)) {
    room::LoadBasePicture(*this, "scene36_lightsoff.png", "Base_poweroff");
    room::LoadHotspot(*this, MachineArea, [this](const std::string& ID) { Scene36CoffeePowerOff(ID); },
                      "Scene36CoffeePowerOff");
    // Without power nothing else is loaded, so the lid, plate and switch handlers have no areas
    // that could call them in the dark.
    return;
  }
  Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
  LoadLightsOnScene();
}

void Scene36::LoadLightsOnScene() {
  room::LoadBasePicture(*this, "scene36_lightson.png", "Base_poweron");
  // The light and the pressed switch are loaded even while the machine is off, at alpha 0, because
  // the button handler only changes their alpha and needs them to exist.
  const double MachineAlpha = room::IsKey(*this, "1_CoffeeMachine", "on") ? 1.0 : 0.0;
  room::LoadPicture(*this, "scene36_lightson_coffeelight.png", LightRect, MachineLight);
  room::SetAlpha(*this, MachineLight, MachineAlpha);
  room::LoadPicture(*this, "scene36_lightson_switchon.png", SwitchRect, SwitchOn);
  room::SetAlpha(*this, SwitchOn, MachineAlpha);
  // The coffee is drawn only behind an open lid. With the lid closed its key makes no difference
  // to the picture.
  if (room::IsKey(*this, "1_CoffeeMachineLid", "open")) {
    room::LoadPicture(*this, "scene36_lightson_coffeelidopen.png", LidRect, LidOpen);
    if (room::IsKey(*this, "1_Coffee", "placed")) {
      room::LoadPicture(*this, "scene36_lightson_coffee.png", CoffeeRect, "coffee");
    }
  } else {
    room::LoadPicture(*this, "scene36_lightson_coffeelidclosed.png", LidRect, LidClosed);
  }
  if (room::IsKey(*this, "1_CoffeePot", "placed")) {
    const bool bBrewed = room::IsKey(*this, "1_Fusebox", "solved");
    room::LoadPicture(*this, bBrewed ? "scene36_lightson_coffeepotfilled.png" : "scene36_lightson_coffeepot.png",
                          PotRect, "coffeepot");
  }
  room::LoadHotspot(*this, SwitchRect, [this](const std::string& ID) { Scene36CoffeeMachineButton(ID); },
                    "Scene36CoffeeMachineButton");
  // The lid and the plate are item targets because their handlers look at the selected item, while
  // the switch is a plain hotspot.
  room::LoadItemTarget(*this, LidRect, [this](const std::string& ID) { Scene36CoffeeMachineLid(ID); },
                           "Scene36CoffeeMachineLid");
  room::LoadItemTarget(*this, PotRect, [this](const std::string& ID) { Scene36CoffeePotPlace(ID); },
                           "Scene36CoffeePotPlace");
}

// The checks run from the latest story state to the earliest: a finished fax gives a remark, a
// half printed one gives no answer, and a missing pot or missing coffee gives another remark. Only
// then is the switch itself considered.
void Scene36::Scene36CoffeeMachineButton(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "1_FaxMachine", "yes")) {
    AnimateMainLabel("INGAMETEXT_759", RemarkTime);
    return;
  }
  if (room::IsKey(*this, "1_FaxMachine", "half")) return;
  if (!room::IsKey(*this, "1_CoffeePot", "placed") || !room::IsKey(*this, "1_Coffee", "placed")) {
    AnimateMainLabel("INGAMETEXT_760", RemarkTime);
    return;
  }
  // The key turns to "on" at the first press, so a second tap during the two seconds before the
  // return ends here and does not schedule another one.
  if (!room::IsKey(*this, "1_CoffeeMachine", "off")) return;
  room::WriteKey(*this, "1_CoffeeMachine", "on");
  UpdateObjectiveText();
  room::SetAlpha(*this, SwitchOn, 1.0);
  room::FadeComponent(*this, MachineLight, 1.0, MachineLightFade);
  PlaySound("sfx_puzzle_switch_09", 0.25);
  GoBackSceneAfterDelay(ReturnDelay);
}

// Handles two steps on one area: the first tap opens the lid, and later ones deal with the coffee.
// With no item selected a remark plays, item_coffee is used up, and another item gets the usual
// wrong-item answer.
void Scene36::Scene36CoffeeMachineLid(const std::string& /*ComponentID*/) {
  if (!CanTransitionScene()) return;
  if (!room::IsKey(*this, "1_CoffeeMachineLid", "open")) {
    // The lid opens whatever was dropped on it; the item stays in the inventory.
    OpenLid();
    return;
  }
  if (room::IsKey(*this, "1_FaxMachine", "yes")) {
    AnimateMainLabel("INGAMETEXT_759", RemarkTime);
    return;
  }
  if (room::IsKey(*this, "1_Coffee", "placed")) return;
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    AnimateMainLabel("INGAMETEXT_761", 3.9);
  } else if (*Item == "item_coffee") {
    RemoveSelectedItem();
    room::LoadPicture(*this, "scene36_lightson_coffee.png", CoffeeRect, "coffee");
    room::WriteKey(*this, "1_Coffee", "placed");
    PlaySound("sfx_action_poursolid_04", 1.25);
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

// Fades the open lid in over the closed one, which stays underneath until OnTweenComplete removes
// it, so there is no gap between the two pictures. The key is written at once and does not wait
// for the fade.
void Scene36::OpenLid() {
  LockSceneTransition();
  room::WriteKey(*this, "1_CoffeeMachineLid", "open");
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, LidSoundDelay, [this] {
      // The scene may be deleted during the delay, so the flag is checked before the sound is
      // played.
      if (!bSceneIsDeleted) Scene36PlayOpenLidSound();
    });
  }
  if (ImageComponent* Lid = room::LoadPicture(*this, "scene36_lightson_coffeelidopen.png", LidRect, LidOpen).Get()) {
    Lid->SetComponentAlpha(0.0);
    Lid->RaiseComponent();
    Act1Back::FadeAlpha(*this, platform::Ref<BaseComponent>(Lid), 1.0, LidTime);
  } else {
    // Without a picture there is no fade whose end could release the transition lock, so it is
    // released here.
    UnlockSceneTransition();
  }
}

void Scene36::Scene36PlayOpenLidSound() { PlaySound("sfx_latch_small_03", 0.65); }

// Unlike the lid, the plate ignores an empty hand or a wrong item without a remark.
void Scene36::Scene36CoffeePotPlace(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "1_CoffeePot", "placed")) {
    const std::optional<std::string> Item = GetSelectedItemString();
    if (!Item || *Item != "item_coffeepot") return;
    RemoveSelectedItem();
    PlaySound("sfx_item_placeglass_02", 0.4);
    room::LoadPicture(*this, "scene36_lightson_coffeepot.png", PotRect, "coffeepot");
    room::WriteKey(*this, "1_CoffeePot", "placed");
    return;
  }
  if (room::IsKey(*this, "1_FaxMachine", "yes")) AnimateMainLabel("INGAMETEXT_759", RemarkTime);
}

void Scene36::Scene36CoffeePowerOff(const std::string& /*ComponentID*/) { AnimateMainLabel("INGAMETEXT_762", 4.5); }

// Other tweens of the scene arrive here too, so all but the fade of the open lid are passed over
// after the base class has seen them. Unlocking for another fade would release the transition too
// early.
void Scene36::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1InteriorScenes::OnTweenComplete(Obj, Key);
  if (!room::IsFadeOf(*this, Obj, Key, LidOpen)) return;
  UnlockSceneTransition();
  if (DoesComponentExistByName(LidClosed)) RemoveComponentByName(LidClosed);
}
