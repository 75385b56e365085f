/*
 * Builds the sound environment around each test and turns the recorded audio calls into text and
 * timed plays. Setup goes from the temporary asset folder to the backend, then to the level and
 * its screen manager, as each stage relies on the one before. The recording backend belongs to the
 * audio system; the fixture keeps a plain pointer to it, valid until teardown replaces the
 * backend. Frames stepped by a test also advance the audio system through a listener on the level.
 */
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Audio/AudioComponent.h"

namespace sound_test {

namespace {

class SoundTestLevel : public BaseLevel {
 public:
  // Keeps the base level from loading its own managers, so a test starts with just those it
  // attaches.
  SoundTestLevel() { bShouldParentClassLoadManagers = false; }
};

}  // namespace

void WriteWav(const std::string& path, double seconds, int sampleRate) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << path;
  // Rounded rather than cut off, so 0.25 s at 8000 Hz gives exactly 2000 frames.
  const auto frames = static_cast<sf_count_t>(std::llround(seconds * sampleRate));
  std::vector<short> samples(static_cast<size_t>(frames));
  // A sawtooth repeating every 16 frames, 0 to 15 * 64 = 960, which is quiet against the 16-bit
  // peak of 32767.
  for (sf_count_t i = 0; i < frames; ++i) samples[i] = static_cast<short>((i % 16) * 64);
  EXPECT_EQ(sf_writef_short(file, samples.data(), frames), frames);
  EXPECT_EQ(sf_close(file), 0);
}

void SoundTest::SetUp() {
  HeadlessTest::SetUp();
  std::string pattern = (std::filesystem::temp_directory_path() / "ranger-sound-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
  // holds the real folder name.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  AssetRoot = pattern;
  platform::AssetTree::SetRootForTests(AssetRoot);
  auto recording = std::make_unique<platform::RecordingBackend>();
  // Taken before the move below hands the backend over.
  Recording = recording.get();
  platform::AudioSystem::SetBackend(std::move(recording));
  platform::AudioSystem::SetWindowSize({1920.0, 1080.0});
  // A fixed seed makes random choices repeat from run to run.
  platform::Random::SeedGlobal(20260101);

  platform::SceneTree::RegisterLevel("Test/SoundLevel", [] { return std::make_unique<SoundTestLevel>(); });
  ASSERT_TRUE(Tree().SetLevelNow("Test/SoundLevel"));
  LevelNode = dynamic_cast<BaseLevel*>(Tree().GetLevel());
  ASSERT_NE(LevelNode, nullptr);
  // The frame loop's audio step, as the game runs it: after tweens and processing.
  Tree().AddFrameListener(LevelNode, [](double delta) { platform::AudioSystem::Update(delta); });
  // AddManager goes through LevelNode, so the level has to be in place by now.
  ScreenNode = &AddManager(std::make_unique<ScreenManager>(true));
  LevelNode->ScreenManagerNode = ScreenNode;
  ScreenNode->UpdateScreen({1920.0, 1080.0});
  // Drops what setup logged, so log checks see only the test's own lines.
  platform::Log::ClearCaptured();
}

void SoundTest::TearDown() {
  // The base teardown runs while the backend and asset root are still set; both are reset
  // afterwards.
  HeadlessTest::TearDown();
  platform::AudioSystem::SetBackend(nullptr);
  Recording = nullptr;
  platform::AssetTree::SetRootForTests("");
  std::error_code ignored;
  // The error code overload keeps a failed deletion from throwing.
  std::filesystem::remove_all(AssetRoot, ignored);
}

void SoundTest::AddSound(const std::string& assetPath, double seconds) {
  const std::filesystem::path file = std::filesystem::path(AssetRoot) / assetPath;
  std::filesystem::create_directories(file.parent_path());
  WriteWav(file.string(), seconds);
}

void SoundTest::WriteAsset(const std::string& assetPath, const std::string& bytes) {
  const std::filesystem::path file = std::filesystem::path(AssetRoot) / assetPath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> SoundTest::LinesOf(const AudioComponent* player) const {
  std::vector<std::string> lines;
  for (const platform::AudioCall& call : Recording->CallsOf(player->AudioPlayer.get())) {
    lines.push_back(call.ToString());
  }
  return lines;
}

std::vector<std::string> SoundTest::PlaysOf(const AudioComponent* player) const {
  std::vector<std::string> lines;
  for (const platform::AudioCall& call : Recording->CallsOf(player->AudioPlayer.get())) {
    if (call.What == platform::AudioCall::Kind::Play) lines.push_back(call.ToString());
  }
  return lines;
}

size_t SoundTest::CountLog(const std::string& fragment) const {
  size_t count = 0;
  // A line counts once, however often it contains the fragment.
  for (const std::string& line : platform::Log::Captured()) count += line.find(fragment) != std::string::npos;
  return count;
}

std::vector<SoundTest::TimedPlay> SoundTest::CollectPlays(size_t firstCall, double seconds) {
  std::vector<TimedPlay> plays;
  // Shared by successive collect calls, so a recorded call is looked at once and gets the time of
  // the frame that produced it.
  size_t next = firstCall;
  const auto collect = [&](double time) {
    const std::vector<platform::AudioCall>& calls = Recording->Calls();
    for (; next < calls.size(); ++next) {
      if (calls[next].What != platform::AudioCall::Kind::Play) continue;
      TimedPlay play{time, calls[next].ToString(), calls[next].Player, 0.0};
      // Walks back from the play to the same player's latest volume call, even past firstCall, as
      // the volume may have been set before the mark. Without one, the volume stays 0 dB.
      for (size_t back = next; back-- > 0;) {
        if (calls[back].Player == play.Player && calls[back].What == platform::AudioCall::Kind::VolumeDb) {
          play.VolumeDb = calls[back].Value;
          break;
        }
      }
      plays.push_back(play);
    }
  };
  collect(0.0);
  // Rounding guards against a quotient just under a whole number: 2 s must give 120 frames, not
  // 119.
  const int frames = static_cast<int>(std::lround(seconds / FrameDelta));
  for (int frame = 1; frame <= frames; ++frame) {
    StepFrames(1);
    collect(frame * FrameDelta);
  }
  return plays;
}

}  // namespace sound_test
