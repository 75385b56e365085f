/*
 * Holds the subtitle timetables by cinematic name and answers them by reference;
 * CinematicUI::LoadCinematic copies the entries and steps through them with a timer.
 */
#include "Scripts/Scene/InGameUI/CinematicSubtitles.h"

#include <map>

namespace {

using CinematicSubtitleTable::EndKey;
using CinematicSubtitleTable::NoHideTime;

// Built at the first call and kept until the program ends, so references given out by Find stay
// valid; std::less<> lets Find search by string_view without building a string.
const std::map<std::string, CinematicSubtitles, std::less<>>& Timetables() {
  static const std::map<std::string, CinematicSubtitles, std::less<>> Table = {
      {"cinematic_02",
       {{{43.0, NoHideTime, "SUBTITLE_1", "center"},
         {49.5, NoHideTime, "SUBTITLE_2", "center"},
         {57.0, NoHideTime, "SUBTITLE_3", "center"},
         {64.0, 5.5, "SUBTITLE_4", "center"},
         {72.0, NoHideTime, EndKey, "center"}},
        false,
        std::nullopt}},
      {"cinematic_03",
       {{{4.5, 5.0, "SUBTITLE_5", "left"}, {11.0, NoHideTime, EndKey, "left"}},
        true,
        SubtitleStyle{50, 1.0, std::nullopt}}},
      {"cinematic_05",
       {{{83.0, 8.0, "TOBECONTINUED", "center"}, {93.0, NoHideTime, EndKey, "center"}},
        true,
        SubtitleStyle{50, 1.5, "center"}}},
  };
  return Table;
}

}  // namespace

const CinematicSubtitles& CinematicSubtitleTable::Find(std::string_view CinematicName) {
  // Static because a reference to it is returned.
  static const CinematicSubtitles None;
  const auto Found = Timetables().find(CinematicName);
  return Found == Timetables().end() ? None : Found->second;
}
