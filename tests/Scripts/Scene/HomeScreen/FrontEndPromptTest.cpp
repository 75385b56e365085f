/*
 * Runs the home screen's prompts inside a real level and checks what a press leaves behind: saved
 * inventories, requested links, clipboard text and log files. The base fixture loads the Home
 * level, swaps the link opener for one that records, and has helpers that build a prompt under the
 * level's interface node, fade it in and tap its buttons. A derived fixture adds helpers for the
 * log-file prompt. A typical test makes a prompt, waits out the fade-in, presses a button,
 * compares the stored state and then lets the closing fade end. Saved values are read back through
 * a new InventoryManager or as raw file text, so the checks see the disk and not the level's copy
 * in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Variant.h"
#include "Platform/Display/Window/System.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"
#include "Scripts/Scene/HomeScreen/DebugUI.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace front_end_prompt_tests {
namespace {

using platform::UserData;
using platform::Variant;

// The real home-screen level, with prompts made and shown as the home menu makes them, and the
// links they open recorded instead of opened.
class FrontEndPromptTest : public scene_tests::SceneTest {
 protected:
  // Levels are registered before Home is asked for by name, and the pictures and the recording
  // opener are in place before the level builds its interface. A failed ASSERT in SetUp makes
  // GoogleTest skip the test body, so the tests use Home without checking it again.
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAllLevels();
    for (const char* Picture : {"background_label_02.png", "button_label_03.png", "row_label_02.png",
                                "button_label_01.png"}) {
      AddPicture(std::string("Assets/UI/General/") + Picture, 8, 4);
    }
    // The link is recorded before the platform is asked about it, so a refused link shows up in
    // Opened too, while the caller still gets the platform's real answer. The lambda holds this
    // fixture's pointer and must not outlive it, hence the reset in TearDown.
    FrontEndLinks::SetLinkOpenerForTests([this](std::string_view Url) {
      Opened.emplace_back(Url);
      return platform::System::IsOpenableUrl(Url);
    });
    // The clipboard does not belong to the level, so text left by an earlier test would upset the
    // checks that expect it to be empty.
    platform::System::SetClipboardText("");
    ASSERT_TRUE(Tree().SetLevelNow(LevelNames::Home));
    Home = dynamic_cast<HomeScreenLevel*>(Tree().GetLevel());
    ASSERT_NE(Home, nullptr);
    StepSeconds(2.5);  // the menu's opening cover has gone
  }

  // The link opener and the log file are shared beyond one test. Both are given back before the
  // base fixture takes its own state down, also for tests that opened no log.
  void TearDown() override {
    FrontEndLinks::SetLinkOpenerForTests({});
    platform::Log::CloseFile();
    SceneTest::TearDown();
  }

  // The interface node takes ownership, so the returned reference is good for as long as that node
  // keeps the child. The number of labels decides the number of buttons: the default pair gives a
  // yes and a no, while the log-file prompt passes three labels and then reports three buttons.
  template <class Prompt>
  Prompt& MakePrompt(const std::string& ID, const std::string& Title, const std::string& Message,
                     const std::vector<std::string>& Buttons = {"YES_TEXT", "NO_TEXT"}) {
    Prompt* Made = Home->UIHomeNode->AddChild(std::make_unique<Prompt>(ID));
    Made->SetPromptText(Title, Message, Buttons);
    return *Made;
  }

  // Starts the fade and returns at once. A test that wants to press during the fade uses this
  // instead of ShowAndWait.
  static void Show(PromptUI& Prompt) {
    Prompt.FadePrompt(true);
  }

  // Presses are ignored during the fade, so 0.4 seconds are stepped first and the assertion
  // confirms that this was long enough. A failed ASSERT ends this helper, not the test that called
  // it.
  void ShowAndWait(PromptUI& Prompt) {
    Show(Prompt);
    StepSeconds(0.4);
    ASSERT_FALSE(Prompt.bIsPromptFading);
  }

  // Taps the middle of the button instead of calling its handler, so the button's position, its
  // interaction lock and the prompt's fading state all take part in the result.
  void Press(const platform::Ref<ButtonRectDragComponent>& Button) {
    ASSERT_TRUE(Button.IsValid());
    Tap(Button->GetComponentDimension().GetCenter());
  }

  // This is the level's own live manager. What is set through it also reaches the save files,
  // which is why a separately built InventoryManager can read it back.
  InventoryManager& Store() const { return *Home->InventoryManagerNode; }
  DeviceManager& Device() const { return *Home->DeviceManagerNode; }
  HomeScreenUI& Menu() const { return *Home->HomeScreenManagerNode->HomeScreenUINode; }

  // The fallback text lets before-and-after comparisons work for a file that does not exist:
  // missing stays equal to missing, and a file created in between makes the comparison fail.
  static std::string FileText(const std::string& Name) { return UserData::ReadText(Name).value_or("<missing>"); }

  HomeScreenLevel* Home = nullptr;
  // Links in the order they were requested. Tests that press more than once either clear this or
  // count on from the earlier entries.
  std::vector<std::string> Opened;
};

// --- Reset confirmation ---

TEST_F(FrontEndPromptTest, ResetYesResetsProgressKeepsTheSettingsAndGivesTheMenuItsButtonsBack) {
  InventoryManager& Inventory = Store();
  // The values set in the main and puzzle inventories differ from those of a fresh game, so a
  // reset can be told from no change: Scene must go from 40 to 1 and s94_slide from 4 to 1. The
  // configuration values are set to prove the opposite, that they survive.
  Inventory.SetValueInMain("Starting", false);
  Inventory.SetValueInMain("Scene", 40);
  // The hash is the same one that names the screenshot file written next, and the reset has to
  // remove that file along with the progress.
  Inventory.SetValueInMain("S5Hash", "f00d");
  ASSERT_TRUE(UserData::WriteText("Screenshot-f00d.png", "png"));
  Inventory.SetValueInPuzzle("s94_slide", 4);
  Inventory.SetValueInConfig("Language", "French");
  Inventory.SetValueInConfig("SoundVolume", 0.9);
  Inventory.SetValueInConfig("HasGivenReview", true);

  auto& Prompt = MakePrompt<ResetGameUI>("ResetGamePromptUI", "RESETGAME_TEXT", "RESETGAMEBODY_TEXT");
  Prompt.SetHomeScreenReference(&Menu());
  // The buttons are locked first so that the later check means something. Without this line
  // MainButtonTapRect0 could be unlocked merely because nobody had locked it.
  Menu().SetInteractionOfAllFirstButtons(false);
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton1);

  // A second manager loads the saved files, so the checks below show that the reset was written
  // out and did not just change the level's values in memory.
  const InventoryManager FromDisk;
  EXPECT_EQ(FromDisk.GetValueFromMain("Starting"), Variant(true));
  EXPECT_EQ(FromDisk.GetValueFromMain("Scene"), Variant(1));
  EXPECT_EQ(FromDisk.GetValueFromPuzzle("s94_slide"), Variant(1));
  EXPECT_FALSE(UserData::Exists("Screenshot-f00d.png"));
  EXPECT_EQ(FromDisk.GetValueFromConfig("Language"), Variant("French"));
  EXPECT_EQ(FromDisk.GetValueFromConfig("SoundVolume"), Variant(0.9));
  EXPECT_EQ(FromDisk.GetValueFromConfig("HasGivenReview"), Variant(true));

  const auto* First = dynamic_cast<const TextRectComponent*>(Menu().GetComponentByName("MainButtonText0"));
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->GetText(), "START_TEXT") << "the menu was refreshed for the fresh game";
  EXPECT_FALSE(Menu().GetComponentByName("MainButtonTapRect0")->bLockInteraction);
  // The reset and the menu refresh are already done while the prompt is still fading; only its
  // disappearance has to wait for the fade to end.
  EXPECT_TRUE(Prompt.bIsPromptFading);
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
}

TEST_F(FrontEndPromptTest, ResetNoWritesNothingAndUnlocksTheMenu) {
  // Scene is moved off its fresh value before the files are captured. A reset by mistake would
  // write 1 over 40 and make the comparison of the main file fail.
  Store().SetValueInMain("Scene", 40);
  const std::string MainBefore = FileText("MainInventory.save");
  const std::string PuzzleBefore = FileText("PuzzleInventory.save");
  auto& Prompt = MakePrompt<ResetGameUI>("ResetGamePromptUI", "RESETGAME_TEXT", "RESETGAMEBODY_TEXT");
  Prompt.SetHomeScreenReference(&Menu());
  Menu().SetInteractionOfAllFirstButtons(false);
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton2);
  EXPECT_EQ(FileText("MainInventory.save"), MainBefore);
  EXPECT_EQ(FileText("PuzzleInventory.save"), PuzzleBefore);
  EXPECT_FALSE(Menu().GetComponentByName("MainButtonTapRect0")->bLockInteraction);
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
}

// SetHomeScreenReference is not called here, so the prompt has no menu to unlock or refresh. The
// reset on disk and the closing must not depend on having one.
TEST_F(FrontEndPromptTest, AResetPromptWithoutItsMenuStillResetsAndCloses) {
  Store().SetValueInMain("Scene", 40);
  auto& Prompt = MakePrompt<ResetGameUI>("ResetGamePromptUI", "RESETGAME_TEXT", "RESETGAMEBODY_TEXT");
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton1);
  EXPECT_EQ(InventoryManager().GetValueFromMain("Scene"), Variant(1));
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
}

// --- Review request and regional notice ---

TEST_F(FrontEndPromptTest, ReviewYesRemembersTheReviewAndOpensTheGamesPageInTheDevicesStore) {
  struct Case {
    const char* DeviceName;
    const char* StoreName;
    std::string Prefix;
    std::string Suffix;
  };
  const std::string AppleID(FrontEndLinks::AppleAppID);
  const std::string SteamID(FrontEndLinks::SteamAppID);
  const std::string Package(FrontEndLinks::AndroidPackageName);
  // MacOS and Android stand here twice because the device alone does not settle the page: the same
  // MacOS device gets a macappstore link or a Steam link depending on the store name.
  const std::vector<Case> Cases{
      {"PC", "Steam", "https://store.steampowered.com/app/", SteamID},
      {"MacOS", "Mac App Store", "macappstore://", "/app/id" + AppleID},
      {"MacOS", "Steam", "https://store.steampowered.com/app/", SteamID},
      {"Android", "Amazon", "https://", "/gp/mas/dl/android?p=" + Package},
      {"Android", "Google Play", "market://", "details?id=" + Package},
      {"iOS", "iOS App Store", "https://", "/app/id" + AppleID},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.DeviceName) + " " + Each.StoreName);
    // All rounds share one level, so the recorded links and the review flag are put back first.
    // Otherwise the flag stored by the previous round would satisfy the check without this round's
    // press.
    Opened.clear();
    Store().SetValueInConfig("HasGivenReview", false);
    Device().DeviceName = Each.DeviceName;
    Device().StoreName = Each.StoreName;
    auto& Prompt = MakePrompt<RequestReviewUI>("RequestReviewPromptUI", "REQUESTREVIEW_TITLE", "REQUESTREVIEW_BODY");
    ShowAndWait(Prompt);
    Press(Prompt.PromptButton1);
    EXPECT_EQ(InventoryManager().GetValueFromConfig("HasGivenReview"), Variant(true));
    ASSERT_EQ(Opened.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with" and any other text gives npos.
    EXPECT_EQ(Opened[0].rfind(Each.Prefix, 0), 0u) << Opened[0];
    EXPECT_TRUE(Opened[0].ends_with(Each.Suffix)) << Opened[0];
    EXPECT_TRUE(Prompt.bIsPromptFading) << "and the prompt closes";
    Press(Prompt.PromptButton1);
    EXPECT_EQ(Opened.size(), 1u) << "a second release while it fades out does nothing";
    StepSeconds(0.4);
    EXPECT_FALSE(Prompt.IsVisible());
  }
}

TEST_F(FrontEndPromptTest, ReviewNoStoresNothingAndCloses) {
  const std::string ConfigBefore = FileText("ConfigInventory.save");
  auto& Prompt = MakePrompt<RequestReviewUI>("RequestReviewPromptUI", "REQUESTREVIEW_TITLE", "REQUESTREVIEW_BODY");
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton2);
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(FileText("ConfigInventory.save"), ConfigBefore);
  // Compared as "not true" rather than "equal to false", so the check holds whether the flag is
  // stored as false or not stored at all.
  EXPECT_NE(InventoryManager().GetValueFromConfig("HasGivenReview"), Variant(true));
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
}

TEST_F(FrontEndPromptTest, TheRegionalNoticeOpensTheNextChapterAndWritesNothing) {
  const std::string MainBefore = FileText("MainInventory.save");
  const std::string ConfigBefore = FileText("ConfigInventory.save");
  auto& Prompt = MakePrompt<ChinesePromptUI>("ChinesePromptUI", "REQUESTREVIEW_TITLE", "CHINESEPROMPT_TEXT");
  EXPECT_DOUBLE_EQ(Prompt.PromptMessageTextSize, 0.0625);
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton1);
  EXPECT_EQ(Opened, std::vector<std::string>{FrontEndLinks::GetNextChapterSteamPage()});
  EXPECT_EQ(Opened[0].rfind("https://store.steampowered.com/app/", 0), 0u);
  EXPECT_EQ(FileText("MainInventory.save"), MainBefore);
  EXPECT_EQ(FileText("ConfigInventory.save"), ConfigBefore);
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());

  // The same prompt is shown a second time after closing, so it has to be reusable. Opened still
  // holds the link from the first showing, which is why the expected size after "no" is 1 and not
  // 0.
  ShowAndWait(Prompt);
  Press(Prompt.PromptButton2);
  EXPECT_EQ(Opened.size(), 1u) << "no opens nothing";
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
}

TEST_F(FrontEndPromptTest, EveryPromptIgnoresAReleaseWhileItFadesIn) {
  Store().SetValueInMain("Scene", 40);
  const std::string ConfigBefore = FileText("ConfigInventory.save");
  // Gives Copy and Clear a file to work on. With an empty log folder, an untouched clipboard would
  // not show that the presses were ignored.
  ASSERT_TRUE(UserData::WriteText("logs/a.log", "line"));
  std::vector<PromptUI*> Prompts{
      &MakePrompt<ResetGameUI>("ResetGamePromptUI", "RESETGAME_TEXT", "RESETGAMEBODY_TEXT"),
      &MakePrompt<RequestReviewUI>("RequestReviewPromptUI", "REQUESTREVIEW_TITLE", "REQUESTREVIEW_BODY"),
      &MakePrompt<ChinesePromptUI>("ChinesePromptUI", "REQUESTREVIEW_TITLE", "CHINESEPROMPT_TEXT"),
      &MakePrompt<DebugUI>("DebugUI", "Debugging", "Help", {"Copy", "Close", "Clear"})};
  for (PromptUI* Prompt : Prompts) {
    SCOPED_TRACE(Prompt->UIPromptID);
    StepFrames(1);
    Show(*Prompt);
    StepFrames(2);
    // Confirms the premise of the test: had the fade ended within these two frames, the press
    // would be a valid one and the checks below would say nothing.
    ASSERT_TRUE(Prompt->bIsPromptFading);
    Press(Prompt->PromptButton1);
    // Only the log-file prompt was given a third label, so the reference is empty for the other
    // three prompts.
    if (Prompt->PromptButton3) Press(Prompt->PromptButton3);
    StepSeconds(0.4);
    EXPECT_TRUE(Prompt->IsVisible()) << "nothing closed it";
    // No press closed the prompt, so it is faded out by hand and given time to vanish before the
    // next one is shown in the same place.
    Prompt->FadePrompt(false);
    StepSeconds(0.4);
  }
  // These checks cover the effects of all four prompts together: Scene for the reset, the
  // configuration file and the links for the review, the links for the notice, and the clipboard
  // and log file for Copy and Clear.
  EXPECT_EQ(InventoryManager().GetValueFromMain("Scene"), Variant(40));
  EXPECT_EQ(FileText("ConfigInventory.save"), ConfigBefore);
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(platform::System::GetClipboardText(), "");
  EXPECT_TRUE(UserData::Exists("logs/a.log"));
}

// The link builders take the device and store names as arguments, so this test needs no prompt and
// leaves the level's DeviceManager as it is.
TEST_F(FrontEndPromptTest, TheMenusStoreLinksTakeTheFormOfTheDevicesStore) {
  struct Case {
    const char* DeviceName;
    const char* StoreName;
    std::string MoreGames;
    std::string NextChapter;
    std::string OtherGame;
  };
  const auto Id = [](std::string_view Value) { return std::string(Value); };
  const std::string Steam = "https://store.steampowered.com/";
  // The expected texts are prefixes; some name a whole link and others stop where the rest is left
  // open. The MacOS and Steam pair is mixed: more games and the next chapter lead to Steam, but
  // the other game still leads to the Apple store.
  const std::vector<Case> Cases{
      {"PC", "Steam", Steam + "search/?developer=",
       Steam + "app/" + Id(FrontEndLinks::NextChapterSteamAppID),
       Steam + "app/" + Id(FrontEndLinks::OtherGameSteamAppID)},
      {"MacOS", "Mac App Store", "https://apps.apple.com/developer/", "macappstore://",
       "https://apps.apple.com/app/id"},
      {"MacOS", "Steam", Steam + "search/", Steam + "app/", "https://apps.apple.com/app/id"},
      {"Android", "Amazon",
       "https://www.amazon.com/s?rh=", "amzn://apps/android?p=" + Id(FrontEndLinks::NextChapterPackageName),
       "amzn://apps/android?p=" + Id(FrontEndLinks::OtherGamePackageName)},
      {"Android", "Google Play", "https://play.google.com/store/apps/developer?id=",
       "market://details?id=" + Id(FrontEndLinks::NextChapterPackageName),
       "market://details?id=" + Id(FrontEndLinks::OtherGamePackageName)},
      {"iOS", "iOS App Store", "https://apps.apple.com/us/developer/",
       "https://apps.apple.com/app/id" + Id(FrontEndLinks::NextChapterAppleAppID),
       "https://apps.apple.com/app/id" + Id(FrontEndLinks::OtherGameAppleAppID)},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.DeviceName) + " " + Each.StoreName);
    const std::string MoreGames = FrontEndLinks::GetMoreGamesLink(Each.DeviceName, Each.StoreName);
    const std::string NextChapter = FrontEndLinks::GetNextChapterLink(Each.DeviceName, Each.StoreName);
    const std::string OtherGame = FrontEndLinks::GetOtherGameLink(Each.DeviceName, Each.StoreName);
    EXPECT_EQ(MoreGames.rfind(Each.MoreGames, 0), 0u) << MoreGames;
    EXPECT_EQ(NextChapter.rfind(Each.NextChapter, 0), 0u) << NextChapter;
    EXPECT_EQ(OtherGame.rfind(Each.OtherGame, 0), 0u) << OtherGame;
    // Every link the front end builds must be one the platform passes on: the names in them are
    // encoded, and the Mac App Store's own scheme is allowed.
    for (const std::string& Link :
         {MoreGames, NextChapter, OtherGame, FrontEndLinks::GetGameStorePage(Each.DeviceName, Each.StoreName)}) {
      EXPECT_TRUE(platform::System::IsOpenableUrl(Link)) << Link;
    }
  }
  std::vector<std::string> Pages{std::string(FrontEndLinks::PrivacyPolicyPage),
                                 FrontEndLinks::GetNextChapterSteamPage()};
  // Builds the IDs socialicon0_button to socialicon3_button, the same ones the home backdrop gives
  // to the tap areas of its icons.
  for (int Index = 0; Index < 4; ++Index) {
    Pages.push_back(FrontEndLinks::GetSocialPageForButton("socialicon" + std::to_string(Index) + "_button"));
  }
  for (const std::string& Page : Pages) EXPECT_TRUE(platform::System::IsOpenableUrl(Page)) << Page;
}

// --- Log-file prompt ---

class DebugPromptTest : public FrontEndPromptTest {
 protected:
  // The label order fixes the meaning of the buttons in the tests below: PromptButton1 copies,
  // PromptButton2 closes and PromptButton3 clears. Results are appended to the message, so "Help
  // text." becomes, for example, "Help text.(2 log files copied)".
  DebugUI& ShowDebugPrompt() {
    DebugUI& Prompt = MakePrompt<DebugUI>("DebugUI", "Debugging", "Help text.", {"Copy", "Close", "Clear"});
    ShowAndWait(Prompt);
    return Prompt;
  }

  // Gives the clipboard text expected for one log file. Nothing is added after the body, so a file
  // without a final newline runs straight into the closing line: "third" is followed at once by
  // its dashes.
  static std::string Block(const std::string& Name, const std::string& Body) {
    return "-------------------New log file: " + UserData::Root() + "/logs/" + Name + "-------------------\n" + Body +
           "-------------------End of log file-------------------\n\n";
  }

  static std::string Message(const DebugUI& Prompt) { return Prompt.PromptMessageText->GetText(); }
};

TEST_F(DebugPromptTest, CopyPutsEachFileFramedInListingOrderOnTheClipboardAndNotesTheFirstResultOnce) {
  // The files are written in the reverse of their name order, so the expected text, with ranger_1
  // before ranger_2, shows that the listing order decides and not the time of writing. The file in
  // the subfolder must not be copied or counted.
  ASSERT_TRUE(UserData::WriteText("logs/ranger_2.log", "second run\n"));
  ASSERT_TRUE(UserData::WriteText("logs/ranger_1.log", "first run\nERROR: x\n"));
  ASSERT_TRUE(UserData::WriteText("logs/old/ranger_0.log", "in a subfolder"));
  DebugUI& Prompt = ShowDebugPrompt();
  EXPECT_EQ(Prompt.NumButtons, 3);

  Press(Prompt.PromptButton1);
  EXPECT_EQ(platform::System::GetClipboardText(),
            Block("ranger_1.log", "first run\nERROR: x\n") + Block("ranger_2.log", "second run\n"));
  EXPECT_EQ(Message(Prompt), "Help text.(2 log files copied)");
  EXPECT_TRUE(LogContains("Found directory: old"));
  EXPECT_TRUE(LogContains("Found file: ranger_1.log"));
  EXPECT_TRUE(Prompt.IsVisible() && !Prompt.bIsPromptFading) << "Copy leaves the prompt open";

  // The second copy reads the folder afresh and replaces the clipboard text, now with three files.
  // The note in the message is written only once, so it still speaks of two.
  ASSERT_TRUE(UserData::WriteText("logs/ranger_3.log", "third"));
  Press(Prompt.PromptButton1);
  EXPECT_EQ(platform::System::GetClipboardText(), Block("ranger_1.log", "first run\nERROR: x\n") +
                                                      Block("ranger_2.log", "second run\n") +
                                                      Block("ranger_3.log", "third"));
  EXPECT_EQ(Message(Prompt), "Help text.(2 log files copied)") << "later copies add nothing";
}

TEST_F(DebugPromptTest, ACopyThatFoundNothingKeepsItsNoteWhenLaterCopiesFindFiles) {
  DebugUI& Prompt = ShowDebugPrompt();
  Press(Prompt.PromptButton1);
  EXPECT_EQ(platform::System::GetClipboardText(), "");
  // The failure note begins with a space and the success note does not. The exact comparison pins
  // both forms.
  EXPECT_EQ(Message(Prompt), "Help text. (Copy failed, no log files found)");

  // From here the copy itself succeeds, yet the note of the first attempt stays: the first result
  // is kept even when it was a failure.
  ASSERT_TRUE(UserData::WriteText("logs/ranger_1.log", "late"));
  Press(Prompt.PromptButton1);
  EXPECT_EQ(platform::System::GetClipboardText(), Block("ranger_1.log", "late"));
  EXPECT_EQ(Message(Prompt), "Help text. (Copy failed, no log files found)");
}

TEST_F(DebugPromptTest, ClearDeletesTheFilesButNotSubfoldersCountsThemOnceAndStaysOpen) {
  ASSERT_TRUE(UserData::WriteText("logs/a.log", "a"));
  ASSERT_TRUE(UserData::WriteText("logs/b.log", "b"));
  ASSERT_TRUE(UserData::WriteText("logs/keep/c.log", "c"));
  DebugUI& Prompt = ShowDebugPrompt();
  Press(Prompt.PromptButton3);
  EXPECT_FALSE(UserData::Exists("logs/a.log"));
  EXPECT_FALSE(UserData::Exists("logs/b.log"));
  EXPECT_TRUE(UserData::Exists("logs/keep/c.log"));
  // The count is 2 because the file inside the keep folder is neither deleted nor counted.
  EXPECT_EQ(Message(Prompt), "Help text.(2 log files cleared)");
  EXPECT_TRUE(Prompt.IsVisible() && !Prompt.bIsPromptFading);

  // Clear goes on working for files that appear later. Only its note is fixed after the first use,
  // so d.log disappears while the message still says two.
  ASSERT_TRUE(UserData::WriteText("logs/d.log", "d"));
  Press(Prompt.PromptButton3);
  EXPECT_FALSE(UserData::Exists("logs/d.log"));
  EXPECT_EQ(Message(Prompt), "Help text.(2 log files cleared)");
}

TEST_F(DebugPromptTest, WithoutALogFolderBothActionsNoteTheirEmptyResult) {
  DebugUI& Prompt = ShowDebugPrompt();
  // Copy and Clear each have a note of their own, appended in the order of the presses. Clearing
  // nothing is reported as a count of 0, whereas copying nothing is reported as a failure.
  Press(Prompt.PromptButton3);
  Press(Prompt.PromptButton1);
  EXPECT_EQ(Message(Prompt), "Help text.(0 log files cleared) (Copy failed, no log files found)");
}

TEST_F(DebugPromptTest, ClearEmptiesThisRunsOpenLogWhichTakesTheLinesThatFollow) {
  ASSERT_TRUE(UserData::WriteText("logs/old.log", "old"));
  // This run's log is opened in the folder that gets cleared, so Clear meets two files: old.log,
  // which is deleted, and the open log, which is emptied and goes on being written to.
  ASSERT_TRUE(platform::Log::OpenFile());
  platform::Log::Line("before the clearing");
  DebugUI& Prompt = ShowDebugPrompt();
  Press(Prompt.PromptButton3);
  EXPECT_FALSE(UserData::Exists("logs/old.log"));
  EXPECT_EQ(Message(Prompt), "Help text.(2 log files cleared)") << "the emptied log counts as cleared";

  platform::Log::Line("after the clearing");
  Press(Prompt.PromptButton1);
  const std::string Copied = platform::System::GetClipboardText();
  // The earlier line is gone and the later one is present under the current log's path, so the log
  // was emptied in place and its writer still reaches the same file.
  EXPECT_EQ(Copied.find("before the clearing"), std::string::npos);
  EXPECT_NE(Copied.find("after the clearing"), std::string::npos);
  EXPECT_NE(Copied.find("New log file: " + platform::Log::CurrentFilePath()), std::string::npos);
  // Only the end is compared because the note left by Clear already stands in front of it. One
  // file is counted, as old.log no longer exists.
  EXPECT_TRUE(Message(Prompt).ends_with("(1 log files copied)"));
}

TEST_F(DebugPromptTest, AFileThatCannotBeReadGivesAnEmptyFrameAndTheCopyGoesOn) {
  ASSERT_TRUE(UserData::WriteText("logs/a.log", "a"));
  ASSERT_TRUE(UserData::WriteText("logs/c.log", "c"));
  // A link to nothing is listed like a file but cannot be opened (tests may run as root, so a
  // file without read permission would still be read).
  std::filesystem::create_symlink(std::filesystem::path(DataFolder()) / "gone.log",
                                  std::filesystem::path(UserData::Root()) / "logs" / "b.log");
  DebugUI& Prompt = ShowDebugPrompt();
  Press(Prompt.PromptButton1);
  // The unreadable file keeps its place between the other two, with a header and a closing line
  // but nothing between them, and c.log is still copied after it.
  EXPECT_EQ(platform::System::GetClipboardText(), Block("a.log", "a") + Block("b.log", "") + Block("c.log", "c"));
  EXPECT_TRUE(LogContains("ERROR: Could not read the log file b.log"));
  // The count is of files listed, not of files read, so the broken link is included in the three.
  EXPECT_EQ(Message(Prompt), "Help text.(3 log files copied)");
  // Seen from the log folder, this name leads up to the saved configuration, where Language is one
  // of the keys. Finding that word in the result would mean the path had been followed.
  EXPECT_EQ(Prompt.GetContentsOfFile("../ConfigInventory.save").find("Language"), std::string::npos)
      << "a name leading out of the log folder is not read";
}

TEST_F(DebugPromptTest, CloseFadesThePromptOutAndLeavesTheFiles) {
  ASSERT_TRUE(UserData::WriteText("logs/a.log", "a"));
  DebugUI& Prompt = ShowDebugPrompt();
  Press(Prompt.PromptButton2);
  EXPECT_TRUE(Prompt.bIsPromptFading);
  StepSeconds(0.4);
  EXPECT_FALSE(Prompt.IsVisible());
  EXPECT_TRUE(UserData::Exists("logs/a.log"));
  // SetUp emptied the clipboard, so an empty text here shows that Close did not copy anything on
  // its way out.
  EXPECT_EQ(platform::System::GetClipboardText(), "");
}

}  // namespace
}  // namespace front_end_prompt_tests
