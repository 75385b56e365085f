#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "tests/Platform/Display/GlTest.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace display_tests {
namespace {

using namespace platform;

// Four flat fields (blue, red, green and a warm grey), which move on by one field at each frame.
// The top band ends on a chroma block edge.
Image FieldPicture(int frame) {
  static constexpr std::array<std::array<uint8_t, 3>, 4> Fields = {{{30, 60, 220}, {220, 40, 40}, {40, 200, 70}, {160, 140, 120}}};
  Image picture(64, 48);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const int field = (x >= 32 ? 1 : 0) + (y >= 16 ? 2 : 0);
      const auto& colour = Fields[static_cast<size_t>((field + frame) % 4)];
      SetPixel(picture, x, y, colour[0], colour[1], colour[2]);
    }
  }
  return picture;
}

// Points inside each field, away from the edges that coding and chroma filtering soften.
const std::vector<std::pair<int, int>> FieldPoints = {{12, 6}, {52, 6}, {12, 36}, {52, 36}};

class GlVideoTest : public GlTest {
 protected:
  VideoRect* PlayVideo() {
    WriteAssetText("Assets/Videos/fields.ogv",
                   theora_clip::EncodeTheoraClip(2, {.Width = 64, .Height = 48, .Fps = 10, .Quality = 63,
                                                     .FramePicture = FieldPicture}));
    auto* video = Root().MakeChild<VideoRect>();
    video->SetSize({WindowWidth, WindowHeight});
    EXPECT_TRUE(video->Load("Assets/Videos/fields.ogv"));
    video->Play();
    return video;
  }

  // The GL picture matches the CPU conversion of the same frame.
  static void ExpectCpuColours(const Image& drawn, const VideoRect& video,
                               const std::vector<std::pair<int, int>>& points = FieldPoints) {
    const Image* converted = video.GetFrameTexture()->GetPixels();
    for (const auto& [x, y] : points) {
      const uint8_t* cpu = converted->PixelAt(x, y);
      EXPECT_TRUE(PixelNear(drawn, x, y, {cpu[0], cpu[1], cpu[2], 255}, 4)) << x << ", " << y;
    }
  }
};

TEST_F(GlVideoTest, ShaderConversionMatchesTheCpuConversion) {
  VideoRect* video = PlayVideo();
  const Image first = RenderWindow();
  ExpectCpuColours(first, *video);
  // The first field is blue: the chroma planes are not swapped or lost.
  const std::array<int, 4> blue = PixelOf(first, 12, 6);
  EXPECT_GT(blue[2], 200);
  EXPECT_LT(blue[0], 60);

  // The next frame is uploaded and drawn, not the first one again.
  StepSeconds(0.1);
  ASSERT_EQ(video->GetFrameIndex(), 1);
  const Image second = RenderWindow();
  ExpectCpuColours(second, *video);
  EXPECT_FALSE(PixelNear(second, 12, 6, blue, 30));
}

TEST_F(GlVideoTest, FramesComeBackAfterALostContext) {
  PlayVideo();
  const Image before = RenderWindow();
  const int uploads = Gl().GetVideoFrameUploadCount();
  RenderWindow();
  EXPECT_EQ(Gl().GetVideoFrameUploadCount(), uploads);  // a frame already shown is not sent again
  Gl().RecoverLostContext();
  const Image after = RenderWindow();
  EXPECT_GT(Gl().GetVideoFrameUploadCount(), uploads);
  EXPECT_EQ(before.Pixels, after.Pixels);
}

TEST_F(GlVideoTest, EffectProgramsDrawVideosToo) {
  VideoRect* video = PlayVideo();
  auto material = std::make_shared<Material>("Scripts/Shaders/Mask/rect_mask");
  material->SetFloat("StartX", 0.5);
  video->SetMaterial(material);
  Log::ClearCaptured();
  const Image frame = RenderWindow();
  EXPECT_FALSE(LogContains("does not compile"));
  ExpectCpuColours(frame, *video, {{12, 6}, {12, 36}});  // the left fields, which the mask keeps
  EXPECT_TRUE(PixelNear(frame, 52, 36, {0, 0, 0, 255}));
}

}  // namespace
}  // namespace display_tests
