// The hint list of act 1: one list while the power is off, another once it is on; each names
// its own puzzle scenes first.

#include "Scripts/Scene/InGameUI/HintDecisionLists.h"

using namespace HintRows;

namespace {

// The list for the time before the power is on. Scenes 24, 45, 53, 54 and 140 come first and
// answer completely: their branches end in an Always row, so the progress rows below are reached
// only from other scenes. Those rows follow the order of play, and the first step still open gives
// the hint. Moving a row changes which hint wins when several steps are open: with both
// "1_Tweezers" and "1_Fuse" at "no", the tweezers row answers.
std::vector<HintRow> PowerOffRows() {
  // Several items are tested twice, first for "no" and later for not yet being used. With "1_Fuse"
  // at "no" the row for a missing fuse answers; at "yes" that row is passed and the Not row sends
  // the player to the fuse box; at "placed" both are passed. An absent key slips past a No row but
  // is caught by a Not row. The closing Nothing row is reached, for example, when the fuse is
  // placed and the fuse box solved while "1_PowerOn" still holds "no".
  return {
      Branch(Scene(45), {Row(Is("1_Fuse", {"placed"}), SolvingStep()),
                         Row(Always(), Message("INGAMETEXT_650", 3.0))}),
      Branch(Scene(53), {Row(AllOf({Not("1_Fusebox", "solved"), No("1_PosterInDarkSeen")}),
                             Message("INGAMETEXT_650", 3.0)),
                         Row(Always(), Hints("scene53_hint", 6, true))}),
      Branch(Scene(54), {Row(No("1_DarkHintSeen"), Message("INGAMETEXT_650", 3.0)),
                         Row(Always(), Hints("scene54_hint", 9, true))}),
      Row(Scene(24), Message("INGAMETEXT_0", 3.8, "It's too dark to do anything here until the power is back on.")),
      Branch(Scene(140), {Row(No("1_LockerNoteSeen"), Message("INGAMETEXT_650", 3.0)),
                          Row(Always(), Hints("scene140_hint", 6, true))}),
      Branch(Is("1_Locker", {"closed"}), {Row(No("1_PosterInDarkSeen"), Message("INGAMETEXT_681", 3.8)),
                                          Row(Always(), Message("INGAMETEXT_682", 4.4))}),
      Row(AnyOf({No("1_Flashlight"), No("1_HairPin")}), Message("INGAMETEXT_210", 3.8)),
      Row(No("1_Tweezers"), Message("INGAMETEXT_683", 3.8)),
      Row(No("1_BackDoorSeen"),
          Message("INGAMETEXT_3", 3.8, "There must be another way in. I should look around the back of the building.")),
      Row(Is("1_OfficeKey", {"stuck"}), Message("INGAMETEXT_684", 3.8)),
      Row(Not("1_HairPin", "placed"), Message("INGAMETEXT_685", 3.8)),
      Row(Is("1_HallwayDoor", {"closed"}), Message("INGAMETEXT_686", 4.5)),
      Row(No("1_BackroomSeen"), Message("INGAMETEXT_388", 4.2, "I haven't had a look around the back room yet.")),
      Row(No("1_Bit"), Message("INGAMETEXT_388", 4.2, "There was something small in the back room I could use.")),
      Row(Is("1_Drawer", {"closed"}), Message("INGAMETEXT_687", 4.5)),
      Row(No("1_FuseboxKey"),
          Message("INGAMETEXT_651", 3.8, "The fuse box is locked. Its key has to be somewhere around here.")),
      Row(Is("1_Fusebox", {"closed"}), Message("INGAMETEXT_205", 4.5, "I have the key. Now I can open the fuse box.")),
      Row(No("1_Screwdriver"),
          Message("INGAMETEXT_651", 3.8, "I need something to undo the screws of the fuse box cover.")),
      Row(Is("1_Screwdriver", {"yes"}),
          Message("INGAMETEXT_652", 3.8, "This screwdriver has no bit. I should put the two together.")),
      Row(No("1_BusstopSeen"), Message("INGAMETEXT_212", 3.8, "I haven't checked the bus stop down the road yet.")),
      Row(Not("1_TelephoneHatch", "open"), Message("INGAMETEXT_688", 3.8)),
      Row(No("1_Fuse"), Message("INGAMETEXT_689", 3.8)),
      Row(Not("1_Fuse", "placed"), Message("INGAMETEXT_205", 3.8, "I have a fuse now. It belongs in the fuse box.")),
      Row(Not("1_Fusebox", "solved"),
          Message("INGAMETEXT_205", 3.8, "The fuse is in, but the fuse box still isn't set right.")),
      Row(Always(), Nothing()),
  };
}

// The list for the time after the power is on. Scenes 53 and 54, which can give pictures in the
// other list, give only a message here. Scenes 55 and 56 both turn on "1_MapSolved" being "yes":
// any other value, or none, counts as unsolved there. The later report branch instead needs the
// word "no", so an absent key skips it.
std::vector<HintRow> PowerOnRows() {
  // The fax machine branch has no Always row. While "1_FaxMachine" is "no", having the coffee and
  // the pot with the coffee machine not "off" gives no hint at all, and the rows below are not
  // tried. In the report branch the first unread report wins: with report 1 seen and reports 2 and
  // 4 at "no", the hint is for the second. Only when none of the five holds "no" does its last row
  // answer.
  return {
      Row(Scene(53), Message("INGAMETEXT_650", 3.0)),
      Row(Scene(54), Message("INGAMETEXT_650", 3.0)),
      Branch(Scene(55), {Row(Is("1_MapSolved", {"yes"}),
                             Message("INGAMETEXT_108", 3.9, "I've already put this map together.")),
                         Row(Always(), SolvingStep())}),
      Branch(Scene(56), {Row(Is("1_MapSolved", {"yes"}), Hints("scene56_hint", 7)),
                         Row(Always(), Message("INGAMETEXT_1", 3.5,
                                               "These photos won't tell me much until the map is put together."))}),
      Row(Scene(24), SolvingStep()),
      Branch(No("1_FaxMachine"), {Row(AnyOf({No("1_Coffee"), No("1_CoffeePot")}), Message("INGAMETEXT_690", 4.0)),
                                  Row(Is("1_CoffeeMachine", {"off"}), Message("INGAMETEXT_691", 4.0))}),
      Branch(
          Always(),
          {
              Row(Is("1_FaxMachine", {"half"}), Message("INGAMETEXT_692", 3.8)),
              Row(Is("1_ElectronicDoorPuzzle", {"locked", "closed"}),
                  Message("INGAMETEXT_8", 3.8, "The electronic door wants a code. There has to be a clue somewhere.")),
              Row(Is("1_ElectronicDoorPuzzle", {"open"}),
                  Message("INGAMETEXT_653", 4.4, "The door's keypad is open now. Let's see what it lets me into.")),
              Row(Is("1_ElectronicDoor", {"closed"}),
                  Message("INGAMETEXT_653", 3.5, "The electronic door is unlocked. I should go through it.")),
              Branch(No("1_MapSolved"),
                     {
                         Row(No("1_Missing1Seen"),
                             Message("INGAMETEXT_654", 3.8, "I haven't read the first missing person report yet.")),
                         Row(No("1_Missing2Seen"),
                             Message("INGAMETEXT_654", 3.8, "There's a second missing person report I should read.")),
                         Row(No("1_Missing3Seen"),
                             Message("INGAMETEXT_655", 3.8, "I still need to look at the third missing person report.")),
                         Row(No("1_Missing4Seen"),
                             Message("INGAMETEXT_654", 3.8, "The fourth missing person report must be around here too.")),
                         Row(No("1_Missing5Seen"),
                             Message("INGAMETEXT_136", 3.8, "One report is still missing. I should find the fifth one.")),
                         Row(Always(), Message("INGAMETEXT_693", 4.6)),
                     }),
              Row(Is("1_StringBox", {"closed"}), Message("INGAMETEXT_807", 3.8)),
              Row(No("1_CarKeys"), Message("INGAMETEXT_656", 3.8, "I need my car keys before I can drive anywhere.")),
              Row(Always(), Message("INGAMETEXT_657", 4.5, "I've done all I can here. Time to drive on.")),
          }),
  };
}

}  // namespace

const std::vector<HintRow>& HintDecisionLists::Act1Rows() {
  // The first branch needs "1_PowerOn" to hold the word "no"; any other value, and also an absent
  // key, leads to the power-on list. Because that branch is final, a Nothing from the power-off
  // list never falls through to the second one. Both helpers run once, when the table is first
  // asked for.
  static const std::vector<HintRow> Rows = {
      Branch(No("1_PowerOn"), PowerOffRows()),
      Branch(Always(), PowerOnRows()),
  };
  return Rows;
}
