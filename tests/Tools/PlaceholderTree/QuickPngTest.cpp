/*
 * Saves a small picture as a PNG, reads it back through the game's image codec and compares every
 * byte, then checks that an empty picture is refused.
 */
#include "tools/PlaceholderTree/QuickPng.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace placeholder_tests {
namespace {

namespace fs = std::filesystem;

TEST(QuickPngTest, ThePictureReadsBackExactlyAndAnEmptyOneIsRefused) {
  platform::Image Picture(7, 3);
  // The cast wraps at 256, so byte 7 is 259 - 256 = 3 and neighbouring bytes always differ.
  for (size_t Index = 0; Index < Picture.Pixels.size(); ++Index) Picture.Pixels[Index] = static_cast<uint8_t>(Index * 37);
  const fs::path File = fs::temp_directory_path() / ("quick-png-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(PlaceholderTree::SaveQuickPng(Picture, File.string()));
  const auto Read = platform::ImageCodec::LoadFile(File.string());
  fs::remove(File);
  ASSERT_TRUE(Read.has_value());
  EXPECT_EQ(Read->Width, 7);
  EXPECT_EQ(Read->Height, 3);
  EXPECT_EQ(Read->Pixels, Picture.Pixels);
  // The same path is used again after its file was removed, so a file found there could only come
  // from this refused save.
  EXPECT_FALSE(PlaceholderTree::SaveQuickPng(platform::Image(), File.string()));
  EXPECT_FALSE(fs::exists(File));
}

}  // namespace
}  // namespace placeholder_tests
