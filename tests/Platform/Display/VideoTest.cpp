#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "Platform/Display/Video/VideoDecodeThread.h"
#include "tests/Platform/Display/DisplayTest.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace display_tests {
namespace {

using namespace platform;

// Luma of frame i of the test video: each frame a flat grey of its own.
int FrameLuma(int frame) { return 40 + 9 * frame; }

// A tiny Ogg Theora file: 32 x 32 pixels at the given rate, `frames` flat grey frames.
std::string EncodeVideo(int frames, int fps) {
  return theora_clip::EncodeTheoraClip(frames, {.Width = 32,
                                               .Height = 32,
                                               .Fps = fps,
                                               .Quality = 48,
                                               .KeyframeGranuleShift = 3,
                                               .FrameLuma = FrameLuma});
}

// The grey the shown frame has (the luma turned to RGB by the studio-range conversion).
int ShownGrey(const VideoRect& video) {
  const auto texture = video.GetFrameTexture();
  if (!texture) return -1;
  return texture->GetPixels()->PixelAt(16, 16)[0];
}
int ExpectedGrey(int frame) { return static_cast<int>((FrameLuma(frame) - 16) * 255.0 / 219.0 + 0.5); }

class VideoTest : public DisplayTest {
 protected:
  VideoRect* MakeVideo(int frames, int fps) {
    WriteAssetText("Assets/Video/clip.ogv", EncodeVideo(frames, fps));
    auto* video = Root().MakeChild<VideoRect>("Video_");
    video->SetSize({320, 180});
    video->SetOnFinished([this] { ++Finished; });
    EXPECT_TRUE(video->Load("Assets/Video/clip.ogv"));
    return video;
  }
  int Finished = 0;
};

TEST_F(VideoTest, PlaysEachFrameOnTimeAndEndsWithOneNotice) {
  VideoRect* video = MakeVideo(10, 10);  // 1.0 s
  EXPECT_FALSE(video->IsPlaying());       // loading does not start it
  StepFrames(3);
  EXPECT_EQ(video->GetFrameIndex(), -1);

  video->Play();
  EXPECT_TRUE(video->IsPlaying());
  EXPECT_EQ(video->GetFrameIndex(), 0);
  EXPECT_NEAR(ShownGrey(*video), ExpectedGrey(0), 3);
  // On the 1/60 s clock frame n shows from n/10 s on.
  StepSeconds(0.25);
  EXPECT_NEAR(video->GetStreamPosition(), 0.25, 1e-9);
  EXPECT_EQ(video->GetFrameIndex(), 2);
  EXPECT_NEAR(ShownGrey(*video), ExpectedGrey(2), 3);
  StepSeconds(0.5);
  EXPECT_EQ(video->GetFrameIndex(), 7);
  EXPECT_NEAR(ShownGrey(*video), ExpectedGrey(7), 3);
  EXPECT_EQ(Finished, 0);

  StepSeconds(0.24);  // 0.99 s: the last frame still shows
  EXPECT_TRUE(video->IsPlaying());
  EXPECT_EQ(video->GetFrameIndex(), 9);
  StepSeconds(0.05);
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_EQ(Finished, 1);
  StepSeconds(1.0);
  EXPECT_EQ(Finished, 1);
}

TEST_F(VideoTest, ALongFrameSkipsFramesInsteadOfSlowingTheClock) {
  VideoRect* video = MakeVideo(10, 10);
  video->Play();
  Loop().StepFixed(0.55);
  EXPECT_EQ(video->GetFrameIndex(), 5);
  EXPECT_NEAR(ShownGrey(*video), ExpectedGrey(5), 3);
  EXPECT_DOUBLE_EQ(video->GetStreamPosition(), 0.55);
}

TEST_F(VideoTest, ALateStreamSkipsToTheLastDueKeyFrame) {
  // Key frames at least every 8 frames (granule shift 3).
  auto stream = TheoraStream::Open(std::make_shared<const std::string>(EncodeVideo(20, 10)));
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(stream->DecodeUntil(1));
  ASSERT_TRUE(stream->DecodeUntil(13));
  EXPECT_EQ(stream->GetFrameIndex(), 13);
  EXPECT_GT(stream->GetSkippedFrameCount(), 0);
  EXPECT_NEAR(stream->ConvertFrame().PixelAt(16, 16)[0], ExpectedGrey(13), 3);
  EXPECT_FALSE(stream->DecodeUntil(25));  // past the end
  EXPECT_EQ(stream->GetFrameIndex(), 19);
}

// The bytes of a frame's visible luma, to compare pictures exactly.
std::vector<uint8_t> LumaOf(const VideoPlanes& planes) {
  std::vector<uint8_t> luma;
  for (int y = 0; y < planes.PictureHeight; ++y) {
    const uint8_t* row = planes.Luma.Data + static_cast<ptrdiff_t>(planes.PictureY + y) * planes.Luma.Stride;
    luma.insert(luma.end(), row + planes.PictureX, row + planes.PictureX + planes.PictureWidth);
  }
  return luma;
}

TEST(VideoDecodeThreadTest, EachFrameDueIsTheFrameADecodeOnTheGameThreadGives) {
  const auto bytes = std::make_shared<const std::string>(EncodeVideo(20, 10));
  // Steps of a playback: in order, late by a frame or by more than a key frame's spacing, and
  // due past the end of the 20 frames.
  const std::vector<std::vector<int64_t>> playbacks = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      {0, 2, 3, 13, 14, 19},
      {0, 25, 26},
  };
  for (const std::vector<int64_t>& dues : playbacks) {
    SCOPED_TRACE(testing::PrintToString(dues));
    VideoDecodeThread worker(bytes);
    auto here = TheoraStream::Open(bytes);
    ASSERT_NE(here, nullptr);
    int64_t shown = -1;
    for (int64_t due : dues) {
      VideoDecodeThread::Taken taken = worker.TakeDue(due);
      const bool bHereHasMore = here->DecodeUntil(due);
      EXPECT_EQ(taken.bEnded, !bHereHasMore) << due;
      if (taken.Frame) shown = taken.Frame->Index;
      EXPECT_EQ(shown, here->GetFrameIndex()) << due;
      if (taken.Frame) {
        EXPECT_EQ(LumaOf(taken.Frame->Planes), LumaOf(here->GetPlanes())) << due;
        EXPECT_NEAR(taken.Frame->Planes.ToImage().PixelAt(16, 16)[0], ExpectedGrey(static_cast<int>(shown)), 3);
        worker.GiveBack(std::move(taken.Frame));
      }
      EXPECT_TRUE(taken.Failure.empty());
    }
  }
}

TEST(VideoDecodeThreadTest, AStreamThatDoesNotDecodeEndsWithItsReason) {
  VideoDecodeThread worker(std::make_shared<const std::string>("OggS but not really a video"));
  for (int64_t due : {0, 1}) {
    VideoDecodeThread::Taken taken = worker.TakeDue(due);
    EXPECT_EQ(taken.Frame, nullptr);
    EXPECT_TRUE(taken.bEnded);
    EXPECT_FALSE(taken.Failure.empty());
  }
}

TEST(VideoDecodeThreadTest, TearingDownAPlaybackAtAnyPointJoinsItsWorker) {
  const auto bytes = std::make_shared<const std::string>(EncodeVideo(20, 10));
  // Gone at once (the worker still opening the stream), with a full queue ahead, after a late
  // jump, and after the end.
  for (const std::vector<int64_t>& dues : std::vector<std::vector<int64_t>>{{}, {0}, {0, 15}, {0, 25}}) {
    SCOPED_TRACE(testing::PrintToString(dues));
    auto worker = std::make_unique<VideoDecodeThread>(bytes);
    std::unique_ptr<DecodedVideoFrame> kept;
    for (int64_t due : dues) kept = worker->TakeDue(due).Frame;
    worker.reset();
    // A frame taken outlives its worker.
    if (kept) {
      EXPECT_NEAR(kept->Planes.ToImage().PixelAt(16, 16)[0], ExpectedGrey(static_cast<int>(kept->Index)), 3);
    }
  }
}

TEST_F(VideoTest, ANodeFreedMidPlaybackTakesItsWorkerWithIt) {
  VideoRect* video = MakeVideo(30, 10);
  video->Play();
  StepSeconds(0.5);
  ASSERT_TRUE(video->IsPlaying());
  const Ref<VideoRect> handle(video);
  video->QueueFree();
  StepFrames(1);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(Finished, 0);
}

TEST_F(VideoTest, StopGivesNoNoticeAndPlayStartsAgain) {
  VideoRect* video = MakeVideo(6, 10);
  video->Play();
  StepSeconds(0.3);
  video->Stop();
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_EQ(video->GetStreamPosition(), 0.0);
  StepSeconds(2.0);
  EXPECT_EQ(Finished, 0);

  video->Play();
  EXPECT_EQ(video->GetFrameIndex(), 0);
  StepSeconds(0.7);
  EXPECT_EQ(Finished, 1);
}

TEST_F(VideoTest, FramesStretchOverTheRectangle) {
  VideoRect* video = MakeVideo(2, 10);
  RecordingCanvas canvas;
  DrawCanvasTree(Root(), canvas);
  EXPECT_TRUE(canvas.GetCommands().empty());  // nothing before the first frame
  video->Play();
  DrawCanvasTree(Root(), canvas);
  ASSERT_EQ(canvas.GetCommands().size(), 1u);
  EXPECT_EQ(canvas.GetCommands()[0].What, RecordingCanvas::Kind::Video);
  EXPECT_EQ(canvas.GetCommands()[0].TargetRect, Rect2({0, 0}, {320, 180}));
  EXPECT_EQ(canvas.GetCommands()[0].DrawnVideo->GetSize(), Vec2(32, 32));
}

TEST_F(VideoTest, UnreadableFilesAreRefusedAndPlayAsAnEmptyVideo) {
  WriteAssetText("Assets/Video/junk.ogv", "OggS but not really a video");
  // Cut short inside the headers.
  WriteAssetText("Assets/Video/cut.ogv", EncodeVideo(3, 10).substr(0, 60));
  for (const char* path : {"Assets/Video/none.ogv", "Assets/Video/junk.ogv", "Assets/Video/cut.ogv"}) {
    SCOPED_TRACE(path);
    auto* video = Root().MakeChild<VideoRect>();
    video->SetOnFinished([this] { ++Finished; });
    Log::ClearCaptured();
    EXPECT_FALSE(video->Load(path));
    EXPECT_FALSE(video->HasStream());
    // Whoever waits for the end is told on the next frame, and the load's line is the only one.
    video->Play();
    EXPECT_EQ(Finished, 0);
    StepFrames(1);
    EXPECT_EQ(Finished, 1);
    EXPECT_FALSE(video->IsPlaying());
    StepSeconds(1.0);
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Log::Captured(), std::vector<std::string>{"ERROR: Can't load video " + std::string(path)});
    Finished = 0;
  }

  // A good file after a bad one plays normally.
  VideoRect* video = MakeVideo(3, 10);
  video->Play();
  StepSeconds(0.2);
  EXPECT_TRUE(video->IsPlaying());
  EXPECT_EQ(Finished, 0);
}

TEST_F(VideoTest, APlayerNeverGivenAFileDoesNotPlay) {
  auto* video = Root().MakeChild<VideoRect>();
  video->SetOnFinished([this] { ++Finished; });
  Log::ClearCaptured();
  video->Play();
  StepFrames(2);
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_EQ(Finished, 0);
  EXPECT_EQ(Log::Captured(), std::vector<std::string>{"ERROR: Video stream is null"});
}

TEST_F(VideoTest, DamagedDataNeverCrashesTheReader) {
  std::string bytes = EncodeVideo(8, 10);
  for (int round = 0; round < 40; ++round) {
    std::string damaged = bytes;
    for (size_t i = 200 + round * 7; i < damaged.size(); i += 97 + round) damaged[i] ^= static_cast<char>(0x5a + round);
    auto stream = TheoraStream::Open(std::make_shared<const std::string>(damaged));
    if (!stream) continue;
    for (int frame = 0; frame < 20 && stream->DecodeNextFrame(); ++frame) stream->ConvertFrame();
  }
  // Cut after the headers and a few frames.
  const std::string longer = EncodeVideo(40, 10);
  const std::string headersOnly = EncodeVideo(0, 10);
  auto truncated = TheoraStream::Open(std::make_shared<const std::string>(
      longer.substr(0, headersOnly.size() + (longer.size() - headersOnly.size()) / 2)));
  ASSERT_NE(truncated, nullptr);
  int frames = 0;
  while (truncated->DecodeNextFrame()) ++frames;
  EXPECT_GT(frames, 5);
  EXPECT_LT(frames, 40);
}

}  // namespace
}  // namespace display_tests
