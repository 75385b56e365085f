/*
 * Checks the in-game interface in a running level: how it is stacked, how windows fade, what the
 * camera saves, and how hints, cinematics, the black cover and the puzzle skip prompt act on
 * scenes. Tests usually enter through StartAt, or start the level themselves when its first
 * seconds are the subject. They then call the interface nodes directly or tap, and step time by
 * hand, so a check straight after a call sees the beginning of a fade and not its result. Outcomes
 * are read from the nodes, the saved data and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Image.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

class InGameUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // These are the scenes the tests can reach. 53 is registered as a puzzle, so it can be cast to
    // FixturePuzzle and counts how often it was solved.
    for (int Number : {1, 13, 14, 15}) RegisterLocation(Number);
    RegisterPuzzle(53);
    AddCinematicVideos();
  }

  void StartAt(int SceneNum) {
    PrepareContinuedGame(SceneNum);
    StartInGameLevel();
    // After this wait transitions are accepted and the black cover has opened, so tests begin in a
    // playable state.
    StepSeconds(SceneManager::FirstLoadLockTime);
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  CameraUI& Camera() const { return *Interface().CameraUINode; }
  // 1 means the scene is fully covered, 0 that it is fully visible.
  double CoverAlpha() const { return Interface().OverlayUINode->BlackRect->GetComponentAlpha(); }
};

TEST_F(InGameUITest, TheInterfaceIsBuiltInItsStackingOrderWithItsDrawOrders) {
  StartAt(13);
  const platform::Node2D& UINode = *Level().UINode;
  std::vector<std::string> Names;
  for (size_t Index = 0; Index < UINode.GetChildCount(); ++Index) Names.push_back(UINode.GetChild(Index)->GetName());
  // A continued game: no tooltips. The combine window and the inventory are raised above the icon bar.
  EXPECT_EQ(Names, (std::vector<std::string>{"FlashlightUI", "FlashUI", "LabelUI", "IconUI", "CombineUI",
                                             "InventoryUI", "CameraUI", "AlbumUI", "CinematicUI",
                                             "PromptPuzzleSkipUI", "ObjectiveUI", "HintUI", "OverlayUI"}));
  EXPECT_EQ(Interface().LabelUINode->GetZIndex(), 2);
  EXPECT_EQ(Interface().PromptPuzzleSkipUINode->GetZIndex(), 150);
  EXPECT_EQ(Interface().AlbumUINode->GetZIndex(), 5);
  EXPECT_EQ(Interface().ObjectiveUINode->GetZIndex(), 5);
  EXPECT_EQ(Interface().HintUINode->GetZIndex(), 5);
  // The highest of the values checked here, so a cinematic is drawn over windows and prompts
  // whatever their place among the children.
  EXPECT_EQ(Interface().CinematicUINode->GetZIndex(), 500);
  EXPECT_EQ(Camera().InventoryStackRef.Get(), Interface().InventoryUINode.Get());
  const std::vector<BaseInGameUIPopupScene*> Windows = {&Camera(), Interface().AlbumUINode.Get(),
                                                        Interface().ObjectiveUINode.Get(), Interface().HintUINode.Get()};
  // A closed window is hidden, transparent and has its background locked. The lock matters because
  // a tap on the background is what closes an open window.
  for (BaseInGameUIPopupScene* Window : Windows) {
    EXPECT_FALSE(Window->IsVisible()) << Window->GetName();
    EXPECT_DOUBLE_EQ(Window->GetModulate().a, 0.0) << Window->GetName();
    EXPECT_TRUE(Window->GetComponentByName("WindowBackground")->bLockInteraction) << Window->GetName();
  }
}

// FadeInWindow and FadeOutWindow return whether a fade was started. While one runs, further
// requests and taps outside are refused, so two fades never work on the same alpha.
TEST_F(InGameUITest, AWindowOpensAndClosesWithOneFadeAtATime) {
  StartAt(13);
  ObjectiveUI& Window = *Interface().ObjectiveUINode;
  // The box spans 2 to 5 percent of the screen on both axes, its far edges being written as
  // reciprocals. Its centre, at 3.5 percent, lies in the corner, outside the window.
  const platform::Vec2 Outside = CentreOf({0.02, 1.0 / 0.05, 0.02, 1.0 / 0.05});

  EXPECT_TRUE(Window.FadeInWindow());
  EXPECT_TRUE(Window.IsVisible());
  // The window counts as open from the start of the fade-in, not from its end.
  EXPECT_TRUE(Window.bIsWindowOpen);
  EXPECT_FALSE(Window.FadeInWindow()) << "a second request during the fade";
  EXPECT_FALSE(Window.FadeOutWindow());
  Tap(Outside);
  EXPECT_TRUE(Window.bIsWindowOpen) << "a tap outside during the fade-in does not close";

  StepSeconds(0.3);
  EXPECT_FALSE(Window.bIsAnimatingWindow);
  EXPECT_DOUBLE_EQ(Window.GetModulate().a, 1.0);
  Tap(Outside);
  EXPECT_FALSE(Window.bIsWindowOpen) << "the same tap once open closes";
  // The background is locked as soon as closing begins, while the node itself stays visible until
  // the fade ends.
  EXPECT_TRUE(Window.GetComponentByName("WindowBackground")->bLockInteraction);
  StepSeconds(0.3);
  EXPECT_FALSE(Window.IsVisible());

  // The result tells that a fade began, not that the window was open before.
  EXPECT_TRUE(Window.FadeOutWindow()) << "closing a closed window fades it again";
  StepSeconds(0.3);
  EXPECT_FALSE(Window.IsVisible());
}

TEST_F(InGameUITest, ThePhotoIsASixteenByTenBoxScaledDownAndRecorded) {
  struct Case {
    platform::Vec2i Window;
    int Width;
    int Height;
  };
  // Both results have the ratio 1.6: 1200 to 750 and 960 to 600. The second window is smaller, so
  // a size fixed in pixels would fail.
  for (const Case Each : {Case{{1920, 1080}, 1200, 750}, Case{{1280, 800}, 960, 600}}) {
    platform::Window::SetSize(Each.Window);
    // The first case leaves one photo in the store. Resetting the count makes each case write
    // photo 0 again, which the S0 keys below rely on.
    StoreInMain({{"NumberOfScreenshots", 0}});
    StartAt(13);
    Camera().TakeScreenshot();
    ASSERT_EQ(Camera().NumberOfScreenshots, 1) << Each.Window.x;
    // The camera is busy from the moment of the shot.
    EXPECT_FALSE(Camera().CanTakeScreenshot());
    const std::string Hash = Store().GetValueFromMain("S0Hash").AsString();
    ASSERT_FALSE(Hash.empty());
    EXPECT_NE(Hash.find('-'), std::string::npos);
    // The hash in the store is the link to the file: it forms the middle of the file name.
    const std::optional<platform::Image> Photo = platform::ImageCodec::LoadUserPng("Screenshot-" + Hash + ".png");
    ASSERT_TRUE(Photo.has_value()) << Each.Window.x;
    EXPECT_EQ(Photo->Width, Each.Width);
    EXPECT_EQ(Photo->Height, Each.Height);
    // Reading from disk shows that the photo's data was saved at once and not just changed in
    // memory.
    EXPECT_EQ(ReadMainFromDisk("NumberOfScreenshots"), platform::Variant(1));
    EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), platform::Variant(0));

    // Rotation in tenths, attachment 1 to 7, frame 1 to 3.
    const std::string Data = Store().GetValueFromMain("S0Data").AsString();
    // For "-0.3,5,2" the commas are at 4 and 6, which gives rotation -0.3, attachment 5 and frame
    // 2.
    const size_t First = Data.find(',');
    const size_t Second = Data.find(',', First + 1);
    // This also covers data without a comma: First is then npos, First + 1 wraps to 0, and the
    // second search fails too.
    ASSERT_NE(Second, std::string::npos) << Data;
    const double Rotation = std::stod(Data.substr(0, First));
    EXPECT_LE(std::abs(Rotation), 0.8);
    // Ten times the rotation must be a whole number, so -0.3 passes and -0.35 does not. The
    // tolerance absorbs binary rounding.
    EXPECT_NEAR(Rotation * 10.0, std::round(Rotation * 10.0), 1e-9) << Data;
    const int Attachment = std::stoi(Data.substr(First + 1, Second - First - 1));
    const int Frame = std::stoi(Data.substr(Second + 1));
    EXPECT_TRUE(Attachment >= 1 && Attachment <= 7) << Data;
    EXPECT_TRUE(Frame >= 1 && Frame <= 3) << Data;
    StopLevel();
  }
}

TEST_F(InGameUITest, TheCameraIsBusyForThreeSecondsAndStopsAtAFullAlbum) {
  // 23 stored photos leave room for exactly one more, so a single test can cover both the last
  // photo and the refusal.
  StoreInMain({{"NumberOfScreenshots", 23}});
  StartAt(13);
  ASSERT_EQ(Camera().NumberOfScreenshots, 23);
  Camera().TakeScreenshot();
  EXPECT_EQ(Camera().NumberOfScreenshots, 24);
  // The 24th photo is on page (24 - 1) / 4 = 5, counted from 0.
  EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), platform::Variant(5));
  // Photo keys count from 0, so the 24th photo is S23.
  EXPECT_FALSE(Store().GetValueFromMain("S23Hash").IsNull());

  Camera().TakeScreenshot();
  EXPECT_TRUE(LogContains("WARNING: Can't take screenshot"));
  // The two steps end at 2.95 and 3.05 seconds, on either side of the three second limit.
  StepSeconds(2.95);
  EXPECT_FALSE(Camera().CanTakeScreenshot());
  StepSeconds(0.1);
  EXPECT_TRUE(Camera().CanTakeScreenshot());

  const size_t FilesBefore = platform::UserData::List("").size();
  // The camera is free again here, so only the full album can be the reason that nothing is taken.
  Camera().TakeScreenshot();
  EXPECT_EQ(Camera().NumberOfScreenshots, 24);
  EXPECT_EQ(platform::UserData::List("").size(), FilesBefore) << "nothing is written with 24 photos";
  EXPECT_EQ(ReadMainFromDisk("NumberOfScreenshots"), platform::Variant(24));
}

TEST_F(InGameUITest, ANewPhotoTurnsTheAlbumToItsPageAndCountsForTheCamera) {
  StartAt(13);
  AlbumUI& Album = *Interface().AlbumUINode;
  // Four photos share a page, which gives (Count - 1) / 4: 4 is still on page 0, 5 opens page 1
  // and 9 page 2. 25 would give 6, but the page stops at 5, the last one.
  for (const auto& [Count, Page] : std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {5, 1}, {9, 2}, {24, 5}, {25, 5}}) {
    Album.UpdateAlbumOnScreenshot(Count);
    EXPECT_EQ(Album.CurrentPage, Page) << Count;
    EXPECT_EQ(Album.NumberOfScreenshots, Count);
    // The album passes the count on, so the camera's limit and its next photo number stay in step
    // with it.
    EXPECT_EQ(Camera().NumberOfScreenshots, Count);
  }
}

TEST_F(InGameUITest, HintPicturesUseTheColourBlindFilesOnlyWhereASetHasThem) {
  StartAt(53);
  HintUI& Hints = *Interface().HintUINode;
  struct Case {
    bool bSetHasVariant;
    bool bColourBlindMode;
    const char* Expected;
  };
  // The "_cb" name needs both the player's setting and a set that has such pictures. With one of
  // them missing the ordinary file is used, so a set without variants never asks for a file it
  // lacks.
  for (const Case Each : {Case{false, false, "Assets/UI/InGame/Hints/scene23_hint3.png"},
                          Case{false, true, "Assets/UI/InGame/Hints/scene23_hint3.png"},
                          Case{true, false, "Assets/UI/InGame/Hints/scene23_hint3.png"},
                          Case{true, true, "Assets/UI/InGame/Hints/scene23_hint3_cb.png"}}) {
    Store().SetValueInConfig("ColorBlindMode", Each.bColourBlindMode);
    // No time passes between the cases, so the later loads meet a window that is already opening.
    // They must still replace the set and go back to hint 1.
    Hints.LoadHint("scene23_hint", 7, true, Each.bSetHasVariant);
    EXPECT_EQ(Hints.GetHintImagePath(3), Each.Expected);
    EXPECT_EQ(Hints.CurrentHintNumber, 1);
    EXPECT_TRUE(Hints.bIsWindowOpen);
  }
}

TEST_F(InGameUITest, AHintSolvesOnlyASetThatSolvesAndOnlyAPuzzle) {
  StartAt(53);
  HintUI& Hints = *Interface().HintUINode;
  auto* Puzzle = dynamic_cast<FixturePuzzle*>(Current());
  ASSERT_NE(Puzzle, nullptr);

  // The third argument decides whether the end of the set may solve the puzzle. With false the
  // request is refused and logged, even though a puzzle is loaded.
  Hints.LoadHint("scene56_hint", 7, false);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_TRUE(LogContains("WARNING: not bSolveOnEnd for CallSolvedPuzzleOnSceneReference"));
  EXPECT_EQ(Puzzle->SolveCount, 0);

  // Lets the fade of the first load end before the next set is opened.
  StepSeconds(0.4);
  Hints.LoadHint("scene53_hint", 6, true);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_EQ(Puzzle->SolveCount, 1);

  // No time is stepped after this, so the leaving puzzle still exists and its count can be read
  // below, although the current scene is already 14.
  ASSERT_TRUE(Scenes().TransitionScenes(14));
  Hints.CallSolvedPuzzleOnSceneReference();
  // The hint window tests the scene itself rather than going through the scene manager.
  EXPECT_EQ(CountLog("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene!"), 1u);
  EXPECT_FALSE(LogContains("in SceneManager"));
  EXPECT_EQ(Puzzle->SolveCount, 1);
}

TEST_F(InGameUITest, TheEndOfAnActCinematicClearsTheSceneAtOnceAndLoadsTheNextAlone) {
  StartAt(14);
  // A Ref reports when its scene has been deleted, which a plain pointer could not.
  const platform::Ref<BaseGameScene> Fourteen(Current());
  CinematicUI& Cinematics = *Interface().CinematicUINode;
  Cinematics.LoadCinematic("cinematic_02");
  EXPECT_EQ(Cinematics.CurrentCinematic, "cinematic_02");
  Cinematics.OnCinematicFinished();
  // The manager takes the new number at once, while the scene itself is loaded only after the
  // wait. In between, CurrentScene is 15 and there is no scene object.
  EXPECT_EQ(Scenes().CurrentScene, 15);
  StepFrames(1);
  EXPECT_FALSE(Fourteen.IsValid()) << "the scene under the cover vanishes at once";
  // One frame has passed already, so this stops one frame short of the wait and the next frame
  // must load the scene.
  StepSeconds(CinematicUI::TimeUntilNextScene - 2.0 / 60.0);
  EXPECT_EQ(Current(), nullptr);
  StepFrames(1);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 15);
  // The old scene was removed beforehand, so the new one has no predecessor and gets -1.
  EXPECT_EQ(Current()->CameFromWhichScene, -1);
}

TEST_F(InGameUITest, TheLastCinematicClearsTheSceneAfterTwoAndAHalfSeconds) {
  StartAt(14);
  const platform::Ref<BaseGameScene> Fourteen(Current());
  CinematicUI& Cinematics = *Interface().CinematicUINode;
  Cinematics.LoadCinematic("cinematic_05");
  // 2.45 and then 2.55 seconds enclose the moment at which the scene is told to unload.
  StepSeconds(2.45);
  EXPECT_TRUE(Fourteen.IsValid());
  StepSeconds(0.1);
  // The number becomes -1 when the fade-out begins; the scene object remains until it ends.
  EXPECT_EQ(Scenes().CurrentScene, -1);
  // The normal fade-out, of the first load's time.
  StepSeconds(0.85 * SceneManager::FirstLoadLockTime);
  EXPECT_FALSE(Fourteen.IsValid());

  // An unknown name is logged and refused, and the cinematic already chosen stays current.
  Cinematics.LoadCinematic("cinematic_06");
  EXPECT_TRUE(LogContains("ERROR: cinematic_06 is not a cinematic (LoadCinematic)"));
  EXPECT_EQ(Cinematics.CurrentCinematic, "cinematic_05");
}

// Starts the level without StartAt, which would step past the whole opening. The cover stays
// closed for 0.5 seconds and then fades for one, so it is half open at 1.0 and gone by 1.55.
TEST_F(InGameUITest, AContinuedGameStartsUnderTheCoverWhichOpensAfterHalfASecond) {
  PrepareContinuedGame(13);
  StartInGameLevel();
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  StepSeconds(0.5);
  EXPECT_NEAR(CoverAlpha(), 0.5, 0.02);
  StepSeconds(0.55);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);
}

TEST_F(InGameUITest, ACinematicClosesTheCoverAndTheNextSceneOpensIt) {
  PrepareNewGame();
  StartInGameLevel();
  CinematicUI& Cinematics = *Interface().CinematicUINode;
  // Longer than the 1.5 seconds in which a continued game opens its cover, so the cover is seen to
  // wait for the cinematic.
  StepSeconds(2.0);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0) << "a new game stays covered";
  Cinematics.OnCinematicFinished();
  StepSeconds(CinematicUI::TimeUntilNextScene);
  ASSERT_NE(Current(), nullptr);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  // After a cinematic the cover starts to open with the scene, without the extra half second of a
  // continued game, so 1.05 seconds are enough.
  StepSeconds(1.05);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);

  Cinematics.LoadCinematic("cinematic_03");
  // Half of 1.25 seconds, where a steady fade has reached 0.5.
  StepSeconds(0.625);
  EXPECT_NEAR(CoverAlpha(), 0.5, 0.02) << "the cover closes over 1.25 seconds";
  StepSeconds(0.65);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
}

TEST_F(InGameUITest, GoingHomeClosesTheCoverAndChangesLevelAfterItsTime) {
  // Any later test that needs the real home level registers the levels itself.
  platform::SceneTree::RegisterLevel(LevelNames::Home, [] { return std::make_unique<BaseLevel>(); });
  StartAt(13);
  ASSERT_DOUBLE_EQ(CoverAlpha(), 0.0);
  Interface().FadeInBlackRect();
  StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  // The cover is closed, but the level must not have changed yet; the change comes between 1.0 and
  // 1.6 seconds.
  EXPECT_EQ(Tree().GetLevel(), &Level());
  StepSeconds(0.6);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
}

TEST_F(InGameUITest, ThePuzzleSkipYesSolvesTheCurrentPuzzleAndNoOnlyCloses) {
  StartAt(53);
  PromptPuzzleSkipUI& Prompt = *Interface().PromptPuzzleSkipUINode;
  auto* Puzzle = dynamic_cast<FixturePuzzle*>(Current());
  ASSERT_NE(Puzzle, nullptr);
  // Start and end go straight to the prompt as one press, without passing through screen input.
  const auto Press = [&Prompt](const std::string& Button) {
    Prompt.DragButton(Button, "start", DragPayload::FromMovement({}));
    Prompt.DragButton(Button, "end", DragPayload::FromMovement({}));
  };

  Prompt.FadePrompt(true);
  Press("PromptButton1");
  EXPECT_EQ(Puzzle->SolveCount, 0) << "presses during the fade are ignored";
  StepSeconds(0.35);
  Press("PromptButton2");
  EXPECT_EQ(Puzzle->SolveCount, 0);
  // A running fade is the sign that the prompt accepted the answer and is closing.
  EXPECT_TRUE(Prompt.bIsPromptFading) << "no closes the prompt";
  StepSeconds(0.35);

  // The prompt can be opened again after a refusal, and the same puzzle is still there to be
  // solved.
  Prompt.FadePrompt(true);
  StepSeconds(0.35);
  Press("PromptButton1");
  EXPECT_EQ(Puzzle->SolveCount, 1);
  EXPECT_TRUE(Prompt.bIsPromptFading);
}

}  // namespace
}  // namespace scene_tests
