/*
 * Builds the contents the stores start from, and looks up languages and fonts in constant tables.
 * Each store function fills a new SaveDictionary and returns it by value, so callers share no
 * state. Since a dictionary keeps the order in which keys were first set, the order of the calls
 * here is also the order in which the entries are later written. The small helpers only spare
 * repeating Set for runs of keys.
 */
#include "Scripts/Manager/SaveStore/StartingValues.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

void SetAll(SaveDictionary& Store, std::initializer_list<std::string_view> Keys, const platform::Variant& Val) {
  for (const std::string_view Key : Keys) Store.Set(Key, Val);
}

// Keys "<Prefix><First>", "<Prefix><First + 1>" ... holding the given values in turn.
void SetNumbered(SaveDictionary& Store, std::string_view Prefix, int First, const std::vector<platform::Variant>& Values) {
  for (size_t Index = 0; Index < Values.size(); ++Index) {
    // First shifts the number in the key, not the index into Values: for "s24_piece" with First 1,
    // Values[0] goes to "s24_piece1" and Values[4] to "s24_piece5".
    Store.Set(std::string(Prefix) + std::to_string(First + static_cast<int>(Index)), Values[Index]);
  }
}

std::vector<platform::Variant> Ints(std::initializer_list<int64_t> Values) {
  return std::vector<platform::Variant>(Values.begin(), Values.end());
}

// Gives Count copies of one value, so Repeated(16, 0) fills "s54_grid1" to "s54_grid16" with
// zeros.
std::vector<platform::Variant> Repeated(size_t Count, const platform::Variant& Val) {
  return std::vector<platform::Variant>(Count, Val);
}

// Adds 118 keys. They are not strictly grouped by their leading digit: "0_ProteinBar" stands among
// the "1_" keys. Moving a line changes the order of a newly written store, but not whether two
// stores compare equal.
void AddActKeys(SaveDictionary& Store) {
  SetAll(Store, {"0_Cushion"}, "no");
  SetAll(Store, {"0_Closet"}, "closed");
  SetAll(Store, {"0_Uniform", "0_CarKeys"}, "no");
  SetAll(Store, {"1_TelephoneHatch"}, "locked");
  SetAll(Store, {"1_PowerOn"}, "yes");
  SetAll(Store, {"1_OfficeDoor", "1_HallwayDoor", "1_Drawer", "1_Cabinet", "1_CoffeeMachineLid"}, "closed");
  SetAll(Store, {"1_CoffeeMachine"}, "off");
  SetAll(Store, {"1_FaxMachine"}, "no");
  SetAll(Store, {"1_ElectronicDoorPuzzle"}, "locked");
  SetAll(Store, {"1_ElectronicDoor", "1_Fusebox"}, "closed");
  SetAll(Store, {"1_FirstFuse"}, "placed");
  SetAll(Store, {"1_Locker"}, "closed");
  SetAll(Store, {"1_MapSolved"}, "no");
  SetAll(Store, {"1_StringBox"}, "closed");
  SetAll(Store, {"1_OfficeKey"}, "stuck");
  SetAll(Store, {"1_PencilCase"}, "closed");
  SetAll(Store, {"1_PosterInDarkSeen", "1_BackDoorSeen", "1_BackroomSeen", "1_BusstopSeen", "1_Missing1Seen",
                 "1_Missing2Seen", "1_Missing3Seen", "1_Missing4Seen", "1_Missing5Seen", "1_InsideSeen"},
         "no");
  SetAll(Store, {"1_JustLeftFax"}, "yes");
  SetAll(Store, {"1_LockerNoteSeen", "1_DarkHintSeen"}, "no");
  SetAll(Store, {"0_ProteinBar"}, "no");
  SetAll(Store, {"1_Screwdriver", "1_Bit", "1_FuseboxKey", "1_Flashlight", "1_CoffeePot", "1_Coffee", "1_CarKeys",
                 "1_Fuse", "1_HairPin", "1_Tweezers"},
         "no");
  SetAll(Store, {"2_Drawer1", "2_Drawer2", "2_Drawer3", "2_Drawer4", "2_Drawer5", "2_Drawer6", "2_Mailbox",
                 "2_Parcel", "2_DisplayCase", "2_OfficeDoor"},
         "closed");
  SetAll(Store, {"2_VendingMachine"}, "no");
  SetAll(Store, {"2_CashRegister", "2_Furnace", "2_GiftShopDoor"}, "closed");
  SetAll(Store, {"2_StormDrainFlashlight"}, "no");
  SetAll(Store, {"2_KioskCupboard"}, "closed");
  SetAll(Store, {"2_DrawersSeen", "2_NoteSeen", "2_InsideSeen", "2_StormDrainSeen", "2_BackroomSeen",
                 "2_HikingTrailSeen", "2_ViewfinderSeen", "2_FishSeen", "2_SodaSeen", "2_JustLeftNoteInOffice"},
         "no");
  SetAll(Store, {"2_GemstonePuzzle"}, "unsolved");
  SetAll(Store, {"2_Gemstone1", "2_Gemstone2", "2_Gemstone3", "2_Gemstone4", "2_Gemstone5", "2_Gemstone6",
                 "2_Dart", "2_String"},
         "no");
  SetAll(Store, {"2_GiftShopKey"}, "stuck");
  SetAll(Store, {"2_Knife", "2_ViewfinderDisc", "2_Coins", "2_FurnaceHandle"}, "no");
  SetAll(Store, {"3_PipePuzzle"}, "unsolved");
  SetAll(Store, {"3_GarbageCan"}, "locked");
  SetAll(Store, {"3_StallDoor"}, "closed");
  SetAll(Store, {"3_WashroomPipe"}, "normal");
  SetAll(Store, {"3_PipeFlashlight"}, "no");
  SetAll(Store, {"3_Shed", "3_Toolbox"}, "closed");
  SetAll(Store, {"3_WashroomHatch"}, "nailed");
  SetAll(Store, {"3_Washroom"}, "locked");
  // The one number among these keys; the others hold words, so code that reads them all must not
  // expect strings throughout.
  SetAll(Store, {"3_Dispenser"}, 0);
  SetAll(Store, {"3_Zapper"}, "closed");
  SetAll(Store, {"3_WateringCan", "3_Hose", "3_Compass", "3_HexKey", "3_Crowbar", "3_Ladder", "3_WashroomKey",
                 "3_Battery", "3_Pliers", "3_WashroomNoteSeen", "3_DispenserSeen", "3_PicnicAreaSeen", "3_Clue1Seen",
                 "3_Clue2Seen", "3_Clue3Seen", "3_Clue4Seen", "3_WashroomSeen", "3_ShedSeen", "3_PumpSeen",
                 "3_JustLeftWashroomNote"},
         "no");
  SetAll(Store, {"3_JustEnteredAct3"}, "yes");
}

}  // namespace

// The 202 keys are 8 opening ones, 118 from AddActKeys, 2 and 24 for the items, and 2 and 48 for
// the album. One more inventory slot adds one key, one more album slot adds two.
SaveDictionary StartingValues::MainStore() {
  SaveDictionary Store;
  Store.Set("Starting", true);
  Store.Set("HasCamera", false);
  Store.Set("HasAlbum", false);
  Store.Set("TooltipEnabled", true);
  Store.Set("FinishedGame", false);
  Store.Set("Difficulty", 0);
  Store.Set("Scene", 1);
  Store.Set("Act", 0);
  AddActKeys(Store);
  Store.Set("NumberOfItems", 0);
  Store.Set("ItemPosition", 0);
  // "Item0" to "Item23" exist from the start with null in them, so Contains is true for an empty
  // slot and only the value tells that it is empty.
  SetNumbered(Store, "Item", 0, Repeated(InventorySlotCount, nullptr));
  Store.Set("NumberOfScreenshots", 0);
  Store.Set("AlbumPosition", 0);
  for (int Index = 0; Index < AlbumSlotCount; ++Index) {
    // Both keys of a slot are set together, giving "S0Data", "S0Hash", "S1Data" and so on. The
    // null hash is not a string, so ScreenshotFiles::FileNameForHash yields no file for a slot
    // that was never filled.
    Store.Set("S" + std::to_string(Index) + "Data", nullptr);
    Store.Set("S" + std::to_string(Index) + "Hash", nullptr);
  }
  return Store;
}

// The place of a value in its list decides its key, and the length of the list decides how many
// keys there are. Inserting a value in the middle therefore moves the later ones to other keys.
// Numbering starts at 1 except for "s45_fuse" and "s120_piece", which start at 0.
SaveDictionary StartingValues::PuzzleStore() {
  SaveDictionary Store;
  SetNumbered(Store, "s24_piece", 1, Ints({5, 0, 2, 0, 4}));
  SetNumbered(Store, "s45_fuse", 0, Ints({0, 2, 1, 4, 3, 5, 6, 0}));
  SetNumbered(Store, "s54_grid", 1, Repeated(16, 0));
  SetNumbered(Store, "s56_dial", 1, Ints({8, 6, 1, 3}));
  SetNumbered(Store, "s140_dial", 1, Repeated(5, 0));
  // Two fractions are joined by "_" in one string, where the "s19_gemstone" strings use a comma.
  // The only pair kind the text form knows holds integers, so 0.29 could not be kept in it.
  SetNumbered(Store, "s55_image", 1,
              {"0.29_0.59", "0.59_0.25", "0.73_0.32", "0.84_0.48", "0.55_0.72", "0.33_0.31"});
  SetNumbered(Store, "s20_piece", 1, Ints({6, 2, 9, 5, 1, 10}));
  SetNumbered(Store, "s19_gemstone", 1, Repeated(6, "0.0,0.0"));
  SetNumbered(Store, "s21_dial", 1, Ints({8, 6, 1, 3, 9, 2}));
  SetNumbered(Store, "s22_piece", 1, Ints({3, 8, 11, 12, 1, 6, 7, 10, 9, 4, 5, 2}));
  Store.Set("s94_slide", 1);
  SetNumbered(Store, "s99_dial", 1, Ints({4, 2, 9, 8, 0, 1, 7, 5}));
  SetNumbered(Store, "s119_piece", 1,
              Ints({0, 3, 5, 8, 9, 11, 16, 22, 24, 26, 30, 33, 35, 37, 29, 40, 42, 46, 48}));
  // Counting from 0, the third value, 180, belongs to "s120_piece2", and the 35 values end at
  // "s120_piece34".
  SetNumbered(Store, "s120_piece", 0,
              Ints({0, 0, 180, 0, 90, 90, 270, 0, 0, 90, 0, 0, 0, 90, 90, 0, 180, 90,
                    0, 0, 0, 0, 0, 0, 0, 90, 90, 0, 90, 0, 90, 0, 90, 0, 0}));
  SetNumbered(Store, "s136_dial", 1, Ints({0, 4, 3, 6, 2}));
  return Store;
}

// "ScreenResolution" and "Bloom" are present but null, which keeps "nothing chosen yet" apart from
// a real setting. ScreenManager::ResizeViewport replaces the first with the window's size while
// "Fullscreen" is false.
SaveDictionary StartingValues::ConfigDefaults(std::string_view LanguageCode) {
  SaveDictionary Store;
  Store.Set("Language", LanguageForCode(LanguageCode));
  Store.Set("Fullscreen", true);
  Store.Set("ScreenResolution", nullptr);
  // Written as 0.0 so that the value is a real from the start; a plain 0 would be stored and read
  // back as an integer.
  Store.Set("Brightness", 0.0);
  Store.Set("ColorBlindMode", false);
  Store.Set("Subtitles", true);
  Store.Set("Bloom", nullptr);
  Store.Set("HasGivenReview", false);
  Store.Set("NumberOfPlaythroughs", 0);
  Store.Set("SoundVolume", 0.5);
  Store.Set("MusicVolume", 0.5);
  return Store;
}

// The whole code is compared after lowering its letters: "FR" gives "French", but a longer code
// such as "fr_CA" matches no entry and gives "English".
std::string StartingValues::LanguageForCode(std::string_view LanguageCode) {
  std::string Code(LanguageCode);
  // tolower is undefined for negative arguments, which a plain char above 127 can be; hence the
  // step through unsigned char.
  for (char& C : Code) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  static const std::pair<std::string_view, std::string_view> Codes[] = {
      {"fr", "French"}, {"de", "German"},     {"ru", "Russian"}, {"zh", "Chinese"},
      {"es", "Spanish"}, {"pt", "Portuguese"}, {"it", "Italian"}, {"ja", "Japanese"},
  };
  for (const auto& [Each, Language] : Codes) {
    if (Each == Code) return std::string(Language);
  }
  return "English";
}

// The names must equal those LanguageForCode returns, because FindFont compares them exactly and
// IsLanguageName accepts just what is listed here. A new language needs an entry in both places.
// The table is static, so the returned span stays valid.
std::span<const StartingValues::FontEntry> StartingValues::GlobalLanguagesFonts() {
  static constexpr FontEntry Fonts[] = {
      {"English", "default"},
      {"French", "default"},
      {"German", "default"},
      {"Russian", "kraskario.regular.ttf"},
      {"Spanish", "default"},
      {"Italian", "default"},
      {"Portuguese", "default"},
      {"Chinese", "NotoSerifSC-Medium_subset.ttf"},
      {"Japanese", "NotoSerifSC-Medium_subset.ttf"},
  };
  return Fonts;
}

std::span<const StartingValues::FontEntry> StartingValues::GlobalLanguagesBitmapFonts() {
  static constexpr FontEntry Fonts[] = {
      {"English", "default"},
      {"French", "default"},
      {"German", "default"},
      {"Spanish", "default"},
      {"Italian", "default"},
      {"Portuguese", "default"},
      {"Chinese", "Harenosora.fnt"},
      {"Japanese", "Harenosora.fnt"},
  };
  return Fonts;
}

// The result points into the table, so it lives as long as the table does. "default" is an
// ordinary entry and gives a non-null pointer; for Russian in the bitmap table the result is null
// and must be checked before use.
const std::string_view* StartingValues::FindFont(std::span<const FontEntry> Table, std::string_view Language) {
  for (const FontEntry& Each : Table) {
    if (Each.first == Language) return &Each.second;
  }
  return nullptr;
}
