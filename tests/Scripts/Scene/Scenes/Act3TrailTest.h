#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/PlatformServices.h"
#include "Platform/Core/SystemInfo.h"
#include "Scripts/Scene/Scenes/Scene100.h"
#include "Scripts/Scene/Scenes/Scene101.h"
#include "Scripts/Scene/Scenes/Scene102.h"
#include "Scripts/Scene/Scenes/Scene103.h"
#include "Scripts/Scene/Scenes/Scene104.h"
#include "Scripts/Scene/Scenes/Scene105.h"
#include "Scripts/Scene/Scenes/Scene106.h"
#include "Scripts/Scene/Scenes/Scene107.h"
#include "Scripts/Scene/Scenes/Scene108.h"
#include "Scripts/Scene/Scenes/Scene95.h"
#include "Scripts/Scene/Scenes/Scene96.h"
#include "Scripts/Scene/Scenes/Scene97.h"
#include "Scripts/Scene/Scenes/Scene98.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act3trail_tests {

// The in-game level with the real rooms of the Act 3 trail and plain locations for the puzzles
// and rooms they lead to (the toolbox lock 99, the sign 109, the bin's lock 119). Remarks are
// read in German, so the message line shows their keys.
class Act3TrailTest : public act2visitor_tests::Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    Register<Scene95>(95);
    Register<Scene96>(96);
    Register<Scene97>(97);
    Register<Scene98>(98);
    Register<Scene100>(100);
    Register<Scene101>(101);
    Register<Scene102>(102);
    Register<Scene103>(103);
    Register<Scene104>(104);
    Register<Scene105>(105);
    Register<Scene106>(106);
    Register<Scene107>(107);
    Register<Scene108>(108);
    // The lock puzzles lead back to their rooms, the sign back to the fork.
    RegisterLocation(99, 106);
    RegisterLocation(109, 101);
    RegisterLocation(119, 98);
    // The inventory's own pictures give its slots their size, so items can be dragged out.
    for (const char* Picture : {"inventory_back", "inventory_main", "ItemBackground"}) {
      AddPicture(std::string("Assets/UI/InGame/Inventory/") + Picture + ".png", 64, 64);
    }
    for (const char* Item : {"item_ladder", "item_pliers"}) {
      AddPicture(std::string("Assets/UI/InGame/Items/") + Item + ".png", 32, 32);
    }
    StoreInConfig({{"Language", "German"}});
  }
  void TearDown() override {
    platform::PlatformServices::Unregister(Scene95::ReviewServiceName);
    platform::SystemInfo::ResetForTests();
    Act2VisitorTest::TearDown();
  }

  // The item taken into the inventory and selected, once its arrival has played out.
  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    Inventory().SelectItemIndex(0);
  }
  // The item of the first slot dragged out of the inventory and released over the component.
  void DropFirstItemOn(const std::string& ComponentID) {
    const BaseComponent* Slot = Inventory().GetComponentByName("ItemButton_0");
    ASSERT_NE(Slot, nullptr);
    const platform::Vec2 From = Slot->GetComponentPosition();
    const platform::Vec2 To = CentreOfComponent(ComponentID);
    Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, From, 0));
    Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, From + platform::Vec2{40.0, 0.0}, 0,
                                     {40.0, 0.0}));
    Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, To, 0, To - From));
    Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, To, 0));
  }

  bool Answers(const std::string& ID) const {
    const BaseComponent* Area = Current() != nullptr ? Current()->GetComponentByName(ID) : nullptr;
    return Area != nullptr && !Area->bLockInteraction && Area->IsVisible();
  }
  // Whether the sound was started at this pitch scale.
  bool PlayedAtPitch(const std::string& SoundName, double Pitch) const {
    auto& Recorder = dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend());
    for (const platform::AudioCall& Call : Recorder.Calls()) {
      if (Call.What != platform::AudioCall::Kind::Play || Call.Sound.find("/" + SoundName + ".") == std::string::npos) {
        continue;
      }
      for (const platform::AudioCall& Other : Recorder.CallsOf(Call.Player)) {
        if (Other.What == platform::AudioCall::Kind::Pitch && std::abs(Other.Value - Pitch) < 1e-6) return true;
      }
    }
    return false;
  }
};

}  // namespace act3trail_tests
