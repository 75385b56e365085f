/*
 * Holds the table of progress presets and writes a chosen one into the inventory's main store. The
 * table is put together once from small shared lists of writes, and lookups go through it by row
 * ID. Applying a preset is a matter of order: reset, common defaults, the column's writes, then
 * the row's, so each layer can override the one before it. Autosave is off for the whole batch of
 * writes.
 */
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"

#include <initializer_list>

#include "Scripts/Manager/InventoryManager.h"

namespace {

using Writes = DeveloperPresetWrites;

// Keeps the order of the parts and any repeated keys. As the writes are later applied from front
// to back, a part further right wins over one further left.
Writes Join(std::initializer_list<Writes> Parts) {
  Writes All;
  for (const Writes& Part : Parts) All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

// Inventory slots from FirstSlot on and the item count they make with the slots below them.
Writes Items(int FirstSlot, std::initializer_list<const char*> Names) {
  // Items(1, {"item_pliers"}) gives Item1 = "item_pliers" and NumberOfItems = 2, counting the
  // Item0 that the column has already written. Items(0, {}) writes just NumberOfItems = 0.
  // FirstSlot must therefore equal the number of slots filled beforehand, or the count and the
  // slots disagree.
  Writes Slots;
  int Slot = FirstSlot;
  for (const char* Name : Names) Slots.emplace_back("Item" + std::to_string(Slot++), Name);
  Slots.emplace_back("NumberOfItems", Slot);
  return Slots;
}

// The office with the coffee placed and the fax half through.
const Writes& Act1OfficeDone() {
  static const Writes Values{{"1_OfficeDoor", "open"},
                             {"1_Coffee", "placed"},
                             {"1_CoffeePot", "placed"},
                             {"1_FaxMachine", "half"},
                             {"1_CoffeeMachineLid", "open"}};
  return Values;
}

// Act1OfficeDone with the power back and the hallway open.
const Writes& Act1PowerBack() {
  // Calling Act1OfficeDone() here builds that list first if it does not exist yet, so the two
  // static lists do not depend on an initialization order.
  static const Writes Values = Join({Act1OfficeDone(),
                                     {{"1_PowerOn", "yes"},
                                      {"1_TelephoneHatch", "open"},
                                      {"1_Fuse", "placed"},
                                      {"1_Flashlight", "yes"},
                                      {"1_HallwayDoor", "open"}}});
  return Values;
}

// Sets the progress marks alone. A preset using this list must also name the gemstones in its
// Items call to have them in the inventory.
const Writes& Act2AllGemstones() {
  static const Writes Values{{"2_Gemstone1", "yes"}, {"2_Gemstone2", "yes"}, {"2_Gemstone3", "yes"},
                             {"2_Gemstone4", "yes"}, {"2_Gemstone5", "yes"}, {"2_Gemstone6", "yes"}};
  return Values;
}

// The common base of the presets from the unlocked tool shed onward; each of them adds its own
// scene and items.
const Writes& Act3ToolboxWashroomShed() {
  static const Writes Values{{"3_Toolbox", "open"}, {"3_Washroom", "unlocked"}, {"3_Shed", "open"}};
  return Values;
}

// Progress marks without inventory slots: both presets that use them also list the battery, hose
// and watering can as items.
const Writes& Act3HoseCanBattery() {
  static const Writes Values{{"3_Hose", "yes"}, {"3_WateringCan", "yes"}, {"3_Battery", "yes"}};
  return Values;
}

// A row's ID must match its place, because the window composes the ID from the column index and
// the row's position, with the title as row 0. The first row of the second column has to be
// "act1_1", and a row inserted in the middle means renumbering those after it. A new column also
// needs a place and a text list in the window.
std::vector<DeveloperPresetColumn> MakeColumns() {
  // Row writes override column writes in this table. In "act2_4" the scene 19 replaces the
  // column's 81, and its nine names starting at slot 1 fill Item1 to Item9 and raise NumberOfItems
  // from 1 to 10, while the flashlight stays in Item0.
  const Writes Act2Opened{{"2_Mailbox", "open"}, {"2_DisplayCase", "open"}};
  // Eight names that go into slots 1 to 8, giving NumberOfItems = 9. The gift shop key of "act2_4"
  // is not among them.
  const std::initializer_list<const char*> Act2GemstoneItems{"item_string",    "item_gemstone1", "item_gemstone2",
                                                            "item_dart_blue", "item_gemstone4", "item_gemstone5",
                                                            "item_gemstone6", "item_gemstone3"};
  const std::initializer_list<const char*> Act3Tools{"item_pliers", "item_battery", "item_hose", "item_wateringcan"};
  // The Act 1 column sets no scene of its own, so each of its rows has to name one. Rows of Act 2
  // and Act 3 that name none start in their column's scene, 81 or 95.
  return {
      {"Act 0",
       {{"Scene", 1}, {"Act", 0}},
       {
           {"act0_1", "Start with cinematic", {{"Starting", true}, {"HasCamera", false}, {"HasAlbum", false}}},
           {"act0_2", "Start without cinematic", {{"HasCamera", false}, {"HasAlbum", false}}},
           {"act0_3", "With all needed items",
            Join({{{"TooltipEnabled", false},
                   {"0_Cushion", "yes"},
                   {"0_Closet", "open"},
                   {"0_Uniform", "yes"},
                   {"0_CarKeys", "yes"},
                   {"Scene", 14}},
                  Items(0, {"item_carkeys"})})},
       }},
      {"Act 1",
       {{"Act", 1}},
       {
           {"act1_1", "Start without cinematic", Join({{{"Scene", 15}}, Items(0, {})})},
           {"act1_2", "With coffee items",
            Join({{{"Scene", 36}, {"1_Coffee", "yes"}, {"1_CoffeePot", "yes"}},
                  Items(0, {"item_coffeepot", "item_coffee"})})},
           {"act1_3", "Power off", Join({{{"Scene", 25}}, Act1OfficeDone(), {{"1_PowerOn", "no"}}, Items(0, {})})},
           {"act1_4", "Power off + needed items to get back on",
            Join({{{"Scene", 30}},
                  Act1OfficeDone(),
                  {{"1_PowerOn", "no"},
                   {"1_HallwayDoor", "open"},
                   {"1_TelephoneHatch", "open"},
                   {"1_Fuse", "yes"},
                   {"1_Flashlight", "yes"}},
                  Items(0, {"item_flashlight_off", "item_screwdriver", "item_screwdriverbit", "item_fuse",
                            "item_fuseboxkey"})})},
           {"act1_5", "Power back on",
            Join({{{"Scene", 30}}, Act1PowerBack(), {{"1_Fusebox", "solved"}}, Items(0, {"item_flashlight_off"})})},
           {"act1_6", "Archive room unlocked",
            Join({{{"Scene", 30}},
                  Act1PowerBack(),
                  {{"1_ElectronicDoorPuzzle", "solved"}, {"1_ElectronicDoor", "open"}},
                  Items(0, {"item_flashlight_off"})})},
           {"act1_7", "With ranger car keys",
            Join({{{"Scene", 79}},
                  Act1PowerBack(),
                  {{"1_ElectronicDoorPuzzle", "solved"},
                   {"1_ElectronicDoor", "open"},
                   {"1_StringBox", "open"},
                   {"1_CarKeys", "yes"},
                   {"1_FaxMachine", "yes"}},
                  Items(0, {"item_flashlight_off", "item_rangerkeys"})})},
       }},
      {"Act 2",
       {{"Act", 2}, {"Scene", 81}, {"Item0", "item_flashlight_off"}, {"NumberOfItems", 1}},
       {
           {"act2_1", "Start without cinematic", {}},
           {"act2_2", "Display case & mailbox open", Act2Opened},
           {"act2_3", "With dart + string", Join({Act2Opened, Items(1, {"item_dart_blue", "item_string"})})},
           {"act2_4", "With 6 gemstones",
            Join({{{"Scene", 19}},
                  Act2Opened,
                  Act2AllGemstones(),
                  Items(1, {"item_string", "item_gemstone1", "item_gemstone2", "item_dart_blue", "item_gemstone4",
                            "item_gemstone5", "item_gemstone6", "item_giftshopkey", "item_gemstone3"})})},
           {"act2_5", "Cash register open",
            Join({Act2Opened,
                  {{"2_CashRegister", "open"}, {"2_GiftShopDoor", "open"}},
                  Act2AllGemstones(),
                  Items(1, Act2GemstoneItems)})},
           {"act2_6", "Office open",
            Join({Act2Opened,
                  {{"2_CashRegister", "open"}, {"2_OfficeDoor", "open"}},
                  Act2AllGemstones(),
                  Items(1, Act2GemstoneItems)})},
       }},
      {"Act 3",
       {{"Act", 3}, {"Scene", 95}, {"Item0", "item_flashlight_off"}, {"NumberOfItems", 1}},
       {
           {"act3_1", "Start without cinematic", {}},
           {"act3_2", "Toolbox open", {{"Scene", 106}, {"3_Toolbox", "open"}}},
           {"act3_3", "With pliers", Join({{{"Scene", 134}, {"3_Toolbox", "open"}}, Items(1, {"item_pliers"})})},
           {"act3_4", "Washroom unlocked",
            Join({{{"Scene", 117}, {"3_Toolbox", "open"}, {"3_Washroom", "unlocked"}}, Items(1, {"item_pliers"})})},
           {"act3_5", "Tool shed unlocked",
            Join({{{"Scene", 133}}, Act3ToolboxWashroomShed(), Items(1, {"item_pliers"})})},
           {"act3_6", "Water can + hose + battery",
            Join({{{"Scene", 133}},
                  Act3ToolboxWashroomShed(),
                  Act3HoseCanBattery(),
                  {{"3_PipePuzzle", "solved"}},
                  Items(1, {"item_pliers", "item_battery", "item_hose", "item_wateringcan", "item_crowbar"})})},
           {"act3_7", "Have compass, end of game",
            Join({{{"Scene", 137}},
                  Act3ToolboxWashroomShed(),
                  Act3HoseCanBattery(),
                  {{"3_Compass", "yes"}, {"3_WashroomNoteSeen", "yes"}},
                  Items(1, Act3Tools)})},
       }},
  };
}

// Both pointers are set or both are null. The column is kept with the row because applying a
// preset needs the writes of both.
struct FoundRow {
  const DeveloperPresetColumn* Column = nullptr;
  const DeveloperPresetRow* Row = nullptr;
};

// Compares the whole ID and stops at the first match, so a duplicate ID further down would never
// be reached.
FoundRow FindRow(std::string_view RowID) {
  for (const DeveloperPresetColumn& Column : GetDeveloperPresetColumns()) {
    for (const DeveloperPresetRow& Row : Column.Rows) {
      if (Row.RowID == RowID) return {&Column, &Row};
    }
  }
  return {};
}

}  // namespace

const std::vector<DeveloperPresetColumn>& GetDeveloperPresetColumns() {
  // Built on the first call and kept until the program ends. Nothing changes the list afterwards,
  // which keeps the row pointers handed out by the lookups valid.
  static const std::vector<DeveloperPresetColumn> Columns = MakeColumns();
  return Columns;
}

std::vector<std::string> GetDeveloperPresetColumnTexts(size_t ColumnIndex) {
  const std::vector<DeveloperPresetColumn>& Columns = GetDeveloperPresetColumns();
  // An index past the last column gives an empty list, which LoadDeveloperColumn takes as nothing
  // to build.
  if (ColumnIndex >= Columns.size()) return {};
  // The title takes position 0, so a label's position equals the number in its row ID. For column
  // 0 the result is "Act 0" and three labels, and the label at position 2 belongs to "act0_2".
  std::vector<std::string> Texts{Columns[ColumnIndex].Title};
  for (const DeveloperPresetRow& Row : Columns[ColumnIndex].Rows) Texts.push_back(Row.Label);
  return Texts;
}

const DeveloperPresetRow* FindDeveloperPresetRow(std::string_view RowID) { return FindRow(RowID).Row; }

bool ApplyDeveloperPreset(InventoryManager& Inventory, std::string_view RowID) {
  const FoundRow Found = FindRow(RowID);
  // The lookup comes before the reset so that an unknown ID cannot cost the player's progress.
  if (Found.Row == nullptr) return false;
  Inventory.ResetGame();
  // Must be matched by EnableAutosave below. A return added between the two would leave autosave
  // off, and saving in between could store a half-written state.
  Inventory.DisableAutosave();
  // These defaults have to precede the table's writes, since some rows take them back: "act0_1"
  // sets "Starting" to true and both "act0_1" and "act0_2" withdraw the camera and the album.
  Inventory.SetValueInMain("Starting", false);
  Inventory.SetValueInMain("HasCamera", true);
  Inventory.SetValueInMain("HasAlbum", true);
  for (const auto& [Key, Value] : Found.Column->ActWrites) Inventory.SetValueInMain(Key, Value);
  for (const auto& [Key, Value] : Found.Row->Writes) Inventory.SetValueInMain(Key, Value);
  Inventory.EnableAutosave();
  return true;
}
