/*
 * Checks how long a cinematic's placeholder clip is meant to last, then writes one clip and
 * decodes it to its end. ClipSeconds links the two tests: the first compares it with the subtitle
 * table, the second compares the frames really decoded with it.
 */
#include "tools/PlaceholderTree/PlaceholderVideos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Platform/Display/Video/TheoraStream.h"
#include "Scripts/Scene/InGameUI/CinematicSubtitles.h"
#include "Scripts/Scene/InGameUI/CinematicTable.h"

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;
namespace fs = std::filesystem;

TEST(PlaceholderVideosTest, AClipOutlastsItsCinematicsLastSubtitleOrLastsAFewSeconds) {
  for (const std::string_view Name : CinematicTable::Names()) {
    const CinematicSubtitles& Subtitles = CinematicSubtitleTable::Find(Name);
    if (Subtitles.Entries.empty()) {
      EXPECT_DOUBLE_EQ(ClipSeconds(Name), ClipSecondsWithoutSubtitles) << Name;
    } else {
      EXPECT_DOUBLE_EQ(ClipSeconds(Name), Subtitles.Entries.back().Start + ClipSecondsAfterLastSubtitle) << Name;
    }
  }
  // The comparisons above follow the subtitle table wherever it goes; this fixed figure fails if
  // the table or the constants shift the result.
  EXPECT_DOUBLE_EQ(ClipSeconds("cinematic_05"), 96.0);
}

TEST(PlaceholderVideosTest, TheClipDecodesForItsWholeLengthAndItsFramesChange) {
  const fs::path File = fs::temp_directory_path() / ("placeholder-clip-" + std::to_string(::getpid()) + ".ogv");
  LabelFont Font;
  ASSERT_TRUE(WriteCinematicClip(File.string(), "cinematic_03", Font));
  std::ifstream In(File, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << In.rdbuf();
  // The whole clip is in memory by now, so the file can go before the later assertions, which may
  // end the test early.
  fs::remove(File);
  auto Clip = platform::TheoraStream::Open(std::make_shared<const std::string>(Bytes.str()));
  ASSERT_NE(Clip, nullptr);
  EXPECT_EQ(Clip->GetWidth(), 480);
  EXPECT_EQ(Clip->GetHeight(), 270);
  ASSERT_TRUE(Clip->DecodeNextFrame());
  const platform::Image First = Clip->ConvertFrame();
  // Starts at 1 because the first frame is decoded before the loop.
  int Frames = 1;
  platform::Image Last;
  while (Clip->DecodeNextFrame()) {
    ++Frames;
    Last = Clip->ConvertFrame();
  }
  EXPECT_NEAR(Frames / Clip->GetFrameRate(), ClipSeconds("cinematic_03"), 0.25);
  // The running clock: the first and the last frame differ.
  ASSERT_EQ(Last.Pixels.size(), First.Pixels.size());
  EXPECT_NE(Last.Pixels, First.Pixels);
}

}  // namespace
}  // namespace placeholder_tests
