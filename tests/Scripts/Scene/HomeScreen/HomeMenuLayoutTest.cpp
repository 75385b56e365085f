/*
 * Checks the geometry of the home screen's three pages in window pixels. Expected places are given
 * as shares of the virtual screen or of a parent box and compared with the laid-out boxes, mostly
 * within half a pixel. A test that changes a text calls the matching layout method on the home
 * screen before it measures, while a test that resizes the window measures straight after setting
 * the size. Stored values that affect the layout are written before the screen is opened.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/Scripts/Scene/HomeScreen/HomeMenuTest.h"

namespace home_menu_tests {
namespace {

using platform::Vec2;

class HomeMenuLayoutTest : public HomeMenuTest {
 protected:
  double WidthOf(std::string_view ID) const { return Box(ID).GetSize().x; }
  double HeightOf(std::string_view ID) const { return Box(ID).GetSize().y; }

  // A fraction of the virtual screen in window pixels from the window's top-left corner, for
  // windows of aspect 1.6 to 2.0, held to the window.
  Vec2 WindowPoint(Vec2 Fraction) const {
    // Window and virtual sizes are read on each call, so a point asked for after a resize belongs
    // to the new window. The minimum limits the right and bottom edges alone.
    const Vec2 Window = platform::Window::GetSize();
    return {std::min(Fraction.x * Screen().ScreenVirtualWidth, Window.x),
            std::min(Fraction.y * Screen().ScreenVirtualHeight, Window.y)};
  }
};

TEST_F(HomeMenuLayoutTest, MainButtonsStepDownByAShareOfTheSpanOnWindowsOfAspectOnePointSixToTwo) {
  struct Case {
    DeviceSetup Device;
    // Expected button centres from top to bottom, as fractions of the virtual height. The length
    // of the list is also the number of buttons checked.
    std::vector<double> Ys;
  };
  // Both lists start at 0.16 and divide a span of 0.52 by the number of buttons: 0.52 / 4 = 0.13 a
  // step for touch, 0.52 / 5 = 0.104 for desktop.
  const std::vector<Case> Cases{{{.bIsMobile = true}, {0.16, 0.29, 0.42, 0.55}},
                                {{.bIsMobile = false}, {0.16, 0.264, 0.368, 0.472, 0.576}}};
  for (const Case& Each : Cases) {
    OpenHome(Each.Device);
    for (const platform::Vec2i Window : {platform::Vec2i{1728, 1080}, {1920, 1080}, {2160, 1080}}) {
      SCOPED_TRACE(std::to_string(Each.Ys.size()) + " buttons, width " + std::to_string(Window.x));
      platform::Window::SetSize(Window);
      // Taken again for each window, since the shared left edge moves with the virtual width.
      const double Left = Box("MainButtonTapRect0").X;
      for (size_t Index = 0; Index < Each.Ys.size(); ++Index) {
        const std::string ID = "MainButtonTapRect" + std::to_string(Index);
        EXPECT_NEAR(Box(ID).GetCenter().y, WindowPoint({0.125, Each.Ys[Index]}).y, 0.5) << ID;
        EXPECT_NEAR(Box(ID).X, Left, 0.5) << "one left edge";
      }
    }
  }
}

TEST_F(HomeMenuLayoutTest, AButtonGrowsUntilItsTextFitsOnOneLineAndTheColumnAlignsOnTheNarrowest) {
  HomeScreenUI& Home = OpenHome();
  const double BaseWidth = 0.365 * Screen().ScreenVirtualWidth;
  Text("MainButtonText1")->SetText("A");
  Text("MainButtonText2")->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Both texts are in place before this one layout pass, so the widths measured below come from
  // the same pass.
  Home.SetSizeAndPositionOfFirstScene();

  // One letter gets the narrowest step, 0.365 / 2.25 or about 0.162 of the virtual width; 78
  // letters get the widest, 0.365 / 0.9 or about 0.406. Each step brings its own label picture.
  EXPECT_NEAR(WidthOf("MainButtonTapRect1"), BaseWidth / 2.25, 0.5);
  EXPECT_EQ(PicturePath("MainButtonLabel1"), "Assets/UI/General/button_label_01.png");
  EXPECT_NEAR(WidthOf("MainButtonTapRect2"), BaseWidth / 0.9, 0.5);
  EXPECT_EQ(PicturePath("MainButtonLabel2"), "Assets/UI/General/button_label_03.png");
  // Growth has an upper limit: a text too long for the widest step wraps instead of widening the
  // button further.
  EXPECT_GT(Text("MainButtonText2")->GetTextLabel()->GetLineCount(), 1) << "the widest step still wraps";
  EXPECT_NEAR(HeightOf("MainButtonTapRect1"), 0.125 * Screen().ScreenVirtualHeight, 0.5);

  // The narrowest button is centred at 0.125 of the width, so its left edge is 0.125 - 0.081 =
  // 0.044 of it. Wider buttons share that edge and therefore extend further to the right.
  const double NarrowestLeft = WindowPoint({0.125, 0.0}).x - BaseWidth / 2.25 / 2.0;
  for (int Index = 0; Index < 4; ++Index) {
    const std::string Number = std::to_string(Index);
    EXPECT_NEAR(Box("MainButtonTapRect" + Number).X, NarrowestLeft, 0.5) << Number;
    EXPECT_NEAR(Box("MainButtonLabel" + Number).X, NarrowestLeft, 0.5) << "the label covers its button";
  }
  // The text keeps the step's margins inside its button.
  const Vector4QVL Button = Box("MainButtonTapRect1");
  // A margin of 0.195 on either side leaves 0.61 of the button's width for the text.
  EXPECT_NEAR(Box("MainButtonText1").X, Button.X + 0.195 * Button.GetSize().x, 0.5);
  EXPECT_NEAR(WidthOf("MainButtonText1"), (1.0 - 2 * 0.195) * Button.GetSize().x, 0.5);

  // The notice sits under the last button, its icon below the text.
  const Vector4QVL Last = Box("MainButtonTapRect3");
  const double Side = 0.085 * Screen().ScreenVirtualWidth;
  // For a button 0.125 of the virtual height tall, the text's centre lies 0.7 * 0.125 = 0.0875
  // below the button's centre, and the icon's centre 2.4 * 0.125 - 0.1 = 0.2 below it.
  EXPECT_NEAR(Box("AppText").GetCenter().y, Last.GetCenter().y + 0.7 * Last.GetSize().y, 0.5);
  EXPECT_NEAR(WidthOf("AppIcon"), Side, 0.5);
  EXPECT_NEAR(Box("AppIcon").GetCenter().y,
              Last.GetCenter().y - 0.1 * Screen().ScreenVirtualHeight + 2.4 * Last.GetSize().y, 0.5);
  const Vector4QVL Icon = Box("AppIcon");
  const Vector4QVL IconArea = Box("AppButton");
  EXPECT_NEAR(IconArea.X, Icon.X, 0.5);
  EXPECT_NEAR(IconArea.W, Icon.W, 0.5);
}

TEST_F(HomeMenuLayoutTest, TitlePlatesAndTheStartButtonFollowTheirVisibleCharacters) {
  HomeScreenUI& Home = OpenHome();
  struct TitleCase {
    const char* Title;
    double PlateShare;
  };
  for (const TitleCase& Each : std::vector<TitleCase>{{"ABC", 0.265}, {"ABCDEFG", 0.4}, {"ABCDEFGHIJKLMNO", 0.67}}) {
    SCOPED_TRACE(Each.Title);
    Text("SettingsTitleText")->SetText(Each.Title);
    Home.SetSizeAndPositionOfSettingsScene();
    // Dividing by the page's width makes the check independent of the window, so this tolerance is
    // a share and not pixels. Titles of 3, 7 and 15 letters land on three different plate widths.
    EXPECT_NEAR(WidthOf("SettingsTitleImage") / WidthOf("SettingsBackgroundImage"), Each.PlateShare, 1e-3);
    const double Centre = Box("SettingsBackgroundImage").GetCenter().x;
    EXPECT_NEAR(Box("SettingsTitleImage").GetCenter().x, Centre, 0.5) << "the plate stays centred";
  }
  Text("StartTitleText")->SetText("ABCDEFG");
  Home.SetSizeAndPositionOfStartScene();
  // Seven letters give 0.47 of the page here but 0.4 on the settings page: the two pages have
  // their own width shares.
  EXPECT_NEAR(WidthOf("StartTitleImage") / WidthOf("StartBackgroundImage"), 0.47, 1e-3);

  struct GoCase {
    const char* Text;
    double WidthShare;
  };
  for (const GoCase& Each : std::vector<GoCase>{{"ABC", 0.3}, {"ABCDEFG", 0.414}, {"ABCDEFGHIJKL", 0.585}}) {
    SCOPED_TRACE(Each.Text);
    Text("StartGoText")->SetText(Each.Text);
    Home.SetSizeAndPositionOfStartScene();
    EXPECT_NEAR(WidthOf("StartButtonGoTapRect") / WidthOf("StartBackgroundImage"), Each.WidthShare, 1e-3);
    // Picture and tap area have to widen together, or the visible button and the place that
    // answers would differ.
    EXPECT_NEAR(WidthOf("StartGoLabelImage"), WidthOf("StartButtonGoTapRect"), 0.5);
  }
  // Measured while the go button still has its longest text, so the back button's size is shown
  // not to follow it.
  EXPECT_NEAR(WidthOf("StartButtonBackTapRect") / WidthOf("StartBackgroundImage"), 0.175, 1e-3);
  EXPECT_NEAR(HeightOf("StartButtonBackTapRect") / HeightOf("StartBackgroundImage"), 0.16, 1e-3);
  EXPECT_NEAR(WidthOf("SettingsButtonBackTapRect") / WidthOf("SettingsBackgroundImage"), 0.145, 1e-3);
}

TEST_F(HomeMenuLayoutTest, PagesHugTheWindowsTopLeftCornerOnEveryShape) {
  OpenHome();
  for (const platform::Vec2i Window : {platform::Vec2i{1728, 1080}, {1920, 1080}, {2160, 1080}}) {
    SCOPED_TRACE(Window.x);
    platform::Window::SetSize(Window);
    const Vec2 SettingsFrom = WindowPoint({0.02, 0.015});
    // The far corner lies at about 0.531 of the virtual width and 0.957 of the virtual height. In
    // these boxes X and Y are the left and top edges, Z and W the right and bottom ones.
    const Vec2 SettingsTo = WindowPoint({1.0 / 1.885, 1.0 / 1.045});
    const Vector4QVL Settings = Box("SettingsBackgroundImage");
    EXPECT_NEAR(Settings.X, SettingsFrom.x, 0.5);
    EXPECT_NEAR(Settings.Y, SettingsFrom.y, 0.5);
    EXPECT_NEAR(Settings.Z, SettingsTo.x, 0.5);
    EXPECT_NEAR(Settings.W, SettingsTo.y, 0.5);
    const Vector4QVL Start = Box("StartBackgroundImage");
    EXPECT_NEAR(Start.X, WindowPoint({0.0325, 0.0}).x, 0.5);
    EXPECT_NEAR(Start.W, WindowPoint({0.0, 1.0 / 1.3}).y, 0.5);
  }
  // At 2.0 the virtual screen is taller than the window: the page reaches its bottom edge.
  EXPECT_GT(Screen().ScreenVirtualHeight, 1080.0);
  EXPECT_NEAR(Box("SettingsBackgroundImage").W, 1080.0, 0.5);

  // Wider than 2.0 the pages move with the centred virtual screen.
  platform::Window::SetSize({2592, 1080});
  // At this aspect of 2.4 WindowPoint no longer applies, so the offset of the virtual screen is
  // subtracted here by hand.
  EXPECT_NEAR(Box("SettingsBackgroundImage").X,
              0.02 * Screen().ScreenVirtualWidth - Screen().ScreenOffsetX, 0.5);
}

TEST_F(HomeMenuLayoutTest, SettingsRowsPlaceTheirControlsInsideTheRow) {
  // Stored before the opening, which is when the sliders take their values. SoundVolume is left
  // alone to show its start value.
  StoreInConfig("Brightness", 0.0);
  StoreInConfig("MusicVolume", 1.0);
  HomeScreenUI& Home = OpenHome();
  // Gives the knob's centre as a fraction of the bar's width, 0 at the left end and 1 at the
  // right.
  const auto KnobPlace = [this](const std::string& Slider) {
    const Vector4QVL Bar = Box(Slider + "_bar");
    return (Box(Slider).GetCenter().x - Bar.X) / (Bar.Z - Bar.X);
  };
  // The knob keeps 0.15 of the bar free at both ends, so a value v sits at 0.15 + 0.7 * v: 0 gives
  // 0.15, 0.5 gives 0.5 and 1 gives 0.85.
  EXPECT_NEAR(KnobPlace("BrightnessSlider"), 0.15, 1e-6);
  EXPECT_NEAR(KnobPlace("MusicSlider"), 0.85, 1e-6);
  EXPECT_NEAR(KnobPlace("SoundSlider"), 0.5, 1e-6);
  EXPECT_NEAR(Box("SoundSlider").GetCenter().y, Box("SoundSlider_bar").GetCenter().y, 0.5);

  const Vector4QVL Row = Box("SettingsDisplayRowImage3");  // colour-blind mode
  EXPECT_NEAR(Row.GetSize().x, 0.8 * WidthOf("SettingsBackgroundImage"), 0.5);
  const Vector4QVL Area = Box("CBCheckMark");
  EXPECT_NEAR(Area.X, Row.X, 0.5) << "the whole row is the check mark's tap area";
  EXPECT_NEAR(Area.Z, Row.Z, 0.5);
  EXPECT_NEAR(Box("CBCheckMarkImage").GetCenter().x, Row.X + 0.8 * Row.GetSize().x, 0.5);
  // The text's left edge is 0.5 - 0.455 = 0.045 of the row's width in from the row's left edge.
  EXPECT_NEAR(Box("SettingsDisplayRowText3").X, Row.GetCenter().x - 0.455 * Row.GetSize().x, 0.5);

  const Vector4QVL LanguageRow = Box("SettingsDisplayRowImage1");
  EXPECT_NEAR(Box("LanguageArrowLeftImage").GetCenter().x, LanguageRow.X + 0.5 * LanguageRow.GetSize().x, 0.5);
  EXPECT_NEAR(Box("LanguageArrowRight").GetCenter().x, LanguageRow.X + 0.89 * LanguageRow.GetSize().x, 0.5);
  // This one width serves twice: it is the width of an option's text and the distance from the
  // centre at which the next option waits.
  const double Gap = Home.GetWidthOfArrowsBox("Language");
  EXPECT_NEAR(WidthOf("LanguageText_English"), Gap, 0.5);
  EXPECT_NEAR(Box("LanguageText_French").GetCenter().x, Home.GetCenterForArrows("Language").x + Gap, 0.5);
}

TEST_F(HomeMenuLayoutTest, AResizeDuringALanguageSlideIsLaidOutOnceTheSlideHasEnded) {
  HomeScreenUI& Home = OpenHomeAndWait();
  Press("MainButtonTapRect1");
  // Longer than the 0.648 s this change of page takes on the touch layout, so the arrow is usable.
  StepSeconds(0.9);
  Press("LanguageArrowRight");
  StepSeconds(0.1);
  // The new size arrives 0.1 s into the slide, while the options are between their places.
  platform::Window::SetSize({2160, 1080});
  StepSeconds(0.5);
  ASSERT_FALSE(Home.bIsAnimatingArrows);
  // Read after the resize, so the options are compared with the row's new place and not with the
  // one the slide began from.
  const Vec2 Centre = Home.GetCenterForArrows("Language");
  const double Gap = Home.GetWidthOfArrowsBox("Language");
  EXPECT_NEAR(Box("LanguageText_French").GetCenter().x, Centre.x, 0.5);
  EXPECT_NEAR(Box("LanguageText_English").GetCenter().x, Centre.x + Gap, 0.5) << "back at its rest place";
  EXPECT_NEAR(Box("LanguageArrowLeftImage").GetCenter().y, Box("SettingsDisplayRowImage1").GetCenter().y, 0.5);
}

}  // namespace
}  // namespace home_menu_tests
