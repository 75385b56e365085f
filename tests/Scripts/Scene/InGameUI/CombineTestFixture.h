#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

class BaseComponent;
class CombineUI;
class InGameUIManager;
class InventoryUI;

namespace combine_tests {

// A continued game at location 13 with the given items held, the pictures of the interface in
// place, and the interface usable (the black cover has gone).
class CombineTest : public scene_tests::SceneTest {
 protected:
  static constexpr int LocationNumber = 13;

  void StartWithItems(const std::vector<std::string>& Items, scene_tests::SceneBuild<scene_tests::FixtureLocation> Build = {},
                      const std::map<std::string, platform::Variant>& MainValues = {});

  InGameUIManager& Interface() const;
  CombineUI& Window() const;
  InventoryUI& Inventory() const;
  scene_tests::FixtureLocation& Location() const;

  // The component of the inventory, which must exist.
  BaseComponent& InventoryComponent(const std::string& ID) const;
  platform::Vec2 SlotCentre(int Slot) const;
  double PictureAlpha(int GlobalItemIndex) const;
  bool IsSlotDisabled(int Slot) const;
  std::vector<std::string> HeldItems() const;

  // Through the combine button, and waits for the fade.
  void OpenWindow();
  void CloseWindow();
  platform::Vec2 QuadrantCentre(int Quadrant) const;
  void TapBuild();
  // The sound lines the recording backend wrote since the last clearing.
  std::vector<std::string> SoundLines() const;
  void ClearSoundLines() const;
};

}  // namespace combine_tests
