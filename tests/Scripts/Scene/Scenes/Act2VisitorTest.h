#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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
#include "Scripts/Scene/Scenes/Scene57.h"
#include "Scripts/Scene/Scenes/Scene58.h"
#include "Scripts/Scene/Scenes/Scene59.h"
#include "Scripts/Scene/Scenes/Scene60.h"
#include "Scripts/Scene/Scenes/Scene61.h"
#include "Scripts/Scene/Scenes/Scene62.h"
#include "Scripts/Scene/Scenes/Scene63.h"
#include "Scripts/Scene/Scenes/Scene92.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace act2visitor_tests {

// The in-game level with the real rooms of the visitor centre and plain locations for the
// scenes they lead to (the grounds 83, the gift-shop hall 64, the puzzles 20 and 21, the desk
// close-up 93).
class Act2VisitorTest : public puzzle_tests::PuzzleSceneTest {
 protected:
  static constexpr double TransitionTime = SceneManager::StandardTransitionTime;

  void SetUp() override {
    PuzzleSceneTest::SetUp();
    Register<Scene57>(57);
    Register<Scene58>(58);
    Register<Scene59>(59);
    Register<Scene60>(60);
    Register<Scene61>(61);
    Register<Scene62>(62);
    Register<Scene63>(63);
    Register<Scene92>(92);
    for (const int Plain : {20, 21, 64, 83, 93}) RegisterLocation(Plain);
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
    StoreInMain(Values);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime + 0.05);
  }
  // Entered at From, then moved on to the room, so that the room knows where the player came from.
  void EnterFrom(int From, int SceneNum, std::map<std::string, platform::Variant> Values = {}) {
    EnterAt(From, std::move(Values));
    MoveTo(SceneNum);
  }
  void MoveTo(int SceneNum) {
    Scenes().TransitionScenes(SceneNum);
    SettleTransition();
  }

  // Steps past a transition, so that the new scene has faded in and takes taps.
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
  // Whether the room asked for the picture file of its folder (the test tree has none, so each
  // request is logged with its path).
  bool AskedFor(int SceneNum, const std::string& File) const {
    return LogContains("Scene" + std::to_string(SceneNum) + "/" + File);
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  InventoryUI& Inventory() const { return *Interface().InventoryUINode; }
  // The message line's text as given: a key, or the English sentence.
  std::string Shown() const { return Interface().LabelUINode->MainLabelText->GetText(); }
  void ClearLabel() const { Interface().LabelUINode->MainLabelText->SetText(""); }
  platform::Variant Main(const std::string& Key) const { return Store().GetValueFromMain(Key); }
  double ObjectiveFlashAlpha() const { return Icons().ObjectiveButtonOverlay->GetComponentAlpha(); }
};

}  // namespace act2visitor_tests
