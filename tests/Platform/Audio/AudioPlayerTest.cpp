/*
 * Drives AudioPlayer through whole playbacks and checks position, end notices, recorded backend
 * calls and volume fades. A playback starts with SetStream and Play, then moves on only as the
 * tests step the clock; its natural end is found in AudioSystem::Update, which sends the notice
 * set by SetOnFinished. Fades run in the fixture's Tweens and write the player's volume, so they
 * share the player with whatever sound comes next. The tests pin that tie: stopping, changing the
 * sound, reaching the end or freeing the player also ends the fade, without reporting it complete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "tests/Platform/Audio/AudioTestSupport.h"

namespace {

using audio_test::FileKind;
using platform::AudioCall;
using platform::AudioPlayer;
using platform::AudioStream;
using platform::TweenCurve;
using platform::TweenEase;
using ::testing::ElementsAre;

class AudioPlayerTest : public audio_test::AudioTest {
 protected:
  // The base SetUp runs first, before any sound is written and loaded. A failed assertion here
  // keeps the test body from running, so the tests can use both sounds without a null check.
  void SetUp() override {
    AudioTest::SetUp();
    OneSecond = LoadTone("Audio/Sound/SFX/sfx_one_second.wav", FileKind::Wav, 1.0);
    Other = LoadTone("Audio/Sound/SFX/sfx_other.ogg", FileKind::Ogg, 2.0);
    ASSERT_TRUE(OneSecond && Other);
  }

  // The callback holds a reference to the count, so the count must live for as long as the player
  // can still send a notice.
  static std::function<void()> Counter(int& count) {
    return [&count] { ++count; };
  }

  std::vector<std::string> LinesOf(const AudioPlayer& player) {
    std::vector<std::string> lines;
    for (const AudioCall& call : Recorder().CallsOf(&player)) {
      lines.push_back(call.ToString());
    }
    return lines;
  }

  // One second long, while Other lasts two; the expected positions and step lengths below are
  // worked out from these lengths.
  std::shared_ptr<const AudioStream> OneSecond;
  std::shared_ptr<const AudioStream> Other;
  platform::Object Owner;
};

// The fault this guards against: looping stored on the shared sound, so that playing the sound
// once anywhere ends (or starts) a loop elsewhere.
TEST_F(AudioPlayerTest, LoopingBelongsToEachPlayerNotToTheSound) {
  AudioPlayer loop("SFXPlayer0"), once("SFXPlayer1");
  int loopEnds = 0, onceEnds = 0;
  loop.SetOnFinished(&Owner, Counter(loopEnds));
  once.SetOnFinished(&Owner, Counter(onceEnds));

  loop.SetStream(OneSecond);
  loop.SetLooping(true);
  loop.Play();
  StepSeconds(0.25);
  once.SetStream(OneSecond);
  once.SetLooping(false);
  once.Play();

  // The loop has now run 1.25 seconds of a one-second sound and stands at 0.25 in its second pass,
  // while the single playback has just ended.
  StepSeconds(1.0);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(onceEnds, 1);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_NEAR(loop.GetPlaybackPosition(), 0.25, 1e-9);

  // Playing it once more, elsewhere, while the loop runs, still leaves the loop going.
  once.Play();
  StepSeconds(3.0);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_TRUE(loop.IsLooping());
  EXPECT_EQ(loopEnds, 0);
  EXPECT_EQ(onceEnds, 2);

  // Switching the loop off lets the pass in progress play to its end.
  loop.SetLooping(false);
  // The loop stands at 4.25 seconds in total, 0.25 into its fifth pass: half a second more reaches
  // 0.75, and the next 0.3 crosses the end.
  StepSeconds(0.5);
  EXPECT_TRUE(loop.IsPlaying());
  StepSeconds(0.3);
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_EQ(loopEnds, 1);
}

TEST_F(AudioPlayerTest, EndNoticeArrivesOnTheFrameTheSoundEnds) {
  AudioPlayer player("SFXPlayer");
  int ends = 0;
  player.SetOnFinished(&Owner, Counter(ends));
  player.SetStream(OneSecond);
  player.Play();
  // At 60 frames a second the sound lasts exactly 60 frames, so the notice must not come on frame
  // 59 nor slip to frame 61.
  StepFrames(59);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(ends, 0);
  StepFrames(1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(player.GetPlaybackPosition(), 0.0);
  StepSeconds(2.0);
  EXPECT_EQ(ends, 1) << "one notice per playback";
  EXPECT_EQ(Recorder().Lines().back(), "SFXPlayer end");
}

TEST_F(AudioPlayerTest, NoEndNoticeWhenThePlaybackIsEndedByTheGame) {
  struct Case {
    const char* Name;
    std::function<void(AudioPlayer&, const std::shared_ptr<const AudioStream>&)> End;
  };
  // SetStream ends the playback whatever it is given, even the sound already set or null, and
  // counts as an ending by the game, just like Stop.
  const Case cases[] = {
      {"stop", [](AudioPlayer& p, const auto&) { p.Stop(); }},
      {"stop while paused", [](AudioPlayer& p, const auto&) { p.SetPaused(true); p.Stop(); }},
      {"another sound", [](AudioPlayer& p, const auto& other) { p.SetStream(other); }},
      {"the same sound again", [](AudioPlayer& p, const auto&) { p.SetStream(p.GetStream()); }},
      {"no sound", [](AudioPlayer& p, const auto&) { p.SetStream(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AudioPlayer player("SFXPlayer");
    int ends = 0;
    player.SetOnFinished(&Owner, Counter(ends));
    player.SetStream(OneSecond);
    player.Play();
    StepSeconds(0.5);
    c.End(player, Other);
    EXPECT_FALSE(player.IsPlaying());
    // Longer than either sound, so a notice that was merely delayed would show up here.
    StepSeconds(3.0);
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(AudioPlayerTest, EndNoticeComesFromUpdateNeverFromInsidePlayOrStop) {
  AudioPlayer player("SFXPlayer");
  int ends = 0;
  player.SetOnFinished(&Owner, Counter(ends));
  player.SetStream(OneSecond);
  // The start position lies beyond the one-second sound, yet Play itself must not call back: the
  // player stays busy until the next Update, and an update of zero seconds is enough to end it.
  player.Play(5.0);  // past the end of a one-shot
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(player.IsPlaying());
  platform::AudioSystem::Update(0.0);
  EXPECT_EQ(ends, 1);

  // A notice that plays the next sound on the same player: the new playback goes on.
  player.SetOnFinished(&Owner, [&] {
    ++ends;
    player.SetStream(Other);
    player.Play();
  });
  player.SetStream(OneSecond);
  player.Play(0.9);
  // Starting at 0.9, this step reaches the end. The notice restarts the player from inside Update,
  // so the finished playback must be cleared before the callback runs, or clearing it afterwards
  // would wipe out the new one.
  StepSeconds(0.1);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.GetStream(), Other);
}

TEST_F(AudioPlayerTest, NoticesSurviveOwnersAndPlayersFreedOnTheWay) {
  auto owner = std::make_unique<platform::Object>();
  AudioPlayer orphan("SFXPlayer0");
  int orphanEnds = 0;
  orphan.SetOnFinished(owner.get(), Counter(orphanEnds));
  orphan.SetStream(OneSecond);
  orphan.Play();
  // The notice is bound to its owner's lifetime: the player plays on, but its end no longer calls
  // a function whose owner is gone.
  owner.reset();

  // Two players end on the same frame; the first one's notice frees the second.
  auto first = std::make_unique<AudioPlayer>("SFXPlayer1");
  auto second = std::make_unique<AudioPlayer>("SFXPlayer2");
  int secondEnds = 0;
  // A null owner means the notice depends on no object. Freeing a player from here tests that
  // Update copes with its players changing while it goes through them; the expected count of 0
  // needs the first player's notice to run before the second's.
  first->SetOnFinished(nullptr, [&] { second.reset(); });
  second->SetOnFinished(nullptr, Counter(secondEnds));
  for (AudioPlayer* p : {first.get(), second.get()}) {
    p->SetStream(OneSecond);
    p->Play();
  }
  StepSeconds(1.0);
  EXPECT_EQ(orphanEnds, 0);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(secondEnds, 0);
}

// From is the start position and Step the time that passes, both in seconds; Expected is the
// position in the sound, so Pitch scales how far Step moves it.
struct PositionCase {
  const char* Name;
  double From;
  bool bLoop;
  double Pitch;
  double Step;
  double Expected;
};

TEST_F(AudioPlayerTest, PlaysFromAPositionAndReportsWhereItIs) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  // Position is From + Step * Pitch: 0.25 + 0.5 * 1.5 = 1.0. A loop takes it modulo the length,
  // 4.5 becoming 0.5 and 2.25 becoming 0.25, while a one-shot that passes 2 seconds has ended and
  // reports 0. Negative and NaN starts count as 0.
  const PositionCase cases[] = {  // on a sound of 2 seconds
      {"from the start", 0.0, false, 1.0, 0.5, 0.5},
      {"from a position", 0.25, false, 1.0, 0.5, 0.75},
      {"faster", 0.25, false, 1.5, 0.5, 1.0},
      {"slower", 0.0, false, 0.5, 1.0, 0.5},
      {"negative start", -3.0, false, 1.0, 0.5, 0.5},
      {"NaN start", NaN, false, 1.0, 0.5, 0.5},
      {"loop wraps the start", 4.5, true, 1.0, 0.0, 0.5},
      {"loop wraps the time", 1.75, true, 1.0, 0.5, 0.25},
      {"ended", 1.75, false, 1.0, 0.5, 0.0},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    AudioPlayer player("SFXPlayer");
    player.SetStream(Other);
    player.SetPitchScale(c.Pitch);
    player.SetLooping(c.bLoop);
    player.Play(c.From);
    StepSeconds(c.Step);
    EXPECT_NEAR(player.GetPlaybackPosition(), c.Expected, 1e-9);
  }
}

TEST_F(AudioPlayerTest, PauseHoldsThePositionAndKeepsThePlayerBusy) {
  AudioPlayer player("SFXPlayer");
  int ends = 0;
  player.SetOnFinished(&Owner, Counter(ends));
  player.SetStream(OneSecond);
  player.Play();
  StepSeconds(0.5);
  player.SetPaused(true);
  // Twice the sound's length passes while paused; had the clock kept counting, the playback would
  // have ended.
  StepSeconds(2.0);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.IsPaused());
  EXPECT_NEAR(player.GetPlaybackPosition(), 0.5, 1e-9);
  EXPECT_EQ(ends, 0);
  player.SetPaused(false);
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1);

  // Playing again from paused starts a fresh, unpaused playback.
  player.Play();
  player.SetPaused(true);
  player.Play(0.25);
  EXPECT_FALSE(player.IsPaused());
  StepSeconds(0.25);
  EXPECT_NEAR(player.GetPlaybackPosition(), 0.5, 1e-9);
}

TEST_F(AudioPlayerTest, PlayWithoutASoundLogsAndDoesNothing) {
  AudioPlayer player("MusicPlayer");
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
  // The log names the player, and nothing reaches the backend, so the recorder stays empty for it.
  EXPECT_TRUE(platform::Log::ContainsCaptured("ERROR: AudioPlayer has no sound to play: MusicPlayer"));
  EXPECT_TRUE(Recorder().CallsOf(&player).empty());
}

TEST_F(AudioPlayerTest, RecordsEveryCallInOrder) {
  AudioPlayer player("SFXPlayer3");
  player.SetVolumeDb(-2.36);
  player.SetPitchScale(0.75);
  player.SetStream(OneSecond);
  player.SetLooping(true);
  player.Play(0.5);
  player.SetPaused(true);
  player.SetPaused(false);
  player.SetLooping(false);
  // Half a second of sound is left, which takes 0.5 / 0.75 = 0.67 seconds at this pitch, so the
  // step covers the natural end.
  StepSeconds(1.0);
  player.Play();
  player.Stop();
  // SetStream leaves no line, and looping set before Play shows only as the word "loop" on the
  // play line; changed during playback, it gets a line of its own.
  EXPECT_THAT(LinesOf(player),
              ElementsAre("SFXPlayer3 volume_db -2.36", "SFXPlayer3 pitch 0.75",
                          "SFXPlayer3 play Audio/Sound/SFX/sfx_one_second.wav from 0.5 loop", "SFXPlayer3 pause",
                          "SFXPlayer3 resume", "SFXPlayer3 looping off", "SFXPlayer3 end",
                          "SFXPlayer3 play Audio/Sound/SFX/sfx_one_second.wav from 0", "SFXPlayer3 stop"));
}

class AudioFadeTest : public AudioPlayerTest {
 protected:
  // Fades the player from 0 to -80 dB over 2 seconds, counting completions.
  void StartFadeOut(AudioPlayer& player) {
    player.SetVolumeDb(0.0);
    player.FadeVolumeDb(Tweens, platform::SilenceDb, 2.0, TweenCurve::Sine, TweenEase::In, &Owner,
                        [this](platform::Object*, const std::string&) { ++Completions; });
  }
  // Raised only when a fade reaches its target; a fade that is cut short or replaced must leave it
  // alone.
  int Completions = 0;
};

// A player reused for the next sound must not be written by the fade of the sound before.
TEST_F(AudioFadeTest, FadeDiesWithThePlaybackItWasFor) {
  struct Case {
    const char* Name;
    std::function<void(AudioPlayer&)> End;
  };
  // The fade lasts 2 seconds and the sound only 1, so in the last case the sound runs out while
  // the fade is still under way.
  const Case cases[] = {
      {"stop", [](AudioPlayer& p) { p.Stop(); }},
      {"new sound", [this](AudioPlayer& p) { p.SetStream(Other); }},
      {"natural end", [this](AudioPlayer&) { StepSeconds(1.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AudioPlayer player("SFXPlayer");
    player.SetStream(OneSecond);
    player.Play();
    StartFadeOut(player);
    StepSeconds(0.5);
    const double midway = player.GetVolumeDb();
    EXPECT_LT(midway, 0.0);
    EXPECT_GT(midway, platform::SilenceDb);
    c.End(player);
    EXPECT_FALSE(player.IsPlaying());
    // The tween is looked up by its target object and property key, the same pair that a completed
    // fade reports.
    EXPECT_FALSE(Tweens.IsRunning(&player, AudioPlayer::VolumeKey));

    // The next sound on the same player, at its own volume.
    player.SetStream(Other);
    player.SetVolumeDb(-3.0);
    player.Play();
    // Drops the volume call just made for the new sound, so that any volume call found after the
    // step must come from the old fade.
    Recorder().ClearCalls();
    StepSeconds(3.0);
    EXPECT_DOUBLE_EQ(player.GetVolumeDb(), -3.0);
    for (const AudioCall& call : Recorder().CallsOf(&player)) EXPECT_NE(call.What, AudioCall::Kind::VolumeDb);
    EXPECT_EQ(Completions, 0);
  }
}

TEST_F(AudioFadeTest, FadeReachesItsTargetAndReportsOnce) {
  AudioPlayer player("SFXPlayer");
  player.SetStream(Other);
  // The steps below add up to 2 seconds, the full length of this sound; without looping it would
  // end by itself and the last check would fail.
  player.SetLooping(true);
  player.Play();
  platform::Object* completedTarget = nullptr;
  std::string completedKey;
  player.SetVolumeDb(-20.0);
  player.FadeVolumeDb(Tweens, 0.0, 1.0, TweenCurve::Sine, TweenEase::Out, &Owner,
                      [&](platform::Object* target, const std::string& key) {
                        ++Completions;
                        completedTarget = target;
                        completedKey = key;
                      });
  StepSeconds(0.5);
  // Halfway in time is not halfway in volume: the start value plus the eased share of the 20 dB
  // distance is expected.
  EXPECT_NEAR(player.GetVolumeDb(), -20.0 + 20.0 * platform::TweenEasing(TweenCurve::Sine, TweenEase::Out, 0.5), 1e-9);
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(player.GetVolumeDb(), 0.0);
  EXPECT_EQ(Completions, 1);
  EXPECT_EQ(completedTarget, &player);
  EXPECT_EQ(completedKey, ":volume_db");
  StepSeconds(1.0);
  EXPECT_EQ(Completions, 1);
  EXPECT_TRUE(player.IsPlaying()) << "a fade does not stop the player by itself";
}

// The way a fade-in is started: volume at the floor, fade, then play.
TEST_F(AudioFadeTest, FadeStartedBeforePlayBelongsToThePlaybackThatFollows) {
  AudioPlayer player("SFXPlayer");
  player.SetStream(Other);
  player.SetVolumeDb(platform::SilenceDb);
  // The order matters: SetStream would end the fade if it came after it, while Play has to leave a
  // waiting fade running.
  player.FadeVolumeDb(Tweens, -2.36, 1.0, TweenCurve::Sine, TweenEase::Out);
  player.Play();
  StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(player.GetVolumeDb(), -2.36);
}

TEST_F(AudioFadeTest, NewFadeReplacesTheRunningOne) {
  AudioPlayer player("SFXPlayer");
  player.SetStream(Other);
  player.SetLooping(true);
  player.Play();
  StartFadeOut(player);
  StepSeconds(0.5);
  player.FadeVolumeDb(Tweens, -6.0, 0.5, TweenCurve::Linear, TweenEase::In);
  // Runs past the planned end of both fades, so the old one, had it survived, would have pulled
  // the volume to -80 dB and counted a completion.
  StepSeconds(3.0);
  EXPECT_DOUBLE_EQ(player.GetVolumeDb(), -6.0);
  EXPECT_EQ(Completions, 0);
}

TEST_F(AudioFadeTest, FadeOfAFreedPlayerIsDropped) {
  auto player = std::make_unique<AudioPlayer>("SFXPlayer");
  player->SetStream(Other);
  player->Play();
  StartFadeOut(*player);
  StepSeconds(0.5);
  player.reset();
  StepSeconds(2.0);
  EXPECT_EQ(Completions, 0);
  // The tween must be removed as well, not just kept from writing into the freed player.
  EXPECT_EQ(Tweens.RunningCount(), 0u);
}

TEST_F(AudioPlayerTest, LongSoundStreamsWithTheRightLengthAndPosition) {
  auto cinematic = LoadTone("Audio/Cinematic/cinematic_03.mp3", FileKind::Mp3, 12.0);
  ASSERT_TRUE(cinematic && cinematic->IsStreamed());
  AudioPlayer player("MusicPlayer");
  int ends = 0;
  player.SetOnFinished(&Owner, Counter(ends));
  player.SetStream(cinematic);
  player.Play(4.0);
  StepSeconds(2.0);
  EXPECT_NEAR(player.GetPlaybackPosition(), 6.0, 1e-9);
  // The position is now 11.9 of 12 seconds; the next 0.2 crosses the end.
  StepSeconds(5.9);
  EXPECT_TRUE(player.IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1);

  player.SetLooping(true);
  player.Play(11.5);
  StepSeconds(1.0);
  EXPECT_TRUE(player.IsPlaying());
  // 11.5 + 1.0 wraps at 12 to 0.5. The tolerance is wider than above because the wrapped position
  // depends on the exact length of the encoded file.
  EXPECT_NEAR(player.GetPlaybackPosition(), 0.5, 1e-3);
}

}  // namespace
