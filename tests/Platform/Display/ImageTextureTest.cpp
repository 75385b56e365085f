/*
 * These tests pin down the pixel operations of Image, the PNG round trip through the user's
 * folder, and how a Texture loads, drops and replaces its pixels. The pictures are a few pixels
 * wide, so each expected value can be worked out by hand. Pixels are four bytes with alpha last,
 * which is why index 3 tells filled from empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Core/Log.h"

#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Image/Texture.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using platform::Image;
using platform::ImageCodec::LoadUserPng;
using platform::ImageCodec::SaveUserPng;
using platform::Texture;

class ImageTextureTest : public DisplayTest {};

TEST_F(ImageTextureTest, CopyRegionFillsWhatLiesOutsideWithZero) {
  Image source = SolidImage(4, 3, 10, 20, 30, 255);
  // A corner of another colour shows where the source origin lands in the copy.
  SetPixel(source, 0, 0, 200, 0, 0);
  // Reaches one pixel beyond every edge.
  const Image copy = source.CopyRegion(-1, -1, 6, 5);
  ASSERT_EQ(copy.Width, 6);
  ASSERT_EQ(copy.Height, 5);
  // Rows 0 and 4 of the copy stand for source rows -1 and 3, just above and below the three real
  // ones.
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(copy.PixelAt(x, 0)[3], 0) << x;
    EXPECT_EQ(copy.PixelAt(x, 4)[3], 0) << x;
  }
  for (int y = 0; y < 5; ++y) {
    // The bytes are added as ints, so the sum is zero only if red and alpha both are.
    EXPECT_EQ(copy.PixelAt(0, y)[0] + copy.PixelAt(0, y)[3], 0) << y;
    EXPECT_EQ(copy.PixelAt(5, y)[3], 0) << y;
  }
  // Starting at -1 shifts everything by one: source (0, 0) is found at (1, 1), and source (1, 1)
  // at (2, 2).
  EXPECT_EQ(copy.PixelAt(1, 1)[0], 200);
  EXPECT_EQ(copy.PixelAt(2, 2)[1], 20);

  // Entirely outside: all zero, but of the asked size.
  const Image outside = source.CopyRegion(10, 10, 3, 2);
  EXPECT_EQ(outside.Width, 3);
  EXPECT_EQ(std::count(outside.Pixels.begin(), outside.Pixels.end(), 0), 3 * 2 * 4);
}

TEST_F(ImageTextureTest, BilinearHalvingAveragesEachBlock) {
  Image source(4, 2);
  // Left block black and white columns, right block all 100.
  for (int y = 0; y < 2; ++y) {
    SetPixel(source, 0, y, 0, 0, 0);
    SetPixel(source, 1, y, 255, 255, 255);
    SetPixel(source, 2, y, 100, 100, 100);
    SetPixel(source, 3, y, 100, 100, 100);
  }
  const Image half = source.ScaledBilinear(2, 1);
  ASSERT_EQ(half.Width, 2);
  ASSERT_EQ(half.Height, 1);
  // Two black and two white pixels average (0 + 255 + 0 + 255) / 4 = 127.5, so rounding either way
  // passes.
  EXPECT_NEAR(half.PixelAt(0, 0)[0], 128, 1);
  // Exact, since any bleeding from the left block would move it off 100.
  EXPECT_EQ(half.PixelAt(1, 0)[0], 100);
  // A zero target width gives an empty image.
  EXPECT_TRUE(source.ScaledBilinear(0, 5).IsEmpty());
}

TEST_F(ImageTextureTest, FlipRowsReversesRowOrder) {
  Image image(1, 3);
  // Of three rows the outer two change places and the middle one stays.
  SetPixel(image, 0, 0, 1, 0, 0);
  SetPixel(image, 0, 2, 3, 0, 0);
  image.FlipRows();
  EXPECT_EQ(image.PixelAt(0, 0)[0], 3);
  EXPECT_EQ(image.PixelAt(0, 2)[0], 1);
}

TEST_F(ImageTextureTest, UserPngRoundTripAndUnsafePathsAreRefused) {
  Image image = SolidImage(3, 2, 1, 2, 3, 4);
  // Four different channel values in the last pixel reveal swapped channels. The low alpha of the
  // others would reveal premultiplied colours, as 3 * 4 / 255 rounds to 0.
  SetPixel(image, 2, 1, 250, 251, 252, 253);
  ASSERT_TRUE(SaveUserPng(image, "Screenshot-abc.png"));
  const std::optional<Image> back = LoadUserPng("Screenshot-abc.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Pixels, image.Pixels);

  // One name climbs out of the folder, one is absolute and one holds a backslash; saving reports
  // each refusal by returning false.
  for (const char* bad : {"../escape.png", "/tmp/absolute.png", "a\\b.png"}) {
    EXPECT_FALSE(SaveUserPng(image, bad)) << bad;
  }
  EXPECT_FALSE(LoadUserPng("missing.png").has_value());

  const auto texture = Texture::LoadUserPng("Screenshot-abc.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetSize(), platform::Vec2(3, 2));
  EXPECT_EQ(Texture::LoadUserPng("missing.png"), nullptr);
}

TEST_F(ImageTextureTest, AssetTextureKnowsItsSizeWithoutAGpu) {
  // Unequal sides would expose a swapped width and height.
  WriteAssetPng("Assets/UI/button.png", SolidImage(37, 11, 255, 0, 0));
  const auto texture = Texture::Load("Assets/UI/button.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 37);
  EXPECT_EQ(texture->GetHeight(), 11);
  // Loads of one path share the texture.
  EXPECT_EQ(Texture::Load("Assets/UI/button.png"), texture);
}

TEST_F(ImageTextureTest, MissingOrBrokenAssetGivesNullAndOneLogLine) {
  EXPECT_EQ(Texture::Load("Assets/UI/none.png"), nullptr);
  WriteAssetText("Assets/UI/broken.png", "not a picture");
  EXPECT_EQ(Texture::Load("Assets/UI/broken.png"), nullptr);
  // One line for each of the two failures; an extra line fails the test as well.
  EXPECT_EQ(platform::Log::Captured().size(), 2u) << LogText();
  EXPECT_TRUE(LogContains("Assets/UI/none.png"));
}

TEST_F(ImageTextureTest, DroppedPixelsAreReadAgainFromTheAsset) {
  WriteAssetPng("Assets/a.png", SolidImage(2, 2, 9, 8, 7));
  const auto texture = Texture::Load("Assets/a.png");
  ASSERT_NE(texture, nullptr);
  texture->DropPixelsIfReloadable();
  EXPECT_FALSE(texture->HasPixelsInMemory());
  // GetPixels brings the dropped pixels back on demand, so the caller still gets a picture.
  const Image* pixels = texture->GetPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->PixelAt(1, 1)[0], 9);

  // Pictures made in memory have no file to go back to: they keep their pixels.
  const auto made = Texture::FromImage(SolidImage(1, 1, 5, 5, 5));
  made->DropPixelsIfReloadable();
  EXPECT_TRUE(made->HasPixelsInMemory());
}

TEST_F(ImageTextureTest, ReplacingPixelsChangesSizeAndRevision) {
  const auto texture = Texture::FromImage(SolidImage(2, 2, 0, 0, 0));
  const uint64_t before = texture->GetRevision();
  texture->SetImage(SolidImage(5, 3, 1, 1, 1));
  EXPECT_EQ(texture->GetSize(), platform::Vec2(5, 3));
  // Only a rise is required, not a step of one.
  EXPECT_GT(texture->GetRevision(), before);
}

}  // namespace
}  // namespace display_tests
