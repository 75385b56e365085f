/*
 * Checks the sound controller: its catalogue of sound files, its pools of players, and the names
 * under which running sounds can be found and stopped. The fixture writes sounds of known lengths
 * before a controller is created, and the tests then request sounds, step time, and look at the
 * returned player, the recorded calls and the log. A player goes back to its pool when its sound
 * ends, so many tests check that old keys and old fades cannot touch the sound that uses the
 * player next. Loops, ambiences and one-shots are registered separately, and a key may carry a
 * scene number as a suffix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"

namespace {

constexpr const char* Sfx = "Audio/Sound/SFX/";
constexpr const char* Ambience = "Audio/Sound/Ambience/";

class SoundControllerTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The lengths matter to the tests: 0.5 seconds for a sound that ends soon, 3.0 for one that
    // outlasts most steps, and 1.0 for a loop that repeats several times within a test.
    AddSound(std::string(Sfx) + "sfx_short_01.wav", 0.5);
    AddSound(std::string(Sfx) + "sfx_loop_01.wav", 1.0);
    AddSound(std::string(Sfx) + "sfx_other_01.ogg", 3.0);
    AddSound(std::string(Ambience) + "ambience_birds_02.wav", 2.0);
  }

  // Files that a test adds itself must be written before this call, because the catalogue is
  // checked straight after construction. The volume is the configured one, a factor and not
  // decibels.
  SoundController& Controller(double volume = 0.5) { return AddManager(std::make_unique<SoundController>(volume)); }
  static AudioComponent* PlainPlayer(SoundController& controller, int index) {
    // Players are stored under a name with a number, such as SoundPlayer0. With an index outside
    // the pool, at() throws instead of adding an empty entry.
    return controller.SoundPlayers.at("SoundPlayer" + std::to_string(index)).Get();
  }
  static AudioComponent* PositionPlayer(SoundController& controller, int index) {
    return controller.SoundPositionPlayers.at("SoundPositionPlayer" + std::to_string(index)).Get();
  }
  static int BusyPlainPlayers(SoundController& controller) {
    int busy = 0;
    // The bool counts as 0 or 1, so the sum is the number of players in use. Positional players
    // are not included.
    for (int i = 0; i < SoundController::NumSoundPlayers; ++i) busy += PlainPlayer(controller, i)->IsAudioPlaying();
    return busy;
  }
};

TEST_F(SoundControllerTest, CatalogueFollowsTheFolderRulesAndLogsUnloadableFiles) {
  AddSound(std::string(Sfx) + "sfx_dup_01.ogg", 0.25);
  AddSound(std::string(Sfx) + "sfx_dup_01.wav", 0.25);
  AddSound(std::string(Sfx) + "sfx_song_01.mp3", 0.25);
  AddSound(std::string(Sfx) + ".sfx_hidden_01.wav", 0.25);
  // The extension is right but the content is not, so the file is found, fails to load, and must
  // be left out of the table with a warning.
  WriteAsset(std::string(Sfx) + "sfx_broken_01.wav", "not a sound");
  WriteAsset(std::string(Sfx) + "sfx_packaged_01.ogg.import", "descriptor");
  // An ambience file replaces an effect of the same name and kind.
  AddSound(std::string(Ambience) + "sfx_loop_01.wav", 2.0);

  SoundController& controller = Controller();

  // There is one table per format, keyed by file name without folder or extension. That is why
  // sfx_dup_01 can exist as both Ogg and WAV, while two WAV files of the same name compete for one
  // entry.
  EXPECT_TRUE(controller.SoundDataWAV.contains("sfx_short_01"));
  EXPECT_TRUE(controller.SoundDataWAV.contains("ambience_birds_02"));
  EXPECT_TRUE(controller.SoundDataOGG.contains("sfx_other_01"));
  EXPECT_TRUE(controller.SoundDataMP3.contains("sfx_song_01"));
  EXPECT_FALSE(controller.SoundDataWAV.contains(".sfx_hidden_01"));
  EXPECT_FALSE(controller.SoundDataWAV.contains("sfx_broken_01"));
  // The effect is 1.0 second long and the ambience 2.0, so the length shows which file won.
  EXPECT_DOUBLE_EQ(controller.SoundDataWAV.at("sfx_loop_01")->GetLength(), 2.0);
  EXPECT_EQ(controller.SoundDataWAV.at("sfx_loop_01")->GetName(), "Audio/Sound/Ambience/sfx_loop_01.wav");
  EXPECT_TRUE(LogContains("WARNING: NewSound == null for Audio/Sound/SFX/sfx_broken_01.wav"));
  // The descriptor stands for the file it describes, which this tree does not hold.
  EXPECT_TRUE(LogContains("WARNING: NewSound == null for Audio/Sound/SFX/sfx_packaged_01.ogg"));

  // Lookups search the Ogg table first.
  EXPECT_EQ(controller.GetSoundData("sfx_dup_01")->GetName(), "Audio/Sound/SFX/sfx_dup_01.ogg");
  EXPECT_EQ(controller.GetSoundData("sfx_missing_01"), nullptr);
  EXPECT_TRUE(LogContains("ERROR: sfx_missing_01 not in sound data!"));
}

using SoundTreeWithoutSounds = sound_test::SoundTest;

// The suite uses the plain fixture under another name, so the sounds written by
// SoundControllerTest::SetUp are absent here.
TEST_F(SoundTreeWithoutSounds, MissingSoundFoldersLeaveAnEmptyCatalogueAndRequestsFailCleanly) {
  SoundController& controller = AddManager(std::make_unique<SoundController>());
  EXPECT_TRUE(controller.SoundDataWAV.empty() && controller.SoundDataOGG.empty() && controller.SoundDataMP3.empty());
  EXPECT_EQ(controller.PlaySound("sfx_short_01"), nullptr);
  EXPECT_TRUE(LogContains("ERROR: sfx_short_01 not in sound data!"));
  // A failed request logs twice, once for the lookup and once for the attempt to play its empty
  // result, and takes no player.
  EXPECT_TRUE(LogContains("ERROR: SoundData is null!"));
  EXPECT_FALSE(controller.SoundPlayers.at("SoundPlayer0")->IsAudioPlaying());
}

TEST_F(SoundControllerTest, VolumeLawGivesTheConfiguredDecibelsAndNeverMinusInfinity) {
  struct Case {
    double SoundVolume;
    double Multiplier;
    double ExpectedDb;
  };
  // The level is 20 log10(volume x multiplier x 1.525), held between two limits. A product of zero
  // or less has no usable logarithm and gives the silence level. The last case would be 20
  // log10(152.5), about 43.7 dB, and is cut to the upper limit.
  const Case cases[] = {
      {0.5, 1.0, -2.3552},   // 20 log10(0.5 x 1.525)
      {1.0, 1.0, 3.6654},    // 20 log10(1.525)
      {0.5, 0.3, -12.8128},  // 20 log10(0.5 x 0.3 x 1.525)
      {0.0, 1.0, platform::SilenceDb},
      {0.5, 0.0, platform::SilenceDb},
      {0.5, -1.0, platform::SilenceDb},
      {1.0, 100.0, platform::LoudestDb},
  };
  for (const Case& test : cases) {
    SoundController& controller = Controller(test.SoundVolume);
    AudioComponent* player = controller.PlaySound("sfx_loop_01", test.Multiplier, true);
    ASSERT_NE(player, nullptr);
    const double db = player->AudioPlayer->GetVolumeDb();
    EXPECT_TRUE(std::isfinite(db));
    EXPECT_NEAR(db, test.ExpectedDb, 0.001) << test.SoundVolume << " x " << test.Multiplier;
    const auto lines = LinesOf(player);
    ASSERT_FALSE(lines.empty());
    // The player is started even when its level is silence, so a loop at volume zero still
    // occupies a player.
    EXPECT_EQ(lines.back(), "SFXPlayer play Audio/Sound/SFX/sfx_loop_01.wav from 0 loop");
    controller.QueueFree();
    StepFrames(1);
  }
}

TEST_F(SoundControllerTest, PoolsServeTheLowestFreePlayerAndDropRequestsWhenAllAreBusy) {
  SoundController& controller = Controller();
  for (int i = 0; i < SoundController::NumSoundPlayers; ++i) {
    // No time passes while the pool fills, so no sound can end and the players are handed out in
    // index order.
    EXPECT_EQ(controller.PlaySound("sfx_other_01"), PlainPlayer(controller, i)) << i;
  }
  platform::Log::ClearCaptured();
  EXPECT_EQ(controller.PlaySound("sfx_other_01"), nullptr);
  EXPECT_TRUE(LogContains("ERROR: no sound players to play sound!"));

  for (int i = 0; i < SoundController::NumPositionalSoundPlayers; ++i) {
    // The positional pool is separate: it still has free players although the plain one is full.
    EXPECT_EQ(controller.PlayPositionSound("sfx_other_01", {0.5, 0.5}), PositionPlayer(controller, i)) << i;
  }
  platform::Log::ClearCaptured();
  EXPECT_EQ(controller.PlayPositionSound("sfx_other_01", {0.5, 0.5}), nullptr);
  EXPECT_TRUE(LogContains("ERROR: no sound players to play sound!"));
  // The positional request adds its own message to the one about the full pool, so both are
  // expected.
  EXPECT_TRUE(LogContains("ERROR: NewSoundPlayer is null for PlayPositionSound"));
  EXPECT_FALSE(controller.SoundPlayerScrubbable->IsAudioPlaying()) << "the scrubbable player is never pooled";

  // A one-shot frees its player at its end; nothing was queued meanwhile.
  StepSeconds(3.0 + 2 * FrameDelta);
  EXPECT_EQ(BusyPlainPlayers(controller), 0);
  EXPECT_EQ(controller.PlaySound("sfx_short_01"), PlainPlayer(controller, 0));
}

TEST_F(SoundControllerTest, LoopKeysArePerSceneAndASecondStartOfARunningKeyIsRefused) {
  SoundController& controller = Controller();
  // The fourth argument is the fade-in time, the fifth the pitch, and the eighth the scene number,
  // which turns the key into sfx_loop_01_35.
  AudioComponent* first = controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 35);
  ASSERT_NE(first, nullptr);
  // The same name with the same number is refused with a null result and a warning, while number
  // 36 below makes a different key and gets its own player.
  EXPECT_EQ(controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 35), nullptr);
  EXPECT_TRUE(LogContains("WARNING: Loop sound named sfx_loop_01_35 is already playing"));
  AudioComponent* second = controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 36);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(controller.GetPlayingLoopSound("sfx_loop_01_35"), first);
  EXPECT_EQ(controller.GetPlayingLoopSound("sfx_loop_01_36"), second);
  // No scene number: the bare name.
  AudioComponent* bare = controller.PlaySound("sfx_loop_01", 1.0, true);
  EXPECT_EQ(controller.GetPlayingLoopSound("sfx_loop_01"), bare);

  // Five times the length of the sound, so a loop that failed to repeat would have ended.
  StepSeconds(5.0);
  EXPECT_TRUE(first->IsAudioPlaying() && second->IsAudioPlaying() && bare->IsAudioPlaying());
}

TEST_F(SoundControllerTest, AmbienceIsKeyedByNameAndASecondRequestDoesNothingAndLogsNothing) {
  SoundController& controller = Controller();
  controller.PlayAmbientSound("ambience_birds_02", 0.3);
  AudioComponent* player = controller.GetPlayingAmbientSound("ambience_birds_02");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(controller.CheckIfAmbientLoopSoundIsPlaying("ambience_birds_02"));
  EXPECT_FALSE(controller.CheckIfLoopSoundIsPlaying("ambience_birds_02")) << "ambiences are not scene loops";
  EXPECT_EQ(PlaysOf(player),
            std::vector<std::string>{"SFXPlayer play Audio/Sound/Ambience/ambience_birds_02.wav from 0 loop"});

  const size_t logLines = platform::Log::Captured().size();
  controller.PlayAmbientSound("ambience_birds_02", 0.3);
  // An ambience that is already running is ignored without a message, unlike a scene loop, where
  // the second request warns.
  EXPECT_EQ(platform::Log::Captured().size(), logLines);
  EXPECT_EQ(BusyPlainPlayers(controller), 1);

  // The key and the player are both released here, so the request below can start the ambience
  // again.
  EXPECT_TRUE(controller.StopAmbientSoundNamed("ambience_birds_02"));
  EXPECT_FALSE(player->IsAudioPlaying());
  controller.PlayAmbientSound("ambience_birds_02", 0.3);
  EXPECT_TRUE(controller.CheckIfAmbientLoopSoundIsPlaying("ambience_birds_02")) << "a stopped ambience can start again";
}

TEST_F(SoundControllerTest, AOneShotOfALoopingSoundNeverEndsAnotherPlayersLoop) {
  SoundController& controller = Controller();
  AudioComponent* loop = controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 12);
  // The same sound data is now used by two players, one looping and one not. Looping must belong
  // to the player, or this request would end the other's loop.
  AudioComponent* once = controller.PlaySound("sfx_loop_01");
  ASSERT_NE(loop, nullptr);
  ASSERT_NE(once, nullptr);
  // The one-shot lasts 1 second and the loop has passed its end three times.
  StepSeconds(3.5);
  EXPECT_TRUE(loop->IsAudioPlaying());
  EXPECT_FALSE(once->IsAudioPlaying());
  for (const std::string& line : LinesOf(loop)) EXPECT_NE(line, "SFXPlayer looping off");
}

TEST_F(SoundControllerTest, StoppingUnregisteredKeysWarnsAndAnswersFalse) {
  SoundController& controller = Controller();
  struct Case {
    bool (SoundController::*Stop)(const std::string&, double);
    const char* Warning;
  };
  const Case cases[] = {
      {&SoundController::StopSoundNamed, "WARNING: sound isn't playing in sound controller: sfx_x"},
      {&SoundController::StopAmbientSoundNamed, "WARNING: ambient sound isn't playing in sound controller: sfx_x"},
      {&SoundController::StopLoopingSoundNamed, "WARNING: Loop sound isn't playing in sound controller: sfx_x"},
  };
  for (const Case& test : cases) {
    // Default arguments are not available through a member pointer, so the fade time is passed
    // explicitly. The parentheses around the pointer access are needed because a call binds more
    // tightly than the .* operator.
    EXPECT_FALSE((controller.*test.Stop)("sfx_x", 0.0));
    EXPECT_TRUE(LogContains(test.Warning)) << test.Warning;
  }
  // A one-shot played without asking to be registered cannot be stopped by name.
  controller.PlaySound("sfx_other_01");
  // Registration of a one-shot has to be requested with the last argument of PlaySound; without it
  // the player is known only to the caller.
  EXPECT_FALSE(controller.StopSoundNamed("sfx_other_01"));
  // Nor can a loop through the one-shot registry.
  controller.PlaySound("sfx_loop_01", 1.0, true);
  EXPECT_FALSE(controller.StopSoundNamed("sfx_loop_01"));
  // The refused stops must leave both sounds running.
  EXPECT_EQ(BusyPlainPlayers(controller), 2);
}

TEST_F(SoundControllerTest, StopAtOnceOrByAFadeThatKeepsThePlayerBusyUntilItEnds) {
  SoundController& controller = Controller();
  AudioComponent* atOnce = controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 20);
  EXPECT_TRUE(controller.StopLoopingSoundNamed("sfx_loop_01_20", 0.0));
  EXPECT_FALSE(atOnce->IsAudioPlaying());
  EXPECT_EQ(LinesOf(atOnce).back(), "SFXPlayer stop");
  EXPECT_FALSE(controller.CheckIfLoopSoundIsPlaying("sfx_loop_01_20"));

  AudioComponent* faded = controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 21);
  // The stop at once above freed player 0, so the next loop gets it again. The later checks rely
  // on this.
  ASSERT_EQ(faded, PlainPlayer(controller, 0));
  for (int i = 1; i < SoundController::NumSoundPlayers; ++i) {
    // Different scene numbers give different keys, because a repeated key would be refused and
    // leave a player free. With the pool full, the fading player is the one that could become
    // available.
    controller.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 100 + i);
  }
  EXPECT_TRUE(controller.StopLoopingSoundNamed("sfx_loop_01_21", 2.0));
  EXPECT_FALSE(controller.CheckIfLoopSoundIsPlaying("sfx_loop_01_21")) << "the key goes at once";

  StepSeconds(1.0);
  const double halfway = faded->AudioPlayer->GetVolumeDb();
  // The loop started at -2.3552 dB, so a level below -2.36 shows that the fade has begun to lower
  // it.
  EXPECT_LT(halfway, -2.36);
  EXPECT_GT(halfway, platform::SilenceDb);
  EXPECT_TRUE(faded->IsAudioPlaying());
  EXPECT_EQ(controller.PlaySound("sfx_short_01"), nullptr) << "a fading player is still busy";

  // This completes the 2 seconds, and the extra frame lets the end of the fade take effect. The
  // player is then stopped at the silence level and can be given out again.
  StepSeconds(1.0 + FrameDelta);
  EXPECT_FALSE(faded->IsAudioPlaying());
  EXPECT_DOUBLE_EQ(faded->AudioPlayer->GetVolumeDb(), platform::SilenceDb);
  EXPECT_EQ(controller.PlaySound("sfx_short_01"), faded);
}

TEST_F(SoundControllerTest, ARegisteredOneShotLetsGoOfItsPlayerWhenItEnds) {
  SoundController& controller = Controller();
  // The last argument registers the one-shot, so it can be found as sfx_short_01_35 while it
  // plays.
  AudioComponent* player = controller.PlaySound("sfx_short_01", 1.0, false, 0.0, 1.0, true, false, 35, true);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(controller.GetPlayingSound("sfx_short_01_35"), player);

  StepSeconds(0.5 + 2 * FrameDelta);
  EXPECT_EQ(controller.GetPlayingSound("sfx_short_01_35"), nullptr);
  EXPECT_TRUE(controller.PlayingSounds.empty()) << "the entry goes with the end of its sound";

  // The player is reused; the old key must not reach the new sound.
  AudioComponent* reused = controller.PlaySound("sfx_other_01");
  ASSERT_EQ(reused, player);
  // The player now carries another sound. If the old entry had survived, this stop would have cut
  // off sfx_other_01.
  EXPECT_FALSE(controller.StopSoundNamed("sfx_short_01_35", 0.0));
  EXPECT_TRUE(reused->IsAudioPlaying());
}

TEST_F(SoundControllerTest, AStoppedRegistrationNeverStopsTheNextSoundOfItsPlayer) {
  // A fade-in to silence ends with the loop stopped: its key must not block or hit later sounds.
  SoundController& silent = Controller(0.0);
  AudioComponent* loop = silent.PlaySound("sfx_loop_01", 1.0, true, 0.5, 1.0, true, false, 7);
  ASSERT_NE(loop, nullptr);
  StepSeconds(0.5 + 2 * FrameDelta);
  EXPECT_FALSE(loop->IsAudioPlaying());
  EXPECT_FALSE(silent.CheckIfLoopSoundIsPlaying("sfx_loop_01_7"));
  AudioComponent* next = silent.PlaySound("sfx_other_01");
  ASSERT_EQ(next, loop);
  // The key went with the stopped loop, so the stop finds nothing and the sound now on that player
  // goes on.
  EXPECT_FALSE(silent.StopLoopingSoundNamed("sfx_loop_01_7", 0.0));
  EXPECT_TRUE(next->IsAudioPlaying());
  EXPECT_NE(silent.PlaySound("sfx_loop_01", 1.0, true, 0.0, 1.0, true, false, 7), nullptr)
      << "the loop can be started again";
}

TEST_F(SoundControllerTest, FadeInStartsSilentAndReachesItsVolumeWhileShortFadesAreSkipped) {
  SoundController& controller = Controller();
  AudioComponent* quick = controller.PlaySound("sfx_loop_01", 1.0, true, 0.01);
  ASSERT_NE(quick, nullptr);
  // A fade-in would begin by writing -80, so the absence of that line shows that 0.01 seconds sets
  // the final level directly.
  for (const std::string& line : LinesOf(quick)) EXPECT_NE(line, "SFXPlayer volume_db -80") << "no fade at 0.01 s";
  EXPECT_NEAR(quick->AudioPlayer->GetVolumeDb(), -2.3552, 0.001);

  AudioComponent* slow = controller.PlaySound("sfx_loop_01", 0.3, true, 1.0, 1.0, true, false, 3);
  ASSERT_NE(slow, nullptr);
  EXPECT_DOUBLE_EQ(slow->AudioPlayer->GetVolumeDb(), platform::SilenceDb);
  StepSeconds(0.5);
  // A straight line in decibels from -80 to -12.8128 would be at about -46.4 halfway, so a level
  // above -40 shows that the rise is faster at the beginning.
  EXPECT_GT(slow->AudioPlayer->GetVolumeDb(), -40.0) << "an ease-out fade rises fast";
  EXPECT_LT(slow->AudioPlayer->GetVolumeDb(), -12.8128);
  StepSeconds(0.5 + FrameDelta);
  EXPECT_NEAR(slow->AudioPlayer->GetVolumeDb(), -12.8128, 0.001);
  EXPECT_TRUE(slow->IsAudioPlaying());
}

TEST_F(SoundControllerTest, AnOldFadeNeverWritesIntoTheNextSoundOfAReusedPlayer) {
  SoundController& controller = Controller();
  AudioComponent* player = controller.PlaySound("sfx_loop_01", 1.0, true, 2.0, 1.0, true, false, 9);
  StepSeconds(0.5);
  // The fade-in has 1.5 seconds left when the loop is stopped, and the player is reused at once.
  ASSERT_TRUE(controller.StopLoopingSoundNamed("sfx_loop_01_9", 0.0));
  AudioComponent* next = controller.PlaySound("sfx_other_01", 0.3);
  ASSERT_EQ(next, player);
  // The new sound has already written its own volume, so the record is cleared first. Any volume
  // line found after this would come from the old fade.
  Recorder().ClearCalls();
  // Longer than the 1.5 seconds the old fade had left, but shorter than the 3-second sound, which
  // must still be playing at the end.
  StepSeconds(2.0);
  for (const std::string& line : LinesOf(next)) EXPECT_EQ(line.find("volume_db"), std::string::npos) << line;
  EXPECT_NEAR(next->AudioPlayer->GetVolumeDb(), -12.8128, 0.001);
  EXPECT_TRUE(next->IsAudioPlaying());
}

TEST_F(SoundControllerTest, PositionalSoundsArePlacedOnTheWindowAndReplacedAfterAResize) {
  SoundController& controller = Controller();
  // The place is a fraction of the window: 0.2 x 1920 = 384 and 0.5 x 1080 = 540. The last
  // argument is the scene number that forms the key.
  auto* player = controller.PlayPositionSound("sfx_loop_01", {0.2, 0.5}, 1.0, true, 0.0, 1.0, 40);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetPosition(), platform::Vec2(384.0, 540.0));
  EXPECT_EQ(controller.GetPlayingLoopSound("sfx_loop_01_40"), player);
  // The cast relies on positional players holding a 2D audio player; a plain player would not give
  // access to the pan.
  auto& player2D = static_cast<platform::AudioPlayer2D&>(*player->AudioPlayer);
  const double pan = player2D.GetPan();
  EXPECT_LT(pan, 0.0) << "left of the centre";

  Screen().UpdateScreen({1000.0, 500.0});
  platform::AudioSystem::SetWindowSize({1000.0, 500.0});
  // The screen and the audio system are both given the new size before this call: the position
  // follows the former, 0.2 x 1000 = 200 and 0.5 x 500 = 250, while the pan must match its value
  // from before the resize.
  controller.ResizeAllPositionalAudioComponents();
  EXPECT_EQ(player->GetPosition(), platform::Vec2(200.0, 250.0));
  EXPECT_NEAR(player2D.GetPan(), pan, 1e-9) << "the same relative place";
}

TEST_F(SoundControllerTest, PitchAndVolumeReachThePlayer) {
  SoundController& controller = Controller();
  AudioComponent* player = controller.PlaySound("sfx_other_01", 0.3, false, 0.0, 0.75);
  ASSERT_NE(player, nullptr);
  EXPECT_DOUBLE_EQ(player->AudioPlayer->GetPitchScale(), 0.75);
  const auto lines = LinesOf(player);
  ASSERT_GE(lines.size(), 3u);
  // Volume and pitch are set before the play call, so the sound does not begin with values left by
  // the previous use of the player. The level is 20 log10(0.5 x 0.3 x 1.525) = -12.8128.
  EXPECT_EQ(lines[lines.size() - 3], "SFXPlayer volume_db -12.8128");
  EXPECT_EQ(lines[lines.size() - 2], "SFXPlayer pitch 0.75");
  EXPECT_EQ(lines.back(), "SFXPlayer play Audio/Sound/SFX/sfx_other_01.ogg from 0");
}

}  // namespace
