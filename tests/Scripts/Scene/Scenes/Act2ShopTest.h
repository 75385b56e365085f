#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Scene/Scenes/Scene70.h"
#include "Scripts/Scene/Scenes/Scene71.h"
#include "Scripts/Scene/Scenes/Scene72.h"
#include "Scripts/Scene/Scenes/Scene73.h"
#include "Scripts/Scene/Scenes/Scene74.h"
#include "Scripts/Scene/Scenes/Scene75.h"
#include "Scripts/Scene/Scenes/Scene76.h"
#include "Scripts/Scene/Scenes/Scene86.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2shop_tests {

// The in-game level with the real gift-shop rooms and the storm drain, and plain locations for
// the scenes they lead to (the back room 68, the grounds 82, the keypad 23, the slides 94).
class Act2ShopTest : public act2visitor_tests::Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    Register<Scene70>(70);
    Register<Scene71>(71);
    Register<Scene72>(72);
    Register<Scene73>(73);
    Register<Scene74>(74);
    Register<Scene75>(75);
    Register<Scene76>(76);
    Register<Scene86>(86);
    for (const int Plain : {23, 68, 82, 94}) RegisterLocation(Plain);
  }

  // Progress values with these items in the inventory, in slot order.
  static std::map<std::string, platform::Variant> WithItems(std::map<std::string, platform::Variant> Values,
                                                            const std::vector<std::string>& Items) {
    Values["NumberOfItems"] = static_cast<int>(Items.size());
    for (size_t Index = 0; Index < Items.size(); ++Index) Values["Item" + std::to_string(Index)] = Items[Index];
    return Values;
  }
  std::vector<std::string> HeldItems() const {
    std::vector<std::string> Held;
    for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) Held.push_back(Inventory().GetItemNameAtIndex(Index));
    return Held;
  }
  // Selects the inventory slot and taps the hotspot with it.
  void UseItemOn(int Slot, const std::string& ComponentID) {
    Inventory().SelectItemIndex(Slot);
    TapOn(ComponentID);
  }
  bool IsBadItemRemark() const { return Shown().rfind("BADITEMUSAGE_", 0) == 0; }
};

}  // namespace act2shop_tests
