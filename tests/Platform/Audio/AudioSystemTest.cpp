/*
 * Tests AudioSystem as the link between players, the backend that makes the sound, the frame clock
 * and the window. Some tests replace the backend and look at what the players keep, others run the
 * OpenAL backend on the null driver, and the last lets a SceneTree drive the updates. Players
 * report ends only while AudioSystem::Update is called, whether by the fixture's steps, by
 * RunUntil in real time or by an attached tree. The backend, the window size and the log are
 * reached through static calls, so tests and players share them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/OpenAlBackend.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "tests/Platform/Audio/AudioTestSupport.h"

namespace {

using audio_test::FileKind;
using platform::AudioCall;
using platform::AudioPlayer;
using platform::AudioPlayer2D;
using platform::AudioSystem;
using platform::OpenAlBackend;
using Clock = std::chrono::steady_clock;

// OpenAL reads its driver choice once, at its first use in the process; every test here that
// touches OpenAL asks for the null driver, which needs no sound card.
void UseNullAudioDriver() { setenv("ALSOFT_DRIVERS", "null", 1); }

// Counts lines rather than occurrences: each comparison adds 0 or 1, even if a line holds the
// fragment twice.
int CountLogLines(const std::string& fragment) {
  int count = 0;
  for (const std::string& line : platform::Log::Captured()) count += line.find(fragment) != std::string::npos;
  return count;
}

using AudioSystemTest = audio_test::AudioTest;

TEST_F(AudioSystemTest, NoDeviceMeansTheSilentBackendAndOneWarning) {
  // Has to come before OpenDevice, which may be the first use of OpenAL in the process.
  UseNullAudioDriver();
  const auto start = Clock::now();
  // OpenDevice does not accept the null driver's output as a device, so it has to fall back to
  // silence, and do so without a long wait.
  AudioSystem::OpenDevice();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(CountLogLines("WARNING: no audio device, sound is silent"), 1);
  // The backend must be neither OpenAL nor the fixture's recorder; that leaves the silent one in
  // place.
  EXPECT_EQ(dynamic_cast<OpenAlBackend*>(&AudioSystem::Backend()), nullptr);
  EXPECT_EQ(dynamic_cast<platform::RecordingBackend*>(&AudioSystem::Backend()), nullptr);

  // The game's side works the same: time runs with the frame clock and the end notice arrives.
  auto sound = LoadTone("Audio/Sound/SFX/sfx_tick_01.wav", FileKind::Wav, 0.5);
  AudioPlayer player("SFXPlayer");
  int ends = 0;
  player.SetOnFinished(nullptr, [&] { ++ends; });
  player.SetStream(sound);
  player.Play();
  StepSeconds(0.25);
  EXPECT_NEAR(player.GetPlaybackPosition(), 0.25, 1e-9);
  StepSeconds(0.25);
  EXPECT_EQ(ends, 1);
  AudioSystem::CloseDevice();
}

TEST_F(AudioSystemTest, NewBackendKeepsSettingsAndEndsPlaybackWithoutNotice) {
  auto sound = LoadTone("Audio/Sound/SFX/sfx_loop_01.wav", FileKind::Wav, 1.0);
  AudioPlayer plain("SFXPlayer");
  AudioPlayer2D positional("SFX2DPlayer");
  int ends = 0;
  for (AudioPlayer* player : {static_cast<AudioPlayer*>(&plain), static_cast<AudioPlayer*>(&positional)}) {
    player->SetOnFinished(nullptr, [&] { ++ends; });
    player->SetVolumeDb(-12.0);
    player->SetPitchScale(0.75);
    player->SetStream(sound);
    player->Play();
  }
  // The left edge, halfway down a window 1920 by 1080, so the pan to be handed over is exactly -1.
  positional.SetPosition({0, 540});

  auto next = std::make_unique<platform::RecordingBackend>();
  // Taken before the move below: AudioSystem then owns the backend, and this reference is the
  // test's only way to reach it.
  platform::RecordingBackend& recorder = *next;
  AudioSystem::SetBackend(std::move(next));
  EXPECT_FALSE(plain.IsPlaying());
  EXPECT_FALSE(positional.IsPlaying());
  // Twice the sound's length, so a playback that had secretly carried on would have sent its
  // notice by now.
  StepSeconds(2.0);
  EXPECT_EQ(ends, 0);

  // The new voices get the players' settings, nothing more.
  const std::vector<std::string> lines = recorder.Lines();
  // Two settings for the plain player and three for the positional one, whose pan comes last. No
  // play line may appear, as the old playbacks are not resumed.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"SFXPlayer volume_db -12", "SFXPlayer pitch 0.75", "SFX2DPlayer volume_db -12",
                                      "SFX2DPlayer pitch 0.75"}));
  const AudioCall& pan = recorder.Calls().back();
  EXPECT_EQ(pan.What, AudioCall::Kind::Pan);
  EXPECT_EQ(pan.Value, -1.0);
  EXPECT_EQ(pan.Gain, positional.GetDistanceGain());

  plain.Play();
  // At pitch 0.75 the one-second sound takes 1 / 0.75 = 1.33 seconds. The end notice set before
  // the change of backend still works.
  StepSeconds(1.0 / 0.75);
  EXPECT_EQ(ends, 1);
}

// The OpenAL path itself, on the null driver (real time: it mixes nothing, but runs its clock).
class OpenAlNullOutputTest : public audio_test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    UseNullAudioDriver();
    // Accept is needed here because the null output would otherwise not count as a device. The
    // assertion stops the test before a null backend could be installed.
    auto backend = OpenAlBackend::Open(OpenAlBackend::NullOutput::Accept);
    ASSERT_NE(backend, nullptr);
    AudioSystem::SetBackend(std::move(backend));
  }

  // Updates the audio system with the real time that passes, until `done` or the timeout.
  static bool RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // Passes the measured time to Update, not the nominal 10 milliseconds, since a sleep can last
    // longer. The condition is checked before the timeout, so success on the last round still
    // counts. False means that time ran out.
    const auto start = Clock::now();
    auto last = start;
    while (!done()) {
      if (Clock::now() - start > std::chrono::duration<double>(timeoutSeconds)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const auto now = Clock::now();
      AudioSystem::Update(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    return true;
  }
};

TEST_F(OpenAlNullOutputTest, PlaysDecodedAndStreamedSoundsToTheirEnd) {
  auto shortSound = LoadTone("Audio/Sound/SFX/sfx_short_01.wav", FileKind::Wav, 0.3, 22050, 2);
  auto longSound = LoadTone("Audio/Music/song_01.ogg", FileKind::Ogg, 10.5, 22050, 2);
  ASSERT_TRUE(shortSound && longSound && longSound->IsStreamed());

  AudioPlayer plain("SFXPlayer");
  AudioPlayer2D positional("SFX2DPlayer");
  int plainEnds = 0, positionalEnds = 0;
  plain.SetOnFinished(nullptr, [&] { ++plainEnds; });
  positional.SetOnFinished(nullptr, [&] { ++positionalEnds; });
  positional.SetPosition({100, 540});

  plain.SetStream(shortSound);
  plain.SetVolumeDb(-6.0);
  plain.SetPitchScale(1.5);
  plain.Play();
  positional.SetStream(longSound);  // stereo, streamed, mixed down to mono to be placed
  // Starting near the end keeps the real-time wait short: half a second of the long sound is left,
  // and the short one takes 0.3 / 1.5 = 0.2 seconds.
  positional.Play(10.0);
  EXPECT_GE(positional.GetPlaybackPosition(), 10.0);
  EXPECT_TRUE(RunUntil([&] { return plainEnds == 1 && positionalEnds == 1; }, 10.0));
  EXPECT_FALSE(plain.IsPlaying());
  EXPECT_FALSE(positional.IsPlaying());

  // A streamed loop runs on past its end, from the start again.
  positional.SetLooping(true);
  positional.Play(10.2);
  // The playback starts at 10.2, so a position below 5 can only be seen after the loop has
  // wrapped.
  EXPECT_TRUE(RunUntil([&] { return positional.GetPlaybackPosition() < 5.0; }, 10.0));
  EXPECT_TRUE(positional.IsPlaying());

  // A decoded sound plays from a position.
  plain.SetLooping(true);
  plain.SetPitchScale(1.0);
  plain.Play(0.1);
  EXPECT_GE(plain.GetPlaybackPosition(), 0.1);
  // The sound is 0.3 seconds long and loops, so a position read straight after the start lies
  // between 0.1 and its length.
  EXPECT_LT(plain.GetPlaybackPosition(), 0.3);
  plain.SetPaused(true);
  const double paused = plain.GetPlaybackPosition();
  // Real time passes as well as frame time, because OpenAL runs on its own clock and the pause
  // must hold that too.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  AudioSystem::Update(0.05);
  EXPECT_DOUBLE_EQ(plain.GetPlaybackPosition(), paused);

  plain.Stop();
  positional.Stop();
  AudioSystem::Update(0.0);
  // The counts still stand at 1 from the first playbacks: neither the loops nor Stop add a notice.
  EXPECT_EQ(plainEnds, 1);
  EXPECT_EQ(positionalEnds, 1);
  EXPECT_EQ(CountLogLines("ERROR"), 0);
}

}  // namespace

namespace {

TEST_F(AudioSystemTest, AttachedTreeDrivesPlayersAndFollowsTheWindow) {
  auto tone = LoadTone("Audio/Sound/SFX/sfx_half.wav", FileKind::Wav, 0.5);
  ASSERT_TRUE(tone);
  platform::SceneTree tree;
  AudioSystem::AttachTo(tree);
  AudioPlayer player("SFXPlayer0");
  player.SetStream(tone);
  int ends = 0;
  platform::Object owner;
  player.SetOnFinished(&owner, [&ends] { ++ends; });
  player.Play(0.0);
  // 40 frames of 1/60 second make 0.67 seconds, enough to end the half-second sound. Nothing here
  // calls AudioSystem::Update directly, so the tree must do it.
  for (int i = 0; i < 40; ++i) tree.Step(1.0 / 60.0);
  EXPECT_EQ(ends, 1) << "the tree's frames advance the players";

  platform::Window::SetSize({1280, 720});
  EXPECT_EQ(AudioSystem::GetWindowSize(), (platform::Vec2{1280, 720}));
  // Restores the size, as the window is shared and later tests would otherwise start with the
  // smaller one.
  platform::Window::SetSize({1920, 1080});
}

}  // namespace
