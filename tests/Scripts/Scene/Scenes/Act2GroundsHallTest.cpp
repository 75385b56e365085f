/*
 * Checks the rooms 64, 66 and 67 by entering them with saved values, tapping exits and stepping
 * simulated time. The table-driven tests lay a case's few values over a full set of defaults,
 * enter the room, look for components and requested pictures, and stop the level before the next
 * pass. Colour-blind mode and language are stored before the room is entered, so that the
 * requested file names show whether the setting was taken up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "tests/Scripts/Scene/Scenes/Act2GroundsTest.h"

namespace act2grounds_tests {
namespace {

using Values = std::map<std::string, platform::Variant>;

class Act2GroundsHallTest : public Act2GroundsTest {};

// A stone shows for the exact value "placed" and no other: in the second case stone 2 is "yes" and
// stays hidden while 1 and 4 show. In colour-blind mode stones 2, 3 and 6 ask for a "_cb" picture,
// while stone 5 keeps its plain one.
TEST_F(Act2GroundsHallTest, PlacedGemstonesShowInTheHallAndTheDisplayWithColourBlindPictures) {
  struct Case {
    Values Stored;
    bool bColorBlind;
    std::vector<int> Shown;
    std::vector<std::string> Files;
  };
  const std::vector<Case> Cases = {
      {{}, false, {}, {}},
      {{{"2_Gemstone1", "placed"}, {"2_Gemstone2", "yes"}, {"2_Gemstone4", "placed"}}, false, {1, 4}, {"gemstone1.png"}},
      {{{"2_Gemstone2", "placed"}, {"2_Gemstone3", "placed"}, {"2_Gemstone5", "placed"}, {"2_Gemstone6", "placed"}},
       true,
       {2, 3, 5, 6},
       {"gemstone2_cb.png", "gemstone3_cb.png", "gemstone5.png", "gemstone6_cb.png"}},
  };
  for (const Case& Each : Cases) {
    // Written for false as well, so a case does not inherit the mode that an earlier case stored.
    StoreInConfig({{"ColorBlindMode", Each.bColorBlind}});
    for (const int Room : {64, 66}) {
      Values Stored = {{"2_Gemstone1", "no"}, {"2_Gemstone2", "no"}, {"2_Gemstone3", "no"},
                       {"2_Gemstone4", "no"}, {"2_Gemstone5", "no"}, {"2_Gemstone6", "no"}};
      for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
      EnterAt(Room, Stored);
      // All six stones are checked, not just the listed ones, so a stone that shows without being
      // placed fails too.
      for (int Gemstone = 1; Gemstone <= 6; ++Gemstone) {
        const bool bExpected =
            std::find(Each.Shown.begin(), Each.Shown.end(), Gemstone) != Each.Shown.end();
        EXPECT_EQ(Has("gemstone" + std::to_string(Gemstone)), bExpected) << Room << " gemstone " << Gemstone;
      }
      for (const std::string& File : Each.Files) {
        // The names carry the room number: in room 66 the entry "gemstone2_cb.png" becomes
        // "scene66_gemstone2_cb.png".
        EXPECT_TRUE(AskedFor(Room, "scene" + std::to_string(Room) + "_" + File)) << Room << " " << File;
      }
      StopLevel();
    }
  }
}

// The handle matters only while the furnace is "closed": "placed" then swaps furnace_closed for
// furnacehandle. Once the furnace is open the handle is gone from view, and topaz lies inside
// until 2_Gemstone6 is "yes". An "unlocked" door still looks closed.
TEST_F(Act2GroundsHallTest, TheHallShowsFurnaceAndDoorAsSaved) {
  struct Case {
    Values Stored;
    std::vector<std::string> Shown;
    std::vector<std::string> Absent;
  };
  const std::vector<Case> Cases = {
      {{}, {"furnace_closed", "giftshopdoor_closed"}, {"furnacehandle", "furnace_open", "topaz", "giftshopdoor_open"}},
      {{{"2_FurnaceHandle", "placed"}, {"2_GiftShopDoor", "unlocked"}},
       {"furnacehandle", "giftshopdoor_closed"},
       {"furnace_closed", "furnace_open", "giftshopdoor_open"}},
      {{{"2_Furnace", "open"}, {"2_FurnaceHandle", "placed"}, {"2_GiftShopDoor", "open"}},
       {"furnace_open", "topaz", "giftshopdoor_open"},
       {"furnacehandle", "furnace_closed", "giftshopdoor_closed"}},
      {{{"2_Furnace", "open"}, {"2_Gemstone6", "yes"}}, {"furnace_open"}, {"topaz"}},
      // A damaged save matches neither state: the last branch, the open furnace.
      {{{"2_Furnace", 3}, {"2_FurnaceHandle", "placed"}}, {"furnace_open", "topaz"}, {"furnacehandle", "furnace_closed"}},
  };
  for (const Case& Each : Cases) {
    Values Stored = {{"2_Furnace", "closed"}, {"2_FurnaceHandle", "no"}, {"2_Gemstone6", "no"},
                     {"2_GiftShopDoor", "closed"}};
    for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
    EnterAt(64, Stored);
    for (const std::string& ID : Each.Shown) EXPECT_TRUE(Has(ID)) << ID;
    for (const std::string& ID : Each.Absent) EXPECT_FALSE(Has(ID)) << ID;
    EXPECT_TRUE(Has("light4"));
    StopLevel();
  }
}

TEST_F(Act2GroundsHallTest, TheHallLoadsItsSignOnlyOutsideEnglish) {
  EnterAt(64);
  EXPECT_FALSE(Has("giftshopsign"));
  // The search is for the common start of the file names, so a sign picture of whatever language
  // would be noticed.
  EXPECT_FALSE(LogContains("scene64_sign_"));
  StopLevel();
  StoreInConfig({{"Language", "Spanish"}});
  EnterAt(64);
  EXPECT_TRUE(Has("giftshopsign"));
  EXPECT_TRUE(AskedFor(64, "scene64_sign_Spanish.png"));
}

TEST_F(Act2GroundsHallTest, TheHallLeadsToTheFurnaceTheDisplayAndTheBackRoom) {
  for (const auto& [Exit, Dest] :
       std::vector<std::pair<std::string, int>>{{"Scene64To65", 65}, {"Scene64To66", 66}, {"Scene64To68", 68}}) {
    EnterAt(64);
    TapOn(Exit);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Dest) << Exit;
    StopLevel();
  }
  EnterAt(64);
  // Room 61 was not visited in this test, so the way back does not depend on having come from
  // there.
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 61);
}

// The first start is due 1.625 to 2.375 s after set-up, the later ones 6.5 to 9.5 s apart. Even
// with the longest waits the third start comes at 2.375 + 9.5 + 9.5 = 21.375 s, so 30 s are enough
// for the three starts required below.
TEST_F(Act2GroundsHallTest, TheDustCloudRisesFirstAfterAShortWaitThenEverySixAndAHalfToNineAndAHalfSeconds) {
  EnterAt(61);
  MoveTo(64);
  const double Step = 1.0 / 60.0;
  // The room was set up when the move began, one settled transition ago.
  double Time = TransitionTime + 0.05;
  auto* Dust = dynamic_cast<SpriteComponent*>(Current()->GetComponentByName("dustsheet"));
  ASSERT_NE(Dust, nullptr);
  EXPECT_NEAR(Dust->GetComponentAlpha(), 0.65, 1e-9);
  std::vector<double> Starts;
  bool bWasPlaying = Dust->IsAnimPlaying();
  EXPECT_FALSE(bWasPlaying);
  while (Time < 30.0) {
    StepSeconds(Step);
    Time += Step;
    const bool bPlaying = Dust->IsAnimPlaying();
    // Counts only the change from idle to playing; an animation running over many steps would
    // otherwise be entered once per step.
    if (bPlaying && !bWasPlaying) Starts.push_back(Time);
    bWasPlaying = bPlaying;
  }
  ASSERT_GE(Starts.size(), 3u);
  EXPECT_GE(Starts[0], 1.625 - 2 * Step);
  EXPECT_LE(Starts[0], 2.375 + 2 * Step);
  // Gaps run from start to start, so they include the time the animation itself plays. The two
  // steps of slack, about 0.033 s, allow for a start being noticed only at the end of a step.
  for (size_t Index = 1; Index < Starts.size(); ++Index) {
    EXPECT_GE(Starts[Index] - Starts[Index - 1], 6.5 - 2 * Step);
    EXPECT_LE(Starts[Index] - Starts[Index - 1], 9.5 + 2 * Step);
  }
}

TEST_F(Act2GroundsHallTest, TheDisplayLeadsToThePuzzleAndTheCaseAndItsDustFloats) {
  EnterAt(66);
  // Asserted before the lookup, because at() throws when the key is missing.
  ASSERT_EQ(Current()->Animations.count("DustParticles1"), 1u);
  const auto* Dust = dynamic_cast<const DustParticleAnimationScene*>(Current()->Animations.at("DustParticles1").Get());
  ASSERT_NE(Dust, nullptr);
  EXPECT_TRUE(Dust->IsAnimationStarted());
  EXPECT_EQ(Dust->NumParticles, 30);
  EXPECT_DOUBLE_EQ(Dust->BaseAlpha, 0.986);
  TapOn("Scene66To19");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 19);
  StopLevel();
  EnterAt(66);
  TapOn("Scene66To67");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 67);
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 66);
}

TEST_F(Act2GroundsHallTest, TheCaseShowsItsSignInEveryLanguageAndTheDoorOnlyOnceOpen) {
  EnterAt(67, {{"2_GiftShopDoor", "unlocked"}});
  EXPECT_TRUE(AskedFor(67, "scene67_sign_English.png"));
  // This absence means something because the same id is expected to be present further down, once
  // the door is "open".
  EXPECT_FALSE(Has("gifthsopdoor_open"));
  TapOn("DispalcyCase");
  EXPECT_EQ(Shown(), "INGAMETEXT_780");
  StopLevel();
  StoreInConfig({{"Language", "Japanese"}});
  EnterAt(67, {{"2_GiftShopDoor", "open"}});
  EXPECT_TRUE(AskedFor(67, "scene67_sign_Japanese.png"));
  EXPECT_TRUE(Has("gifthsopdoor_open"));
}

}  // namespace
}  // namespace act2grounds_tests
