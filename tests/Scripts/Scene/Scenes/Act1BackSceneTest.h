#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Scene32.h"
#include "Scripts/Scene/Scenes/Scene33.h"
#include "Scripts/Scene/Scenes/Scene34.h"
#include "Scripts/Scene/Scenes/Scene35.h"
#include "Scripts/Scene/Scenes/Scene36.h"
#include "Scripts/Scene/Scenes/Scene37.h"
#include "Scripts/Scene/Scenes/Scene38.h"
#include "Scripts/Scene/Scenes/Scene39.h"
#include "Scripts/Scene/Scenes/Scene49.h"
#include "Scripts/Scene/Scenes/Scene50.h"
#include "Scripts/Scene/Scenes/Scene91.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace act1back_tests {

// The in-game level with the real back rooms of the Act 1 station, and plain locations for the
// entrance room (25) and the joystick lock (53) they lead to.
class Act1BackSceneTest : public puzzle_tests::PuzzleSceneTest {
 protected:
  static constexpr double TransitionTime = SceneManager::StandardTransitionTime;
  static constexpr const char* Buzzing = "ambience_buzzinglights_02";

  void SetUp() override {
    PuzzleSceneTest::SetUp();
    Register<Scene32>(32);
    Register<Scene33>(33);
    Register<Scene34>(34);
    Register<Scene35>(35);
    Register<Scene36>(36);
    Register<Scene37>(37);
    Register<Scene38>(38);
    Register<Scene39>(39);
    Register<Scene49>(49);
    Register<Scene50>(50);
    Register<Scene91>(91);
    RegisterLocation(25);
    RegisterLocation(53, 38);
    AddSound(std::string("Audio/Sound/Ambience/") + Buzzing + ".wav", 0.5);
  }

  template <class Scene>
  void Register(int Number) {
    RegisterScene(Number, [] { return std::make_unique<Scene>(); });
  }

  void StoreInConfig(const std::map<std::string, platform::Variant>& Values) {
    InventoryManager Saved;
    for (const auto& [Key, Value] : Values) Saved.SetValueInConfig(Key, Value);
    platform::Log::ClearCaptured();
  }

  // A continued game in the scene with these progress values, past the first load's lock.
  void EnterAt(int SceneNum, std::map<std::string, platform::Variant> Values = {}) {
    Values["Starting"] = false;
    Values["Scene"] = SceneNum;
    Values["Act"] = 1;
    StoreInMain(Values);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime + 0.05);
  }
  // Past a transition, so that the new scene has faded in and takes taps.
  void SettleTransition() { StepSeconds(TransitionTime + 0.05); }

  template <class Scene>
  Scene* CurrentAs() const {
    return dynamic_cast<Scene*>(Current());
  }
  void TapOn(const std::string& ComponentID) { Tap(CentreOfComponent(ComponentID)); }
  bool Has(const std::string& ComponentID) const {
    return Current() != nullptr && Current()->GetComponentByName(ComponentID) != nullptr;
  }
  double AlphaOf(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    return Component != nullptr ? Component->GetComponentAlpha() : -1.0;
  }
  bool IsLocked(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    return Component == nullptr || Component->bLockInteraction;
  }
  // A tap on a point of the virtual screen, for areas that others cover in their middle.
  void TapAt(double X, double Y) { Tap(CentreOf({X - 0.005, 1.0 / (X + 0.005), Y - 0.005, 1.0 / (Y + 0.005)})); }
  // The close-up's background, beside the open close-up.
  void TapBackground() { TapAt(0.02, 0.5); }
  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  InventoryUI& Inventory() const { return *Interface().InventoryUINode; }
  // Selects the first slot holding the item.
  void Select(const std::string& ItemName) {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Slot) == ItemName) {
        Inventory().SelectItemIndex(Slot);
        return;
      }
    }
    ADD_FAILURE() << ItemName << " is not in the inventory";
  }
  bool Holds(const std::string& ItemName) const {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Slot) == ItemName) return true;
    }
    return false;
  }
  // The message line's text as given: a key, or the English sentence.
  std::string Shown() const { return Interface().LabelUINode->MainLabelText->GetText(); }
  void ClearLabel() const { Interface().LabelUINode->MainLabelText->SetText(""); }
  platform::Variant Main(const std::string& Key) const { return Store().GetValueFromMain(Key); }
  bool BuzzingPlays() const { return Sounds().CheckIfAmbientLoopSoundIsPlaying(Buzzing); }
  double ObjectiveFlashAlpha() const { return Icons().ObjectiveButtonOverlay->GetComponentAlpha(); }
};

}  // namespace act1back_tests
