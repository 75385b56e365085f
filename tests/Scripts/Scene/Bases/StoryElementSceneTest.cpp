/*
 * Opens and closes a story scene's close-up through taps and stepped frames, and checks at each
 * stage which taps and ways back are answered. FixtureStory builds the scene in Ready: an opening
 * hotspot, an exit and two tap areas that stay locked until the picture has faded in. Its hooks
 * ask the base class first and count only what the base accepted, so the counters show refusals as
 * well as successes. bIsTransitioningStoryElement ties the stages together: while it is set, taps
 * and going back are refused, and it clears when the main picture's fade ends. Settings such as
 * alphas must therefore be in place before the tap that starts a fade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "tests/Scripts/Scene/Bases/BasesTestFixture.h"

namespace scene_tests {
namespace {

using platform::Ref;

// The note on the desk; its close-up covers the middle of the screen, over the note itself.
const Vector4QVL NoteBox{0.4, 1.0 / 0.6, 0.4, 1.0 / 0.6};
const Vector4QVL PictureBox{0.3, 1.0 / 0.7, 0.2, 1.0 / 0.8};
// Nearly the whole screen: the right edge is 1 / 1.00418, about 0.996. The centre of ExitBox at
// (0.16, 0.45) lies inside this box but outside PictureBox, which is why a tap there closes an
// open close-up.
const Vector4QVL BackgroundBox{0.00646, 1.00418, 0.00879, 1.00728};
// An exit of the location beside the close-up's picture.
const Vector4QVL ExitBox{0.12, 1.0 / 0.2, 0.4, 1.0 / 0.5};
const Vector4QVL ExtraBox{0.6, 1.0 / 0.7, 0.2, 1.0 / 0.3};
// Length of a close-up fade in seconds. WaitForFade adds two frames to it, so that rounding in the
// frame steps can't leave the fade just short of its end.
constexpr double Fade = 0.25;
constexpr double Frame = 1.0 / 60.0;
// The virtual screen's aspect 1.777777 lies a hair below 16:9, so on a 1920 by 1080 window places
// differ from the plain fractions of the window by less than a thousandth of a pixel.
constexpr double SubPixel = 1e-3;

// A story scene as the game's close-ups are made: the hotspot that opens the close-up, an exit,
// then the close-up's two tap areas, locked. Its hooks call the base first.
class FixtureStory : public BaseStoryElementScene {
 public:
  // The settings are made in the constructor so that they are in place before Ready runs. Only a
  // paged story asks for arrows; the others keep null arrow buttons, which the last test relies
  // on.
  FixtureStory(int Number, int BackNumber, bool bPaged) {
    SceneNum = Number;
    BackSceneNum = BackNumber;
    bShouldAutoLoadImage = false;
    if (bPaged) {
      bLoadLeftRightArrows = true;
      // Top left corners as fractions of the virtual screen: on 1920 by 1080 the left arrow starts
      // at 0.02 * 1920 = 38.4 and 0.375 * 1080 = 405 pixels.
      LeftArrowButtonPosition = {0.02, 0.375};
      RightArrowButtonPosition = {0.905, 0.375};
      MaxPage = 3;
    }
  }

  // Returns false without counting when the base refuses, for instance while a fade is running.
  // The pictures have to exist before ShowOrHideStoryElement starts the fade, so the main picture
  // and whatever OnOpen adds are made first.
  bool TapOnSceneStoryElement(const std::string& ComponentID) override {
    if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
    ++Openings;
    // Made at the first opening only. Later openings fade the same component, so a pointer to it
    // stays good across closings.
    if (!StoryElementImage) SetupStoryElementImage("scene30_note.png");
    if (OnOpen) OnOpen(*this);
    ShowOrHideStoryElement(true);
    return true;
  }

  bool SceneStoryForeground(const std::string& ComponentID) override {
    if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
    ++ForegroundTaps;
    return true;
  }

  // The base gets the caller's wish combined with bFadeExtrasOnClose, so a test can hold the
  // additional pictures back from the closing fade but can't force them into it.
  bool SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) override {
    if (!BaseStoryElementScene::SceneStoryBackground(ComponentID,
                                                     bShouldFadeAdditionalStoryElements && bFadeExtrasOnClose)) {
      return false;
    }
    ++Closings;
    return true;
  }

  // Only records which arrow was tapped. The base is not called, so no page changes.
  void TapOnStoryArrow(const std::string& ComponentID) override { ArrowTaps.push_back(ComponentID); }

  void ExecuteOnLeaveScene() override {
    // Counted before the base does its work, so the counter rises as soon as leaving begins.
    ++Leaves;
    BaseStoryElementScene::ExecuteOnLeaveScene();
  }

  // Runs at every accepted opening, before the fade starts. It may be empty, hence the check
  // before the call.
  std::function<void(FixtureStory&)> OnOpen;
  bool bFadeExtrasOnClose = true;
  int Openings = 0;
  int ForegroundTaps = 0;
  int Closings = 0;
  int Leaves = 0;
  std::vector<std::string> ArrowTaps;

 protected:
  // The base is made ready first, then the buttons in a fixed order. The tap areas come after the
  // hotspot and the exit they cover, and the foreground after the background, because the tests
  // expect a tap on the picture to reach ForegroundButton and not the areas beneath it.
  void Ready() override {
    BaseStoryElementScene::Ready();
    ComponentManager& Factory = *ComponentManagerRef;
    const Ref<Base2D> Self(this);
    Factory.LoadTapRectButtonFromConstraints(
        NoteBox, Self, [this](const std::string& ID) { TapOnSceneStoryElement(ID); }, "TapOnSceneStoryElement");
    Factory.LoadTapRectButtonFromConstraints(
        ExitBox, Self, [this](const std::string&) { TransitionToScene(31); }, "Scene30To31");
    BackgroundButton = Factory.LoadTapRectButtonFromConstraints(
        BackgroundBox, Self, [this](const std::string& ID) { SceneStoryBackground(ID, true); }, "SceneStoryBackground");
    ForegroundButton = Factory.LoadTapRectButtonFromConstraints(
        PictureBox, Self, [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
    // Both areas start locked. Left unlocked, the background would cover nearly the whole screen
    // and take the taps meant for the hotspot and the exit while the close-up is closed.
    BackgroundButton->LockInteraction();
    ForegroundButton->LockInteraction();
  }
};

class StoryElementSceneTest : public BasesTest {
 protected:
  // Scene 30 (back to 29, exit to 31) idle after the first load.
  FixtureStory& StartStory(bool bPaged = false, std::function<void(FixtureStory&)> OnOpen = {}) {
    // The neighbours must be registered as well, since going back leads to 29 and the exit to 31.
    RegisterLocation(29);
    RegisterLocation(31);
    // The factory is stored and may run after StartStory's parameters are gone, so it captures
    // them by value. OnOpen is set before the scene is handed over and is there for the first tap.
    RegisterScene(30, [bPaged, OnOpen] {
      auto Story = std::make_unique<FixtureStory>(30, 29, bPaged);
      Story->OnOpen = OnOpen;
      return Story;
    });
    StartIdleAt(30);
    // A cast to a reference throws std::bad_cast if the current scene is not a FixtureStory, so a
    // failed start can't go unnoticed.
    return dynamic_cast<FixtureStory&>(*Current());
  }

  // Not the opposite of AreTapAreasUnlocked: with one area locked and the other not, both helpers
  // return false. Checking for the expected one therefore also catches a half-done switch.
  static bool AreTapAreasLocked(const FixtureStory& Story) {
    return Story.BackgroundButton->bLockInteraction && Story.ForegroundButton->bLockInteraction;
  }
  static bool AreTapAreasUnlocked(const FixtureStory& Story) {
    return !Story.BackgroundButton->bLockInteraction && !Story.ForegroundButton->bLockInteraction;
  }

  // Past the end of a close-up fade.
  void WaitForFade() { StepSeconds(Fade + 2 * Frame); }
};

// Walks one scene through closed, opening, open, closing and closed again, then leaves from an
// open close-up. The steps build on each other: every counter carries over, so an expected value
// includes the taps of earlier stages.
TEST_F(StoryElementSceneTest, TheCloseUpOpensTakesTapsAndClosesInTurn) {
  FixtureStory& Story = StartStory();

  // Closed: the hotspot opens it.
  Tap(CentreOf(NoteBox));
  EXPECT_EQ(Story.Openings, 1);
  ASSERT_TRUE(Story.StoryElementImage.IsValid());
  ImageComponent* Picture = Story.StoryElementImage.Get();
  EXPECT_TRUE(Story.bIsTransitioningStoryElement);
  EXPECT_EQ(Story.LoadedStoryElement, 1);

  // Opening: the hotspot, the back arrow and the icon bar's back all do nothing.
  StepSeconds(0.1);
  // 0.1 s is less than the 0.25 s fade, so the alpha must lie strictly between its ends.
  EXPECT_GT(Picture->GetComponentAlpha(), 0.0);
  EXPECT_LT(Picture->GetComponentAlpha(), 1.0);
  Tap(CentreOf(NoteBox));
  EXPECT_EQ(Story.Openings, 1);
  EXPECT_TRUE(AreTapAreasLocked(Story));
  // Both ways back are tried, the scene's own and the scene manager's. Neither may leave while the
  // picture is still fading.
  Story.GoBackScene();
  Scenes().GoBackScene();
  EXPECT_EQ(Current(), &Story);
  EXPECT_EQ(Story.Leaves, 0);

  // Open: the picture answers, and the hotspot under it is out of reach.
  WaitForFade();
  EXPECT_FALSE(Story.bIsTransitioningStoryElement);
  EXPECT_DOUBLE_EQ(Picture->GetComponentAlpha(), 1.0);
  EXPECT_TRUE(AreTapAreasUnlocked(Story));
  Tap(CentreOf(NoteBox));
  EXPECT_EQ(Story.ForegroundTaps, 1);
  EXPECT_EQ(Story.Openings, 1);

  // A tap elsewhere, even on the location's exit, closes the close-up.
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Story.Closings, 1);
  // The exit lies under the background area, so its transition must not start from the same tap.
  EXPECT_EQ(Story.Leaves, 0);
  EXPECT_TRUE(Story.bIsTransitioningStoryElement);
  StepSeconds(0.1);
  EXPECT_TRUE(AreTapAreasUnlocked(Story)) << "unlocked until the fade ends";
  Tap(CentreOf(PictureBox));
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(Story.ForegroundTaps, 1) << "the hooks refuse while closing";
  EXPECT_EQ(Story.Closings, 1);
  Story.GoBackScene();
  EXPECT_EQ(Current(), &Story);

  // Closed again: the tap areas are locked, the exit and the hotspot answer again.
  WaitForFade();
  EXPECT_FALSE(Story.bIsTransitioningStoryElement);
  EXPECT_DOUBLE_EQ(Picture->GetComponentAlpha(), 0.0);
  EXPECT_TRUE(AreTapAreasLocked(Story));
  Tap(CentreOf(NoteBox));
  EXPECT_EQ(Story.Openings, 2);
  // Compares the pointers, which would differ if the second opening had made another picture.
  EXPECT_EQ(Story.StoryElementImage.Get(), Picture) << "the picture is made once and reused";
  WaitForFade();
  Story.GoBackScene();
  EXPECT_EQ(Story.Leaves, 1) << "an open close-up does not hold the way back";
  EXPECT_EQ(Current()->SceneNum, 29);
}

// Four openings that differ only in the alphas given to the scene. The entry "main" sets the alpha
// the picture fades to, and "base" the threshold it is measured against: 0.5 opens when both are
// 0.5, but not when only "main" is lowered.
TEST_F(StoryElementSceneTest, TheCloseUpCountsAsOpenOnlyWhenItsPictureReachesTheThreshold) {
  struct Case {
    const char* Name;
    // Replaces the scene's whole map, so an empty one leaves the picture with its default target
    // of 1.0.
    std::map<std::string, double, std::less<>> Alphas;
    double PictureAlpha;
    bool bOpen;
  };
  const std::vector<Case> Cases{
      {"defaults", {}, 1.0, true},
      {"a dimmer picture with its own threshold", {{"main", 0.5}, {"base", 0.5}}, 0.5, true},
      {"within the slack below the default threshold", {{"main", 0.945}}, 0.945, true},
      {"a dimmer picture against the default threshold", {{"main", 0.5}}, 0.5, false},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    FixtureStory& Story = StartStory();
    // Set before the tap, because the opening fade takes its target from this map.
    Story.StoryElementAlphas = Each.Alphas;
    Tap(CentreOf(NoteBox));
    WaitForFade();
    EXPECT_NEAR(Story.StoryElementImage->GetComponentAlpha(), Each.PictureAlpha, 1e-9);
    EXPECT_FALSE(Story.bIsTransitioningStoryElement) << "any end of the main fade ends the transition";
    // The transition has ended in every case; only the tap areas tell whether the close-up counts
    // as open. A picture that stays below the threshold leaves both locked.
    EXPECT_EQ(AreTapAreasUnlocked(Story), Each.bOpen);
    EXPECT_EQ(AreTapAreasLocked(Story), !Each.bOpen);
    // Ends the level so that the next case starts with a new scene, without the alphas or the
    // picture of this one.
    StopLevel();
    StepFrames(1);
  }
}

// Follows two additional pictures through opening, closing, a second opening and a removal. Stamp
// fades with the main picture to its own alpha, while Clip is marked as handled by the scene and
// is left alone.
TEST_F(StoryElementSceneTest, AdditionalPicturesFadeWithTheMainOneUnlessLeftToTheScene) {
  FixtureStory& Story = StartStory(false, [](FixtureStory& Scene) {
    // Scenes offer the same pictures at every opening; the second offer adds nothing.
    Scene.AddAdditionalStoryElementImage("scene30_stamp.png", "Stamp", ExtraBox);
    Scene.AddAdditionalStoryElementImage("scene30_clip.png", "Clip", ExtraBox);
  });
  // Keyed by component name and set before the pictures exist, so both entries are ready when the
  // first opening creates and fades them.
  Story.StoryElementAlphas["Stamp"] = 0.6;
  Story.StoryElementShouldHandleTransitions["Clip"] = false;

  Tap(CentreOf(NoteBox));
  WaitForFade();
  ASSERT_EQ(Story.AdditionalStoryElementImages.size(), 2u);
  BaseComponent* Stamp = Story.GetComponentByName("Stamp");
  BaseComponent* Clip = Story.GetComponentByName("Clip");
  ASSERT_NE(Stamp, nullptr);
  ASSERT_NE(Clip, nullptr);
  EXPECT_NEAR(Stamp->GetComponentAlpha(), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(Clip->GetComponentAlpha(), 0.0) << "the scene fades that one itself";

  // Closing without the additional pictures leaves them to the scene.
  Story.bFadeExtrasOnClose = false;
  Tap(CentreOf(ExitBox));
  WaitForFade();
  EXPECT_DOUBLE_EQ(Story.StoryElementImage->GetComponentAlpha(), 0.0);
  EXPECT_NEAR(Stamp->GetComponentAlpha(), 0.6, 1e-9);

  // The second opening offers the pictures again: one warning each, no new picture.
  platform::Log::ClearCaptured();
  Tap(CentreOf(NoteBox));
  // The warnings come from the tap itself, since OnOpen offers the pictures before the fade
  // starts. The log was cleared just before, so exactly one per name belongs to this opening.
  EXPECT_EQ(CountLog("WARNING: Component already exists with name Stamp"), 1u);
  EXPECT_EQ(CountLog("WARNING: Component already exists with name Clip"), 1u);
  EXPECT_EQ(Story.AdditionalStoryElementImages.size(), 2u);
  WaitForFade();

  EXPECT_TRUE(Story.RemoveComponentByName("Stamp"));
  // Removing the component also takes it out of the scene's list at once, and Clip moves up to
  // index 0.
  ASSERT_EQ(Story.AdditionalStoryElementImages.size(), 1u);
  EXPECT_EQ(Story.AdditionalStoryElementImages[0].Get(), Clip);
  StepFrames(1);
  platform::Log::ClearCaptured();
  Tap(CentreOf(ExitBox));
  EXPECT_EQ(CountLog("additional story element picture"), 0u) << "the removed picture is out of the fades";
}

// With "main" marked as not handled, the scene starts no fade of its own and stays in its
// transition until somebody else fades the picture.
TEST_F(StoryElementSceneTest, AMainPictureLeftToTheSceneOpensOnlyWithTheScenesOwnFade) {
  FixtureStory& Story = StartStory();
  Story.StoryElementShouldHandleTransitions["main"] = false;
  Tap(CentreOf(NoteBox));
  // Four times the length of the usual fade, so a fade started by mistake would be over by now.
  StepSeconds(1.0);
  EXPECT_TRUE(Story.bIsTransitioningStoryElement);
  EXPECT_DOUBLE_EQ(Story.StoryElementImage->GetComponentAlpha(), 0.0);
  EXPECT_TRUE(AreTapAreasLocked(Story));
  Story.GoBackScene();
  EXPECT_EQ(Story.Leaves, 0);

  // Fades the picture to alpha 1.0 in 0.4 s directly through the level's effect manager. Its end
  // completes the opening just as the scene's own fade would.
  Level().EffectManagerNode->AlphaFadeComponent(Ref<Base2D>(&Story), Ref<BaseComponent>(Story.StoryElementImage),
                                                1.0, 0.4);
  StepSeconds(0.4 + 2 * Frame);
  EXPECT_FALSE(Story.bIsTransitioningStoryElement);
  EXPECT_TRUE(AreTapAreasUnlocked(Story));
}

// The arrows exist from the start but are locked and invisible. Showing or hiding one switches its
// lock and its alpha together and at once, and leaves the other arrow as it was.
TEST_F(StoryElementSceneTest, ThePageArrowsStartHiddenAndAnswerOnlyWhenShown) {
  FixtureStory& Story = StartStory(true);
  ASSERT_TRUE(Story.LeftArrowButton.IsValid());
  ASSERT_TRUE(Story.RightArrowButton.IsValid());
  for (ButtonRectTextureComponent* Arrow : {Story.LeftArrowButton.Get(), Story.RightArrowButton.Get()}) {
    EXPECT_EQ(Arrow->GetParent(), Story.FrontNode.Get());
    EXPECT_TRUE(Arrow->bLockInteraction);
    EXPECT_DOUBLE_EQ(Arrow->GetComponentAlpha(), 0.0);
  }
  const Vector4QVL LeftBox = Story.LeftArrowButton->GetComponentDimension();
  const Vector4QVL RightBox = Story.RightArrowButton->GetComponentDimension();
  EXPECT_NEAR(LeftBox.X, 0.02 * 1920.0, SubPixel);
  EXPECT_NEAR(LeftBox.Y, 0.375 * 1080.0, SubPixel);
  // 0.905 * 1920 = 1737.6 pixels. With a width of 0.075 the arrow ends at 0.98, leaving the same
  // margin of 0.02 as on the left.
  EXPECT_NEAR(RightBox.X, 0.905 * 1920.0, SubPixel);
  EXPECT_NEAR(LeftBox.GetSize().x, 0.075 * 1920.0, SubPixel);
  EXPECT_NEAR(LeftBox.GetSize().y, 0.25 * 1080.0, SubPixel);
  Tap(LeftBox.GetCenter());
  EXPECT_TRUE(Story.ArrowTaps.empty());

  Story.ShowLeftStoryElementArrow();
  EXPECT_FALSE(Story.LeftArrowButton->bLockInteraction);
  EXPECT_DOUBLE_EQ(Story.LeftArrowButton->GetComponentAlpha(), 1.0);
  Tap(LeftBox.GetCenter());
  Tap(RightBox.GetCenter());
  // The right arrow was tapped too, but it is still locked and adds no entry.
  EXPECT_EQ(Story.ArrowTaps, std::vector<std::string>{"LeftArrowButton"});
  Story.ShowRightStoryElementArrow();
  Tap(RightBox.GetCenter());
  Story.HideLeftStoryElementArrow();
  Tap(LeftBox.GetCenter());
  // Still two entries: the tap on the left arrow after it was hidden is not recorded.
  EXPECT_EQ(Story.ArrowTaps, (std::vector<std::string>{"LeftArrowButton", "RightArrowButton"}));
  EXPECT_TRUE(Story.LeftArrowButton->bLockInteraction);
  EXPECT_DOUBLE_EQ(Story.LeftArrowButton->GetComponentAlpha(), 0.0);
}

// Missing parts are reported in the log and must not block the player. This story is not paged, so
// showing an arrow finds a null button.
TEST_F(StoryElementSceneTest, WithoutArrowsOrPictureTheCloseUpLogsAndNeverHoldsTheWayBack) {
  FixtureStory& Story = StartStory();
  platform::Log::ClearCaptured();
  Story.ShowLeftStoryElementArrow();
  EXPECT_EQ(CountLog("ERROR: LeftArrowButton == null"), 1u);

  // A close-up whose picture was never made cannot fade, so it must not stay "opening".
  ASSERT_TRUE(Story.BaseStoryElementScene::TapOnSceneStoryElement("TapOnSceneStoryElement"));
  // The opening was started through the base class's hook, past the fixture's override that would
  // have made the picture. There is nothing to fade, so the transition has to be ended here or
  // going back would stay refused.
  Story.ShowOrHideStoryElement(true);
  EXPECT_EQ(CountLog("ERROR: StoryElementImage == null"), 1u);
  EXPECT_FALSE(Story.bIsTransitioningStoryElement);
  Story.GoBackScene();
  EXPECT_EQ(Current()->SceneNum, 29);
}

}  // namespace
}  // namespace scene_tests
