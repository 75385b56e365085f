#pragma once

// The play-through: the whole game headless on the fake clock, from the start level through the
// home menu into play, driven only by what a player does. A walkthrough is a table of steps, one
// row each: the scene expected when the step starts, the action, and what must follow.
//
//   {14, Drop("item_carkeys", "Scene14Car"), {MainIs("0_CarKeys", "used"), Lacks("item_carkeys")}},
//
// Actions (input only; each waits, up to a time-out, until its target takes input):
//   Tap(ID)              a tap at the on-screen centre of a component, found by ID in the shown
//                        screens: an open window or prompt, the current scene, the icon bar, the
//                        inventory, the home menu. TapAt(ID, x, y) taps at fractions of its box.
//   TapTimes(ID, n, s)   n taps, s seconds apart (dials and pins that turn between taps).
//   Back()               the icon bar's back arrow.
//   DragFromTo(ID, ID)   a drag between the centres of two components (puzzle pieces).
//   DragBy(ID, x, y)     a drag from the centre of a component by fractions of the virtual screen
//                        as its screen lays itself out (a sliding block moved by whole cells).
//   Drop(item, ID)       an inventory item dragged onto a component, the inventory scrolled by its
//                        arrows until the item shows. DropAt(item, ID, x, y) lets it go at fractions
//                        of the component's box.
//   Select(item)         an inventory item tapped (unless it is the one already picked), so that
//                        the next tap on a target uses it.
//   Combine(item, item)  the combine window opened, both items tapped in, the hammer, closed.
//   HintSkip()           the hint icon, then whatever it opens to its solving end (the hint
//                        window's pictures to "Solve", or the skip prompt's yes).
//   HintsUntil(check, n) HintSkip again, 1.5 s apart, until the check holds, at most n times
//                        (puzzles whose hint moves one piece per press).
//   Wait(s), WaitForScene(n)
//   SkipCinematic()      the two taps; WatchCinematic() lets it play to its end.
//   RestartFromSaveFiles()  the whole tree thrown away; a fresh one from the start level, the home
//                        menu's Continue, into the stored scene. The user data folder stays.
//   ResizeWindow(w, h)   the window given another size in pixels (each test starts at 1920 by 1080).
//   KeepSaveFolder(name) a copy of the user data folder as it stands. RestoreSaveFolder(name): the
//                        tree thrown away, that copy put back in place of the folder, and a restart
//                        from it as RestartFromSaveFiles does.
// Checks (each given a few seconds of game time to come true):
//   InScene(n), Holds(item), Lacks(item), HoldsOnly({items}), MainIs(key, value), OnDisk(key, value),
//   ConfigOnDisk(key, value), InLevel(name), CloseUpShut().
//
// ObjectiveIs(title) checks the objective window's title key ("" while its icon is hidden).
//
// The game runs without its asset tree: the interface gets flat stand-in pictures (its buttons
// take their sizes from them) and each cinematic a short generated clip; scene pictures, sounds
// and fonts are missing. A failing step stops its table with the step's number, its row and what
// was on screen.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Math/Vector4QVL.h"
#include "tests/Support/HeadlessTest.h"

class Base2D;
class BaseComponent;
class BaseGameScene;
class BaseLevel;
class InventoryManager;
class InGameUIManager;

namespace playthrough {

class Player;

// Something the player does. Run answers "" when it was done, else why it could not be.
struct Action {
  std::string Text;
  std::function<std::string(Player&)> Run;
};

// Something that must hold after a step.
struct Check {
  std::string Text;
  std::function<bool(const Player&)> Holds;
};

// A step of a walkthrough; Scene is the scene current when it starts (AnyScene: not checked).
inline constexpr int AnyScene = 0;
struct Step {
  int Scene = AnyScene;
  Action Do;
  std::vector<Check> Then;
};
using Walkthrough = std::vector<Step>;

// The parts one after the other, so that a table can hold generated runs of rows.
Walkthrough Joined(std::initializer_list<Walkthrough> Parts);
// The back arrow from each scene to the next: {40, 30, 27} walks 40 to 30 to 27.
Walkthrough BackThrough(std::initializer_list<int> Scenes);

Action Tap(const std::string& ComponentID);
Action TapAt(const std::string& ComponentID, double FractionX, double FractionY);
Action TapTimes(const std::string& ComponentID, int Times, double Pause);
Action Back();
Action DragFromTo(const std::string& FromID, const std::string& ToID);
Action DragBy(const std::string& ComponentID, double FractionX, double FractionY);
Action Drop(const std::string& ItemName, const std::string& TargetID);
Action DropAt(const std::string& ItemName, const std::string& TargetID, double FractionX, double FractionY);
Action Select(const std::string& ItemName);
Action Combine(const std::string& FirstItem, const std::string& SecondItem);
Action HintSkip();
Action HintsUntil(const Check& Done, int MostTimes);
Action Wait(double Seconds);
Action WaitForScene(int SceneNum);
Action SkipCinematic();
Action WatchCinematic();
Action RestartFromSaveFiles();
Action ResizeWindow(int Width, int Height);
Action KeepSaveFolder(const std::string& Name);
Action RestoreSaveFolder(const std::string& Name);

Check InScene(int SceneNum);
Check Holds(const std::string& ItemName);
Check Lacks(const std::string& ItemName);
// Exactly these items, in any order.
Check HoldsOnly(std::vector<std::string> ItemNames);
Check MainIs(const std::string& Key, const platform::Variant& Value);
// The main save file as a fresh read of the disk gives it.
Check OnDisk(const std::string& Key, const platform::Variant& Value);
// The configuration file as a fresh read of the disk gives it.
Check ConfigOnDisk(const std::string& Key, const platform::Variant& Value);
Check InLevel(const std::string& LevelName);
// A story close-up's picture has faded out, so that the scene beneath answers again.
Check CloseUpShut();
// The objective window holds the objective of that title key; "" for none, its icon hidden.
Check ObjectiveIs(const std::string& TitleKey);

// The game under the player's hands. The fixture of the play-through tests.
class Player : public testing_support::HeadlessTest {
 public:
  // How long an action waits for its target, and a check for its condition, in game seconds.
  static constexpr double ActionTimeout = 30.0;
  static constexpr double CheckTimeout = 10.0;

  // Plays the rows in order; the first step that fails stops the table and fails the test.
  void Play(const std::string& TableName, const Walkthrough& Steps);

  // From the start level through the home menu's Start and Go into the first scene.
  std::string StartNewGame();
  // From the start level through the home menu's Continue into the stored scene.
  std::string ContinueGame();

  BaseLevel* Level() const;
  const std::string& CurrentLevelName() const;
  InGameUIManager* Interface() const;
  BaseGameScene* CurrentScene() const;
  int CurrentSceneNum() const;
  InventoryManager* Store() const;
  std::vector<std::string> HeldItems() const;
  // Level, scene, open windows, the message line and the last log lines, for a failure.
  std::string DescribeScreen() const;

  // Action helpers, each "" on success.
  std::string TapComponent(const std::string& ComponentID, platform::Vec2 Fraction = {0.5, 0.5});
  std::string DragBetween(const std::string& FromID, const std::string& ToID, platform::Vec2 ToFraction = {0.5, 0.5});
  std::string DragOffset(const std::string& ComponentID, platform::Vec2 ScreenFraction);
  std::string DropItem(const std::string& ItemName, const std::string& TargetID,
                       platform::Vec2 ToFraction = {0.5, 0.5});
  std::string SelectItem(const std::string& ItemName);
  std::string CombineItems(const std::string& FirstItem, const std::string& SecondItem);
  std::string TakeHint();
  std::string SkipTheCinematic();
  std::string WatchTheCinematic();
  std::string WaitUntilScene(int SceneNum, double Timeout = ActionTimeout);
  std::string RestartFromSaves();
  std::string KeepSaves(const std::string& Name);
  std::string RestoreSaves(const std::string& Name);
  void WaitSeconds(double Seconds) { StepSeconds(Seconds); }

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  struct Target {
    Base2D* Screen = nullptr;
    BaseComponent* Component = nullptr;
  };
  // The component under that ID in the first shown screen that has it.
  Target Find(const std::string& ComponentID) const;
  // Why the component cannot take a tap now; "" when it can.
  std::string WhyNotUsable(const std::string& ComponentID) const;
  std::string WaitUntilUsable(const std::string& ComponentID, double Timeout = ActionTimeout);
  // Where a player taps the component: at the fractions of its box, or, on a scene hotspot that
  // lies partly under the interface's buttons, at the nearest point that shows.
  platform::Vec2 TapPoint(const std::string& ComponentID, platform::Vec2 Fraction) const;
  std::vector<Vector4QVL> InterfaceButtonBoxes() const;
  // Steps 1/60 s frames until the condition holds; false at the time-out.
  bool StepUntil(const std::function<bool()>& Condition, double Timeout, double Delta = FrameDelta);
  std::vector<Base2D*> ShownScreens() const;
  std::string StartFromLogoToHome();
  int FindItemSlot(const std::string& ItemName) const;
  std::string ShowItem(const std::string& ItemName);
  void StartTree();
  // A fresh tree from the start level, the home menu's Continue, into the stored scene.
  std::string StartAgainAndContinue();

  // Copies of the user data folder by name, removed with the test.
  std::map<std::string, std::string> KeptFolders;
  // Fails the test for each sound the route looked up in vain, once; before the log is cleared.
  void ReportMissingSounds();

  // The sounds come from the tree named by RANGER_PLAYTHROUGH_SOUNDS.
  bool bPlaysWithSounds = false;
  std::set<std::string> MissingSounds;
};

}  // namespace playthrough
