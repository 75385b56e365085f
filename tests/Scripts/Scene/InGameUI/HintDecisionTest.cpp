/*
 * Checks which hint the decision lists give for an act, a scene and a set of saved progress
 * values. Most tests are tables of cases: each case names only the keys that differ from a new
 * game, InputsFor lays them over the starting store, and ExpectGives compares the result of Decide
 * with the expected row. The later tests look at the list rules themselves: how absent keys are
 * judged, when a failed sub-row ends the search, and whether the keys used in the lists exist in
 * the starting store.
 */
#include "Scripts/Scene/InGameUI/HintDecisionLists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"

namespace {

using platform::Variant;
using Kind = HintResult::Kind;
using Progress = std::map<std::string, Variant>;

// The main store of a new game with the given values on top.
HintInputs InputsFor(int Scene, const Progress& Changed) {
  // The lambda holds its own copies of the store and the changes, so the lookup stays valid after
  // this function returns. A changed key wins over its starting value.
  return {Scene, [Store = StartingValues::MainStore(), Changed](std::string_view Key) {
            const auto Found = Changed.find(std::string(Key));
            return Found != Changed.end() ? Found->second : Store.Get(Key);
          }};
}

// What a row gives, as the lists write it: E marks a message with an English line of its own.
struct Expected {
  Kind HintKind;
  // Holds the message key for Kind::Message and the image prefix for Kind::Hints; the other kinds
  // leave it empty and it is not compared.
  std::string KeyOrPrefix = {};
  // Seconds for a message, number of pictures for hints. ExpectGives casts it back to int for the
  // second use.
  double TimeOrCount = 0.0;
  bool bEnglish = false;
  bool bSolve = false;
  bool bColorBlind = false;
};

// Leaving bEnglish false is a check too: ExpectGives then requires the result to have no English
// line. Use MsgE for rows that carry one.
Expected Msg(const std::string& Key, double Seconds) { return {Kind::Message, Key, Seconds}; }
Expected MsgE(const std::string& Key, double Seconds) { return {Kind::Message, Key, Seconds, true}; }
Expected Pictures(const std::string& Prefix, int Count, bool bSolve = false, bool bColorBlind = false) {
  return {Kind::Hints, Prefix, static_cast<double>(Count), false, bSolve, bColorBlind};
}
// These three are settled by the kind alone, so ExpectGives compares nothing else for them.
const Expected Solve{Kind::SolvingStep};
const Expected Skip{Kind::SkipPrompt};
const Expected NoHelp{Kind::Nothing};

struct Case {
  const char* Name;
  int Act;
  int Scene;
  Progress State;
  Expected Want;
};

void ExpectGives(const Case& Each) {
  SCOPED_TRACE(Each.Name);
  const HintResult Got = HintDecisionLists::Decide(Each.Act, InputsFor(Each.Scene, Each.State));
  // A failed assertion leaves only this function, so the caller's loop still runs its remaining
  // cases. It also keeps the fields of one kind from being compared with those of another.
  ASSERT_EQ(Got.HintKind, Each.Want.HintKind);
  if (Got.HintKind == Kind::Message) {
    EXPECT_EQ(Got.MessageKey, Each.Want.KeyOrPrefix);
    EXPECT_DOUBLE_EQ(Got.MessageTime, Each.Want.TimeOrCount);
    EXPECT_EQ(!Got.EnglishLine.empty(), Each.Want.bEnglish);
  } else if (Got.HintKind == Kind::Hints) {
    EXPECT_EQ(Got.HintImagePrefix, Each.Want.KeyOrPrefix);
    EXPECT_EQ(Got.NumberOfHints, static_cast<int>(Each.Want.TimeOrCount));
    EXPECT_EQ(Got.bSolveOnEnd, Each.Want.bSolve);
    EXPECT_EQ(Got.bIsColorBlindHint, Each.Want.bColorBlind);
  }
}

// Act 1 with the power off and every progress row behind the player.
Progress Act1PowerOffDone() {
  // Cases start from this finished state and set one or two keys back, which makes the search stop
  // at the row under test. For example, setting 1_Fuse from "placed" back to "yes" gives the
  // advice for a fuse that is held but not yet placed.
  return {{"1_PowerOn", "no"},        {"1_Locker", "open"},      {"1_Flashlight", "yes"},
          {"1_HairPin", "placed"},    {"1_Tweezers", "yes"},     {"1_BackDoorSeen", "yes"},
          {"1_OfficeKey", "yes"},     {"1_HallwayDoor", "open"}, {"1_BackroomSeen", "yes"},
          {"1_Bit", "yes"},           {"1_Drawer", "open"},      {"1_FuseboxKey", "yes"},
          {"1_Fusebox", "solved"},    {"1_Screwdriver", "used"}, {"1_BusstopSeen", "yes"},
          {"1_TelephoneHatch", "open"}, {"1_Fuse", "placed"}};
}

Progress With(Progress Base, const Progress& Changes) {
  // Base is a copy, so shared states such as Off or AllTaken stay unchanged between cases. Where
  // both maps have a key, the value from Changes replaces the old one.
  for (const auto& [Key, Value] : Changes) Base[Key] = Value;
  return Base;
}

TEST(HintDecisionTest, ActZeroAsksForTheGearUntilAllOfItIsTaken) {
  // Taking back only the uniform must give the same message as a new game: a single missing item
  // is enough to keep the request for gear.
  const Progress AllTaken{{"HasCamera", true}, {"HasAlbum", true}, {"0_Uniform", "yes"}, {"0_CarKeys", "yes"}};
  for (const Case& Each : std::vector<Case>{
           {"a new game", 0, 1, {}, Msg("INGAMETEXT_680", 4.0)},
           {"only the uniform missing", 0, 3, With(AllTaken, {{"0_Uniform", "no"}}), Msg("INGAMETEXT_680", 4.0)},
           {"everything taken", 0, 3, AllTaken, MsgE("INGAMETEXT_657", 4.0)},
       }) {
    ExpectGives(Each);
  }
}

TEST(HintDecisionTest, ActOneWithThePowerOff) {
  const Progress Off{{"1_PowerOn", "no"}};
  // The puzzle scenes come first, then scene 30, which has no puzzle advice in these cases and so
  // shows the general progress rows. Scene 24 gives the same message with nothing done and with
  // everything done, so its answer goes before those rows. The closed fuse box and the unplaced
  // fuse share INGAMETEXT_205; only the times, 4.5 and 3.8, tell the two rows apart.
  for (const Case& Each : std::vector<Case>{
           {"the fuse puzzle with the good fuse placed", 1, 45, With(Off, {{"1_Fuse", "placed"}}), Solve},
           {"the fuse puzzle without it", 1, 45, Off, Msg("INGAMETEXT_650", 3.0)},
           {"scene 53 before the poster", 1, 53, Off, Msg("INGAMETEXT_650", 3.0)},
           {"scene 53 after the poster", 1, 53, With(Off, {{"1_PosterInDarkSeen", "yes"}}),
            Pictures("scene53_hint", 6, true)},
           {"scene 53 with the fuse box solved", 1, 53, With(Off, {{"1_Fusebox", "solved"}}),
            Pictures("scene53_hint", 6, true)},
           {"scene 54 before its hint", 1, 54, Off, Msg("INGAMETEXT_650", 3.0)},
           {"scene 54 after its hint", 1, 54, With(Off, {{"1_DarkHintSeen", "yes"}}), Pictures("scene54_hint", 9, true)},
           {"scene 140 after the note", 1, 140, With(Off, {{"1_LockerNoteSeen", "yes"}}),
            Pictures("scene140_hint", 6, true)},
           {"scene 24 in the dark", 1, 24, Off, MsgE("INGAMETEXT_0", 3.8)},
           {"scene 24 in the dark whatever the progress", 1, 24, Act1PowerOffDone(), MsgE("INGAMETEXT_0", 3.8)},
           {"the locker at the start", 1, 30, Off, Msg("INGAMETEXT_681", 3.8)},
           {"the locker after the poster", 1, 30, With(Off, {{"1_PosterInDarkSeen", "yes"}}), Msg("INGAMETEXT_682", 4.4)},
           {"no flashlight", 1, 30, With(Off, {{"1_Locker", "open"}}), Msg("INGAMETEXT_210", 3.8)},
           {"the fuse box still closed", 1, 30, With(Act1PowerOffDone(), {{"1_Fusebox", "closed"}}),
            MsgE("INGAMETEXT_205", 4.5)},
           {"the bare screwdriver", 1, 30, With(Act1PowerOffDone(), {{"1_Fusebox", "open"}, {"1_Screwdriver", "yes"}}),
            MsgE("INGAMETEXT_652", 3.8)},
           {"the fuse not yet placed", 1, 30, With(Act1PowerOffDone(), {{"1_Fuse", "yes"}}), MsgE("INGAMETEXT_205", 3.8)},
           {"every row passed", 1, 30, Act1PowerOffDone(), NoHelp},
       }) {
    ExpectGives(Each);
  }
}

TEST(HintDecisionTest, ActOneWithThePowerOn) {
  // None of the cases below sets 1_PowerOn, so the starting value itself has to lead to the rows
  // for the lit station. Scene 24 shows the difference: Solve here, a message when the key is
  // "no".
  const Progress Coffee{{"1_Coffee", "yes"}, {"1_CoffeePot", "yes"}};
  // The coffee keys are left out on purpose of this state: the cases built on it still expect
  // later messages, so the coffee advice must give way once the fax has moved on.
  const Progress DoorOpen{{"1_FaxMachine", "yes"}, {"1_ElectronicDoorPuzzle", "solved"}, {"1_ElectronicDoor", "open"}};
  // The map is still unsolved here, which is what keeps the report rows in play. The string box
  // case sets 1_MapSolved with no report read and already expects the next message.
  const Progress AllReports = With(DoorOpen, {{"1_Missing1Seen", "yes"},
                                              {"1_Missing2Seen", "yes"},
                                              {"1_Missing3Seen", "yes"},
                                              {"1_Missing4Seen", "yes"},
                                              {"1_Missing5Seen", "yes"}});
  // In the case with the coffee machine on, the coffee row holds but no row inside it does. The
  // answer is then nothing at all, because the search does not go on to the rows after that
  // parent.
  for (const Case& Each : std::vector<Case>{
           {"scene 53 in the light", 1, 53, {}, Msg("INGAMETEXT_650", 3.0)},
           {"the map puzzle unsolved", 1, 55, {}, Solve},
           {"the map puzzle solved", 1, 55, {{"1_MapSolved", "yes"}}, MsgE("INGAMETEXT_108", 3.9)},
           {"the map photos before the map", 1, 56, {}, MsgE("INGAMETEXT_1", 3.5)},
           {"the map photos after it", 1, 56, {{"1_MapSolved", "yes"}}, Pictures("scene56_hint", 7)},
           {"scene 24 in the light", 1, 24, {}, Solve},
           {"no coffee", 1, 30, {}, Msg("INGAMETEXT_690", 4.0)},
           {"coffee, machine off", 1, 30, Coffee, Msg("INGAMETEXT_691", 4.0)},
           {"coffee, machine on: the parent row holds, no sub-row does", 1, 30,
            With(Coffee, {{"1_CoffeeMachine", "on"}}), NoHelp},
           {"a half fax", 1, 30, {{"1_FaxMachine", "half"}}, Msg("INGAMETEXT_692", 3.8)},
           {"the door keypad", 1, 30, {{"1_FaxMachine", "yes"}}, MsgE("INGAMETEXT_8", 3.8)},
           {"the third report unread", 1, 30, With(DoorOpen, {{"1_Missing1Seen", "yes"}, {"1_Missing2Seen", "yes"}}),
            MsgE("INGAMETEXT_655", 3.8)},
           {"every report read", 1, 30, AllReports, Msg("INGAMETEXT_693", 4.6)},
           {"the string box", 1, 30, With(DoorOpen, {{"1_MapSolved", "yes"}}), Msg("INGAMETEXT_807", 3.8)},
           {"the end of the act", 1, 30,
            With(DoorOpen, {{"1_MapSolved", "yes"}, {"1_StringBox", "open"}, {"1_CarKeys", "yes"}}),
            MsgE("INGAMETEXT_657", 4.5)},
       }) {
    ExpectGives(Each);
  }
}

TEST(HintDecisionTest, ActTwo) {
  // Scene 21 shows its pictures only with all four of these at "yes"; the case that sets
  // 2_SodaSeen back to "no" gets the message instead.
  const Progress Seen{{"2_FishSeen", "yes"}, {"2_ViewfinderSeen", "yes"}, {"2_SodaSeen", "yes"},
                      {"2_HikingTrailSeen", "yes"}};
  Progress Placed;
  // Builds the keys 2_Gemstone1 to 2_Gemstone6. The value must be "placed": the case that puts
  // "yes" on the fourth gem, held but not placed, loses the pictures.
  for (int Gem = 1; Gem <= 6; ++Gem) Placed["2_Gemstone" + std::to_string(Gem)] = "placed";
  // The dart's value carries its colour, "yes_green", so the row that answers here must accept
  // more than a plain "yes".
  const Progress ToTheDart{{"2_InsideSeen", "yes"}, {"2_DrawersSeen", "yes"},   {"2_DisplayCase", "open"},
                           {"2_Knife", "yes"},      {"2_Gemstone5", "yes"},     {"2_Mailbox", "open"},
                           {"2_Parcel", "open"},    {"2_Dart", "yes_green"},    {"2_String", "yes"},
                           {"2_StormDrainSeen", "yes"}, {"2_StormDrainFlashlight", "yes"}};
  // The sliding puzzle offers the skip prompt where scene 19 offers the solving step, so the two
  // kinds must not be mixed up. The gemstone pictures are the one case in these tables that sets
  // the colour-blind flag.
  for (const Case& Each : std::vector<Case>{
           {"the sliding puzzle", 2, 20, {}, Skip},
           {"scene 19", 2, 19, {}, Solve},
           {"the drawers puzzle unseen", 2, 22, {}, Msg("INGAMETEXT_650", 3.1)},
           {"the drawers puzzle seen", 2, 22, {{"2_DrawersSeen", "yes"}}, Pictures("scene22_hint", 5, true)},
           {"scene 21 with a clue unseen", 2, 21, With(Seen, {{"2_SodaSeen", "no"}}), Msg("INGAMETEXT_650", 3.8)},
           {"scene 21 with every clue", 2, 21, Seen, Pictures("scene21_hint", 7)},
           {"the gemstones all placed", 2, 23, Placed, Pictures("scene23_hint", 7, true, true)},
           {"one gemstone missing", 2, 23, With(Placed, {{"2_Gemstone4", "yes"}}), Msg("INGAMETEXT_650", 3.0)},
           {"the start of the act", 2, 30, {}, MsgE("INGAMETEXT_212", 3.0)},
           {"a coloured dart", 2, 30, ToTheDart, MsgE("INGAMETEXT_652", 3.5)},
       }) {
    ExpectGives(Each);
  }
}

TEST(HintDecisionTest, ActThree) {
  const Progress Clues{{"3_Clue1Seen", "yes"}, {"3_Clue2Seen", "yes"}, {"3_Clue3Seen", "yes"}, {"3_Clue4Seen", "yes"}};
  // Having the four clues is not enough for the toolbox advice. With 3_PumpSeen set back to "no",
  // the answer falls back to INGAMETEXT_3 for 3.2 seconds, the same as at the start of the act.
  const Progress AtToolbox = With(Clues, {{"3_PicnicAreaSeen", "yes"}, {"3_PumpSeen", "yes"}, {"3_ShedSeen", "yes"}});
  // Unlike act 1 with the power off, where passing every row gives nothing, this finished state
  // still ends in a message.
  const Progress Done = With(AtToolbox, {{"3_Toolbox", "open"},        {"3_Pliers", "yes"},
                                         {"3_WateringCan", "used"},    {"3_HexKey", "yes"},
                                         {"3_GarbageCan", "open"},     {"3_WashroomKey", "yes"},
                                         {"3_Washroom", "open"},       {"3_DispenserSeen", "yes"},
                                         {"3_WashroomNoteSeen", "yes"}, {"3_Shed", "open"},
                                         {"3_Crowbar", "yes"},         {"3_Ladder", "placed"},
                                         {"3_WashroomHatch", "open"},  {"3_PipePuzzle", "solved"},
                                         {"3_Hose", "yes"},            {"3_WashroomPipe", "open"},
                                         {"3_PipeFlashlight", "yes"},  {"3_Zapper", "open"},
                                         {"3_Battery", "combined"},    {"3_Compass", "yes"}});
  for (const Case& Each : std::vector<Case>{
           {"the pipe puzzle", 3, 120, {}, Solve},
           {"the sliding puzzle", 3, 119, {}, Skip},
           {"scene 99 with a clue unseen", 3, 99, With(Clues, {{"3_Clue3Seen", "no"}}), Msg("INGAMETEXT_1", 3.8)},
           {"scene 99 with every clue", 3, 99, Clues, Pictures("scene99_hint", 5, true)},
           {"scene 136 before the dispenser", 3, 136, {}, Msg("INGAMETEXT_0", 3.8)},
           {"the start of the act", 3, 100, {}, Msg("INGAMETEXT_3", 3.2)},
           {"the toolbox before the pump", 3, 100, With(AtToolbox, {{"3_PumpSeen", "no"}}), Msg("INGAMETEXT_3", 3.2)},
           {"the toolbox with every clue", 3, 100, AtToolbox, Msg("INGAMETEXT_712", 4.0)},
           {"the end of the act", 3, 100, Done, Msg("INGAMETEXT_733", 5.0)},
       }) {
    ExpectGives(Each);
  }
}

TEST(HintDecisionTest, AnActOutsideZeroToThreeGivesNothing) {
  // -1 and 4 are the nearest values on either side of the valid range. Scene 1 with no changes
  // does give a message in act 0, so the empty answer here comes from the act number.
  for (int64_t Act : {-1, 4, 99}) {
    EXPECT_EQ(HintDecisionLists::Decide(Act, InputsFor(1, {})).HintKind, Kind::Nothing) << Act;
  }
}

TEST(HintDecisionTest, RowsSharingAKeyEachKeepTheirOwnEnglishLine) {
  // Act 1 rows 16 and 18 share "INGAMETEXT_651": the other languages read the same text.
  const Progress BeforeKey = With(Act1PowerOffDone(), {{"1_FuseboxKey", "no"}, {"1_Fusebox", "closed"}});
  // The two states stop at different rows: the first has no key for a closed box, the second an
  // open box but no screwdriver. Since both return the same message key, the English line has to
  // come from the row and cannot be looked up by key.
  const Progress BeforeScrewdriver = With(Act1PowerOffDone(), {{"1_Fusebox", "open"}, {"1_Screwdriver", "no"}});
  const HintResult First = HintDecisionLists::Decide(1, InputsFor(30, BeforeKey));
  const HintResult Second = HintDecisionLists::Decide(1, InputsFor(30, BeforeScrewdriver));
  EXPECT_EQ(First.MessageKey, "INGAMETEXT_651");
  EXPECT_EQ(Second.MessageKey, "INGAMETEXT_651");
  EXPECT_FALSE(First.EnglishLine.empty());
  EXPECT_NE(First.EnglishLine, Second.EnglishLine);
}

TEST(HintDecisionTest, AbsentKeysEqualNoWordAndAFailedSubRowEndsTheList) {
  using namespace HintRows;
  // Scene 7 with an empty lookup, so every key counts as absent.
  const HintInputs Empty{7, {}};
  // An absent key matches no word, not even "no". Tests for equality therefore fail on it, while
  // Not holds whatever word it is given.
  EXPECT_FALSE(HintDecisionLists::Holds(No("1_Anything"), Empty));
  EXPECT_TRUE(HintDecisionLists::Holds(Not("1_Anything", "open"), Empty));
  EXPECT_TRUE(HintDecisionLists::Holds(AllOf({Scene(7), Not("1_Anything", "no")}), Empty));
  EXPECT_FALSE(HintDecisionLists::Holds(AnyOf({Scene(8), Is("1_Anything", {"yes", "no"})}), Empty));

  const std::vector<HintRow> Rows = {
      Branch(Scene(7), {Row(No("1_Anything"), Message("A", 1.0))}),
      Row(Always(), Message("B", 1.0)),
  };
  // In scene 7 the branch holds, its only sub-row fails on the absent key, and the search ends
  // without reaching B. In scene 8 the branch itself fails, so the next row is tried and gives B.
  EXPECT_EQ(HintDecisionLists::Evaluate(Rows, Empty), HintResult::Nothing());
  EXPECT_EQ(HintDecisionLists::Evaluate(Rows, HintInputs{8, {}}), HintResult::Message("B", 1.0));
}

// Every key of the lists has a starting value, so a misspelt key cannot pass for "absent".
void CollectKeys(const std::vector<HintRow>& Rows, std::vector<std::string>& Keys) {
  for (const HintRow& Each : Rows) {
    for (const HintClause& Clause : Each.Test.Clauses) {
      // Clauses that do not read the store, such as a scene test, have no key to look up.
      if (!Clause.Key.empty()) Keys.push_back(Clause.Key);
    }
    // Sub-rows can have sub-rows of their own, so the walk has to recurse to reach the keys inside
    // branches. A key used by several rows is collected several times, which only repeats its
    // check.
    CollectKeys(Each.SubRows, Keys);
  }
}

TEST(HintDecisionTest, EveryKeyOfTheListsHasAStartingValue) {
  const SaveDictionary Start = StartingValues::MainStore();
  for (int64_t Act = 0; Act <= 3; ++Act) {
    std::vector<std::string> Keys;
    CollectKeys(HintDecisionLists::GetRowsForAct(Act), Keys);
    // Without this, an act whose list came back empty would pass, as the loop below would have
    // nothing to check.
    EXPECT_FALSE(Keys.empty());
    // A misspelt key would otherwise go unnoticed: a Not clause holds for an absent key, so its
    // row could answer whatever the player has done. When adding a key to the lists, give it a
    // starting value as well.
    for (const std::string& Key : Keys) EXPECT_TRUE(Start.Contains(Key)) << "act " << Act << ": " << Key;
  }
}

}  // namespace
