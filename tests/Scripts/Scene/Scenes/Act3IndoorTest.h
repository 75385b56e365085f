/*
 * Gives the indoor tests a running level with the washroom and shed rooms registered under their
 * numbers, plus helpers to hold items and to read sprites. The helpers work on the current room
 * and the inventory, so a test enters a room first and then uses them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/Scenes/Scene121.h"
#include "Scripts/Scene/Scenes/Scene122.h"
#include "Scripts/Scene/Scenes/Scene123.h"
#include "Scripts/Scene/Scenes/Scene124.h"
#include "Scripts/Scene/Scenes/Scene125.h"
#include "Scripts/Scene/Scenes/Scene126.h"
#include "Scripts/Scene/Scenes/Scene127.h"
#include "Scripts/Scene/Scenes/Scene128.h"
#include "Scripts/Scene/Scenes/Scene130.h"
#include "Scripts/Scene/Scenes/Scene131.h"
#include "Scripts/Scene/Scenes/Scene132.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act3indoor_tests {

// The in-game level with the real washroom and shed rooms, and plain locations for the places
// they lead to (the washroom grounds 117, the note 129, the shed's outside 133).
class Act3IndoorTest : public act2visitor_tests::Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    Register<Scene121>(121);
    Register<Scene122>(122);
    Register<Scene123>(123);
    Register<Scene124>(124);
    Register<Scene125>(125);
    Register<Scene126>(126);
    Register<Scene127>(127);
    Register<Scene128>(128);
    Register<Scene130>(130);
    Register<Scene131>(131);
    Register<Scene132>(132);
    for (const int Plain : {117, 129, 133}) RegisterLocation(Plain);
  }

  // An item in the inventory, selected as the player would before tapping a hotspot.
  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    Inventory().SelectItemIndex(Inventory().NumberOfItems - 1);
  }
  // Compares whole names, so "item_flashlight_on" and "item_flashlight_off" count as different
  // items.
  bool Holds(const std::string& ItemName) const {
    for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) {
      if (Inventory().GetItemNameAtIndex(Index) == ItemName) return true;
    }
    return false;
  }
  // Gives -1 when there is no current room, no component of that name, one that is not a sprite,
  // or a sprite without an image.
  int FrameOf(const std::string& SpriteID) const {
    const auto* Sprite =
        Current() != nullptr ? dynamic_cast<const SpriteComponent*>(Current()->GetComponentByName(SpriteID)) : nullptr;
    return Sprite != nullptr && Sprite->BaseImage ? Sprite->BaseImage->GetFrame() : -1;
  }
  // False also for a missing sprite, so a test that expects false should check with Has that the
  // sprite exists.
  bool IsPlaying(const std::string& SpriteID) const {
    const auto* Sprite =
        Current() != nullptr ? dynamic_cast<const SpriteComponent*>(Current()->GetComponentByName(SpriteID)) : nullptr;
    return Sprite != nullptr && Sprite->IsAnimPlaying();
  }
};

}  // namespace act3indoor_tests
