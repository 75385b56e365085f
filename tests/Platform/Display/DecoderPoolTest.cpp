/*
 * Checks that a submitted picture is handed over exactly once, whether a worker or the asking
 * thread decodes it. The first tests submit bytes to a local pool and redeem the tickets through
 * static calls, which work even after that pool is gone. The fixture tests keep a pool alive and
 * go through Texture::Load and ImageNode, where a picture's size is known from its header before
 * its pixels are decoded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Display/Image/DecoderPool.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {
namespace {

using platform::DecoderPool;
using platform::Image;
using platform::Texture;

// PNG bytes of a picture whose pixels tell its index apart.
std::string PngBytes(int width, int height, uint8_t index) {
  // The process id keeps test processes that run side by side apart. Calls within one process
  // reuse the same path, so they must not overlap.
  const std::string path = std::filesystem::temp_directory_path() / ("decoder-pool-" + std::to_string(getpid()) + ".png");
  Image picture = SolidImage(width, height, index, 255 - index, 7, 200);
  // The last pixel differs from the rest, so checking it shows that the picture was decoded to its
  // end.
  SetPixel(picture, width - 1, height - 1, 1, 2, 3, 4);
  EXPECT_TRUE(platform::ImageCodec::SavePngFile(picture, path));
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The value is asserted
// first because the checks after it dereference the picture.
void ExpectPicture(const std::optional<Image>& image, int width, int height, uint8_t index) {
  ASSERT_TRUE(image.has_value()) << int(index);
  ASSERT_EQ(image->Width, width);
  ASSERT_EQ(image->Height, height);
  EXPECT_EQ(image->PixelAt(0, 0)[0], index);
  EXPECT_EQ(image->PixelAt(0, 0)[3], 200);
  EXPECT_EQ(image->PixelAt(width - 1, height - 1)[2], 3);
}

TEST(DecoderPoolTest, EachResultIsHandedOverOnceWhateverThreadDecodedIt) {
  DecoderPool pool(3);
  EXPECT_EQ(DecoderPool::Current(), &pool);
  std::vector<DecoderPool::Ticket> jobs;
  // Size and colour both follow from the index, so results swapped between tickets are noticed:
  // index 23 is 28 x 6 with red 23.
  for (int index = 0; index < 24; ++index) jobs.push_back(pool.Submit(PngBytes(5 + index, 3 + index % 4, index)));
  const DecoderPool::Ticket broken = pool.Submit("not a picture");
  // Taken in reverse, so some are still queued and decode on this thread.
  for (int index = 23; index >= 0; --index) {
    ExpectPicture(DecoderPool::Take(jobs[index]), 5 + index, 3 + index % 4, static_cast<uint8_t>(index));
    EXPECT_TRUE(DecoderPool::IsFinished(jobs[index]));
    // Taking moves the picture out but leaves the job finished, so a second take finds nothing.
    EXPECT_FALSE(DecoderPool::Take(jobs[index]).has_value());
  }
  // Bytes that do not decode give the same empty answer as a null ticket.
  EXPECT_FALSE(DecoderPool::Take(broken).has_value());
  EXPECT_FALSE(DecoderPool::Take(nullptr).has_value());
}

TEST(DecoderPoolTest, WithoutWorkersJobsWaitUntilTheirOwnerWaitsForThem) {
  DecoderPool pool(0);
  const DecoderPool::Ticket job = pool.Submit(PngBytes(7, 5, 3));
  const DecoderPool::Ticket broken = pool.Submit("not a picture");
  // With no workers nothing can have started the job, so this check does not depend on timing.
  EXPECT_FALSE(DecoderPool::IsFinished(job));
  // Nobody else would decode them: waiting does it here, however short the wait.
  EXPECT_TRUE(DecoderPool::WaitFor(job, std::chrono::microseconds(0)));
  EXPECT_TRUE(DecoderPool::WaitFor(broken, std::chrono::microseconds(0)));
  EXPECT_FALSE(DecoderPool::IsFinished(nullptr) || DecoderPool::WaitFor(nullptr, std::chrono::microseconds(0)));
  ExpectPicture(DecoderPool::Take(job), 7, 5, 3);
  EXPECT_FALSE(DecoderPool::Take(broken).has_value());
}

TEST(DecoderPoolTest, JobsOutliveThePoolAndDroppedJobsAreSkipped) {
  const std::string bytes = PngBytes(64, 64, 9);
  std::vector<DecoderPool::Ticket> kept;
  {
    // The inner scope ends the pools before the kept tickets are taken. They go in reverse order,
    // the second pool first, and Current() is null afterwards.
    DecoderPool pool(2);
    for (int index = 0; index < 40; ++index) {
      // A ticket that is not moved into the list dies at the end of its loop turn, which is how 20
      // of the 40 jobs lose their owner.
      DecoderPool::Ticket job = pool.Submit(bytes);
      if (index % 2 == 0) kept.push_back(std::move(job));  // the others are dropped at once
    }
    // A second pool does not take over the first one's place.
    DecoderPool other(1);
    EXPECT_EQ(DecoderPool::Current(), &pool);
  }
  EXPECT_EQ(DecoderPool::Current(), nullptr);
  // The workers are joined; what they did not reach decodes here.
  for (const DecoderPool::Ticket& job : kept) ExpectPicture(DecoderPool::Take(job), 64, 64, 9);
}

TEST(DecoderPoolTest, PngSizeReadsOnlyAWellFormedHeader) {
  const std::string png = PngBytes(300, 17, 1);
  const auto size = platform::ImageCodec::PngSize(png);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, (platform::Vec2i{300, 17}));
  std::string zeroWidth = png;
  // A PNG holds its width in bytes 16 to 19, high byte first, after the 8-byte signature and the
  // length and name of the header chunk. The height follows in bytes 20 to 23.
  zeroWidth.replace(16, 4, std::string(4, '\0'));
  std::string huge = png;
  // 0x7fffffff is the largest width the PNG format itself permits, and it must still be refused.
  huge.replace(16, 4, "\x7f\xff\xff\xff");
  // 23 bytes end one short of the height. In the last case the PNG is whole but its signature does
  // not stand at the start.
  for (const std::string& bad : {png.substr(0, 23), zeroWidth, huge, std::string("GIF89a") + png}) {
    EXPECT_FALSE(platform::ImageCodec::PngSize(bad).has_value()) << bad.size();
  }
}

class DecoderPoolTextureTest : public DisplayTest {
 protected:
  // As a member the pool exists before SetUp runs and until after TearDown, so it spans the whole
  // test.
  DecoderPool Pool{2};
};

TEST_F(DecoderPoolTextureTest, SizeAtOnceAndPixelsWhenAskedFor) {
  WriteAssetPng("Assets/a.png", SolidImage(6, 4, 10, 20, 30));
  const auto texture = Texture::Load("Assets/a.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetSize(), platform::Vec2(6, 4));
  // A second load of the same path answers the same object, not an equal copy.
  EXPECT_EQ(Texture::Load("Assets/a.png"), texture);
  const Image* pixels = texture->GetPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(texture->IsDecoded());
  EXPECT_EQ(pixels->PixelAt(5, 3)[1], 20);
  // Once uploaded and dropped, the pixels are read again from the file as before.
  texture->DropPixelsIfReloadable();
  ASSERT_NE(texture->GetPixels(), nullptr);
  EXPECT_EQ(texture->GetPixels()->PixelAt(0, 0)[2], 30);
  EXPECT_TRUE(platform::Log::Captured().empty()) << LogText();
}

TEST_F(DecoderPoolTextureTest, ABodyThatDoesNotDecodeIsOneLogLineAndDrawsNothing) {
  WriteAssetPng("Assets/whole.png", SolidImage(8, 8, 1, 1, 1));
  std::ifstream file(AssetFolder() + "/Assets/whole.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The signature and the header chunk take 33 bytes, so a cut at 40 keeps the size readable but
  // loses the pixel data.
  WriteAssetText("Assets/cut.png", png.substr(0, 40));
  WriteAssetText("Assets/plain.txt.png", "not a picture");

  const auto cut = Texture::Load("Assets/cut.png");
  ASSERT_NE(cut, nullptr);  // the header gave its size
  EXPECT_EQ(cut->GetSize(), platform::Vec2(8, 8));
  EXPECT_EQ(cut->GetPixels(), nullptr);
  // Asking again must not log again: the failure is reported once for the texture.
  EXPECT_EQ(cut->GetPixels(), nullptr);
  EXPECT_EQ(platform::Log::Captured().size(), 1u) << LogText();
  EXPECT_TRUE(LogContains("ERROR: Can't load image Assets/cut.png"));

  // No PNG header: decoded (and refused) at once, as without a pool.
  EXPECT_EQ(Texture::Load("Assets/plain.txt.png"), nullptr);
  EXPECT_EQ(Texture::Load("Assets/none.png"), nullptr);
  // One line came from the cut picture, and one each from the text file and the absent file.
  EXPECT_EQ(platform::Log::Captured().size(), 3u) << LogText();
}

TEST_F(DecoderPoolTextureTest, NodesFreedBeforeTheirPicturesDecode) {
  for (int index = 0; index < 12; ++index) {
    WriteAssetPng("Assets/p" + std::to_string(index) + ".png", SolidImage(256, 128, index, 0, 0));
  }
  for (int round = 0; round < 3; ++round) {
    auto* level = Root().MakeChild<platform::Node>("Level");
    for (int index = 0; index < 12; ++index) {
      ASSERT_TRUE(level->MakeChild<platform::ImageNode>()->LoadTexture("Assets/p" + std::to_string(index) + ".png"));
    }
    // Nothing has asked for pixels yet, so decodes may still be queued or running when the nodes
    // go. Later rounds load the same twelve files again.
    level->QueueFree();
    StepFrames(1);
  }
  EXPECT_TRUE(platform::Log::Captured().empty()) << LogText();
}

}  // namespace
}  // namespace display_tests
