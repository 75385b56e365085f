/*
 * Checks how a video component places its player in the window or a given rectangle, and how it
 * handles playback, volume, shader parameters and child nodes. The fixture builds the component on
 * a test screen; the tests drive it through its public calls and read the result from the
 * component, from its inner player BaseVideo or from the captured log. Playback tests first write
 * a short clip into the asset tree and then step time forward, while the layout tests work without
 * a stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/Decibels.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "tests/Scripts/Components/ComponentTest.h"
#include "tools/TheoraClip/TheoraClip.h"

using component_tests::ExpectBox;
using component_tests::ExpectPoint;
using platform::Vec2;

namespace {

class VideoComponentTest : public component_tests::ComponentTest {
 protected:
  // The parameter order differs from the constructor's: bLooping comes before ID here, while Make
  // passes Path, ID, bLooping. The ID ends up in the node names, as in VideoNode_Cinematic, so a
  // second video in the same test gets its own.
  VideoComponent* AddVideo(const std::string& Path = VideoComponent::NoVideoPath, bool bLooping = false,
                           const std::string& ID = "Cinematic") {
    return Make<VideoComponent>(Path, ID, bLooping);
  }

  // A clip of 0.5 seconds in the test's asset tree.
  static std::string WriteClip() {
    // The file is written below the tree's root, but the returned path is relative to that root,
    // which is the form the component is given.
    const std::filesystem::path File = std::filesystem::path(platform::AssetTree::Root()) / "Assets/Video/clip.ogv";
    std::filesystem::create_directories(File.parent_path());
    // The temporary stream closes at the end of this statement, so the whole clip is written
    // before a test loads it. Binary mode keeps line-end translation from changing its bytes.
    std::ofstream(File, std::ios::binary) << theora_clip::EncodeTheoraClip(5, {.FrameLuma = [](int) { return 120; }});
    return "Assets/Video/clip.ogv";
  }
};

TEST_F(VideoComponentTest, FullScreenVideoTakesTheLargest16By9BoxOfTheWindow) {
  struct Case {
    platform::Vec2i Window;
    // Left, top, right and bottom edges, not a position and a size: {240, 0, 2160, 1080} is 1920
    // wide.
    Vector4QVL Box;
  };
  // A window that is too wide leaves margins at the sides: 1080 x 16 / 9 = 1920, and (2400 - 1920)
  // / 2 = 240. One that is too tall leaves them above and below: 1600 x 9 / 16 = 900, and (1200 -
  // 900) / 2 = 150.
  const Case Cases[] = {
      {{1920, 1080}, {0, 0, 1920, 1080}},
      {{2400, 1080}, {240, 0, 2160, 1080}},
      {{1600, 1200}, {0, 150, 1600, 1050}},
  };
  VideoComponent* Video = AddVideo();
  Video->bIsFullScreenVideo = true;
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Window.x << " x " << Each.Window.y);
    MeasureWindow(Each.Window.x, Each.Window.y);
    // A resize re-fits it from the window; its stored placement is not used.
    Video->SetupConstraints({0.1, 2, 0.1, 2}, {0, 0});
    Video->ResizeComponent();
    ExpectBox(Video->GetComponentDimension(), Each.Box);
    ExpectPoint(Video->GetComponentSize(), Each.Box.GetSize());
  }

  // A real window resize reaches it through its screen at once.
  Screen->Components["Cinematic"] = Video;
  // The loop left the box at {0, 150, 1600, 1050}, so the new box shows that the resize arrived
  // without a direct call to ResizeComponent.
  platform::Window::SetSize({2400, 1080});
  ExpectBox(Video->GetComponentDimension(), {240, 0, 2160, 1080});
}

TEST_F(VideoComponentTest, OnlyAFullScreenVideoIsFittedToTheWindow) {
  VideoComponent* Video = AddVideo();
  Video->SetupConstraints({0.25, 2, 0.25, 2}, {0, 0});
  Video->ResizeComponent();
  ExpectBox(Video->GetComponentDimension(), {480, 270, 960, 540});

  platform::Log::ClearCaptured();
  // Without bIsFullScreenVideo the call warns and moves nothing, so the box from the constraints
  // must still stand afterwards.
  Video->UpdatePositonOfFullScreenVideo();
  EXPECT_TRUE(
      LogContains("WARNING: UpdatePositonOfFullScreenVideo called on VideoNode_Cinematic but its not a full "
                  "screen video!"));
  ExpectBox(Video->GetComponentDimension(), {480, 270, 960, 540});
}

TEST_F(VideoComponentTest, PlayerIsLaidAboutThePivot) {
  VideoComponent* Video = AddVideo();
  Video->PositionOffset = {0.5, 0.5};
  // The rectangle is 200 x 100, so an offset of 0.5 puts the pivot at 100, 50 inside the player.
  // The node takes the rectangle's corner, the player is shifted back by the pivot, and the
  // visible box becomes 0, 0 to 200, 100, centred on that corner.
  Video->SetDimensionOfRect({100, 50, 300, 150});
  ExpectPoint(Video->GetPosition(), {100, 50});
  ExpectPoint(Video->BaseVideo->GetPosition(), {-100, -50});
  ExpectPoint(Video->BaseVideo->GetPivotOffset(), {100, 50});
  ExpectBox(Video->GetComponentDimension(), {0, 0, 200, 100});

  Video->SetPositionOffset({0, 0});
  ExpectBox(Video->GetComponentDimension(), {100, 50, 300, 150});

  // Position only: the size stays; scale only: the place stays.
  Video->SetDimensionOfRect({10, 10, 20, 20}, true, false);
  // The 200 x 100 size survives and the argument's 10 x 10 size is ignored.
  ExpectBox(Video->GetComponentDimension(), {10, 10, 210, 110});
  // Now the 40 x 30 size is taken and the corner at 500, 500 is ignored.
  Video->SetDimensionOfRect({500, 500, 540, 530}, false, true);
  ExpectBox(Video->GetComponentDimension(), {10, 10, 50, 40});
}

TEST_F(VideoComponentTest, TetheredComponentsFollowAPlacementUnlessTold) {
  VideoComponent* Video = AddVideo();
  auto* Follower = Screen->MakeChild<EmptyComponent>("Subtitle");
  Video->AddTetheredComponent(Follower);
  Video->SetDimensionOfRect({100, 100, 200, 200});
  ExpectPoint(Follower->GetPosition(), {100, 100});
  // The last argument switches off the update of tethered components: the video is placed at 0, 0
  // while Follower keeps its earlier position.
  Video->SetDimensionOfRect({0, 0, 100, 100}, true, true, 1.0, 1.0, false);
  ExpectPoint(Follower->GetPosition(), {100, 100});
}

TEST_F(VideoComponentTest, PlayingNeedsAStream) {
  VideoComponent* Video = AddVideo();
  EXPECT_FALSE(Video->BaseVideo->HasStream());
  platform::Log::ClearCaptured();
  Video->PlayVideo();
  EXPECT_FALSE(Video->BaseVideo->IsPlaying());
  // Comparing the whole log, cleared just before, also proves that nothing else was written.
  EXPECT_EQ(platform::Log::Captured(), std::vector<std::string>{"ERROR: Video stream is null"});

  Video->LoadVideo(WriteClip());
  EXPECT_FALSE(Video->BaseVideo->IsPlaying());
  Video->PlayVideo();
  EXPECT_TRUE(Video->BaseVideo->IsPlaying());
  Video->StopVideo();
  EXPECT_FALSE(Video->BaseVideo->IsPlaying());
}

TEST_F(VideoComponentTest, ALoopingVideoStartsAgainAtItsEnd) {
  const std::string Clip = WriteClip();
  VideoComponent* Looping = AddVideo(Clip, true);
  VideoComponent* Once = AddVideo(Clip, false, "Once");
  EXPECT_FALSE(Looping->BaseVideo->IsPlaying());
  Looping->PlayVideo();
  Once->PlayVideo();
  // After 0.8 seconds the 0.5-second clip has ended once: the looping player is about 0.3 seconds
  // into its second run, and the other has stopped.
  StepSeconds(0.8);
  EXPECT_TRUE(Looping->BaseVideo->IsPlaying());
  EXPECT_LT(Looping->BaseVideo->GetStreamPosition(), 0.5);
  EXPECT_FALSE(Once->BaseVideo->IsPlaying());
  StepSeconds(1.0);
  EXPECT_TRUE(Looping->BaseVideo->IsPlaying());
  EXPECT_FALSE(Once->BaseVideo->IsPlaying());

  // A missing file ends once instead of starting again every frame.
  VideoComponent* Missing = AddVideo("Assets/Video/missing.ogv", true, "Missing");
  Missing->PlayVideo();
  StepFrames(3);
  EXPECT_FALSE(Missing->BaseVideo->IsPlaying());
}

TEST_F(VideoComponentTest, VolumeIsLinearOrInDecibels) {
  VideoComponent* Video = AddVideo();
  Video->SetVolume(0.0);
  EXPECT_LE(Video->BaseVideo->GetVolumeDb(), platform::SilenceDb);
  Video->SetVolume(0.5);
  // 20 log10(0.5) = -6.0206. SetVolume takes a linear factor, while SetVideoVolume below passes
  // decibels straight through.
  EXPECT_NEAR(Video->BaseVideo->GetVolumeDb(), -6.0206, 1e-3);
  Video->SetVideoVolume(-12.0);
  EXPECT_DOUBLE_EQ(Video->BaseVideo->GetVolumeDb(), -12.0);
}

TEST_F(VideoComponentTest, ShaderParametersNeedAMaterialWithAProgram) {
  VideoComponent* Video = AddVideo();
  platform::Log::ClearCaptured();
  Video->SetShaderParam("Amount", 0.5);
  EXPECT_TRUE(LogContains("ERROR: BaseVideo.material == null for SetShaderParam on name VideoNode_Cinematic"));
  // An empty material gets past the first check and fails the second, so the two messages are
  // tested apart.
  Video->BaseVideo->SetMaterial(std::make_shared<platform::Material>());
  Video->SetShaderParam("Amount", 0.5);
  EXPECT_TRUE(LogContains("ERROR: BaseVideo.material.shader == null for SetShaderParam on name VideoNode_Cinematic"));
  EXPECT_FALSE(Video->BaseVideo->GetMaterial()->HasParameter("Amount"));

  Video->SetShader("Scripts/Shaders/Filter/vignette");
  Video->SetShaderParam("Amount", 0.5);
  // The fallback of -1 turns an unset parameter into a plain mismatch.
  EXPECT_EQ(Video->BaseVideo->GetMaterial()->GetFloat("Amount").value_or(-1), 0.5);
}

TEST_F(VideoComponentTest, ChildrenGoUnderThePlayerAndAMovedVideoKeepsItsPlacement) {
  VideoComponent* Video = AddVideo();
  EXPECT_EQ(Video->GetName(), "VideoNode_Cinematic");
  EXPECT_EQ(Video->BaseVideo->GetName(), "Video_Cinematic");
  auto* Skip = Screen->MakeChild<EmptyComponent>("Skip");
  Video->AddChildComponent(Skip);
  EXPECT_EQ(Skip->GetParent(), Video->BaseVideo.Get());

  Video->SetupConstraints({0, 2, 0, 2}, {0, 0});
  Video->SetComponentToPosition({300, 300});
  Video->UpdatePositionOfComponent();
  // The move to 300, 300 does not last: the resize lays the video out from its constraints again,
  // which gives 0, 0.
  Video->ResizeComponent();
  ExpectPoint(Video->GetPosition(), {0, 0});
}

}  // namespace
