/*
 * Starts levels from stored progress and checks how the icon bar builds, locks, fades and places
 * its icons, and what a tap sets off in the camera, album, objective, hint and scene parts.
 * Progress must be stored before the level starts, and time is then stepped past the opening of
 * the cover, because the icons are locked until then. Taps call the bar's handlers directly,
 * except for one at the end that goes through a screen position. Effects are read from the
 * neighbouring nodes, the log, the recorded sound calls and a puzzle that counts calls. Timed
 * behaviour is sampled shortly before and after the moment it should change.
 */
#include "Scripts/Scene/InGameUI/IconUI.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/FlashUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// A puzzle that counts what the icon bar asks of it.
class CountingPuzzle : public BasePuzzleGameScene {
 public:
  // Takes the number the scene is registered under. The two must agree, as the bar picks its hint
  // by scene.
  explicit CountingPuzzle(int Number) {
    SceneNum = Number;
    bShouldAutoLoadImage = false;
  }
  // Solving and resetting are only counted and the base versions aren't called, so a test can
  // repeat them without changing the scene.
  void SolvePuzzle() override { ++SolveCount; }
  void ResetScene() override { ++ResetCount; }
  // Counts and then runs the base version, so leaving still does its normal work.
  void ExecuteOnLeaveScene() override {
    ++LeaveCount;
    BasePuzzleGameScene::ExecuteOnLeaveScene();
  }
  int SolveCount = 0;
  int ResetCount = 0;
  int LeaveCount = 0;
};

class IconUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Location 13 hides one component from photos.
    RegisterLocation(13, 0, [](FixtureLocation& Scene) {
      // The rectangle is named so that ShyRect can find it. Its visibility tells whether the scene
      // is currently hiding parts for a photo.
      Scene.AddComponentToBeHiddenForScreenshot(
          Scene.ComponentManagerRef->LoadColoredRectFromConstraints({0.4, 2.0, 0.4, 2.0}, platform::Ref<Base2D>(&Scene),
                                                                    "ShyRect"));
    });
    RegisterLocation(14, 13);
    for (int Number : {19, 20, 22}) {
      // Captures the number by value, because the factory runs long after the loop variable is
      // gone.
      RegisterScene(Number, [Number] { return std::make_unique<CountingPuzzle>(Number); });
    }
    AddPicture("Assets/UI/InGame/Inventory/inventory_main.png", 20, 100);
    AddPicture("Assets/UI/InGame/Icons/PhotoAlbum_image_sheet.png", 70, 60);
    AddPicture("Assets/UI/InGame/Icons/PhotoAlbum_noimage_sheet.png", 50, 40);
    AddPicture("Assets/UI/InGame/Icons/objective_icon_overlay.png", 10, 10);
    AddPicture("Assets/UI/InGame/Label/main_label.png", 80, 10);
    for (const char* Sound : {"sfx_camera_shutter_03", "sfx_misc_openbook_01", "sfx_misc_closebook_01"}) {
      AddSound(std::string("Audio/Sound/SFX/") + Sound + ".wav", 0.5);
    }
  }

  // A continued game at the scene, past the first load's lock and the cover's opening.
  void StartAt(int SceneNum, const std::map<std::string, Variant>& Progress = {}) {
    // Has to come before the level starts, since the bar reads difficulty, camera and album from
    // the stored progress when it is built.
    StoreInMain(Progress);
    PrepareContinuedGame(SceneNum);
    StartInGameLevel();
    // In the real level the icons unlock 1.55 s after the start (0.5 s and then 1.05 s), and this
    // wait is just past that.
    StepSeconds(1.6);
  }

  InGameUIManager& Interface() const { return *Level().InGameUIManagerNode; }
  IconUI& Icons() const { return *Interface().IconUINode; }
  // Null unless the current scene is 19, 20 or 22, the numbers registered with a CountingPuzzle.
  CountingPuzzle* Puzzle() const { return dynamic_cast<CountingPuzzle*>(Current()); }
  double CoverAlpha() const { return Interface().OverlayUINode->BlackRect->GetComponentAlpha(); }
  std::string LabelText() const { return Interface().LabelUINode->MainLabelText->GetText(); }
  // Looks in the current scene, so it needs one to be loaded, and it finds the rectangle only in
  // location 13.
  BaseComponent* ShyRect() const { return Current()->GetComponentByName("ShyRect"); }

  // Counts the play calls recorded so far whose path contains the given text. The cast is to a
  // reference, so a backend that doesn't record throws instead of giving a count of 0.
  static int Played(const std::string& Sound) {
    const auto& Recorder = dynamic_cast<const platform::RecordingBackend&>(platform::AudioSystem::Backend());
    int Count = 0;
    for (const platform::AudioCall& Call : Recorder.Calls()) {
      Count += Call.What == platform::AudioCall::Kind::Play && Call.Sound.find(Sound) != std::string::npos;
    }
    return Count;
  }

  // The inventory strip is the measure for the whole bar: positions beside it and the icon sizes
  // derive from its rectangle.
  Vector4QVL StripBox() const {
    return Interface().InventoryUINode->GetComponentByName("InventoryMain")->GetComponentDimension();
  }
};

void ExpectNear(Vec2 Actual, Vec2 Expected, const std::string& What) {
  EXPECT_NEAR(Actual.x, Expected.x, 0.01) << What;
  EXPECT_NEAR(Actual.y, Expected.y, 0.01) << What;
}

// Creation and interaction

TEST_F(IconUITest, TheIconsAreRebuiltFromTheStoredProgress) {
  struct Case {
    int Difficulty;
    bool bHasCamera;
    bool bHasAlbum;
  };
  for (const Case Each : {Case{0, false, false}, Case{0, true, true}, Case{1, true, false}}) {
    // Packs the case into one number for failure messages: difficulty 1 with a camera and no album
    // reads 110.
    SCOPED_TRACE(Each.Difficulty * 100 + Each.bHasCamera * 10 + Each.bHasAlbum);
    StartAt(13, {{"Difficulty", Each.Difficulty}, {"HasCamera", Each.bHasCamera}, {"HasAlbum", Each.bHasAlbum}});
    IconUI& Bar = Icons();
    EXPECT_EQ(Bar.GetAssetPath(), "Assets/UI/InGame/");
    EXPECT_EQ(Bar.DifficultyMode, Each.Difficulty);
    EXPECT_EQ(Bar.bHasCamera, Each.bHasCamera);
    EXPECT_EQ(Bar.bHasAlbum, Each.bHasAlbum);
    EXPECT_DOUBLE_EQ(Bar.IconMult, 1.035);
    EXPECT_DOUBLE_EQ(Bar.CameraButton->GetComponentAlpha(), Each.bHasCamera ? 1.0 : 0.0);
    EXPECT_EQ(Bar.CameraButton->bLockInteraction, !Each.bHasCamera);
    // At rest the album icon is drawn by AlbumImage2, the plain sheet. AlbumImage, the photo
    // sheet, stays at alpha 0 until a photo is taken.
    EXPECT_DOUBLE_EQ(Bar.AlbumImage2->GetComponentAlpha(), Each.bHasAlbum ? 1.0 : 0.0);
    EXPECT_DOUBLE_EQ(Bar.AlbumImage->GetComponentAlpha(), 0.0);
    EXPECT_EQ(Bar.AlbumButton->bLockInteraction, !Each.bHasAlbum);
    // Difficulty 1 hides and locks the hint icon whatever else is owned.
    EXPECT_DOUBLE_EQ(Bar.HintButton->GetComponentAlpha(), Each.Difficulty == 1 ? 0.0 : 1.0);
    EXPECT_EQ(Bar.HintButton->bLockInteraction, Each.Difficulty == 1);
    EXPECT_TRUE(Bar.bResetButtonIsHidden);
    EXPECT_FALSE(Bar.ResetButton->IsVisible());
    EXPECT_TRUE(Bar.ResetButton->bLockInteraction);
    EXPECT_DOUBLE_EQ(Bar.ObjectiveButtonOverlay->GetComponentAlpha(), 0.0);
    EXPECT_FALSE(Level().EffectManagerNode->bLoadBloom) << "the device profile supports no glow";
    // The next case needs a newly built bar, since these states are set when it is created.
    StopLevel();
  }
}

TEST_F(IconUITest, EnablingUnlocksOnlyTheIconsThatApplyNow) {
  StartAt(13, {{"Difficulty", 1}, {"HasCamera", false}, {"HasAlbum", true}});
  IconUI& Bar = Icons();
  // Set by hand to stand for having no objective, which must keep the objective icon locked when
  // the others are released.
  Interface().ObjectiveUINode->bIsObjectiveUIHidden = true;
  ASSERT_TRUE(Bar.bBackArrowIsHidden) << "location 13 has no back scene";
  // Locks everything first, so that an unlocked icon further down can only come from the enabling
  // call.
  Interface().DisableInteractionOfAllInGameComponents();
  for (const auto* Icon : {Bar.HomeButton.Get(), Bar.ObjectiveButton.Get(), Bar.BackArrowButton.Get()}) {
    EXPECT_TRUE(Icon->bLockInteraction) << Icon->GetName();
  }
  Interface().EnableInteractionOfAllInGameComponents();
  EXPECT_FALSE(Bar.HomeButton->bLockInteraction);
  EXPECT_FALSE(Bar.AlbumButton->bLockInteraction);
  EXPECT_TRUE(Bar.CameraButton->bLockInteraction) << "not owned";
  EXPECT_TRUE(Bar.HintButton->bLockInteraction) << "hard";
  EXPECT_TRUE(Bar.BackArrowButton->bLockInteraction) << "hidden";
  EXPECT_TRUE(Bar.ObjectiveButton->bLockInteraction) << "no objective";
  EXPECT_TRUE(Bar.ResetButton->bLockInteraction) << "hidden";

  Bar.ShowHideResetButton(false);
  Bar.ShowHideBackArrow(false);
  Interface().ObjectiveUINode->bIsObjectiveUIHidden = false;
  // Showing an icon already unlocks it, so the bar is locked and released once more to prove that
  // enabling itself now includes all three.
  Interface().DisableInteractionOfAllInGameComponents();
  Interface().EnableInteractionOfAllInGameComponents();
  EXPECT_FALSE(Bar.ResetButton->bLockInteraction);
  EXPECT_FALSE(Bar.BackArrowButton->bLockInteraction);
  EXPECT_FALSE(Bar.ObjectiveButton->bLockInteraction);
}

TEST_F(IconUITest, TheRealLevelKeepsTheIconsLockedUntilTheCoverHasOpened) {
  // Uses the registered levels instead of the fixture's start helper, because the point here is
  // the real level's own timing.
  RegisterAllLevels();
  PrepareContinuedGame(13);
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
  const auto* Level = dynamic_cast<BaseLevel*>(Tree().GetLevel());
  ASSERT_NE(Level, nullptr);
  const IconUI& Bar = *Level->InGameUIManagerNode->IconUINode;
  EXPECT_TRUE(Bar.HomeButton->bLockInteraction);
  // The unlock is due at 0.5 + 1.05 = 1.55 s. The checks at 1.5 s and 1.6 s enclose it.
  StepSeconds(1.5);
  EXPECT_TRUE(Bar.HomeButton->bLockInteraction) << "the cover opens at 0.5 s; the icons follow 1.05 s later";
  StepSeconds(0.1);
  EXPECT_FALSE(Bar.HomeButton->bLockInteraction);
  EXPECT_FALSE(Bar.HintButton->bLockInteraction);
  EXPECT_TRUE(Bar.CameraButton->bLockInteraction) << "a new game owns no camera";
  EXPECT_TRUE(Bar.SoundControllerRef.IsValid()) << "fetched again once the controllers exist";
  EXPECT_TRUE(Bar.SceneManagerRef.IsValid());
}

// Taps

TEST_F(IconUITest, HomeResetAndCameraAreRefusedWhileTheTransitionLockIsSet) {
  StartAt(20, {{"HasCamera", true}, {"HasAlbum", true}});
  IconUI& Bar = Icons();
  Scenes().LockTransition();
  Bar.TapOnHome("HomeIcon");
  Bar.TapOnReset("ResetIcon");
  Bar.TapOnCamera("CameraIcon");
  // A photo is taken some frames after its tap and the cover moves over time, so time has to pass
  // before their absence proves anything.
  StepSeconds(0.2);
  EXPECT_EQ(CountLog("ignored while a scene transition runs"), 3u);
  EXPECT_EQ(Puzzle()->ResetCount, 0);
  EXPECT_EQ(Puzzle()->LeaveCount, 0);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 0.0);
  EXPECT_EQ(Interface().CameraUINode->NumberOfScreenshots, 0);

  Scenes().UnlockTransition();
  // The same tap works as soon as the lock is gone, so nothing but the lock held it back.
  Bar.TapOnReset("ResetIcon");
  EXPECT_EQ(Puzzle()->ResetCount, 1);
}

TEST_F(IconUITest, GoingHomeSavesTheSceneClosesTheCoverAndLocksFurtherTaps) {
  // Going home needs a registered level to switch to. A plain BaseLevel is enough, as only its
  // name is checked.
  platform::SceneTree::RegisterLevel(LevelNames::Home, [] { return std::make_unique<BaseLevel>(); });
  StartAt(20);
  Icons().TapOnHome("HomeIcon");
  EXPECT_EQ(CountLog("ExecuteGoingHome called on"), 1u);
  EXPECT_TRUE(Scenes().bLockTransition);
  EXPECT_EQ(Puzzle()->LeaveCount, 1) << "the puzzle saves its state on the way out";
  Icons().TapOnHome("HomeIcon");
  EXPECT_EQ(Puzzle()->LeaveCount, 1) << "a second tap is refused by the lock";
  // At 1 s the cover is fully closed but the level hasn't changed yet. The switch follows by 1.6
  // s, so it isn't seen by the player.
  StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(CoverAlpha(), 1.0);
  EXPECT_NE(Tree().GetLevelName(), LevelNames::Home);
  StepSeconds(0.6);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
}

TEST_F(IconUITest, TheBackArrowLeavesTheRefusalToTheSceneManager) {
  StartAt(14);
  Scenes().LockTransition();
  Icons().TapOnBackArrow("BackButton");
  StepFrames(2);
  // Unlike home, reset and camera, the arrow passes its tap on even while the lock is set, and the
  // scene manager turns it down.
  EXPECT_EQ(Current()->SceneNum, 14);
  Scenes().UnlockTransition();
  Icons().TapOnBackArrow("BackButton");
  // Checked without stepping: the scene number changes within the tap.
  EXPECT_EQ(Scenes().CurrentScene, 13);
}

TEST_F(IconUITest, ACameraTapBeforeTheAlbumIsOwnedOnlyShowsTheMessage) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", false}});
  Icons().TapOnCamera("CameraIcon");
  StepSeconds(0.1);
  EXPECT_EQ(LabelText(), "INGAMETEXT_734");
  EXPECT_EQ(Interface().CameraUINode->NumberOfScreenshots, 0);
  // The photo sequence would have hidden the rectangle at the tap, so its staying visible shows
  // that the sequence wasn't entered.
  EXPECT_TRUE(ShyRect()->IsVisible());
}

TEST_F(IconUITest, WithoutACurrentSceneTheCameraOnlyReportsIt) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", true}});
  Scenes().UnloadScene(-1);
  // Drops what starting and unloading wrote, so the whole captured log can be compared with the
  // single line expected from the tap.
  platform::Log::ClearCaptured();
  Icons().TapOnCamera("CameraIcon");
  StepFrames(4);
  EXPECT_EQ(platform::Log::Captured(),
            std::vector<std::string>{"ERROR: SceneManagerRef.GetCurrentLoadedScene() == null or not "
                                     "is_instance_valid(SceneManagerRef.GetCurrentLoadedScene())!!!"});
  EXPECT_EQ(Interface().CameraUINode->NumberOfScreenshots, 0);
  EXPECT_EQ(Played("sfx_camera_shutter_03"), 0);
}

TEST_F(IconUITest, APhotoHidesTheShyComponentsThenShuttersFlashesAndFillsTheAlbumIcon) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", true}});
  IconUI& Bar = Icons();
  Bar.TapOnCamera("CameraIcon");
  // Hiding happens within the tap, while the photo follows some frames later, so that the picture
  // is drawn without these parts.
  EXPECT_FALSE(ShyRect()->IsVisible());
  // Falls between the hiding and the photo. It must be refused, or a second sequence would overlap
  // the first.
  Bar.TapOnCamera("CameraIcon");
  EXPECT_EQ(CountLog("TapOnCamera ignored while a photo is being taken"), 1u);
  StepFrames(4);
  EXPECT_EQ(Interface().CameraUINode->NumberOfScreenshots, 1);
  // The album keeps its own count, which has to move together with the camera's.
  EXPECT_EQ(Interface().AlbumUINode->NumberOfScreenshots, 1);
  EXPECT_TRUE(ShyRect()->IsVisible());
  EXPECT_EQ(Played("sfx_camera_shutter_03"), 1);
  EXPECT_GT(Interface().FlashUINode->AddRect->GetComponentAlpha(), 0.0);
  // The shutter has gone off, but the album animation waits another 0.1 s, which the next step
  // passes.
  EXPECT_FALSE(Bar.AlbumImage->IsAnimPlaying());
  StepSeconds(0.12);
  EXPECT_TRUE(Bar.AlbumImage->IsAnimPlaying()) << "0.1 s after the shutter";
  EXPECT_DOUBLE_EQ(Bar.AlbumImage->GetComponentAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(Bar.AlbumImage2->GetComponentAlpha(), 0.0);
  // About 0.02 s of the animation have already run, so adding its full length goes just past the
  // end.
  StepSeconds(IconUI::PhotoSheetLength);
  EXPECT_FALSE(Bar.AlbumImage->IsAnimPlaying());
  EXPECT_EQ(Bar.AlbumImage->BaseImage->GetFrame(), IconUI::PhotoSheetFrames - 1) << "stays on its last frame";
  // This error is logged when the count stays the same after a photo, so it must not appear for
  // one that succeeded.
  EXPECT_FALSE(LogContains("OldNumScreenshots"));
}

TEST_F(IconUITest, AFullAlbumTakesNoPhotoAndBringsTheShyComponentsBack) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", true}, {"NumberOfScreenshots", 24}});
  Icons().TapOnCamera("CameraIcon");
  StepFrames(4);
  // Both numbers being 24 is how the bar learns that no photo was taken. Sound, flash and album
  // animation are then left out, yet the hidden parts must still return.
  EXPECT_EQ(CountLog("ERROR: OldNumScreenshots == NewNumScreenshots 24 24"), 1u);
  EXPECT_TRUE(ShyRect()->IsVisible());
  EXPECT_EQ(Played("sfx_camera_shutter_03"), 0);
  EXPECT_DOUBLE_EQ(Interface().FlashUINode->AddRect->GetComponentAlpha(), 0.0);
  // Longer than the 0.1 s after which a successful photo starts the album animation.
  StepSeconds(0.2);
  EXPECT_FALSE(Icons().AlbumImage->IsAnimPlaying());
}

TEST_F(IconUITest, TheAlbumIconOpensAboveTheWindowAndGoesBackWhenItCloses) {
  StartAt(13, {{"HasAlbum", true}});
  IconUI& Bar = Icons();
  AlbumUI& Album = *Interface().AlbumUINode;
  Bar.TapOnAlbum("AlbumButton");
  EXPECT_TRUE(Album.bIsWindowOpen);
  // Both sheets are raised together, so the icon stays above the window whichever of them is being
  // drawn.
  EXPECT_EQ(Bar.AlbumImage->GetZIndex(), 6);
  EXPECT_EQ(Bar.AlbumImage2->GetZIndex(), 6);
  EXPECT_TRUE(Bar.AlbumImage2->IsAnimPlaying());
  EXPECT_EQ(Played("sfx_misc_openbook_01"), 1);
  // Lets the opening fade finish, so that the tap on the backdrop is accepted.
  StepSeconds(0.4);

  // A tap on the backdrop closes the window, which plays the closing half with its sound.
  Album.WindowBackground("WindowBackground");
  EXPECT_FALSE(Album.bIsWindowOpen);
  EXPECT_EQ(Played("sfx_misc_closebook_01"), 1);
  EXPECT_TRUE(Bar.AlbumImage2->IsAnimPlaying());
  StepSeconds(0.3);
  // The icon must stay in front while the window is still closing, so its order is only put back
  // between 0.3 s and 0.4 s after the tap.
  EXPECT_EQ(Bar.AlbumImage2->GetZIndex(), 6);
  StepSeconds(0.1);
  EXPECT_EQ(Bar.AlbumImage->GetZIndex(), 0);
  EXPECT_EQ(Bar.AlbumImage2->GetZIndex(), 0);
}

TEST_F(IconUITest, OpeningDuringThePhotoAnimationGoesOnFromTheMatchingFrame) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", true}});
  IconUI& Bar = Icons();
  Bar.TapOnCamera("CameraIcon");
  // The first part covers the photo and the 0.1 s delay, and the added second lands in the middle
  // of the photo sheet.
  StepSeconds(0.12 + 1.0);
  ASSERT_TRUE(Bar.AlbumImage->IsAnimPlaying());
  const int PhotoFrame = Bar.AlbumImage->BaseImage->GetFrame();
  ASSERT_GT(PhotoFrame, 0);
  // The plain sheet takes over at the matching picture: photo frame 5 maps to 5, so it would go on
  // from 5/19, about 0.26 of its length. The frame is read before the tap, while it is still the
  // one on display.
  Bar.TapOnAlbum("AlbumButton");
  // The plain sheet's animation moved to (matching frame) / 19 of its second.
  EXPECT_NEAR(Bar.AlbumImage2->AnimationPlayer->GetPosition(),
              IconUI::GetAlbumFrameForPhotoFrame(PhotoFrame) / 19.0 * IconUI::PlainSheetLength, 1e-9);
  EXPECT_TRUE(Bar.AlbumImage2->IsAnimPlaying());
  // The tap only begins the cross-fade, so the photo sheet is still fully visible at this moment.
  EXPECT_DOUBLE_EQ(Bar.AlbumImage2->GetComponentAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(Bar.AlbumImage->GetComponentAlpha(), 1.0);
  EXPECT_EQ(Played("sfx_misc_openbook_01"), 0) << "the cross-fade plays no opening sound";
  // The photo sheet has stopped and been rewound by 0.12 s, but the alphas are only final about
  // 0.22 s after the tap.
  StepSeconds(0.12);
  EXPECT_FALSE(Bar.AlbumImage->IsAnimPlaying());
  EXPECT_EQ(Bar.AlbumImage->BaseImage->GetFrame(), 0) << "put back to its start";
  StepSeconds(0.1);
  EXPECT_DOUBLE_EQ(Bar.AlbumImage2->GetComponentAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(Bar.AlbumImage->GetComponentAlpha(), 0.0);
}

TEST_F(IconUITest, AnAlbumOpenedBeforeThePhotoIsTakenStillTakesTaps) {
  StartAt(13, {{"HasCamera", true}, {"HasAlbum", true}});
  IconUI& Bar = Icons();
  AlbumUI& Album = *Interface().AlbumUINode;
  // The album icon a frame after the camera's, while the scene hides its shy parts for the photo.
  Bar.TapOnCamera("CameraIcon");
  // A single frame keeps the album tap inside the gap between hiding the parts and taking the
  // photo.
  StepFrames(1);
  Bar.TapOnAlbum("AlbumButton");
  // Long enough for the photo to be taken and for the album to finish opening.
  StepSeconds(0.5);
  ASSERT_EQ(Interface().CameraUINode->NumberOfScreenshots, 1);
  ASSERT_TRUE(Album.bIsWindowOpen);
  // The photo's end brings the interface back while the album is open, and this must not leave the
  // backdrop locked, or a tap on it couldn't close the window.
  EXPECT_FALSE(Album.BackgroundButton->bLockInteraction) << "the backdrop closes the open album";
  Album.WindowBackground("WindowBackground");
  EXPECT_FALSE(Album.bIsWindowOpen);
}

// Needs no level, since the mapping is a static function of the frame number alone.
TEST(IconUIFrames, ThePhotoSheetMapsOntoThePlainSheet) {
  // Inputs below the range give 1, frames such as 5 and 19 map to themselves, 20 and 28 hold 19,
  // and 29 drops to 14. From there it runs down to 1 at frame 40 and stays there for 41.
  const std::map<int, int> Table{{-3, 1}, {0, 1}, {5, 5}, {19, 19}, {20, 19}, {28, 19},
                                 {29, 14}, {35, 7}, {40, 1}, {41, 1}};
  for (const auto& [Photo, Plain] : Table) EXPECT_EQ(IconUI::GetAlbumFrameForPhotoFrame(Photo), Plain) << Photo;
}

TEST_F(IconUITest, TheObjectiveTapRaisesItsIconUntilTheWindowHasClosed) {
  StartAt(13);
  IconUI& Bar = Icons();
  ObjectiveUI& Objective = *Interface().ObjectiveUINode;
  Bar.TapOnObjective("ObjectiveButton");
  EXPECT_TRUE(Objective.bIsWindowOpen);
  EXPECT_EQ(Bar.ObjectiveButton->GetZIndex(), 1);
  // The window is still fading in, so this tap must change neither the window nor the icon's
  // order.
  Bar.TapOnObjective("ObjectiveButton");
  EXPECT_EQ(Bar.ObjectiveButton->GetZIndex(), 1) << "refused during the fade: nothing changes";
  StepSeconds(0.35);
  ASSERT_TRUE(Objective.FadeOutWindow());
  // 0.25 s after closing began the icon is still raised, and by 0.35 s it is back at 0, once the
  // window has gone.
  StepSeconds(0.25);
  EXPECT_EQ(Bar.ObjectiveButton->GetZIndex(), 1);
  StepSeconds(0.1);
  EXPECT_EQ(Bar.ObjectiveButton->GetZIndex(), 0);
}

// Showing, hiding, flashing

TEST_F(IconUITest, TheResetIconFollowsItsMarkWhenAFadeEnds) {
  StartAt(13);
  ButtonRectTextureComponent& Reset = *Icons().ResetButton;
  Icons().ShowHideResetButton(false);
  EXPECT_TRUE(Reset.IsVisible());
  EXPECT_FALSE(Reset.bLockInteraction);
  StepSeconds(0.55);
  EXPECT_DOUBLE_EQ(Reset.GetComponentAlpha(), 1.0);

  Icons().ShowHideResetButton(true);
  EXPECT_TRUE(Reset.bLockInteraction);
  // Stops in the middle of the hide fade, so that the next call overtakes it.
  StepSeconds(0.25);
  Icons().ShowHideResetButton(false);
  // The older fade's end falls into this step. It has to go by the current mark, or it would hide
  // an icon that was asked for again.
  StepSeconds(0.55);
  EXPECT_TRUE(Reset.IsVisible()) << "a show that overtook the hide";
  EXPECT_DOUBLE_EQ(Reset.GetComponentAlpha(), 1.0);

  Icons().ShowHideResetButton(true);
  StepSeconds(0.55);
  EXPECT_FALSE(Reset.IsVisible());
  // The mark is already set, so the call must return without starting a fade, which would make the
  // icon visible again.
  Icons().ShowHideResetButton(true);
  EXPECT_FALSE(Reset.IsVisible()) << "no change of state: nothing happens";
}

TEST_F(IconUITest, AHiddenBackArrowStaysDrawnAtAlphaZeroAndLocked) {
  StartAt(14);
  ButtonRectTextureComponent& Back = *Icons().BackArrowButton;
  ASSERT_FALSE(Icons().bBackArrowIsHidden) << "location 14 has a back scene";
  Icons().ShowHideBackArrow(true);
  StepSeconds(0.55);
  // The reset icon turns invisible when hidden, but this one remains in place at alpha 0. Its lock
  // therefore matters, and enabling the interface must not lift it.
  EXPECT_TRUE(Back.IsVisible());
  EXPECT_DOUBLE_EQ(Back.GetComponentAlpha(), 0.0);
  EXPECT_TRUE(Back.bLockInteraction);
  Interface().EnableInteractionOfAllInGameComponents();
  EXPECT_TRUE(Back.bLockInteraction);
}

TEST_F(IconUITest, TheObjectiveOverlayFlashesTwiceAndASecondCallRunsItsOwnSequence) {
  StartAt(13);
  const ImageComponent& Overlay = *Icons().ObjectiveButtonOverlay;
  Icons().FlashObjectiveIcon();
  // Just short of the 0.75 s wait before the first flash. The later samples fall at 1.14, 1.89,
  // 2.64 and 3.39 s, each shortly after a rise or fall has ended.
  StepSeconds(0.74);
  EXPECT_DOUBLE_EQ(Overlay.GetComponentAlpha(), 0.0);
  StepSeconds(0.4);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.825, 1e-6) << "up 0.75 s after the call, over 0.35 s";
  StepSeconds(0.75);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.0, 1e-6);
  StepSeconds(0.75);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.825, 1e-6);
  StepSeconds(0.75);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.0, 1e-6) << "done about 3.35 s after the call";

  Icons().FlashObjectiveIcon();
  StepSeconds(1.6);
  Icons().FlashObjectiveIcon();
  // The second call began at 1.6 s, so 4.2 s is 2.6 s into its sequence, the top of its second
  // flash. The first sequence ended at about 3.35 s and must not have cut this one short.
  StepSeconds(4.2 - 1.6);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.825, 1e-6) << "the second call's second flash, after the first ended";
  // 4.95 s in all, which is 3.35 s after the second call.
  StepSeconds(0.75);
  EXPECT_NEAR(Overlay.GetComponentAlpha(), 0.0, 1e-6);
}

TEST_F(IconUITest, TheGlowIsLoadedOnlyWhereWantedAndSupported) {
  StartAt(13);
  // Device support is switched on by hand so that the stored setting alone decides in the cases
  // below.
  Level().DeviceManagerNode->bSupportsBloom = true;
  struct Case {
    Variant Bloom;
    bool bLoads;
  };
  // An empty value stands for a setting that was never stored, and it counts as wanted. Only an
  // explicit false turns the glow off.
  for (const Case& Each : {Case{Variant(), true}, Case{Variant(true), true}, Case{Variant(false), false}}) {
    Store().SetValueInConfig("Bloom", Each.Bloom);
    // Starts from the opposite of the expected value, so the check passes only if building the bar
    // really writes the flag.
    Level().EffectManagerNode->bLoadBloom = !Each.bLoads;
    Level().UINode->MakeChild<IconUI>();
    EXPECT_EQ(Level().EffectManagerNode->bLoadBloom, Each.bLoads) << Each.Bloom.ToDisplayString();
  }
}

// Hints

TEST_F(IconUITest, AHintTapCarriesOutWhatItsListGives) {
  // Act, scene and progress together choose the row. Each block below meets a different outcome: a
  // hint window, the skip prompt, an immediate solve, a label text and no hint at all.
  StartAt(22, {{"Act", 2}, {"2_DrawersSeen", "yes"}});
  Icons().TapOnHint("HintButton");
  const HintUI& Hints = *Interface().HintUINode;
  EXPECT_TRUE(Hints.bIsWindowOpen);
  EXPECT_EQ(Hints.HintImagePrefix, "scene22_hint");
  EXPECT_EQ(Hints.NumberOfHints, 5);
  EXPECT_TRUE(Hints.bSolveOnEnd);
  StopLevel();

  StartAt(20, {{"Act", 2}});
  Icons().TapOnHint("HintButton");
  EXPECT_TRUE(Interface().PromptPuzzleSkipUINode->IsVisible());
  // The prompt only asks, so nothing may be solved before the player has answered.
  EXPECT_EQ(Puzzle()->SolveCount, 0);
  StopLevel();

  StartAt(19, {{"Act", 2}});
  Icons().TapOnHint("HintButton");
  EXPECT_EQ(Puzzle()->SolveCount, 1);
  StopLevel();

  StartAt(13, {{"Act", 0}});
  Icons().TapOnHint("HintButton");
  EXPECT_EQ(LabelText(), "INGAMETEXT_680");
  StopLevel();

  StartAt(13, {{"Act", 7}});
  Icons().TapOnHint("HintButton");
  EXPECT_EQ(CountLog("TapOnHint gives no hint in act 7, scene 13"), 1u);
}

TEST_F(IconUITest, ARowWithItsOwnEnglishLineShowsTheKeyInOtherLanguages) {
  const std::map<std::string, Variant> AllTaken{
      {"Act", 0}, {"HasCamera", true}, {"HasAlbum", true}, {"0_Uniform", "yes"}, {"0_CarKeys", "yes"}};
  StartAt(13, AllTaken);
  Icons().TapOnHint("HintButton");
  const std::string English = LabelText();
  // Compares against the key and not the sentence, so the English wording can change without
  // breaking the test.
  EXPECT_NE(English, "INGAMETEXT_657");
  EXPECT_FALSE(English.empty());
  StopLevel();

  // Set before the next start, as the language has to be in place when the hint is looked up.
  InventoryManager().SetValueInConfig("Language", "German");
  StartAt(13, AllTaken);
  Icons().TapOnHint("HintButton");
  EXPECT_EQ(LabelText(), "INGAMETEXT_657");
}

TEST_F(IconUITest, OnHardATapOnlyWritesTheWarning) {
  // The same scene and act solve the puzzle on a tap at normal difficulty, so the 0 below comes
  // from the difficulty alone.
  StartAt(19, {{"Act", 2}, {"Difficulty", 1}});
  Icons().TapOnHint("HintButton");
  EXPECT_EQ(CountLog("WARNING: TapOnHint called on hard mode"), 1u);
  EXPECT_EQ(Puzzle()->SolveCount, 0);
}

// Layout

TEST_F(IconUITest, TheIconsStandAroundTheInventoryStrip) {
  // Both modes are needed because the objective icon moves up into the free place of the hint icon
  // on hard.
  for (const int Difficulty : {0, 1}) {
    SCOPED_TRACE(Difficulty);
    StartAt(13, {{"Difficulty", Difficulty}, {"HasCamera", true}, {"HasAlbum", true}});
    const IconUI& Bar = Icons();
    const ScreenManager& Screens = *Level().ScreenManagerNode;
    const Vector4QVL Strip = StripBox();
    const double W = Strip.Z - Strip.X;
    const double H = Strip.W - Strip.Y;
    // Icon sizes and the offsets between icons use the width enlarged by IconMult, while places
    // along the strip use its plain width and height.
    const double Wm = W * 1.035;
    // A strip without a size would shrink all the expected values to nothing and let the
    // comparisons below pass by accident.
    ASSERT_GT(W, 1.0);
    const Vector4QVL Hint = Bar.HintButton->GetComponentDimension();
    ExpectNear({Hint.X, Hint.Y}, {Strip.X + 0.95 * W, Strip.Y + 0.01 * H}, "hint: top-left");
    ExpectNear(Hint.GetSize(), {0.551 * Wm, 0.6375 * Wm}, "hint size");
    // With a strip 100 wide Wm is 103.5, so the objective icon starts about 61.6 below the hint's
    // top on normal and about 2.1 below it on hard.
    const Vector4QVL Objective = Bar.ObjectiveButton->GetComponentDimension();
    ExpectNear({Objective.X, Objective.Y},
               {Hint.X + 0.025 * Wm, Hint.Y + (Difficulty == 1 ? 0.02 : 0.59525) * Wm}, "objective");
    const Vector4QVL Back = Bar.BackArrowButton->GetComponentDimension();
    // X and W are the left and bottom edges, so this pair is the corner the arrow is anchored by.
    ExpectNear({Back.X, Back.W}, {Strip.X + 0.96 * W, Strip.Y + 0.988 * H}, "back arrow: bottom-left");
    const Vector4QVL Home = Bar.HomeButton->GetComponentDimension();
    ExpectNear({Home.Z, Home.Y}, Screens.GetUIXYForLeadingTop({0.995, 0.0105}), "home: top-right");
    const Vector4QVL Camera = Bar.CameraButton->GetComponentDimension();
    ExpectNear({Camera.Z, Camera.W}, Screens.GetUIXYForLeadingTop({0.9995, 0.9865}), "camera: bottom-right");
    ExpectNear(Camera.GetSize(), {0.8625 * Wm, 0.61 * Wm}, "camera size");
    // The album stands above the camera: its corner is lifted by 0.675 Wm, a little more than the
    // camera's height of 0.61 Wm.
    const Vec2 AlbumCorner = Screens.GetUIXYForLeadingTop({0.9975, 0.996}) - Vec2{0.0, 0.675 * Wm};
    const Vector4QVL AlbumTap = Bar.AlbumButton->GetComponentDimension();
    ExpectNear({AlbumTap.Z, AlbumTap.W}, AlbumCorner, "album button: bottom-right");
    const Vector4QVL Sheet = Bar.AlbumImage2->GetComponentDimension();
    ExpectNear({Sheet.Z, Sheet.W}, AlbumCorner, "album sheet");
    ExpectNear(Sheet.GetSize(), {0.7455 * Wm, 0.775 * Wm}, "album sheet size");
    StopLevel();
  }
}

TEST_F(IconUITest, AResizeToTheWidestWindowMovesHomeAndCameraAndTheLabelFollows) {
  StartAt(13, {{"HasCamera", true}});
  const double LabelLeftBefore = Interface().LabelUINode->MainLabelImage->GetComponentPosition().x;
  // 2400 by 1080 is a ratio of about 2.22, wide enough for the viewable ratio to stop at MaxAR.
  platform::Window::SetSize({2400, 1080});
  Level().ScreenManagerNode->ResizeViewport();
  // Gives the interface parts two frames to lay themselves out for the new viewport before they
  // are measured.
  StepFrames(2);
  const ScreenManager& Screens = *Level().ScreenManagerNode;
  ASSERT_DOUBLE_EQ(Screens.ViewableAR, ScreenManager::MaxAR);
  const Vector4QVL Home = Icons().HomeButton->GetComponentDimension();
  // Wide windows use other anchors: home moves down from 0.0105 to 0.07005 of the height, and the
  // camera moves up from 0.9865 to 0.945.
  ExpectNear({Home.Z, Home.Y}, Screens.GetUIXYForLeadingTop({0.995, 0.07005}), "home on a wide window");
  const Vector4QVL Camera = Icons().CameraButton->GetComponentDimension();
  ExpectNear({Camera.Z, Camera.W}, Screens.GetUIXYForLeadingTop({0.999, 0.945}), "camera on a wide window");
  const Vector4QVL Strip = StripBox();
  const Vector4QVL Hint = Icons().HintButton->GetComponentDimension();
  ExpectNear({Hint.X, Hint.Y}, {Strip.X + 0.95 * (Strip.Z - Strip.X), Strip.Y + 0.01 * (Strip.W - Strip.Y)},
             "the hint follows the resized strip");
  EXPECT_NE(Interface().LabelUINode->MainLabelImage->GetComponentPosition().x, LabelLeftBefore);
}

TEST_F(IconUITest, ARealTapOnTheResetIconResetsThePuzzle) {
  StartAt(20);
  // The reset icon starts hidden and locked, so it has to be shown and its fade waited out before
  // a tap at its centre can reach it.
  Icons().ShowHideResetButton(false);
  StepSeconds(0.55);
  Tap(Icons().ResetButton->GetComponentDimension().GetCenter());
  EXPECT_EQ(Puzzle()->ResetCount, 1);
}

}  // namespace
}  // namespace scene_tests
