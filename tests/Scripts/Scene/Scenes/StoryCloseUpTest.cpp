/*
 * Drives four story rooms with real scenes: the vending machine (69), the magazine with its
 * gemstone (90) and two notes (93 and 129). A test enters a room with chosen progress, items and
 * settings, taps components by name, then reads the message line, the stored progress, the sounds
 * and the alpha of the close-up's pictures. Close-ups fade in and out, so a test steps past
 * CloseUpFade before relying on the new state. Leaving a room and coming back starts a new visit,
 * which resets what the scene itself remembers but keeps stored progress.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/Scene129.h"
#include "Scripts/Scene/Scenes/Scene69.h"
#include "Scripts/Scene/Scenes/Scene90.h"
#include "Scripts/Scene/Scenes/Scene93.h"
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

// Tests step 0.05 s more than this, so that the fade has surely ended.
constexpr double CloseUpFade = 0.25;

class StoryCloseUpTest : public room_tests::RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    Register<Scene69>(69);
    Register<Scene90>(90);
    Register<Scene93>(93);
    Register<Scene129>(129);
    // These rooms only have to exist as places to walk to, so no real scene is registered for
    // them.
    for (const int Room : {68, 88, 92, 125}) RegisterLocation(Room, 0);
    AddSounds({"sfx_puzzle_button_13", "sfx_puzzle_button_14", "sfx_misc_vendingmachine_01",
               "sfx_misc_coinsinmachine_02", "sfx_item_takemisc_03", "sfx_paper_turn_03", "sfx_paper_pickup_02"});
  }

  // Hides the base version to add items and settings. Both settings are written on every entry, so
  // a language or colour mode from an earlier entry in the same test does not carry over.
  void EnterAt(int SceneNum, std::map<std::string, Variant> Values, const std::vector<std::string>& Items = {},
               const std::string& Language = "English", bool bColorBlind = false) {
    {
      // The inner block ends this manager's life before EnterHolding creates its own. The settings
      // are written ahead of the level start, so the scene finds them when it loads.
      InventoryManager Saved;
      Saved.SetValueInConfig("Language", Language);
      Saved.SetValueInConfig("ColorBlindMode", bColorBlind);
    }
    EnterHolding(SceneNum, std::move(Values), Items);
  }
  // Hides the base TapOn so that a misspelt or absent component fails the test. The base method is
  // not virtual, so TapOnPresent still reaches the plain tap and does not call back here.
  void TapOn(const std::string& ID) { TapOnPresent(ID); }
  // A press and release of one machine button.
  void PressButton(int Button) {
    const platform::Vec2 At = CentreOfComponent("button" + std::to_string(Button));
    Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, At, 0));
    Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, At, 0));
  }
  // A point of the close-up's background area clear of its foreground, the page arrows and the
  // interface.
  void TapBackground() { Tap({0.93 * 1920.0, 0.25 * 1080.0}); }
  // Takes a slot number, unlike the base version, which searches by item name.
  void Select(int Slot) { Inventory().SelectItemIndex(Slot); }
  // Gives the text key as set, not a translated sentence, unless the room passed a sentence.
  std::string Label() const { return Shown(); }
  // Both page arrows: whether each can be tapped.
  std::pair<bool, bool> Arrows() const { return {AlphaOf("LeftArrowButton") > 0.5, AlphaOf("RightArrowButton") > 0.5}; }
  // For tests standing in room 90 only, as the page number belongs to Scene90.
  int Page() const { return dynamic_cast<Scene90*>(Current())->LoadedPageNum; }
};

// The remark comes between 1.2 and 1.3 s after the release, and the first press uses it up until
// the room is entered again.
TEST_F(StoryCloseUpTest, ButtonsWithoutCoinsAnswerOncePerVisitAfterTheRelease) {
  EnterAt(69, {});
  PressButton(2);
  EXPECT_EQ(CountPlays("sfx_puzzle_button_13"), 1u);
  EXPECT_EQ(CountPlays("sfx_puzzle_button_14"), 1u);
  StepSeconds(1.2);
  EXPECT_NE(Label(), "INGAMETEXT_781");
  StepSeconds(0.1);
  EXPECT_EQ(Label(), "INGAMETEXT_781");
  // With the line emptied, finding it still empty after the next press proves that no second
  // remark came.
  ClearLabel();
  PressButton(3);
  StepSeconds(1.5);
  EXPECT_EQ(Label(), "");
  EXPECT_EQ(CountPlays("sfx_puzzle_button_14"), 2u);

  WalkTo(68);
  WalkTo(69);
  PressButton(1);
  StepSeconds(1.3);
  EXPECT_EQ(Label(), "INGAMETEXT_781") << "a new visit answers again";
}

// Walks through the whole purchase in order; later checks, such as the sound counts, build on the
// earlier presses.
TEST_F(StoryCloseUpTest, TheCoinsBuyOneSodaThatDropsWhileTheSceneIsHeldAndOpensItsCloseUp) {
  EnterAt(69, {{"2_Coins", "yes"}}, {"item_coins", "item_flashlight_on"});
  EXPECT_DOUBLE_EQ(AlphaOf("sodacan"), 0.0);
  TapOn("coinslot");
  EXPECT_EQ(Label(), "INGAMETEXT_783");
  Select(1);
  TapOn("coinslot");
  // rfind with position 0 can only match at the start, so this checks the prefix and leaves the
  // number open.
  EXPECT_EQ(Label().rfind("BADITEMUSAGE_", 0), 0u);
  Select(0);
  TapOn("coinslot");
  EXPECT_EQ(Progress("2_Coins"), "placed");
  EXPECT_EQ(Held(0), "item_flashlight_on");
  EXPECT_EQ(CountPlays("sfx_misc_coinsinmachine_02"), 1u);
  // Using up the coins moves the flashlight into slot 0. Nothing may stay selected, or the next
  // tap could count as using an item on the slot.
  Level().InGameUIManagerNode->InventoryUINode->DeselectItem();
  TapOn("coinslot");
  EXPECT_EQ(Label(), "INGAMETEXT_782");

  // The can is not there yet: a tap on it does nothing.
  TapOn("TapOnSodaCan");
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_FALSE(Has("storyelementbase"));

  PressButton(4);
  // The sale is recorded on the press, before the can has dropped, so leaving the game midway
  // cannot lose it.
  EXPECT_EQ(Progress("2_VendingMachine"), "yes");
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepSeconds(1.95);
  EXPECT_EQ(CountPlays("sfx_misc_vendingmachine_01"), 0u);
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_misc_vendingmachine_01"), 1u);
  // An attempt to leave during the drop. By the next check 1.95 + 0.1 + 0.6 = 2.65 s have passed,
  // just short of the end of the hold at 2.75 s.
  Scenes().GoBackScene();
  StepSeconds(0.6);
  EXPECT_EQ(CurrentSceneNum(), 69) << "the drop holds the scene for 2.75 s";
  EXPECT_TRUE(Scenes().IsTransitioning());
  // Brings the total to 2.8 s, just past the hold; the can is then checked at 3.25 s, when its
  // fade is over.
  StepSeconds(0.15);
  EXPECT_FALSE(Scenes().IsTransitioning());
  StepSeconds(0.45);
  EXPECT_DOUBLE_EQ(AlphaOf("sodacan"), 1.0);
  PressButton(1);
  // Longer than the time to the first drop sound, so a second sale would have been heard.
  StepSeconds(2.8);
  EXPECT_EQ(CountPlays("sfx_misc_vendingmachine_01"), 1u) << "the machine sells only once";

  EXPECT_EQ(Progress("2_SodaSeen"), "no");
  TapOn("TapOnSodaCan");
  EXPECT_EQ(Progress("2_SodaSeen"), "yes");
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 1.0);
  // The open close-up takes every tap, also one on a machine button beneath it.
  PressButton(1);
  // Button 4 and button 1 made the two sounds counted so far. This third press went to the
  // close-up and closed it instead.
  EXPECT_EQ(CountPlays("sfx_puzzle_button_13"), 2u);
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 0.0);
  TapOn("coinslot");
  EXPECT_EQ(Label(), "INGAMETEXT_782") << "also after the sale";
}

// A sale needs the release to happen while the room is still active; here the exit comes between
// press and release.
TEST_F(StoryCloseUpTest, AMachineButtonHeldWhileTheRoomIsLeftComesUpWithoutSelling) {
  EnterAt(69, {{"2_Coins", "placed"}});
  const platform::Vec2 At = CentreOfComponent("button2");
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, At, 0));
  Scenes().GoBackScene();
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, At, 0));
  EXPECT_EQ(Progress("2_VendingMachine"), "no");
  // The drop sound of a sale comes about 2 s after it, so 3 s is enough to rule one out.
  StepSeconds(3.0);
  EXPECT_EQ(CountPlays("sfx_misc_vendingmachine_01"), 0u);
  EXPECT_EQ(CurrentSceneNum(), 68);
}

TEST_F(StoryCloseUpTest, TheSodaRemarkIsForEnglishPlayersOnly) {
  for (const std::string Language : {"English", "German"}) {
    EnterAt(69, {{"2_VendingMachine", "yes"}, {"2_Coins", "placed"}}, {}, Language);
    TapOn("TapOnSodaCan");
    StepSeconds(CloseUpFade + 0.05);
    // Removes any text shown on the way in, so that an empty line means the tap gave no remark.
    ClearLabel();
    TapOn("SceneStoryForeground");
    EXPECT_EQ(Label().empty(), Language != "English") << Language;
    StopLevel();
  }
}

// The pages run from 1 to 3, and an arrow shows only where there is a page to turn to.
TEST_F(StoryCloseUpTest, TheMagazinePagesTurnWithTheirArrowsAndTheLastPageShownStaysForTheVisit) {
  EnterAt(90, {});
  TapOn("TapOnSceneStoryElement");
  // The arrow exists during the fade, so the tap finds it, but the page must stay at 1.
  TapOn("RightArrowButton");
  StepFrames(1);
  EXPECT_EQ(Page(), 1) << "no turning during the opening fade";
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_EQ(Arrows(), std::make_pair(false, true));
  EXPECT_DOUBLE_EQ(AlphaOf("BaseScrollable"), 1.0);

  // A scroll, then a turn puts the new page at its top.
  Drag({960.0, 900.0}, {960.0, 500.0});
  // The finger moves up by 400 pixels and the page follows, which puts its top above the screen
  // edge.
  EXPECT_LT(BoxOf("BaseScrollable").Y, -100.0);
  TapOn("RightArrowButton");
  EXPECT_EQ(Page(), 2);
  EXPECT_NEAR(BoxOf("BaseScrollable").Y, 0.0, 1.0);
  EXPECT_EQ(CountPlays("sfx_paper_turn_03"), 1u);
  EXPECT_EQ(Arrows(), std::make_pair(true, true));
  TapOn("RightArrowButton");
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(Arrows(), std::make_pair(true, false));

  TapBackground();
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_EQ(Arrows(), std::make_pair(false, false));
  EXPECT_DOUBLE_EQ(AlphaOf("BaseScrollable"), 0.0);
  TapOn("TapOnSceneStoryElement");
  StepSeconds(CloseUpFade + 0.05);
  // Closing keeps the page number, so the magazine opens again on page 3 with only the left arrow.
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(Arrows(), std::make_pair(true, false));
  TapOn("LeftArrowButton");
  EXPECT_EQ(Page(), 2);

  TapBackground();
  StepSeconds(CloseUpFade + 0.05);
  WalkTo(88);
  WalkTo(90);
  TapOn("TapOnSceneStoryElement");
  StepSeconds(CloseUpFade + 0.05);
  // Page 2 was the last one shown, but the new visit starts over at page 1.
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Arrows(), std::make_pair(false, true));
}

TEST_F(StoryCloseUpTest, TheGemstoneIsTakenInItsColourBlindFormAndHidesBeneathTheOpenMagazine) {
  EnterAt(90, {}, {}, "English", true);
  TapOn("TapOnSceneStoryElement");
  StepSeconds(CloseUpFade + 0.05);
  // The page lies over the gemstone and takes the press.
  TapOn("Scene90Gemstone");
  EXPECT_EQ(Progress("2_Gemstone2"), "no");
  TapBackground();
  StepSeconds(CloseUpFade + 0.05);

  TapOn("Scene90Gemstone");
  EXPECT_EQ(Progress("2_Gemstone2"), "yes");
  // Colour-blind mode gives the item a name of its own, while the progress key is the same in both
  // modes.
  EXPECT_EQ(Held(0), "item_gemstone2_cb");
  EXPECT_EQ(Label(), "I found a gemstone.");
  WalkTo(88);
  WalkTo(90);
  // The stored progress tells the rebuilt room to leave out both the picture and its tap area.
  EXPECT_FALSE(Has("gemstone"));
  EXPECT_FALSE(Has("Scene90Gemstone"));
}

TEST_F(StoryCloseUpTest, TheNotesAreMarkedSeenAtTheirFirstOpeningAndReuseTheirPictures) {
  struct Case {
    int Scene;
    std::string Key;
    std::string Remark;
  };
  for (const Case& Each : std::vector<Case>{{93, "2_NoteSeen", "INGAMETEXT_803"},
                                            {129, "3_WashroomNoteSeen", "INGAMETEXT_746"}}) {
    EnterAt(Each.Scene, {});
    EXPECT_EQ(Progress(Each.Key), "no") << Each.Scene;
    TapOn("TapOnSceneStoryElement");
    // Checked before any time is stepped: the note counts as seen from the tap, not from the end
    // of the fade.
    EXPECT_EQ(Progress(Each.Key), "yes") << Each.Scene;
    // Kept only to compare addresses after the second opening.
    const BaseComponent* Picture = Current()->GetComponentByName("storyelementbase");
    StepSeconds(CloseUpFade + 0.05);
    TapOn("SceneStoryForeground");
    EXPECT_EQ(Label(), Each.Remark);
    TapBackground();
    StepSeconds(CloseUpFade + 0.05);
    // AlphaOf gives -1 for a missing component, so 0 means the picture is hidden but still there.
    EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 0.0);
    // Room 129 lays a second picture over the base one, and the two must fade together.
    if (Each.Scene == 129) {
      EXPECT_DOUBLE_EQ(AlphaOf("scene129_storyelement_"), 0.0);
    }
    TapOn("TapOnSceneStoryElement");
    StepSeconds(CloseUpFade + 0.05);
    EXPECT_EQ(Current()->GetComponentByName("storyelementbase"), Picture) << "made once per visit";
    if (Each.Scene == 129) {
      EXPECT_DOUBLE_EQ(AlphaOf("scene129_storyelement_"), 1.0);
    }
    StopLevel();
  }
}

// A tap on the machine while the note is open must close the note and do nothing else.
TEST_F(StoryCloseUpTest, TheFaxMachineAnswersOnlyWhileTheNoteIsClosed) {
  EnterAt(93, {});
  TapOn("Scene93FaxMachine");
  EXPECT_EQ(Label(), "INGAMETEXT_804");
  ClearLabel();
  TapOn("TapOnSceneStoryElement");
  StepSeconds(CloseUpFade + 0.05);
  TapOn("Scene93FaxMachine");
  EXPECT_EQ(Label(), "");
  StepSeconds(CloseUpFade + 0.05);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelementbase"), 0.0) << "the tap closed the note";
}

}  // namespace
}  // namespace puzzle_tests
