/*
 * Runs the machine on two story keys: CoinSlot sets "2_Coins" to "placed", and the next button
 * release lets OnTapEnd start DeliverSoda, which sets "2_VendingMachine" to "yes". The delivery is
 * a chain of delayed calls, DeliverSoda to PlayDropSound to DropSodaCan, and the way out stays
 * locked from the first to the last. Ready rebuilds the picture from the same keys, so a sold can
 * is there again on a later visit. Opening the can's close-up locks the buttons, and
 * SceneStoryBackground unlocks them again.
 */
#include "Scripts/Scene/Scenes/Scene69.h"

#include <optional>

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "Scripts/Scene/Scenes/StoryCloseUps.h"

using namespace room;
using platform::Ref;

namespace {

constexpr double BadButtonLabelDelay = 1.25;
constexpr double DropSoundDelay = 1.25;
const Vector4QVL CanBox = Box(0.45, 0.72, 0.6, 0.88);

Vector4QVL ButtonBox(int Button, bool bPressed) {
  // The pressed button sits a little deeper in its housing.
  const double Shift = bPressed ? 0.003 : 0.0;
  const double Top = 0.22 + 0.09 * (Button - 1) + Shift;
  return Box(0.7 + Shift, Top, 0.77 + Shift, Top + 0.07);
}

// This ID names the drag area; with "_pressed" or "_unpressed" added it names the button's two
// pictures, so TapButton finds both from the area's ID.
std::string ButtonID(int Button) { return "button" + std::to_string(Button); }

}  // namespace

Scene69::Scene69() {
  SceneNum = 69;
  BackSceneNum = 68;
  HighARMaxOffsetBiasY = 0.9;
  HighARMaxGlobalShiftX = 0.0;
}

void Scene69::Ready() {
  BaseStoryElementScene::Ready();
  PlaySound("ambience_vendingmachine_01", 0.04, true);
  LoadButtons();
  const bool bSold = ReadKey(*this, "2_VendingMachine", "no") == "yes";
  // The can's picture is loaded before the sale too, at alpha 0, because DropSodaCan fades it in
  // by name. Its tap area is likewise present but locked until then.
  LoadPicture(*this, "scene69_sodacan.png", CanBox, "sodacan", bSold ? 1.0 : 0.0);
  ButtonRectTapComponent* Can =
      LoadHotspot(*this, CanBox, Bind(this, &Scene69::TapOnSceneStoryElement), "TapOnSodaCan").Get();
  if (Can != nullptr && !bSold) Can->LockInteraction();
  LoadItemTarget(*this, Box(0.72, 0.6, 0.76, 0.68), Bind(this, &Scene69::CoinSlot), "coinslot");
  storycloseups::LoadCloseUpAreas(*this, Box(0.419, 0.0, 0.718, 1.0));
}

void Scene69::LoadButtons() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (int Button = 1; Button <= NumButtons; ++Button) {
    const std::string ID = ButtonID(Button);
    LoadPicture(*this, "scene69_" + ID + "_pressed.png", ButtonBox(Button, true), ID + "_pressed", 0.0);
  }
  for (int Button = 1; Button <= NumButtons; ++Button) {
    const std::string ID = ButtonID(Button);
    LoadPicture(*this, "scene69_" + ID + "_unpressed.png", ButtonBox(Button, false), ID + "_unpressed");
    // A drag area reports the press and the release separately, which TapButton needs to swap the
    // pictures. Moving is turned off below so that the area stays on its button.
    ButtonRectDragComponent* Area =
        Factory
            ->LoadDragRectButtonFromConstraints(
                ButtonBox(Button, false), Ref<Base2D>(this),
                [SelfRef = Ref<Scene69>(this)](const std::string& Component, const std::string& Event,
                                               const DragPayload& Payload) {
                  if (Scene69* Self = SelfRef.Get()) Self->TapButton(Component, Event, Payload);
                },
                ID)
            .Get();
    if (Area != nullptr) Area->bShouldMoveOnDrag = false;
  }
}

void Scene69::TapButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& /*DelPos*/) {
  if (EventID == DragEvent::Start) {
    SetAlpha(*this, ComponentID + "_pressed", 1.0);
    SetAlpha(*this, ComponentID + "_unpressed", 0.0);
    PlaySound("sfx_puzzle_button_13", 0.85, false, 0.0, 1.2);
  } else if (EventID == DragEvent::End) {
    SetAlpha(*this, ComponentID + "_pressed", 0.0);
    SetAlpha(*this, ComponentID + "_unpressed", 1.0);
    PlaySound("sfx_puzzle_button_14", 0.85, false, 0.0, 1.2);
    // A button held while the room locked it (the room is leaving) comes up without selling.
    if (!IsComponentLocked(ComponentID)) OnTapEnd();
  }
}

void Scene69::OnTapEnd() {
  // DeliverSoda writes this key before its delays, so a release while the can is still on its way
  // ends here and cannot start a second delivery.
  if (ReadKey(*this, "2_VendingMachine", "no") != "no") return;
  if (ReadKey(*this, "2_Coins", "no") == "placed") {
    DeliverSoda();
    return;
  }
  if (bHasAnimatedLabelForBadButtonUse) return;
  // Set before the delay starts, so further presses within the 1.25 seconds do not queue the
  // remark again.
  bHasAnimatedLabelForBadButtonUse = true;
  AfterDelay(*this, BadButtonLabelDelay, [this] { AnimateLabelForBadButtonUse(); });
}

void Scene69::AnimateLabelForBadButtonUse() { ShowRemark(*this, "INGAMETEXT_781", 4.2); }

void Scene69::DeliverSoda() {
  WriteKey(*this, "2_VendingMachine", "yes");
  // Nobody leaves before the can has dropped.
  LockSceneTransition();
  // With AdditionalAnimTime at 0.75 the sound comes after 1.25 + 0.75 = 2.0 seconds, and the can
  // appears another 0.75 later, at 2.75.
  AfterDelay(*this, DropSoundDelay + AdditionalAnimTime, [this] { PlayDropSound(); });
}

void Scene69::PlayDropSound() {
  PlaySound("sfx_misc_vendingmachine_01", 1.0, false, 0.0, 1.25);
  AfterDelay(*this, AdditionalAnimTime, [this] { DropSodaCan(); });
}

void Scene69::DropSodaCan() {
  // Pairs with the lock in DeliverSoda and comes before the lookup, so the way out opens even if
  // the can's area is not found.
  UnlockSceneTransition();
  if (auto* Can = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName("TapOnSodaCan"))) Can->UnlockInteraction();
  FadeComponent(*this, "sodacan", 1.0, 0.4);
}

void Scene69::CoinSlot(const std::string& /*ComponentID*/) {
  const std::optional<std::string> Item = GetSelectedItemString();
  const bool bCoinsPlaced = ReadKey(*this, "2_Coins", "no") == "placed";
  const bool bUnsold = ReadKey(*this, "2_VendingMachine", "no") == "no";
  if (!Item) {
    if (bCoinsPlaced) {
      ShowRemark(*this, "INGAMETEXT_782", 2.5);
    } else if (bUnsold) {
      ShowRemark(*this, "INGAMETEXT_783", 2.5);
    }
    return;
  }
  // After the sale an offered item is ignored without a remark and is not removed.
  if (!bUnsold) return;
  if (*Item == "item_coins") {
    WriteKey(*this, "2_Coins", "placed");
    RemoveSelectedItem();
    PlaySound("sfx_misc_coinsinmachine_02", 0.75);
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

void Scene69::SetButtonsLocked(bool bLocked) {
  for (int Button = 1; Button <= NumButtons; ++Button) {
    BaseComponent* Area = GetComponentByName(ButtonID(Button));
    if (Area == nullptr) continue;
    if (bLocked) {
      Area->LockInteraction();
    } else {
      Area->UnlockInteraction();
    }
  }
}

bool Scene69::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // Drag areas take presses before any tap area: the close-up's areas above them would not
  // keep the buttons quiet on their own.
  SetButtonsLocked(true);
  PlaySound("sfx_item_takemisc_03", 0.25);
  // The close-up image is set up on the first tap, in the current language, and reused for later
  // taps.
  if (!StoryElementImage) SetupStoryElementImage("scene69_sodaupclose_" + GetLanguageName(*this) + ".png");
  ShowOrHideStoryElement(true);
  MarkSeen(*this, "2_SodaSeen");
  return true;
}

bool Scene69::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  SetButtonsLocked(false);
  return true;
}

bool Scene69::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  AnimateMainLabel("Never heard of this brand. Must be a local soda.", 4.4, "", true);
  return true;
}
