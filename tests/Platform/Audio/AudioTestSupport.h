#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Tween.h"

namespace audio_test {

enum class FileKind { Wav, Ogg, Mp3 };

// Writes a tone of `seconds` to a file with libsndfile itself (the left channel 440 Hz, the right
// one 660 Hz). False when libsndfile cannot write that kind.
bool WriteTone(const std::string& path, FileKind kind, double seconds, int sampleRate, int channels);

// A private asset tree, the recording backend, captured log lines and a 1920 x 1080 window.
class AudioTest : public ::testing::Test {
 protected:
  static constexpr double FrameDelta = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  platform::RecordingBackend& Recorder() { return *Recording; }
  // The asset path's file in the private tree (folders made as needed).
  std::string AssetFile(const std::string& assetPath) const;
  void WriteAsset(const std::string& assetPath, const std::string& bytes) const;
  // Writes a tone into the tree and loads it back.
  std::shared_ptr<const platform::AudioStream> LoadTone(const std::string& assetPath, FileKind kind, double seconds,
                                                        int sampleRate = 22050, int channels = 1);

  // Frames of 1/60 s, as the frame loop runs them: tweens step, then the audio system.
  void StepFrames(int frames);
  void StepSeconds(double seconds);

  platform::TweenEngine Tweens;

 private:
  std::string TreeRoot;
  platform::RecordingBackend* Recording = nullptr;
};

}  // namespace audio_test
