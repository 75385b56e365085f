/*
 * Drives the main page and what its buttons lead to: the opening cover, starting or continuing
 * play, the prompts, the store links, the reset and the settings read at opening. Each test first
 * prepares what the home screen reads as it opens, such as stored values, the clock, the platform
 * name or the device, and then opens it. Time passes only through the stepping calls, so moments
 * are checked by stepping to either side of them. Presses made before the cover has gone are
 * ignored, which is why most tests that press buttons open the screen and wait first.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Core/UserData.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"
#include "Scripts/Scene/HomeScreen/DebugUI.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"
#include "tests/Scripts/Scene/HomeScreen/HomeMenuTest.h"
#include "tests/Support/ScopedEnv.h"

namespace home_menu_tests {
namespace {

using platform::UserData;
using platform::Variant;

using HomeMenuMainPageTest = HomeMenuTest;

TEST_F(HomeMenuMainPageTest, AFirstOpeningIsLockedUnderTheCoverThenStartLeadsToTheStartPage) {
  HomeScreenUI& Home = OpenHome();
  EXPECT_EQ(Home.GetName(), "HomeScreenUI");
  EXPECT_TRUE(Home.HomeScreenManagerRef.IsValid()) << LogText();
  EXPECT_EQ(Text("MainButtonText0")->GetText(), "START_TEXT");
  const OverlayUI& Overlay = *Home.OverlayUINode;
  EXPECT_EQ(Overlay.GetZIndex(), HomeScreenUI::OverlayZIndex);
  EXPECT_DOUBLE_EQ(Overlay.BlackRect->GetComponentAlpha(), 1.0) << "the home screen opens black";

  // Halfway between the start of the fade at 1.0 s and the unlocking at 2.05 s, the cover must
  // already have lost some of its alpha.
  StepSeconds(1.5);
  EXPECT_LT(Overlay.BlackRect->GetComponentAlpha(), 1.0) << "the cover fades out from 1.0 s";
  StepSeconds(0.45);  // 1.95 s
  // This press comes 0.1 s too early and must be dropped, not kept for later; the same press is
  // repeated below once the page is unlocked.
  Press("MainButtonTapRect0");
  EXPECT_FALSE(Home.bIsTransitioning) << "the main page is locked until 2.05 s";
  StepSeconds(0.15);  // 2.1 s
  EXPECT_DOUBLE_EQ(Overlay.BlackRect->GetComponentAlpha(), 0.0);
  EXPECT_FALSE(IsLocked("MainButtonTapRect0"));
  EXPECT_FALSE(IsLocked("MainButtonTapRect3"));
  EXPECT_TRUE(IsLocked("StartButtonGoTapRect")) << "the other pages stay locked";
  EXPECT_TRUE(IsLocked("SettingsButtonBackTapRect"));

  Press("MainButtonTapRect0");
  EXPECT_TRUE(Home.bIsTransitioning);
  StepSeconds(0.8);
  EXPECT_FALSE(Home.bIsTransitioning);
  EXPECT_FALSE(IsLocked("StartButtonGoTapRect"));
  EXPECT_NEAR(ShownAlpha("StartGoText"), 1.0, 1e-9);
  EXPECT_NEAR(ShownAlpha("MainButtonText0"), 0.0, 1e-9);
  // Changing to the start page is not the start of play, so the level stays the same until that
  // page's own button is pressed.
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home) << "a new game waits for the start page";
}

TEST_F(HomeMenuMainPageTest, ContinueStartsPlayAtOnceAndTheLevelChangesAfterTheCover) {
  // With Starting false the first button continues the stored game instead of opening the start
  // page.
  StoreInMain({{"Starting", false}, {"Scene", 40}});
  HomeScreenUI& Home = OpenHomeAndWait();
  EXPECT_EQ(Text("MainButtonText0")->GetText(), "CONTINUE_TEXT");
  // Kept to compare with the file after the level change. A file that can't be read counts as
  // empty text both times.
  const std::string MainBefore = UserData::ReadText("MainInventory.save").value_or("");
  HomeScreenScene& Backdrop = *Home.HomeScreenManagerRef->HomeScreenSceneNode;

  Press("MainButtonTapRect0");
  EXPECT_FALSE(Home.bIsTransitioning) << "no page change: play starts";
  // One or two controls from each of the three pages, since the start of play has to lock the
  // hidden pages as well as the visible one.
  for (const char* ID : {"MainButtonTapRect0", "MainButtonTapRect1", "StartButtonGoTapRect", "BrightnessSlider"}) {
    EXPECT_TRUE(IsLocked(ID)) << ID;
  }
  EXPECT_TRUE(Home.MusicControllerRef->IsMusicStopped()) << "the music fades out";
  StepSeconds(0.5);
  const double HalfCover = Home.OverlayUINode->BlackRect->GetComponentAlpha();
  // Wide bounds: they prove that the cover is partway at 0.5 s without fixing the curve of its
  // fade.
  EXPECT_GT(HalfCover, 0.2);
  EXPECT_LT(HalfCover, 0.8);
  EXPECT_TRUE(Backdrop.IsVisible());
  StepSeconds(0.53);  // 1.03 s
  // The order matters: the backdrop and the home screen are hidden first, under the cover, and the
  // level changes a little later, between 1.03 s and 1.18 s.
  EXPECT_FALSE(Backdrop.IsVisible());
  EXPECT_FALSE(Home.IsVisible());
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
  StepSeconds(0.15);  // 1.18 s
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::InGame);
  EXPECT_EQ(UserData::ReadText("MainInventory.save").value_or(""), MainBefore) << "nothing is written";
}

TEST_F(HomeMenuMainPageTest, TheFirstButtonActsOnStartingAtTheReleaseNotOnItsText) {
  StoreInMain({{"Starting", false}});
  HomeScreenUI& Home = OpenHomeAndWait();
  ASSERT_EQ(Text("MainButtonText0")->GetText(), "CONTINUE_TEXT");
  // Changed behind the screen's back: the button still reads CONTINUE_TEXT, so the press shows
  // whether the stored value or the shown text decides.
  Store().SetValueInMain("Starting", true);
  Press("MainButtonTapRect0");
  EXPECT_TRUE(Home.bIsTransitioning) << "to the start page";
  // Longer than the 1.18 s by which continuing would have changed the level, so a wrong start of
  // play would show here.
  StepSeconds(1.3);
  EXPECT_EQ(Tree().GetLevelName(), LevelNames::Home);
}

TEST_F(HomeMenuMainPageTest, AFinishedGameResetsCountsAndShowsAtMostOnePrompt) {
  // Review stands for a valid RequestReviewNode and Regional for a valid ChinesePromptNode; the
  // checks below require that the other one is absent.
  enum class Shown { None, Review, Regional };
  struct Case {
    const char* Platform;
    const char* Language;
    // An empty value means that the case writes nothing, and the configuration keeps what it
    // holds.
    std::optional<bool> HasGivenReview;
    int64_t Time;
    Shown Expected;
  };
  const int64_t Release = HomeScreenUI::NextChapterReleaseTime;
  // Times are the release moment itself or one second after it. The iOS and Chinese pair shows
  // that the regional prompt needs a time strictly past the moment, while the Android case gets
  // its review prompt at the moment itself. On PC a stored HasGivenReview of true turns the review
  // prompt off.
  const std::vector<Case> Cases{
      {"Android", "French", std::nullopt, Release, Shown::Review},
      {"PC", "English", false, Release + 1, Shown::Review},
      {"PC", "English", true, Release + 1, Shown::None},
      {"iOS", "Chinese", std::nullopt, Release, Shown::None},
      {"iOS", "Chinese", std::nullopt, Release + 1, Shown::Regional},
      {"iOS", "English", std::nullopt, Release + 1, Shown::None},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.Platform) + " " + Each.Language + " at " + std::to_string(Each.Time - Release));
    platform::SystemInfo::Get().PlatformName = Each.Platform;
    platform::Clock::SetUnixTimeForTests(Each.Time);
    StoreInMain({{"FinishedGame", true}, {"Starting", false}, {"Difficulty", 1}, {"Scene", 137}});
    StoreInConfig("Language", Each.Language);
    if (Each.HasGivenReview) StoreInConfig("HasGivenReview", *Each.HasGivenReview);
    // Read before the opening raises it, as the expected count is this value plus one. A count
    // that isn't stored is taken as 0, so a first finished game gives 1.
    const Variant Played = InventoryManager().GetValueFromConfig("NumberOfPlaythroughs");
    // Emptied so that the message looked for below can only come from this case's opening.
    platform::Log::ClearCaptured();

    HomeScreenUI& Home = OpenHome();
    // A separate manager, made after the opening, shows that the reset values were written out and
    // are not just held by the home screen.
    const InventoryManager FromDisk;
    EXPECT_EQ(FromDisk.GetValueFromMain("FinishedGame"), Variant(false));
    EXPECT_EQ(FromDisk.GetValueFromMain("Starting"), Variant(true));
    EXPECT_EQ(FromDisk.GetValueFromConfig("NumberOfPlaythroughs"), Variant(Played.AsInt(0) + 1));
    EXPECT_EQ(Text("MainButtonText0")->GetText(), "START_TEXT");
    // Difficulty was stored as 1, so 0 shows that the finished game also puts the mode back to
    // normal.
    EXPECT_EQ(Home.DifficultyMode, 0);
    EXPECT_EQ(Home.RequestReviewNode.IsValid(), Each.Expected == Shown::Review);
    EXPECT_EQ(Home.ChinesePromptNode.IsValid(), Each.Expected == Shown::Regional);
    if (Each.HasGivenReview.value_or(false)) {
      EXPECT_TRUE(LogContains("has already given review"));
    }

    // The casts give both branches the common base type the conditional operator needs. With
    // neither prompt made the result is null, and the case ends below.
    PromptUI* Prompt = Home.RequestReviewNode ? static_cast<PromptUI*>(Home.RequestReviewNode.Get())
                                              : static_cast<PromptUI*>(Home.ChinesePromptNode.Get());
    if (Prompt == nullptr) continue;
    // 1.45 s and then 1.55 s enclose the moment of 1.5 s at which the prompt starts to fade in.
    StepSeconds(1.45);
    EXPECT_FALSE(Prompt->bIsPromptFading) << "not before 1.5 s";
    StepSeconds(0.1);
    EXPECT_TRUE(Prompt->bIsPromptFading);
    EXPECT_TRUE(Prompt->IsVisible());
    platform::SystemInfo::ResetForTests();
  }
}

TEST_F(HomeMenuMainPageTest, TheNextChaptersNoticeComesStrictlyAfterItsMomentAndOpensItsPage) {
  // Exactly the release moment still counts as before it, so the notice's three components must
  // not exist at all; one second later they do.
  platform::Clock::SetUnixTimeForTests(HomeScreenUI::NextChapterReleaseTime);
  HomeScreenUI& Before = OpenHome();
  EXPECT_FALSE(Before.bLoadAppLinkIcon);
  for (const char* ID : {"AppText", "AppIcon", "AppButton"}) EXPECT_FALSE(Before.DoesComponentExistByName(ID)) << ID;

  platform::Clock::SetUnixTimeForTests(HomeScreenUI::NextChapterReleaseTime + 1);
  platform::SystemInfo::Get().PlatformName = "Android";
  HomeScreenUI& After = OpenHome();
  EXPECT_TRUE(After.bLoadAppLinkIcon);
  EXPECT_EQ(Text("AppText")->GetText(), "NOWAVAILABLE_TEXT");
  EXPECT_TRUE(IsLocked("AppButton"));
  Press("AppButton");
  // Opened collects the links handed to the opener, so an empty list means that the press reached
  // nothing.
  EXPECT_TRUE(Opened.empty()) << "locked under the cover";
  StepSeconds(2.1);
  Press("AppButton");
  ASSERT_EQ(Opened.size(), 1u);
  // rfind with position 0 can match only at the very start, so a result of 0 means that the link
  // begins with this text.
  EXPECT_EQ(Opened[0].rfind("market://details?id=", 0), 0u) << Opened[0];
}

TEST_F(HomeMenuMainPageTest, TheTouchLayoutHasFourButtonsAndTheOtherAnExitThatQuits) {
  // Without a device given, the touch layout is built; its last button has index 3, so index 4
  // must be missing.
  OpenHome();
  EXPECT_EQ(Menu().MainButtonsText.size(), 4u);
  EXPECT_TRUE(Menu().DoesComponentExistByName("MainButtonTapRect3"));
  EXPECT_FALSE(Menu().DoesComponentExistByName("MainButtonTapRect4"));

  OpenHomeAndWait({.bIsMobile = false});
  EXPECT_EQ(Text("MainButtonText4")->GetText(), "EXIT_TEXT");
  EXPECT_EQ(Text("MainButtonText0")->FontSize, 60);
  // The fifth button exists on the desktop layout alone, and its press asks the tree to quit.
  Press("MainButtonTapRect4");
  EXPECT_TRUE(Tree().IsQuitRequested());
}

TEST_F(HomeMenuMainPageTest, StoreLinksFollowThePlatformAndStore) {
  struct Case {
    const char* Platform;
    const char* StoreName;
    // These three hold the beginnings of links, not whole links; the checks compare the start of
    // each opened link with them.
    std::string MoreGames;
    std::string NextChapter;
    std::string OtherGame;
  };
  const std::string SteamSearch = "https://store.steampowered.com/search/?developer=";
  const std::string SteamApp = "https://store.steampowered.com/app/";
  const std::string AppleApp = "https://apps.apple.com/app/id";
  // Platform and store decide together: MacOS with Steam takes the next chapter from Steam but the
  // other game from Apple's store, while PC with Steam takes both from Steam.
  const std::vector<Case> Cases{
      {"PC", "Steam", SteamSearch, SteamApp, SteamApp},
      {"MacOS", "Steam", SteamSearch, SteamApp, AppleApp},
      {"MacOS", "Mac App Store", "https://apps.apple.com/developer/", "macappstore://", AppleApp},
      {"Android", "Amazon", "https://www.amazon.com/s?rh=", "amzn://apps/android?p=", "amzn://apps/android?p="},
      {"Android", "Google Play", "https://play.google.com/store/apps/developer?id=", "market://details?id=",
       "market://details?id="},
      {"iOS", "iOS App Store", "https://apps.apple.com/us/developer/", AppleApp, AppleApp},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.Platform) + " " + Each.StoreName);
    platform::SystemInfo::Get().PlatformName = Each.Platform;
    HomeScreenUI& Home = OpenHomeAndWait({.StoreName = Each.StoreName});
    // Cleared after the opening, so the three entries checked below belong to this case's three
    // actions, in the order they are made.
    Opened.clear();
    Press("MainButtonTapRect3");
    Press("AppButton");
    Home.TapOnBorvaneIcon("");
    // An ASSERT, because the lines below index the list and would read past its end if a link were
    // missing.
    ASSERT_EQ(Opened.size(), 3u);
    EXPECT_EQ(Opened[0].rfind(Each.MoreGames, 0), 0u) << Opened[0];
    EXPECT_EQ(Opened[1].rfind(Each.NextChapter, 0), 0u) << Opened[1];
    EXPECT_EQ(Opened[2].rfind(Each.OtherGame, 0), 0u) << Opened[2];
  }
}

// With the platform's opener and none on the system, the button still answers: one line naming
// its link and why it did not open.
TEST_F(HomeMenuMainPageTest, MoreGamesWithoutTheSystemsLinkOpenerLogsItsLink) {
  // An empty opener takes away the recording one that the other link tests rely on, so the press
  // goes through the platform's own way of opening links.
  FrontEndLinks::SetLinkOpenerForTests({});
  // An empty folder as the whole PATH means that xdg-open can't be found, whatever the machine
  // running the test has installed.
  const std::string NoPrograms = DataFolder() + "/no-programs";
  std::filesystem::create_directories(NoPrograms);
  const testing_support::ScopedEnv Path("PATH", NoPrograms.c_str());
  platform::SystemInfo::Get().PlatformName = "PC";
  OpenHomeAndWait({.StoreName = "Steam"});
  Press("MainButtonTapRect3");
  // The count must be exactly one: a missing line would hide the failure, and a repeated one would
  // mean that the press was answered twice.
  EXPECT_EQ(CountLog("ERROR: Can't open the link " + FrontEndLinks::GetMoreGamesLink("PC", "Steam") +
                     ": no program xdg-open"),
            1u)
      << LogText();
}

TEST_F(HomeMenuMainPageTest, TheLogFilePromptIsMadeOnceAndFadesInHalfASecondAfterEachCall) {
  HomeScreenUI& Home = OpenHomeAndWait();
  // The prompt isn't built with the home screen; the first call below makes it.
  EXPECT_FALSE(Home.DebugUINode.IsValid());
  Home.TapOnDebug("");
  ASSERT_TRUE(Home.DebugUINode.IsValid());
  DebugUI& Prompt = *Home.DebugUINode;
  EXPECT_EQ(Prompt.GetName(), "DebugUI");
  EXPECT_EQ(Prompt.PromptTitleText->GetText(), "Debugging");
  EXPECT_NE(Prompt.PromptMessageText->GetText().find(FrontEndLinks::SupportEmailAddress), std::string::npos);
  EXPECT_DOUBLE_EQ(Prompt.PromptWidth, 0.8);
  // The prompt is still invisible at 0.45 s and already fading in at 0.55 s, which encloses the
  // half second named above.
  StepSeconds(0.45);
  EXPECT_FALSE(Prompt.IsVisible());
  StepSeconds(0.1);
  EXPECT_TRUE(Prompt.bIsPromptFading);
  EXPECT_TRUE(Prompt.IsVisible());
  StepSeconds(0.5);
  Home.TapOnDebug("");
  // Comparing addresses shows that the second call reuses the prompt instead of building another.
  EXPECT_EQ(Home.DebugUINode.Get(), &Prompt) << "the same prompt again";
}

TEST_F(HomeMenuMainPageTest, ResetShowsThePromptOnceAndAConfirmedResetRefreshesBothPagesToNormal) {
  StoreInMain({{"Starting", false}, {"Difficulty", 1}});
  HomeScreenUI& Home = OpenHomeAndWait();
  // Unlike the log file prompt, this one exists from the opening on, so it can be taken before the
  // first press.
  ResetGameUI& Prompt = *Home.ResetPromptUINode;
  EXPECT_EQ(Prompt.GetName(), "ResetGamePromptUI");
  ASSERT_EQ(Home.DifficultyMode, 1);
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "HARDBODY_TEXT");

  Press("MainButtonTapRect2");
  EXPECT_TRUE(Prompt.bIsPromptFading);
  for (int Index = 0; Index < 4; ++Index) EXPECT_TRUE(IsLocked("MainButtonTapRect" + std::to_string(Index)));
  EXPECT_FALSE(IsLocked("AppButton")) << "the notice's button stays usable";
  // Lets the prompt fade in before its own buttons are tapped.
  StepSeconds(0.5);
  Tap(Prompt.PromptButton2->GetComponentDimension().GetCenter());  // no
  // The main buttons unlock as soon as the answer is given, while the prompt is still fading out.
  // That leaves a gap in which the reset button can be pressed again, which the next press uses.
  EXPECT_FALSE(IsLocked("MainButtonTapRect2"));
  Press("MainButtonTapRect2");
  EXPECT_TRUE(Prompt.bIsPromptFading) << "still fading out";
  StepSeconds(0.5);
  EXPECT_FALSE(Prompt.IsVisible()) << "the press while it faded showed nothing";
  // The ignored press must not lock the main buttons either, or the page would be stuck with no
  // prompt to answer.
  EXPECT_FALSE(IsLocked("MainButtonTapRect0"));

  Press("MainButtonTapRect2");
  StepSeconds(0.5);
  Tap(Prompt.PromptButton1->GetComponentDimension().GetCenter());  // yes
  // The confirmed reset takes effect at the tap, with no time stepped: the mode goes from 1 to 0
  // and both pages' texts follow.
  EXPECT_EQ(Home.DifficultyMode, 0);
  EXPECT_EQ(Text("MainButtonText0")->GetText(), "START_TEXT");
  EXPECT_EQ(Text("StartRowMessageText")->GetText(), "NORMALBODY_TEXT");
  // The start page and the settings page each have their own row of difficulty options, and both
  // have to return to option 0.
  for (const char* Prefix : {"Difficulty", "SettingsDifficulty"}) {
    SCOPED_TRACE(Prefix);
    const platform::Vec2 Centre = Home.GetCenterForArrows(Prefix);
    const std::string TextPrefix = std::string(Prefix) + "Text_";
    EXPECT_NEAR(Box(TextPrefix + "0").GetCenter().x, Centre.x, 0.5) << "normal sits between the arrows";
    EXPECT_NEAR(Box(TextPrefix + "1").GetCenter().x, Centre.x + Home.GetWidthOfArrowsBox(Prefix), 0.5);
  }
}

TEST_F(HomeMenuMainPageTest, StoredSettingsAreReadAndValuesTheFileCannotHoldKeepTheirStartValues) {
  // Each value differs in how it is treated: 0.4 is taken as it is, a text in place of a number
  // leaves 0.5 and logs a line, and 7.0 comes out as 1.0.
  StoreInConfig("Brightness", 0.4);
  StoreInConfig("SoundVolume", "loud");
  StoreInConfig("MusicVolume", 7.0);
  StoreInConfig("Subtitles", false);
  StoreInConfig("ColorBlindMode", true);
  StoreInConfig("Fullscreen", false);
  platform::Log::ClearCaptured();
  HomeScreenUI& Home = OpenHome();
  EXPECT_DOUBLE_EQ(Home.BrightnessVal, 0.4);
  EXPECT_DOUBLE_EQ(Home.SoundVal, 0.5);
  EXPECT_TRUE(LogContains("SoundVolume in the configuration is not a number"));
  EXPECT_DOUBLE_EQ(Home.MusicVal, 1.0);
  EXPECT_FALSE(Home.bSubtitlesAreEnabled);
  EXPECT_TRUE(Home.bColorBlindMode);
  EXPECT_FALSE(Home.bFullScreen);
  // The second picture is the ticked one: colour-blind mode is stored as true and subtitles as
  // false.
  EXPECT_EQ(PicturePath("CBCheckMarkImage"), "Assets/UI/General/checkmark_02.png");
  EXPECT_EQ(PicturePath("SubtitlesCheckMarkImage"), "Assets/UI/General/checkmark_01.png");
}

TEST_F(HomeMenuMainPageTest, TheFirstOpeningStoresBloomForTheDeviceAndLaterOpeningsUseTheStoredValue) {
  struct Case {
    DeviceSetup Device;
    bool bExpected;
  };
  // Bloom is switched on only for a device that supports it and isn't old; the middle case shows
  // that support alone isn't enough.
  const std::vector<Case> Cases{{{.bSupportsBloom = false}, false},
                                {{.bSupportsBloom = true, .bIsOldDevice = true}, false},
                                {{.bSupportsBloom = true}, true}};
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::to_string(Each.Device.bSupportsBloom) + std::to_string(Each.Device.bIsOldDevice));
    // An empty value makes each case count as a first opening; otherwise the choice stored by the
    // case before would be used.
    StoreInConfig("Bloom", Variant());
    HomeScreenUI& Home = OpenHome(Each.Device);
    // The decision must agree in three places: the stored configuration, the home screen's own
    // flag and the effect manager. Flaring stays off in all cases.
    EXPECT_EQ(InventoryManager().GetValueFromConfig("Bloom"), Variant(Each.bExpected));
    EXPECT_EQ(Home.bBloomEnabled, Each.bExpected);
    EXPECT_EQ(Home.EffectManagerRef->bLoadBloom, Each.bExpected);
    EXPECT_FALSE(Home.EffectManagerRef->bEnableFlaring);
  }
  // The device here would get true on a first opening, so false can only come from the stored
  // value.
  StoreInConfig("Bloom", false);
  OpenHome({.bSupportsBloom = true});
  EXPECT_FALSE(Menu().bBloomEnabled) << "a stored choice wins";
}

}  // namespace
}  // namespace home_menu_tests
