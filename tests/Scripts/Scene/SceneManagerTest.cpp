/*
 * Runs the scene manager inside an in-game level and checks how scenes load, cross-fade, block
 * each other and get stored. Tests write a save, start a level, which loads the stored scene at
 * once, and then step the 60 Hz clock, several of them to the frame before a change and then onto
 * it. Two things can block a transition, the manager's timed lock and a hold taken by a scene, and
 * IsTransitioning reports either. A raw scene pointer goes stale once that scene has faded out, so
 * checks beyond that point need a platform::Ref.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Frames until a span of time has run out on the 60 Hz test clock.
int FramesFor(double Seconds) { return static_cast<int>(std::ceil(Seconds / Frame - 1e-6)); }

// Keeps the order of the input, so comparing the result for LoadedScenes() checks the drawing
// order as well as which scenes are there.
std::vector<int> Numbers(const std::vector<BaseGameScene*>& Scenes) {
  std::vector<int> Result;
  for (const BaseGameScene* Scene : Scenes) Result.push_back(Scene->SceneNum);
  return Result;
}

class SceneManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Number 1 must be registered because an unusable stored scene and a new game both lead to it.
    // Scene 14 gets 13 as its back scene, so a back request from it has a destination and its
    // refusal can be put down to the lock.
    for (int Number : {1, 12, 13, 14, 15, 16}) RegisterLocation(Number, Number == 14 ? 13 : 0);
  }

  // A continued game at the scene, past the 1.5 seconds of the first load.
  void StartIdleAt(int SceneNum) {
    // The save must be written first, because the level loads the stored scene as it starts. A
    // failing ASSERT at the end leaves just this helper; the calling test still runs on.
    PrepareContinuedGame(SceneNum);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
    ASSERT_FALSE(Scenes().IsTransitioning());
  }
};

TEST_F(SceneManagerTest, AContinuedGameLoadsTheStoredSceneWithAShortFadeAndALongLock) {
  PrepareContinuedGame(13);
  StartInGameLevel();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 13);
  EXPECT_EQ(Current()->CameFromWhichScene, -1);
  EXPECT_EQ(Current()->GetName(), "Scene13");
  EXPECT_EQ(CountLog("Playing song: "), 1u) << "a scene without predecessor starts the music";
  EXPECT_TRUE(Scenes().IsTransitioning());
  EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, SceneManager::FirstLoadLockTime);

  // The steps add up to the 90 frames of the lock: 35 + 1 for the fade-in, then 90 - 36 - 1 = 53,
  // then 1. This pins both changes to a single frame.
  StepFrames(FramesFor(0.6) - 1);
  EXPECT_FALSE(Current()->bCanInteractWithTapComponents);
  StepFrames(1);
  EXPECT_TRUE(Current()->bCanInteractWithTapComponents) << "the first scene fades in over 0.6 seconds";
  EXPECT_DOUBLE_EQ(Current()->GetModulate().a, 1.0);

  // This request comes on frame 36, when the scene already takes taps, which shows that the end of
  // the fade-in does not end the lock.
  EXPECT_FALSE(Scenes().TransitionScenes(14)) << "the 1.5 second lock still holds";
  StepFrames(FramesFor(1.5) - FramesFor(0.6) - 1);
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepFrames(1);
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_EQ(Numbers(LoadedScenes()), std::vector<int>{13});
}

TEST_F(SceneManagerTest, AStoredSceneThatNamesNoScriptLoadsSceneOneAndStoresIt) {
  // The value 13.0 is refused although scene 13 is registered, so the type of the stored value
  // counts and not just its amount. The rest are a text, a null and numbers without a scene
  // script.
  const std::vector<platform::Variant> Stored = {"fourteen", 0, 999, 7, 13.0, nullptr, -3};
  for (const platform::Variant& Value : Stored) {
    StoreInMain({{"Starting", false}, {"Scene", Value}});
    StartInGameLevel();
    ASSERT_NE(Current(), nullptr) << Value.ToDisplayString();
    EXPECT_EQ(Current()->SceneNum, 1) << Value.ToDisplayString();
    EXPECT_TRUE(LogContains("ERROR: The stored Scene " + Value.ToDisplayString() + " names no scene script"))
        << Value.ToDisplayString();
    EXPECT_EQ(ReadMainFromDisk("Scene"), platform::Variant(1)) << Value.ToDisplayString();
    // The stored scene is read when a level starts, so the next value needs a new level.
    StopLevel();
    platform::Log::ClearCaptured();
  }
}

TEST_F(SceneManagerTest, ATransitionCrossFadesLocksAndStoresTheSceneAtOnce) {
  struct Case {
    double CustomTime;
    double Time;
  };
  // A custom time of -1.0 gives the standard 0.6 s, while 0.7 is used as it stands.
  for (const Case Each : {Case{-1.0, 0.6}, Case{0.7, 0.7}}) {
    StartIdleAt(13);
    BaseGameScene* Old = Current();
    // The Ref can tell when the scene has been freed; Old itself must not be dereferenced after
    // that.
    const platform::Ref<BaseGameScene> OldRef(Old);
    ASSERT_TRUE(Scenes().TransitionScenes(14, Each.CustomTime));
    BaseGameScene* New = Current();
    ASSERT_NE(New, nullptr);
    EXPECT_EQ(New->SceneNum, 14);
    EXPECT_EQ(New->CameFromWhichScene, 13);
    EXPECT_EQ(Numbers(LoadedScenes()), (std::vector<int>{13, 14})) << "the new scene is drawn above the old";
    EXPECT_EQ(ReadMainFromDisk("Scene"), platform::Variant(14)) << "on disk before the fade runs";
    EXPECT_EQ(Scenes().CurrentScene, 14);
    EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, Each.Time);
    EXPECT_FALSE(Old->bCanInteractWithTapComponents);
    EXPECT_TRUE(Old->bPrepSceneForDeletion);

    // The old scene fades out over 0.85 of the time and is gone; the lock and the new scene's
    // fade-in last the whole time.
    const int FadeOutFrames = FramesFor(0.85 * Each.Time);
    StepFrames(FadeOutFrames - 1);
    EXPECT_TRUE(OldRef.IsValid()) << Each.Time;
    StepFrames(1);
    EXPECT_FALSE(OldRef.IsValid()) << Each.Time;
    // Covers what is left of the lock, less one frame. At 0.6 s the old scene is gone after 31
    // frames (0.51 s) of 36, which leaves 36 - 31 - 1 = 4; at 0.7 s it is gone after 36 (0.595 s)
    // of 42, which leaves 5.
    StepFrames(FramesFor(Each.Time) - FadeOutFrames - 1);
    EXPECT_TRUE(Scenes().IsTransitioning()) << Each.Time;
    EXPECT_FALSE(New->bCanInteractWithTapComponents) << Each.Time;
    StepFrames(1);
    EXPECT_FALSE(Scenes().IsTransitioning()) << Each.Time;
    EXPECT_TRUE(New->bCanInteractWithTapComponents) << Each.Time;

    ASSERT_TRUE(Scenes().TransitionScenes(15));
    EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, 0.6) << "the next standard transition is back to 0.6";
    StopLevel();
  }
}

TEST_F(SceneManagerTest, ASecondRequestWithinTheLockIsDroppedBeforeItsLeaveHook) {
  StartIdleAt(13);
  Current()->TransitionToScene(14);
  auto* Arrived = dynamic_cast<FixtureLocation*>(Current());
  ASSERT_NE(Arrived, nullptr);
  EXPECT_EQ(Arrived->SceneNum, 14);

  // Stops at frame 35 of the 36-frame lock, the last one on which a request must be refused. Three
  // routes are tried: the scene's own transition, its back request and the manager's back request.
  StepFrames(FramesFor(0.6) - 1);
  Arrived->TransitionToScene(15);
  Arrived->GoBackScene();
  Scenes().GoBackScene();
  EXPECT_EQ(Arrived->LeaveCount, 0) << "a refused request does not run the leave hook";
  EXPECT_FALSE(Arrived->bPrepSceneForDeletion);
  EXPECT_EQ(Current(), Arrived);
  StepFrames(1);
  Arrived->TransitionToScene(15);
  EXPECT_EQ(Arrived->LeaveCount, 1);
  EXPECT_EQ(Current()->SceneNum, 15);
}

TEST_F(SceneManagerTest, ARequestForASceneWithoutScriptIsRefusedWithoutEffect) {
  StartIdleAt(13);
  auto* Location = dynamic_cast<FixtureLocation*>(Current());
  // The missing script has to be noticed before anything changes: the checks below want no leave
  // hook, no new scene, no lock and still 13 on disk.
  Location->TransitionToScene(77);
  EXPECT_TRUE(LogContains("ERROR: TransitionScenes to 77 refused: there is no scene script"));
  EXPECT_EQ(Location->LeaveCount, 0);
  EXPECT_EQ(Current(), Location);
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_EQ(ReadMainFromDisk("Scene"), platform::Variant(13));
}

TEST_F(SceneManagerTest, TheTimedLockAndASceneHoldAreClearedOnlyByTheirOwners) {
  StartIdleAt(13);
  BaseGameScene* Old = Current();
  ASSERT_TRUE(Scenes().TransitionScenes(14));
  BaseGameScene* New = Current();

  // The new scene's own unlock leaves the transition's timed lock alone.
  New->LockSceneTransition();
  New->UnlockSceneTransition();
  EXPECT_TRUE(Scenes().IsTransitioning());
  New->LockSceneTransition();
  // A scene that does not hold cannot release.
  Old->UnlockSceneTransition();
  // These 36 frames end the timed lock and also outlast the old scene's fade-out of 31 frames, so
  // Old must not be used from here on. What still blocks is New's hold, taken while the timer was
  // running.
  StepSeconds(0.6);
  EXPECT_FALSE(Scenes().bLockTransition);
  EXPECT_TRUE(Scenes().IsTransitioning()) << "the timer does not end a scene's hold";
  EXPECT_FALSE(New->CanTransitionScene());
  EXPECT_FALSE(Scenes().TransitionScenes(15));
  New->UnlockSceneTransition();
  EXPECT_TRUE(New->CanTransitionScene());

  // A hold ends at the latest when its scene starts to leave.
  New->LockSceneTransition();
  Scenes().UnloadScene(-1);
  EXPECT_FALSE(Scenes().IsTransitioning()) << "unloading releases the hold at once";
  // New can still be called here because no frame has run since the unload, so its fade-out has
  // not finished.
  New->LockSceneTransition();
  EXPECT_FALSE(Scenes().IsTransitioning()) << "a leaving scene takes no hold";
}

TEST_F(SceneManagerTest, ALeavingScenesLateStepCannotTakeTheHoldOfTheSceneThatReplacesIt) {
  StartIdleAt(13);
  BaseGameScene* Old = Current();
  ASSERT_TRUE(Scenes().TransitionScenes(14));
  BaseGameScene* New = Current();
  New->LockSceneTransition();
  // A delayed step of the old scene's own sequence, running while it fades out.
  Old->LockSceneTransition();
  // Both calls on Old must come before the clock moves on, since Old is freed during the 0.6
  // seconds that follow.
  Old->UnlockSceneTransition();
  StepSeconds(0.6);
  EXPECT_TRUE(Scenes().IsTransitioning()) << "the new scene still holds";
  New->UnlockSceneTransition();
  EXPECT_FALSE(Scenes().IsTransitioning());
}

TEST_F(SceneManagerTest, MusicStartsOnlyForASceneLoadedWithoutPredecessor) {
  StartIdleAt(13);
  ASSERT_EQ(CountLog("Playing song: "), 1u);
  ASSERT_TRUE(Scenes().TransitionScenes(14));
  StepSeconds(0.6);
  EXPECT_EQ(CountLog("Playing song: "), 1u);

  // The end of a cinematic: the scene under the cover vanishes at once, the next loads alone.
  const platform::Ref<BaseGameScene> Left(Current());
  // A fade of 0.01 s is shorter than one frame (about 0.0167 s), so a single step is enough to
  // remove the scene. CurrentScene already names 15 although nothing is loaded yet.
  Scenes().UnloadScene(15, 0.01);
  EXPECT_EQ(Scenes().CurrentScene, 15);
  EXPECT_EQ(Current(), nullptr);
  StepFrames(1);
  EXPECT_FALSE(Left.IsValid());
  // Loads the scene that CurrentScene names. With no scene loaded before it, 15 counts as a first
  // scene: its predecessor is -1, the music starts again and the lock is set.
  Scenes().InitializeScene();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 15);
  EXPECT_EQ(Current()->CameFromWhichScene, -1);
  EXPECT_EQ(CountLog("Playing song: "), 2u);
  EXPECT_TRUE(Scenes().IsTransitioning());
}

TEST_F(SceneManagerTest, TheThreeSlotsAreReusedInTurn) {
  StartIdleAt(12);
  const platform::Ref<BaseGameScene> First(Scenes().FirstSceneNode);
  // Scene 12 sits in the first slot, 13 and 14 take the other two, and 15 comes round to the first
  // again. Each step of 0.6 s is needed because the lock would refuse the next request.
  for (int Dest : {13, 14, 15}) {
    ASSERT_TRUE(Scenes().TransitionScenes(Dest));
    StepSeconds(0.6);
  }
  EXPECT_FALSE(First.IsValid());
  ASSERT_NE(Scenes().FirstSceneNode.Get(), nullptr);
  EXPECT_EQ(Scenes().FirstSceneNode->SceneNum, 15);
  EXPECT_EQ(Current(), Scenes().FirstSceneNode.Get());
  EXPECT_EQ(Numbers(LoadedScenes()), std::vector<int>{15});
}

TEST_F(SceneManagerTest, SolvingGoesOnlyToALoadedPuzzle) {
  RegisterPuzzle(19);
  StartIdleAt(13);
  Scenes().CallSolvePuzzleOnCurrentScene();
  EXPECT_TRUE(LogContains("WARNING: CurrentLoadedScene is not of class BasePuzzleGameScene! in SceneManager"));

  ASSERT_TRUE(Scenes().TransitionScenes(19));
  auto* Puzzle = dynamic_cast<FixturePuzzle*>(Current());
  ASSERT_NE(Puzzle, nullptr);
  Scenes().CallSolvePuzzleOnCurrentScene();
  EXPECT_EQ(Puzzle->SolveCount, 1);

  // Puzzle stays readable below because no frame runs after the unload, so SolveCount can show
  // that the second call did not reach it.
  Scenes().UnloadScene(-1);
  Scenes().CallSolvePuzzleOnCurrentScene();
  EXPECT_TRUE(LogContains("WARNING: CurrentLoadedScene == null in SceneManager"));
  EXPECT_EQ(Puzzle->SolveCount, 1);
}

TEST_F(SceneManagerTest, TheBaseSolveHookOnlyTraces) {
  // Registers the plain base class because FixturePuzzle overrides SolvePuzzle and would hide the
  // base behaviour. Automatic image loading is off, as no picture is written for this scene.
  RegisterScene(20, [] {
    auto Puzzle = std::make_unique<BasePuzzleGameScene>();
    Puzzle->SceneNum = 20;
    Puzzle->bShouldAutoLoadImage = false;
    return Puzzle;
  });
  StartIdleAt(20);
  Scenes().CallSolvePuzzleOnCurrentScene();
  EXPECT_TRUE(LogContains("Solve puzzle called on Scene20"));
}

TEST_F(SceneManagerTest, ANewGamePlaysTheOpeningCinematicAndLoadsSceneOneAfterIt) {
  PrepareNewGame();
  StartInGameLevel();
  EXPECT_EQ(Current(), nullptr) << "no scene before the cinematic";
  CinematicUI* Cinematics = Level().InGameUIManagerNode->CinematicUINode.Get();
  ASSERT_NE(Cinematics, nullptr);
  EXPECT_EQ(Cinematics->CurrentCinematic, "cinematic_01");
  EXPECT_TRUE(Cinematics->bIsPlayingCinematic);

  // Called by hand in place of a video that plays to its end. Scene 1 must then appear exactly
  // when TimeUntilNextScene has run out, not one frame sooner.
  Cinematics->OnCinematicFinished();
  StepFrames(FramesFor(CinematicUI::TimeUntilNextScene) - 1);
  EXPECT_EQ(Current(), nullptr);
  StepFrames(1);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 1);
  EXPECT_EQ(Current()->CameFromWhichScene, -1);
  EXPECT_TRUE(Scenes().IsTransitioning());
}

TEST_F(SceneManagerTest, ANewGameWithoutTheInterfaceManagerLoadsNothing) {
  PrepareNewGame();
  StartPlainLevel();
  auto Manager = std::make_unique<SceneManager>();
  // The pointer is taken before the move, after which the level's manager node owns the object.
  // This local name hides the fixture's Scenes(), which reads the level's own SceneManagerNode
  // instead.
  SceneManager* Scenes = Manager.get();
  Level().ManagerNode->AddChild(std::move(Manager));
  EXPECT_TRUE(LogContains("ERROR: InGameUIManagerRef == null in Scene Manager!"));
  EXPECT_EQ(Scenes->GetCurrentLoadedScene(), nullptr);
  EXPECT_EQ(Level().RootSceneNode->GetChildCount(), 0u);
}

}  // namespace
}  // namespace scene_tests
