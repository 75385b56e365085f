/*
 * Builds the state the combine tests start from and offers the taps and look-ups they share.
 * StartWithItems places pictures, sounds and a saved inventory, then starts the level and waits
 * until the interface can be used; the other helpers need that running level. OpenWindow,
 * CloseWindow and TapBuild go through real taps, so locks and overlapping components affect them
 * as they would a player. The look-ups find components by the IDs that the inventory and the
 * combine window give them.
 */
#include "tests/Scripts/Scene/InGameUI/CombineTestFixture.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

namespace combine_tests {

namespace {

// Every item any test holds, combines or receives.
const std::vector<std::string> ItemPictures = {
    "item_dart_blue",     "item_dart_red",       "item_dart_green",          "item_string",
    "item_dart_string_blue", "item_dart_string_red", "item_dart_string_green", "item_screwdriver",
    "item_screwdriverbit", "item_screwdrivercomplete", "item_flashlight_off", "item_flashlight_on",
    "item_battery",       "item_carkeys",        "item_map",                 "item_rope",
};

// Paths below Assets/UI/InGame/ with their extension, unlike the item names above, to which
// StartWithItems adds folder and extension.
const std::vector<std::string> InterfacePictures = {
    "Inventory/inventory_back.png", "Inventory/inventory_main.png", "Inventory/ItemBackground.png",
    "Label/item_label_01.png", "Label/item_label_02.png", "Label/item_label_03.png", "Label/main_label.png",
    "Combine/combine_base_main.png", "Combine/combine_large_x.png", "Combine/combine_base_back1.png",
    "Combine/combine_base_back2.png", "Combine/combine_base_back3.png", "Combine/combine_base_back4.png",
    "Combine/combine_base_back5.png",
};

const std::vector<std::string> SoundNames = {
    "sfx_item_placemedium_01", "sfx_item_takeequipment_01", "sfx_item_takeequipment_02", "sfx_puzzle_button_23",
};

// Long enough for the first load and the cover's fade, after which the interface is usable.
constexpr double StartTime = 2.0;

}  // namespace

void CombineTest::StartWithItems(const std::vector<std::string>& Items,
                                 scene_tests::SceneBuild<scene_tests::FixtureLocation> Build,
                                 const std::map<std::string, platform::Variant>& MainValues) {
  // Files and the location are put in place before the level starts, because its screens load them
  // while they are built.
  for (const std::string& Picture : InterfacePictures) AddPicture("Assets/UI/InGame/" + Picture, 64, 64);
  for (const std::string& Item : ItemPictures) AddPicture("Assets/UI/InGame/Items/" + Item + ".png", 32, 32);
  for (const std::string& Sound : SoundNames) AddSound("Audio/Sound/SFX/" + Sound + ".wav", 0.5);
  RegisterLocation(LocationNumber, 0, std::move(Build));
  PrepareContinuedGame(LocationNumber);
  std::map<std::string, platform::Variant> Values = MainValues;
  // The inventory is saved as a count and numbered entries: two items give NumberOfItems = 2,
  // Item0 and Item1. These are written over the caller's values, so MainValues cannot change what
  // is held.
  Values["NumberOfItems"] = static_cast<int64_t>(Items.size());
  for (size_t Index = 0; Index < Items.size(); ++Index) Values["Item" + std::to_string(Index)] = Items[Index];
  StoreInMain(Values);
  StartInGameLevel();
  StepSeconds(StartTime);
  // Drops the sounds of the start, so a test's first SoundLines begins with its own actions.
  ClearSoundLines();
}

InGameUIManager& CombineTest::Interface() const { return *Level().InGameUIManagerNode; }
CombineUI& CombineTest::Window() const { return *Interface().CombineUINode; }
InventoryUI& CombineTest::Inventory() const { return *Interface().InventoryUINode; }

scene_tests::FixtureLocation& CombineTest::Location() const {
  // The current scene must be a FixtureLocation, as the one registered in StartWithItems is.
  return *dynamic_cast<scene_tests::FixtureLocation*>(Current());
}

BaseComponent& CombineTest::InventoryComponent(const std::string& ID) const {
  BaseComponent* Component = Inventory().GetComponentByName(ID);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_NE(Component, nullptr) << ID;
  return *Component;
}

platform::Vec2 CombineTest::SlotCentre(int Slot) const {
  // A slot is a button of the visible list, whereas PictureAlpha counts through the whole
  // inventory. The two numbers agree while the list is at its top.
  return InventoryComponent("ItemButton_" + std::to_string(Slot)).GetComponentPosition();
}

double CombineTest::PictureAlpha(int GlobalItemIndex) const {
  return InventoryComponent("ItemImage_" + std::to_string(GlobalItemIndex)).GetComponentAlpha();
}

bool CombineTest::IsSlotDisabled(int Slot) const {
  return InventoryComponent("ItemButton_" + std::to_string(Slot)).bDisableInteraction;
}

std::vector<std::string> CombineTest::HeldItems() const {
  std::vector<std::string> Items;
  for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) Items.push_back(Inventory().GetItemNameAtIndex(Index));
  return Items;
}

void CombineTest::OpenWindow() {
  Tap(Inventory().CombineButton->GetComponentDimension().GetCenter());
  // The 0.05 s beyond the fade makes sure its last step has run.
  StepSeconds(Window().FadeTime + 0.05);
  // A failure leaves this helper but not the test that called it.
  ASSERT_TRUE(Window().bIsWindowOpen);
}

void CombineTest::CloseWindow() {
  // The button that opens the window also closes it. The outcome is left for the test to check.
  Tap(Inventory().CombineButton->GetComponentDimension().GetCenter());
  StepSeconds(Window().FadeTime + 0.05);
}

platform::Vec2 CombineTest::QuadrantCentre(int Quadrant) const {
  const BaseComponent* Target = Window().GetComponentByName("CombineQuadrant_" + std::to_string(Quadrant));
  EXPECT_NE(Target, nullptr);
  return Target->GetComponentDimension().GetCenter();
}

void CombineTest::TapBuild() { Tap(Window().HammerImage->GetComponentDimension().GetCenter()); }

std::vector<std::string> CombineTest::SoundLines() const {
  // The cast is unchecked and relies on the recording backend being the active one.
  return static_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend()).Lines();
}

void CombineTest::ClearSoundLines() const {
  static_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend()).ClearCalls();
}

}  // namespace combine_tests
