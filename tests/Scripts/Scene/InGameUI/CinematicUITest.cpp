/*
 * These tests run a whole in-game level and watch how a cinematic takes it over: the screen fades
 * in, the subtitles follow their timetable, and the end or a skip hands over to the next scene or
 * the credits. StartAt or the same steps by hand must come before the accessors are used, since
 * they reach the interface through the running level. Time moves on only through StepSeconds and
 * StepFrames, so each expectation belongs to a point on a clock that adds up the steps since
 * LoadCinematic or OnCinematicFinished. Changing one step shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "tests/Scripts/Components/ComponentTest.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace scene_tests {
namespace {

using component_tests::ExpectBox;
using platform::Vec2;

// A box given in fractions of the window.
Vector4QVL OfWindow(Vec2 Window, const Vector4QVL& Fractions) {
  // X and Z scale with the width, Y and W with the height, so the vector reads left, top, right,
  // bottom. On 1920x1080, {0.115, 0.71, 0.885, 1.0} becomes {220.8, 766.8, 1699.2, 1080}.
  return {Fractions.X * Window.x, Fractions.Y * Window.y, Fractions.Z * Window.x, Fractions.W * Window.y};
}

class CinematicUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The list holds the scenes the tests start in (14, 87, 137) and those they expect after a
    // cinematic (14, 15, 81, 95). A new case that leads elsewhere needs its scene added here.
    for (int Number : {14, 15, 79, 81, 87, 95, 137}) RegisterLocation(Number);
    // Gives the cinematics a video to play; tests that need a broken, missing or real clip replace
    // the file afterwards.
    AddCinematicVideos();
  }

  void StartAt(int SceneNum) {
    // The saved game has to exist before the level starts and reads it. The wait then covers the
    // lock of the first load.
    PrepareContinuedGame(SceneNum);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  CinematicUI& Cinematics() const { return *Interface().CinematicUINode; }
  TextRectComponent& Subtitle() const { return *Cinematics().SubtitleComponent; }
  TextRectComponent& SkipText() const { return *Cinematics().SkipText; }
  // The cover belongs to the overlay screen, while ScreenAlpha is the modulate of the cinematic
  // screen itself. The two fade on different clocks, so tests check them separately.
  double CoverAlpha() const { return Interface().OverlayUINode->BlackRect->GetComponentAlpha(); }
  double ScreenAlpha() const { return Cinematics().GetModulate().a; }
  Vec2 SkipCentre() const { return Cinematics().SkipButton->GetComponentDimension().GetCenter(); }
  // The centre of a 1920x1080 window. It lies outside the skip button, whose box starts at 0.825
  // of the width (1584) and 0.885 of the height (955.8), so a tap here reaches the background.
  const Vec2 Middle{960.0, 540.0};
};

// The cases share one level and run in order, because the second run of cinematic_02 with
// subtitles on depends on cinematic_03 having played just before.
TEST_F(CinematicUITest, SubtitlesFollowTheirTimetablesAndTheSettingUnlessAlwaysShown) {
  StartAt(14);
  struct Sample {
    // Seconds since the cinematic was loaded, in rising order within a case, because the loop
    // steps by the difference to the sample before.
    double Time;
    // Checked while the line is shown.
    const char* Key;
    double Alpha;
  };
  struct Case {
    const char* Cinematic;
    // The configuration's "Subtitles"; null leaves it unset.
    platform::Variant Setting;
    std::vector<Sample> Samples;
    int TextSize;
    // Of the window, which is the video box on a 16:9 window.
    Vector4QVL Box;
  };
  const Vector4QVL BottomCentred{0.115, 0.71, 0.885, 1.0};
  // The value 0.39 at 43.5 shows the slower fade: about half of 0.8 after about half a second. In
  // the earlier run of the same cinematic the line had already reached 0.8 at 43.35.
  const std::vector<Case> Cases = {
      {"cinematic_02", false, {{43.3, nullptr, 0.0}, {64.3, nullptr, 0.0}}, 66, BottomCentred},
      // Only a stored true shows them.
      {"cinematic_02", platform::Variant(), {{43.3, nullptr, 0.0}, {64.3, nullptr, 0.0}}, 66, BottomCentred},
      {"cinematic_02",
       true,
       {{42.9, nullptr, 0.0},
        {43.35, "SUBTITLE_1", 0.8},
        {49.9, "SUBTITLE_2", 0.8},
        {63.9, "SUBTITLE_3", 0.8},
        {64.4, "SUBTITLE_4", 0.8},
        {69.4, "SUBTITLE_4", 0.8},
        {69.95, nullptr, 0.0}},
       66,
       BottomCentred},
      // Always shown; its fade takes a second.
      {"cinematic_03",
       false,
       {{4.4, nullptr, 0.0}, {5.6, "SUBTITLE_5", 0.8}, {9.45, "SUBTITLE_5", 0.8}, {10.6, nullptr, 0.0}},
       50,
       {0.065, 0.745, 0.885, 1.0}},
      // The letters and the second-long fade of the cinematic before stay in force.
      {"cinematic_02", true, {{43.5, "SUBTITLE_1", 0.39}, {44.1, "SUBTITLE_1", 0.8}}, 50, BottomCentred},
      {"cinematic_05",
       false,
       {{82.9, nullptr, 0.0}, {84.6, "TOBECONTINUED", 0.8}, {90.9, "TOBECONTINUED", 0.8}, {92.6, nullptr, 0.0}},
       50,
       {0.115, 0.4, 0.885, 1.0 / 1.5}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.Cinematic) + " with Subtitles " + Each.Setting.ToDisplayString());
    // Stored before the load, so the setting is in place for the whole timetable of this case.
    Store().SetValueInConfig("Subtitles", Each.Setting);
    Cinematics().LoadCinematic(Each.Cinematic);
    double Elapsed = 0.0;
    for (const Sample& Point : Each.Samples) {
      StepSeconds(Point.Time - Elapsed);
      Elapsed = Point.Time;
      EXPECT_NEAR(Subtitle().GetComponentAlpha(), Point.Alpha, 0.02) << "at " << Point.Time;
      // With no line on the screen, the text, letter size and box are not part of what the sample
      // claims.
      if (Point.Key == nullptr) continue;
      EXPECT_EQ(Subtitle().GetText(), Point.Key) << "at " << Point.Time;
      EXPECT_EQ(Subtitle().FontSize, Each.TextSize);
      ExpectBox(Subtitle().GetComponentDimension(), OfWindow({1920.0, 1080.0}, Each.Box));
    }
    // The credits follow this cinematic instead of a scene, and no credits level is registered in
    // this test, so the loop stops before the end is triggered. The case must therefore stay last.
    if (Each.Cinematic == std::string("cinematic_05")) break;
    Cinematics().OnCinematicFinished();
    // Longer than the screen's fade-out, which is over 1.75 s after the end (0.25 s wait and 1.5 s
    // fade), so the next case starts from a hidden screen.
    StepSeconds(3.0);
  }
}

TEST_F(CinematicUITest, SkippingTakesATapToShowTheTextAndATapOnTheShownText) {
  StartAt(14);
  Cinematics().LoadCinematic("cinematic_02");
  // Just past the 1.5 s fade-in of the screen.
  StepSeconds(1.6);
  EXPECT_DOUBLE_EQ(ScreenAlpha(), 1.0);

  Tap(SkipCentre());
  EXPECT_TRUE(Cinematics().bIsPlayingCinematic) << "the first tap only shows the skip text";
  StepSeconds(0.25);
  Tap(SkipCentre());
  EXPECT_TRUE(Cinematics().bIsPlayingCinematic) << "the text is still fading in";
  StepSeconds(0.55);
  EXPECT_DOUBLE_EQ(SkipText().GetComponentAlpha(), 1.0);
  EXPECT_FALSE(Cinematics().SkipButton->bLockInteraction);

  // Four seconds after the last tap the text fades and the button locks again.
  StepSeconds(3.4);
  EXPECT_DOUBLE_EQ(SkipText().GetComponentAlpha(), 1.0);
  EXPECT_FALSE(Cinematics().SkipButton->bLockInteraction);
  StepSeconds(0.65);
  EXPECT_DOUBLE_EQ(SkipText().GetComponentAlpha(), 0.0);
  EXPECT_TRUE(Cinematics().SkipButton->bLockInteraction);
  // The button is locked again, so this tap counts as a first tap and cannot skip.
  Tap(SkipCentre());
  EXPECT_TRUE(Cinematics().bIsPlayingCinematic);

  // Skipped while "SUBTITLE_2" shows.
  StepSeconds(50.0 - 6.45);
  ASSERT_EQ(Subtitle().GetText(), "SUBTITLE_2");
  // A tap on the background brings the text up as well; after 0.55 s the button is open and the
  // next tap skips.
  Tap(Middle);
  StepSeconds(0.55);
  Tap(SkipCentre());
  EXPECT_FALSE(Cinematics().bIsPlayingCinematic);
  // The number changes at once, although the scene itself is loaded later, after
  // TimeUntilNextScene.
  EXPECT_EQ(Scenes().CurrentScene, 15);
  EXPECT_DOUBLE_EQ(Subtitle().GetComponentAlpha(), 0.0);
  StepSeconds(0.25 + 0.75);
  EXPECT_NEAR(ScreenAlpha(), 0.5, 0.03) << "the screen fades out over 1.5 s from 0.25 s after the end";
  EXPECT_TRUE(Cinematics().BackgroundButton->bLockInteraction) << "taps reach the game again";
  StepSeconds(2.0);

  Cinematics().LoadCinematic("cinematic_04");
  // On the clock of the skipped cinematic this reaches 65.55 s (50.55 + 1.0 + 2.0 + 12.0), where
  // SUBTITLE_4 would be the line. A timetable left running would show up here.
  StepSeconds(12.0);
  EXPECT_DOUBLE_EQ(Subtitle().GetComponentAlpha(), 0.0) << "no line of the skipped timetable comes back";
}

TEST_F(CinematicUITest, AfterAnActEndsTheNextSceneAndTheIconsComeBackUnderTheOpeningCover) {
  StartAt(14);
  // Once the level's opening cover has let the icons take taps; then as the tap that starts it.
  StepSeconds(0.5);
  Interface().DisableInteractionOfAllInGameComponents();
  const BaseComponent& Home = *Interface().IconUINode->HomeButton;
  Cinematics().LoadCinematic("cinematic_02");
  StepSeconds(2.0);
  // Without this lock in place, the later check that the icons open again would prove nothing.
  ASSERT_TRUE(Home.bLockInteraction);
  Cinematics().OnCinematicFinished();
  EXPECT_FALSE(Cinematics().bCanSkip);
  // The two steps bracket the moment of loading: 0.05 s before it there is no scene under a black
  // cover, 0.05 s after it scene 15 is there.
  StepSeconds(CinematicUI::TimeUntilNextScene - 0.05);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  EXPECT_EQ(Current(), nullptr);
  StepSeconds(0.1);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 15);
  EXPECT_DOUBLE_EQ(ScreenAlpha(), 0.0) << "faded out over 1.5 s from 0.25 s after the end";
  // Half a second after the cover began to open (0.05 + 0.45). The next two steps reach 1.0 s and
  // 1.1 s, on either side of the 1.05 s at which the icons unlock.
  StepSeconds(0.45);
  EXPECT_NEAR(CoverAlpha(), 0.5, 0.03) << "the cover opens over 1.0 s";
  EXPECT_TRUE(Home.bLockInteraction);
  StepSeconds(0.5);
  EXPECT_TRUE(Home.bLockInteraction);
  StepSeconds(0.1);
  EXPECT_FALSE(Home.bLockInteraction) << "the icons take taps 1.05 s after the cover starts to open";

  // Faded out, the background only reports the tap.
  Cinematics().TapOnCinematicBackground("TapOnCinematicBackground");
  EXPECT_TRUE(LogContains("WARNING: TapOnCinematicBackground called when cinematic is faded out"));
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(SkipText().GetComponentAlpha(), 0.0);
}

TEST_F(CinematicUITest, TheLastCinematicCannotBeSkippedClearsTheGameAndEndsInTheCredits) {
  // The end of this cinematic switches to a level by name, so the name must be registered first. A
  // plain BaseLevel is enough, as the test looks at the level's name alone.
  platform::SceneTree::RegisterLevel(LevelNames::Credits, [] { return std::make_unique<BaseLevel>(); });
  StartAt(137);
  Cinematics().LoadCinematic("cinematic_05");
  const VideoComponent& Video = *Cinematics().CinematicComponent;
  // The clock runs 0.75 s, 1.0 s, 1.55 s. That gives 0.75 / 1.5 = 0.5 for the screen, 1.0 / 2.0 =
  // 0.5 for the cover, and a video that has finished the fade ending at 1.5 s.
  StepSeconds(0.75);
  EXPECT_NEAR(ScreenAlpha(), 0.5, 0.02) << "the screen fades in over 1.5 s";
  EXPECT_DOUBLE_EQ(Video.GetComponentAlpha(), 0.0);
  StepSeconds(0.25);
  EXPECT_NEAR(CoverAlpha(), 0.5, 0.02) << "the cover closes over 2.0 s";
  EXPECT_DOUBLE_EQ(Video.GetComponentAlpha(), 0.0);
  StepSeconds(0.55);
  EXPECT_DOUBLE_EQ(Video.GetComponentAlpha(), 1.0) << "the video fades in from 1.0 s over 0.5 s";
  EXPECT_DOUBLE_EQ(ScreenAlpha(), 1.0);

  // Background, wait, skip button is the sequence that skips cinematic_02. The three waits also
  // carry the clock to 3.35 s, past the 2.5 s at which the scene goes.
  for (const Vec2 Point : {Middle, SkipCentre(), Middle}) {
    Tap(Point);
    StepSeconds(0.6);
  }
  EXPECT_DOUBLE_EQ(SkipText().GetComponentAlpha(), 0.0) << "no skip text for the last cinematic";
  EXPECT_TRUE(Cinematics().bIsPlayingCinematic);

  // 2.5 s after the start the scene goes and the interface turns transparent.
  InGameUIManager& UI = Interface();
  const std::vector<const platform::CanvasItem*> Screens = {UI.IconUINode.Get(), UI.InventoryUINode.Get(),
                                                            UI.AlbumUINode.Get(), UI.LabelUINode.Get(),
                                                            UI.ObjectiveUINode.Get()};
  EXPECT_EQ(Scenes().CurrentScene, -1);
  for (const platform::CanvasItem* Screen : Screens) EXPECT_DOUBLE_EQ(Screen->GetModulate().a, 0.0) << Screen->GetName();

  Cinematics().OnCinematicFinished();
  StepSeconds(1.95);
  // Comparing the level object shows that no switch has happened yet at 1.95 s; the next step goes
  // to 2.05 s.
  EXPECT_EQ(Tree().GetLevel(), &Level()) << "the credits come 2.0 s after the end";
  StepSeconds(0.1);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Credits);
}

TEST_F(CinematicUITest, AVideoThatCannotBePlayedEndsAsAFinishedOneAndTheGameGoesOn) {
  platform::SceneTree::RegisterLevel(LevelNames::Credits, [] { return std::make_unique<BaseLevel>(); });
  StartAt(14);
  struct Case {
    const char* Cinematic;
    // Null: the file is missing.
    const char* Content;
    // The scene that follows; 0 for the credits.
    int Next;
  };
  // All cases run in one level, each starting from the scene the one before has loaded. The
  // credits case replaces the level and so has to be last.
  const std::vector<Case> Cases = {{"cinematic_01", nullptr, 14},
                                   {"cinematic_02", "OggS but not a video", 15},
                                   {"cinematic_03", nullptr, 81},
                                   {"cinematic_04", "OggS but not a video", 95},
                                   {"cinematic_05", nullptr, 0}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Cinematic);
    const std::string Path = std::string("Assets/Videos/") + Each.Cinematic + ".ogv";
    const std::filesystem::path File = std::filesystem::path(platform::AssetTree::Root()) / Path;
    // Removed first in every case, so that a null content really means a missing file and not the
    // video from SetUp.
    std::filesystem::remove(File);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cinematic is loaded.
    if (Each.Content != nullptr) std::ofstream(File, std::ios::binary) << Each.Content;
    platform::Log::ClearCaptured();

    Cinematics().LoadCinematic(Each.Cinematic);
    // One frame is enough for the failed video to count as finished.
    StepFrames(1);
    EXPECT_FALSE(Cinematics().bIsPlayingCinematic);
    std::vector<std::string> Errors;
    for (const std::string& Line : platform::Log::Captured()) {
      // Finding the word at position 0 makes this a prefix test, so warnings are left out and
      // exactly one error must remain.
      if (Line.rfind("ERROR", 0) == 0) Errors.push_back(Line);
    }
    EXPECT_EQ(Errors, std::vector<std::string>{"ERROR: Can't load video " + Path});

    if (Each.Next == 0) {
      StepSeconds(2.05);
      EXPECT_EQ(Tree().GetLevelName(), LevelNames::Credits);
      break;
    }
    StepSeconds(CinematicUI::TimeUntilNextScene);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->SceneNum, Each.Next);
    // A second end (the skip) does not load the next scene again.
    const platform::Ref<BaseGameScene> Loaded(Current());
    Cinematics().OnCinematicFinished();
    StepSeconds(2.0);
    EXPECT_EQ(Current(), Loaded.Get());
  }
}

TEST_F(CinematicUITest, TheSoundTrackPlaysAtItsShareOfTheSoundVolumeAndFollowsTheVideoOnce) {
  const std::filesystem::path Clip = std::filesystem::path(platform::AssetTree::Root()) / "Assets/Videos/cinematic_04.ogv";
  std::filesystem::create_directories(Clip.parent_path());
  // The position and the end of the video drive this test, so it needs a clip that can be decoded.
  // It is written before the level starts.
  std::ofstream(Clip, std::ios::binary) << theora_clip::EncodeTheoraClip(10);
  // The track is much longer than the clip, so the Stop call found later comes from the end of the
  // cinematic and not from a sound that ran out.
  AddSound("Audio/Cinematic/cinematic_04.mp3", 3.0);
  PrepareContinuedGame(87);
  // The reason for not using StartAt: the volume is stored between preparing the saved game and
  // starting the level.
  InventoryManager{}.SetValueInConfig("SoundVolume", 0.8);
  StartInGameLevel();
  StepSeconds(SceneManager::FirstLoadLockTime);

  const auto& Recorder = dynamic_cast<const platform::RecordingBackend&>(platform::AudioSystem::Backend());
  const platform::Object* Track = Cinematics().CinematicAudioPlayer->AudioPlayer.get();
  // Returns copies of the calls so far in the order they were made, so back() is the latest one.
  // It has to be called again to see newer calls.
  const auto CallsOf = [&](platform::AudioCall::Kind Kind) {
    std::vector<platform::AudioCall> Found;
    for (const platform::AudioCall& Call : Recorder.CallsOf(Track)) {
      if (Call.What == Kind) Found.push_back(Call);
    }
    return Found;
  };
  Cinematics().LoadCinematic("cinematic_04");
  ASSERT_EQ(CallsOf(platform::AudioCall::Kind::Play).size(), 1u);
  EXPECT_FALSE(CallsOf(platform::AudioCall::Kind::Play)[0].bLoop);
  // 0.55 of 1.5 x the sound volume, as decibels.
  EXPECT_NEAR(CallsOf(platform::AudioCall::Kind::VolumeDb).back().Value, 20.0 * std::log10(0.55 * 1.5 * 0.8), 1e-6);
  StepFrames(1);
  const std::vector<platform::AudioCall> Plays = CallsOf(platform::AudioCall::Kind::Play);
  ASSERT_EQ(Plays.size(), 2u) << "moved to the video's position";
  // The second Play call carries the position it starts from, which may differ from the video's by
  // at most a thirtieth of a second.
  EXPECT_NEAR(Plays[1].Value, Cinematics().CinematicComponent->BaseVideo->GetStreamPosition(), 1.0 / 30.0);
  EXPECT_TRUE(Cinematics().bHasSynchronizedCinematic);
  StepSeconds(0.5);
  EXPECT_EQ(CallsOf(platform::AudioCall::Kind::Play).size(), 2u) << "only once";

  // The clip's end ends the cinematic, and location 95 follows as a first load.
  StepSeconds(0.6);
  EXPECT_FALSE(Cinematics().bIsPlayingCinematic);
  EXPECT_FALSE(CallsOf(platform::AudioCall::Kind::Stop).empty());
  EXPECT_EQ(Scenes().CurrentScene, 95);
  StepSeconds(CinematicUI::TimeUntilNextScene);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 95);
  EXPECT_EQ(Current()->CameFromWhichScene, -1);

  // Without a track the video plays alone and the last track stays silent.
  Cinematics().LoadCinematic("cinematic_03");
  EXPECT_TRUE(LogContains("WARNING: AudioPlayer.stream == null"));
  EXPECT_EQ(CallsOf(platform::AudioCall::Kind::Play).size(), 2u);
  EXPECT_TRUE(Cinematics().bIsPlayingCinematic);
}

TEST_F(CinematicUITest, TheSubtitleSkipAndBottomBarFollowTheVideoBoxOnEveryResize) {
  StartAt(14);
  struct Case {
    platform::Vec2i Window;
    Vector4QVL Video;
  };
  // Narrower windows letterbox the video; wider ones fill its height.
  for (const Case Each : {Case{{1500, 1000}, {0.0, 78.125, 1500.0, 921.875}},
                          Case{{2500, 1000}, {1250.0 - 888.8889, 0.0, 1250.0 + 888.8889, 1000.0}},
                          Case{{1920, 1080}, {0.0, 0.0, 1920.0, 1080.0}}}) {
    SCOPED_TRACE(Each.Window.x);
    // No frame is stepped before the checks, so the boxes must be right as soon as the size is
    // set.
    platform::Window::SetSize(Each.Window);
    const Vector4QVL& V = Each.Video;
    const double Width = V.Z - V.X;
    const double Height = V.W - V.Y;
    ExpectBox(Subtitle().GetComponentDimension(),
              {V.X + 0.115 * Width, V.Y + 0.71 * Height, V.X + 0.885 * Width, V.W}, 0.01);
    ExpectBox(Cinematics().SkipButton->GetComponentDimension(),
              {V.X + 0.825 * Width, V.Y + 0.885 * Height, V.X + Width / 1.0175, V.Y + Height / 1.035}, 0.01);
    // The bar spans the window and not the video, and overlaps the video by 0.0085 of its height.
    // At 1500x1000 its top is 921.875 - 7.17 = 914.70.
    ExpectBox(Cinematics().BottomBlackBar->GetComponentDimension(),
              {0.0, V.W - 0.0085 * Height, static_cast<double>(Each.Window.x), static_cast<double>(Each.Window.y)},
              0.01);
  }
}

}  // namespace
}  // namespace scene_tests
