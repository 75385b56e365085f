/*
 * Checks the order, levels, pauses and stopping of the home screen and in-game music. The fixture
 * writes short songs, creates a controller with a configured volume, and then steps time while a
 * recorder notes the calls made on the audio players. Tests take a mark in that record and collect
 * the plays that follow it, so both the songs and the silences between them can be measured.
 * StartMusic and StopMusic share the player and the wait timer, which is why several tests call
 * one while the other's work is still pending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Platform/Audio/Decibels.h"
#include "Scripts/Components/Audio/MusicComponent.h"
#include "Scripts/Controller/Audio/HomeScreenMusicController.h"
#include "Scripts/Controller/Audio/InGameMusicController.h"
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"

namespace {

constexpr double SongLength = 2.0;
// One frame at 60 frames a second, plus a little for rounding: an event can be noticed up to a
// frame after it is due.
constexpr double Slack = 1.0 / 60.0 + 1e-9;

class MusicControllerTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    for (const char* song : {"TZ_ch1_homescreensong.mp3", "TZ_ch1_ingamesong1.mp3", "TZ_ch1_ingamesong2.mp3",
                             "TZ_ch1_ingamesong3.mp3", "TZ_ch1_ingamesong4.mp3"}) {
      // Tests that need a longer song call AddSound again with the same path before they create
      // the controller.
      AddSound(std::string("Audio/Music/") + song, SongLength);
    }
  }

  template <class T>
  T& Music(double volume = 0.5) {
    T& music = AddManager(std::make_unique<T>());
    music.SetMusicVolumeFromConfig(volume);
    return music;
  }
  static double Db(const MusicController& music) { return music.MusicPlayer->AudioPlayer->GetVolumeDb(); }
  static bool Playing(const MusicController& music) { return music.MusicPlayer->IsAudioPlaying(); }
  // The current length of the record serves as a start index: plays collected from it exclude
  // earlier ones. Take it before StartMusic when the first song must count.
  size_t Mark() { return Recorder().Calls().size(); }
};

TEST_F(MusicControllerTest, SongVolumesFollowTheSongFactorTheGlobalFactorAndTheConfiguredVolume) {
  struct Case {
    bool bInGame;
    double MusicVolume;
    int Song;  // position in the unshuffled order
    double ExpectedDb;
  };
  // Doubling the configured volume adds 6.0206 dB, which takes the home song from -22.1442 to
  // -16.1236. A volume of zero must give the silence level, since its logarithm has no finite
  // value.
  const Case cases[] = {
      {false, 0.5, 0, -22.1442},  // 20 log10(0.5 x 0.125 x 1.25)
      {false, 1.0, 0, -16.1236},
      {true, 0.5, 0, -19.5607},   // 20 log10(0.5 x 0.165 x 1.275)
      {true, 0.5, 2, -16.6758},   // 20 log10(0.5 x 0.23 x 1.275)
      {true, 0.0, 1, platform::SilenceDb},
  };
  for (const Case& test : cases) {
    // The two calls return different types, so the cast gives the conditional a common one. One
    // branch runs, so one controller is created per case.
    MusicController& music = test.bInGame
                                 ? static_cast<MusicController&>(Music<InGameMusicController>(test.MusicVolume))
                                 : Music<HomeScreenMusicController>(test.MusicVolume);
    music.PlaySong(test.Song);
    EXPECT_TRUE(Playing(music));
    EXPECT_NEAR(Db(music), test.ExpectedDb, 0.001) << music.PlayingSong << " at " << test.MusicVolume;
    music.QueueFree();
    // The frame lets the queued removal happen before the next case adds its controller.
    StepFrames(1);
  }
}

TEST_F(MusicControllerTest, NodeNamesAndTheUnshuffledOrderBeforeTheFirstStart) {
  auto& home = Music<HomeScreenMusicController>();
  auto& inGame = Music<InGameMusicController>();
  EXPECT_EQ(home.GetName(), "HomeScreenMusicController");
  EXPECT_EQ(inGame.GetName(), "InGameMusicController");
  EXPECT_EQ(inGame.MusicPlayer->GetName(), "MusicComponent_MusicPlayer");
  EXPECT_EQ(inGame.MusicPlayer->AudioPlayer->GetName(), "MusicPlayer");
  EXPECT_NE(inGame.MusicWaitTimer.Get(), nullptr);
  EXPECT_EQ(inGame.SongOrder, (std::vector<int>{0, 1, 2, 3}));
  // Positions wrap round the order.
  inGame.PlaySong(5);
  EXPECT_EQ(inGame.PlayingSong, "TZ_ch1_ingamesong2.mp3");
  EXPECT_TRUE(LogContains("Playing song: TZ_ch1_ingamesong2.mp3"));
  EXPECT_EQ(PlaysOf(inGame.MusicPlayer.Get()),
            std::vector<std::string>{"MusicPlayer play Audio/Music/TZ_ch1_ingamesong2.mp3 from 0"});
}

TEST_F(MusicControllerTest, VolumeChangesReachThePlayingSongAtOnce) {
  auto& music = Music<InGameMusicController>();
  music.PlaySong(0);
  StepSeconds(0.5);
  music.SetMusicVolumeFromConfig(0.0);
  EXPECT_DOUBLE_EQ(Db(music), platform::SilenceDb);
  // A volume of zero mutes the song but does not stop it, so raising the volume again brings back
  // the same song.
  EXPECT_TRUE(Playing(music));
  music.SetMusicVolumeFromConfig(0.5);
  EXPECT_NEAR(Db(music), -19.5607, 0.001);
}

TEST_F(MusicControllerTest, InGameSongsPlayInOneShuffledOrderWithPausesOfThirtyToSixtySeconds) {
  auto& music = Music<InGameMusicController>();
  const size_t mark = Mark();
  music.StartMusic();
  // Even with the longest pauses the fifth song starts after 4 x 62 = 248 seconds, well inside the
  // 310 seconds collected here.
  const auto plays = CollectPlays(mark, 5 * (SongLength + 60.0));
  ASSERT_GE(plays.size(), 5u);
  std::set<std::string> firstFour;
  for (size_t i = 0; i < 4; ++i) firstFour.insert(plays[i].Line);
  EXPECT_EQ(firstFour.size(), 4u) << "each song once per round";
  EXPECT_EQ(plays[4].Line, plays[0].Line) << "the next round keeps the order";
  for (size_t i = 1; i < plays.size(); ++i) {
    // The time between two starts includes the first song, so its 2 seconds are taken off to leave
    // the pause.
    const double pause = plays[i].Time - plays[i - 1].Time - SongLength;
    EXPECT_GE(pause, 30.0 - 2 * Slack) << i;
    EXPECT_LE(pause, 60.0 + 2 * Slack) << i;
  }
  // Each song starts at its own level.
  for (const auto& play : plays) {
    // Cuts the file name out of the recorded line, for example TZ_ch1_ingamesong2.mp3, because
    // VolumeMultPerSong is keyed by name without the folder.
    const std::string song = play.Line.substr(play.Line.find("TZ_"), play.Line.find(" from") - play.Line.find("TZ_"));
    EXPECT_NEAR(play.VolumeDb, platform::LinearToDb(0.5 * music.VolumeMultPerSong.at(song) * 1.275), 0.001) << song;
  }
}

TEST_F(MusicControllerTest, HomeSongPlaysOnceAndThenTheMusicEnds) {
  auto& music = Music<HomeScreenMusicController>();
  const size_t mark = Mark();
  music.StartMusic();
  // 130 seconds is more than twice the longest in-game pause, so a second song would have shown
  // up.
  const auto plays = CollectPlays(mark, 130.0);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Line, "MusicPlayer play Audio/Music/TZ_ch1_homescreensong.mp3 from 0");
  EXPECT_FALSE(Playing(music));
}

TEST_F(MusicControllerTest, StopMusicFadesTwentySixDecibelsDownThenStopsAndNoSongFollows) {
  // At 30 seconds the song cannot end by itself during the checks, so the silence must come from
  // StopMusic.
  AddSound("Audio/Music/TZ_ch1_ingamesong1.mp3", 30.0);
  auto& music = Music<InGameMusicController>();
  music.PlaySong(0);
  StepSeconds(0.5);
  music.StopMusic();
  StepSeconds(1.0 + Slack);
  // 20 log10(0.05) = -26.0206, so the fade ends at a twentieth of the level. It takes 1.0 second
  // and the stop follows at 1.1, so the song is still playing here.
  EXPECT_NEAR(Db(music), -19.5607 - 26.0206, 0.001);
  EXPECT_TRUE(Playing(music));
  StepSeconds(0.1);
  EXPECT_FALSE(Playing(music)) << "stopped 1.1 seconds after the call";
  EXPECT_TRUE(music.IsMusicStopped());
  const size_t mark = Mark();
  EXPECT_TRUE(CollectPlays(mark, 130.0).empty());
}

TEST_F(MusicControllerTest, ASongEndingDuringTheStopFadeBringsNoOtherSong) {
  auto& music = Music<InGameMusicController>();
  music.StartMusic();
  StepSeconds(SongLength - 0.5);
  // The song has 0.5 seconds left, so it ends inside the fade. That end must not start the wait
  // timer, which would bring on another song.
  music.StopMusic(1.0);
  const size_t mark = Mark();
  EXPECT_TRUE(CollectPlays(mark, 130.0).empty());
  EXPECT_TRUE(music.MusicWaitTimer->IsStopped());
}

TEST_F(MusicControllerTest, StopMusicDuringAPauseCancelsTheNextSong) {
  auto& music = Music<InGameMusicController>();
  music.StartMusic();
  // The song ended 5 seconds ago, and the pause lasts at least 30, so the timer is still running.
  StepSeconds(SongLength + 5.0);
  EXPECT_FALSE(Playing(music));
  EXPECT_FALSE(music.MusicWaitTimer->IsStopped());
  music.StopMusic();
  const size_t mark = Mark();
  // At most 55 seconds of the pause were left, so 70 seconds would have revealed the next song.
  EXPECT_TRUE(CollectPlays(mark, 70.0).empty());
}

TEST_F(MusicControllerTest, StartMusicRightAfterStopMusicWithdrawsThePendingStop) {
  // The order is shuffled at the start, so any of the four may play first and all of them need the
  // extra length.
  AddSound("Audio/Music/TZ_ch1_ingamesong1.mp3", 30.0);
  AddSound("Audio/Music/TZ_ch1_ingamesong2.mp3", 30.0);
  AddSound("Audio/Music/TZ_ch1_ingamesong3.mp3", 30.0);
  AddSound("Audio/Music/TZ_ch1_ingamesong4.mp3", 30.0);
  auto& music = Music<InGameMusicController>();
  music.StartMusic();
  StepSeconds(1.0);
  music.StopMusic();
  StepSeconds(0.5);
  music.StartMusic();
  const double level = Db(music);
  // Which song plays is not known here, so the expected level comes from the controller and not
  // from a constant.
  EXPECT_NEAR(level, platform::LinearToDb(music.CalculateMusicVolume()), 1e-9) << "the new song starts at its level";
  // The withdrawn stop was due 0.6 seconds after the restart, so 3 seconds go well past it.
  StepSeconds(3.0);
  EXPECT_TRUE(Playing(music)) << "the earlier stop no longer applies";
  EXPECT_DOUBLE_EQ(Db(music), level) << "and its fade is gone";
  EXPECT_FALSE(music.IsMusicStopped());
}

TEST_F(MusicControllerTest, AMissingSongLogsAndLeavesTheMusicSilent) {
  auto& music = Music<HomeScreenMusicController>();
  music.MusicPath = "Audio/Elsewhere/";
  music.StartMusic();
  EXPECT_FALSE(Playing(music));
  // The message is logged even though nothing plays, so it is no proof that a song started.
  EXPECT_TRUE(LogContains("Playing song: TZ_ch1_homescreensong.mp3"));
  StepSeconds(1.0);
  EXPECT_FALSE(Playing(music));
}

}  // namespace
