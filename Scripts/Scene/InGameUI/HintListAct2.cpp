// The hint list of act 2: the puzzle scenes first, then the progress through the gift shop, the
// storm drain, the furnace and the gemstones.

#include "Scripts/Scene/InGameUI/HintDecisionLists.h"

using namespace HintRows;

// Scenes 19 to 23 are settled by the first five entries, whatever the progress elsewhere, since
// each of their branches ends in an Always row. From other scenes the rows below act as a
// checklist in order of play. They use only Is and No, which an absent key never satisfies, so
// with an empty store each of them is passed and the closing message about moving on answers. A
// step therefore has to be stored as "no", "closed" or the like before its hint can appear.
const std::vector<HintRow>& HintDecisionLists::Act2Rows() {
  // The gemstones are looked for one at a time, in the order 5, 4, 6, 3, 1, 2, each beside the
  // steps that belong with it. The later AnyOf row then catches those found but not placed: with
  // five at "placed" and "2_Gemstone4" at "yes", the No rows are passed and that row answers. In
  // scene 23 the same state fails the AllOf test, which wants all six placed, so the message
  // appears instead of the pictures. The dart works alike: "no" asks for it, a plain colour word
  // asks for the string, and other words pass.
  static const std::vector<HintRow> Rows = {
      Branch(Scene(22), {Row(Is("2_DrawersSeen", {"yes"}), Hints("scene22_hint", 5, true)),
                         Row(Always(), Message("INGAMETEXT_650", 3.1))}),
      Row(Scene(20), SkipPrompt()),
      Branch(Scene(21), {Row(AnyOf({No("2_FishSeen"), No("2_ViewfinderSeen"), No("2_SodaSeen"),
                                    No("2_HikingTrailSeen")}),
                             Message("INGAMETEXT_650", 3.8)),
                         Row(Always(), Hints("scene21_hint", 7))}),
      Row(Scene(19), SolvingStep()),
      Branch(Scene(23), {Row(AllOf(EachOf("2_Gemstone", 1, 6, "", "placed")), Hints("scene23_hint", 7, true, true)),
                         Row(Always(), Message("INGAMETEXT_650", 3.0))}),
      Row(No("2_InsideSeen"), Message("INGAMETEXT_212", 3.0, "I should go inside and have a look around.")),
      Row(No("2_DrawersSeen"), Message("INGAMETEXT_212", 3.8, "I haven't gone through those drawers yet.")),
      Row(Is("2_DisplayCase", {"closed"}), Message("INGAMETEXT_694", 3.6)),
      Row(AnyOf({No("2_Knife"), No("2_Gemstone5")}),
          Message("INGAMETEXT_651", 3.8, "I still need a blade, and there's a gemstone here I haven't picked up.")),
      Row(Is("2_Mailbox", {"closed"}), Message("INGAMETEXT_695", 3.8)),
      Row(Is("2_Parcel", {"closed", "cut"}), Message("INGAMETEXT_696", 4.0)),
      Row(No("2_Dart"), Message("INGAMETEXT_658", 4.0, "There's a dart around here somewhere that I could use.")),
      Row(No("2_String"), Message("INGAMETEXT_697", 4.0)),
      Row(No("2_StormDrainSeen"), Message("INGAMETEXT_660", 4.5, "I haven't had a look at the storm drain yet.")),
      Row(No("2_StormDrainFlashlight"), Message("INGAMETEXT_698", 5.0)),
      Row(Is("2_Dart", {"yes_red", "yes_green", "yes_blue"}),
          Message("INGAMETEXT_652", 3.5, "This dart would be more use with the string tied to it.")),
      Row(Is("2_GiftShopKey", {"stuck", "no"}), Message("INGAMETEXT_699", 4.5)),
      Row(No("2_BackroomSeen"), Message("INGAMETEXT_212", 4.0, "I haven't been in the gift shop's back room yet.")),
      Row(Is("2_GiftShopDoor", {"closed"}), Message("INGAMETEXT_700", 4.5)),
      Row(AnyOf({No("2_FurnaceHandle"), No("2_Gemstone4")}),
          Message("INGAMETEXT_659", 4.5, "The furnace is missing its handle, and another gemstone is still out there.")),
      Row(AnyOf({Is("2_FurnaceHandle", {"yes"}), Is("2_Furnace", {"closed"})}), Message("INGAMETEXT_701", 3.8)),
      Row(No("2_Gemstone6"), Message("INGAMETEXT_659", 3.8, "There's still a gemstone I haven't found.")),
      Row(No("2_Gemstone3"), Message("INGAMETEXT_659", 3.8, "One more gemstone is hidden somewhere. I should search again.")),
      Row(No("2_Gemstone1"), Message("INGAMETEXT_702", 4.2)),
      Row(No("2_HikingTrailSeen"), Message("INGAMETEXT_658", 4.2, "I haven't followed the hiking trail yet.")),
      Row(No("2_Gemstone2"), Message("INGAMETEXT_658", 4.2, "There's a gemstone out along the trail I haven't picked up.")),
      Row(AnyOf(EachOf("2_Gemstone", 1, 6, "", "yes")), Message("INGAMETEXT_703", 4.2)),
      Row(Is("2_CashRegister", {"closed"}), Message("INGAMETEXT_704", 4.2)),
      Row(AnyOf({No("2_ViewfinderDisc"), No("2_Coins")}),
          Message("INGAMETEXT_659", 4.2, "That viewfinder needs coins and a disc. I don't have both yet.")),
      Row(AnyOf({Is("2_ViewfinderDisc", {"yes"}), No("2_ViewfinderSeen")}), Message("INGAMETEXT_705", 4.2)),
      Row(No("2_FishSeen"), Message("INGAMETEXT_706", 4.2)),
      Row(No("2_VendingMachine"), Message("INGAMETEXT_661", 4.2, "The vending machine might have something for me.")),
      Row(No("2_SodaSeen"), Message("INGAMETEXT_7", 3.8, "I haven't had a closer look at that soda yet.")),
      Row(Is("2_OfficeDoor", {"closed"}), Message("INGAMETEXT_707", 4.2)),
      Row(No("2_NoteSeen"), Message("INGAMETEXT_3", 3.8, "There's a note around here I haven't read yet.")),
      Row(Always(), Message("INGAMETEXT_657", 4.2, "I've found everything I need here. Time to move on.")),
  };
  return Rows;
}
