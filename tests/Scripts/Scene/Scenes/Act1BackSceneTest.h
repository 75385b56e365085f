#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "Platform/Core/Variant.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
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
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace act1back_tests {

// The in-game level with the real back rooms of the Act 1 station, and plain locations for the
// entrance room (25) and the joystick lock (53) they lead to.
class Act1BackSceneTest : public room_tests::RoomSceneTest {
 protected:
  static constexpr const char* Buzzing = "ambience_buzzinglights_02";

  void SetUp() override {
    RoomSceneTest::SetUp();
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

  // A continued game in the scene with these progress values, past the first load's lock.
  void EnterAt(int SceneNum, std::map<std::string, platform::Variant> Values = {}) {
    Values["Act"] = 1;
    RoomSceneTest::EnterAt(SceneNum, std::move(Values));
  }
  bool IsLocked(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    return Component == nullptr || Component->bLockInteraction;
  }
  // A tap on a point of the virtual screen, for areas that others cover in their middle.
  void TapAt(double X, double Y) { Tap(CentreOf({X - 0.005, 1.0 / (X + 0.005), Y - 0.005, 1.0 / (Y + 0.005)})); }
  // The close-up's background, beside the open close-up.
  void TapBackground() { TapAt(0.02, 0.5); }
  bool Holds(const std::string& ItemName) const {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Slot) == ItemName) return true;
    }
    return false;
  }
  bool BuzzingPlays() const { return Sounds().CheckIfAmbientLoopSoundIsPlaying(Buzzing); }
};

}  // namespace act1back_tests
