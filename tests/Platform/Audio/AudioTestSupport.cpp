/*
 * Gives each audio test a private world and takes it down again. SetUp makes a temporary folder,
 * points the asset tree at it, captures log lines and hands a recording backend to the audio
 * system, keeping a plain pointer for inspection. LoadTone then sends a generated file through the
 * same asset path lookup the loader uses. Time moves when a test steps frames, and TearDown undoes
 * the global settings before it deletes the folder.
 */
#include "tests/Platform/Audio/AudioTestSupport.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"

namespace audio_test {

bool WriteTone(const std::string& path, FileKind kind, double seconds, int sampleRate, int channels) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  switch (kind) {
    case FileKind::Wav: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16; break;
    case FileKind::Ogg: info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS; break;
    case FileKind::Mp3: info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III; break;
  }
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  const auto frames = static_cast<sf_count_t>(std::llround(seconds * sampleRate));
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  // Samples are interleaved: in a stereo file frame 3 fills slots 6 and 7.
  for (sf_count_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    for (int c = 0; c < channels; ++c) {
      samples[i * channels + c] = static_cast<float>(0.5 * std::sin(2.0 * platform::Pi * (440.0 + 220.0 * c) * t));
    }
  }
  const bool bWritten = sf_writef_float(file, samples.data(), frames) == frames;
  // The close comes first in the condition so that the file is closed even after a short write,
  // and an error while finishing the file also counts as failure.
  return sf_close(file) == 0 && bWritten;
}

void AudioTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ranger-audio-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the string holds the real folder name
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  TreeRoot = pattern;
  platform::AssetTree::SetRootForTests(TreeRoot);
  platform::Log::SetEchoToStdout(false);
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  auto recording = std::make_unique<platform::RecordingBackend>();
  // The pointer is taken before the move, which leaves the unique_ptr empty. The audio system owns
  // the backend from then on.
  Recording = recording.get();
  platform::AudioSystem::SetBackend(std::move(recording));
  platform::AudioSystem::SetWindowSize({1920.0, 1080.0});
}

void AudioTest::TearDown() {
  platform::AudioSystem::SetBackend(nullptr);
  Recording = nullptr;
  platform::Log::SetCapture(false);
  platform::Log::SetEchoToStdout(true);
  platform::AssetTree::SetRootForTests("");
  // The error_code overload keeps a failed cleanup from throwing out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(TreeRoot, ignored);
}

std::string AudioTest::AssetFile(const std::string& assetPath) const {
  const std::filesystem::path file = std::filesystem::path(TreeRoot) / assetPath;
  std::filesystem::create_directories(file.parent_path());
  return file.string();
}

void AudioTest::WriteAsset(const std::string& assetPath, const std::string& bytes) const {
  std::ofstream(AssetFile(assetPath), std::ios::binary) << bytes;
}

std::shared_ptr<const platform::AudioStream> AudioTest::LoadTone(const std::string& assetPath, FileKind kind,
                                                                 double seconds, int sampleRate, int channels) {
  // EXPECT is used because ASSERT needs a function that returns void. After a failure the caller
  // may therefore receive a null stream.
  EXPECT_TRUE(WriteTone(AssetFile(assetPath), kind, seconds, sampleRate, channels)) << assetPath;
  auto stream = platform::AudioStream::Load(assetPath);
  EXPECT_NE(stream, nullptr) << assetPath;
  return stream;
}

void AudioTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    Tweens.Step(FrameDelta);
    platform::AudioSystem::Update(FrameDelta);
  }
}

// Rounds to the nearest whole frame, so 0.51 s (30.6 frames) becomes 31 steps and a quotient just
// under a whole number loses none.
void AudioTest::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / FrameDelta))); }

}  // namespace audio_test
