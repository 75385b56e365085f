#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/RecordingBackend.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Support/HeadlessTest.h"

class AudioComponent;

namespace sound_test {

// Writes a quiet mono 16-bit WAV of `seconds` with libsndfile.
void WriteWav(const std::string& path, double seconds, int sampleRate = 8000);

// The headless harness with sound: a private asset tree, the recording backend, a 1920 x 1080
// window, the audio system stepped with every frame, a seeded random source, and a level that
// holds only a screen manager, so each test attaches the controllers it needs.
class SoundTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A sound file (WAV bytes under any name) at an asset path such as "Audio/Sound/SFX/x.wav".
  void AddSound(const std::string& assetPath, double seconds);
  void WriteAsset(const std::string& assetPath, const std::string& bytes);

  template <class T>
  T& AddManager(std::unique_ptr<T> manager) {
    return *LevelNode->ManagerNode->AddChild(std::move(manager));
  }

  BaseLevel& Level() { return *LevelNode; }
  ScreenManager& Screen() { return *ScreenNode; }
  platform::RecordingBackend& Recorder() { return *Recording; }

  // The recorded calls of one component's player, as text ("SFXPlayer play ... from 0").
  std::vector<std::string> LinesOf(const AudioComponent* player) const;
  // Only its "play" calls.
  std::vector<std::string> PlaysOf(const AudioComponent* player) const;
  size_t CountLog(const std::string& fragment) const;

  // A play call with the time it was made at, counted from the start of CollectPlays.
  struct TimedPlay {
    double Time = 0.0;
    std::string Line;
    const platform::Object* Player = nullptr;
    double VolumeDb = 0.0;  // the player's last volume before the play
  };
  // Steps frame by frame for `seconds` and answers the play calls recorded from call index
  // `firstCall` on; calls made before the first frame count at time 0.
  std::vector<TimedPlay> CollectPlays(size_t firstCall, double seconds);

 private:
  std::string AssetRoot;
  platform::RecordingBackend* Recording = nullptr;
  BaseLevel* LevelNode = nullptr;
  ScreenManager* ScreenNode = nullptr;
};

}  // namespace sound_test
