/*
 * Plays through the close-ups of Act 0 by tapping named hotspots and stepping the clock, then
 * compares stored progress, component alpha, locks, label text and sound counts with what the
 * story expects. A test enters a scene from stored values with EnterAt, or goes through the
 * opening film when it needs the tutorial prompt. Progress is mostly read back from disk, so a
 * change held only in memory fails the test. Fades and tips depend on elapsed time, so the steps
 * between a tap and its checks are part of each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "tests/Scripts/Scene/Scenes/Act0SceneTest.h"

namespace act0_tests {
namespace {

using platform::Variant;

class Act0CloseUpsTest : public Act0SceneTest {
 protected:
  void SetUp() override {
    Act0SceneTest::SetUp();
    AddSounds({"sfx_item_takeequipment_09", "sfx_item_takebook_04", "sfx_item_takewrapper_02",
               "sfx_action_movepillow_01", "sfx_item_takekeys_03", "sfx_paper_pickup_02"});
  }

  // A new game of the first playthrough that continues in the scene after the opening film, so
  // that the tutorial prompt exists there.
  void EnterWithTutorialPrompt(int SceneNum) {
    // Playthrough count, start flag and scene number have to be stored before the level starts, as
    // the start works from them.
    StoreInConfig({{"NumberOfPlaythroughs", 0}});
    StoreInMain({{"Starting", true}, {"Scene", SceneNum}});
    StartInGameLevel();
    Interface().CinematicUINode->OnCinematicFinished();
    // The wait covers the change to the next scene and the lock after the first load; the extra
    // 0.05 s keeps the first tap of a test from falling on the edge of that lock.
    StepSeconds(CinematicUI::TimeUntilNextScene + SceneManager::FirstLoadLockTime + 0.05);
    // A fatal assertion in a helper leaves only the helper, not the test, so callers still check
    // the scene pointer themselves.
    ASSERT_EQ(CurrentSceneNum(), SceneNum);
    ASSERT_NE(Interface().PromptTooltipUINode.Get(), nullptr);
  }

  void OpenCloseUp(const std::string& Hotspot) {
    TapOn(Hotspot);
    // Long enough for the pictures to reach full alpha, which the tests expect straight after this
    // call.
    StepSeconds(0.3);
  }
  // A tap beside the close-up's band closes it.
  void CloseCloseUp() { Tap({20.0, 540.0}); }
  // True only if both buttons are locked. Its negation would accept one button still locked, so
  // the unlock checks read the buttons one by one.
  bool IsIconBarLocked() const { return Icons().HomeButton->bLockInteraction && Icons().CameraButton->bLockInteraction; }
};

TEST_F(Act0CloseUpsTest, WithTipsOnTheCameraLocksEverythingUntilItsTipIsClosed) {
  EnterWithTutorialPrompt(2);
  PromptTooltipUI& Prompt = *Interface().PromptTooltipUINode;
  Scene2* Desk = CurrentAs<Scene2>();
  ASSERT_NE(Desk, nullptr);
  EXPECT_EQ(Prompt.ReferenceToScene2.Get(), Desk);

  TapOn("Scene2Polaroid");
  EXPECT_TRUE(Desk->CameraTip.IsRunning());
  EXPECT_EQ(ReadMainFromDisk("HasCamera"), Variant(true));
  EXPECT_TRUE(Icons().bHasCamera);
  EXPECT_FALSE(Has("polaroid"));
  EXPECT_EQ(Shown(), "INGAMETEXT_754");
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_09"), 1u);
  EXPECT_TRUE(Scenes().IsTransitioning());
  EXPECT_TRUE(IsIconBarLocked());
  EXPECT_TRUE(Inventory().CombineButton->bLockInteraction);

  // The pick-up remark would otherwise still be on the label, and an ignored tap could not be told
  // from one that set a new remark.
  ClearLabel();
  TapOn("Scene2Desk");
  TapOn("Scene2Book");
  EXPECT_TRUE(Shown().empty()) << "the desk ignores taps during the tip";
  EXPECT_FALSE(Desk->bIsTransitioningStoryElement) << "the book stays shut during the tip";

  // Together with the next step this brackets the delay: at about 1.9 s the tip is not open, at
  // about 2.05 s it is.
  StepSeconds(1.9);
  EXPECT_NE(Prompt.CurrentTutorial, "polaroid");
  StepSeconds(0.15);
  EXPECT_EQ(Prompt.CurrentTutorial, "polaroid") << "the camera tip opens 2.0 s after the pick-up";
  // Gives the prompt time to open before its button is tapped.
  StepSeconds(0.4);
  Tap(Prompt.PromptButton1->GetComponentDimension().GetCenter());
  EXPECT_FALSE(Desk->CameraTip.IsRunning());
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_FALSE(Icons().HomeButton->bLockInteraction);
  EXPECT_FALSE(Icons().CameraButton->bLockInteraction);
  EXPECT_FALSE(Inventory().CombineButton->bLockInteraction);
}

TEST_F(Act0CloseUpsTest, WithTipsOffTheCameraIsShownAndNothingIsLocked) {
  EnterAt(2, {{"TooltipEnabled", false}});
  TapOn("Scene2Polaroid");
  EXPECT_FALSE(CurrentAs<Scene2>()->CameraTip.IsRunning());
  EXPECT_TRUE(Icons().bHasCamera);
  EXPECT_FALSE(Icons().CameraButton->bLockInteraction);
  EXPECT_FALSE(Scenes().IsTransitioning());
  // EnterAt creates no tutorial prompt, so the absence of this message shows that the tips setting
  // is checked before the prompt is looked for.
  EXPECT_FALSE(LogContains("PromptTooltipUINode == null"));
  TapOn("Scene2To12");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 12);
}

TEST_F(Act0CloseUpsTest, TheBookShowsTheCameraOnlyUntilItIsTaken) {
  EnterAt(2, {{"TooltipEnabled", false}});
  OpenCloseUp("Scene2Book");
  EXPECT_NEAR(AlphaOf(BaseStoryElementScene::StoryElementImageID), 1.0, 1e-6);
  EXPECT_NEAR(AlphaOf("storyelement_polaroid"), 1.0, 1e-6);
  EXPECT_EQ(CountPlays("sfx_item_takebook_04"), 1u);
  TapOn("SceneStoryForeground");
  EXPECT_EQ(Shown(), "INGAMETEXT_755");

  CloseCloseUp();
  StepSeconds(0.15);
  EXPECT_NEAR(AlphaOf("storyelement_polaroid"), 1.0, 1e-6) << "the camera waits 0.2 s before it fades";
  // Brings the time since closing to about 0.35 s: the 0.2 s wait plus a fade that has to be over
  // within the remaining 0.15 s.
  StepSeconds(0.2);
  EXPECT_NEAR(AlphaOf("storyelement_polaroid"), 0.0, 1e-6);

  TapOn("Scene2Polaroid");
  ASSERT_TRUE(Icons().bHasCamera);
  OpenCloseUp("Scene2Book");
  EXPECT_NEAR(AlphaOf(BaseStoryElementScene::StoryElementImageID), 1.0, 1e-6);
  EXPECT_NEAR(AlphaOf("storyelement_polaroid"), 0.0, 1e-6) << "taken in this visit: not on the book any more";
}

TEST_F(Act0CloseUpsTest, TheProteinBarFadesInIsTakenAndIsRefusedByABusyInventory) {
  EnterAt(8);
  // EnterAt returns after the room has already run for a while, at least the 0.2 + 0.375 = 0.575 s
  // that the fade-in needs.
  EXPECT_NEAR(AlphaOf("proteinbar"), 1.0, 1e-6) << "faded in 0.2 s after entry, over 0.375 s";

  // A refused pick-up must change neither the stored key nor the picture, or the bar would be lost
  // without reaching the inventory. The second tap then shows that the refusal did not use up the
  // hotspot.
  Inventory().LockInventory();
  TapOn("Scene8ProteinBar");
  EXPECT_EQ(ReadMainFromDisk("0_ProteinBar"), Variant("no"));
  EXPECT_TRUE(Has("proteinbar"));
  Inventory().UnlockInventory();

  TapOn("Scene8ProteinBar");
  EXPECT_EQ(ReadMainFromDisk("0_ProteinBar"), Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_proteinbar");
  EXPECT_FALSE(Has("proteinbar"));
  EXPECT_EQ(Shown(), "INGAMETEXT_673");
  EXPECT_EQ(CountPlays("sfx_item_takewrapper_02"), 1u);
}

TEST_F(Act0CloseUpsTest, LeavingTheTableWithoutTheBarFadesItOut) {
  EnterAt(8);
  Scenes().GoBackScene();
  // At 0.25 s scene 7 is already current while scene 8 is still loaded, so the bar can be caught
  // in the middle of its fade.
  StepSeconds(0.25);
  ASSERT_EQ(CurrentSceneNum(), 7);
  // Without this flag the test would pass with nothing checked if scene 8 were already unloaded.
  bool bFound = false;
  for (BaseGameScene* Scene : LoadedScenes()) {
    if (Scene->SceneNum != 8) continue;
    const BaseComponent* Bar = Scene->GetComponentByName("proteinbar");
    ASSERT_NE(Bar, nullptr);
    EXPECT_LT(Bar->GetComponentAlpha(), 0.75);
    bFound = true;
  }
  EXPECT_TRUE(bFound);
}

TEST_F(Act0CloseUpsTest, TheCushionRevealsTheKeysAndTheNextTapTakesThem) {
  EnterAt(9);
  EXPECT_EQ(AlphaOf("carkeys"), 0.0);
  ASSERT_TRUE(Has("couchnormal"));

  TapOn("Scene9Cushion");
  EXPECT_EQ(ReadMainFromDisk("0_Cushion"), Variant("yes"));
  EXPECT_EQ(ReadMainFromDisk("0_CarKeys"), Variant("no")) << "the cushion takes the first tap";
  EXPECT_EQ(CountPlays("sfx_action_movepillow_01"), 1u);
  // Asks to leave in the middle of the movement; the request is dropped and not postponed, as the
  // scene is still 9 once the movement has ended.
  Scenes().GoBackScene();
  StepSeconds(0.55);
  EXPECT_EQ(CurrentSceneNum(), 9) << "no way out while the cushion moves";
  EXPECT_FALSE(Has("couchnormal"));
  EXPECT_NEAR(AlphaOf("carkeys"), 1.0, 1e-6);
  EXPECT_FALSE(Scenes().IsTransitioning());

  TapOn("Scene9CarKeys");
  EXPECT_EQ(ReadMainFromDisk("0_CarKeys"), Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_carkeys");
  EXPECT_FALSE(Has("carkeys"));
  // Matches one word, so the sentence can be reworded as long as it still mentions the keys.
  EXPECT_NE(Shown().find("keys"), std::string::npos);
  EXPECT_EQ(CountPlays("sfx_item_takekeys_03"), 1u);
}

TEST_F(Act0CloseUpsTest, TheCouchIsRebuiltFromItsKeys) {
  EnterAt(9, {{"0_Cushion", "yes"}});
  EXPECT_FALSE(Has("couchnormal"));
  EXPECT_NEAR(AlphaOf("carkeys"), 1.0, 1e-6) << "moved but not taken: the keys lie there";
  StopLevel();
  EnterAt(9, {{"0_Cushion", "yes"}, {"0_CarKeys", "yes"}});
  EXPECT_FALSE(Has("couchnormal"));
  EXPECT_FALSE(Has("Scene9CarKeys"));
  EXPECT_EQ(AlphaOf("carkeys"), 0.0);
}

TEST_F(Act0CloseUpsTest, TheKeysCannotBeTakenWhileTheCushionCoversThem) {
  EnterAt(9);
  // A tap would land on the cushion, so the handler is called directly to show that it checks the
  // cushion's state itself.
  CurrentAs<Scene9>()->Scene9CarKeys("Scene9CarKeys");
  EXPECT_EQ(ReadMainFromDisk("0_CarKeys"), Variant("no"));
  EXPECT_EQ(Inventory().NumberOfItems, 0);
}

TEST_F(Act0CloseUpsTest, TheNewspaperShowsTheMovedCushionWhichClosesAfterTheCloseUpStarts) {
  EnterAt(9, {{"0_Cushion", "yes"}, {"0_CarKeys", "yes"}});
  OpenCloseUp("TapOnSceneStoryElement");
  EXPECT_NEAR(AlphaOf("storyelement_cushion"), 1.0, 1e-6);
  EXPECT_EQ(CountPlays("sfx_paper_pickup_02"), 1u);
  CloseCloseUp();
  StepSeconds(0.15);
  EXPECT_NEAR(AlphaOf("storyelement_cushion"), 1.0, 1e-6);
  // At about 0.15 s after closing the cushion is still at full alpha, at about 0.30 s it is gone,
  // so its wait and its fade both fit into that time.
  StepSeconds(0.15);
  EXPECT_NEAR(AlphaOf("storyelement_cushion"), 0.0, 1e-6);
  EXPECT_TRUE(CurrentAs<Scene9>()->ForegroundButton->bLockInteraction);
}

TEST_F(Act0CloseUpsTest, TheAwardOpensAndTheCalendarGivesItsRemark) {
  EnterAt(12);
  TapOn("TapOnCalendar");
  EXPECT_EQ(Shown(), "INGAMETEXT_740");
  OpenCloseUp("TapOnSceneStoryElement");
  // The same spot gives text 740 on the wall and 741 here, because the tap now reaches the
  // close-up lying over the calendar.
  TapOn("TapOnCalendar");
  EXPECT_EQ(Shown(), "INGAMETEXT_741") << "the open close-up takes every tap";
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 2);
}

}  // namespace
}  // namespace act0_tests
