/*
 * Runs the audio components in the level of the sound fixture and checks how they name themselves,
 * log errors, number playbacks, place themselves and play a sound in slices. The tests register a
 * sound with a made-up length, step the loop by frames or seconds, and then compare the recorded
 * play and stop lines, the captured log and the components' public fields. Step lengths are chosen
 * against slice and sound lengths, so changing one usually means changing the others.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Core/Log.h"
#include "Scripts/Components/Audio/MusicComponent.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"

namespace {

constexpr const char* Cloth = "Audio/Sound/SFX/sfx_misc_clothmovement_02.wav";

class AudioComponentTest : public sound_test::SoundTest {
 protected:
  // Places the component under the fixture's level, so it takes part in the loop the tests step.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    return *Level().MakeChild<T>(std::forward<Args>(args)...);
  }

  // A scrubbable player holding a 2-second sound.
  ScrubbableSFXComponent& Scrubbable() {
    AddSound(Cloth, 2.0);
    auto& player = Make<ScrubbableSFXComponent>("SoundScrubbablePlayer", "SFXScrubbablePlayer");
    player.AudioPlayer->SetStream(platform::AudioStream::Load(Cloth));
    return player;
  }

  // Takes the text after the last space of each play line, which is the start offset in seconds;
  // results are compared as text, so one second is "1" and not "1.0".
  std::vector<std::string> StartsOf(const AudioComponent& player) {
    std::vector<std::string> starts;
    for (const std::string& line : PlaysOf(&player)) starts.push_back(line.substr(line.rfind(' ') + 1));
    return starts;
  }
};

TEST_F(AudioComponentTest, EachKindNamesItsNodeAndItsPlayer) {
  struct Case {
    AudioComponent* Component;
    const char* NodeName;
    const char* ComponentID;
    const char* PlayerName;
  };
  // The order matters, as the casts at the end pick entries by index. The scrubbable component is
  // expected under the positional prefix and with the 2D player's name.
  const Case cases[] = {
      {&Make<SFXComponent>("SoundPlayer3", "SFXPlayer3"), "SFXComponent_SoundPlayer3", "SFXPlayer3", "SFXPlayer"},
      {&Make<PositionalSFXComponent>("SoundPositionPlayer1", "PositionalSFXPlayer1"),
       "PositionalSFXComponent_SoundPositionPlayer1", "PositionalSFXPlayer1", "SFX2DPlayer"},
      {&Make<ScrubbableSFXComponent>("SoundScrubbablePlayer", "SFXScrubbablePlayer"),
       "PositionalSFXComponent_SoundScrubbablePlayer", "SFXScrubbablePlayer", "SFX2DPlayer"},
      {&Make<MusicComponent>("MusicPlayer"), "MusicComponent_MusicPlayer", "", "MusicPlayer"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.Component->GetName(), test.NodeName);
    EXPECT_EQ(test.Component->ComponentID, test.ComponentID);
    EXPECT_EQ(test.Component->AudioPlayer->GetName(), test.PlayerName);
    EXPECT_FALSE(test.Component->bDoesUsePosition);
    EXPECT_TRUE(test.Component->IsClass("BaseComponent"));
  }
  // The node name alone does not prove the type, so the casts check that the positional component
  // has a 2D player and the plain one does not.
  EXPECT_NE(dynamic_cast<platform::AudioPlayer2D*>(cases[1].Component->AudioPlayer.get()), nullptr);
  EXPECT_EQ(dynamic_cast<platform::AudioPlayer2D*>(cases[0].Component->AudioPlayer.get()), nullptr);
}

TEST_F(AudioComponentTest, AComponentWithoutAPlayerLogsAndDoesNothing) {
  auto& bare = Make<AudioComponent>("BareAudio");
  bare.PlayAudio();
  bare.StopAudio();
  // Two calls, two lines; counted before IsAudioPlaying is asked, so that query has no part in the
  // number.
  EXPECT_EQ(CountLog("ERROR:  AudioPlayer == null in BareAudio"), 2u);
  EXPECT_FALSE(bare.IsAudioPlaying());
}

TEST_F(AudioComponentTest, PlaybackNumbersTellAPlaybackFromTheNextOneOfTheSamePlayer) {
  AddSound(Cloth, 0.5);
  auto& player = Make<SFXComponent>("SoundPlayer0", "SFXPlayer0");
  player.AudioPlayer->SetStream(platform::AudioStream::Load(Cloth));
  player.PlayAudio();
  const uint64_t first = player.GetPlaybackNumber();
  EXPECT_TRUE(player.IsPlayingPlayback(first));
  player.PlayAudio();
  // The player is sounding again, yet the old number must read as ended, so that code holding it
  // does not take the new playback for its own.
  EXPECT_FALSE(player.IsPlayingPlayback(first));
  EXPECT_TRUE(player.IsPlayingPlayback(player.GetPlaybackNumber()));
  player.StopAudio();
  // After a stop even the latest number reads as not playing.
  EXPECT_FALSE(player.IsPlayingPlayback(player.GetPlaybackNumber()));
}

TEST_F(AudioComponentTest, PositionalPlayerMovesOnlyAtItsNextResize) {
  auto& player = Make<PositionalSFXComponent>("SoundPositionPlayer0", "PositionalSFXPlayer0");
  auto& player2D = static_cast<platform::AudioPlayer2D&>(*player.AudioPlayer);
  player.ResizeComponent();
  EXPECT_EQ(player.GetPosition(), platform::Vec2(0.0, 0.0)) << "no position yet: nothing to place";

  player.SetupPosition({0.2, 0.25});
  EXPECT_TRUE(player.bDoesUsePosition);
  EXPECT_FALSE(player.bUsesConstraints);
  // SetupPosition only notes where the component belongs; nothing moves before the next resize.
  EXPECT_EQ(player.GetPosition(), platform::Vec2(0.0, 0.0));
  EXPECT_EQ(player2D.GetPosition(), platform::Vec2(960.0, 540.0)) << "an unplaced 2D player sits in the centre";

  player.ResizeComponent();
  // The position is a fraction of a 1920 by 1080 screen: 0.2 * 1920 = 384 and 0.25 * 1080 = 270.
  EXPECT_EQ(player.GetPosition(), platform::Vec2(384.0, 270.0));
  EXPECT_EQ(player2D.GetPosition(), platform::Vec2(384.0, 270.0));
  // 384 lies left of the centre at 960, hence a negative pan.
  EXPECT_LT(player2D.GetPan(), 0.0);
}

TEST_F(AudioComponentTest, PositionalPlayerWithoutAScreenManagerLogsInsteadOfMoving) {
  PositionalSFXComponent player("Lost", "LostPlayer");  // never entered a level
  player.SetupPosition({0.5, 0.5});
  player.ResizeComponent();
  // A position was set, so the missing screen manager is what keeps the component at the origin.
  EXPECT_EQ(player.GetPosition(), platform::Vec2(0.0, 0.0));
  EXPECT_TRUE(LogContains("ERROR: ScreenManagerRef is null in PositionalSFXComponent::ResizeComponent"));
}

TEST_F(AudioComponentTest, SlicesOfHalfASecondCoverTheSoundAndTheLastOneIsCutAndStartsOver) {
  ScrubbableSFXComponent& player = Scrubbable();
  for (int request = 0; request < 5; ++request) {
    player.PlayScrubbableAudio(0.5);
    EXPECT_TRUE(player.bAudioPlayerIsPlaying);
    // Longer than the 0.5-second slice, so it is over before the next request, which would
    // otherwise be ignored.
    StepSeconds(0.6);
    EXPECT_FALSE(player.bAudioPlayerIsPlaying) << request;
    EXPECT_FALSE(player.IsAudioPlaying()) << request;
  }
  // Four slices of 0.5 use up the 2-second sound; the fourth would end right at 2.0, so it is cut
  // and the fifth begins at 0 again.
  EXPECT_EQ(StartsOf(player), (std::vector<std::string>{"0", "0.5", "1", "1.5", "0"}));
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 0.5);
  // The fourth slice was cut on its first frame.
  const auto lines = LinesOf(&player);
  // Searches all recorded lines for the fourth play; the line straight after it must be the stop,
  // with nothing in between.
  const auto fourth = std::find(lines.begin(), lines.end(), PlaysOf(&player)[3]);
  ASSERT_NE(fourth, lines.end());
  EXPECT_EQ(*(fourth + 1), "SFX2DPlayer stop");
}

TEST_F(AudioComponentTest, ARequestDuringASliceIsIgnoredWhateverItsLength) {
  ScrubbableSFXComponent& player = Scrubbable();
  player.PlayScrubbableAudio(0.35);
  StepFrames(3);
  player.PlayScrubbableAudio(1.0);
  player.PlayScrubbableAudio(0.01);
  // Neither the longer nor the shorter request may replace the length of the running slice.
  EXPECT_DOUBLE_EQ(player.NextPlayTime, 0.35);
  StepSeconds(0.5);
  // A single start shows that the ignored requests were not queued to play later either.
  EXPECT_EQ(StartsOf(player), std::vector<std::string>{"0"});
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 0.35);
}

TEST_F(AudioComponentTest, ASliceWithoutASoundLogsOnceAndRefusesFurtherRequestsUntilItGetsOne) {
  const std::string Missing = "ERROR: AudioPlayer.stream == null for scrubbable!";
  auto& player = Make<ScrubbableSFXComponent>("SoundScrubbablePlayer", "SFXScrubbablePlayer");
  player.PlayScrubbableAudio(0.5);
  // Drops what was logged up to here, so the one line counted below comes from the frames and the
  // second request.
  platform::Log::ClearCaptured();
  StepFrames(4);
  player.PlayScrubbableAudio(0.5);
  StepSeconds(2.0);
  EXPECT_EQ(CountLog(Missing), 1u) << "a stuck slice is told once, not at every frame";
  // The slice stays marked as running while it waits for a sound, which is why the second request
  // is refused.
  EXPECT_TRUE(player.bAudioPlayerIsPlaying);
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 0.0);

  // Given its sound, the stuck slice plays on and ends; the next slice without one is told again.
  AddSound(Cloth, 2.0);
  player.AudioPlayer->SetStream(platform::AudioStream::Load(Cloth));
  StepSeconds(0.6);
  EXPECT_FALSE(player.bAudioPlayerIsPlaying);
  player.AudioPlayer->SetStream(nullptr);
  player.PlayScrubbableAudio(0.5);
  StepFrames(4);
  // The captured log was not cleared in between, so this is the earlier line plus one for the new
  // slice.
  EXPECT_EQ(CountLog(Missing), 2u);
}

TEST_F(AudioComponentTest, ASliceWhosePlayerStoppedEarlyStillEndsSoLaterRequestsPlay) {
  ScrubbableSFXComponent& player = Scrubbable();
  // Set by hand to start near the end: 1.5 + 0.4 = 1.9 still fits in the 2 seconds, so this slice
  // is not cut.
  player.CurrPlaybackTime = 1.5;
  player.PlayScrubbableAudio(0.4);
  Loop().StepFixed(0.6);  // one long frame runs the sound past its end
  EXPECT_FALSE(player.IsAudioPlaying());
  // The player has stopped by itself, so the component needs one more frame to notice and end its
  // slice.
  StepFrames(1);
  EXPECT_FALSE(player.bAudioPlayerIsPlaying);
  // The place moves on by the requested 0.4 and not by the 0.6 seconds that passed.
  EXPECT_DOUBLE_EQ(player.CurrPlaybackTime, 1.9);
  player.PlayScrubbableAudio(0.4);  // past the end: cut, back to the start
  StepFrames(1);
  player.PlayScrubbableAudio(0.4);
  EXPECT_TRUE(player.IsAudioPlaying());
  EXPECT_EQ(StartsOf(player), (std::vector<std::string>{"1.5", "1.9", "0"}));
}

}  // namespace
