#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace act1office_tests {

// The in-game level in the grounds and front rooms of the Act 1 station, driven through the real
// scenes of the group; the scenes of other groups they lead to are plain rooms.
class Act1OfficeSceneTest : public room_tests::RoomSceneTest {
 protected:
  static constexpr int OwnScenes[] = {15, 16, 17, 18, 51, 77, 78, 79, 80, 25, 26, 27, 28, 29, 30, 31, 139, 141};
  static constexpr int OtherScenes[] = {32, 37, 40, 54, 81, 140};

  void SetUp() override {
    RoomSceneTest::SetUp();
    // The real scripts, as the game registers them at start-up.
    RegisterAct1OfficeSceneScripts();
    for (const int Number : OwnScenes) RegisterScene(Number, SceneScripts::GetFactory(Number));
    for (const int Number : OtherScenes) RegisterLocation(Number);
    // Messages show their translation keys, whatever English text a scene gives.
    InventoryManager Config;
    Config.SetValueInConfig("Language", "French");
  }

  // A continued game at the scene with the items and stored values, past the first load.
  void StartAt(int Number, const std::map<std::string, platform::Variant>& Values = {},
               const std::vector<std::string>& Held = {}) {
    PrepareContinuedGame(Number);
    std::map<std::string, platform::Variant> All = Values;
    All["NumberOfItems"] = static_cast<int>(Held.size());
    for (size_t Index = 0; Index < Held.size(); ++Index) All["Item" + std::to_string(Index)] = Held[Index];
    StoreInMain(All);
    StartInGameLevel();
    StepSeconds(1.6);
  }

  // Taps an exit and lets the transition end.
  void Walk(const std::string& ID) {
    TapOn(ID);
    StepSeconds(0.75);
  }
  void Back() {
    Icons().TapOnBackArrow("");
    StepSeconds(0.75);
  }
  // Uses the held item in the slot on a hotspot (a selected item and a tap, as the player does).
  void UseItemOn(int Slot, const std::string& ID) {
    Inventory().SelectItemIndex(Slot);
    TapOn(ID);
  }

  std::string LabelText() const { return Shown(); }
  std::string Main(const std::string& Key) const { return Store().GetValueFromMain(Key).AsString(); }
  std::vector<std::string> HeldItems() const {
    std::vector<std::string> Held;
    const int64_t Count = Store().GetValueFromMain("NumberOfItems").AsInt();
    for (int64_t Index = 0; Index < Count; ++Index) {
      Held.push_back(Store().GetValueFromMain("Item" + std::to_string(Index)).AsString());
    }
    return Held;
  }
  // A picture the scene asked for (the test tree has none, so each is logged as missing).
  bool AskedForPicture(const std::string& FileName) const { return CountLog("/" + FileName) > 0; }
};

}  // namespace act1office_tests
