/*
 * Derives the current objective from store values read through the caller's function.
 * ChooseObjective gets a number from ChooseNumber, looks it up in a fixed table and runs the tick
 * test of each list entry; 0 matches no row and gives an empty result. Two independent helpers map
 * a text depth to a paper picture and pick the text sizes.
 */
#include "Scripts/Scene/InGameUI/ObjectiveTables.h"

#include <algorithm>
#include <cmath>

using platform::Variant;

namespace ObjectiveTables {
namespace {

// An entry of a check list and the key that ticks it.
struct ListEntry {
  // NotNo ticks for any value but the word "no", so an item whose key has moved on to "placed"
  // stays ticked, and a key that reads as null is ticked as well. IsTrue needs a value that
  // converts to true.
  enum class Tick { NotNo, IsTrue };

  const char* TextKey;
  const char* StoreKey;
  Tick Test;
};

struct Objective {
  int Number;
  const char* Title;
  const char* Body;
  std::vector<ListEntry> List;
};

// ChooseObjective takes begin and end from separate calls, so each call has to return the same
// vector, not a copy.
const std::vector<Objective>& Objectives() {
  using Tick = ListEntry::Tick;
  static const std::vector<Objective> All = {
      {1,
       "OBJECTIVE1_TITLE",
       "OBJECTIVE1_BODY",
       {{"OBJECTIVE1_LIST1", "0_CarKeys", Tick::NotNo},
        {"OBJECTIVE1_LIST2", "0_Uniform", Tick::NotNo},
        {"OBJECTIVE1_LIST3", "HasCamera", Tick::IsTrue},
        {"OBJECTIVE1_LIST4", "HasAlbum", Tick::IsTrue},
        {"OBJECTIVE1_LIST5", "0_ProteinBar", Tick::NotNo}}},
      {2,
       "OBJECTIVE2_TITLE",
       "OBJECTIVE2_BODY",
       {{"OBJECTIVE2_LIST1", "1_Coffee", Tick::NotNo}, {"OBJECTIVE2_LIST2", "1_CoffeePot", Tick::NotNo}}},
      {3, "OBJECTIVE3_TITLE", "OBJECTIVE3_BODY", {}},
      {4, "OBJECTIVE4_TITLE", "OBJECTIVE4_BODY", {}},
      {5, "OBJECTIVE5_TITLE", "OBJECTIVE5_BODY", {}},
      {6, "OBJECTIVE6_TITLE", "OBJECTIVE6_BODY", {{"OBJECTIVE6_LIST1", "3_Compass", Tick::NotNo}}},
  };
  return All;
}

bool Is(const MainReader& ReadMain, std::string_view Key, const char* Word) { return ReadMain(Key) == Variant(Word); }

// 0 when no objective applies.
int ChooseNumber(const MainReader& ReadMain) {
  const Variant Act = ReadMain("Act");
  switch (Act.IsNumber() ? Act.AsInt() : -1) {
    case 0:
      return 1;
    case 1: {
      const bool bInsideWithPower = Is(ReadMain, "1_InsideSeen", "yes") && Is(ReadMain, "1_PowerOn", "yes");
      // Tested before the fax rule, so it wins when both hold. With the coffee "placed" and the
      // pot still "no" the answer stays 2; once both are placed, the fax rule gets its turn.
      if (bInsideWithPower && Is(ReadMain, "1_CoffeeMachine", "off") &&
          (!Is(ReadMain, "1_Coffee", "placed") || !Is(ReadMain, "1_CoffeePot", "placed"))) {
        return 2;
      }
      if (bInsideWithPower && Is(ReadMain, "1_FaxMachine", "yes")) return 3;
      return 0;
    }
    case 2:
      // The order decides: with both keys at "yes" the result is 5, not 4.
      if (Is(ReadMain, "2_NoteSeen", "yes")) return 5;
      if (Is(ReadMain, "2_InsideSeen", "yes")) return 4;
      return 0;
    default:
      return Is(ReadMain, "3_WashroomNoteSeen", "yes") ? 6 : 0;
  }
}

bool IsTicked(const ListEntry& Entry, const MainReader& ReadMain) {
  const Variant Held = ReadMain(Entry.StoreKey);
  return Entry.Test == ListEntry::Tick::IsTrue ? Held.AsBool() : Held != Variant("no");
}

}  // namespace

std::optional<ObjectiveChoice> ChooseObjective(const MainReader& ReadMain) {
  // Calling an empty std::function throws, so it is turned away first.
  if (!ReadMain) return std::nullopt;
  const int Number = ChooseNumber(ReadMain);
  const auto Found = std::find_if(Objectives().begin(), Objectives().end(),
                                  [Number](const Objective& Each) { return Each.Number == Number; });
  if (Found == Objectives().end()) return std::nullopt;
  ObjectiveChoice Choice;
  Choice.Number = Number;
  Choice.TitleText = Found->Title;
  Choice.MessageText = Found->Body;
  for (const ListEntry& Entry : Found->List) {
    Choice.CheckList.emplace_back(Entry.TextKey);
    Choice.WhichChecked.push_back(IsTicked(Entry, ReadMain) ? 1 : 0);
  }
  return Choice;
}

// Beyond 0.5, each further 0.077 of depth takes the next picture: 0.5 gives 1, 0.6 gives
// ceil(2.30) = 3, and 0.7 gives 4. Both limits are applied before the cast, because converting NaN
// or a huge value to int is undefined.
int PaperIndexForMaxY(double MaxY) {
  const double Index = std::ceil(1.0 + (MaxY - 0.5) * 5.0 / 0.385);
  if (!(Index >= 1.0)) return 1;  // also a depth that is not a number
  return static_cast<int>(std::min(Index, 6.0));
}

TextSizes TextSizesFor(bool bIsAsianLanguage, bool bIsMobile) {
  // Tested before the layout, so these languages get the same sizes on touch and desktop.
  if (bIsAsianLanguage) return {45, 62, 67};
  if (bIsMobile) return {40, 57, 59};
  return {48, 68, 70};
}

}  // namespace ObjectiveTables
