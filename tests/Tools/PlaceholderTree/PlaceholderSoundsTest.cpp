/*
 * Writes placeholder sounds into a scratch folder and decodes them again to check length and
 * loudness, then checks that refused requests leave nothing behind. The fixture makes the folder
 * before a test and deletes it afterwards, even when an assertion ends the test early. A sound
 * goes from WriteTone to disk, is read whole into memory by Bytes, and reaches the decoder from
 * there.
 */
#include "tools/PlaceholderTree/PlaceholderSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Platform/Audio/SoundFile.h"

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;
namespace fs = std::filesystem;

class PlaceholderSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the folder's, so the check for an empty folder does not meet
    // sounds written by another test of this fixture.
    Folder = fs::temp_directory_path() / ("placeholder-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  static std::shared_ptr<const std::string> Bytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return std::make_shared<const std::string>(Out.str());
  }

  fs::path Folder;
};

// Every kind in the format its name says, read back by the game's own decoder: as long as asked
// (MP3 adds its encoder's padding) and quiet.
TEST_F(PlaceholderSoundsTest, EachFormatIsReadBackByTheGamesDecoderAtItsLengthAndQuiet) {
  struct Case {
    const char* Name;
    SoundKind Kind;
    double Seconds;
  };
  for (const Case& Each : {Case{"sfx_door_unlock_05.wav", SoundKind::Effect, EffectSeconds},
                           Case{"ambience_forest_01.ogg", SoundKind::Ambience, AmbienceSeconds},
                           Case{"TZ_ch1_homescreensong.mp3", SoundKind::Music, MusicSeconds},
                           Case{"cinematic_02.mp3", SoundKind::CinematicTrack, 75.0}}) {
    const fs::path File = Folder / Each.Name;
    ASSERT_TRUE(WriteTone(File.string(), Each.Kind, Each.Seconds)) << Each.Name;
    EXPECT_FALSE(fs::exists(File.string() + ".partial"));
    platform::SoundFile Sound(Bytes(File));
    ASSERT_TRUE(Sound.IsOpen()) << Each.Name;
    const double Seconds = static_cast<double>(Sound.GetFrameCount()) / Sound.GetSampleRate();
    EXPECT_NEAR(Seconds, Each.Seconds, 0.1) << Each.Name;
    std::vector<int16_t> Samples;
    Sound.Read(Sound.GetFrameCount(), Samples);
    ASSERT_FALSE(Samples.empty());
    // Compared by magnitude, since a trough can be deeper than the peaks are high: of -900 and
    // 700, the loudest is -900. The assertion above has to come first, as an empty list has no
    // element to read here.
    const auto Loudest = *std::max_element(Samples.begin(), Samples.end(),
                                           [](int16_t A, int16_t B) { return std::abs(A) < std::abs(B); });
    EXPECT_GT(std::abs(Loudest), 300) << Each.Name << " is not silent";
    // 32767 / 5 is 6553 in whole numbers, so together with the line above the peak must lie
    // between 301 and 6552.
    EXPECT_LT(std::abs(Loudest), 32767 / 5) << Each.Name << " is quiet";
  }
}

TEST_F(PlaceholderSoundsTest, AnUnknownFormatOrAnUnwritableFolderWritesNothing) {
  EXPECT_FALSE(WriteTone((Folder / "sound.flac").string(), SoundKind::Effect, EffectSeconds));
  EXPECT_FALSE(WriteTone((Folder / "missing" / "sound.wav").string(), SoundKind::Effect, EffectSeconds));
  EXPECT_FALSE(WriteTone((Folder / "sound.wav").string(), SoundKind::Effect, 0.0));
  // Looking at the folder itself also catches a leftover under another name, such as a partial
  // file.
  EXPECT_TRUE(fs::is_empty(Folder));
}

}  // namespace
}  // namespace placeholder_tests
