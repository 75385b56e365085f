/*
 * Synthesises a mono tone sample by sample and encodes it through libsndfile in the format chosen
 * from the file name. WriteTone asks ToneAt for each sample's value, scales it to 16 bits and
 * writes the buffer to a partial file. Only a complete, closed file takes the final name.
 */
#include "tools/PlaceholderTree/PlaceholderSounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace PlaceholderTree {

namespace {

constexpr int SampleRate = 22050;

int FormatOf(std::string_view File) {
  if (File.ends_with(".wav")) return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (File.ends_with(".ogg")) return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (File.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  return 0;
}

// One sample of the kind's tone at a time in seconds, between -1 and 1.
double ToneAt(SoundKind Kind, double Time, double Seconds) {
  const auto Sine = [Time](double Hertz) { return std::sin(2.0 * std::numbers::pi * Hertz * Time); };
  switch (Kind) {
    case SoundKind::Effect:
      // The decay leaves about 3% of the level after 0.25 seconds (exp(-3.5)), so the blip ends
      // near silence.
      return 0.12 * Sine(880.0) * std::exp(-Time * 14.0);
    case SoundKind::Ambience:
      // Whole cycles of both the tone and its slow swell in the loop's length: no seam.
      return 0.03 * Sine(220.0) * (0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * Time / Seconds));
    case SoundKind::Music: {
      // Ramps up over the first 0.3 seconds and down over the last: in a 4 second tone, 0.15 and
      // 3.85 both give 0.5.
      const double Fade = std::min({1.0, Time / 0.3, (Seconds - Time) / 0.3});
      return 0.06 * Sine(330.0) * std::max(0.0, Fade);
    }
    case SoundKind::CinematicTrack: {
      const double IntoSecond = Time - std::floor(Time);
      return IntoSecond < 0.06 ? 0.08 * Sine(660.0) : 0.0;
    }
  }
  return 0.0;
}

}  // namespace

bool WriteTone(const std::string& File, SoundKind Kind, double Seconds) {
  SF_INFO Info{};
  Info.samplerate = SampleRate;
  Info.channels = 1;
  Info.format = FormatOf(File);
  if (Info.format == 0 || Seconds <= 0.0) return false;
  // The suffix is added after FormatOf has read the name, since no format matches ".partial".
  const std::string Partial = File + ".partial";
  SNDFILE* Sound = sf_open(Partial.c_str(), SFM_WRITE, &Info);
  if (Sound == nullptr) return false;
  // 0.25 seconds gives 5512.5, rounded to 5513 samples.
  const auto Frames = static_cast<size_t>(std::lround(Seconds * SampleRate));
  std::vector<int16_t> Samples(Frames);
  for (size_t Frame = 0; Frame < Frames; ++Frame) {
    const double Time = static_cast<double>(Frame) / SampleRate;
    Samples[Frame] = static_cast<int16_t>(std::lround(std::clamp(ToneAt(Kind, Time, Seconds), -1.0, 1.0) * 32767.0));
  }
  const bool bWritten = sf_write_short(Sound, Samples.data(), static_cast<sf_count_t>(Frames)) ==
                        static_cast<sf_count_t>(Frames);
  // Closed even after a short write, so the handle is released before the partial file is removed.
  const bool bClosed = sf_close(Sound) == 0;
  std::error_code Error;
  // Whole or not at all: a game started meanwhile never reads half a file.
  if (bWritten && bClosed) std::filesystem::rename(Partial, File, Error);
  if (!bWritten || !bClosed || Error) {
    std::filesystem::remove(Partial, Error);
    return false;
  }
  return true;
}

}  // namespace PlaceholderTree
