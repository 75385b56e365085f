#pragma once

#include <string>
#include <string_view>

// Placeholder sounds: short, quiet tones, one pitch per kind, in the format the file name says
// ("wav", "ogg" or "mp3"), which the game's decoder reads. No music: a steady tone at most.
namespace PlaceholderTree {

enum class SoundKind {
  Effect,          // a short blip
  Ambience,        // a soft hum that loops without a seam
  Music,           // a steady tone of a few seconds, so a song ends and the next one follows
  CinematicTrack,  // a tick at every second of its cinematic, as its clock shows them
};

inline constexpr double EffectSeconds = 0.25;
inline constexpr double AmbienceSeconds = 3.0;
inline constexpr double MusicSeconds = 4.0;

// False (nothing left behind) when the format is unknown or the file cannot be written.
bool WriteTone(const std::string& File, SoundKind Kind, double Seconds);

}  // namespace PlaceholderTree
