#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/Scene109.h"
#include "Scripts/Scene/Scenes/Scene110.h"
#include "Scripts/Scene/Scenes/Scene111.h"
#include "Scripts/Scene/Scenes/Scene112.h"
#include "Scripts/Scene/Scenes/Scene113.h"
#include "Scripts/Scene/Scenes/Scene114.h"
#include "Scripts/Scene/Scenes/Scene115.h"
#include "Scripts/Scene/Scenes/Scene116.h"
#include "Scripts/Scene/Scenes/Scene117.h"
#include "Scripts/Scene/Scenes/Scene118.h"
#include "Scripts/Scene/Scenes/Scene133.h"
#include "Scripts/Scene/Scenes/Scene134.h"
#include "Scripts/Scene/Scenes/Scene135.h"
#include "Scripts/Scene/Scenes/Scene137.h"
#include "Scripts/Scene/Scenes/Scene138.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act3grounds_tests {

// The in-game level with the real rooms of the Act 3 side trail, washroom grounds and tool shed,
// and plain locations for the scenes they lead to (the trail fork 101, the pipe puzzle 120, the
// washroom 121, the inside of the shed 131, its lock 136).
class Act3GroundsTest : public act2visitor_tests::Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    Register<Scene109>(109);
    Register<Scene110>(110);
    Register<Scene111>(111);
    Register<Scene112>(112);
    Register<Scene113>(113);
    Register<Scene114>(114);
    Register<Scene115>(115);
    Register<Scene116>(116);
    Register<Scene117>(117);
    Register<Scene118>(118);
    Register<Scene133>(133);
    Register<Scene134>(134);
    Register<Scene135>(135);
    Register<Scene137>(137);
    Register<Scene138>(138);
    for (const int Plain : {101, 120, 121, 131, 136}) RegisterLocation(Plain);
    AddSounds({"ambience_birds_03", "ambience_forest_01"});
  }

  // Remarks with an English line show their translation key to German players, so tests read
  // the key.
  void PlayInGerman() { StoreInConfig({{"Language", "German"}}); }

  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    Inventory().SelectItemIndex(Inventory().NumberOfItems - 1);
    ASSERT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>(ItemName));
  }
  bool Holds(const std::string& ItemName) const {
    for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) {
      if (Inventory().GetItemNameAtIndex(Index) == ItemName) return true;
    }
    return false;
  }
  // Dropped on an item target of the current room, as a drag from the inventory ends.
  bool DropOn(const std::string& ComponentID) {
    return Current()->QueryItemRectButtonHit(CentreOfComponent(ComponentID));
  }

  bool OutdoorAmbiencePlaying() const {
    return Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_03") &&
           Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_forest_01");
  }
  bool ShowsBadItemRemark() const { return Shown().rfind("BADITEMUSAGE_", 0) == 0; }
};

}  // namespace act3grounds_tests
