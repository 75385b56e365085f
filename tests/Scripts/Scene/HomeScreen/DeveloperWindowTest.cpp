/*
 * Runs the real home-screen level and checks its hidden developer window: the corner taps that
 * open it, its parts, its exit, and the rows that put the saved game into a chosen state.
 * StartHome loads the level and refreshes Home and Scene, OpenWindow enters the unlock sequence,
 * and TapRow picks a preset. Results are read from the scene's components, from the log, and from
 * the save files through newly built InventoryManager objects, so a value that changed only in
 * memory does not pass as saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/UserData.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/HomeScreen/DeveloperWindow.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace developer_window_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// The real home-screen level; taps reach the backdrop's corner areas through the menu above it.
class DeveloperWindowTest : public scene_tests::SceneTest {
 protected:
  // The levels have to be registered before StartHome can ask for one by name.
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAllLevels();
  }

  // May be called repeatedly in one test. Each call loads the level anew and replaces both
  // pointers, so a reference from an earlier call must not be used afterwards.
  HomeScreenScene& StartHome() {
    EXPECT_TRUE(Tree().SetLevelNow(LevelNames::Home));
    Home = dynamic_cast<HomeScreenLevel*>(Tree().GetLevel());
    Scene = Home->HomeScreenManagerNode->HomeScreenSceneNode.Get();
    EXPECT_NE(Scene, nullptr);
    StepSeconds(2.5);  // the menu's opening cover has gone
    return *Scene;
  }

  // The level's live inventory, which the window itself works on. Needs StartHome first, as Home
  // is null until then.
  InventoryManager& Store() const { return *Home->InventoryManagerNode; }

  Vec2 CentreOf(const Vector4QVL& Constraints) const {
    return Home->ScreenManagerNode->GetBoundingBoxForConstraints(Constraints).GetCenter();
  }

  // Taps one area per character, in order. The second and fourth numbers of an area are
  // reciprocals of its right and bottom edges, so 7.0 ends at 1/7 of the width. Corner 1 is the
  // top left, 2 the top right and 3 the bottom left. Another character makes at() throw.
  void TapCorners(const std::string& Corners) {
    const std::map<char, Vector4QVL> Areas{
        {'1', {0.0, 7.0, 0.0, 6.75}}, {'2', {0.84, 1.0, 0.0, 6.75}}, {'3', {0.0, 7.0, 0.8, 1.0}}};
    for (const char Corner : Corners) Tap(CentreOf(Areas.at(Corner)));
  }

  // Copied into a std::string so that the tests can cut it up and join it with other taps.
  static std::string UnlockSequence() { return std::string(DeveloperWindow::GetUnlockSequence()); }

  // A corner that is not the given one.
  static std::string OtherCorner(char Corner) { return Corner == '1' ? "2" : "1"; }

  // The ASSERT ends only this helper; a test whose window failed to open still goes on to its next
  // line.
  void OpenWindow() {
    TapCorners(UnlockSequence());
    ASSERT_TRUE(Scene->bSecretIsLoaded);
  }

  // Takes the ID of the row's tap area, such as act1_7, not that of its text, which ends in _tv.
  // The tap goes through the screen at the row's centre, so it also shows that nothing covers the
  // row.
  void TapRow(const std::string& RowID) {
    const BaseComponent* Row = Scene->GetComponentByName(RowID);
    ASSERT_NE(Row, nullptr) << RowID;
    Tap(Row->GetComponentDimension().GetCenter());
  }

  // The main store as its file on disk holds it now.
  static Variant OnDisk(const std::string& Key) { return InventoryManager().GetValueFromMain(Key); }

  // Both are null until StartHome runs and belong to the loaded level, not to the fixture.
  HomeScreenLevel* Home = nullptr;
  HomeScreenScene* Scene = nullptr;
};

TEST_F(DeveloperWindowTest, TheTwelveTapSequenceOpensTheWindowOnlyOnItsLastTap) {
  struct Case {
    const char* Name;
    std::string Taps;
    bool bOpens;
  };
  // Built from the sequence of this build (333222111333 unless configured otherwise).
  const std::string Sequence = UnlockSequence();
  // An ASSERT, because the cases below index entry 11 and cut at fixed places.
  ASSERT_EQ(Sequence.size(), 12u);
  const std::string Eleven = Sequence.substr(0, 11);
  std::vector<Case> Cases{
      {"the sequence", Sequence, true},
      {"eleven of it", Eleven, false},
      {"eleven then a wrong tap", Eleven + OtherCorner(Sequence[11]), false},
      {"a wrong tap, then the whole sequence", OtherCorner(Sequence[0]) + Sequence, true},
      {"eleven, a wrong tap, then the whole sequence", Eleven + OtherCorner(Sequence[11]) + Sequence, true},
  };
  // Where the sequence first leaves its first corner (333|2 by default), a tap of the first corner
  // is wrong and is dropped: it does not begin a new attempt.
  const size_t Turn = Sequence.find_first_not_of(Sequence[0]);
  // A sequence that repeats one corner throughout has no such turn, and these two cases are then
  // left out.
  if (Turn != std::string::npos) {
    // With a turn at 3 this is three right taps and a wrong one. If the wrong tap were kept as the
    // first entry of a new attempt, the eleven taps appended below would complete it and the
    // window would open.
    const std::string WrongFirst = Sequence.substr(0, Turn) + Sequence[0];
    Cases.push_back({"a wrong tap equal to the first entry does not start a new attempt",
                     WrongFirst + Sequence.substr(1), false});
    Cases.push_back({"the same, followed by the whole sequence", WrongFirst + Sequence, true});
  }
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::string(Each.Name) + ": " + Each.Taps);
    // A newly loaded level for each case, so taps left over from the case before cannot count
    // towards this one.
    HomeScreenScene& Backdrop = StartHome();
    // All taps but the last go in first, which catches a window that opens too early as well as
    // one that does not open.
    TapCorners(Each.Taps.substr(0, Each.Taps.size() - 1));
    EXPECT_FALSE(Backdrop.bSecretIsLoaded) << "nothing opens before the last tap";
    TapCorners(Each.Taps.substr(Each.Taps.size() - 1));
    EXPECT_EQ(Backdrop.bSecretIsLoaded, Each.bOpens);
    EXPECT_EQ(Backdrop.DoesComponentExistByName("ExitButton"), Each.bOpens);
    if (Each.bOpens) {
      EXPECT_TRUE(Backdrop.CornerButtonOrder.empty()) << "a full match starts the count again";
    }
  }
}

TEST_F(DeveloperWindowTest, TheWindowShowsItsColumnsTheDeviceReportAndALiveFrameRate) {
  HomeScreenScene& Backdrop = StartHome();
  OpenWindow();

  const std::vector<std::string> IDs = DeveloperWindow::GetComponentIDs();
  // The sum is 61. A row brings two IDs, a tap area such as act1_4 and its text act1_4_tv.
  EXPECT_EQ(IDs.size(), 7u + 4u + 4u + 23u * 2u) << "four titles and 23 rows, each row with its tap area";
  for (const std::string& ID : IDs) EXPECT_TRUE(Backdrop.DoesComponentExistByName(ID)) << ID;

  // Columns of 0.05-high rows; act 3 stands below the others.
  const ScreenManager& Screen = *Home->ScreenManagerNode;
  // Takes plain edge fractions and turns the right and bottom ones into the reciprocals that
  // constraints use: a right edge of 0.5 is passed on as 2.0.
  const auto Box = [&Screen](double Left, double Right, double Top, double Bottom) {
    return Screen.GetBoundingBoxForConstraints({Left, 1.0 / Right, Top, 1.0 / Bottom});
  };
  const auto ExpectAt = [&Backdrop](const std::string& ID, const Vector4QVL& Expected) {
    const Vector4QVL Actual = Backdrop.GetComponentByName(ID)->GetComponentDimension();
    EXPECT_NEAR(Actual.X, Expected.X, 0.5) << ID;
    EXPECT_NEAR(Actual.Y, Expected.Y, 0.5) << ID;
    EXPECT_NEAR(Actual.Z, Expected.Z, 0.5) << ID;
    EXPECT_NEAR(Actual.W, Expected.W, 0.5) << ID;
  };
  // The heights give the row counts: 0.2, 0.4, 0.35 and 0.4 hold 4, 8, 7 and 8 lines of 0.05. Less
  // one title each, that leaves 3 + 7 + 6 + 7 = 23 rows.
  ExpectAt("act0_background", Box(0.25, 0.45, 0.12, 0.32));
  ExpectAt("act1_background", Box(0.45, 0.65, 0.12, 0.52));
  ExpectAt("act2_background", Box(0.65, 0.85, 0.12, 0.47));
  ExpectAt("act3_background", Box(0.25, 0.50, 0.55, 0.95));
  // Row numbers count from the title as 0, so row 7 starts at 0.12 + 7 * 0.05 = 0.47.
  ExpectAt("act1_7", Box(0.45, 0.65, 0.47, 0.52));
  ExpectAt("act3_2", Box(0.25, 0.50, 0.65, 0.70));
  ExpectAt("CrashGame", Box(0.56, 1.0 / 1.5, 0.65, 0.8));

  // Gives null for an ID that is missing or is not a text. The calls below use the result
  // unchecked, so a renamed part stops the test with a crash instead of a failed check.
  const auto Text = [&Backdrop](const std::string& ID) {
    return dynamic_cast<const TextRectComponent*>(Backdrop.GetComponentByName(ID));
  };
  EXPECT_EQ(Text("act2_0_tv")->GetText(), "Act 2");
  EXPECT_DOUBLE_EQ(Text("act2_0_tv")->GetComponentAlpha(), 0.8);
  EXPECT_FALSE(Backdrop.DoesComponentExistByName("act2_0")) << "titles take no taps";
  EXPECT_EQ(Text("act1_4_tv")->GetText(), "Power off + needed items to get back on");
  EXPECT_EQ(Text("act3_7_tv")->GetText(), "Have compass, end of game");
  EXPECT_EQ(Text("crashgame_tv")->GetText(), "CRASH GAME");
  EXPECT_EQ(Text("AllInfoText")->GetText(), Home->DeviceManagerNode->GetDeviceInfo());

  StepFrames(2);
  // A result of 0 from rfind means that the text begins with the prefix. The prefix has 5
  // characters, so anything longer carries a value after it.
  EXPECT_EQ(Text("FPSTV")->GetText().rfind("FPS: ", 0), 0u);
  EXPECT_GT(Text("FPSTV")->GetText().size(), 5u) << "the readout shows a number once frames ran";
}

TEST_F(DeveloperWindowTest, ExitRemovesEveryPartAndTheWindowOpensAgainAfresh) {
  HomeScreenScene& Backdrop = StartHome();
  OpenWindow();
  // Counted with the window open. The check after the exit expects one child fewer for each
  // component ID, so a part added without an ID in that list breaks the sum.
  const size_t Children = Backdrop.GetChildCount();
  Tap(Backdrop.GetComponentByName("ExitButton")->GetComponentDimension().GetCenter());
  // The parts are checked one frame after the tap, not in the same step.
  StepFrames(1);
  EXPECT_FALSE(Backdrop.bSecretIsLoaded);
  for (const std::string& ID : DeveloperWindow::GetComponentIDs()) {
    EXPECT_FALSE(Backdrop.DoesComponentExistByName(ID)) << ID;
  }
  EXPECT_EQ(Backdrop.GetChildCount(), Children - DeveloperWindow::GetComponentIDs().size())
      << "no part of the window is left on screen";
  EXPECT_FALSE(LogContains("not in Components"));

  StepFrames(3);  // the readout has nothing to update and says nothing
  OpenWindow();
  EXPECT_EQ(Backdrop.GetChildCount(), Children);
}

TEST_F(DeveloperWindowTest, TheSequenceEnteredWhileTheWindowIsOpenChangesNothing) {
  HomeScreenScene& Backdrop = StartHome();
  OpenWindow();
  const size_t Children = Backdrop.GetChildCount();
  TapCorners(UnlockSequence());
  StepFrames(1);
  EXPECT_TRUE(Backdrop.bSecretIsLoaded);
  EXPECT_EQ(Backdrop.GetChildCount(), Children) << "no second set of parts";
  // The exit is tried as well, because a doubled part would still be found by name after one
  // removal.
  Tap(Backdrop.GetComponentByName("ExitButton")->GetComponentDimension().GetCenter());
  StepFrames(1);
  for (const std::string& ID : DeveloperWindow::GetComponentIDs()) {
    EXPECT_FALSE(Backdrop.DoesComponentExistByName(ID)) << ID;
  }
}

TEST_F(DeveloperWindowTest, CrashGameWritesOneErrorLineAndChangesNothing) {
  HomeScreenScene& Backdrop = StartHome();
  OpenWindow();
  const size_t Children = Backdrop.GetChildCount();
  // Read after the window is open, so that only the tap on the button lies between the two copies.
  // Dereferencing the result needs the save file to exist already.
  const std::string MainBefore = *platform::UserData::ReadText("MainInventory.save");
  Tap(Backdrop.GetComponentByName("CrashGame")->GetComponentDimension().GetCenter());
  StepFrames(2);
  EXPECT_EQ(CountLog("ERROR: ImageNode is nulll or not is_instance_valid(ImageNode)!"), 1u);
  EXPECT_TRUE(Backdrop.bSecretIsLoaded);
  EXPECT_EQ(Backdrop.GetChildCount(), Children);
  EXPECT_EQ(*platform::UserData::ReadText("MainInventory.save"), MainBefore);
}

TEST_F(DeveloperWindowTest, ARowResetsTheGameKeepsTheSettingsAndWritesItsStateOnce) {
  HomeScreenScene& Backdrop = StartHome();
  InventoryManager& Inventory = Store();
  // The values differ in what must become of them: the settings have to survive the row, while the
  // main and puzzle entries have to go back to their starting values.
  Inventory.SetValueInConfig("Language", "German");
  Inventory.SetValueInConfig("MusicVolume", 0.2);
  Inventory.SetValueInConfig("NumberOfPlaythroughs", 3);
  Inventory.SetValueInMain("1_Shovel", "yes");
  Inventory.SetValueInMain("S3Hash", "a1b2c3");
  // The file name carries the hash stored under S3Hash just above, which ties the picture to the
  // album.
  ASSERT_TRUE(platform::UserData::WriteText("Screenshot-a1b2c3.png", "png"));
  Inventory.SetValueInPuzzle("s22_piece1", 9);
  OpenWindow();

  TapRow("act1_7");
  EXPECT_TRUE(Backdrop.bSecretIsLoaded) << "the window stays open";
  EXPECT_FALSE(platform::UserData::Exists("Screenshot-a1b2c3.png")) << "the album's screenshots go with the reset";
  // Two checks are needed: disk and memory must agree, and the value they agree on must not be the
  // old one.
  EXPECT_EQ(OnDisk("1_Shovel"), Inventory.GetValueFromMain("1_Shovel"));
  EXPECT_NE(OnDisk("1_Shovel"), Variant("yes"));
  // The piece was set to 9 above; 3 is its value after a reset.
  EXPECT_EQ(InventoryManager().GetValueFromPuzzle("s22_piece1"), Variant(3));
  // Built after the tap, so its settings come from the files the row left behind and not from the
  // live inventory.
  const InventoryManager FromDisk;
  EXPECT_EQ(FromDisk.GetValueFromConfig("Language"), Variant("German"));
  EXPECT_EQ(FromDisk.GetValueFromConfig("MusicVolume"), Variant(0.2));
  EXPECT_EQ(FromDisk.GetValueFromConfig("NumberOfPlaythroughs"), Variant(3));
  // Autosave has to be on once the row is done, or later changes in the game would stay in memory.
  EXPECT_TRUE(Inventory.IsAutosaveEnabled());

  // Item slots count from 0, so two items fill Item0 and Item1 while NumberOfItems is 2.
  const std::map<std::string, Variant> Expected{
      {"Starting", false},         {"HasCamera", true},          {"HasAlbum", true},
      {"Act", 1},                  {"Scene", 79},                {"1_OfficeDoor", "open"},
      {"1_Coffee", "placed"},      {"1_CoffeePot", "placed"},    {"1_FaxMachine", "yes"},
      {"1_CoffeeMachineLid", "open"}, {"1_PowerOn", "yes"},      {"1_TelephoneHatch", "open"},
      {"1_Fuse", "placed"},        {"1_Flashlight", "yes"},      {"1_HallwayDoor", "open"},
      {"1_ElectronicDoorPuzzle", "solved"}, {"1_ElectronicDoor", "open"}, {"1_StringBox", "open"},
      {"1_CarKeys", "yes"},        {"Item0", "item_flashlight_off"}, {"Item1", "item_rangerkeys"},
      {"NumberOfItems", 2}};
  for (const auto& [Key, Value] : Expected) EXPECT_EQ(OnDisk(Key), Value) << Key;
}

TEST_F(DeveloperWindowTest, EachActsRowsLeaveTheirOwnStory) {
  struct Case {
    const char* RowID;
    std::map<std::string, Variant> Expected;
  };
  // Each map names only the keys that mark its row, not the whole saved state. Neighbouring rows
  // show items moving up: act2_4 has the gift shop key in slot 8 and a gemstone in slot 9; in
  // act2_5 the door is open, the key is gone, the gemstone is in slot 8 and the count falls from
  // 10 to 9.
  const std::vector<Case> Cases{
      {"act0_1", {{"Starting", true}, {"HasCamera", false}, {"HasAlbum", false}, {"Scene", 1}, {"Act", 0}}},
      {"act0_3",
       {{"Starting", false}, {"TooltipEnabled", false}, {"Scene", 14}, {"0_Closet", "open"},
        {"Item0", "item_carkeys"}, {"NumberOfItems", 1}}},
      {"act1_2", {{"Scene", 36}, {"1_Coffee", "yes"}, {"Item1", "item_coffee"}, {"NumberOfItems", 2}}},
      {"act1_3", {{"Scene", 25}, {"1_PowerOn", "no"}, {"1_FaxMachine", "half"}, {"NumberOfItems", 0}}},
      {"act2_1", {{"Act", 2}, {"Scene", 81}, {"Item0", "item_flashlight_off"}, {"NumberOfItems", 1}}},
      {"act2_4",
       {{"Scene", 19}, {"2_Gemstone6", "yes"}, {"Item8", "item_giftshopkey"}, {"Item9", "item_gemstone3"},
        {"NumberOfItems", 10}}},
      {"act2_5",
       {{"Scene", 81}, {"2_GiftShopDoor", "open"}, {"Item8", "item_gemstone3"}, {"NumberOfItems", 9}}},
      {"act2_6", {{"2_OfficeDoor", "open"}, {"Item8", "item_gemstone3"}, {"NumberOfItems", 9}}},
      {"act3_6",
       {{"Act", 3}, {"Scene", 133}, {"3_Shed", "open"}, {"3_PipePuzzle", "solved"}, {"Item5", "item_crowbar"},
        {"NumberOfItems", 6}}},
      {"act3_7",
       {{"Scene", 137}, {"3_Compass", "yes"}, {"3_WashroomNoteSeen", "yes"}, {"3_Battery", "yes"},
        {"NumberOfItems", 5}}},
  };
  // One window serves the whole list, so every row starts on top of the state the row before it
  // left.
  StartHome();
  OpenWindow();
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.RowID);
    TapRow(Each.RowID);
    for (const auto& [Key, Value] : Each.Expected) EXPECT_EQ(OnDisk(Key), Value) << Key;
  }
  // The last row started from a reset: what act3_6 set and act3_7 does not name is back.
  EXPECT_NE(OnDisk("3_PipePuzzle"), Variant("solved"));
  // The order of the cases matters here: act3_7 must stay last, with act3_6 and act2_6 before it.
  // The last row holds five items, so slot 5 must no longer show the crowbar that act3_6 put
  // there.
  EXPECT_NE(OnDisk("Item5"), Variant("item_crowbar"));
  EXPECT_NE(OnDisk("2_OfficeDoor"), Variant("open"));
}

TEST_F(DeveloperWindowTest, AnIDThatNamesNoRowTouchesNothing) {
  HomeScreenScene& Backdrop = StartHome();
  Store().SetValueInMain("1_Shovel", "yes");
  // Called directly, since an ID without a component has nothing to tap. The preset has to be
  // looked up before the reset begins, or an unknown ID would wipe the game and then fail.
  Backdrop.TapOnRowForSetGame("act4_1");
  EXPECT_EQ(OnDisk("1_Shovel"), Variant("yes")) << "no reset for a row that does not exist";
  EXPECT_TRUE(LogContains("ERROR: no developer preset for act4_1"));
  EXPECT_EQ(FindDeveloperPresetRow("act0_0"), nullptr) << "titles are no rows";
}

}  // namespace
}  // namespace developer_window_tests
