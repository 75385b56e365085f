/*
 * Exercises the close-ups of office scenes 28 and 31, together with the fan hum that plays in
 * both. The tests open and close a picture through the fixture's helpers, which step enough time
 * for the fade to end, and then compare alphas, labels and progress values. The hum is followed
 * through the calls recorded by the audio backend, because the moment at which its player stops
 * matters as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "tests/Scripts/Scene/Scenes/Act1OfficeSceneTest.h"

namespace act1office_tests {
namespace {

class Act1OfficeCloseUpsTest : public Act1OfficeSceneTest {
 protected:
  void SetUp() override {
    Act1OfficeSceneTest::SetUp();
    AddSounds({"sfx_paper_pickup_01", "sfx_paper_pickup_02", "sfx_action_zipper_01", "sfx_action_bagopen_01"});
    AddSound("Audio/Sound/Ambience/ambience_fanloop_01.wav", 5.0);
  }

  // Whether the player of the fan hum started as the WhichPlay-th (from 0) has been stopped.
  bool FanHumStopped(size_t WhichPlay) const {
    // Casting to a reference throws std::bad_cast if another backend is installed, so a wrong
    // set-up cannot pass as a hum that never stopped.
    auto& Recorder = dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend());
    const platform::Object* Player = nullptr;
    size_t Plays = 0;
    for (const platform::AudioCall& Call : Recorder.Calls()) {
      if (Call.What == platform::AudioCall::Kind::Play && Call.Sound.find("/ambience_fanloop_01.") != std::string::npos) {
        // The count is compared before it is raised: for WhichPlay 1 the first matching play
        // compares 0 and is passed over, the second compares 1 and is chosen. Only stops recorded
        // after that play can match.
        if (Plays++ == WhichPlay) Player = Call.Player;
      } else if (Player != nullptr && Call.Player == Player && Call.What == platform::AudioCall::Kind::Stop) {
        return true;
      }
    }
    // Also reached when the hum was started fewer times than WhichPlay asks for.
    return false;
  }

  // The 0.3 s let the picture fade in fully, so callers can expect an alpha of exactly 1.0
  // afterwards.
  void OpenCloseUp() {
    TapOn("TapOnSceneStoryElement");
    StepSeconds(0.3);
  }
  // Around the picture: the background, not the middle strip.
  void CloseCloseUp() {
    Tap(CentreOf(room::Box(0.02, 0.02, 0.08, 0.08)));
    StepSeconds(0.3);
  }
};

TEST_F(Act1OfficeCloseUpsTest, ThePaperOpensOverTheDeskWhichThenTakesNoTaps) {
  StartAt(28, {{"1_Drawer", "open"}, {"1_FuseboxKey", "yes"}});
  EXPECT_TRUE(Has("draweropen"));
  EXPECT_FALSE(Has("fuseboxkey"));
  EXPECT_TRUE(Has("lightson_screwdriver"));
  TapOn("TapOnSceneStoryElement");
  EXPECT_EQ(Main("1_Missing2Seen"), "yes");
  EXPECT_EQ(CountPlays("sfx_paper_pickup_02"), 1u);
  EXPECT_TRUE(AskedForPicture("scene28_lightson_storyelement_French.png"));
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementdraweropen"), 1.0);

  TapOn("SceneStoryForeground");
  EXPECT_EQ(LabelText(), "INGAMETEXT_756");
  TapOn("TapOnSceneStoryElement");
  StepSeconds(0.3);
  EXPECT_EQ(CountPlays("sfx_paper_pickup_02"), 1u) << "a tap on the paper closes the close-up instead";
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementdraweropen"), 0.0);

  OpenCloseUp();
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementdraweropen"), 1.0) << "the patch is reused";
  EXPECT_EQ(CountLog("Component already exists"), 0u);
  CloseCloseUp();
  Walk("Scene28To29");
  EXPECT_EQ(CurrentSceneNum(), 29);
}

TEST_F(Act1OfficeCloseUpsTest, TheClosedDrawerLeadsToItsPuzzleAndTheDarkDeskShowsTheDarkPaper) {
  // The drawer is not open in this progress, so the close-up has no open-drawer patch to lay over
  // the paper.
  StartAt(28, {{"1_PowerOn", "no"}});
  OpenCloseUp();
  EXPECT_TRUE(AskedForPicture("scene28_lightsoff_storyelement_French.png"));
  EXPECT_FALSE(Has("storyelementdraweropen"));
  CloseCloseUp();
  Walk("Scene28To54");
  EXPECT_EQ(CurrentSceneNum(), 54);
}

TEST_F(Act1OfficeCloseUpsTest, TheDeskHumStopsAtOnceAndThePencilCaseHumFades) {
  StartAt(28);
  TapOn("Scene28To54");
  EXPECT_TRUE(FanHumStopped(0));
  StopLevel();
  StartAt(31);
  Icons().TapOnBackArrow("");
  StepSeconds(0.05);
  // Index 1 is the hum of scene 31: the recorded calls outlast StopLevel, and the desk's hum was
  // play 0. It still runs after 0.05 s and has stopped by 0.75 s.
  EXPECT_FALSE(FanHumStopped(1));
  StepSeconds(0.7);
  EXPECT_TRUE(FanHumStopped(1));
  EXPECT_EQ(CurrentSceneNum(), 26);
}

TEST_F(Act1OfficeCloseUpsTest, ThePencilCaseOpensOnTheFirstTapAndHoldsTheSceneMeanwhile) {
  StartAt(31);
  TapOn("Scene31To141");
  EXPECT_EQ(Main("1_PencilCase"), "open");
  EXPECT_EQ(CountPlays("sfx_action_zipper_01"), 1u);
  // The first tap only unzips the case, and the way back is refused while that animation runs.
  // Once it is over, a later tap on the same area leads on to scene 141.
  Back();
  EXPECT_EQ(CurrentSceneNum(), 31) << "the animation holds the scene";
  EXPECT_EQ(CountPlays("sfx_action_bagopen_01"), 1u);
  StepSeconds(0.2);
  OpenCloseUp();
  EXPECT_DOUBLE_EQ(AlphaOf("pencilcaseopen"), 1.0) << "the case unzipped in this visit shows open";
  CloseCloseUp();
  EXPECT_DOUBLE_EQ(AlphaOf("pencilcaseopen"), 0.0);
  Walk("Scene31To141");
  EXPECT_EQ(CurrentSceneNum(), 141);

  StopLevel();
  StartAt(31, {{"1_PencilCase", "open"}});
  EXPECT_TRUE(Has("lightson_tweezers"));
  EXPECT_FALSE(Has("pencilcasesheet"));
  OpenCloseUp();
  EXPECT_EQ(Main("1_Missing1Seen"), "yes");
  EXPECT_DOUBLE_EQ(AlphaOf("pencilcaseopen"), 1.0);
  TapOn("SceneStoryForeground");
  EXPECT_EQ(LabelText(), "INGAMETEXT_758");
}

}  // namespace
}  // namespace act1office_tests
