/*
 * Works the home screen's settings page with touches and compares what the page shows, what the
 * menu object holds and what has been stored. OpenSettings brings up the menu and its second page,
 * and the tests then find components by name through the base fixture. A slider is dragged with
 * Hold, MoveBy and Release in that order, since they share the pointer place HeldAt. A value the
 * page should start from has to be stored before opening, because the level reads the save files
 * as it loads.
 */
#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Input.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"
#include "tests/Scripts/Scene/HomeScreen/HomeMenuTest.h"

namespace home_menu_tests {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;
using platform::Variant;

class HomeMenuSettingsTest : public HomeMenuTest {
 protected:
  HomeScreenUI& OpenSettings(DeviceSetup Setup = {}) {
    // With no argument this is a mobile device without bloom support, which decides the rows that
    // exist on the page.
    HomeScreenUI& Home = OpenHomeAndWait(Setup);
    Press("MainButtonTapRect1");
    StepSeconds(0.9);
    // The wait has to outlast the page change. If the transition ever takes longer than 0.9 s,
    // this check shows it before the tests' own checks go wrong.
    EXPECT_FALSE(Home.bIsTransitioning);
    return Home;
  }

  // Where the knob's centre sits along its bar, 0 at the bar's left edge and 1 at its right.
  double KnobPlace(const std::string& Slider) const {
    const Vector4QVL Bar = Box(Slider + "_bar");
    // A bar from x 100 to 300 with the knob's centre at 130 gives 30 / 200 = 0.15.
    return (Box(Slider).GetCenter().x - Bar.X) / (Bar.Z - Bar.X);
  }

  double BarWidth(const std::string& Slider) const {
    const Vector4QVL Bar = Box(Slider + "_bar");
    return Bar.Z - Bar.X;
  }

  // A press on the knob, held until Release.
  void Hold(const std::string& Slider) {
    // The pointer starts where the knob is now, so a knob that stopped at an end is picked up
    // there, however far the last drag ran past it.
    HeldAt = Box(Slider).GetCenter();
    Send(InputEvent::Touch(InputKind::TouchPress, HeldAt));
  }

  // Horizontal moves of the held pointer, one frame apart.
  void MoveBy(const std::vector<double>& Moves) {
    for (double Move : Moves) {
      // HeldAt follows the pointer and not the knob: it moves on after the knob has stopped at an
      // end. The event carries both the new place and the step that led to it.
      HeldAt.x += Move;
      Send(InputEvent::Touch(InputKind::TouchDrag, HeldAt, 0, {Move, 0.0}));
      StepFrames(1);
    }
  }

  void Release() { Send(InputEvent::Touch(InputKind::TouchRelease, HeldAt)); }

  Vec2 HeldAt;

  // Reads through a temporary manager and not the open level's own, so a value that only the page
  // or the level holds does not pass as stored.
  static Variant Stored(const std::string& Key) { return InventoryManager().GetValueFromConfig(Key); }
};

// The knob travels between 0.15 and 0.85 of the bar, and the value is (place - 0.15) / 0.7. A
// place of 0.5 gives 0.5, 0.15 gives 0 and 0.25 gives about 0.143.
TEST_F(HomeMenuSettingsTest, ABrightnessKnobStopsAtItsEndsGivesExactValuesAndIsWrittenOnRelease) {
  StoreInConfig("Brightness", 0.5);
  HomeScreenUI& Home = OpenSettings();
  const OverlayUI& Overlay = *Home.OverlayUINode;
  EXPECT_NEAR(KnobPlace("BrightnessSlider"), 0.5, 1e-6);

  Hold("BrightnessSlider");
  // The first move alone would put the knob at -0.5, and the second pushes further left. The knob
  // has to stay at its left end through both.
  MoveBy({-BarWidth("BrightnessSlider"), -50.0});
  EXPECT_NEAR(KnobPlace("BrightnessSlider"), 0.15, 1e-6);
  EXPECT_DOUBLE_EQ(Home.BrightnessVal, 0.0);
  EXPECT_FALSE(Overlay.BrightnessRectOverlay->IsVisible()) << "brightness 0 hides the layer";
  EXPECT_EQ(Stored("Brightness"), Variant(0.5)) << "nothing is written before the release";
  Release();
  EXPECT_EQ(Stored("Brightness"), Variant(0.0));

  Hold("BrightnessSlider");
  MoveBy({0.1 * BarWidth("BrightnessSlider")});
  EXPECT_NEAR(KnobPlace("BrightnessSlider"), 0.25, 1e-6) << "inside the travel the knob follows the pointer";
  EXPECT_NEAR(Home.BrightnessVal, 0.1 / 0.7, 1e-6);
  // Unlimited, two bar widths from 0.25 would end at 2.25; the knob stops at 0.85, where the value
  // is exactly 1.
  MoveBy({2.0 * BarWidth("BrightnessSlider")});
  EXPECT_NEAR(KnobPlace("BrightnessSlider"), 0.85, 1e-6);
  EXPECT_DOUBLE_EQ(Home.BrightnessVal, 1.0);
  EXPECT_TRUE(Overlay.BrightnessRectOverlay->IsVisible());
  EXPECT_NEAR(Overlay.BrightnessRectOverlay->GetComponentAlpha(), 0.065, 1e-9);
  Release();
  EXPECT_EQ(Stored("Brightness"), Variant(1.0));
}

TEST_F(HomeMenuSettingsTest, TheMusicFollowsItsKnobAtOnceAndAnUnmovedKnobWritesItsValueUnchanged) {
  HomeScreenUI& Home = OpenSettings();
  MusicController& Music = *Home.MusicControllerRef;
  // 0.07 of the bar is 0.07 / 0.7 = 0.1 of the value, so two steps from the starting 0.5 give 0.6
  // and 0.7.
  const double Step = 0.07 * BarWidth("MusicSlider");
  Hold("MusicSlider");
  MoveBy({Step});
  EXPECT_NEAR(Home.MusicVal, 0.6, 1e-6);
  // The controller has to take the new volume during the drag, with no release before this check.
  EXPECT_DOUBLE_EQ(Music.MusicVolumeFromConfig, Home.MusicVal);
  MoveBy({Step});
  EXPECT_NEAR(Home.MusicVal, 0.7, 1e-6);
  EXPECT_DOUBLE_EQ(Music.MusicVolumeFromConfig, Home.MusicVal);
  Release();
  EXPECT_EQ(Stored("MusicVolume"), Variant(Home.MusicVal)) << "the value last heard";

  // Something else changed the stored value meanwhile: the release writes the knob's own.
  Store().SetValueInConfig("SoundVolume", 0.9);
  // A touch and release without a drag between them. The knob still stands for the 0.5 read at
  // opening, and that replaces the 0.9.
  Press("SoundSlider");
  EXPECT_EQ(Stored("SoundVolume"), Variant(0.5));
  EXPECT_NEAR(KnobPlace("SoundSlider"), 0.5, 1e-6);
}

TEST_F(HomeMenuSettingsTest, AKnobHeldWhileAnotherFingerLeavesThePageKeepsTheValueItShows) {
  HomeScreenUI& Home = OpenSettings();
  Hold("BrightnessSlider");
  // From a brightness of 0, 0.14 of the bar gives 0.14 / 0.7 = 0.2.
  MoveBy({0.14 * BarWidth("BrightnessSlider")});
  const double Shown = Home.BrightnessVal;
  ASSERT_NEAR(Shown, 0.2, 1e-6);
  // The 1 makes this tap a second pointer, so the finger on the knob stays down while the page
  // starts to leave.
  Tap(Box("SettingsButtonBackTapRect").GetCenter(), 1);
  ASSERT_TRUE(Home.bIsTransitioning);
  MoveBy({0.3 * BarWidth("BrightnessSlider")});
  EXPECT_DOUBLE_EQ(Home.BrightnessVal, Shown) << "the knob no longer moves";
  // The release still has to reach the slider during the transition, or the shown value would
  // never be stored.
  Release();
  EXPECT_EQ(Stored("Brightness"), Variant(Shown));
}

TEST_F(HomeMenuSettingsTest, EachCheckMarkFlipsItsSettingItsLookAndItsStoredValue) {
  struct Case {
    const char* ID;
    const char* Key;
    bool bStartsOn;
    std::function<bool(const HomeScreenUI&)> Value;
  };
  const std::vector<Case> Cases{
      {"CBCheckMark", "ColorBlindMode", false, [](const HomeScreenUI& Home) { return Home.bColorBlindMode; }},
      {"SubtitlesCheckMark", "Subtitles", true, [](const HomeScreenUI& Home) { return Home.bSubtitlesAreEnabled; }},
      {"FullscreenCheckMark", "Fullscreen", true, [](const HomeScreenUI& Home) { return Home.bFullScreen; }},
  };
  // The fullscreen row is laid out when the device is not mobile, so the default setup would lack
  // the third check mark.
  HomeScreenUI& Home = OpenSettings({.bIsMobile = false});
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.ID);
    const std::string Picture = std::string(Each.ID) + "Image";
    EXPECT_EQ(Each.Value(Home), Each.bStartsOn);
    // Away from the starting value and back again, so both directions are tested and the setting
    // ends as it began.
    for (bool bOn : {!Each.bStartsOn, Each.bStartsOn}) {
      Press(Each.ID);
      EXPECT_EQ(Each.Value(Home), bOn);
      EXPECT_EQ(Stored(Each.Key), Variant(bOn));
      EXPECT_EQ(PicturePath(Picture), bOn ? "Assets/UI/General/checkmark_02.png" : "Assets/UI/General/checkmark_01.png");
      EXPECT_NEAR(Image(Picture)->GetModulate().a, bOn ? 0.45 : 0.25, 1e-9);
      if (std::string(Each.ID) == "FullscreenCheckMark") {
        // For fullscreen a changed flag is not enough: the window itself has to follow it.
        EXPECT_EQ(platform::Window::IsFullscreen(), bOn);
      }
    }
  }
}

TEST_F(HomeMenuSettingsTest, BloomTogglesOncePerQuarterSecondAndOnlyWhereTheDeviceSupportsIt) {
  // A device that is not mobile has the bloom row even with bSupportsBloom false, so the check
  // mark can be pressed. The press may only log the error and has to leave the setting alone.
  HomeScreenUI& Without = OpenSettings({.bIsMobile = false});
  const bool bBefore = Without.bBloomEnabled;
  Press("BloomCheckMark");
  EXPECT_TRUE(LogContains("ERROR: Bloom checked but not DeviceManagerRef.bSupportsBloom (this shouldn't be called)"));
  EXPECT_EQ(Without.bBloomEnabled, bBefore);

  // Stored before the second opening, so the new level loads with bloom off and the first accepted
  // tap turns it on.
  StoreInConfig("Bloom", false);
  HomeScreenUI& Home = OpenSettings({.bSupportsBloom = true});
  EffectManager& Effects = *Home.EffectManagerRef;
  Press("BloomCheckMark");
  StepSeconds(0.1);
  Press("BloomCheckMark");
  EXPECT_TRUE(Home.bBloomEnabled) << "the second tap within 0.25 s is ignored";
  EXPECT_TRUE(Effects.bLoadBloom);
  EXPECT_EQ(Stored("Bloom"), Variant(true));
  EXPECT_EQ(PicturePath("BloomCheckMarkImage"), "Assets/UI/General/checkmark_02.png");
  // The third tap comes about 0.3 s after the first but only 0.2 s after the second. It counts, so
  // the quarter second runs from the last accepted tap and an ignored one does not start it anew.
  StepSeconds(0.2);
  Press("BloomCheckMark");
  EXPECT_FALSE(Home.bBloomEnabled);
  EXPECT_FALSE(Effects.bLoadBloom);
  EXPECT_EQ(Stored("Bloom"), Variant(false));
}

// The languages form a ring in which Japanese lies just left of English, so one step left and one
// step right cross the ring's seam in both directions.
TEST_F(HomeMenuSettingsTest, TheLanguageArrowsGoRoundAndChangeLocaleFontsSignAndStoredLanguage) {
  HomeScreenUI& Home = OpenSettings();
  const Vec2 Centre = Home.GetCenterForArrows("Language");
  const double Width = Home.GetWidthOfArrowsBox("Language");
  EXPECT_NEAR(Box("LanguageText_English").GetCenter().x, Centre.x, 0.5);
  EXPECT_NEAR(ShownAlpha("LanguageText_English"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("LanguageText_Japanese"), 0.0, 1e-9);

  Press("LanguageArrowLeft");
  // The switch is complete at the press and only the slide of the two names takes time, so nothing
  // is stepped before these checks.
  EXPECT_EQ(Home.Language, "Japanese");
  EXPECT_EQ(platform::Translation::GetLocale(), "ja");
  EXPECT_EQ(Stored("Language"), Variant("Japanese"));
  EXPECT_EQ(Home.CurrentFont, "NotoSerifSC-Medium_subset.ttf");
  EXPECT_EQ(Home.ResetPromptUINode->CurrentFont, Home.CurrentFont);
  // Texts from several pages, because the change has to reach the hidden pages too and not just
  // the one on show.
  for (const char* ID : {"MainButtonText0", "SettingsTitleText", "StartGoText", "SettingsDisplayRowText1",
                         "SettingsAudioRowText2", "DifficultyText_0", "SettingsDifficultyText_1", "AppText"}) {
    EXPECT_EQ(Text(ID)->WhichFont, "NotoSerifSC-Medium_subset.ttf") << ID;
  }
  EXPECT_EQ(Text("LanguageText_Russian")->WhichFont, "kraskario.regular.ttf") << "options keep their own fonts";
  EXPECT_EQ(Text("LanguageText_English")->WhichFont, "default");
  EXPECT_EQ(Text("StartRowMessageText")->LineSpacing, -2);
  // The fixture makes sign pictures for English, French and Japanese, and this test stops only on
  // languages that have one.
  EXPECT_EQ(PicturePath("sign"), std::string(HomeScreenUI::SignImagePrefix) + "Japanese.png");
  EXPECT_NEAR(Box("LanguageText_Japanese").GetCenter().x, Centre.x - Width, 0.5) << "it comes in from the left";

  Press("LanguageArrowRight");
  EXPECT_EQ(Home.Language, "Japanese") << "ignored during the slide";
  StepSeconds(0.4);
  EXPECT_NEAR(Box("LanguageText_Japanese").GetCenter().x, Centre.x, 0.5);
  EXPECT_NEAR(Box("LanguageText_English").GetCenter().x, Centre.x + Width, 0.5);
  EXPECT_NEAR(ShownAlpha("LanguageText_Japanese"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("LanguageText_English"), 0.0, 1e-9);

  Press("LanguageArrowRight");
  StepSeconds(0.4);
  EXPECT_EQ(Home.Language, "English");
  EXPECT_EQ(platform::Translation::GetLocale(), "en");
  EXPECT_EQ(Text("MainButtonText0")->WhichFont, "default");
  EXPECT_EQ(PicturePath("sign"), std::string(HomeScreenUI::SignImagePrefix) + "English.png");
}

// A device that is not mobile gets six rows, bloom among them, although that case leaves
// bSupportsBloom false. On a mobile device bloom support makes the difference between four and
// five.
TEST_F(HomeMenuSettingsTest, TheRowsFollowTheTouchLayoutAndTheBloomSupport) {
  struct Case {
    DeviceSetup Device;
    size_t DisplayRows;
  };
  const std::vector<Case> Cases{{{.bIsMobile = true}, 4}, {{.bIsMobile = true, .bSupportsBloom = true}, 5},
                                {{.bIsMobile = false}, 6}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.DisplayRows);
    HomeScreenUI& Home = OpenHome(Each.Device);
    EXPECT_EQ(Home.SettingsDisplayRows.size(), Each.DisplayRows);
    // Rows are numbered from 0: with four of them SettingsDisplayRowText3 is the last and
    // SettingsDisplayRowText4 must not exist.
    EXPECT_EQ(Home.DoesComponentExistByName("SettingsDisplayRowText" + std::to_string(Each.DisplayRows - 1)), true);
    EXPECT_FALSE(Home.DoesComponentExistByName("SettingsDisplayRowText" + std::to_string(Each.DisplayRows)));
    EXPECT_EQ(Home.DoesComponentExistByName("BloomCheckMark"), Each.DisplayRows >= 5);
    EXPECT_EQ(Home.DoesComponentExistByName("FullscreenCheckMark"), Each.DisplayRows == 6);
    EXPECT_EQ(Text("SettingsAudioRowText2")->GetText(), "SUBTITLES_TEXT");
  }
}

}  // namespace
}  // namespace home_menu_tests
