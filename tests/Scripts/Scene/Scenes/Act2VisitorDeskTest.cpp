/*
 * Runs the desk room 58 and the display case 60 in the in-game level and checks how they show the
 * stored state, hand out their items and tick their clock. A test enters a room with chosen save
 * values, taps components by name and steps time, then compares the component tree, the save on
 * disk and the sound counts. What a tap in 60 writes to the save decides what 58 shows when it is
 * entered again. The cabinet's drawing order is checked both as a plain function on six flags and
 * through the children of the live room.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2visitor_tests {
namespace {

class Act2VisitorDeskTest : public Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    AddSounds({"sfx_hatch_woodenopen_01", "sfx_item_takeequipment_03", "sfx_item_taketool_01", "sfx_clock_tick_02",
               "sfx_clock_tick_03", "sfx_clock_tick_04", "sfx_clock_tick_05", "sfx_clock_tick_06"});
  }

  // Sums the plays of all five tick sounds, 02 to 06, so the count does not depend on which of
  // them the clock picked.
  size_t Ticks() const {
    size_t Count = 0;
    for (int Tick = 2; Tick <= 6; ++Tick) Count += CountPlays("sfx_clock_tick_0" + std::to_string(Tick));
    return Count;
  }
  void TakeBothFromTheOpenCase(bool bKnifeFirst) {
    // Arriving from 20, the lock, with the case already open is what makes the hatch sound play;
    // entering the open case from 58 stays silent.
    EnterFrom(20, 60, {{"2_DisplayCase", "open"}});
    EXPECT_EQ(CountPlays("sfx_hatch_woodenopen_01"), 1u);
    EXPECT_TRUE(AskedFor(60, "scene60_open.png"));
    EXPECT_FALSE(Has("TapOnBackground"));
    EXPECT_FALSE(Has("Scene60To20"));
    if (bKnifeFirst) TapOn("TapOnKnife");
    TapOn("TapOnSilicite");
    if (!bKnifeFirst) TapOn("TapOnKnife");
    // The tap areas must vanish together with the pictures, otherwise an item could be tapped a
    // second time.
    for (const char* Gone : {"knife", "TapOnKnife", "silicite", "TapOnSilicite"}) EXPECT_FALSE(Has(Gone)) << Gone;
    EXPECT_EQ(ReadMainFromDisk("2_Knife"), platform::Variant("yes"));
    EXPECT_EQ(ReadMainFromDisk("2_Gemstone5"), platform::Variant("yes"));
    EXPECT_EQ(Inventory().NumberOfItems, 2);
    EXPECT_EQ(CountPlays("sfx_item_taketool_01"), 1u);
    EXPECT_EQ(CountPlays("sfx_item_takeequipment_03"), 1u);
  }
  // The cabinet's pictures of the current room, lowest first.
  std::vector<std::string> CabinetInDrawingOrder() const {
    std::vector<std::string> Names;
    const platform::Node* Layer = Current()->MainNode.Get();
    for (size_t Index = 0; Index < Layer->GetChildCount(); ++Index) {
      // Children of other node types give a null pointer here and are skipped.
      const auto* Picture = dynamic_cast<const BaseComponent*>(Layer->GetChild(Index));
      // rfind with start position 0 can match only at the beginning, so this tests for the prefix.
      if (Picture != nullptr && Picture->ComponentID.rfind("scene58_drawer", 0) == 0) {
        Names.push_back(Picture->ComponentID);
      }
    }
    return Names;
  }
};

std::string D(const char* Rest) { return std::string("scene58_drawer") + Rest; }

// Flag N-1 stands for drawer N. Drawers 1, 2 and 3 are paired with 4, 5 and 6: an open upper
// drawer is one picture that also carries the state of the lower one. With only drawer 2 open, the
// pictures 2_closed and 5_closed give way to 2_open_drawer5_closed, which moves to the end so that
// it lies above its neighbours. A lower drawer open on its own keeps its place and just changes
// its picture, as 4_open does.
TEST(Act2VisitorDrawerOrderTest, OpenDrawersLieAboveTheClosedOnesBesideAndBelowThem) {
  struct Case {
    std::array<bool, 6> Open;
    std::vector<std::string> Order;
  };
  const std::vector<Case> Cases = {
      {{}, {D("6_closed"), D("3_closed"), D("5_closed"), D("2_closed"), D("4_closed"), D("1_closed")}},
      {{true, false, false, false, false, false},
       {D("6_closed"), D("3_closed"), D("5_closed"), D("2_closed"), D("1_open_drawer4_closed")}},
      {{false, false, false, true, false, false},
       {D("6_closed"), D("3_closed"), D("5_closed"), D("2_closed"), D("4_open"), D("1_closed")}},
      {{false, true, false, false, false, false},
       {D("6_closed"), D("3_closed"), D("4_closed"), D("1_closed"), D("2_open_drawer5_closed")}},
      // The open lower left drawer comes with its own pair, after the middle one.
      {{false, true, false, true, true, false},
       {D("6_closed"), D("3_closed"), D("1_closed"), D("2_open_drawer5_open"), D("4_open")}},
      {{false, false, true, false, false, true}, {D("3_open_drawer6_open"), D("5_closed"), D("2_closed"),
                                                 D("4_closed"), D("1_closed")}},
      {{true, true, true, false, false, false},
       {D("3_open_drawer6_closed"), D("4_closed"), D("2_open_drawer5_closed"), D("1_open_drawer4_closed")}},
      {{false, false, false, true, true, true},
       {D("6_open"), D("3_closed"), D("5_open"), D("2_closed"), D("4_open"), D("1_closed")}},
      {{true, true, true, true, true, true},
       {D("3_open_drawer6_open"), D("2_open_drawer5_open"), D("1_open_drawer4_open")}},
  };
  for (const Case& Each : Cases) EXPECT_EQ(Scene58::DrawerOrder(Each.Open), Each.Order);
}

TEST_F(Act2VisitorDeskTest, TheDeskDrawsTheCabinetAsTheCloseUpLeftIt) {
  // These values amount to the flags for drawers 2 and 6 only. Drawer 2 therefore brings the pair
  // picture with 5 closed, drawn last, while drawer 6 is open in its usual lowest place.
  EnterAt(58, {{"2_Drawer2", "open"}, {"2_Drawer6", "open"}, {"2_Drawer3", "banana"}});
  EXPECT_EQ(CabinetInDrawingOrder(),
            (std::vector<std::string>{D("6_open"), D("3_closed"), D("4_closed"), D("1_closed"),
                                      D("2_open_drawer5_closed")}))
      << "a damaged value counts as closed";
  EXPECT_EQ(ReadMainFromDisk("2_DrawersSeen"), platform::Variant("yes"));
  EXPECT_TRUE(Has("pyrite"));
  EXPECT_TRUE(Has("displaycase_closed"));
  EXPECT_TRUE(Has("light4"));
  // Stops the test if the entry is missing, because the lookup with at() below needs it.
  ASSERT_EQ(Current()->Animations.count("DustParticles1"), 1u);
  const auto* Dust = dynamic_cast<const DustParticleAnimationScene*>(Current()->Animations.at("DustParticles1").Get());
  ASSERT_NE(Dust, nullptr);
  EXPECT_TRUE(Dust->IsAnimationStarted());
  EXPECT_EQ(Dust->NumParticles, 26);
  EXPECT_DOUBLE_EQ(Dust->GetModulate().r, 1.5);
}

TEST_F(Act2VisitorDeskTest, TheDeskShowsTheStibniteInTheOpenCaseUntilItIsTaken) {
  EnterAt(58, {{"2_DisplayCase", "open"}, {"2_Gemstone3", "yes"}});
  EXPECT_TRUE(Has("displaycase_open"));
  EXPECT_TRUE(Has("silicite"));
  EXPECT_FALSE(Has("pyrite"));
  // This way into 60 starts at the desk, so the open case must not play its hatch sound.
  TapOn("Scene58To60");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 60);
  EXPECT_EQ(CountPlays("sfx_hatch_woodenopen_01"), 0u) << "not coming from the lock";
  TapOn("TapOnSilicite");
  EXPECT_EQ(ReadMainFromDisk("2_Gemstone5"), platform::Variant("yes"));
  EXPECT_FALSE(Has("silicite"));
  // Going back to 58 shows whether the desk picks up the key that 60 has just written.
  Scenes().GoBackScene();
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 58);
  EXPECT_FALSE(Has("silicite"));
  TapOn("Scene58To59");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 59);
}

TEST_F(Act2VisitorDeskTest, TheClosedCaseLeadsToItsLockOrGivesTheLockedRemark) {
  EnterAt(60);
  EXPECT_TRUE(AskedFor(60, "scene60_closed.png"));
  EXPECT_TRUE(Has("Base"));
  TapOn("TapOnBackground");
  EXPECT_FALSE(Shown().empty());
  EXPECT_EQ(CurrentSceneNum(), 60);
  TapOn("Scene60To20");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 20);
  // Coming from the lock is not enough for the hatch sound; the case must also be open.
  MoveTo(60);
  EXPECT_EQ(CountPlays("sfx_hatch_woodenopen_01"), 0u) << "back from the lock, still closed";
}

TEST_F(Act2VisitorDeskTest, TheOpenedCaseSoundsOnceAndItsTwoThingsCanBeTakenKnifeFirst) { TakeBothFromTheOpenCase(true); }

TEST_F(Act2VisitorDeskTest, TheOpenedCaseSoundsOnceAndItsTwoThingsCanBeTakenStibniteFirst) {
  TakeBothFromTheOpenCase(false);
}

TEST_F(Act2VisitorDeskTest, TheClockTicksOncePerNewSecondAndBothRoomsTickDuringTheCrossFade) {
  EnterAt(58);
  const size_t AtEntry = Ticks();
  StepSeconds(3.0);
  // The bounds leave room for a change of second that falls on the edge of the three-second
  // window.
  const size_t InThreeSeconds = Ticks() - AtEntry;
  EXPECT_GE(InThreeSeconds, 2u);
  EXPECT_LE(InThreeSeconds, 3u);

  // Step to just past a change of second, then leave: the fading room and the new one each tick
  // at the next change.
  TapOn("Scene58To60");
  // Counted after the tap, so that ticks from before the cross-fade stay out of the sum.
  const size_t BeforeFade = Ticks();
  StepSeconds(0.45);
  ASSERT_EQ(LoadedScenes().size(), 2u) << "58 still fades out";
  // 0.45 s and 0.55 s make one full second, in which each of the two loaded rooms meets one change
  // of second: two ticks together.
  StepSeconds(0.55);
  EXPECT_GE(Ticks() - BeforeFade, 2u) << "one tick of each room within the cross-fade's second";
  SettleTransition();
  ASSERT_EQ(LoadedScenes().size(), 1u);
  const size_t AfterFade = Ticks();
  StepSeconds(2.0);
  // Two seconds give one room at most two ticks; a room 58 that still ticked would push the count
  // above that.
  EXPECT_LE(Ticks() - AfterFade, 2u) << "only the display case ticks now";
}

TEST_F(Act2VisitorDeskTest, TheClockIsSilentInTheRoomsFirstFrame) {
  // The save is written and the level started in separate steps, so that the ticks can be counted
  // before and after a single frame.
  StoreInMain({{"Starting", false}, {"Scene", 60}});
  StartInGameLevel();
  EXPECT_EQ(Ticks(), 0u);
  StepFrames(1);
  EXPECT_EQ(Ticks(), 0u);
}

}  // namespace
}  // namespace act2visitor_tests
