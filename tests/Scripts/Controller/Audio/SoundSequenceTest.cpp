/*
 * Checks the timing of sounds that the controller schedules itself: finite sequences, named random
 * sequences that repeat until cancelled, and slices of a scrubbable sound. A test notes the length
 * of the recorder's call list, starts a sequence, then lets CollectPlays step frames and turn the
 * newly recorded play calls into timed entries. The mark has to be taken before the start, because
 * a first sound can play inside the starting call itself. Randomly drawn waits are compared with a
 * frame of slack, since a play is only noticed once its frame has been stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"

namespace {

// One frame of slack on each side of a timed expectation.
constexpr double Slack = 1.0 / 60.0 + 1e-9;

class SoundSequenceTest : public sound_test::SoundTest {
 protected:
  // The base setup comes first because it creates the temporary asset root that AddSound writes
  // into.
  void SetUp() override {
    SoundTest::SetUp();
    // A quarter of a second is shorter than the smallest wait used below, 0.3 s.
    for (const char* name : {"sfx_step_01", "sfx_step_02", "sfx_step_03", "sfx_crow_01", "sfx_crow_02"}) {
      AddSound(std::string("Audio/Sound/SFX/") + name + ".wav", 0.25);
    }
    AddSound("Audio/Sound/SFX/sfx_loop_01.wav", 1.0);
    AddSound("Audio/Sound/SFX/sfx_misc_clothmovement_02.wav", 2.0);
    ControllerNode = &AddManager(std::make_unique<SoundController>(0.5));
  }

  SoundController& Controller() { return *ControllerNode; }
  // An index into the recorded calls, to be handed to CollectPlays so that it skips what was
  // recorded earlier.
  size_t Mark() { return Recorder().Calls().size(); }

  static std::vector<std::string> SoundsOf(const std::vector<TimedPlay>& plays) {
    std::vector<std::string> sounds;
    for (const TimedPlay& play : plays) {
      // The slash in the search text matters: a line may begin with a player name such as
      // "SFX2DPlayer", which must not match. "SFX2DPlayer play Audio/Sound/SFX/sfx_step_01.wav
      // from 0" gives "sfx_step_01". Lines without that folder or extension are not handled.
      const size_t start = play.Line.find("SFX/") + 4;
      sounds.push_back(play.Line.substr(start, play.Line.find(".wav") - start));
    }
    return sounds;
  }

  // A sequence with one sound per list entry, all lists of the right length.
  void StartCrows(const std::string& name, double waitMin, double waitMax) {
    // The lists are matched by index: sfx_crow_01 has volume 0.4 and x from 0.1 to 0.3,
    // sfx_crow_02 has volume 0.2 and x from 0.6 to 0.9.
    Controller().PlayRandomRepeatedDelayedSound(name, {"sfx_crow_01", "sfx_crow_02"}, waitMin, waitMax, {0.4, 0.2},
                                                {0.1, 0.6}, {0.3, 0.9});
  }

  SoundController* ControllerNode = nullptr;
};

TEST_F(SoundSequenceTest, SequenceStartsEachSoundOneDelayAfterThePreviousStart) {
  const size_t mark = Mark();
  Controller().PlaySoundSequence({"sfx_step_01", "sfx_step_02", "sfx_step_03"}, 0.6, 0.6);
  const auto plays = CollectPlays(mark, 2.0);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(SoundsOf(plays), (std::vector<std::string>{"sfx_step_01", "sfx_step_02", "sfx_step_03"}));
  // The first sound plays within the call, before a frame is stepped. The 0.6 s delay is a whole
  // 36 frames, so the later times need no slack.
  EXPECT_NEAR(plays[0].Time, 0.0, 1e-9);
  EXPECT_NEAR(plays[1].Time, 0.6, 1e-9);
  EXPECT_NEAR(plays[2].Time, 1.2, 1e-9);
}

TEST_F(SoundSequenceTest, ShuffledSequencePlaysEverySoundOnceWithDelaysInRange) {
  // Order and delays are drawn at random, so several rounds are tried. The two gaps add up to at
  // most 1.8 s, well inside the 3 s collected.
  for (int round = 0; round < 5; ++round) {
    const size_t mark = Mark();
    Controller().PlaySoundSequence({"sfx_step_01", "sfx_step_02", "sfx_step_03"}, 0.3, 0.9, true, 0.055, false, 0.0,
                                   0.95);
    const auto plays = CollectPlays(mark, 3.0);
    ASSERT_EQ(plays.size(), 3u);
    const auto sounds = SoundsOf(plays);
    // Three plays with three distinct names mean that no sound was repeated or left out.
    EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), 3u);
    for (size_t i = 1; i < plays.size(); ++i) {
      const double gap = plays[i].Time - plays[i - 1].Time;
      EXPECT_GE(gap, 0.3 - Slack);
      EXPECT_LE(gap, 0.9 + Slack);
    }
  }
}

TEST_F(SoundSequenceTest, SequenceDiesWithItsController) {
  const size_t mark = Mark();
  Controller().PlaySoundSequence({"sfx_step_01", "sfx_step_02", "sfx_step_03"}, 0.6, 0.6);
  StepSeconds(0.1);
  Controller().QueueFree();
  // The controller is about to be freed while frames are stepped, so the pointer must not be used
  // again.
  ControllerNode = nullptr;
  const auto plays = CollectPlays(mark, 2.0);
  // The one play is the first sound, made before the controller was freed at 0.1 s. A surviving
  // sequence would have added two more by 1.2 s.
  EXPECT_EQ(plays.size(), 1u);
}

TEST_F(SoundSequenceTest, RandomSequenceWaitsHalfAWaitFirstThenAFullWaitBetweenStarts) {
  const size_t mark = Mark();
  StartCrows("crows", 12.0, 30.0);
  StepSeconds(3.0);
  // A second request under a running name changes nothing, not even the waits.
  Controller().PlayRandomRepeatedDelayedSound("crows", {"sfx_step_01"}, 0.5, 0.5, {1.0}, {0.0}, {1.0});
  // Time 0 of these plays lies 3 s after the start, hence the 3.0 added to the first one. At the
  // longest waits, plays fall at 15, 45 and so on up to 195 s, which still gives more than the six
  // required within 203 s.
  const auto plays = CollectPlays(mark, 200.0);
  ASSERT_GE(plays.size(), 6u);
  // Half of the 12 to 30 s wait is 6 to 15 s.
  EXPECT_GE(plays[0].Time + 3.0, 6.0 - Slack);
  EXPECT_LE(plays[0].Time + 3.0, 15.0 + Slack);
  for (size_t i = 1; i < plays.size(); ++i) {
    const double gap = plays[i].Time - plays[i - 1].Time;
    EXPECT_GE(gap, 12.0 - Slack) << i;
    EXPECT_LE(gap, 30.0 + Slack) << i;
  }
  const auto sounds = SoundsOf(plays);
  for (const std::string& sound : sounds) EXPECT_TRUE(sound == "sfx_crow_01" || sound == "sfx_crow_02") << sound;
}

TEST_F(SoundSequenceTest, RandomSoundsComeFromTheirRangeAcrossTheScreenAtHalfHeightAndVaryInVolume) {
  const size_t mark = Mark();
  StartCrows("crows", 1.0, 1.0);
  const auto plays = CollectPlays(mark, 40.0);
  ASSERT_GE(plays.size(), 30u);
  std::set<std::string> sounds;
  for (const TimedPlay& play : plays) {
    // Finds the positional component whose audio player made this call; null means that some other
    // kind of player was used.
    const auto* player = [&]() -> const PositionalSFXComponent* {
      for (const auto& entry : Controller().SoundPositionPlayers) {
        if (entry.second->AudioPlayer.get() == play.Player) return entry.second.Get();
      }
      return nullptr;
    }();
    ASSERT_NE(player, nullptr) << "random sounds use the positional players";
    const bool bFirst = play.Line.find("sfx_crow_01") != std::string::npos;
    sounds.insert(bFirst ? "first" : "second");
    const double volume = bFirst ? 0.4 : 0.2;
    // The volume may drop to half at random. For sfx_crow_01 the factor lies between 0.5 * 0.4 *
    // 0.5 * 1.525 = 0.1525 and 0.305, about -16.3 to -10.3 dB.
    EXPECT_GE(play.VolumeDb, platform::LinearToDb(0.5 * volume * 0.5 * 1.525) - 1e-9);
    EXPECT_LE(play.VolumeDb, platform::LinearToDb(0.5 * volume * 1.525) + 1e-9);
  }
  EXPECT_EQ(sounds.size(), 2u) << "each play picks one of the sounds";
  // The last play's place: its sound's x range, half height.
  for (const auto& entry : Controller().SoundPositionPlayers) {
    const PositionalSFXComponent& player = *entry.second;
    // Positional players that were not given a place have nothing to compare.
    if (!player.bDoesUsePosition) continue;
    EXPECT_DOUBLE_EQ(player.ComponentPosition.y, 0.5);
    EXPECT_GE(player.ComponentPosition.x, 0.1);
    EXPECT_LE(player.ComponentPosition.x, 0.9);
  }
}

TEST_F(SoundSequenceTest, CancelEndsTheSequenceButLetsItsSoundPlayOut) {
  StartCrows("crows", 1.0, 1.0);
  // With a wait of 1 s the first sound starts at 0.5 s. One frame later, its 0.25 s are still
  // running when the sequence is cancelled.
  StepSeconds(0.5 + Slack);
  const PositionalSFXComponent* player = Controller().SoundPositionPlayers.at("SoundPositionPlayer0").Get();
  ASSERT_TRUE(player->IsAudioPlaying());
  Controller().CancelRandomRepeatedDelayedSound("crows");
  EXPECT_TRUE(player->IsAudioPlaying());
  EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[0], "");
  // Marked after the cancel, so the sound already playing is not counted. Five seconds would have
  // held several further plays.
  const size_t mark = Mark();
  EXPECT_TRUE(CollectPlays(mark, 5.0).empty());

  Controller().CancelRandomRepeatedDelayedSound("crows");
  EXPECT_TRUE(LogContains("WARNING: Didn't find any playing random sequenced sounds with name crows"));
}

TEST_F(SoundSequenceTest, ASixthSequenceTakesOverSlotZero) {
  // Five names fill slots 0 to 4, so the sixth replaces seq1, whose name can then no longer be
  // cancelled.
  for (int i = 1; i <= 5; ++i) StartCrows("seq" + std::to_string(i), 20.0, 20.0);
  StartCrows("seq6", 20.0, 20.0);
  EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[0], "seq6");
  EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[4], "seq5");
  Controller().CancelRandomRepeatedDelayedSound("seq1");
  EXPECT_TRUE(LogContains("WARNING: Didn't find any playing random sequenced sounds with name seq1"));
  Controller().CancelRandomRepeatedDelayedSound("seq6");
  EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[0], "");
  // The freed slot is the first one taken again.
  StartCrows("seq7", 20.0, 20.0);
  EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[0], "seq7");
}

TEST_F(SoundSequenceTest, BrokenListsStopTheSequenceWithTheirErrorButKeepItsSlot) {
  struct Case {
    std::vector<std::string> Sounds;
    std::vector<double> Volumes, MinX, MaxX;
    const char* Error;
  };
  const std::vector<Case> cases = {
      {{"sfx_crow_01"}, {}, {0.1}, {0.2}, "ERROR: len(VolumeAdjustArr) != len(RandomSounds)"},
      {{"sfx_crow_01"}, {1.0}, {}, {0.2}, "ERROR: len(RelPosXMin) != len(RandomSounds)"},
      {{"sfx_crow_01"}, {1.0}, {0.1}, {}, "ERROR: len(RelPosXMax) != len(RandomSounds)"},
      {{}, {}, {}, {}, "ERROR: len(RandomSounds) == 0"},
  };
  for (const Case& test : cases) {
    platform::Log::ClearCaptured();
    const size_t mark = Mark();
    Controller().PlayRandomRepeatedDelayedSound("broken", test.Sounds, 1.0, 1.0, test.Volumes, test.MinX, test.MaxX);
    // The first attempt is due after 0.5 s. A sequence that carried on would log its error again
    // each second, and the count below would exceed one.
    EXPECT_TRUE(CollectPlays(mark, 5.0).empty()) << test.Error;
    EXPECT_EQ(CountLog(test.Error), 1u) << "the sequence stops after its first error";
    EXPECT_EQ(Controller().RandomRepeatedDelayedSoundNames[0], "broken");
    // Without this the name would still hold its slot, and the next case would be ignored as a
    // request under a running name.
    Controller().CancelRandomRepeatedDelayedSound("broken");
  }
}

TEST_F(SoundSequenceTest, RandomSequenceKeepsTryingWhenNoPositionalPlayerIsFree) {
  for (int i = 0; i < SoundController::NumPositionalSoundPlayers; ++i) {
    // Looping sounds keep their players busy for good. The last argument gives each a distinct
    // name, the first being "sfx_loop_01_50".
    Controller().PlayPositionSound("sfx_loop_01", {0.5, 0.5}, 1.0, true, 0.0, 1.0, 50 + i);
  }
  platform::Log::ClearCaptured();
  StartCrows("crows", 1.0, 1.0);
  StepSeconds(3.6);
  // Attempts fall at 0.5, 1.5, 2.5 and 3.5 s. The next one, at 4.5 s, finds the player freed
  // below.
  EXPECT_EQ(CountLog("ERROR: no sound players to play sound!"), 4u);
  Controller().StopLoopingSoundNamed("sfx_loop_01_50", 0.0);
  const size_t mark = Mark();
  EXPECT_EQ(CollectPlays(mark, 1.0).size(), 1u);
}

TEST_F(SoundSequenceTest, ScrubbableSetupPlacesTheSoundAndSlicesAdvanceThroughIt) {
  Controller().SetupScrubbableSound("sfx_misc_clothmovement_02", {0.75, 0.5}, 0.3, 1.0, 0.2, 0.0);
  ScrubbableSFXComponent& player = *Controller().SoundPlayerScrubbable;
  // Fractions of the 1920 x 1080 window: 0.75 * 1920 = 1440 and 0.5 * 1080 = 540.
  EXPECT_EQ(player.GetPosition(), platform::Vec2(1440.0, 540.0));
  // 0.5 * 0.3 * 1.525 = 0.22875, which is -12.8128 dB.
  EXPECT_NEAR(player.TargetVolume, -12.8128, 0.001);
  EXPECT_NEAR(player.AudioPlayer->GetVolumeDb(), -12.8128, 0.001);
  EXPECT_DOUBLE_EQ(player.AudioFadeTime, 0.2);
  EXPECT_DOUBLE_EQ(player.LowestAudioFadeVolume, 0.0);
  EXPECT_FALSE(player.AudioPlayer->IsLooping());

  Controller().PlayScrubbableAudio(0.4);
  Controller().PlayScrubbableAudio(1.5);  // ignored: a slice is in progress
  StepSeconds(1.0);
  Controller().PlayScrubbableAudio(0.4);
  StepSeconds(1.0);
  const std::string play = "SFX2DPlayer play Audio/Sound/SFX/sfx_misc_clothmovement_02.wav from ";
  // The second accepted slice starts where the first ended, at 0.4 s, and moves the start of the
  // next one to 0.8 s. The ignored request adds nothing to it.
  EXPECT_EQ(PlaysOf(&player), (std::vector<std::string>{play + "0", play + "0.4"}));
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 0.8);
  // A new setup keeps where the next slice starts.
  Controller().SetupScrubbableSound("sfx_misc_clothmovement_02", {0.25, 0.5});
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 0.8);
}

}  // namespace
