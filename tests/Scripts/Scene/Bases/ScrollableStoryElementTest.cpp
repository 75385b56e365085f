/*
 * Drives a document scene with simulated touches and checks where the document and its two arrows
 * end up. StartDocument registers pictures and scene and starts the level, PressAndMove sends a
 * press and then drags frame by frame, and Release lets go. The finger's place is kept between
 * calls, so several moves can belong to one press. The drag moves a button component, and the
 * document's picture has to follow it. Tests that need several documents stop the level after each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Input.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/BaseGameScene/BaseScrollableStoryElementScene.h"
#include "tests/Scripts/Scene/Bases/BasesTestFixture.h"

namespace scene_tests {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;

// Added to the length of a fade when waiting for its end, so that its last step has surely run.
constexpr double Frame = 1.0 / 60.0;
// The virtual screen's aspect 1.777777 lies a hair below 16:9, so on a 1920 by 1080 window places
// differ from the plain fractions of the window by less than a thousandth of a pixel.
constexpr double SubPixel = 1e-3;
// Where the finger presses: the middle of the screen, on the document.
const Vec2 FingerStart{960.0, 540.0};

// A document scene as the missing-person posters are made: the document loads when it enters.
class FixtureDocument : public BaseScrollableStoryElementScene {
 public:
  // The aspect ratio has to be in place before Ready, where the document is loaded and laid out by
  // it.
  FixtureDocument(int Number, double DocumentAR, bool bLoadOnEntering) : bLoad(bLoadOnEntering) {
    SceneNum = Number;
    ImageAspectRatio = DocumentAR;
  }

 protected:
  // The base is made ready first and the document loaded after it. With bLoad false the scene
  // starts without a document, and the test loads one itself.
  void Ready() override {
    BaseScrollableStoryElementScene::Ready();
    if (bLoad) LoadBaseScrollableStoryElement(GetAssetPath() + "scene48_English.png");
  }

 private:
  bool bLoad;
};

// Keeps the state of a single finger, which both PressAndMove and Release change.
class ScrollableStoryElementTest : public BasesTest {
 protected:
  // The reference answered is good only until the level stops. The height of the document follows
  // from DocumentAR and not from the 12 by 10 picture, so one picture serves documents of every
  // shape.
  FixtureDocument& StartDocument(double DocumentAR = 1.2, bool bLoadOnEntering = true) {
    // Pictures that load, so that the document and the arrows are laid out.
    AddPicture("Assets/SceneAssets/InGameScene/Scene48/scene48_English.png", 12, 10);
    AddPicture("Assets/UI/InGame/StoryElements/StoryElement_ArrowUp.png", 8, 4);
    AddPicture("Assets/UI/InGame/StoryElements/StoryElement_ArrowDown.png", 8, 4);
    RegisterScene(48, [DocumentAR, bLoadOnEntering] {
      return std::make_unique<FixtureDocument>(48, DocumentAR, bLoadOnEntering);
    });
    StartIdleAt(48);
    // Casting to a reference throws if another scene is current, so a wrong start cannot pass
    // unnoticed.
    return dynamic_cast<FixtureDocument&>(*Current());
  }

  // Reads the dragged button and not the picture; whether the picture keeps up with it is checked
  // separately.
  static double Top(const FixtureDocument& Document) {
    return Document.BaseButtonScrollable->GetComponentDimension().Y;
  }
  static double Alpha(const platform::Ref<ImageComponent>& Arrow) { return Arrow->GetComponentAlpha(); }

  // The finger presses unless it is down already, moves by the steps (each one frame apart) and
  // stays down.
  void PressAndMove(const std::vector<double>& Steps) {
    // An empty list of steps only presses. The finger is not held within the window, so a step of
    // -4000 is sent as it is and the document alone has to stop at its bounds.
    if (!bPressed) Send(InputEvent::Touch(InputKind::TouchPress, Finger, 0));
    bPressed = true;
    for (const double Step : Steps) {
      const Vec2 Next = Finger + Vec2{0.0, Step};
      // The event carries both the new place and the movement since the last one.
      Send(InputEvent::Touch(InputKind::TouchDrag, Next, 0, Next - Finger));
      Finger = Next;
      StepFrames(1);
    }
  }
  void Release() {
    Send(InputEvent::Touch(InputKind::TouchRelease, Finger, 0));
    // The next press starts from the middle again, wherever this drag ended.
    Finger = FingerStart;
    bPressed = false;
  }

  Vec2 Finger = FingerStart;
  bool bPressed = false;
};

TEST_F(ScrollableStoryElementTest, TheDocumentFollowsThreeQuartersOfTheFingerBetweenTheScreensEdges) {
  FixtureDocument& Document = StartDocument();
  EXPECT_FALSE(Document.DoesComponentExistByName("Base")) << "no base picture of the location's own";
  ASSERT_TRUE(Document.bScrollableImageIsLoaded);
  // 1920 / 1.2 gives 1600 pixels on a screen of 1080, so the top can travel between 0 and -520.
  const double Height = Document.BaseButtonScrollable->GetComponentDimension().GetSize().y;
  EXPECT_NEAR(Height, 1920.0 / 1.2, SubPixel) << "the full width: 1.4815 screen heights";
  EXPECT_NEAR(Top(Document), 0.0, SubPixel);
  const auto DocumentTop = [&Document] { return Document.BaseScrollableImage->GetComponentDimension().Y; };
  EXPECT_NEAR(DocumentTop(), Top(Document), 1e-9);
  EXPECT_NEAR(Document.BaseScrollableImage->GetComponentDimension().GetSize().y, Height, 1e-9);

  const double Start = Top(Document);
  PressAndMove({-50.0, -50.0});
  // Two steps of -50 make -100, and three quarters of that is -75.
  EXPECT_NEAR(Top(Document), Start - 75.0, 1e-9);
  EXPECT_NEAR(DocumentTop(), Top(Document), 1e-9) << "the document follows";
  // Three quarters of -4000 would take the top to -3075; it stops at -520, where the bottom meets
  // the screen's.
  PressAndMove({-4000.0});
  EXPECT_NEAR(Top(Document) + Height, 1080.0, 1e-9) << "its bottom stops at the screen's bottom";
  PressAndMove({-30.0});
  EXPECT_NEAR(Top(Document) + Height, 1080.0, 1e-9);
  // The way back counts from the bound at once: 200 moves the document by 150, from -520 to -370.
  // The distance pulled beyond the bound is not stored up.
  PressAndMove({200.0});
  EXPECT_NEAR(Top(Document) + Height, 1080.0 + 150.0, 1e-9);
  PressAndMove({4000.0});
  EXPECT_NEAR(Top(Document), 0.0, 1e-9) << "its top stops at the screen's top";
  EXPECT_NEAR(DocumentTop(), 0.0, 1e-9);
  Release();
}

// Such a document has no room to scroll, so each move puts one of its edges on the screen's,
// however small the step is.
TEST_F(ScrollableStoryElementTest, DocumentsNoTallerThanTheScreenMeetABoundAtEveryMove) {
  struct Case {
    const char* Name;
    double DocumentAR;
    double Step;
    double ExpectedTop;
  };
  // An aspect of 2.5 gives a height of 768. Pulled up by only 10, the document goes to the bottom
  // with its top at 312; pulled down, it goes to 0.
  const std::vector<Case> Cases{
      {"as tall, pulled up", 1.777777, -100.0, 0.0},
      {"as tall, pulled down", 1.777777, 100.0, 0.0},
      {"shorter, pulled up: bottom at the screen's bottom", 2.5, -10.0, 1080.0 - 1920.0 / 2.5},
      {"shorter, pulled down: top at the screen's top", 2.5, 10.0, 0.0},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    FixtureDocument& Document = StartDocument(Each.DocumentAR);
    // Has to be set before the press, which starts from Finger. Release puts it back to the middle
    // for the next case.
    Finger = {960.0, 200.0};
    PressAndMove({Each.Step});
    EXPECT_NEAR(Top(Document), Each.ExpectedTop, SubPixel);
    Release();
    StopLevel();
    StepFrames(1);
  }
}

// One long drag story: the stages build on each other, as each starts with the alphas and the
// position that the last one left.
TEST_F(ScrollableStoryElementTest, TheArrowsShowWhereThereIsMoreAndFadeWithTheDrag) {
  FixtureDocument& Document = StartDocument();
  DeviceManager& Device = *Level().DeviceManagerNode;
  // The values on entering, before any touch; during a drag and after it the down arrow goes to
  // other ones.
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.65, 1e-12);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.0, 1e-12);

  // Pressed at the top: nothing above, more below.
  PressAndMove({});
  // A press raises the frame rate to its maximum for smooth dragging, and the release further down
  // lowers it again.
  EXPECT_EQ(Device.CurrFPS, Device.TargetMaxFPS);
  StepSeconds(0.35 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.0, 1e-9);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.5, 1e-9);

  // Moving in the middle brings the up arrow in as well.
  PressAndMove({-40.0});
  // The move of -40 put the top at -30, between both bounds, so there is more to see in both
  // directions.
  StepSeconds(0.35 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.5, 1e-9);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.5, 1e-9);

  // Released in the middle, both settle.
  Release();
  EXPECT_EQ(Device.CurrFPS, Device.TargetMinFPS);
  // Settling after a release takes 0.25 seconds, against 0.35 for the fade-in during a drag.
  StepSeconds(0.25 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.25, 1e-9);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.25, 1e-9);

  // Pulled past the top, the document stops there and the up arrow fades out at once.
  PressAndMove({300.0});
  // 300 would move the document by 225, but only 30 are left to the top.
  EXPECT_NEAR(Top(Document), 0.0, 1e-9);
  StepSeconds(0.25 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.0, 1e-9);
  Release();
  StepSeconds(0.25 + Frame);
  // At the top the release must not bring the up arrow back; only the down arrow settles at 0.25.
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.0, 1e-9);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.25, 1e-9);

  // Back in the middle, the up arrow's fade starts again: its flag was cleared at the top.
  PressAndMove({-40.0});
  StepSeconds(0.35 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.5, 1e-9);
  PressAndMove({-4000.0});
  StepSeconds(0.25 + Frame);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.0, 1e-9) << "at the bottom nothing more below";
  Release();

  // Called at the bottom after the release. No frame is stepped before the checks, so the position
  // and both alphas must be set at once and not faded.
  Document.ResetScrollablePosition();
  EXPECT_NEAR(Top(Document), 0.0, 1e-9);
  EXPECT_NEAR(Document.BaseScrollableImage->GetComponentDimension().Y, 0.0, 1e-9) << "the document with it";
  EXPECT_NEAR(Alpha(Document.ArrowUpImage), 0.0, 1e-9);
  EXPECT_NEAR(Alpha(Document.ArrowDownImage), 0.25, 1e-9);
}

TEST_F(ScrollableStoryElementTest, TheArrowsKeepOutOfPhotosAndCanBeHidden) {
  FixtureDocument& Document = StartDocument();
  // The two entries are the arrows, as the visibility checks below show.
  ASSERT_EQ(Document.HideComponentsForScreenshot.size(), 2u);
  Document.SetVisibilityOfComponentsToBeHiddenForScreenshot(false);
  EXPECT_FALSE(Document.ArrowUpImage->IsVisible());
  EXPECT_FALSE(Document.ArrowDownImage->IsVisible());
  // Makes the arrows visible again, so that the next two checks can only pass through
  // SetScrollableArrowsVisibility.
  Document.SetVisibilityOfComponentsToBeHiddenForScreenshot(true);
  Document.SetScrollableArrowsVisibility(false);
  EXPECT_FALSE(Document.ArrowUpImage->IsVisible());
  EXPECT_FALSE(Document.ArrowDownImage->IsVisible());

  platform::Log::ClearCaptured();
  Document.RemoveComponentByName(BaseScrollableStoryElementScene::ArrowUpID);
  // Gives the removal a frame to take effect before the arrows are asked for.
  StepFrames(1);
  Document.SetScrollableArrowsVisibility(true);
  // The missing arrow is logged once, and the one that is left must still be shown.
  EXPECT_EQ(CountLog("ArrowUpImage"), 1u);
  EXPECT_TRUE(Document.ArrowDownImage->IsVisible());
}

TEST_F(ScrollableStoryElementTest, TheArrowsMoveInwardOnWiderWindows) {
  struct Case {
    int Width;
    Vector4QVL Up;
    Vector4QVL Down;
  };
  // The constraints change with the window's shape: at 2160 the up arrow's third value grows from
  // 0.052 to 0.1, and the down arrow's falls from 0.86 to 0.82.
  for (const Case& Each : {Case{1920, {0.45, 1.65, 0.052, 7.14}, {0.45, 1.65, 0.86, 1.055}},
                           Case{2160, {0.45, 1.65, 0.1, 5.75}, {0.45, 1.65, 0.82, 1.1}}}) {
    SCOPED_TRACE(Each.Width);
    // Comes before the start, as the arrows are laid out for the window's size when the document
    // loads.
    platform::Window::SetSize({Each.Width, 1080});
    FixtureDocument& Document = StartDocument();
    const ScreenManager& Screen = *Level().ScreenManagerNode;
    // The virtual screen's own shape places them as interface images; wider windows as parts of
    // the scene, with its biases.
    const Vector4QVL ExpectedUp = Each.Width == 1920 ? Screen.GetUIBoundingBoxForConstraints(Each.Up)
                                                     : Document.GetBoundingBoxForConstraints(Each.Up);
    const Vector4QVL ExpectedDown = Each.Width == 1920 ? Screen.GetUIBoundingBoxForConstraints(Each.Down)
                                                       : Document.GetBoundingBoxForConstraints(Each.Down);
    // The expected boxes are worked out by the running level's own conversions, so only the choice
    // of constraints and of conversion is tested here, not their arithmetic.
    const Vector4QVL Up = Document.ArrowUpImage->GetComponentDimension();
    const Vector4QVL Down = Document.ArrowDownImage->GetComponentDimension();
    for (const auto& [Got, Wanted] : {std::pair{Up, ExpectedUp}, std::pair{Down, ExpectedDown}}) {
      EXPECT_NEAR(Got.X, Wanted.X, SubPixel);
      EXPECT_NEAR(Got.Y, Wanted.Y, SubPixel);
      EXPECT_NEAR(Got.Z, Wanted.Z, SubPixel);
      EXPECT_NEAR(Got.W, Wanted.W, SubPixel);
    }
    StopLevel();
    StepFrames(1);
  }
}

// Goes through the loads in order: one refused for want of a base document, the first real one, a
// repeated one, and one after the picture was removed.
TEST_F(ScrollableStoryElementTest, OnlyTheBaseDocumentLoadsAndLaterLoadsOnlySetItsAlpha) {
  FixtureDocument& Document = StartDocument(1.2, false);
  const std::string File = Document.GetAssetPath() + "scene48_English.png";
  platform::Log::ClearCaptured();
  Document.LoadScrollableStoryElement(File, false);
  // The search text has to match the logged message letter for letter, its spelling included.
  EXPECT_EQ(CountLog("ERROR: Scrollable sotry element scene has no base scene!"), 1u);
  EXPECT_FALSE(Document.DoesComponentExistByName(BaseScrollableStoryElementScene::ScrollableImageID))
      << "nothing is made that could never be dragged";
  EXPECT_FALSE(Document.bScrollableImageIsLoaded);

  // The magazine's way: loaded hidden over custom constraints, then faded in by the scene.
  Document.CustomConstraints = {0.27, 1.22, 0.0, 0.725};
  Document.LoadScrollableStoryElement(File, true, true, 0.0);
  ASSERT_TRUE(Document.BaseScrollableImage.IsValid());
  // Kept to show below that a second load leaves the same component in place.
  ImageComponent* Page = Document.BaseScrollableImage.Get();
  EXPECT_DOUBLE_EQ(Page->GetComponentAlpha(), 0.0);
  const Vector4QVL Box = Page->GetComponentDimension();
  // The first constraint is a fraction of the width, 0.27 of 1920 or 518.4. The last one divides
  // the height: 1080 / 0.725 is about 1489.7, so the page reaches below the screen.
  EXPECT_NEAR(Box.X, 0.27 * 1920.0, SubPixel);
  EXPECT_NEAR(Box.W, 1080.0 / 0.725, SubPixel);
  EXPECT_TRUE(Document.ArrowUpImage.IsValid());

  // Names another file and still makes no second page; what changes is the alpha, from 0.0 to 0.7.
  Document.LoadScrollableStoryElement(Document.GetAssetPath() + "scene48_page2.png", true, true, 0.7);
  EXPECT_EQ(Document.BaseScrollableImage.Get(), Page);
  EXPECT_DOUBLE_EQ(Page->GetComponentAlpha(), 0.7);

  Document.RemoveComponentByName(BaseScrollableStoryElementScene::ScrollableImageID);
  StepFrames(1);
  platform::Log::ClearCaptured();
  // After the first load, a further one expects the picture to exist. With the picture removed it
  // logs the error instead of making a new one.
  Document.LoadScrollableStoryElement(File, true);
  EXPECT_EQ(CountLog("ERROR: BaseScrollableImage == null"), 1u);
}

}  // namespace
}  // namespace scene_tests
