#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Scene/Scenes/Scene64.h"
#include "Scripts/Scene/Scenes/Scene65.h"
#include "Scripts/Scene/Scenes/Scene66.h"
#include "Scripts/Scene/Scenes/Scene67.h"
#include "Scripts/Scene/Scenes/Scene68.h"
#include "Scripts/Scene/Scenes/Scene81.h"
#include "Scripts/Scene/Scenes/Scene82.h"
#include "Scripts/Scene/Scenes/Scene83.h"
#include "Scripts/Scene/Scenes/Scene84.h"
#include "Scripts/Scene/Scenes/Scene85.h"
#include "Scripts/Scene/Scenes/Scene87.h"
#include "Scripts/Scene/Scenes/Scene88.h"
#include "Scripts/Scene/Scenes/Scene89.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2grounds_tests {

// The in-game level with the real rooms of the gift-shop hall and the Act 2 grounds (and the
// visitor centre's), and plain locations for the puzzles and close-ups they lead to.
class Act2GroundsTest : public act2visitor_tests::Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    Register<Scene64>(64);
    Register<Scene65>(65);
    Register<Scene66>(66);
    Register<Scene67>(67);
    Register<Scene68>(68);
    Register<Scene81>(81);
    Register<Scene82>(82);
    Register<Scene83>(83);
    Register<Scene84>(84);
    Register<Scene85>(85);
    Register<Scene87>(87);
    Register<Scene88>(88);
    Register<Scene89>(89);
    for (const int Plain : {19, 22, 69, 70, 86, 90, 95}) RegisterLocation(Plain);
  }

  // Puts the item into the inventory and selects it.
  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    Inventory().SelectItemIndex(Inventory().NumberOfItems - 1);
  }
  std::vector<std::string> HeldItems() const {
    std::vector<std::string> Held;
    for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) Held.push_back(Inventory().GetItemNameAtIndex(Index));
    return Held;
  }
  // The selected item dropped at the centre of the component, as a drag from the inventory ends.
  bool DropOn(const std::string& ComponentID) { return Current()->QueryItemRectButtonHit(CentreOfComponent(ComponentID)); }
  bool IsLocked(const std::string& ComponentID) const {
    const BaseComponent* Component = Current() != nullptr ? Current()->GetComponentByName(ComponentID) : nullptr;
    return Component != nullptr && Component->bLockInteraction;
  }
  // A tap at a point given in fractions of the virtual screen (a 16:9 window has no biases).
  void TapAt(double X, double Y) { Tap({X * 1920.0, Y * 1080.0}); }
};

}  // namespace act2grounds_tests
