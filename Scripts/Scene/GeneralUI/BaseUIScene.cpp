/*
 * Gives menu screens their language, font and press feedback. Button events come through the
 * handler from MakeDragButtonHandler into DragButton, which counts accepted presses in
 * NumPressesUnderWay and ignores moves and releases while that count is zero. ReleasePressedButton
 * clears the count, so late releases are ignored too.
 */
#include "Scripts/Scene/GeneralUI/BaseUIScene.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Manager/InventoryManager.h"

using platform::Log;

BaseUIScene::BaseUIScene(std::string NodeName) : BaseContainerScene(std::move(NodeName)) {
  SceneMode = 1;
  RootAssetPath = "Assets/";
}

void BaseUIScene::Ready() {
  BaseContainerScene::Ready();
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in " + GetName() + ", English and the default font are used");
    Language = "English";
    CurrentFont = "default";
    return;
  }
  Language = Store->GetLanguage();
  // Replaced before the font lookup, which depends on the language.
  if (Language.empty()) Language = "English";
  CurrentFont = Store->GetFontForLanguage(Language, true);
}

DragHandler BaseUIScene::MakeDragButtonHandler() {
  // The handler may outlive the screen, so it holds a reference that it checks on every call, not
  // a bare pointer.
  return [Self = platform::Ref<BaseUIScene>(this)](const std::string& ComponentID, const std::string& EventID,
                                                   const DragPayload& DelPos) {
    if (BaseUIScene* Screen = Self.Get()) Screen->DragButton(ComponentID, EventID, DelPos);
  };
}

bool BaseUIScene::DragButton(const std::string& ComponentID, const std::string& EventID,
                             const DragPayload& /*DelPos*/) {
  if (EventID == DragEvent::Start) {
    if (bIsTransitioning) return false;
    // An unknown ID is refused before anything is counted or remembered.
    BaseComponent* Button = GetComponentByName(ComponentID);
    if (Button == nullptr) {
      Log::Line("ERROR: " + ComponentID + " not in Components of " + GetName() + " (DragButton)");
      return false;
    }
    CurrentlyInteractingWithComponent = Button;
    ++NumPressesUnderWay;
    Button->SetComponentScale({GlobalButtonPressScale, GlobalButtonPressScale});
    Button->SetComponentTint(GetPressedButtonTint());
    return true;
  }
  if (NumPressesUnderWay == 0) return false;
  if (EventID == DragEvent::End) {
    // Press A, then B: the count is 2 and B is remembered. Releasing A restores both and leaves 1;
    // releasing B restores B again and leaves 0.
    --NumPressesUnderWay;
    RestoreRememberedButton();
    // When another finger pressed a button meanwhile, that one is remembered: this one comes
    // back up too.
    if (BaseComponent* Button = GetComponentByName(ComponentID)) RestoreButton(*Button);
  }
  // A release during a transition still brings the button back up, but the owner is told not to
  // act.
  return !bIsTransitioning;
}

void BaseUIScene::RestoreButton(BaseComponent& Button) {
  // Fixed values, not a reversal of the press, so restoring a button twice does no harm.
  Button.SetComponentScale({1.0, 1.0});
  Button.SetComponentTint(GlobalButtonTint);
}

void BaseUIScene::RestoreRememberedButton() {
  if (BaseComponent* Button = CurrentlyInteractingWithComponent.Get()) RestoreButton(*Button);
}

void BaseUIScene::ReleasePressedButton() {
  if (NumPressesUnderWay == 0) return;
  NumPressesUnderWay = 0;
  RestoreRememberedButton();
}
