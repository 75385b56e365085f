#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace room_tests {

// The in-game level driven through real rooms: entering a continued game at a room, walking,
// tapping, the inventory, the message line and the stored progress.
class RoomSceneTest : public puzzle_tests::PuzzleSceneTest {
 protected:
  static constexpr double TransitionTime = SceneManager::StandardTransitionTime;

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
    StoreInMain(Values);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime + 0.05);
  }
  // A fresh continued game (also after an earlier level of the same test) in the room, holding
  // the items, with the progress values given, just past the first load's lock.
  void EnterHolding(int SceneNum, std::map<std::string, platform::Variant> Values,
                    const std::vector<std::string>& Items) {
    InventoryManager().ResetGame();
    Values["Starting"] = false;
    Values["Scene"] = SceneNum;
    Values["NumberOfItems"] = static_cast<int>(Items.size());
    for (size_t Index = 0; Index < Items.size(); ++Index) Values["Item" + std::to_string(Index)] = Items[Index];
    StoreInMain(Values);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
  }

  // Steps past a transition, so that the new scene has faded in and takes taps.
  void SettleTransition() { StepSeconds(TransitionTime + 0.05); }
  // Through the scene manager, as an exit does, and past the transition.
  void WalkTo(int SceneNum) {
    ASSERT_TRUE(Scenes().TransitionScenes(SceneNum));
    StepSeconds(TransitionTime + FrameDelta);
  }

  template <class Scene>
  Scene* CurrentAs() const {
    return dynamic_cast<Scene*>(Current());
  }

  void TapOn(const std::string& ComponentID) { Tap(CentreOfComponent(ComponentID)); }
  // The same, failing the test when the room has no such component.
  void TapOnPresent(const std::string& ComponentID) {
    ASSERT_TRUE(Has(ComponentID)) << ComponentID;
    TapOn(ComponentID);
  }
  bool Has(const std::string& ComponentID) const {
    return Current() != nullptr && Current()->GetComponentByName(ComponentID) != nullptr;
  }
  double AlphaOf(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    return Component != nullptr ? Component->GetComponentAlpha() : -1.0;
  }

  // A room's sequence whose fade never reports its end (stopped from outside) keeps the room's
  // hold on the exits, until the room is unloaded.
  void ExpectTheHoldToEndWithTheRoomWhenTheFadeNeverEnds(const std::string& FadedID, int NextScene) {
    Tree().Tweens().StopAll(Current()->GetComponentByName(FadedID), ":modulate");
    StepSeconds(1.0);
    ASSERT_TRUE(Scenes().IsTransitioning()) << FadedID;
    Scenes().UnloadScene(NextScene);
    EXPECT_FALSE(Scenes().IsTransitioning()) << "the hold ends with the room";
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  InventoryUI& Inventory() const { return *Interface().InventoryUINode; }
  // Selects the first slot of the shown page holding the item.
  void Select(const std::string& ItemName) {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Inventory().ConvertToGlobalInventoryIndex(Slot)) == ItemName) {
        Inventory().SelectItemIndex(Slot);
        return;
      }
    }
    ADD_FAILURE() << ItemName << " is not in the inventory";
  }
  std::string Held(int Index) const { return Inventory().GetItemNameAtIndex(Index); }

  // The message line's text as given: a key, or the English sentence.
  std::string Shown() const { return Interface().LabelUINode->MainLabelText->GetText(); }
  // Clears the message line, so that the next message can be told apart from an older one.
  void ClearLabel() const { Interface().LabelUINode->MainLabelText->SetText(""); }

  platform::Variant Main(const std::string& Key) const { return Store().GetValueFromMain(Key); }
  // A stored text; "" for a missing key or one of another kind.
  std::string Progress(const std::string& Key) const {
    const platform::Variant Value = Store().GetValueFromMain(Key);
    return Value.IsString() ? Value.AsString() : "";
  }
  double ObjectiveFlashAlpha() const { return Icons().ObjectiveButtonOverlay->GetComponentAlpha(); }
};

}  // namespace room_tests
