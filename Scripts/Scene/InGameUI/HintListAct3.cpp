// The hint list of act 3: the puzzle scenes first, then the picnic area, the toolbox clues, the
// washroom, the pipes and the compass.

#include "Scripts/Scene/InGameUI/HintDecisionLists.h"

using namespace HintRows;

// Scenes 99, 119, 120 and 136 are answered first and completely. Elsewhere the picnic area comes
// next, and then the toolbox branch, which ends in an Always row: while "3_Toolbox" is "closed",
// nothing below it is reached. The shed and the fourth clue are tested again further down, for a
// player who has the toolbox open without having seen them.
const std::vector<HintRow>& HintDecisionLists::Act3Rows() {
  // Items that pass through several states have a row for each, the earlier state first. For the
  // battery, "no" gives the Zapper row's message, "yes" with the Zapper not "closed" gives the one
  // after it, and "combined" passes both. Swapping the two would let the Not row also answer for
  // "no". Not rows hold for absent keys as well, so with an empty store, outside the four scenes,
  // the first row to hold is the one wanting "3_GarbageCan" to be "open".
  static const std::vector<HintRow> Rows = {
      Row(Scene(120), SolvingStep()),
      Row(Scene(119), SkipPrompt()),
      Branch(Scene(99), {Row(AnyOf(EachOf("3_Clue", 1, 4, "Seen", "no")), Message("INGAMETEXT_1", 3.8)),
                         Row(Always(), Hints("scene99_hint", 5, true))}),
      Branch(Scene(136), {Row(No("3_DispenserSeen"), Message("INGAMETEXT_0", 3.8)),
                          Row(Always(), Hints("scene136_hint", 5, true))}),
      Row(No("3_PicnicAreaSeen"), Message("INGAMETEXT_3", 3.2)),
      Branch(Is("3_Toolbox", {"closed"}), {
                                              Row(AnyOf({No("3_PumpSeen"), No("3_ShedSeen")}), Message("INGAMETEXT_3", 3.2)),
                                              Row(No("3_Clue1Seen"), Message("INGAMETEXT_708", 3.8)),
                                              Row(No("3_Clue2Seen"), Message("INGAMETEXT_709", 3.8)),
                                              Row(No("3_Clue3Seen"), Message("INGAMETEXT_710", 3.8)),
                                              Row(No("3_Clue4Seen"), Message("INGAMETEXT_711", 3.8)),
                                              Row(Always(), Message("INGAMETEXT_712", 4.0)),
                                          }),
      Row(AnyOf({No("3_Pliers"), No("3_WateringCan")}), Message("INGAMETEXT_713", 3.8)),
      Row(No("3_ShedSeen"), Message("INGAMETEXT_3", 3.8, "I haven't looked inside the shed yet.")),
      Row(No("3_Clue4Seen"), Message("INGAMETEXT_3", 3.8, "There's one clue left that I haven't found.")),
      Row(No("3_HexKey"), Message("INGAMETEXT_714", 3.8)),
      Row(Is("3_GarbageCan", {"locked", "unscrewed"}), Message("INGAMETEXT_715", 3.8)),
      Row(Not("3_GarbageCan", "open"), Message("INGAMETEXT_716", 3.8)),
      Row(No("3_WashroomKey"), Message("INGAMETEXT_717", 3.8)),
      Row(Is("3_Washroom", {"locked"}), Message("INGAMETEXT_718", 3.5)),
      Row(AnyOf({No("3_DispenserSeen"), No("3_WashroomNoteSeen")}), Message("INGAMETEXT_719", 3.5)),
      Row(Is("3_Shed", {"closed"}), Message("INGAMETEXT_720", 4.2)),
      Row(AnyOf({No("3_Crowbar"), No("3_Ladder")}), Message("INGAMETEXT_721", 3.6)),
      Row(Is("3_WashroomHatch", {"nailed", "closed"}), Message("INGAMETEXT_722", 4.0)),
      Row(Is("3_PipePuzzle", {"unsolved"}), Message("INGAMETEXT_723", 4.0)),
      Row(Is("3_Hose", {"unscrewed", "no"}), Message("INGAMETEXT_724", 4.0)),
      Row(Is("3_WateringCan", {"yes", "placed"}), Message("INGAMETEXT_725", 4.0)),
      Row(Is("3_WashroomPipe", {"normal"}), Message("INGAMETEXT_726", 4.0)),
      Row(No("3_PipeFlashlight"), Message("INGAMETEXT_727", 4.0)),
      Row(Not("3_Ladder", "placed"), Message("INGAMETEXT_728", 4.0)),
      Row(AnyOf({Is("3_Zapper", {"closed"}), No("3_Battery")}), Message("INGAMETEXT_729", 4.2)),
      Row(Not("3_Battery", "combined"), Message("INGAMETEXT_730", 4.4)),
      Row(Not("3_PipeFlashlight", "yes"), Message("INGAMETEXT_731", 4.4)),
      Row(No("3_Compass"), Message("INGAMETEXT_732", 4.4)),
      Row(Always(), Message("INGAMETEXT_733", 5.0)),
  };
  return Rows;
}
