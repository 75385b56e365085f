/*
 * Computes the calls of the sequence from cycle and index by plain arithmetic, and carries a call
 * out in two ways: Apply changes an in-memory model, Play drives a real inventory manager. Before
 * replays the model up to a place, which gives the checker its expected stores without reading a
 * file. Apply and Play must keep the same meaning for each kind of call, or the checker would
 * reject files that are right.
 */
#include "tests/Reliability/SaveHeavySequence.h"

#include <array>
#include <utility>

#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"

namespace SaveHeavy {

namespace {

using platform::Variant;

// Calls 1 to 7 fill slots 0 to 6 with items 0 to 6; the case labels in CallAt have to follow this
// number.
constexpr int ItemsTaken = 7;
constexpr std::array<const char*, 9> Languages = {"English", "French",   "German",  "Russian", "Spanish",
                                                  "Italian", "Portuguese", "Chinese", "Japanese"};

// Item names carry their cycle, so a file left from another cycle never passes for this one.
std::string ItemName(int64_t Cycle, int Number) {
  return "item_" + std::to_string(Cycle) + "_" + std::to_string(Number);
}

std::string Key(const char* Prefix, int Number) { return Prefix + std::to_string(Number); }

Call Single(const char* Name, StoreKind Store, std::string Key, Variant Val) {
  return {Call::Kind::Set, Name, {{Store, std::move(Key), std::move(Val)}}};
}

// Slot is the place in the inventory and Number the item put there; they differ once a removal has
// moved items. ItemPosition is a whole division: slots 0 to 4 give 0, slots 5 and 6 give 1.
Call Take(int64_t Cycle, int Slot, int Number) {
  return {Call::Kind::Batch,
          "take",
          {{StoreKind::Main, Key("Item", Slot), ItemName(Cycle, Number)},
           {StoreKind::Main, "NumberOfItems", Slot + 1},
           {StoreKind::Main, "ItemPosition", Slot / 5}}};
}

// Removes the third of the seven items taken: the later ones close up, the last slot empties.
Call Removal(int64_t Cycle) {
  // Slots 2 to 5 receive items 3 to 6, slot 6 becomes null and the count drops to 6. This holds
  // only while item numbers equal slot numbers, so the removal must come after the seven takes and
  // before any later one.
  Call Made{Call::Kind::Batch, "removal", {}};
  for (int Slot = 2; Slot < ItemsTaken - 1; ++Slot) {
    Made.Changes.push_back({StoreKind::Main, Key("Item", Slot), ItemName(Cycle, Slot + 1)});
  }
  Made.Changes.push_back({StoreKind::Main, Key("Item", ItemsTaken - 1), nullptr});
  Made.Changes.push_back({StoreKind::Main, "NumberOfItems", ItemsTaken - 1});
  Made.Changes.push_back({StoreKind::Main, "ItemPosition", 1});
  return Made;
}

Call PieceBatch(int64_t Cycle) {
  Call Made{Call::Kind::Batch, "puzzle batch", {}};
  const auto Add = [&](std::string Name, Variant Val) { Made.Changes.push_back({StoreKind::Puzzle, std::move(Name), std::move(Val)}); };
  for (int Number = 1; Number <= 5; ++Number) Add(Key("s24_piece", Number), static_cast<int>((Cycle + Number) % 6));
  for (int Number = 1; Number <= 6; ++Number) {
    // The modulo keeps a fixed width: two digits here, three for the gemstones. Cycle 0, number 1
    // gives "0.11_0.11"; cycle 1, gemstone 3 gives "0.103,0.748".
    Add(Key("s55_image", Number), "0." + std::to_string(10 + (Cycle + Number) % 90) + "_0." + std::to_string(10 + Number));
    Add(Key("s19_gemstone", Number), "0." + std::to_string(100 + (Cycle * Number) % 900) + ",0.748");
  }
  // Thirty-five pieces, each at 0, 90, 180 or 270.
  for (int Number = 0; Number <= 34; ++Number) Add(Key("s120_piece", Number), static_cast<int>((Cycle + Number) % 4) * 90);
  return Made;
}

Call DialBatch(int64_t Cycle) {
  Call Made{Call::Kind::Batch, "puzzle batch", {}};
  const auto Add = [&](std::string Name, Variant Val) { Made.Changes.push_back({StoreKind::Puzzle, std::move(Name), std::move(Val)}); };
  // Each grid cell takes one of the cycle's low eight bits. In cycle 5 (binary 101) the cells 2,
  // 8, 10 and 16 are 1 and the others 0.
  for (int Number = 1; Number <= 16; ++Number) Add(Key("s54_grid", Number), static_cast<int>((Cycle >> (Number % 8)) & 1));
  for (int Number = 1; Number <= 8; ++Number) Add(Key("s99_dial", Number), static_cast<int>((Cycle + Number) % 10));
  Add("s94_slide", static_cast<int>(1 + Cycle % 6));
  return Made;
}

// One change in each store, written by one EnableAutosave: three files in a row.
Call LevelBatch(int64_t Cycle) {
  // Cycle 12 gives Act 0, s136_dial1 4 and NumberOfPlaythroughs 13.
  return {Call::Kind::Batch,
          "three-store batch",
          {{StoreKind::Main, "Act", static_cast<int>(Cycle % 4)},
           {StoreKind::Main, "Scene", 15},
           {StoreKind::Puzzle, "s136_dial1", static_cast<int>(1 + Cycle % 9)},
           {StoreKind::Config, "NumberOfPlaythroughs", Cycle + 1}}};
}

// The count and position can stay fixed because the reset clears the main store in every cycle;
// the hash is the part that tells one cycle from another.
Call Photo(int64_t Cycle) {
  return {Call::Kind::Batch,
          "album record",
          {{StoreKind::Main, "NumberOfScreenshots", 1},
           {StoreKind::Main, "AlbumPosition", 0},
           {StoreKind::Main, "S0Data", "0.3,2,1"},
           {StoreKind::Main, "S0Hash", "kill" + std::to_string(Cycle) + "-1"}}};
}

// Runs from 0.0 to 1.0 in eleven steps. In cycle 7 the sound volume is 0.7 and the music volume,
// from 12, is 0.1.
double Tenths(int64_t Count) { return static_cast<double>(Count % 11) / 10.0; }

}  // namespace

const char* NameOf(StoreKind Store) {
  switch (Store) {
    case StoreKind::Main: return "main";
    case StoreKind::Puzzle: return "puzzle";
    case StoreKind::Config: return "config";
  }
  return "?";
}

// Every configuration key a cycle changes is changed in every cycle; Before relies on it.
Call CallAt(Position At) {
  const int64_t C = At.Cycle;
  switch (At.Index) {
    // The reset has to stay at index 0: Before skips all cycles but the previous one, which is
    // right only if nothing older survives in the main and puzzle stores.
    case 0: return {Call::Kind::ResetGame, "reset", {}};
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: return Take(C, At.Index - 1, At.Index - 1);
    case 8: return Single("scene change", StoreKind::Main, "Scene", static_cast<int>(10 + C % 90));
    case 9: return PieceBatch(C);
    case 10: return Single("setting", StoreKind::Config, "SoundVolume", Tenths(C));
    case 11: return Single("setting", StoreKind::Config, "MusicVolume", Tenths(C + 5));
    case 12: return Removal(C);
    case 13: return Single("item replacement", StoreKind::Main, "Item0", C % 2 == 0 ? "item_flashlight_on" : "item_flashlight_off");
    case 14: return Single("setting", StoreKind::Config, "Language", Languages[static_cast<size_t>(C % 9)]);
    case 15: return DialBatch(C);
    // Widths run from 1024 to 1920 and heights from 600 to 1080; the two periods differ, so the
    // pairs take long to repeat.
    case 16: return Single("setting", StoreKind::Config, "ScreenResolution",
                           platform::Vec2i{static_cast<int32_t>(1024 + C % 897), static_cast<int32_t>(600 + C % 481)});
    case 17: return Single("setting", StoreKind::Config, "Brightness", static_cast<double>(C % 5) * 0.25);
    // Item 7 goes into slot 6, which the removal at index 12 emptied, and brings the count back to
    // 7.
    case 18: return Take(C, ItemsTaken - 1, ItemsTaken);
    case 19: return Single("scene change", StoreKind::Main, "Scene", static_cast<int>(100 + C % 40));
    case 20: return Single("setting", StoreKind::Config, "Fullscreen", C % 2 == 0);
    case 21: return LevelBatch(C);
    case 22: return Photo(C);
    case 23: return Single("page change", StoreKind::Main, "ItemPosition", 0);
    // Stands for index 24, but would also answer any index out of range, so callers must keep
    // within CallsPerCycle.
    default: return Single("setting", StoreKind::Config, "ColorBlindMode", C % 3 == 0);
  }
}

// Has to match the cases of CallAt, the default included. A new case needs a higher number here,
// or the end of the cycle is not played.
int CallsPerCycle() { return 25; }

Position Next(Position At) {
  if (At.Index + 1 < CallsPerCycle()) return {At.Cycle, At.Index + 1};
  return {At.Cycle + 1, 0};
}

std::string ToText(Position At) { return std::to_string(At.Cycle) + " " + std::to_string(At.Index); }

SaveDictionary& Stores::Of(StoreKind Store) {
  return Store == StoreKind::Main ? Main : Store == StoreKind::Puzzle ? Puzzle : Config;
}

const SaveDictionary& Stores::Of(StoreKind Store) const {
  return Store == StoreKind::Main ? Main : Store == StoreKind::Puzzle ? Puzzle : Config;
}

// "en" matches the locale "C" that the player and the tests set before a manager is built.
Stores FirstStart() {
  return {StartingValues::MainStore(), StartingValues::PuzzleStore(), StartingValues::ConfigDefaults("en")};
}

Stores Before(Position At) {
  Stores Values = FirstStart();
  // One earlier cycle is enough. For place 2 3 this applies all 25 calls of cycle 1 and then calls
  // 0 to 2 of cycle 2.
  if (At.Cycle > 0) {
    for (int Index = 0; Index < CallsPerCycle(); ++Index) Apply(CallAt({At.Cycle - 1, Index}), Values);
  }
  for (int Index = 0; Index < At.Index; ++Index) Apply(CallAt({At.Cycle, Index}), Values);
  return Values;
}

void Apply(const Call& Made, Stores& Values) {
  // The configuration store is left alone, so settings carry over from one cycle to the next.
  if (Made.CallKind == Call::Kind::ResetGame) {
    Values.Main = StartingValues::MainStore();
    Values.Puzzle = StartingValues::PuzzleStore();
    return;
  }
  for (const Change& Each : Made.Changes) Values.Of(Each.Store).Set(Each.Key, Each.Val);
}

void Play(const Call& Made, InventoryManager& Manager) {
  const auto SetOne = [&Manager](const Change& Each) {
    switch (Each.Store) {
      case StoreKind::Main: Manager.SetValueInMain(Each.Key, Each.Val); break;
      case StoreKind::Puzzle: Manager.SetValueInPuzzle(Each.Key, Each.Val); break;
      case StoreKind::Config: Manager.SetValueInConfig(Each.Key, Each.Val); break;
    }
  };
  switch (Made.CallKind) {
    case Call::Kind::ResetGame:
      Manager.ResetGame(false);
      break;
    case Call::Kind::Set:
      // A Set call must hold a change, as front() on an empty list is undefined; Single builds it
      // with exactly one.
      SetOne(Made.Changes.front());
      break;
    case Call::Kind::Batch:
      // Autosave stays off until the last setter has run, so the writes come together from
      // EnableAutosave and a kill before it leaves the files without any part of the batch.
      Manager.DisableAutosave();
      for (const Change& Each : Made.Changes) SetOne(Each);
      Manager.EnableAutosave();
      break;
  }
}

}  // namespace SaveHeavy
