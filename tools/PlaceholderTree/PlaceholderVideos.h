#pragma once

#include <string>
#include <string_view>

#include "tools/PlaceholderTree/PlaceholderPictures.h"

// Placeholder cinematics: Theora clips showing the cinematic's name and a running clock, long
// enough for the cinematic's subtitle timetable, so that each plays to its natural end.
namespace PlaceholderTree {

inline constexpr double ClipSecondsAfterLastSubtitle = 3.0;
inline constexpr double ClipSecondsWithoutSubtitles = 5.0;

// The last entry of the cinematic's subtitle timetable plus a few seconds, or a few seconds.
double ClipSeconds(std::string_view CinematicName);

bool WriteCinematicClip(const std::string& File, std::string_view CinematicName, const LabelFont& Font);

}  // namespace PlaceholderTree
