#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A loaded sound (WAV, Ogg Vorbis or MP3), ready for any number of players at once. It has no
// playback state of its own: looping, position and volume belong to each player's playback.
// Short sounds are decoded whole at load; long ones (music, cinematic tracks) keep only their
// encoded bytes and are decoded a little at a time while they play.
class AudioStream {
 public:
  static constexpr double StreamAboveSeconds = 10.0;

  // Loads a file of the asset tree. Null when it is missing or cannot be decoded, has no sound
  // in it, or has more than two channels; the caller logs its own line.
  static std::shared_ptr<const AudioStream> Load(std::string_view assetPath);
  // The same from a file's bytes; `name` names the sound in logs and recordings.
  static std::shared_ptr<const AudioStream> FromBytes(std::string name, std::string bytes);

  const std::string& GetName() const { return Name; }
  double GetLength() const { return static_cast<double>(FrameCount) / SampleRate; }  // seconds
  int64_t GetFrameCount() const { return FrameCount; }
  int GetSampleRate() const { return SampleRate; }
  int GetChannels() const { return Channels; }
  bool IsStreamed() const { return Samples.empty(); }

  // The whole sound as interleaved 16-bit samples; empty when the sound is streamed.
  const std::vector<int16_t>& GetSamples() const { return Samples; }
  // The file's bytes, which a streamed sound decodes from while it plays.
  const std::shared_ptr<const std::string>& GetEncodedBytes() const { return Encoded; }

 private:
  AudioStream() = default;

  std::string Name;
  int64_t FrameCount = 0;
  int SampleRate = 0;
  int Channels = 0;
  std::vector<int16_t> Samples;
  std::shared_ptr<const std::string> Encoded;
};

}  // namespace platform
