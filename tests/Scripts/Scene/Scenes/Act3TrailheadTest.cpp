/*
 * Walks rooms 95 to 98 along the trail and checks what they show, play and save as the player goes
 * from the viewpoint down to the locked bin. The bin's progress is one stored value, 3_GarbageCan,
 * which goes from locked over unscrewed and closed to open, and the rooms draw themselves from it.
 * Tests hand that value to EnterAt or EnterFrom to start at a chosen stage, then tap, let time
 * pass with StepSeconds or SettleTransition, and read back components, sounds and saved values.
 * Where one test enters several times, StopLevel ends the earlier level first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/PlatformServices.h"
#include "Platform/Core/SystemInfo.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "tests/Scripts/Scene/Scenes/Act3TrailTest.h"

namespace act3trail_tests {
namespace {

// A step may sound as any one of these three, so the tests add up their plays and do not expect a
// certain one.
const std::vector<std::string> TrailSteps = {"sfx_action_stepoutside3_01", "sfx_action_stepoutside3_02",
                                             "sfx_action_stepoutside3_03"};

class Act3TrailheadTest : public Act3TrailTest {
 protected:
  void SetUp() override {
    Act3TrailTest::SetUp();
    AddSounds({"sfx_action_stepoutside3_01", "sfx_action_stepoutside3_02", "sfx_action_stepoutside3_03",
               "sfx_hatch_metalcreak_01", "sfx_latch_metal_03", "sfx_item_takekeys_04", "sfx_action_screw_01",
               "sfx_action_screw_02", "sfx_action_screw_03", "sfx_action_screw_04"});
  }

  // A review service of the platform that counts its requests.
  void OfferReviewService() {
    platform::PlatformServices::Register(Scene95::ReviewServiceName,
                                         {{Scene95::ReviewOperationName, [this] { ++ReviewRequests; }}});
  }
  // The total grows over the whole test, since nothing here resets it; a test that repeats a walk
  // notes the value before and compares the difference.
  size_t CountSteps() const {
    size_t Count = 0;
    for (const std::string& Step : TrailSteps) Count += CountPlays(Step);
    return Count;
  }
  size_t ScrewsLeft() const {
    size_t Count = 0;
    for (const char* Screw : {"screw1", "screw2", "screw3", "screw4"}) Count += Has(Screw);
    return Count;
  }

  int ReviewRequests = 0;
};

TEST_F(Act3TrailheadTest, TheFirstVisitOfTheViewpointAsksAnIOSDeviceOnceForAReview) {
  platform::SystemInfo::Get().PlatformName = "iOS";
  OfferReviewService();
  EnterAt(95);
  ASSERT_NE(CurrentAs<Scene95>(), nullptr);
  EXPECT_EQ(ReviewRequests, 1);
  EXPECT_EQ(ReadMainFromDisk("3_JustEnteredAct3"), platform::Variant("no"));

  MoveTo(96);
  MoveTo(95);
  EXPECT_EQ(ReviewRequests, 1) << "once per game";
  StopLevel();
  EnterAt(95);
  EXPECT_EQ(ReviewRequests, 1) << "nor when the game is continued";
}

TEST_F(Act3TrailheadTest, ElsewhereOrWithoutTheServiceOnlyTheKeyIsWritten) {
  OfferReviewService();
  platform::SystemInfo::Get().PlatformName = "PC";
  EnterAt(95);
  EXPECT_EQ(ReviewRequests, 0);
  EXPECT_EQ(ReadMainFromDisk("3_JustEnteredAct3"), platform::Variant("no"));
  StopLevel();

  platform::PlatformServices::Unregister(Scene95::ReviewServiceName);
  platform::SystemInfo::Get().PlatformName = "iOS";
  // The first half has left the key at "no" on disk. Starting from "yes" makes sure that the "no"
  // read next was written by this visit.
  EnterAt(95, {{"3_JustEnteredAct3", "yes"}});
  EXPECT_EQ(ReadMainFromDisk("3_JustEnteredAct3"), platform::Variant("no"));
  EXPECT_EQ(CountLog("RequestReview"), 0u) << "an absent service is not called";
}

TEST_F(Act3TrailheadTest, TheViewpointHasNoWayBackAndThreeWaysDownThePath) {
  EnterAt(95);
  EXPECT_TRUE(Icons().bBackArrowIsHidden);
  EXPECT_TRUE(Has("branch"));
  EXPECT_FALSE(Has("garbagecan_open"));
  for (const char* Way : {"Scene95To96", "Scene95To96_2", "Scene95To96_3"}) {
    const size_t StepsBefore = CountSteps();
    TapOn(Way);
    EXPECT_EQ(CountSteps(), StepsBefore + 1) << Way << ": the first step at once";
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), 96) << Way;
    EXPECT_FALSE(Icons().bBackArrowIsHidden);
    // The steps sound at 0, 0.55 and 1.10 s after the tap, so 1.2 s reach the third one however
    // little time the transition took.
    StepSeconds(1.2);
    EXPECT_EQ(CountSteps(), StepsBefore + 3) << Way << ": all three, 0.55 s apart";
    MoveTo(95);
  }
  // The bin in the distance shows only once it is open.
  StopLevel();
  EnterAt(95, {{"3_GarbageCan", "open"}});
  EXPECT_TRUE(Has("garbagecan_open"));
}

TEST_F(Act3TrailheadTest, TheViewRemarkIsForEnglishPlayersOnly) {
  EnterAt(95);
  TapOn("Scene95View");
  EXPECT_EQ(Shown(), "");
  StopLevel();

  StoreInConfig({{"Language", "English"}});
  EnterAt(95);
  TapOn("Scene95View");
  EXPECT_FALSE(Shown().empty());
}

TEST_F(Act3TrailheadTest, ThePathAndTheForkShowTheBinByItsState) {
  struct Case {
    platform::Variant Bin;
    std::string In96;
    std::string In97;
  };
  // The stages differ by room: at closed the path still has the plain closed bin while the fork
  // already has garbagecan_puzzle. The component names must match the rooms letter for letter, and
  // the open one of room 96 is spelled differently from that of room 97.
  const std::vector<Case> Cases = {{"locked", "garbagecan_closed", "garbagecan_closed"},
                                   {"unscrewed", "garbagecan_closed", "garbagecan_closed"},
                                   {"closed", "garbagecan_closed", "garbagecan_puzzle"},
                                   {"open", "garbagagecan_open", "garbagecan_open"},
                                   // A damaged value shows the closed bin.
                                   {7, "garbagecan_closed", "garbagecan_closed"}};
  for (const Case& Each : Cases) {
    EnterAt(96, {{"3_GarbageCan", Each.Bin}});
    EXPECT_TRUE(Has(Each.In96)) << Each.In96;
    MoveTo(97);
    EXPECT_TRUE(Has(Each.In97)) << Each.In97;
    StopLevel();
  }
}

TEST_F(Act3TrailheadTest, DustDriftsAcrossThePathFromBeyondTheRightEdge) {
  EnterAt(96);
  const auto* Room = CurrentAs<Scene96>();
  ASSERT_NE(Room, nullptr);
  const DustParticleAnimationScene* Dust = Room->DustParticleScene.Get();
  ASSERT_NE(Dust, nullptr);
  EXPECT_EQ(Dust->GetParent(), Room->FrontNode.Get());
  EXPECT_TRUE(Dust->IsAnimationStarted());
  EXPECT_EQ(Dust->NumParticles, 80);
  EXPECT_GE(Dust->GetNumberOfParticles(), 80) << "and one more every 0.5 s";
  EXPECT_DOUBLE_EQ(Dust->StartingDirectionVector.x, -1.0);
  EXPECT_DOUBLE_EQ(Dust->SpawnNewParticleTime, 0.5);
  EXPECT_FALSE(Dust->bShouldUseAttractionPoints);
}

TEST_F(Act3TrailheadTest, ThePathAndTheForkLeadOn) {
  EnterFrom(95, 96);
  TapOn("Scene96To97");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 97);
  TapOn("Scene97To98");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 98);
  MoveTo(97);
  TapOn("Scene97To100");
  // One step for this whole test: neither the tap from 96 to 97 nor the one from 97 to 98 has
  // played a trail step, only the way to 100 has.
  EXPECT_EQ(CountSteps(), 1u);
  EXPECT_TRUE(PlayedAtPitch("sfx_action_stepoutside3_01", Scene97::TrailStepPitch) ||
              PlayedAtPitch("sfx_action_stepoutside3_02", Scene97::TrailStepPitch) ||
              PlayedAtPitch("sfx_action_stepoutside3_03", Scene97::TrailStepPitch));
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 100);
}

TEST_F(Act3TrailheadTest, TheLockedHatchAnswersNoItemAWrongItemAndTheHexKey) {
  EnterFrom(97, 98);
  EXPECT_TRUE(Has("hatch"));
  EXPECT_EQ(ScrewsLeft(), 4u);
  EXPECT_DOUBLE_EQ(AlphaOf("puzzle"), 0.0);
  TapOn("Scene98Background");
  EXPECT_EQ(Shown(), "INGAMETEXT_161");
  // Hatch and background answer with the same text, so the label is emptied first; otherwise the
  // old text would pass for the second answer.
  ClearLabel();
  TapOn("Scene98Hatch");
  EXPECT_EQ(Shown(), "INGAMETEXT_161");

  HoldItem("item_pliers");
  TapOn("Scene98Hatch");
  // rfind with position 0 looks for the prefix at the very start only, so any text that begins
  // with it passes, whatever follows.
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  EXPECT_EQ(Main("3_GarbageCan"), platform::Variant("locked"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_pliers"));
}

TEST_F(Act3TrailheadTest, TheHexKeyTakesTheScrewsOutOneAfterAnotherWhileTheWayOutIsHeld) {
  EnterFrom(97, 98);
  HoldItem("item_hexkey");
  TapOn("Scene98Hatch");
  EXPECT_EQ(ReadMainFromDisk("3_GarbageCan"), platform::Variant("unscrewed"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::nullopt) << "used up";
  EXPECT_EQ(CountPlays("sfx_action_screw_01") + CountPlays("sfx_action_screw_02") +
                CountPlays("sfx_action_screw_03") + CountPlays("sfx_action_screw_04"),
            1u);

  // The checks fall 0.25, 0.60, 0.95 and 1.30 s after the use and each finds one screw fewer: 3,
  // 2, 1, 0. At 1.30 s the room is still held, at 1.45 s it is free.
  StepSeconds(0.25);
  EXPECT_EQ(ScrewsLeft(), 3u);
  StepSeconds(0.35);
  EXPECT_EQ(ScrewsLeft(), 2u);
  // Both tries fall in the middle of the unscrewing. The state is already unscrewed, in which a
  // tap lifts the hatch off, so the hatch still being there at the end shows that this tap did
  // nothing.
  Scenes().GoBackScene();
  TapOn("Scene98Hatch");
  StepSeconds(0.35);
  EXPECT_EQ(ScrewsLeft(), 1u);
  StepSeconds(0.35);
  EXPECT_EQ(ScrewsLeft(), 0u);
  EXPECT_EQ(CurrentSceneNum(), 98) << "the back arrow was refused";
  EXPECT_TRUE(Has("hatch")) << "the tap on the hatch was ignored";
  EXPECT_FALSE(CurrentAs<Scene98>()->CanTransitionScene());
  StepSeconds(0.15);
  EXPECT_TRUE(CurrentAs<Scene98>()->CanTransitionScene()) << "free 1.40 s after the use";
  EXPECT_FALSE(CurrentAs<Scene98>()->bManuallyLockScene);

  // Seen again later, the hatch sits there without its screws.
  MoveTo(97);
  MoveTo(98);
  EXPECT_TRUE(Has("hatch"));
  EXPECT_EQ(ScrewsLeft(), 0u);
}

TEST_F(Act3TrailheadTest, TheLooseHatchLiftsOffEvenWithAnItemSelectedAndBaresTheLock) {
  EnterFrom(97, 98, {{"3_GarbageCan", "unscrewed"}});
  EXPECT_EQ(ScrewsLeft(), 0u);
  HoldItem("item_pliers");
  TapOn("Scene98Hatch");
  EXPECT_EQ(ReadMainFromDisk("3_GarbageCan"), platform::Variant("closed"));
  EXPECT_DOUBLE_EQ(AlphaOf("puzzle"), 1.0);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 1u);
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_pliers")) << "ignored";
  // Hatch and lock share this tap area. A tap during the fade must not lead to the lock, so 0.2 s
  // later the room is unchanged; at 0.45 s the hatch is gone and the same tap goes to the lock.
  TapOn("Scene98Hatch");
  StepSeconds(0.2);
  EXPECT_EQ(CurrentSceneNum(), 98) << "held while the hatch fades";
  StepSeconds(0.25);
  EXPECT_FALSE(Has("hatch"));
  TapOn("Scene98Hatch");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), Scene98::LockPuzzle);
}

TEST_F(Act3TrailheadTest, BackFromTheLockTheBinCreaksOpenOnlyWhenItWasSolved) {
  EnterFrom(Scene98::LockPuzzle, 98, {{"3_GarbageCan", "closed"}});
  EXPECT_EQ(CountPlays("sfx_hatch_metalcreak_01"), 0u);
  EXPECT_DOUBLE_EQ(AlphaOf("puzzle"), 1.0);
  EXPECT_FALSE(Has("hatch"));
  TapOn("Scene98Hatch");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), Scene98::LockPuzzle);

  // Writes the solved state straight into the store instead of playing the lock puzzle. The creak
  // needs both this value and the arrival from the lock.
  Store().SetValueInMain("3_GarbageCan", "open");
  MoveTo(98);
  EXPECT_EQ(CountPlays("sfx_hatch_metalcreak_01"), 1u);
  EXPECT_TRUE(Has("scene98_washroomkey"));
  EXPECT_FALSE(Has("Scene98Hatch"));
  MoveTo(97);
  MoveTo(98);
  EXPECT_EQ(CountPlays("sfx_hatch_metalcreak_01"), 1u) << "only straight after the lock";
}

TEST_F(Act3TrailheadTest, TheWashroomKeyIsTakenOnceTheInventoryAcceptsIt) {
  EnterFrom(97, 98, {{"3_GarbageCan", "open"}});
  TapOn("Scene98Background");
  EXPECT_EQ(Shown(), "") << "nothing while the key is still there";

  // A locked inventory refuses the item, and the tap must then change nothing: were the key marked
  // as taken here, the player would lose it.
  Inventory().LockInventory();
  TapOn("Scene98WashroomKey");
  EXPECT_TRUE(Has("scene98_washroomkey"));
  EXPECT_EQ(Main("3_WashroomKey"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene98WashroomKey");
  EXPECT_FALSE(Has("scene98_washroomkey"));
  EXPECT_FALSE(Has("Scene98WashroomKey"));
  EXPECT_EQ(ReadMainFromDisk("3_WashroomKey"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_washroomkey");
  EXPECT_EQ(Shown(), "INGAMETEXT_575");
  EXPECT_EQ(CountPlays("sfx_item_takekeys_04"), 1u);
  StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(ObjectiveFlashAlpha(), 0.0) << "refreshed without flashing";

  TapOn("Scene98Background");
  EXPECT_EQ(Shown(), "INGAMETEXT_106");
  MoveTo(97);
  MoveTo(98);
  EXPECT_FALSE(Has("scene98_washroomkey"));
}

TEST_F(Act3TrailheadTest, ADamagedBinValueShowsTheHatchAndDoesNothing) {
  // An empty value is none of the four states. The hatch is drawn without its screws, and the hex
  // key changes nothing and is not used up.
  EnterFrom(97, 98, {{"3_GarbageCan", platform::Variant()}});
  EXPECT_TRUE(Has("hatch"));
  EXPECT_EQ(ScrewsLeft(), 0u);
  HoldItem("item_hexkey");
  TapOn("Scene98Hatch");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 98);
  EXPECT_TRUE(Has("hatch"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_hexkey"));
}

}  // namespace
}  // namespace act3trail_tests
