/*
 * Tests how locations behave in a running level: exits and back links, locks, cross-fades, looping
 * sounds, item drops, resizing and the layers a scene builds for itself. Each test registers
 * scenes by number, often with a function that adds exits or targets while the scene is being
 * built, then starts the level and steps time by hand. In a transition the new scene becomes
 * current at once while the old one still fades out, so both exist for a while. Pointers to the
 * old scene are read only within that time, and a Ref is used where its deletion is the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Scripts/Components/Audio/AudioComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Ref;
using platform::Vec2;

constexpr double Frame = 1.0 / 60.0;
// A box from 40 to 60 percent of the screen on both axes. The near edges are plain fractions and
// the far edges reciprocals, hence 1.0 / 0.6.
const Vector4QVL ExitBox{0.4, 1.0 / 0.6, 0.4, 1.0 / 0.6};

// Counts the frames until a time has passed, rounding up: 1.275 seconds are 76.5 frames and give
// 77. The small subtraction keeps an exact 30 from becoming 31 through rounding errors in the
// division.
int FramesFor(double Seconds) { return static_cast<int>(std::ceil(Seconds / Frame - 1e-6)); }

class LocationTest : public SceneTest {
 protected:
  void TearDown() override {
    SceneTest::TearDown();
    // The platform name outlives a level, so it is reset here even if a test stopped early at a
    // failed ASSERT.
    platform::SystemInfo::ResetForTests();
  }

  // Gives null when no scene is loaded or the current one is of another class.
  FixtureLocation* Location() const { return dynamic_cast<FixtureLocation*>(Current()); }

  // A continued game at the scene, past the 1.5 seconds of the first load.
  void StartIdleAt(int SceneNum) {
    PrepareContinuedGame(SceneNum);
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
    ASSERT_FALSE(Scenes().IsTransitioning());
  }
};

// Two gates are told apart here. Taps are dropped until the scene has faded in, and after that the
// 1.5 second lock of the first load still refuses the transition.
TEST_F(LocationTest, AnExitAnswersOnlyAfterTheFadeInAndOutsideTheLock) {
  RegisterLocation(5, 0, [](FixtureLocation& Scene) { Scene.AddExit("Scene5To6", ExitBox, 6); });
  RegisterLocation(6, 0, [](FixtureLocation& Scene) { Scene.AddExit("Scene6To7", ExitBox, 7); });
  RegisterLocation(7);
  PrepareContinuedGame(5);
  StartInGameLevel();
  FixtureLocation* Five = Location();
  ASSERT_NE(Five, nullptr);

  StepSeconds(0.3);
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Five->LeaveCount, 0) << "a tap during the fade-in is ignored";

  StepSeconds(0.4);
  ASSERT_TRUE(Five->bCanInteractWithTapComponents);
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Five->LeaveCount, 0) << "the first load's lock refuses before the leave hook";
  EXPECT_EQ(Current(), Five);

  // Brings the total to 0.3 + 0.4 + 0.8 = 1.5 seconds, the end of the lock.
  StepSeconds(0.8);
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Five->LeaveCount, 1);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->SceneNum, 6);
  EXPECT_TRUE(Five->GetComponentByName("Scene5To6")->bLockInteraction) << "the old scene's buttons are locked";

  // A second tap on the same spot within the transition reaches neither scene.
  auto* Six = dynamic_cast<FixtureLocation*>(Current());
  StepSeconds(0.3);
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Five->LeaveCount, 1);
  EXPECT_EQ(Six->LeaveCount, 0);
  EXPECT_EQ(Current(), Six);
  // 0.61 seconds after the change, just past the 0.6 of a normal transition, the new scene
  // answers.
  StepSeconds(0.31);
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Six->LeaveCount, 1);
  EXPECT_EQ(Current()->SceneNum, 7);
}

TEST_F(LocationTest, ABackLinkLeadsBackUnlessAbsentOrHeld) {
  RegisterLocation(12);
  RegisterLocation(13, 12);
  // The second number is the scene that a back link leads to; 0 means there is none.
  RegisterLocation(14, 0);
  StartIdleAt(14);
  // Both ways back are tried, through the scene and through the manager.
  Current()->GoBackScene();
  Scenes().GoBackScene();
  EXPECT_EQ(Current()->SceneNum, 14) << "no back link: nothing happens";
  EXPECT_EQ(Location()->LeaveCount, 0);

  ASSERT_TRUE(Scenes().TransitionScenes(13));
  StepSeconds(0.6);
  // This lock belongs to the scene and must hold back links as well as direct transitions until it
  // is cleared.
  Current()->bManuallyLockScene = true;
  Current()->GoBackScene();
  Current()->TransitionToScene(14);
  EXPECT_EQ(Current()->SceneNum, 13) << "the scene's own lock keeps it";
  Current()->bManuallyLockScene = false;
  Scenes().GoBackScene();
  EXPECT_EQ(Current()->SceneNum, 12);
}

TEST_F(LocationTest, GoingBackAfterADelayHappensOnlyWhileTheSceneLasts) {
  RegisterLocation(12);
  RegisterLocation(13, 12);
  RegisterLocation(14);
  StartIdleAt(13);
  Current()->GoBackSceneAfterDelay(0.5);
  StepSeconds(0.45);
  EXPECT_EQ(Current()->SceneNum, 13);
  StepSeconds(0.1);
  EXPECT_EQ(Current()->SceneNum, 12);

  // Lets the last transition finish, since the next one would be refused while it runs.
  StepSeconds(0.6);
  ASSERT_TRUE(Scenes().TransitionScenes(13));
  StepSeconds(0.6);
  // The delay is longer than the scene has left to live. If it survived the scene, it would lead
  // to 12 and the final check would fail.
  Current()->GoBackSceneAfterDelay(1.0);
  ASSERT_TRUE(Scenes().TransitionScenes(14));
  StepSeconds(1.2);
  EXPECT_EQ(Current()->SceneNum, 14) << "the delay died with the scene that asked";
}

TEST_F(LocationTest, AFadeOutStartedDuringTheFadeInDecidesAlone) {
  RegisterLocation(13);
  PrepareContinuedGame(13);
  StartInGameLevel();
  const Ref<BaseGameScene> Thirteen(Current());
  // The scene is still fading in at this point, which is why the test does not use StartIdleAt.
  StepSeconds(0.2);
  // Under a cinematic the scene is cleared whatever its state.
  Scenes().UnloadScene(-1);
  // 0.85 times 1.5 is 1.275 seconds. That is 77 frames; 30 are stepped first, then 46, so that the
  // last frame alone deletes the scene.
  const double FadeOut = 0.85 * SceneManager::FirstLoadLockTime;

  StepSeconds(0.5);
  ASSERT_TRUE(Thirteen.IsValid()) << "the fade-in's end does not delete the scene";
  EXPECT_FALSE(Thirteen->bCanInteractWithTapComponents) << "nor does it open the leaving scene to taps";
  StepFrames(FramesFor(FadeOut) - FramesFor(0.5) - 1);
  EXPECT_TRUE(Thirteen.IsValid());
  StepFrames(1);
  EXPECT_FALSE(Thirteen.IsValid());
}

TEST_F(LocationTest, LoopsAreKeyedByTheSceneNumberAndOverlapDuringTheCrossFade) {
  AddSound("Audio/Sound/SFX/sfx_generator_loop.wav", 5.0);
  std::vector<AudioComponent*> Loops;
  const auto PlayLoop = [&Loops](FixtureLocation& Scene) {
    // The number 99 is passed to show that it has no effect: a location puts its own number into
    // the key.
    Loops.push_back(Scene.PlaySound("sfx_generator_loop", 1.0, true, 0.0, 1.0, true, 99));
  };
  RegisterLocation(13, 0, PlayLoop);
  RegisterLocation(14, 0, PlayLoop);
  StartIdleAt(13);
  ASSERT_EQ(Loops.size(), 1u);
  ASSERT_NE(Loops[0], nullptr);
  // The manager's key joins sound and scene number, so two scenes can play the same loop at once.
  // With the sound's name alone the new loop would collide with the one fading out.
  EXPECT_EQ(Sounds().PlayingLoopSounds.count("sfx_generator_loop_13"), 1u) << "the scene's number, not 99";
  // Within the scene's own list the name needs no number.
  EXPECT_EQ(Current()->LoopingSounds.count("sfx_generator_loop"), 1u);

  ASSERT_TRUE(Scenes().TransitionScenes(14));
  ASSERT_EQ(Loops.size(), 2u);
  ASSERT_NE(Loops[1], nullptr);
  EXPECT_NE(Loops[0], Loops[1]);
  EXPECT_EQ(Sounds().PlayingLoopSounds.count("sfx_generator_loop_14"), 1u);
  StepSeconds(0.3);
  EXPECT_TRUE(Loops[0]->IsAudioPlaying()) << "the old loop fades out over 0.6 seconds";
  EXPECT_TRUE(Loops[1]->IsAudioPlaying());
  StepSeconds(0.4);
  EXPECT_FALSE(Loops[0]->IsAudioPlaying());
  EXPECT_TRUE(Loops[1]->IsAudioPlaying());
}

TEST_F(LocationTest, ItemDropsAreRefusedWhileTransitionsAreLockedOrHeld) {
  // The car spans 20 to 60 percent in x and the door 50 to 80, so they share the strip from 50 to
  // 60.
  const Vector4QVL Car{0.2, 1.0 / 0.6, 0.3, 1.0 / 0.7};
  const Vector4QVL Door{0.5, 1.0 / 0.8, 0.3, 1.0 / 0.7};
  RegisterLocation(14, 0, [&](FixtureLocation& Scene) {
    Scene.AddItemTarget("Scene14Car", Car);
    Scene.AddItemTarget("Scene14Door", Door);
  });
  RegisterLocation(15);
  PrepareContinuedGame(14);
  StartInGameLevel();
  FixtureLocation* Fourteen = Location();
  // Where the two overlap the door, made last, takes the drop.
  const Vec2 Overlap = CentreOf({0.5, 1.0 / 0.6, 0.3, 1.0 / 0.7});

  EXPECT_FALSE(Fourteen->QueryItemRectButtonHit(Overlap)) << "the first load's lock";
  StepSeconds(1.5);
  EXPECT_TRUE(Fourteen->QueryItemRectButtonHit(Overlap));
  EXPECT_TRUE(Fourteen->QueryItemRectButtonHit(CentreOf(Car)));
  // Only accepted drops are recorded, so the refused first one leaves no entry.
  EXPECT_EQ(Fourteen->ItemTargetCalls, (std::vector<std::string>{"Scene14Door", "Scene14Car"}));

  Fourteen->LockSceneTransition();
  EXPECT_FALSE(Fourteen->QueryItemRectButtonHit(Overlap));
  Fourteen->UnlockSceneTransition();
  ASSERT_TRUE(Scenes().TransitionScenes(15));
  // The old scene still exists, but the running transition must keep it from taking an item.
  EXPECT_FALSE(Fourteen->QueryItemRectButtonHit(Overlap));
  EXPECT_EQ(Fourteen->ItemTargetCalls.size(), 2u);
}

TEST_F(LocationTest, ADeletedSceneGivesBackTheCountOfItsMovesAndAWaitingResizeRuns) {
  RegisterLocation(13, 0, [](FixtureLocation& Scene) { Scene.AddExit("Lift", ExitBox, 14); });
  RegisterLocation(14);
  StartIdleAt(13);
  AnimationManager& Animations = *Level().AnimationManagerNode;
  BaseComponent* Lift = Current()->GetComponentByName("Lift");
  // A ten second move is sure to be unfinished when its scene is deleted.
  Animations.MoveNodeToXY(Ref<Base2D>(Current()), Ref<BaseComponent>(Lift), {100.0, 100.0}, 10.0);
  ASSERT_EQ(Animations.NumAnimatingItems, 1);
  platform::Window::SetSize({1280, 720});
  // The resize waits as long as an item is counted as moving. If the deleted scene kept its count,
  // the resize would never run.
  ASSERT_TRUE(Level().ScreenManagerNode->NeedsToResizeScreen());

  ASSERT_TRUE(Scenes().TransitionScenes(14));
  StepSeconds(0.55);
  EXPECT_EQ(Animations.NumAnimatingItems, 0);
  EXPECT_FALSE(Level().ScreenManagerNode->NeedsToResizeScreen());
}

TEST_F(LocationTest, TheSceneBuildsItsLayersAndBasePictureFromItsNumber) {
  AddPicture("Assets/SceneAssets/InGameScene/Scene14/scene14.png", 32, 18);
  RegisterScene(14, [] {
    auto Scene = std::make_unique<FixtureLocation>(14, 0, SceneBuild<FixtureLocation>{});
    // Set after construction, so the scene has to read the flag later, when it builds its content.
    Scene->bShouldAutoLoadImage = true;
    return Scene;
  });
  PrepareContinuedGame(14);
  StartInGameLevel();
  BaseGameScene* Scene = Current();
  ASSERT_NE(Scene, nullptr);
  EXPECT_EQ(Scene->GetAssetPath(), "Assets/SceneAssets/InGameScene/Scene14/");
  // The children stand in the order back, main, front, and the base picture belongs to the middle
  // layer.
  ASSERT_EQ(Scene->GetChildCount(), 3u);
  EXPECT_EQ(Scene->GetChild(0), Scene->BackNode.Get());
  EXPECT_EQ(Scene->GetChild(1), Scene->MainNode.Get());
  EXPECT_EQ(Scene->GetChild(2), Scene->FrontNode.Get());
  EXPECT_EQ(Scene->BackNode->GetName(), "BackNode");

  BaseComponent* Base = Scene->GetComponentByName("Base");
  ASSERT_NE(Base, nullptr);
  EXPECT_EQ(Base->GetParent(), Scene->MainNode.Get());
  const Vector4QVL Box = Base->GetComponentDimension();
  EXPECT_NEAR(Box.X, 0.0, 0.01);
  // A 32 by 18 picture is enlarged 60 times on both axes to fill 1920 by 1080.
  EXPECT_NEAR(Box.Z, 1920.0, 0.01);
  EXPECT_NEAR(Box.W, 1080.0, 0.01);
}

TEST_F(LocationTest, TheDarkeningOverlayMultipliesExceptInThePlainerRendering) {
  struct Case {
    const char* Platform;
    double Alpha;
    bool bMultiplies;
  };
  for (const Case Each : {Case{"PC", 0.5, true}, Case{"Android", 0.0, false}}) {
    // Must be set before the level starts, because the overlay picks its rendering when the scene
    // is built.
    platform::SystemInfo::Get().PlatformName = Each.Platform;
    RegisterScene(19, [] {
      auto Scene = std::make_unique<FixtureLocation>(19, 0, SceneBuild<FixtureLocation>{});
      Scene->bAddColorOverlayToScene = true;
      return Scene;
    });
    PrepareContinuedGame(19);
    StartInGameLevel();
    BaseGameScene* Scene = Current();
    ColoredRectComponent* Overlay = Scene->DarkenSceneRect.Get();
    ASSERT_NE(Overlay, nullptr) << Each.Platform;
    EXPECT_EQ(Scene->GetComponentByName("Overlay"), Overlay);
    EXPECT_EQ(Overlay->GetParent(), Scene->FrontNode.Get());
    EXPECT_EQ(Overlay->GetZIndex(), 999);
    EXPECT_DOUBLE_EQ(Overlay->GetComponentAlpha(), Each.Alpha) << Each.Platform;
    EXPECT_EQ(Overlay->CanvasBlendMode.has_value(), Each.bMultiplies) << Each.Platform;
    if (Each.bMultiplies) {
      // Multiplying by white leaves the picture unchanged, so the overlay can be present from the
      // start.
      EXPECT_EQ(Overlay->GetColorRect()->GetColor(), platform::Color(1.0, 1.0, 1.0, 1.0)) << "no darkening at first";
    }
    Scene->SetDarkSceneAlpha(0.25);
    // The colour is one minus the darkness: 0.25 gives 0.75 in each channel, while the alpha of
    // the colour stays 1.
    EXPECT_EQ(Overlay->GetColorRect()->GetColor(), platform::Color(0.75, 0.75, 0.75, 1.0));
    Scene->SetDarkSceneAlpha(1.0);
    EXPECT_DOUBLE_EQ(Overlay->GetComponentAlpha(), Each.Alpha) << "darkening changes the colour only";
    // The level is stopped before the platform is reset, so the scene runs under one platform from
    // start to end.
    StopLevel();
    platform::SystemInfo::ResetForTests();
  }
}

TEST_F(LocationTest, DarkeningWithoutTheOverlayIsLogged) {
  RegisterLocation(13);
  StartIdleAt(13);
  // A scene built without the overlay has nothing to darken, so the call ends in a log entry that
  // names the scene.
  Current()->SetDarkSceneAlpha(1.0);
  EXPECT_TRUE(LogContains("ERROR: DarkenSceneRect == null in Scene13"));
}

}  // namespace
}  // namespace scene_tests
