/*
 * Checks what AudioStream makes of a file and that StreamDecoder reproduces the same sound piece
 * by piece. Load either decodes a short file whole into samples, keeps a long one encoded for
 * streaming, or returns null for something it cannot play. For a streamed sound, a StreamDecoder
 * hands out chunks through Next from the position left by the previous call or by Seek.
 * WholeDecode supplies the reference those chunks are compared with. Frame counts are per channel,
 * while sample vectors are interleaved, so stereo offsets are doubled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/SoundFile.h"
#include "Platform/Audio/StreamDecoder.h"
#include "Platform/Core/AssetTree.h"
#include "tests/Platform/Audio/AudioTestSupport.h"

namespace {

using audio_test::FileKind;
using platform::AudioStream;
using platform::StreamDecoder;

using AudioStreamTest = audio_test::AudioTest;

struct DecodeCase {
  const char* Path;
  FileKind Kind;
  double Seconds;
  int SampleRate;
  int Channels;
};

// Tells a real decode from a buffer of silence or near silence: one sample beyond about a quarter
// of the 16-bit range is enough. std::abs works on int here, so even -32768 has a valid absolute
// value.
bool HasSound(const std::vector<int16_t>& samples) {
  return std::any_of(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > 8000; });
}

TEST_F(AudioStreamTest, EachKindDecodesWithItsLength) {
  const DecodeCase cases[] = {
      {"Audio/Sound/SFX/sfx_door_carunlock_01.wav", FileKind::Wav, 0.5, 22050, 1},
      {"Audio/Sound/SFX/sfx_stereo_01.wav", FileKind::Wav, 1.25, 44100, 2},
      {"Audio/Sound/Ambience/ambience_birds_02.ogg", FileKind::Ogg, 1.5, 44100, 2},
      {"Audio/Sound/SFX/sfx_click_01.ogg", FileKind::Ogg, 0.2, 22050, 1},
      {"Audio/Sound/SFX/sfx_misc_01.mp3", FileKind::Mp3, 0.75, 44100, 1},
      {"Audio/Sound/SFX/sfx_misc_02.mp3", FileKind::Mp3, 2.0, 22050, 2},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.Path);
    auto stream = LoadTone(c.Path, c.Kind, c.Seconds, c.SampleRate, c.Channels);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetName(), c.Path);
    // Lengths are compared with a millisecond of slack, while the sample count must match the
    // reported frame count exactly: 55125 stereo frames mean 110250 samples.
    EXPECT_NEAR(stream->GetLength(), c.Seconds, 1e-3);
    EXPECT_EQ(stream->GetSampleRate(), c.SampleRate);
    EXPECT_EQ(stream->GetChannels(), c.Channels);
    EXPECT_FALSE(stream->IsStreamed());
    EXPECT_EQ(stream->GetSamples().size(), static_cast<size_t>(stream->GetFrameCount() * c.Channels));
    EXPECT_TRUE(HasSound(stream->GetSamples()));
  }
}

TEST_F(AudioStreamTest, FilesThatAreNoSoundLoadAsNull) {
  WriteAsset("Audio/Sound/SFX/text.ogg", "this is not a sound file at all, only text");
  WriteAsset("Audio/Sound/SFX/empty.wav", "");
  // A well-formed file with no frames in it is refused just like a damaged one.
  ASSERT_TRUE(audio_test::WriteTone(AssetFile("Audio/Sound/SFX/silent.wav"), FileKind::Wav, 0.0, 22050, 1));
  ASSERT_TRUE(audio_test::WriteTone(AssetFile("Audio/Sound/SFX/full.wav"), FileKind::Wav, 0.5, 22050, 1));
  const std::string whole = *platform::AssetTree::ReadBytes("Audio/Sound/SFX/full.wav");
  // The first 44 bytes are a plain WAV header, which still announces half a second of sound with
  // none of its data behind it.
  WriteAsset("Audio/Sound/SFX/header_only.wav", whole.substr(0, 44));
  // Six channels; mono and stereo are the layouts that load in these tests.
  ASSERT_TRUE(audio_test::WriteTone(AssetFile("Audio/Sound/SFX/surround.wav"), FileKind::Wav, 0.5, 22050, 6));

  // Besides the bad files, the list holds a path that does not exist, a directory, and a path that
  // climbs out of the asset tree.
  const char* paths[] = {
      "Audio/Sound/SFX/missing.ogg",     "Audio/Sound/SFX/text.ogg",     "Audio/Sound/SFX/empty.wav",
      "Audio/Sound/SFX/silent.wav",      "Audio/Sound/SFX/header_only.wav", "Audio/Sound/SFX/surround.wav",
      "Audio/Sound/SFX",                 "../outside.wav",
  };
  for (const char* path : paths) EXPECT_EQ(AudioStream::Load(path), nullptr) << path;
  // The uncut file loads, so header_only.wav fails because of the cut and not because of how the
  // file was written.
  EXPECT_NE(AudioStream::Load("Audio/Sound/SFX/full.wav"), nullptr);
}

TEST_F(AudioStreamTest, LongFilesStreamAndShortOnesDecodeWhole) {
  auto cinematic = LoadTone("Audio/Cinematic/cinematic_01.mp3", FileKind::Mp3, 12.0);
  auto song = LoadTone("Audio/Music/song.ogg", FileKind::Ogg, 10.5);
  auto shortSound = LoadTone("Audio/Sound/SFX/nine_seconds.wav", FileKind::Wav, 9.0);
  ASSERT_TRUE(cinematic && song && shortSound);

  // The choice goes by length: 10.5 seconds is streamed and 9 is not. A streamed sound has no
  // decoded samples but must still know its length.
  EXPECT_TRUE(cinematic->IsStreamed());
  EXPECT_TRUE(cinematic->GetSamples().empty());
  EXPECT_NEAR(cinematic->GetLength(), 12.0, 1e-3);
  EXPECT_TRUE(song->IsStreamed());
  EXPECT_NEAR(song->GetLength(), 10.5, 1e-3);
  EXPECT_FALSE(shortSound->IsStreamed());
}

// The decoder's chunks must add up to exactly the whole decode: same samples, no gap, no overlap.
std::vector<int16_t> WholeDecode(const AudioStream& stream) {
  platform::SoundFile file(stream.GetEncodedBytes());
  std::vector<int16_t> samples;
  // Asks for every frame in a single read, so no chunk boundary can affect the reference.
  file.Read(file.GetFrameCount(), samples);
  return samples;
}

TEST_F(AudioStreamTest, StreamChunksAddUpToTheWholeSoundAndWrapWhenLooping) {
  auto stream = LoadTone("Audio/Music/long.wav", FileKind::Wav, 10.5, 8000, 2);
  ASSERT_TRUE(stream && stream->IsStreamed());
  const std::vector<int16_t> whole = WholeDecode(*stream);
  ASSERT_EQ(whole.size(), static_cast<size_t>(stream->GetFrameCount() * 2));

  StreamDecoder decoder(*stream, false);
  ASSERT_TRUE(decoder.IsOpen());
  StreamDecoder::Chunk chunk;
  std::vector<int16_t> joined;
  int64_t expectedStart = 0;
  // 10.5 seconds at 8000 Hz are 84000 frames, or 28 chunks of 3000. Each chunk must start where
  // the one before it stopped, and Next returns false once nothing is left.
  while (decoder.Next(3000, false, chunk)) {
    EXPECT_EQ(chunk.StartFrame, expectedStart);
    EXPECT_LE(chunk.FrameCount, 3000);
    joined.insert(joined.end(), chunk.Samples.begin(), chunk.Samples.end());
    expectedStart += chunk.FrameCount;
  }
  EXPECT_EQ(expectedStart, stream->GetFrameCount());
  EXPECT_EQ(joined, whole);
  EXPECT_FALSE(decoder.Next(3000, false, chunk)) << "a one-shot stream stays ended";

  // Looping: the last chunk ends exactly at the end, the next one starts over at frame 0.
  ASSERT_TRUE(decoder.Seek(stream->GetFrameCount() - 100));
  ASSERT_TRUE(decoder.Next(3000, true, chunk));
  // A chunk never spans the loop point: 3000 frames were asked for, but only the 100 before the
  // end come back.
  EXPECT_EQ(chunk.FrameCount, 100);
  ASSERT_TRUE(decoder.Next(3000, true, chunk));
  EXPECT_EQ(chunk.StartFrame, 0);
  EXPECT_TRUE(std::equal(chunk.Samples.begin(), chunk.Samples.end(), whole.begin()));

  // Playing from a position seeks there.
  ASSERT_TRUE(decoder.Seek(40000));
  ASSERT_TRUE(decoder.Next(500, false, chunk));
  EXPECT_EQ(chunk.StartFrame, 40000);
  // Frame 40000 of a stereo sound begins at sample 80000 of the interleaved reference.
  EXPECT_TRUE(std::equal(chunk.Samples.begin(), chunk.Samples.end(), whole.begin() + 80000));
  // A position past the end is refused.
  EXPECT_FALSE(decoder.Seek(stream->GetFrameCount() + 1));
}

TEST_F(AudioStreamTest, StreamOfPositionalPlayerIsMixedDownToMono) {
  auto stream = LoadTone("Audio/Music/long.wav", FileKind::Wav, 10.5, 8000, 2);
  ASSERT_TRUE(stream);
  const std::vector<int16_t> whole = WholeDecode(*stream);
  // The second argument asks for the mix to a single channel, which a sound needs in order to be
  // placed left or right.
  StreamDecoder decoder(*stream, true);
  EXPECT_EQ(decoder.GetChannels(), 1);
  StreamDecoder::Chunk chunk;
  ASSERT_TRUE(decoder.Next(1000, false, chunk));
  ASSERT_EQ(chunk.Samples.size(), 1000u);
  for (size_t i = 0; i < 1000; ++i) {
    // Each mono sample is the mean of a left and right pair. The sum is made in int, so two loud
    // samples cannot overflow, and the division drops the fraction towards zero: 3 and 4 give 3,
    // -3 and -4 give -3.
    EXPECT_EQ(chunk.Samples[i], (whole[2 * i] + whole[2 * i + 1]) / 2) << i;
  }
}

TEST_F(AudioStreamTest, StreamedMp3CoversItsWholeLength) {
  auto stream = LoadTone("Audio/Cinematic/cinematic_02.mp3", FileKind::Mp3, 11.0);
  ASSERT_TRUE(stream && stream->IsStreamed());
  StreamDecoder decoder(*stream, false);
  StreamDecoder::Chunk chunk;
  int64_t frames = 0;
  bool bHeard = false;
  while (decoder.Next(11025, false, chunk)) {
    frames += chunk.FrameCount;
    bHeard = bHeard || HasSound(chunk.Samples);
  }
  // The frame count reported at load must equal what decoding really delivers, or playback would
  // end early or run past the sound.
  EXPECT_EQ(frames, stream->GetFrameCount());
  EXPECT_TRUE(bHeard);
  ASSERT_TRUE(decoder.Seek(5 * 22050));
  ASSERT_TRUE(decoder.Next(100, false, chunk));
  // Seeking in compressed data must land on the exact frame asked for, not on a nearby packet
  // boundary.
  EXPECT_EQ(chunk.StartFrame, 5 * 22050);
}

}  // namespace
