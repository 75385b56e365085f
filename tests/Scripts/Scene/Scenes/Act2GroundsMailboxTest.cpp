/*
 * Plays through the mailbox in room 84 and the parcel in room 85. The parcel moves from "closed"
 * over "cut" to "open", while the string and the dart are stored under keys of their own and can
 * be taken independently. Each test enters at a chosen state, taps or drops an item, and compares
 * components, alphas, sounds, inventory and the values in memory or on disk. Cutting and opening
 * lock the room during a fade, so the tests let it settle before they expect the old pictures gone
 * or try to leave.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/Scripts/Scene/Scenes/Act2GroundsTest.h"

namespace act2grounds_tests {
namespace {

using Values = std::map<std::string, platform::Variant>;

class Act2GroundsMailboxTest : public Act2GroundsTest {
 protected:
  void SetUp() override {
    Act2GroundsTest::SetUp();
    // These are the seven sounds whose plays the tests below count.
    AddSounds({"sfx_hatch_metalopen_03", "sfx_item_takewrapper_05", "sfx_paper_crumple_03", "sfx_action_snip_03",
               "sfx_action_openbox_02", "sfx_item_takesmall_02", "sfx_item_takecard_03"});
  }

  // By default the string and the dart are still in the parcel. All four keys are written on each
  // entry, so a value saved by an earlier visit in the same test does not carry over.
  void EnterParcel(const std::string& Parcel, const std::string& String = "no", const std::string& Dart = "no") {
    EnterAt(85, {{"2_Mailbox", "open"}, {"2_Parcel", Parcel}, {"2_String", String}, {"2_Dart", Dart}});
  }
  // Past a 0.4 s fade of the parcel.
  void SettleFade() { StepSeconds(0.45); }
  // A tap in a part of a component of the current room that no later area covers.
  void TapInside(const std::string& ComponentID, double FracX, double FracY) {
    // The fractions run from 0 to 1 between the corner (X, Y) and the opposite corner (Z, W). With
    // X = 100 and Z = 300, a FracX of 0.1 taps at 120.
    const Vector4QVL Box = BoxOf(ComponentID);
    Tap({Box.X + FracX * (Box.Z - Box.X), Box.Y + FracY * (Box.W - Box.Y)});
  }
};

TEST_F(Act2GroundsMailboxTest, TheClosedMailboxRemarksAndItsLockPanelLeadsToThePuzzle) {
  EnterAt(84, {{"2_Mailbox", "closed"}});
  EXPECT_TRUE(AskedFor(84, "scene84_closed.png"));
  EXPECT_TRUE(AskedFor(84, "scene84_mailbox_sign_English.png"));
  EXPECT_TRUE(Has("Base"));
  // A point close to the corner reaches the mailbox itself; the lock panel lies over another part
  // of it.
  TapInside("Scene84Mailbox", 0.1, 0.1);
  EXPECT_EQ(Shown(), "INGAMETEXT_793");
  // Emptied so that the next check can tell whether the tap on the panel also reached the mailbox
  // below.
  ClearLabel();
  TapOn("Scene84To22");
  EXPECT_EQ(Shown(), "") << "the lock panel lies above the mailbox";
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 22);
}

TEST_F(Act2GroundsMailboxTest, TheOpenMailboxSoundsOnlyRightAfterThePuzzle) {
  // Arriving from puzzle room 22 is what triggers the sound. The play count adds up over the test,
  // so the unchanged 1 after coming from room 83 means that nothing more was played.
  EnterFrom(22, 84, {{"2_Mailbox", "open"}, {"2_Parcel", "closed"}});
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 1u);
  EXPECT_TRUE(AskedFor(84, "scene84_open.png"));
  EXPECT_TRUE(Has("parcel_closed"));
  MoveTo(83);
  MoveTo(84);
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 1u) << "coming from the entrance plays nothing";
  TapOn("Scene84To85");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 85);
}

TEST_F(Act2GroundsMailboxTest, TheOpenMailboxShowsTheParcelAsFarAsItIsUnpacked) {
  struct Case {
    Values Stored;
    std::vector<std::string> Shown;
    std::vector<std::string> Absent;
    // The colour whose component is still there but expected at alpha 0. For "combined_green" that
    // is dart_green, while blue and red stay at 1.
    std::string HiddenDart;
  };
  const std::vector<Case> Cases = {
      {{{"2_Parcel", "cut"}, {"2_String", "no"}}, {"parcel_closed_string_cut"}, {"parcel_unlocked", "dart_blue"}, ""},
      {{{"2_Parcel", "cut"}, {"2_String", "yes"}}, {"parcel_unlocked"}, {"parcel_closed_string_cut"}, ""},
      {{{"2_Parcel", "open"}, {"2_String", "no"}, {"2_Dart", "no"}},
       {"parcel_open", "parcel_open_stringcut", "dart_blue", "dart_green", "dart_red"},
       {},
       ""},
      {{{"2_Parcel", "open"}, {"2_String", "yes"}, {"2_Dart", "combined_green"}},
       {"parcel_open", "dart_green"},
       {"parcel_open_stringcut"},
       "green"},
  };
  for (const Case& Each : Cases) {
    Values Stored = {{"2_Mailbox", "open"}, {"2_Parcel", "closed"}, {"2_String", "no"}, {"2_Dart", "no"}};
    for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
    EnterAt(84, Stored);
    for (const std::string& ID : Each.Shown) EXPECT_TRUE(Has(ID)) << ID;
    for (const std::string& ID : Each.Absent) EXPECT_FALSE(Has(ID)) << ID;
    for (const char* Colour : {"blue", "green", "red"}) {
      // Darts exist only in the opened parcel, so the other cases have no alpha to compare.
      if (!Has(std::string("dart_") + Colour)) continue;
      EXPECT_DOUBLE_EQ(AlphaOf(std::string("dart_") + Colour), Each.HiddenDart == Colour ? 0.0 : 1.0) << Colour;
    }
    EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 0u) << "a continued game comes from no scene";
    StopLevel();
  }
}

TEST_F(Act2GroundsMailboxTest, TheKnifeCutsTheStringAndTheWholeParcelThenTakesTaps) {
  EnterParcel("closed");
  EXPECT_TRUE(Has("Base_closed"));
  TapOn("Scene85Parcel");
  EXPECT_EQ(Shown(), "INGAMETEXT_794");
  HoldItem("item_gemstone1");
  TapOn("Scene85Parcel");
  // rfind with position 0 matches only at the start, so this accepts a remark with whatever ending
  // after the prefix.
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u);
  EXPECT_EQ(Main("2_Parcel"), platform::Variant("closed"));
  Inventory().DeselectItem();

  HoldItem("item_knife");
  EXPECT_TRUE(DropOn("Scene85Parcel"));
  // Read before any time is stepped: the new state is saved when the fade begins, not when it
  // ends.
  EXPECT_EQ(ReadMainFromDisk("2_Parcel"), platform::Variant("cut"));
  for (const char* Sound : {"sfx_item_takewrapper_05", "sfx_paper_crumple_03", "sfx_action_snip_03"}) {
    EXPECT_EQ(CountPlays(Sound), 1u) << Sound;
  }
  EXPECT_TRUE(Current()->bManuallyLockScene);
  // The cut parcel is already there but starts invisible, and the closed one is removed once the
  // fade is over.
  EXPECT_DOUBLE_EQ(AlphaOf("Base_unlocked"), 0.0);
  EXPECT_TRUE(Has("Scene85BoxBlocker4"));
  EXPECT_FALSE(Has("Scene85BoxBlocker1"));
  // Asked for while the lock is set. The request must be dropped, not kept until the lock is
  // released.
  Scenes().GoBackScene();
  SettleFade();
  EXPECT_EQ(CurrentSceneNum(), 85) << "the room cannot be left during the fade";
  EXPECT_FALSE(Has("Base_closed"));
  EXPECT_FALSE(Current()->bManuallyLockScene);
  StepSeconds(1.0);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_gemstone1"}) << "the knife is used up";

  // Right after the cut the parcel lies above the blockers: a tap on a flap opens the box.
  TapInside("Scene85BoxBlocker4", 0.5, 0.5);
  EXPECT_EQ(ReadMainFromDisk("2_Parcel"), platform::Variant("open"));
  EXPECT_EQ(CountPlays("sfx_action_openbox_02"), 1u);
  // Opening sets the lock again for a second fade of its own, after which the pictures of the cut
  // parcel must be gone.
  EXPECT_TRUE(Current()->bManuallyLockScene);
  SettleFade();
  EXPECT_FALSE(Has("Base_unlocked"));
  EXPECT_FALSE(Has("parcel_unlocked_stringcut"));
  EXPECT_DOUBLE_EQ(AlphaOf("Base_open_final"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("open_string1"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("dart_red"), 1.0);
  EXPECT_FALSE(Current()->bManuallyLockScene);
}

// The same tap on blocker 4 that opens the box right after the cut does nothing here: when the
// room is entered with a cut parcel, the blockers lie on top.
TEST_F(Act2GroundsMailboxTest, ACutParcelEnteredAgainKeepsItsFlapsBlockedAndOpensOnTheRest) {
  EnterParcel("cut");
  EXPECT_TRUE(Has("Base_unlocked"));
  EXPECT_TRUE(Has("parcel_unlocked_stringcut"));
  TapInside("Scene85BoxBlocker4", 0.5, 0.5);
  EXPECT_EQ(Main("2_Parcel"), platform::Variant("cut")) << "the flap swallows the tap";
  EXPECT_EQ(CountPlays("sfx_item_takesmall_02"), 0u) << "and the string beneath gets nothing";
  // This is the point (960, 594) on a 1920 x 1080 screen, on the parcel but clear of the flaps.
  TapAt(0.5, 0.55);
  EXPECT_EQ(ReadMainFromDisk("2_Parcel"), platform::Variant("open"));
}

TEST_F(Act2GroundsMailboxTest, TappingAgainDuringTheCutOpensTheBoxAtOnce) {
  EnterParcel("closed");
  HoldItem("item_knife");
  // The second tap falls 0.1 s into the 0.4 s fade, so the opening fade starts while the cutting
  // fade still runs. Both old pictures must go and the lock must be released, or the way back to
  // room 84 would stay shut.
  TapOn("Scene85Parcel");
  StepSeconds(0.1);
  TapOn("Scene85Parcel");
  EXPECT_EQ(ReadMainFromDisk("2_Parcel"), platform::Variant("open"));
  SettleFade();
  EXPECT_FALSE(Has("Base_closed"));
  EXPECT_FALSE(Has("Base_unlocked"));
  EXPECT_FALSE(Current()->bManuallyLockScene);
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 84);
  EXPECT_TRUE(Has("parcel_open"));
}

TEST_F(Act2GroundsMailboxTest, TheStringIsTakenBeforeOrAfterOpeningOnlyWhenTheInventoryAcceptsIt) {
  EnterParcel("cut");
  // A locked inventory refuses the item. The string must then stay in place with its value at
  // "no", or it would be lost.
  Inventory().LockInventory();
  TapInside("Scene85String", 0.02, 0.5);
  EXPECT_TRUE(Has("parcel_unlocked_stringcut"));
  EXPECT_EQ(Main("2_String"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapInside("Scene85String", 0.02, 0.5);
  EXPECT_FALSE(Has("parcel_unlocked_stringcut"));
  EXPECT_EQ(ReadMainFromDisk("2_String"), platform::Variant("yes"));
  EXPECT_EQ(Shown(), "INGAMETEXT_676");
  EXPECT_EQ(CountPlays("sfx_item_takesmall_02"), 1u);
  MoveTo(84);
  EXPECT_TRUE(Has("parcel_unlocked"));
  StopLevel();

  EnterParcel("open");
  TapInside("Scene85String", 0.02, 0.5);
  // In the open parcel the string is drawn as two pieces, and one tap has to remove both.
  EXPECT_FALSE(Has("open_string1"));
  EXPECT_FALSE(Has("open_string2"));
  EXPECT_EQ(HeldItems().size(), 2u) << "one more string, besides the one of the first visit";
  StopLevel();

  EnterParcel("closed");
  TapInside("Scene85String", 0.02, 0.5);
  EXPECT_EQ(Main("2_String"), platform::Variant("no")) << "nothing to take while it is tied";
}

// Taking the string removes its picture while the cut is still fading. The end of that fade must
// nevertheless release the lock, since the room could not be left otherwise.
TEST_F(Act2GroundsMailboxTest, TakingTheStringWhileTheCutFadesStillLetsTheRoomBeLeft) {
  EnterParcel("closed");
  HoldItem("item_knife");
  TapOn("Scene85Parcel");
  StepSeconds(0.1);
  TapInside("Scene85String", 0.02, 0.5);
  EXPECT_EQ(ReadMainFromDisk("2_String"), platform::Variant("yes"));
  SettleFade();
  EXPECT_FALSE(Current()->bManuallyLockScene);
  EXPECT_FALSE(Has("Base_closed"));
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 84);
}

// The first dart taken sets 2_Dart from "no" to "yes_" and its colour, which bars the other two.
// The button of the taken dart remains but stays silent, while another dart's button gives a
// remark. A "combined_" value follows the same rule.
TEST_F(Act2GroundsMailboxTest, OnlyOneDartMayBeTaken) {
  EnterParcel("open", "yes");
  // A refused dart must remain in the box and leave 2_Dart at "no", so that it can still be taken
  // later.
  Inventory().LockInventory();
  TapOn("dart_button_blue");
  EXPECT_TRUE(Has("dart_blue"));
  EXPECT_EQ(Main("2_Dart"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("dart_button_blue");
  EXPECT_FALSE(Has("dart_blue"));
  EXPECT_TRUE(Has("dart_button_blue"));
  EXPECT_EQ(ReadMainFromDisk("2_Dart"), platform::Variant("yes_blue"));
  EXPECT_EQ(Shown(), "INGAMETEXT_674");
  EXPECT_EQ(CountPlays("sfx_item_takecard_03"), 1u);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_dart_blue"});
  ClearLabel();
  TapOn("dart_button_blue");
  EXPECT_EQ(Shown(), "");
  TapOn("dart_button_green");
  EXPECT_EQ(Shown(), "INGAMETEXT_795");
  StopLevel();

  EnterParcel("open", "yes", "combined_red");
  EXPECT_DOUBLE_EQ(AlphaOf("dart_red"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("dart_blue"), 1.0);
  TapOn("dart_button_red");
  EXPECT_EQ(Shown(), "");
  TapOn("dart_button_blue");
  EXPECT_EQ(Shown(), "INGAMETEXT_795");
  EXPECT_EQ(Main("2_Dart"), platform::Variant("combined_red"));
}

// The knife is needed only for the closed parcel. Once it is cut, whatever is dropped opens it and
// is not used up, unlike the knife in the cutting test.
TEST_F(Act2GroundsMailboxTest, AnyItemDroppedOnTheCutParcelOpensItAndStaysAndTheOpenParcelIgnoresItems) {
  EnterParcel("cut", "yes");
  HoldItem("item_gemstone1");
  EXPECT_TRUE(DropOn("Scene85Parcel"));
  EXPECT_EQ(ReadMainFromDisk("2_Parcel"), platform::Variant("open"));
  EXPECT_FALSE(Has("open_string1")) << "the string was taken before";
  SettleFade();
  StepSeconds(1.0);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_gemstone1"});
  ClearLabel();
  // Selected again so that the second drop carries an item. Neither a remark nor a second opening
  // sound may follow.
  Inventory().SelectItemIndex(0);
  DropOn("Scene85Parcel");
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(CountPlays("sfx_action_openbox_02"), 1u);
}

}  // namespace
}  // namespace act2grounds_tests
