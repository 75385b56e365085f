#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/Scene1.h"
#include "Scripts/Scene/Scenes/Scene10.h"
#include "Scripts/Scene/Scenes/Scene11.h"
#include "Scripts/Scene/Scenes/Scene12.h"
#include "Scripts/Scene/Scenes/Scene13.h"
#include "Scripts/Scene/Scenes/Scene14.h"
#include "Scripts/Scene/Scenes/Scene2.h"
#include "Scripts/Scene/Scenes/Scene3.h"
#include "Scripts/Scene/Scenes/Scene4.h"
#include "Scripts/Scene/Scenes/Scene5.h"
#include "Scripts/Scene/Scenes/Scene6.h"
#include "Scripts/Scene/Scenes/Scene7.h"
#include "Scripts/Scene/Scenes/Scene8.h"
#include "Scripts/Scene/Scenes/Scene9.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace act0_tests {

// The in-game level with the real rooms and close-ups of the ranger's house, and a plain
// location for scene 15, where Act 1 begins.
class Act0SceneTest : public puzzle_tests::PuzzleSceneTest {
 protected:
  static constexpr double TransitionTime = SceneManager::StandardTransitionTime;

  void SetUp() override {
    PuzzleSceneTest::SetUp();
    Register<Scene1>(1);
    Register<Scene2>(2);
    Register<Scene3>(3);
    Register<Scene4>(4);
    Register<Scene5>(5);
    Register<Scene6>(6);
    Register<Scene7>(7);
    Register<Scene8>(8);
    Register<Scene9>(9);
    Register<Scene10>(10);
    Register<Scene11>(11);
    Register<Scene12>(12);
    Register<Scene13>(13);
    Register<Scene14>(14);
    RegisterLocation(15);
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

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  InventoryUI& Inventory() const { return *Interface().InventoryUINode; }
  // The message line's text as given: a key, or the English sentence.
  std::string Shown() const { return Interface().LabelUINode->MainLabelText->GetText(); }
  // Clears the message line, so that the next message can be told apart from an older one.
  void ClearLabel() const { Interface().LabelUINode->MainLabelText->SetText(""); }
  platform::Variant Main(const std::string& Key) const { return Store().GetValueFromMain(Key); }
};

}  // namespace act0_tests
