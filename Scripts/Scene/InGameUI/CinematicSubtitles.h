#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a cinematic's subtitle timetable.
struct SubtitleEntry {
  // Seconds from the start of the cinematic.
  double Start;
  // Seconds until the line fades out by itself; NoHideTime keeps it until the next line.
  double HideAfter;
  // A translation key, or EndKey, which clears the subtitle and ends the timetable.
  std::string Key;
  // "center" or "left".
  std::string Alignment;
};

// How a cinematic's subtitles look. These stay in force for the later cinematics of the level
// until another cinematic sets them.
struct SubtitleStyle {
  // The text component's size value (a smaller value gives larger letters).
  int TextSize;
  double FadeTime;
  // "bottom" or "center"; none keeps the band in force.
  std::optional<std::string> Band;
};

struct CinematicSubtitles {
  std::vector<SubtitleEntry> Entries;
  // Shown whatever the player's subtitle setting says (the lines are part of the story).
  bool bAlwaysShown = false;
  std::optional<SubtitleStyle> Style;
};

namespace CinematicSubtitleTable {

inline constexpr double NoHideTime = -1.0;
inline constexpr const char* EndKey = "end";

// Empty for a cinematic without subtitles and for any other name.
const CinematicSubtitles& Find(std::string_view CinematicName);

}  // namespace CinematicSubtitleTable
