/*
 * Turns a cinematic's name into a short Theora clip whose length comes from its subtitle
 * timetable. The encoder gets its pictures through a callback, which draws a new one only when the
 * clock's second changes. The encoded clip comes back as one string and takes its final file name
 * by a rename.
 */
#include "tools/PlaceholderTree/PlaceholderVideos.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Scripts/Scene/InGameUI/CinematicSubtitles.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace PlaceholderTree {

namespace {

// Modest: the game stretches the clip over the screen, and only the words need to read.
constexpr int ClipWidth = 480;
// Theora codes blocks of 16 pixels, so the height is 17 * 16 = 272; the picture itself is 480 x
// 270, exactly 16:9.
constexpr int ClipHeight = 272;
constexpr int ClipPictureHeight = 270;
constexpr int ClipFps = 5;

std::string ClockText(int Seconds, int Total) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%d:%02d / %d:%02d", Seconds / 60, Seconds % 60, Total / 60, Total % 60);
  return Text;
}

// One frame of the clip at a whole second: the name above, the clock below.
platform::Image ClipFrame(std::string_view CinematicName, int Second, int TotalSeconds, const LabelFont& Font) {
  platform::Image Frame(ClipWidth, ClipHeight);
  const Rgb Ground{0.10, 0.12, 0.20};
  Fill(Frame, {0, 0, ClipWidth, ClipHeight}, Ground);
  Outline(Frame, {0, 0, ClipWidth, ClipPictureHeight}, 4, {0.35, 0.40, 0.60});
  DrawWords(Frame, WordsOfName(CinematicName), {16, 40, ClipWidth - 32, 90}, 48, Font);
  DrawWords(Frame, {ClockText(Second, TotalSeconds)}, {16, 150, ClipWidth - 32, 70}, 40, Font);
  return Frame;
}

}  // namespace

// The last entry counts by its start: 42.0 gives 45.0 seconds. The cinematic's audio track takes
// its length from here too, so both stay equal.
double ClipSeconds(std::string_view CinematicName) {
  const CinematicSubtitles& Subtitles = CinematicSubtitleTable::Find(CinematicName);
  if (Subtitles.Entries.empty()) return ClipSecondsWithoutSubtitles;
  return Subtitles.Entries.back().Start + ClipSecondsAfterLastSubtitle;
}

bool WriteCinematicClip(const std::string& File, std::string_view CinematicName, const LabelFont& Font) {
  const double Seconds = ClipSeconds(CinematicName);
  // Rounded up for the clock's total only: 12.5 seconds make 63 frames, the last showing 0:12 /
  // 0:13.
  const int TotalSeconds = static_cast<int>(std::ceil(Seconds));
  const int Frames = static_cast<int>(std::lround(Seconds * ClipFps));
  // The clock changes once a second: each second's frame is drawn once.
  int DrawnSecond = -1;
  platform::Image Drawn;
  theora_clip::TheoraClipShape Shape;
  Shape.Width = ClipWidth;
  Shape.Height = ClipHeight;
  Shape.PictureHeight = ClipPictureHeight;
  Shape.Fps = ClipFps;
  Shape.FramePicture = [&](int Frame) {
    const int Second = Frame / ClipFps;
    if (Second != DrawnSecond) {
      Drawn = ClipFrame(CinematicName, Second, TotalSeconds, Font);
      DrawnSecond = Second;
    }
    return Drawn;
  };
  const std::string Clip = theora_clip::EncodeTheoraClip(Frames, Shape);
  if (Clip.empty()) return false;
  const std::string Partial = File + ".partial";
  {
    std::ofstream Out(Partial, std::ios::binary);
    Out << Clip;
    // A failed write leaves the partial file behind and File untouched.
    if (!Out.flush()) return false;
  }
  std::error_code Error;
  std::filesystem::rename(Partial, File, Error);
  return !Error;
}

}  // namespace PlaceholderTree
