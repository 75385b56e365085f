/*
 * Exercises the helpers in the room namespace that the rooms share: item targets, reading and
 * writing of stored keys, the language name and the test for a finished fade. Item targets run in
 * a small location built for the purpose, which records each answer, while the other helpers are
 * called on real rooms of the visitor centre. The last test covers a tap made while a room is
 * still fading in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2visitor_tests {
namespace {

const Vector4QVL TargetBox = room::Box(0.4, 0.4, 0.6, 0.6);

// The shared room form, driven through a plain location whose item target answers with the
// offer it was given.
class Act2VisitorRoomScriptTest : public Act2VisitorTest {
 protected:
  // The location is registered before it is entered, since entering it runs the builder. The item
  // name and the flag are captured by value because the tap handler outlives this call, and each
  // tap adds one answer to Offers.
  void EnterTestRoom(const std::string& RightItem, bool bMatchPart = false) {
    RegisterLocation(70, 0, [this, RightItem, bMatchPart](scene_tests::FixtureLocation& Room) {
      room::LoadItemTarget(
          Room, TargetBox,
          [this, &Room, RightItem, bMatchPart](const std::string&) {
            Offers.push_back(room::OfferedItem(Room, RightItem, bMatchPart));
            // Using up the item is left to the handler; a wrong item stays selected.
            if (Offers.back() == room::ItemOffer::Right) Room.RemoveSelectedItem();
          },
          "Target");
    });
    EnterAt(70);
  }
  // Selects slot 0, so the inventory must be empty before the call. The wait lets the inventory
  // finish taking the item before it is selected.
  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    Inventory().SelectItemIndex(0);
  }

  std::vector<room::ItemOffer> Offers;
};

TEST_F(Act2VisitorRoomScriptTest, ATargetTellsNoItemTheRightItemAndAWrongOneApart) {
  EnterTestRoom("item_knife");
  TapOn("Target");
  ASSERT_EQ(Offers.size(), 1u);
  EXPECT_EQ(Offers[0], room::ItemOffer::None);

  HoldItem("item_gemstone1");
  TapOn("Target");
  ASSERT_EQ(Offers.size(), 2u);
  EXPECT_EQ(Offers[1], room::ItemOffer::Wrong);
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_gemstone1")) << "stays selected";

  StepSeconds(1.0);
  Inventory().RemoveSelectedItem();
  StepSeconds(1.0);
  HoldItem("item_knife");
  TapOn("Target");
  ASSERT_EQ(Offers.size(), 3u);
  EXPECT_EQ(Offers[2], room::ItemOffer::Right);
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::nullopt) << "used up";
}

TEST_F(Act2VisitorRoomScriptTest, AFamilyOfItemsIsRecognisedByPartOfItsName) {
  // With part matching on, item_dart_string_red is accepted because it contains item_dart_string.
  EnterTestRoom("item_dart_string", true);
  HoldItem("item_dart_string_red");
  TapOn("Target");
  ASSERT_EQ(Offers.size(), 1u);
  EXPECT_EQ(Offers[0], room::ItemOffer::Right);
}

TEST_F(Act2VisitorRoomScriptTest, StoredValuesOfTheWrongKindMatchNothingAndNeverShapeAPath) {
  EnterAt(58, {{"2_DrawersSeen", 1}, {"2_Gemstone3", platform::Variant()}});
  const BaseGameScene& Room = *Current();
  // A null value and a key that does not exist both read as an empty string.
  EXPECT_EQ(room::ReadKey(Room, "2_Gemstone3"), "");
  EXPECT_EQ(room::ReadKey(Room, "2_NoSuchKey"), "");
  EXPECT_FALSE(room::IsKey(Room, "2_DrawersSeen", "no"));
  EXPECT_EQ(Main("2_DrawersSeen"), platform::Variant(1)) << "a seen key is written only from \"no\"";
  StopLevel();

  // The language name becomes part of a picture's file name, so a stored value that is no known
  // language is replaced by English before a path is built.
  StoreInConfig({{"Language", "../../Elsewhere"}});
  EnterFrom(58, 57);
  EXPECT_EQ(room::GetLanguageName(*Current()), "English");
  EXPECT_TRUE(AskedFor(57, "scene57_visitorsign_English.png"));
  EXPECT_FALSE(LogContains("Elsewhere.png"));
}

TEST_F(Act2VisitorRoomScriptTest, SeveralKeysAreWrittenWithOneSave) {
  EnterAt(61);
  BaseGameScene& Room = *Current();
  room::WriteKeysOnce(Room, [&] {
    room::WriteKey(Room, "2_Drawer1", "open");
    // Inside the block the save on disk still has the old value; both keys reach it together when
    // the block ends.
    EXPECT_EQ(ReadMainFromDisk("2_Drawer1"), platform::Variant("closed")) << "not yet on disk";
    room::WriteKey(Room, "2_Drawer2", "open");
  });
  EXPECT_EQ(ReadMainFromDisk("2_Drawer1"), platform::Variant("open"));
  EXPECT_EQ(ReadMainFromDisk("2_Drawer2"), platform::Variant("open"));
  // Autosave must be on again afterwards, or later changes would no longer reach the disk by
  // themselves.
  EXPECT_TRUE(Store().IsAutosaveEnabled());
}

TEST_F(Act2VisitorRoomScriptTest, OnlyTheFadeOfTheNamedPictureCountsAsItsEnd) {
  EnterAt(61);
  BaseComponent* Door = Current()->GetComponentByName("office_closed");
  ASSERT_NE(Door, nullptr);
  // The answer is yes only if the node, its ID and the property all fit. The calls below change
  // one of these at a time, and a null node counts as no.
  EXPECT_TRUE(room::IsFadeEndOf(Door, ":modulate", "office_closed"));
  EXPECT_FALSE(room::IsFadeEndOf(Door, ":position", "office_closed"));
  EXPECT_FALSE(room::IsFadeEndOf(Current()->GetComponentByName("light1"), ":modulate", "office_closed"));
  EXPECT_FALSE(room::IsFadeEndOf(nullptr, ":modulate", "office_closed"));
}

TEST_F(Act2VisitorRoomScriptTest, ATapDuringTheFadeInDoesNothing) {
  EnterAt(58);
  Scenes().TransitionScenes(57);
  // 0.1 s is still within the fade-in, when the exit is already there but must not react.
  StepSeconds(0.1);
  TapOn("Scene57To61");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 57);
}

}  // namespace
}  // namespace act2visitor_tests
