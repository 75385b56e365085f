/*
 * Walks the grounds outside the station and checks the start of the first act, the dust and
 * ambience along the paths, the telephone panel in scene 78 and the truck that ends the act.
 * Progress values passed to StartAt choose the state of a scene, and the item list fills the
 * inventory in order, so UseItemOn can name an item by its slot. The panel and the truck go
 * through fixed stages in which each tap or item works only after the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "tests/Scripts/Scene/Scenes/Act1OfficeSceneTest.h"

namespace act1office_tests {
namespace {

using platform::Variant;

class Act1OfficeExteriorTest : public Act1OfficeSceneTest {
 protected:
  void SetUp() override {
    Act1OfficeSceneTest::SetUp();
    AddSounds({"sfx_door_open_07", "sfx_latch_metal_03", "sfx_item_takesmall_03", "sfx_door_carunlock_01",
               "sfx_action_screw_10", "sfx_action_screw_11", "sfx_action_screw_12", "sfx_action_screw_13"});
    AddSound("Audio/Sound/Ambience/ambience_birds_01.wav", 0.5);
  }

  // Returns -1 when the current scene is no exterior scene or has no dust object, which keeps that
  // case apart from 0, a dust object without particles.
  int DustParticles() const {
    auto* Outdoors = dynamic_cast<BaseAct1ExteriorScenes*>(Current());
    DustParticleAnimationScene* Dust = Outdoors != nullptr ? Outdoors->DustParticleScene.Get() : nullptr;
    return Dust != nullptr ? Dust->GetNumberOfParticles() : -1;
  }
  bool HasSequence(const std::string& Name) const { return CountLog(Name) > 0; }
};

TEST_F(Act1OfficeExteriorTest, TheFirstArrivalBeginsActOneOnce) {
  StartAt(15, {{"Act", 0}}, {"item_map", "item_proteinbar"});
  EXPECT_EQ(Store().GetValueFromMain("Act"), Variant(1));
  // Beginning the act removes the protein bar but leaves the map, so the inventory is filtered and
  // not emptied.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"});
  EXPECT_EQ(ReadMainFromDisk("Act"), Variant(1));
  EXPECT_GE(DustParticles(), 50) << "scene 15 starts its dust";
  EXPECT_TRUE(Icons().bBackArrowIsHidden) << "scene 15 has no way back";

  StopLevel();
  StartAt(15, {{"Act", 1}}, {"item_proteinbar"});
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_proteinbar"}) << "a later entry leaves the inventory alone";

  StopLevel();
  // The act is the text "0" here and not the number 0 of the first entry. It must neither count as
  // zero nor be rewritten.
  StartAt(15, {{"Act", "0"}}, {"item_proteinbar"});
  EXPECT_EQ(Store().GetValueFromMain("Act"), Variant("0")) << "a damaged act value begins nothing";
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_proteinbar"});
}

TEST_F(Act1OfficeExteriorTest, WalkingTheGroundsKeepsOneSoundBedAndDustOnlyOnThePaths) {
  StartAt(15, {{"Act", 1}});
  EXPECT_EQ(CountPlays("ambience_birds_01"), 1u);
  Walk("Scene15To16");
  ASSERT_EQ(CurrentSceneNum(), 16);
  EXPECT_GE(DustParticles(), 50);
  Walk("Scene16To17");
  ASSERT_EQ(CurrentSceneNum(), 17);
  EXPECT_GE(DustParticles(), 50);
  Walk("Scene17To18_2");
  ASSERT_EQ(CurrentSceneNum(), 18);
  EXPECT_EQ(DustParticles(), 0) << "scene 18 makes its dust but never starts it";
  Walk("Scene18To77");
  ASSERT_EQ(CurrentSceneNum(), 77);
  EXPECT_EQ(Main("1_BusstopSeen"), "yes");
  Walk("Scene77To78");
  ASSERT_EQ(CurrentSceneNum(), 78);
  EXPECT_EQ(CountPlays("ambience_birds_01"), 1u) << "the ambience is not started again";
  // Two steps back lead from 78 over 77 to 18, where the path to 51 begins. The pair further down
  // leads from 51 over 18 to 17.
  Back();
  Back();
  Walk("Scene18To51");
  ASSERT_EQ(CurrentSceneNum(), 51);
  EXPECT_EQ(Main("1_Missing3Seen"), "yes");
  EXPECT_TRUE(AskedForPicture("scene51_French.png"));
  TapOn("Scene51Paper");
  EXPECT_EQ(LabelText(), "INGAMETEXT_775");
  Back();
  Back();
  Walk("Scene17To79");
  EXPECT_EQ(CurrentSceneNum(), 79);
}

TEST_F(Act1OfficeExteriorTest, ALanguageThatIsNoLanguageNameGivesTheEnglishPictures) {
  InventoryManager Config;
  // Pasted unchecked into a file name, this value would make a path ending in scene80.png. The
  // checks below expect the English picture and no request for that file.
  Config.SetValueInConfig("Language", "../../Scene80/scene80");
  StartAt(16);
  EXPECT_TRUE(AskedForPicture("scene16_sign_English.png"));
  EXPECT_FALSE(AskedForPicture("scene80.png"));
}

// The panel goes from "locked" to "closed" to "open", and only then gives up the fuse. Each stage
// is stored as soon as its tap lands, while the animation still has to run before the next tap.
TEST_F(Act1OfficeExteriorTest, ThePanelTakesThreeUsesAndKeepsTheScrewdriverWhileTheDoorPanelIsShut) {
  StartAt(78, {}, {"item_screwdrivercomplete", "item_screwdriver"});
  EXPECT_TRUE(Has("screw4"));
  TapOn("Scene78Hatch");
  EXPECT_EQ(LabelText(), "INGAMETEXT_60");
  // Slot 1 holds the incomplete screwdriver, which earns a remark of its own and leaves the panel
  // locked. Slot 0 holds the complete one.
  UseItemOn(1, "Scene78Hatch");
  EXPECT_EQ(LabelText(), "INGAMETEXT_776");
  EXPECT_EQ(Main("1_TelephoneHatch"), "locked");

  UseItemOn(0, "Scene78Hatch");
  EXPECT_EQ(Main("1_TelephoneHatch"), "closed");
  EXPECT_EQ(HeldItems().size(), 2u) << "the electronic door panel still needs the screwdriver";
  EXPECT_FALSE(Inventory().GetSelectedItemString());
  // The screws come out one after another: after about 1.02 s the first is gone and the fourth
  // still there, and by about 1.47 s all is done and the scene is released.
  StepSeconds(1.0);
  Icons().TapOnBackArrow("");
  StepSeconds(0.02);
  EXPECT_EQ(CurrentSceneNum(), 78) << "the way back is held while the screws come out";
  EXPECT_FALSE(Has("screw1"));
  EXPECT_TRUE(Has("screw4"));
  StepSeconds(0.45);
  EXPECT_FALSE(Has("screw4"));
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_EQ(CountPlays("sfx_action_screw_10") + CountPlays("sfx_action_screw_13"), 2u);

  TapOn("Scene78Hatch");
  EXPECT_EQ(Main("1_TelephoneHatch"), "open");
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 1u);
  StepSeconds(0.45);
  EXPECT_FALSE(Has("hatch"));
  EXPECT_DOUBLE_EQ(AlphaOf("fuseanimspritesheet"), 1.0);

  TapOn("Scene78Hatch");
  StepSeconds(0.45);
  EXPECT_EQ(Main("1_Fuse"), "yes");
  EXPECT_EQ(HeldItems().back(), "item_fuse");
  EXPECT_EQ(LabelText(), "INGAMETEXT_596");
  EXPECT_FALSE(Has("fuseanimspritesheet"));
  TapOn("Scene78Hatch");
  StepSeconds(0.45);
  // Three items are the two screwdrivers and one fuse; a fuse given twice would make four.
  EXPECT_EQ(HeldItems().size(), 3u) << "the emptied panel does nothing";
  Back();
  EXPECT_EQ(CurrentSceneNum(), 77);
  EXPECT_FALSE(Has("hatch"));
  EXPECT_FALSE(Has("fuse"));
}

TEST_F(Act1OfficeExteriorTest, TheSecondPanelUsesTheScrewdriverUpAndWrongItemsChangeNothing) {
  StartAt(78, {{"1_ElectronicDoorPuzzle", "open"}}, {"item_screwdrivercomplete", "item_map"});
  UseItemOn(1, "Scene78Hatch");
  // Searching backwards from position 0 can only match at the start, so a result of 0 means that
  // the label begins with this prefix.
  EXPECT_EQ(LabelText().rfind("BADITEMUSAGE_", 0), 0u);
  EXPECT_EQ(Main("1_TelephoneHatch"), "locked");
  UseItemOn(0, "Scene78Hatch");
  StepSeconds(1.5);
  // With the electronic door panel already open, the screwdriver has no further use and leaves the
  // inventory, unlike in the test before.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"});

  StopLevel();
  StartAt(78, {{"1_TelephoneHatch", "closed"}});
  EXPECT_FALSE(Has("screw1")) << "an unscrewed panel shows no screws";
  EXPECT_TRUE(Has("hatch"));
  StopLevel();
  StartAt(78, {{"1_TelephoneHatch", "open"}, {"1_Fuse", "yes"}});
  EXPECT_DOUBLE_EQ(AlphaOf("open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("fuseanimspritesheet"), 0.0);
}

TEST_F(Act1OfficeExteriorTest, TheFuseWaitsForTheInventory) {
  StartAt(78, {{"1_TelephoneHatch", "open"}});
  // While the inventory is locked the fuse must stay in the panel and its progress unchanged, or
  // it could be marked as taken without being held.
  Inventory().LockInventory();
  TapOn("Scene78Hatch");
  StepSeconds(0.5);
  EXPECT_EQ(Main("1_Fuse"), "no");
  EXPECT_TRUE(Has("fuseanimspritesheet"));
}

TEST_F(Act1OfficeExteriorTest, TheTruckNeedsTheFaxAndItsKeysAndThenEndsTheAct) {
  struct Case {
    const char* Fax;
    const char* Keys;
    const char* Message;
  };
  // The missing fax comes first: without it the message is the same whether the keys are at hand
  // or used. With the fax, a plain tap gives the other message even when the keys are held, since
  // they must be used on the truck.
  const Case Cases[] = {{"no", "yes", "INGAMETEXT_790"}, {"no", "used", "INGAMETEXT_790"},
                        {"yes", "no", "INGAMETEXT_22"}, {"yes", "yes", "INGAMETEXT_22"}};
  for (const Case& Each : Cases) {
    StartAt(79, {{"1_FaxMachine", Each.Fax}, {"1_CarKeys", Each.Keys}}, {"item_rangerkeys"});
    TapOn("Scene79Car");
    EXPECT_EQ(LabelText(), Each.Message) << Each.Fax << " " << Each.Keys;
    StopLevel();
  }

  StartAt(79, {{"Act", 1}, {"1_FaxMachine", "yes"}, {"1_CarKeys", "yes"}}, {"item_map", "item_rangerkeys"});
  UseItemOn(0, "Scene79Car");
  EXPECT_EQ(Main("1_CarKeys"), "yes") << "a wrong item on the truck";
  UseItemOn(1, "Scene79Car");
  EXPECT_EQ(Main("1_CarKeys"), "used");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"});
  EXPECT_EQ(CountPlays("sfx_door_carunlock_01"), 1u);
  EXPECT_EQ(Interface().CinematicUINode->CurrentCinematic, "none") << "unlocking only unlocks";
  StepSeconds(0.5);

  TapOn("Scene79Car");
  // Act 2 and scene 81 are read from disk before any more time is stepped, so the save must happen
  // as the cinematic starts and not when it ends.
  EXPECT_EQ(ReadMainFromDisk("Act"), Variant(2));
  EXPECT_EQ(ReadMainFromDisk("Scene"), Variant(81));
  EXPECT_EQ(Interface().CinematicUINode->CurrentCinematic, "cinematic_03");
  StepSeconds(0.6);
  EXPECT_FALSE(Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_01")) << "the truck ends the sound bed";
}

TEST_F(Act1OfficeExteriorTest, AnItemDroppedOnTheStationDoorEntersWithALongerTransition) {
  StartAt(80, {}, {"item_map"});
  UseItemOn(0, "Scene80To25");
  EXPECT_EQ(CountPlays("sfx_door_open_07"), 1u);
  EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, 0.7);
  EXPECT_EQ(CurrentSceneNum(), 25);
  // The door does not consume the item; the map only triggers the entry, with a transition time of
  // 0.7.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"});
}

}  // namespace
}  // namespace act1office_tests
