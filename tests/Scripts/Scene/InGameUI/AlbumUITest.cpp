/*
 * Tests the album window in a running level: pages, arrows and labels, opening and closing, the
 * arrival of a new photo, the stored page and the layout on wide windows. The tests act by clicks
 * or direct calls, step time to points before or after the end of an animation, and then read
 * component state and saved values. Photos sit four to a page, so photo 4 * page is the first one
 * on its page. Tests that start a level for each case stop it before the next case.
 */
#include "Scripts/Scene/InGameUI/AlbumUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "tests/Scripts/Scene/InGameUI/AlbumTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// A point on the backdrop, outside the book.
constexpr Vec2 Backdrop{30.0, 540.0};

TEST_F(AlbumTest, AnEmptyAlbumShowsPageOneWithoutPhotosAndBothArrowsLocked) {
  StartWithPhotos(0);
  EXPECT_FALSE(Album().IsVisible());
  EXPECT_EQ(Album().GetZIndex(), AlbumUI::DrawOrder);
  EXPECT_DOUBLE_EQ(Album().BlackRect->GetComponentAlpha(), 0.55);
  OpenAlbum();
  EXPECT_EQ(Album().CurrentPage, 0);
  ASSERT_NE(Part("AlbumImage0"), nullptr);
  // The page itself exists without photos; only the frames are absent.
  EXPECT_EQ(Frame(0), nullptr);
  for (int Page = 0; Page < 6; ++Page) {
    auto* Label = dynamic_cast<TextRectComponent*>(Part("LabelText" + std::to_string(Page)));
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->GetText(), std::to_string(Page + 1) + " / 6");
    // The labels of all six pages exist at once, and alpha alone decides which one is seen.
    EXPECT_DOUBLE_EQ(Label->GetComponentAlpha(), Page == 0 ? 0.525 : 0.0) << Page;
  }
  EXPECT_TRUE(IsLocked("AlbumArrowLeftButton"));
  EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
  EXPECT_EQ(ShownFace(Album().AlbumArrowLeftButton.Get()), "AlbumArrow_Left_Disabled.png");
  EXPECT_EQ(ShownFace(Album().AlbumArrowRightButton.Get()), "AlbumArrow_Right_Disabled.png");
  for (const char* Control : {"AlbumCloseUpRightArrowButton", "AlbumCloseUpLeftArrowButton", "AlbumCloseUpXButton",
                              "AlbumCloseUpTrashButton", "AlbumCloseUpZoomButton"}) {
    EXPECT_FALSE(Part(Control)->IsVisible()) << Control;
    EXPECT_DOUBLE_EQ(Part(Control)->GetComponentAlpha(), 0.0) << Control;
  }
  // A click on a locked arrow must neither turn the page nor pass for a tap on the backdrop, which
  // would close the window.
  ClickPart("AlbumArrowRightButton");
  StepSeconds(0.5);
  EXPECT_EQ(Album().CurrentPage, 0);
  EXPECT_TRUE(Album().bIsWindowOpen);
}

TEST_F(AlbumTest, TheArrowsTurnUpToTheLastPageWithPhotosStoringEachPageAtOnce) {
  struct Case {
    int Photos;
    // Zero-based, (Photos - 1) / 4: 5 photos end on page 1, 24 photos on page 5.
    int LastPage;
  };
  for (const Case Each : {Case{5, 1}, Case{24, 5}}) {
    SCOPED_TRACE(Each.Photos);
    StartWithPhotos(Each.Photos);
    OpenAlbum();
    // Taken afresh for each case, because plays from before the first turn must not count.
    const int SoundsBefore = Played("sfx_paper_turn_05");
    for (int Page = 1; Page <= Each.LastPage; ++Page) {
      EXPECT_FALSE(IsLocked("AlbumArrowRightButton")) << Page;
      ClickPart("AlbumArrowRightButton");
      EXPECT_EQ(Album().CurrentPage, Page);
      // No time has been stepped since the click, so the page is saved when the turn starts and
      // not when it ends.
      EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), Variant(Page)) << "written at once";
      StepFrames(2);
      // The sound starts slightly after the click: two frames later the count is unchanged, and
      // another 0.05 seconds later it has grown by one.
      EXPECT_EQ(Played("sfx_paper_turn_05"), SoundsBefore + Page - 1) << "not yet";
      StepSeconds(0.05);
      EXPECT_EQ(Played("sfx_paper_turn_05"), SoundsBefore + Page);
      ASSERT_NE(Frame(4 * Page), nullptr);
      EXPECT_NE(Frame(4 * Page - 4), nullptr) << "the old page stays below the new one while it fades in";
      StepSeconds(0.45);
      // Half a second after the click the turn is over, and the old page's frames and image are
      // gone, not merely invisible.
      EXPECT_EQ(Frame(4 * Page - 4), nullptr);
      EXPECT_EQ(Part("AlbumImage" + std::to_string(Page - 1)), nullptr);
      EXPECT_DOUBLE_EQ(Frame(4 * Page)->GetComponentAlpha(), 1.0);
      EXPECT_DOUBLE_EQ(Part("LabelText" + std::to_string(Page))->GetComponentAlpha(), 0.525);
      EXPECT_DOUBLE_EQ(Part("LabelText" + std::to_string(Page - 1))->GetComponentAlpha(), 0.0);
    }
    EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
    EXPECT_FALSE(IsLocked("AlbumArrowLeftButton"));
    // The last page holds only the photos there are.
    const int OnLastPage = Each.Photos - 4 * Each.LastPage;
    // With 5 photos 5 - 4 * 1 = 1 slot is filled, with 24 photos 24 - 4 * 5 = 4.
    for (int Slot = 0; Slot < 4; ++Slot) {
      EXPECT_EQ(Frame(4 * Each.LastPage + Slot) != nullptr, Slot < OnLastPage) << Slot;
    }
    ClickPart("AlbumArrowLeftButton");
    StepSeconds(0.5);
    EXPECT_EQ(Album().CurrentPage, Each.LastPage - 1);
    EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), Variant(Each.LastPage - 1));
    StopLevel();
  }
}

TEST_F(AlbumTest, TapsDuringAPageTurnAreDropped) {
  // Twelve photos fill pages 0 to 2, so from page 1 both arrows have somewhere to go and are not
  // idle merely for want of a page.
  StartWithPhotos(12);
  OpenAlbum();
  ClickPart("AlbumArrowRightButton");
  StepSeconds(0.1);
  ASSERT_TRUE(Album().bIsAnimatingAlbum);
  ClickPart("AlbumArrowRightButton");
  ClickPart("AlbumArrowLeftButton");
  // Photo 5 is on page 1, the page that is fading in, so its tap area could be hit here.
  ClickPart("ScreenshotButton_5");
  Click(Backdrop);
  StepSeconds(0.4);
  // The page is still the one the first click chose, so the later taps were not queued until the
  // turn ended either.
  EXPECT_EQ(Album().CurrentPage, 1);
  EXPECT_EQ(Album().FocusedPolImageInt, -1);
  EXPECT_TRUE(Album().bIsWindowOpen);
  EXPECT_FALSE(Album().bIsAnimatingAlbum);
  // A tap on the open book never closes it; one on the backdrop does.
  Click(CentreOfPart("WindowForeground"));
  StepSeconds(0.4);
  EXPECT_TRUE(Album().bIsWindowOpen);
  Click(Backdrop);
  EXPECT_FALSE(Album().bIsWindowOpen);
}

TEST_F(AlbumTest, OpeningAndClosingAreRefusedDuringAFadeAndClosingPutsTheIconBack) {
  StartWithPhotos(2);
  IconUI& Icons = *Level().InGameUIManagerNode->IconUINode;
  Icons.TapOnAlbum("AlbumButton");
  ASSERT_TRUE(Album().bIsWindowOpen);
  // The album icon is raised to 6 while the window is open; it drops back to 0 only when the
  // closing fade has ended.
  EXPECT_EQ(Icons.AlbumImage->GetZIndex(), 6);
  EXPECT_FALSE(Album().FadeOutWindow()) << "still fading in";
  StepSeconds(0.4);
  EXPECT_DOUBLE_EQ(Album().GetModulate().a, 1.0);
  EXPECT_FALSE(IsLocked("ScreenshotButton_1"));
  // The close-up's background stays locked in the plain page view, where it must not take the taps
  // meant for the photos.
  EXPECT_TRUE(IsLocked("WindowBackgroundCloseUp"));

  Icons.TapOnAlbum("AlbumButton");
  EXPECT_FALSE(Album().bIsWindowOpen);
  // Tap areas lock as soon as closing begins, so a photo can't be opened in a window that is
  // fading out.
  EXPECT_TRUE(IsLocked("ScreenshotButton_1"));
  EXPECT_FALSE(Album().FadeInWindow()) << "still fading out";
  StepSeconds(0.3);
  // After 0.3 seconds the fade still runs and the icon is still raised; after 0.4 it has ended.
  EXPECT_EQ(Icons.AlbumImage->GetZIndex(), 6);
  StepSeconds(0.1);
  EXPECT_EQ(Icons.AlbumImage->GetZIndex(), 0);
  EXPECT_EQ(Icons.AlbumImage2->GetZIndex(), 0);
  EXPECT_FALSE(Album().IsVisible());
}

TEST_F(AlbumTest, ANewPhotoOnAnotherPageTurnsTheClosedAlbumThereWithItsControlsOnTop) {
  // Eight photos fill pages 0 and 1. The ninth has index 8 and is the first on page 2, while the
  // album still shows page 0.
  StartWithPhotos(8);
  TakePhoto();
  EXPECT_EQ(Album().CurrentPage, 2);
  EXPECT_EQ(Album().NumberOfScreenshots, 9);
  // TakePhoto does not set the camera's own count, so the camera has to be brought up to nine by
  // other means.
  EXPECT_EQ(Level().InGameUIManagerNode->CameraUINode->NumberOfScreenshots, 9);
  ASSERT_NE(Frame(8), nullptr);
  EXPECT_EQ(Frame(0), nullptr);
  // No time has passed since the photo, so a closed album changes page at once, without the
  // cross-fade of an arrow turn.
  EXPECT_EQ(Part("AlbumImage0"), nullptr);
  // The controls must come after the new page's image among the nodes, or the page would cover
  // them.
  const int PageIndex = Part("AlbumImage2")->GetIndex();
  for (const char* Above : {"AlbumArrowLeftButton", "AlbumArrowRightButton", "AlbumLabel", "LabelText2",
                            "AlbumCloseUpXButton"}) {
    EXPECT_GT(Part(Above)->GetIndex(), PageIndex) << Above;
  }
  EXPECT_DOUBLE_EQ(Part("LabelText2")->GetComponentAlpha(), 0.525);
  EXPECT_DOUBLE_EQ(Part("LabelText0")->GetComponentAlpha(), 0.0);
  EXPECT_TRUE(IsLocked("ScreenshotButton_8")) << "the window is closed";
  OpenAlbum();
  EXPECT_FALSE(IsLocked("ScreenshotButton_8"));
  EXPECT_FALSE(IsLocked("AlbumArrowLeftButton"));
  // With nine photos page 2 is the last one, so only the way back is open.
  EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
}

TEST_F(AlbumTest, ANewLevelOpensTheAlbumAtTheStoredPage) {
  struct Case {
    int Photos;
    int Stored;
    // The stored page is limited to pages that hold photos: with 9 photos the last is 2, so 7
    // becomes 2, and -4 becomes 0.
    int Shown;
  };
  for (const Case Each : {Case{9, 2, 2}, Case{9, 1, 1}, Case{9, 7, 2}, Case{3, -4, 0}}) {
    SCOPED_TRACE(Each.Stored);
    StartWithPhotos(Each.Photos, Each.Stored);
    EXPECT_EQ(Album().CurrentPage, Each.Shown);
    EXPECT_NE(Frame(4 * Each.Shown), nullptr);
    EXPECT_NE(Part("AlbumImage" + std::to_string(Each.Shown)), nullptr);
    EXPECT_DOUBLE_EQ(Part("LabelText" + std::to_string(Each.Shown))->GetComponentAlpha(), 0.525);
    StopLevel();
  }
}

TEST_F(AlbumTest, AWideWindowRaisesAndShrinksTheBookAndThePhotosFollow) {
  StartWithPhotos(2);
  OpenAlbum();
  // Photo 1 stays in close-up through all the window sizes while photo 0 rests on the page, so
  // both kinds of placement are checked at each size.
  OpenCloseUp(1);
  const ScreenManager& Screens = *Level().ScreenManagerNode;
  struct Case {
    platform::Vec2i Window;
    // Raise and Shrink are fractions of the plain page box. On a box 1000 by 800, 0.05 leaves 950
    // by 760 and 0.025 lifts the centre by 20.
    double Raise;
    double Shrink;
  };
  // Linear from aspect 16:9 to 2.0: 2080 x 1080 is two thirds of the way.
  for (const Case Each : {Case{{2160, 1080}, 0.025, 0.05}, Case{{2400, 1080}, 0.025, 0.05},
                          Case{{2080, 1080}, 0.025 * 2 / 3, 0.05 * 2 / 3}, Case{{1600, 1000}, 0.0, 0.0}}) {
    SCOPED_TRACE(Each.Window.x);
    platform::Window::SetSize(Each.Window);
    Level().ScreenManagerNode->ResizeViewport();
    StepFrames(2);
    // The box for the page without raise or shrink, taken from the screen manager as the reference
    // for the current window.
    const Vector4QVL Plain = Screens.GetUIBoundingBoxForConstraintsAndAR(AlbumUI::PageConstraints, AlbumUI::PageAR);
    const Vec2 Size = Plain.GetSize();
    const Vector4QVL Page = Part("AlbumImage0")->GetComponentDimension();
    EXPECT_NEAR(Page.Z - Page.X, Size.x * (1.0 - Each.Shrink), 1.0);
    EXPECT_NEAR(Page.W - Page.Y, Size.y * (1.0 - Each.Shrink), 1.0);
    EXPECT_NEAR(Page.GetCenter().y, Plain.GetCenter().y - Each.Raise * Size.y, 1.0);
    EXPECT_NEAR(Page.GetCenter().x, Plain.GetCenter().x, 1.0);
    const Vector4QVL Shadow = Part("AlbumShadow")->GetComponentDimension();
    ExpectPointNear(Shadow.GetCenter(), Page.GetCenter(), 1.0, "the shadow takes the page's box");
    EXPECT_NEAR(Shadow.Z - Shadow.X, Page.Z - Page.X, 1.0);
    // Measured against the page as drawn, so the photo must shrink along with the book.
    EXPECT_NEAR(Frame(0)->GetComponentDimension().GetSize().x, 0.325 * (Page.Z - Page.X), 1.0);
    ExpectPointNear(At(0), RestingCentre(0), 0.01, "the page's photo in its slot");
    ExpectPointNear(At(1), Centre(), 0.01, "the photo in close-up at the album centre");
    EXPECT_DOUBLE_EQ(Scale(1), 3.1);
  }
}

}  // namespace
}  // namespace scene_tests
