#pragma once

#include <string>
#include <vector>

#include "Platform/Audio/SilentBackend.h"

namespace platform {

// One call a player made on its voice, or the natural end of a sound.
struct AudioCall {
  enum class Kind { Play, Stop, Pause, Resume, Looping, VolumeDb, Pitch, Pan, End };

  const Object* Player = nullptr;  // identity of the player; compare, never dereference
  std::string PlayerName;
  Kind What = Kind::Play;
  std::string Sound;    // Play: the sound's name
  double Value = 0.0;   // Play: start second; VolumeDb: dB; Pitch: scale; Pan: pan
  double Gain = 1.0;    // Pan: distance gain
  bool bLoop = false;   // Play, Looping

  // "MusicPlayer play Audio/Music/song.mp3 from 0 loop", "SFXPlayer volume_db -2.36", ...
  std::string ToString() const;
};

// The silent backend that also writes down every call, so tests can assert the game's sound
// behaviour exactly. Time is kept as in the silent backend, with the frame clock.
class RecordingBackend : public SilentBackend {
 public:
  std::unique_ptr<AudioVoice> CreateVoice(const VoiceInfo& info) override;

  const std::vector<AudioCall>& Calls() const { return Log; }
  std::vector<AudioCall> CallsOf(const Object* player) const;
  std::vector<std::string> Lines() const;  // ToString of every call, in order
  void ClearCalls() { Log.clear(); }

 private:
  std::vector<AudioCall> Log;
};

}  // namespace platform
