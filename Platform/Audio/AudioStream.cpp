/*
 * Turns the bytes of a sound file into a read-only AudioStream, or null when they are unusable.
 * The length decides whether the samples or the encoded bytes are kept.
 */
#include "Platform/Audio/AudioStream.h"

#include "Platform/Audio/SoundFile.h"
#include "Platform/Core/AssetTree.h"

namespace platform {

std::shared_ptr<const AudioStream> AudioStream::Load(std::string_view assetPath) {
  std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  if (!bytes) return nullptr;
  return FromBytes(std::string(assetPath), std::move(*bytes));
}

std::shared_ptr<const AudioStream> AudioStream::FromBytes(std::string name, std::string bytes) {
  auto encoded = std::make_shared<const std::string>(std::move(bytes));
  SoundFile file(encoded);
  if (!file.IsOpen() || file.GetFrameCount() <= 0 || file.GetSampleRate() <= 0) return nullptr;
  if (file.GetChannels() < 1 || file.GetChannels() > 2) return nullptr;

  std::shared_ptr<AudioStream> stream(new AudioStream());
  stream->Name = std::move(name);
  stream->FrameCount = file.GetFrameCount();
  stream->SampleRate = file.GetSampleRate();
  stream->Channels = file.GetChannels();
  // GetLength divides by the sample rate, so the checks above must come first. At 44100 Hz, 441000
  // frames are exactly 10 s and still decoded whole.
  if (stream->GetLength() > StreamAboveSeconds) {
    stream->Encoded = std::move(encoded);
    return stream;
  }
  // A file that decodes to fewer frames than its header promised is cut short, not padded.
  stream->FrameCount = file.Read(stream->FrameCount, stream->Samples);
  // Empty samples would make IsStreamed true with no encoded bytes to stream from.
  if (stream->FrameCount <= 0) return nullptr;
  return stream;
}

}  // namespace platform
