/*
 * Tests the album's close-up, in which one photo is lifted from its slot, shown large over a
 * dimmed page, zoomed, panned, stepped through and put back. The tests tap or drag named parts,
 * step the clock past the animation and read the photo's place, scale, tilt and tape from the
 * album fixture. Waiting matters, since taps made while bIsAnimatingAlbum is set are dropped.
 * FocusedPolImageInt tells which photo is in close-up, with -1 for none. AlbumFingerTest repeats
 * the opening with touch, where a pinch also changes the scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "tests/Scripts/Scene/InGameUI/AlbumTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// A point near the left edge, beside the album window, where a click closes the window.
constexpr Vec2 Backdrop{30.0, 540.0};
// These parts appear and vanish together with the close-up, so the tests check them as a group.
const std::vector<std::string> Controls = {"AlbumCloseUpRightArrowButton", "AlbumCloseUpLeftArrowButton",
                                           "AlbumCloseUpXButton", "AlbumCloseUpTrashButton",
                                           "AlbumCloseUpZoomButton"};

class AlbumCloseUpTest : public AlbumTest {
 protected:
  // A point given in fractions of the virtual screen, in pixels.
  Vec2 ScreenPoint(Vec2 Fraction) const { return Level().ScreenManagerNode->GetUIXYForLeadingTop(Fraction); }
  // Reads the colour of the button inside the arrow, which is separate from the alpha that
  // GetComponentAlpha gives for the whole component.
  double ArrowFaceAlpha(const ButtonRectTextureComponent* Arrow) const { return Arrow->GetInnerButton()->GetModulate().a; }
  void ClickZoom() {
    ClickPart("AlbumCloseUpZoomButton");
    StepSeconds(0.5);
  }
  // A pan of the zoomed photo by the movement, with the mouse.
  void Pan(Vec2 By) {
    // The drag starts at the centre of the drag area that lies over the photo, so the press lands
    // on that area and not on the backdrop.
    const Vec2 From = CentreOfPart("ScreenshotButtonUpClose");
    Drag(From, From + By);
    StepFrames(1);
  }
};

TEST_F(AlbumCloseUpTest, ATappedPhotoIsLiftedStraightenedAndPutBackByTheX) {
  // The first number of S1Data is the photo's tilt, 0.5, which the close-up has to remove and
  // later restore.
  StartWithPhotos(3, 0, {{"S1Data", "0.5,1,2"}});
  OpenAlbum();
  const Vec2 Resting = At(1);
  EXPECT_DOUBLE_EQ(Rotation(1), 0.5);
  ClickPart("ScreenshotButton_1");
  EXPECT_EQ(Album().FocusedPolImageInt, 1);
  EXPECT_TRUE(Album().bIsAnimatingAlbum);
  EXPECT_TRUE(IsLocked("ScreenshotButton_1"));
  // The controls are visible from the first moment of the lift, although taps on them do not count
  // yet.
  for (const std::string& Control : Controls) EXPECT_TRUE(Part(Control)->IsVisible()) << Control;
  StepSeconds(0.1);
  EXPECT_EQ(Played("sfx_paper_pickup_03"), 1);
  // Both clicks would close something if they were accepted, the first the close-up and the second
  // the window. They fall 0.1 s into the lift and must not be carried out later either.
  ClickPart("AlbumCloseUpXButton");
  Click(Backdrop);
  StepSeconds(0.5);
  EXPECT_FALSE(Album().bIsAnimatingAlbum);
  EXPECT_TRUE(Album().bIsWindowOpen) << "taps during the lift are dropped";
  EXPECT_DOUBLE_EQ(Scale(1), 3.1);
  ExpectPointNear(At(1), Centre(), 0.01, "at the album centre");
  EXPECT_DOUBLE_EQ(Rotation(1), 0.0);
  EXPECT_DOUBLE_EQ(TapeAlpha(1), 0.0);
  EXPECT_DOUBLE_EQ(Album().CloseUpCover->GetComponentAlpha(), 0.4);
  // The page arrows stay in view but are dimmed and locked, so the page cannot be turned behind
  // the close-up by them.
  EXPECT_DOUBLE_EQ(Part("AlbumArrowLeftButton")->GetComponentAlpha(), 0.65);
  EXPECT_TRUE(IsLocked("AlbumArrowLeftButton"));
  EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
  for (const std::string& Control : Controls) EXPECT_DOUBLE_EQ(Part(Control)->GetComponentAlpha(), 1.0) << Control;
  // Photo 1 of 0 to 2 has a neighbour on both sides, so both arrows are open.
  EXPECT_FALSE(IsLocked("AlbumCloseUpLeftArrowButton"));
  EXPECT_FALSE(IsLocked("AlbumCloseUpRightArrowButton"));
  EXPECT_EQ(ZoomFace(), "Button_CloseUp_ZoomIn_Normal.png");
  EXPECT_FALSE(IsLocked("ScreenshotButtonUpClose"));
  // The drag area has a size only during a close-up. It shrinks to nothing afterwards, so that it
  // cannot take presses meant for the page.
  EXPECT_GT(Part("ScreenshotButtonUpClose")->GetComponentDimension().GetSize().x, 0.0);
  // Draw order, top first: the controls, the drag area, the photo, the background, the cover.
  const int Cover = Part("BlackRectCloseUp")->GetIndex();
  // A higher index is drawn later and so lies on top. The comparisons form a chain from the cover
  // up to the X button, and a break in it would hide a part behind another.
  EXPECT_GT(Part("WindowBackgroundCloseUp")->GetIndex(), Cover);
  EXPECT_GT(Frame(1)->GetIndex(), Part("WindowBackgroundCloseUp")->GetIndex());
  EXPECT_GT(Part("ScreenshotButtonUpClose")->GetIndex(), Frame(1)->GetIndex());
  EXPECT_GT(Part("AlbumCloseUpXButton")->GetIndex(), Part("ScreenshotButtonUpClose")->GetIndex());

  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.3);
  // The paper sound belongs to the landing and not to the tap: it is still missing after 0.3 s and
  // has played by 0.6 s.
  EXPECT_EQ(Played("sfx_puzzle_paper_01"), 0);
  StepSeconds(0.3);
  EXPECT_EQ(Played("sfx_puzzle_paper_01"), 1);
  EXPECT_EQ(Album().FocusedPolImageInt, -1);
  EXPECT_DOUBLE_EQ(Scale(1), 1.0);
  ExpectPointNear(At(1), Resting, 0.01, "back in its slot");
  EXPECT_DOUBLE_EQ(Rotation(1), 0.5);
  EXPECT_NEAR(TapeAlpha(1), 0.775, 1e-9);
  EXPECT_DOUBLE_EQ(Album().CloseUpCover->GetComponentAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(Part("AlbumArrowLeftButton")->GetComponentAlpha(), 1.0);
  for (const std::string& Control : Controls) EXPECT_FALSE(Part(Control)->IsVisible()) << Control;
  EXPECT_FALSE(IsLocked("ScreenshotButton_1"));
  EXPECT_TRUE(IsLocked("WindowBackgroundCloseUp"));
  EXPECT_DOUBLE_EQ(Part("ScreenshotButtonUpClose")->GetComponentDimension().GetSize().x, 0.0);
}

TEST_F(AlbumCloseUpTest, AZoomedPhotoPansWithinItsBoundaryAndRemembersWhereItWasForTheLevel) {
  StartWithPhotos(2);
  OpenAlbum();
  OpenCloseUp(0);
  // At the plain close-up scale the photo has to stay at the centre whatever the drag.
  Pan({300.0, 200.0});
  ExpectPointNear(At(0), Centre(), 0.01, "at 3.1 a pan does not move the photo");

  ClickZoom();
  EXPECT_TRUE(Album().bIsZoomedIn);
  // Zooming by the button doubles the close-up scale, from 3.1 to 6.2.
  EXPECT_DOUBLE_EQ(Scale(0), 6.2);
  EXPECT_EQ(ZoomFace(), "Button_CloseUp_ZoomOut_Normal.png");
  ExpectPointNear(At(0), Centre(), 0.01, "zoomed at the centre");
  // Far more than the window's size, so the photo has to be stopped by the boundary, which runs
  // from 0.21 to 0.84 of the screen across and from 0.11 to 0.89 down.
  Pan({3000.0, 3000.0});
  ExpectPointNear(At(0), ScreenPoint({0.84, 0.89}), 0.01, "the boundary's far corner");
  Pan({-3000.0, -3000.0});
  ExpectPointNear(At(0), ScreenPoint({0.21, 0.11}), 0.01, "the boundary's near corner");
  // Starting from the near corner, this leaves the photo inside the boundary, at a place that is
  // neither a corner nor the centre and so can be recognised later.
  Pan({200.0, 150.0});
  const Vec2 Panned = At(0);

  // Closed and opened again: zoomed where it was.
  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(Scale(0), 1.0);
  OpenCloseUp(0);
  EXPECT_TRUE(Album().bIsZoomedIn);
  EXPECT_DOUBLE_EQ(Scale(0), 6.2);
  ExpectPointNear(At(0), Panned, 0.01, "reopened where it was panned");

  // Out and in again returns to the panned place; right after zooming in it is the centre.
  ClickZoom();
  EXPECT_FALSE(Album().bIsZoomedIn);
  EXPECT_DOUBLE_EQ(Scale(0), 3.1);
  ExpectPointNear(At(0), Centre(), 0.01, "zoomed out at the centre");
  EXPECT_EQ(ZoomFace(), "Button_CloseUp_ZoomIn_Normal.png");
  ClickZoom();
  ExpectPointNear(At(0), Panned, 0.01, "zoomed in where it was");
  // Left without a pan since the last zoom in, so this time the centre is what the reopened photo
  // returns to, and not the panned place.
  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.5);
  OpenCloseUp(0);
  EXPECT_DOUBLE_EQ(Scale(0), 6.2);
  ExpectPointNear(At(0), Centre(), 0.01, "left right after zooming in");

  // Nothing of it is saved: a new level opens the photo at 3.1.
  StopLevel();
  StartWithPhotos(2);
  OpenAlbum();
  OpenCloseUp(0);
  EXPECT_FALSE(Album().bIsZoomedIn);
  EXPECT_DOUBLE_EQ(Scale(0), 3.1);
  ExpectPointNear(At(0), Centre(), 0.01, "a new level");
}

TEST_F(AlbumCloseUpTest, TheArrowsStepToTheNeighboursKeepingTheirTiltAndTurnThePageAtTheEdge) {
  // Five photos fill the four slots of the first page and put photo 4 alone on the second. Photos
  // 3 and 4 get tilts, so that stepping to them can be told from tapping them.
  StartWithPhotos(5, 0, {{"S3Data", "0.4,1,1"}, {"S4Data", "-0.3,2,1"}});
  OpenAlbum();
  OpenCloseUp(0);
  EXPECT_TRUE(IsLocked("AlbumCloseUpLeftArrowButton"));
  EXPECT_DOUBLE_EQ(ArrowFaceAlpha(Album().CloseUpLeftArrow.Get()), 0.0);
  EXPECT_DOUBLE_EQ(ArrowFaceAlpha(Album().CloseUpRightArrow.Get()), 1.0);
  // Photo 0 is at the album centre now, so its slot's place has to come from RestingCentre and not
  // from At.
  const Vec2 Resting0 = RestingCentre(0);

  for (int Next = 1; Next <= 3; ++Next) {
    ClickPart("AlbumCloseUpRightArrowButton");
    StepSeconds(0.1);
    // The sound comes later than 0.1 s into the step, so the count still stands at the previous
    // step's value here and goes up by one before 0.7 s.
    EXPECT_EQ(Played("sfx_paper_turn_01"), Next - 1);
    StepSeconds(0.6);
    EXPECT_EQ(Played("sfx_paper_turn_01"), Next);
    EXPECT_EQ(Album().FocusedPolImageInt, Next);
    EXPECT_FALSE(Album().bIsAnimatingAlbum);
    ExpectPointNear(At(Next), Centre(), 0.01, "the neighbour at the centre");
    EXPECT_DOUBLE_EQ(Scale(Next), 3.1);
    // The photo left behind has to be back in full: its scale, its alpha and its tape.
    EXPECT_DOUBLE_EQ(Scale(Next - 1), 1.0);
    EXPECT_DOUBLE_EQ(Frame(Next - 1)->GetComponentAlpha(), 1.0);
    EXPECT_NEAR(TapeAlpha(Next - 1), 0.775, 1e-9);
  }
  ExpectPointNear(At(0), Resting0, 0.01, "the first photo went back to its slot");
  // Only a tapped photo is straightened to 0; one reached with an arrow stays at its own 0.4.
  EXPECT_DOUBLE_EQ(Rotation(3), 0.4) << "a photo stepped to keeps its tilt";
  EXPECT_DOUBLE_EQ(ArrowFaceAlpha(Album().CloseUpLeftArrow.Get()), 1.0);

  // From slot 3 the next photo lies on the next page.
  ClickPart("AlbumCloseUpRightArrowButton");
  EXPECT_EQ(Album().CurrentPage, 1);
  // The page is turned and stored at the click, before the step's animation has run.
  EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), Variant(1));
  StepSeconds(0.7);
  EXPECT_EQ(Album().FocusedPolImageInt, 4);
  EXPECT_EQ(Frame(3), nullptr) << "gone with its page";
  EXPECT_EQ(Part("AlbumImage0"), nullptr);
  ExpectPointNear(At(4), Centre(), 0.01, "photo 4 at the centre");
  EXPECT_DOUBLE_EQ(Rotation(4), -0.3);
  EXPECT_TRUE(IsLocked("AlbumCloseUpRightArrowButton"));
  EXPECT_DOUBLE_EQ(Part("AlbumCloseUpRightArrowButton")->GetComponentAlpha(), 0.0);
  EXPECT_TRUE(IsLocked("AlbumArrowLeftButton")) << "the page arrows stay locked in the close-up";
  // The new page's parts are created during the close-up, yet they have to end up below the cover,
  // with the photo on show above it.
  EXPECT_GT(Part("BlackRectCloseUp")->GetIndex(), Part("AlbumImage1")->GetIndex());
  EXPECT_GT(Frame(4)->GetIndex(), Part("BlackRectCloseUp")->GetIndex());

  // Stepping back over the edge has to rebuild the first page and pick its last photo, number 3,
  // and not its first.
  ClickPart("AlbumCloseUpLeftArrowButton");
  StepSeconds(0.7);
  EXPECT_EQ(Album().CurrentPage, 0);
  EXPECT_EQ(Album().FocusedPolImageInt, 3);
  ExpectPointNear(At(3), Centre(), 0.01, "back on the first page");
}

TEST_F(AlbumCloseUpTest, TheBackdropClosesTheWindowAndTheCloseUpComesBackWithIt) {
  StartWithPhotos(2);
  OpenAlbum();
  OpenCloseUp(1);
  Click(Backdrop);
  EXPECT_FALSE(Album().bIsWindowOpen);
  StepSeconds(0.4);
  // Closing the window does not end the close-up: the focused photo is kept while the window is
  // shut.
  EXPECT_EQ(Album().FocusedPolImageInt, 1);
  OpenAlbum();
  EXPECT_EQ(Album().FocusedPolImageInt, 1);
  for (const std::string& Control : Controls) EXPECT_TRUE(Part(Control)->IsVisible()) << Control;
  // Opening the album must not unlock the page as it would without a close-up. Photo 1 is the last
  // of the two, so the right arrow stays locked and the left one is open.
  EXPECT_TRUE(IsLocked("AlbumArrowLeftButton"));
  EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
  EXPECT_TRUE(IsLocked("ScreenshotButton_0"));
  EXPECT_TRUE(IsLocked("AlbumCloseUpRightArrowButton"));
  EXPECT_FALSE(IsLocked("AlbumCloseUpLeftArrowButton"));
  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.5);
  EXPECT_EQ(Album().FocusedPolImageInt, -1);
  EXPECT_DOUBLE_EQ(Scale(1), 1.0);
}

TEST_F(AlbumCloseUpTest, APhotoTakenDuringACloseUpEndsItAtOnceEvenMidAnimation) {
  for (const bool bMidAnimation : {false, true}) {
    SCOPED_TRACE(bMidAnimation);
    StartWithPhotos(2);
    OpenAlbum();
    OpenCloseUp(1);
    // The X starts the way back and no time is stepped after it, so the window is closed with the
    // photo still on its way.
    if (bMidAnimation) ClickPart("AlbumCloseUpXButton");
    // The icon closes the window whatever the album does.
    Level().InGameUIManagerNode->IconUINode->TapOnAlbum("AlbumButton");
    StepSeconds(0.1);
    TakePhoto();
    EXPECT_EQ(Album().FocusedPolImageInt, -1);
    EXPECT_FALSE(Album().bIsAnimatingAlbum);
    // No time is stepped after the photo is taken, so the old photo has to be put in its slot
    // directly and not by an animation.
    EXPECT_DOUBLE_EQ(Scale(1), 1.0);
    ExpectPointNear(At(1), RestingCentre(1), 0.01, "back in its slot at once");
    EXPECT_NEAR(TapeAlpha(1), 0.775, 1e-9);
    EXPECT_DOUBLE_EQ(Album().CloseUpCover->GetComponentAlpha(), 0.0);
    for (const std::string& Control : Controls) EXPECT_DOUBLE_EQ(Part(Control)->GetComponentAlpha(), 0.0) << Control;
    EXPECT_DOUBLE_EQ(Part("AlbumArrowRightButton")->GetComponentAlpha(), 1.0);
    ASSERT_NE(Frame(2), nullptr);
    // Longer than a whole close-up animation, so a leftover step of the interrupted sequence would
    // have run by now.
    StepSeconds(1.0);
    ExpectPointNear(At(1), RestingCentre(1), 0.01, "nothing of the old sequence moves it later");
    OpenAlbum();
    for (const std::string& Control : Controls) EXPECT_FALSE(Part(Control)->IsVisible()) << Control;
    // The new photo must be open to taps, which a lock left over from the interrupted close-up
    // would prevent.
    EXPECT_FALSE(IsLocked("ScreenshotButton_2"));
    OpenCloseUp(2);
    EXPECT_EQ(Album().FocusedPolImageInt, 2);
    // The next pass starts a level of its own, so this one has to be stopped first.
    StopLevel();
  }
}

// Finger mode: the drag area carries the photo and pinches it.
class AlbumFingerTest : public AlbumCloseUpTest {
 protected:
  void OpenWithFingers(int Photo) {
    // A touch and not a mouse click, since these tests run with the album in finger mode.
    Tap(CentreOfPart("ScreenshotButton_" + std::to_string(Photo)));
    StepSeconds(0.6);
  }
  // A pinch about the photo's centre from 100 pixels apart to Ratio times that.
  void PinchBy(double Ratio) {
    // The scale is multiplied by the ratio of the distances: from 3.1, fingers moving from 100 to
    // about 106.5 pixels apart give 3.3.
    Pinch(At(0), 100.0, 100.0 * Ratio);
    StepFrames(1);
  }
};

TEST_F(AlbumFingerTest, APinchAtMostTenPercentPastTheCloseUpSnapsBackAndAWiderOneStaysZoomed) {
  // The last argument turns on finger mode, which the check on bUseMultitouch confirms before
  // anything relies on it.
  StartWithPhotos(1, 0, {}, true);
  OpenAlbum();
  OpenWithFingers(0);
  ASSERT_TRUE(Album().bUseMultitouch);
  ButtonRectDragComponent& Area = *Album().ScreenshotButtonUpClose;
  EXPECT_DOUBLE_EQ(Area.ComponentScale.x, 3.1);
  ExpectPointNear(Area.GetComponentPosition(), At(0), 0.01, "the drag area sits on the photo");

  // Ten percent past 3.1 is 3.41. A scale of 3.3 is below that and returns to 3.1, while 3.5
  // further down is above it and stays.
  PinchBy(3.3 / 3.1);
  EXPECT_NEAR(Scale(0), 3.3, 0.01);
  EXPECT_TRUE(Album().bIsAnimatingAlbum) << "snapping back";
  StepSeconds(0.2);
  EXPECT_FALSE(Album().bIsAnimatingAlbum);
  EXPECT_DOUBLE_EQ(Scale(0), 3.1);
  ExpectPointNear(At(0), Centre(), 0.01, "snapped back to the centre");
  EXPECT_EQ(ZoomFace(), "Button_CloseUp_ZoomIn_Normal.png");

  PinchBy(3.5 / 3.1);
  StepSeconds(0.2);
  EXPECT_NEAR(Scale(0), 3.5, 0.01);
  EXPECT_TRUE(Album().bIsZoomedIn);
  EXPECT_EQ(ZoomFace(), "Button_CloseUp_ZoomOut_Normal.png");
  // The pinched scale itself is remembered for the photo, not the 6.2 that the zoom button would
  // give.
  EXPECT_NEAR(Album().ZoomInfoDict[0].ZoomLevel, 3.5, 0.01);

  // Beside the photo the finger-mode areas close the window.
  Tap(ScreenPoint({0.5, 0.01}));
  EXPECT_FALSE(Album().bIsWindowOpen);
}

}  // namespace
}  // namespace scene_tests
