/*
 * Plays the game without a display from tables of steps, stopping a table at the first step that
 * goes wrong. The free functions build actions and checks as a text and a lambda, so a table is
 * plain data until Play runs it: confirm the scene, act, step a frame, poll the checks. For taps
 * and drags, ShownScreens lists the screens front to back, Find picks the component, WhyNotUsable
 * judges it and TapPoint aims. Problems travel as strings, an empty one meaning success. SetUp
 * must have built the asset tree and started the level tree before anything plays.
 */
#include "tests/Playthrough/Playthrough.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Image.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/CreditsLevel.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/Credits/CreditsManager.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/CreditsScene/CreditsScene.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"
#include "Scripts/Scene/HomeScreen/ChinesePromptUI.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace playthrough {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;

namespace {

constexpr int WindowWidth = 1920;
constexpr int WindowHeight = 1080;
// A drag moves in this many steps, a frame each, as a finger does.
constexpr int DragMoves = 8;
// The popup windows fade in and out over 0.35 s; a little more lets the fade end.
constexpr double WindowFadeWait = 0.45;
// Log lines shown with a failure.
constexpr size_t RecentLogLines = 12;

namespace fs = std::filesystem;

// An asset tree whose sounds the route then plays, as the placeholder tree's check asks: every
// sound the route looks up must be found there.
constexpr const char* SoundTreeVariable = "RANGER_PLAYTHROUGH_SOUNDS";
// Searched for as a piece of a captured log line, so it has to match the wording the game logs; a
// change there would make the sound check pass without finding anything.
constexpr std::string_view MissingSound = " not in sound data!";

// The interface lays its buttons out from its pictures' sizes, so without them the icons and
// window buttons would have no size to tap. A flat square stands in for each interface picture
// the moment the game first asks for it; scene pictures stay missing, their hotspots are placed
// from the layout alone.
constexpr const char* InterfaceFolder = "Assets/UI/";
constexpr int InterfacePictureSize = 64;

// Runs on every asset lookup, so the cheap name test comes first and a file already there is left
// alone: each picture is written once per test. The error codes keep the filesystem calls from
// throwing into the game's lookup.
void WriteInterfacePictureIfMissing(const std::string& AssetRoot, std::string_view AssetPath) {
  if (!AssetPath.starts_with(InterfaceFolder) || !AssetPath.ends_with(".png")) return;
  const fs::path File = fs::path(AssetRoot) / AssetPath;
  std::error_code Error;
  if (fs::exists(File, Error)) return;
  fs::create_directories(File.parent_path(), Error);
  platform::Image Picture(InterfacePictureSize, InterfacePictureSize);
  std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), uint8_t{160});
  platform::ImageCodec::SavePngFile(Picture, File.string());
}

// Each cinematic a short generated clip, so that films play, end and can be skipped as in the
// game: 10 seconds of flat frames darkening.
constexpr int CinematicCount = 5;
// 40 frames at 4 frames a second make the 10 seconds.
constexpr int ClipFrames = 40;
constexpr int ClipFps = 4;

// Encodes a single clip and writes the same bytes under each cinematic's name, cinematic_01.ogv to
// cinematic_05.ogv. The "0" is fixed text, so the naming holds for numbers up to 9.
void WriteCinematicClips(const std::string& AssetRoot) {
  const std::string Clip = theora_clip::EncodeTheoraClip(
      ClipFrames, {.Width = 32, .Height = 32, .PictureHeight = 18, .Fps = ClipFps, .FrameLuma = [](int Frame) {
                     // Frame 0 has luma 200 and the last, frame 39, has 200 - 156 = 44, so the
                     // ramp stays within a byte. More frames or a steeper fall could take it below
                     // zero.
                     return 200 - 4 * Frame;
                   }});
  for (int Cinematic = 1; Cinematic <= CinematicCount; ++Cinematic) {
    const fs::path File = fs::path(AssetRoot) / ("Assets/Videos/cinematic_0" + std::to_string(Cinematic) + ".ogv");
    std::error_code Error;
    fs::create_directories(File.parent_path(), Error);
    std::ofstream(File, std::ios::binary).write(Clip.data(), static_cast<std::streamsize>(Clip.size()));
  }
}

// Turns references to different screen classes into one pointer type, so that they can stand
// together in a braced list. An empty reference gives null, which the users of those lists have to
// filter out.
template <class Screen>
Base2D* AsScreen(const platform::Ref<Screen>& Node) {
  return Node.Get();
}

}  // namespace

// Tables

Walkthrough Joined(std::initializer_list<Walkthrough> Parts) {
  Walkthrough Steps;
  // The parts keep their order and their steps are copied, so one part can be reused in several
  // routes.
  for (const Walkthrough& Part : Parts) Steps.insert(Steps.end(), Part.begin(), Part.end());
  return Steps;
}

// Each scene but the last becomes a step that taps the back arrow there and expects the next one.
// {7, 4, 2} gives two steps: from 7 to 4, then from 4 to 2. A list of one scene gives none.
Walkthrough BackThrough(std::initializer_list<int> Scenes) {
  Walkthrough Steps;
  // The end test has to come before std::next, which may not be applied to the end of an empty
  // list.
  for (auto From = Scenes.begin(); From != Scenes.end() && std::next(From) != Scenes.end(); ++From) {
    Steps.push_back({*From, Back(), {InScene(*std::next(From))}});
  }
  return Steps;
}

// Actions and checks

Action Tap(const std::string& ComponentID) {
  // The lambda keeps its own copy of the name, because it runs long after this function has
  // returned.
  return {"tap " + ComponentID, [ComponentID](Player& Game) { return Game.TapComponent(ComponentID); }};
}

// The fractions are of the component's own box, from its X, Y corner: (0, 0) is that corner and
// (0.5, 0.5) the middle.
Action TapAt(const std::string& ComponentID, double FractionX, double FractionY) {
  std::ostringstream Text;
  Text << "tap " << ComponentID << " at (" << FractionX << ", " << FractionY << ")";
  return {Text.str(), [=](Player& Game) { return Game.TapComponent(ComponentID, {FractionX, FractionY}); }};
}

// Each tap waits for the component to be usable again, and the first problem ends the series. The
// pause also follows the last tap, so 3 taps at 0.5 s add 1.5 s.
Action TapTimes(const std::string& ComponentID, int Times, double Pause) {
  std::ostringstream Text;
  Text << "tap " << ComponentID << " " << Times << " times, " << Pause << " s apart";
  return {Text.str(), [=](Player& Game) {
            for (int Count = 0; Count < Times; ++Count) {
              if (std::string Problem = Game.TapComponent(ComponentID); !Problem.empty()) return Problem;
              Game.WaitSeconds(Pause);
            }
            return std::string();
          }};
}

Action Back() {
  return {"back arrow", [](Player& Game) { return Game.TapComponent("BackButton"); }};
}

Action DragFromTo(const std::string& FromID, const std::string& ToID) {
  return {"drag " + FromID + " to " + ToID, [=](Player& Game) { return Game.DragBetween(FromID, ToID); }};
}

// The distance is a share of the screen, not of the component, unlike the fractions of TapAt and
// DropAt.
Action DragBy(const std::string& ComponentID, double FractionX, double FractionY) {
  std::ostringstream Text;
  Text << "drag " << ComponentID << " by (" << FractionX << ", " << FractionY << ") of the screen";
  return {Text.str(), [=](Player& Game) { return Game.DragOffset(ComponentID, {FractionX, FractionY}); }};
}

Action Drop(const std::string& ItemName, const std::string& TargetID) {
  return {"drop " + ItemName + " on " + TargetID, [=](Player& Game) { return Game.DropItem(ItemName, TargetID); }};
}

Action DropAt(const std::string& ItemName, const std::string& TargetID, double FractionX, double FractionY) {
  std::ostringstream Text;
  Text << "drop " << ItemName << " on " << TargetID << " at (" << FractionX << ", " << FractionY << ")";
  return {Text.str(), [=](Player& Game) { return Game.DropItem(ItemName, TargetID, {FractionX, FractionY}); }};
}

Action Select(const std::string& ItemName) {
  return {"select " + ItemName, [ItemName](Player& Game) { return Game.SelectItem(ItemName); }};
}

Action Combine(const std::string& FirstItem, const std::string& SecondItem) {
  return {"combine " + FirstItem + " with " + SecondItem,
          [=](Player& Game) { return Game.CombineItems(FirstItem, SecondItem); }};
}

Action HintSkip() {
  return {"hint to its solving end", [](Player& Game) { return Game.TakeHint(); }};
}

// The check is tested before each press, so nothing is pressed when it already holds, and once
// more after the last. With MostTimes 3 there are up to 3 hints and then a final verdict. A hint
// that cannot be taken ends it at once.
Action HintsUntil(const Check& Done, int MostTimes) {
  return {"hints until " + Done.Text, [=](Player& Game) {
            for (int Press = 0; Press < MostTimes && !Done.Holds(Game); ++Press) {
              if (std::string Problem = Game.TakeHint(); !Problem.empty()) return Problem;
              // A hint's move (two fuses swapping, a gemstone gliding) locks the next press until it ends.
              Game.WaitSeconds(1.5);
            }
            return Done.Holds(Game) ? std::string() : "still not " + Done.Text;
          }};
}

Action Wait(double Seconds) {
  std::ostringstream Text;
  Text << "wait " << Seconds << " s";
  return {Text.str(), [Seconds](Player& Game) {
            Game.WaitSeconds(Seconds);
            return std::string();
          }};
}

Action WaitForScene(int SceneNum) {
  return {"wait for scene " + std::to_string(SceneNum),
          [SceneNum](Player& Game) { return Game.WaitUntilScene(SceneNum); }};
}

Action SkipCinematic() {
  return {"skip the cinematic", [](Player& Game) { return Game.SkipTheCinematic(); }};
}

Action WatchCinematic() {
  return {"watch the cinematic", [](Player& Game) { return Game.WatchTheCinematic(); }};
}

Action RestartFromSaveFiles() {
  return {"restart from the save files", [](Player& Game) { return Game.RestartFromSaves(); }};
}

Action ResizeWindow(int Width, int Height) {
  return {"the window resized to " + std::to_string(Width) + " by " + std::to_string(Height),
          [=](Player& Game) {
            platform::Window::SetSize({Width, Height});
            // Gives the running level some frames at the new size before the next step measures
            // its components.
            Game.WaitSeconds(WindowFadeWait);
            return std::string();
          }};
}

Action KeepSaveFolder(const std::string& Name) {
  return {"keep the save folder as " + Name, [Name](Player& Game) { return Game.KeepSaves(Name); }};
}

Action RestoreSaveFolder(const std::string& Name) {
  return {"restore the save folder " + Name, [Name](Player& Game) { return Game.RestoreSaves(Name); }};
}

// Being loaded is not enough: the scene must also take taps, as a scene still being entered may
// not. WaitUntilScene uses the same rule, so waiting for a scene and checking for it agree.
Check InScene(int SceneNum) {
  return {"in scene " + std::to_string(SceneNum), [SceneNum](const Player& Game) {
            const BaseGameScene* Scene = Game.CurrentScene();
            return Scene != nullptr && Scene->SceneNum == SceneNum && Scene->bCanInteractWithTapComponents;
          }};
}

Check Holds(const std::string& ItemName) {
  return {"holds " + ItemName, [ItemName](const Player& Game) {
            // Without an inventory HeldItems is empty, so this check fails there.
            const std::vector<std::string> Items = Game.HeldItems();
            return std::find(Items.begin(), Items.end(), ItemName) != Items.end();
          }};
}

// Also holds where there is no inventory at all, such as on the home menu, so it does not by
// itself show that a level is running.
Check Lacks(const std::string& ItemName) {
  return {"lacks " + ItemName, [ItemName](const Player& Game) {
            const std::vector<std::string> Items = Game.HeldItems();
            return std::find(Items.begin(), Items.end(), ItemName) == Items.end();
          }};
}

// Both lists are sorted, so order does not matter but repeats do: two of an item do not match one.
// An empty list asks for an empty inventory. The text is made before sorting and shows the names
// as the table wrote them.
Check HoldsOnly(std::vector<std::string> ItemNames) {
  std::string Text = "holds only";
  for (const std::string& Item : ItemNames) Text += " " + Item;
  std::sort(ItemNames.begin(), ItemNames.end());
  return {Text, [ItemNames](const Player& Game) {
            std::vector<std::string> Items = Game.HeldItems();
            std::sort(Items.begin(), Items.end());
            return Items == ItemNames;
          }};
}

// Asks the running level's store, so it tells what the game holds now; OnDisk asks a separate
// manager. It fails while no level has a store.
Check MainIs(const std::string& Key, const platform::Variant& Value) {
  return {"main \"" + Key + "\" is " + Value.ToDisplayString(), [Key, Value](const Player& Game) {
            const InventoryManager* Store = Game.Store();
            return Store != nullptr && Store->GetValueFromMain(Key) == Value;
          }};
}

// Builds a new InventoryManager at each poll instead of using the level's, so a value changed just
// in the running store does not satisfy it. It needs no running level.
Check OnDisk(const std::string& Key, const platform::Variant& Value) {
  return {"\"" + Key + "\" on disk is " + Value.ToDisplayString(), [Key, Value](const Player&) {
            const InventoryManager Saved;
            return Saved.GetValueFromMain(Key) == Value;
          }};
}

Check ConfigOnDisk(const std::string& Key, const platform::Variant& Value) {
  return {"configuration \"" + Key + "\" on disk is " + Value.ToDisplayString(), [Key, Value](const Player&) {
            const InventoryManager Saved;
            return Saved.GetValueFromConfig(Key) == Value;
          }};
}

Check InLevel(const std::string& LevelName) {
  return {"in level " + LevelName, [LevelName](const Player& Game) {
            return Game.CurrentLevelName() == LevelName;
          }};
}

// A missing scene or picture fails the check, so "shut" means the picture exists and has faded out
// completely, not that it could not be found.
Check CloseUpShut() {
  return {"the close-up shut", [](const Player& Game) {
            const BaseGameScene* Scene = Game.CurrentScene();
            const BaseComponent* Picture = Scene != nullptr ? Scene->GetComponentByName("storyelementbase") : nullptr;
            return Picture != nullptr && Picture->GetComponentAlpha() <= 0.0;
          }};
}

// An empty key asks for the objective window to be hidden, while any other key needs it shown with
// that title. Both need the window to exist, so "no objective" fails outside a level.
Check ObjectiveIs(const std::string& TitleKey) {
  return {TitleKey.empty() ? "no objective" : "the objective " + TitleKey, [TitleKey](const Player& Game) {
            const InGameUIManager* UI = Game.Interface();
            const ObjectiveUI* Window = UI != nullptr ? UI->ObjectiveUINode.Get() : nullptr;
            if (Window == nullptr) return false;
            return TitleKey.empty() ? Window->bIsObjectiveUIHidden
                                    : !Window->bIsObjectiveUIHidden && Window->TitleText == TitleKey;
          }};
}

// The player

void Player::SetUp() {
  HeadlessTest::SetUp();
  // No asset tree but the interface's stand-in pictures and the cinematics' clips: fonts, scene
  // pictures and, unless a tree is named to take them from, sounds are missing.
  const std::string AssetRoot = DataFolder() + "-assets";
  // The name is the data folder's with a suffix, which puts the assets beside the save files:
  // RestoreSaves empties the data folder, and KeepSaves copies it, without touching them.
  fs::create_directories(fs::path(AssetRoot) / InterfaceFolder);
  WriteCinematicClips(AssetRoot);
  // An unset variable and an empty one both mean playing without sounds, and ReportMissingSounds
  // then reports nothing.
  if (const char* SoundTree = std::getenv(SoundTreeVariable); SoundTree != nullptr && *SoundTree != '\0') {
    std::error_code Error;
    // The target is made absolute because a relative link is resolved from the folder the link
    // lies in, not from the working directory the variable was written for.
    fs::create_directory_symlink(fs::absolute(fs::path(SoundTree) / "Audio"), fs::path(AssetRoot) / "Audio", Error);
    ASSERT_FALSE(Error) << "cannot use the sounds of " << SoundTree << ": " << Error.message();
    bPlaysWithSounds = true;
  }
  platform::AssetTree::SetRootForTests(AssetRoot);
  // The observer has to be in place before StartTree, as pictures are written in answer to the
  // game's own lookups. It holds its own copy of the root path, since this function's variable is
  // gone by then.
  platform::AssetTree::SetLookupObserver(
      [AssetRoot](std::string_view AssetPath) { WriteInterfacePictureIfMissing(AssetRoot, AssetPath); });
  platform::AudioSystem::SetBackend(nullptr);
  platform::SystemInfo::ResetForTests();
  // A fixed seed makes whatever is drawn from the global generator repeat from run to run, so that
  // a table can rely on it.
  platform::Random::SeedGlobal(20260301);
  platform::Window::SetSize({WindowWidth, WindowHeight});
  // Levels and scene scripts are registered before StartTree asks for the first level by its name.
  RegisterAllLevels();
  RegisterAllSceneScripts();
  StartTree();
}

void Player::TearDown() {
  // Reads the captured log before the base class takes the test environment down.
  ReportMissingSounds();
  HeadlessTest::TearDown();
  std::error_code Ignored;
  for (const auto& [Name, Folder] : KeptFolders) fs::remove_all(Folder, Ignored);
  platform::AudioSystem::SetBackend(nullptr);
  // Has to go before the folder is removed: a later lookup of an interface picture would create
  // the folder again.
  platform::AssetTree::SetLookupObserver(nullptr);
  platform::AssetTree::SetRootForTests("");
  // The "Audio" entry may be a link to a sound tree outside; remove_all deletes the link itself
  // and does not follow it.
  fs::remove_all(DataFolder() + "-assets", Ignored);
}

// Needed once for each new tree, in SetUp and after every ReplaceTree, since the audio system is
// attached to one particular tree. It returns void because ASSERT_TRUE leaves the function with a
// plain return.
void Player::StartTree() {
  platform::AudioSystem::AttachTo(Tree());
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::CompanyLogo));
}

// Steps are numbered from 1 in failures. The first failure ends the table, because the later steps
// build on the state this one should have left.
void Player::Play(const std::string& TableName, const Walkthrough& Steps) {
  for (size_t Index = 0; Index < Steps.size(); ++Index) {
    const Step& Row = Steps[Index];
    std::ostringstream Where;
    Where << TableName << ", step " << Index + 1 << " (";
    if (Row.Scene != AnyScene) Where << "scene " << Row.Scene << ": ";
    Where << Row.Do.Text << ")";
    // This test does not wait. When a step changes the scene, its own checks have to wait for the
    // arrival, or the next step starts too early and fails here.
    if (Row.Scene != AnyScene && CurrentSceneNum() != Row.Scene) {
      ADD_FAILURE() << Where.str() << ": the step starts in scene " << Row.Scene << "\n" << DescribeScreen();
      return;
    }
    if (const std::string Problem = Row.Do.Run(*this); !Problem.empty()) {
      ADD_FAILURE() << Where.str() << ": " << Problem << "\n" << DescribeScreen();
      return;
    }
    // Lets the game run a frame after the action before the first check looks, so that a check is
    // less likely to see the state from before the input.
    StepFrames(1);
    for (const Check& Then : Row.Then) {
      // The checks are waited for one after another, each with the full CheckTimeout. One that has
      // passed is not looked at again while the later ones wait.
      if (!StepUntil([&] { return Then.Holds(*this); }, CheckTimeout)) {
        ADD_FAILURE() << Where.str() << ": \"" << Then.Text << "\" did not follow within " << CheckTimeout
                      << " s\n"
                      << DescribeScreen();
        return;
      }
    }
  }
}

// Time is the game's, counted in fixed steps, not the clock's. The condition is tested before each
// step and once after the last, so a condition already true costs no frame. With Timeout 1.0 and
// Delta 0.25 it steps at 0, 0.25, 0.5, 0.75 and 1.0, five frames, before the last test.
bool Player::StepUntil(const std::function<bool()>& Condition, double Timeout, double Delta) {
  for (double Waited = 0.0; Waited <= Timeout; Waited += Delta) {
    if (Condition()) return true;
    Loop().StepFixed(Delta);
  }
  return Condition();
}

// Levels and the home menu

BaseLevel* Player::Level() const { return dynamic_cast<BaseLevel*>(Tree().GetLevel()); }

const std::string& Player::CurrentLevelName() const { return Tree().GetLevelName(); }

// Null outside levels derived from BaseLevel and in those without the in-game interface, so
// callers test it before use. The pointer is borrowed and can go stale once frames are stepped or
// the level changes.
InGameUIManager* Player::Interface() const {
  const BaseLevel* Current = Level();
  return Current != nullptr ? Current->InGameUIManagerNode.Get() : nullptr;
}

BaseGameScene* Player::CurrentScene() const {
  const BaseLevel* Current = Level();
  const SceneManager* Scenes = Current != nullptr ? Current->SceneManagerNode.Get() : nullptr;
  return Scenes != nullptr ? Scenes->GetCurrentLoadedScene() : nullptr;
}

int Player::CurrentSceneNum() const {
  const BaseGameScene* Scene = CurrentScene();
  // -1 stands for no scene, so it does not match a step that names a real one.
  return Scene != nullptr ? Scene->SceneNum : -1;
}

InventoryManager* Player::Store() const {
  const BaseLevel* Current = Level();
  return Current != nullptr ? Current->InventoryManagerNode.Get() : nullptr;
}

// Lists what is held by inventory index, including items scrolled out of view. FindItemSlot, by
// contrast, sees just what the slots show now.
std::vector<std::string> Player::HeldItems() const {
  std::vector<std::string> Items;
  const InGameUIManager* UI = Interface();
  const InventoryUI* Inventory = UI != nullptr ? UI->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) return Items;
  for (int Index = 0; Index < Inventory->NumberOfItems; ++Index) Items.push_back(Inventory->GetItemNameAtIndex(Index));
  return Items;
}

std::string Player::StartFromLogoToHome() {
  // Taps nothing: the logo level has to lead to the home menu by itself. The level's name alone
  // would come too early, as the first button may not take presses yet.
  const bool bAtHome = StepUntil(
      [this] {
        return Tree().GetLevelName() == LevelNames::Home && WhyNotUsable("MainButtonTapRect0").empty();
      },
      ActionTimeout);
  return bAtHome ? "" : "the home menu's first button never took presses";
}

// Expects the first button to open the page with the Go button, where ContinueGame expects the
// same button to lead into a scene. It is satisfied by a scene or by the interface alone, so it
// may return before a scene can be played.
std::string Player::StartNewGame() {
  if (std::string Problem = StartFromLogoToHome(); !Problem.empty()) return Problem;
  if (std::string Problem = TapComponent("MainButtonTapRect0"); !Problem.empty()) return Problem;
  if (std::string Problem = TapComponent("StartButtonGoTapRect"); !Problem.empty()) return Problem;
  const bool bInGame = StepUntil([this] { return CurrentScene() != nullptr || Interface() != nullptr; }, ActionTimeout);
  return bInGame ? "" : "Go never led into the game";
}

// Waits until the scene takes taps, not just until it is loaded, so the next step can act at once.
std::string Player::ContinueGame() {
  if (std::string Problem = StartFromLogoToHome(); !Problem.empty()) return Problem;
  if (std::string Problem = TapComponent("MainButtonTapRect0"); !Problem.empty()) return Problem;
  const bool bInGame = StepUntil(
      [this] {
        const BaseGameScene* Scene = CurrentScene();
        return Scene != nullptr && Scene->bCanInteractWithTapComponents;
      },
      ActionTimeout);
  return bInGame ? "" : "Continue never led into a scene that takes taps";
}

// The save folder is left as it is: the new tree has to find its way from whatever the game had
// written by now.
std::string Player::RestartFromSaves() {
  ReplaceTree();
  return StartAgainAndContinue();
}

void Player::ReportMissingSounds() {
  if (!bPlaysWithSounds) return;
  for (const std::string& Line : platform::Log::Captured()) {
    // insert tells whether the line is new, so a sound missing many times fails the test once,
    // even across restarts.
    if (Line.find(MissingSound) != std::string::npos && MissingSounds.insert(Line).second) {
      ADD_FAILURE() << "the route asked for a sound the tree lacks: " << Line;
    }
  }
}

// The caller has already replaced the tree. Missing sounds are reported first because clearing the
// log would lose them. After the clearing, the log lines shown with a failure belong to the new
// run.
std::string Player::StartAgainAndContinue() {
  ReportMissingSounds();
  platform::Log::ClearCaptured();
  StartTree();
  return ContinueGame();
}

std::string Player::KeepSaves(const std::string& Name) {
  const std::string Copy = DataFolder() + "-kept-" + Name;
  std::error_code Error;
  // Removes an earlier copy of the same name, whose leftover files would otherwise mix with the
  // new ones.
  fs::remove_all(Copy, Error);
  fs::copy(DataFolder(), Copy, fs::copy_options::recursive, Error);
  if (Error) return "the save folder could not be copied: " + Error.message();
  // Entered after the copy succeeded, so RestoreSaves finds complete copies here. TearDown also
  // uses this list to delete the folders.
  KeptFolders[Name] = Copy;
  return "";
}

std::string Player::RestoreSaves(const std::string& Name) {
  // Looked up before the tree is replaced, so an unknown name leaves the running game untouched.
  const auto Kept = KeptFolders.find(Name);
  if (Kept == KeptFolders.end()) return "no save folder was kept as " + Name;
  // The game closes first, so that nothing of it writes into the restored files.
  ReplaceTree();
  std::error_code Error;
  // Empties the folder but keeps the folder itself. Without this, files saved since the copy was
  // made would survive the restoring.
  for (const fs::directory_entry& Entry : fs::directory_iterator(DataFolder(), Error)) fs::remove_all(Entry, Error);
  // Copies rather than moves, so the same kept folder can be restored again.
  fs::copy(Kept->second, DataFolder(), fs::copy_options::recursive, Error);
  if (Error) return "the save folder could not be restored: " + Error.message();
  return StartAgainAndContinue();
}

// Finding what is on screen

std::vector<Base2D*> Player::ShownScreens() const {
  // The order matters: Find takes the first screen that has the name, so whatever lies on top has
  // to be listed first. Null and hidden screens may be added freely, as the last step drops them.
  std::vector<Base2D*> Screens;
  const BaseLevel* Current = Level();
  if (const auto* Home = dynamic_cast<const HomeScreenLevel*>(Current)) {
    if (const HomeScreenManager* Manager = Home->HomeScreenManagerNode.Get()) {
      if (const HomeScreenUI* Menu = Manager->HomeScreenUINode.Get()) {
        // The menu's prompts lie above its pages.
        for (Base2D* Prompt : {AsScreen(Menu->RequestReviewNode), AsScreen(Menu->ChinesePromptNode),
                               AsScreen(Menu->ResetPromptUINode)}) {
          Screens.push_back(Prompt);
        }
      }
      Screens.push_back(AsScreen(Manager->HomeScreenUINode));
    }
  }
  if (const auto* Credits = dynamic_cast<const CreditsLevel*>(Current)) {
    if (const CreditsManager* Manager = Credits->CreditsManagerNode.Get()) {
      Screens.push_back(AsScreen(Manager->CreditsSceneNode));
    }
  }
  const InGameUIManager* UI = Interface();
  if (UI != nullptr) {
    // Windows and prompts above the scene first: they take the taps where they lie.
    for (Base2D* Screen : {AsScreen(UI->PromptTooltipUINode), AsScreen(UI->PromptPuzzleSkipUINode),
                           AsScreen(UI->HintUINode), AsScreen(UI->CombineUINode), AsScreen(UI->CinematicUINode),
                           AsScreen(UI->AlbumUINode), AsScreen(UI->ObjectiveUINode), AsScreen(UI->CameraUINode)}) {
      Screens.push_back(Screen);
    }
  }
  // Null when no scene is loaded.
  Screens.push_back(CurrentScene());
  if (UI != nullptr) {
    Screens.push_back(AsScreen(UI->IconUINode));
    Screens.push_back(AsScreen(UI->InventoryUINode));
  }
  // Null is tested first, which keeps IsVisibleInTree from being called on a missing screen.
  std::erase_if(Screens, [](const Base2D* Screen) { return Screen == nullptr || !Screen->IsVisibleInTree(); });
  return Screens;
}

// When two shown screens share a component name, the front one wins, even if its component is
// hidden. The pointers are borrowed, so callers search again after stepping frames rather than
// keep them. Nothing found gives a null Component.
Player::Target Player::Find(const std::string& ComponentID) const {
  for (Base2D* Screen : ShownScreens()) {
    if (BaseComponent* Component = Screen->GetComponentByName(ComponentID)) return {Screen, Component};
  }
  return {};
}

// Returns the first reason a press would be refused, or an empty string when the component can be
// used. It changes nothing and steps no frame, so it can be polled every frame and its last answer
// put into the failure message.
std::string Player::WhyNotUsable(const std::string& ComponentID) const {
  const Target Found = Find(ComponentID);
  if (Found.Component == nullptr) return ComponentID + " is on no shown screen";
  if (!Found.Component->IsVisibleInTree()) return ComponentID + " is hidden";
  if (Found.Component->bLockInteraction || Found.Component->bDisableInteraction) return ComponentID + " is locked";
  if (!Found.Screen->bCanInteractWithTapComponents) return ComponentID + "'s screen takes no taps";
  // A player waits for a window or prompt to finish its fade before pressing in it.
  if (const auto* Prompt = dynamic_cast<const PromptUI*>(Found.Screen); Prompt != nullptr && Prompt->bIsPromptFading) {
    return ComponentID + "'s prompt is fading";
  }
  if (const auto* Popup = dynamic_cast<const BaseInGameUIPopupScene*>(Found.Screen);
      Popup != nullptr && Popup->bIsAnimatingWindow) {
    return ComponentID + "'s window is fading";
  }
  const Vector4QVL Box = Found.Component->GetComponentDimension();
  // X and Y are the near edges and Z and W the far ones. Less than one pixel either way leaves
  // nothing to aim at.
  if (Box.Z - Box.X < 1.0 || Box.W - Box.Y < 1.0) return ComponentID + " has no size on screen";
  const Vec2 Centre = Box.GetCenter();
  const Vec2 Window = platform::Window::GetSize();
  // The centre alone is tested, so a component that reaches partly off the window still counts as
  // usable.
  if (Centre.x < 0.0 || Centre.y < 0.0 || Centre.x > Window.x || Centre.y > Window.y) {
    std::ostringstream Text;
    Text << ComponentID << " lies off the window, at (" << Box.X << ", " << Box.Y << ", " << Box.Z << ", " << Box.W
         << ")";
    return Text.str();
  }
  // The scene's hotspots and the icons (back arrow, home, camera) are refused while scenes
  // change, a scene holds them or runs a sequence of its own; a player waits for it to settle.
  const InGameUIManager* UI = Interface();
  // Windows, prompts and the inventory are exempt. Found.Screen is not null here, so a match with
  // the current scene also means that the level and its scene manager exist.
  const bool bNeedsSettledScene =
      Found.Screen == CurrentScene() || (UI != nullptr && Found.Screen == AsScreen(UI->IconUINode));
  if (bNeedsSettledScene && Level()->SceneManagerNode->IsTransitioning()) {
    return ComponentID + " waits for the scene transition";
  }
  if (bNeedsSettledScene && CurrentScene() != nullptr && CurrentScene()->bManuallyLockScene) {
    return ComponentID + " waits for the scene's own sequence";
  }
  return "";
}

// Asks once more for the reason after the time has run out, so the message names what blocked the
// component at the end, not at the start.
std::string Player::WaitUntilUsable(const std::string& ComponentID, double Timeout) {
  if (StepUntil([&] { return WhyNotUsable(ComponentID).empty(); }, Timeout)) return "";
  std::ostringstream Problem;
  Problem << "after " << Timeout << " s: " << WhyNotUsable(ComponentID);
  return Problem.str();
}

std::string Player::DescribeScreen() const {
  std::ostringstream Text;
  Text << "  level: " << CurrentLevelName() << "\n";
  if (const BaseGameScene* Scene = CurrentScene()) {
    Text << "  scene: " << Scene->SceneNum << " (" << Scene->GetName() << ")"
         << (Scene->bCanInteractWithTapComponents ? "" : ", takes no taps")
         << (Scene->bManuallyLockScene ? ", locked by itself" : "")
         << (Level()->SceneManagerNode->IsTransitioning() ? ", transitions refused" : "") << "\n";
  }
  Text << "  shown screens:";
  for (const Base2D* Screen : ShownScreens()) Text << " " << Screen->GetName();
  Text << "\n";
  if (const InGameUIManager* UI = Interface()) {
    if (const LabelUI* Label = UI->LabelUINode.Get(); Label != nullptr && Label->MainLabelText) {
      Text << "  message line: \"" << Label->MainLabelText->GetText() << "\"\n";
    }
    Text << "  held:";
    for (const std::string& Item : HeldItems()) Text << " " << Item;
    Text << "\n";
  }
  const std::vector<std::string>& Lines = platform::Log::Captured();
  // Compares before subtracting, as the sizes are unsigned and would wrap with a short log. Of 30
  // lines the last 12 start at index 18; of 5 lines all are shown.
  const size_t First = Lines.size() > RecentLogLines ? Lines.size() - RecentLogLines : 0;
  Text << "  last log lines:\n";
  for (size_t Index = First; Index < Lines.size(); ++Index) Text << "    " << Lines[Index] << "\n";
  return Text.str();
}

// Input

std::vector<Vector4QVL> Player::InterfaceButtonBoxes() const {
  // These are the areas TapPoint avoids. Hidden, locked and disabled buttons are left out, so a
  // hotspot beneath them may be tapped there.
  std::vector<Vector4QVL> Boxes;
  const InGameUIManager* UI = Interface();
  if (UI == nullptr) return Boxes;
  for (const Base2D* Screen : {AsScreen(UI->IconUINode), AsScreen(UI->InventoryUINode)}) {
    if (Screen == nullptr || !Screen->IsVisibleInTree()) continue;
    for (const auto& [ID, Component] : Screen->Components) {
      const BaseComponent* Button = Component.Get();
      const bool bIsButton = dynamic_cast<const ButtonRectComponent*>(Button) != nullptr ||
                             dynamic_cast<const ButtonRectTextureComponent*>(Button) != nullptr;
      if (bIsButton && Button->IsVisibleInTree() && !Button->bLockInteraction && !Button->bDisableInteraction) {
        Boxes.push_back(Button->GetComponentDimension());
      }
    }
  }
  return Boxes;
}

Vec2 Player::TapPoint(const std::string& ComponentID, Vec2 Fraction) const {
  // The component must be known to be on a shown screen, as the result is used without a test;
  // callers make sure of it with WaitUntilUsable or Find.
  const Target Found = Find(ComponentID);
  const Vector4QVL Box = Found.Component->GetComponentDimension();
  // A box from (100, 200) to (300, 260) with fraction (0.5, 0.25) gives the point (200, 215).
  const Vec2 Aimed{Box.X + (Box.Z - Box.X) * Fraction.x, Box.Y + (Box.W - Box.Y) * Fraction.y};
  if (Found.Screen != CurrentScene()) return Aimed;
  // A scene's hotspot can reach under the inventory strip or an icon, which would take the tap:
  // a player taps the part that shows, nearest to where they aimed.
  const std::vector<Vector4QVL> Covers = InterfaceButtonBoxes();
  const auto IsCovered = [&Covers](Vec2 Point) {
    return std::any_of(Covers.begin(), Covers.end(), [Point](const Vector4QVL& Cover) {
      return Point.x >= Cover.X && Point.x <= Cover.Z && Point.y >= Cover.Y && Point.y <= Cover.W;
    });
  };
  Vec2 Best = Aimed;
  // Negative means that no uncovered point has been found yet, so the first one is taken whatever
  // its distance.
  double BestDistance = -1.0;
  constexpr int Grid = 16;
  // Tries the 15 by 15 inner points of a 16 by 16 grid and leaves out the edges. In a box 160 wide
  // from 0 the columns lie at 10, 20 and so on to 150.
  for (int Row = 1; Row < Grid; ++Row) {
    for (int Column = 1; Column < Grid; ++Column) {
      const Vec2 Point{Box.X + (Box.Z - Box.X) * Column / Grid, Box.Y + (Box.W - Box.Y) * Row / Grid};
      const double Distance = Point.DistanceTo(Aimed);
      if (!IsCovered(Point) && (BestDistance < 0.0 || Distance < BestDistance)) {
        Best = Point;
        BestDistance = Distance;
      }
    }
  }
  // An uncovered aim is used exactly, not moved to the grid. If every grid point is covered too,
  // Best is still the aim.
  return IsCovered(Aimed) ? Best : Aimed;
}

// The point is worked out after the wait, because the component may have moved or appeared
// meanwhile. Success means that the press was sent; whether the game answered is for the step's
// checks to show.
std::string Player::TapComponent(const std::string& ComponentID, Vec2 Fraction) {
  if (std::string Problem = WaitUntilUsable(ComponentID); !Problem.empty()) return Problem;
  Tap(TapPoint(ComponentID, Fraction));
  return "";
}

std::string Player::DragBetween(const std::string& FromID, const std::string& ToID, Vec2 ToFraction) {
  if (std::string Problem = WaitUntilUsable(FromID); !Problem.empty()) return Problem;
  // Unlike the start, the target is neither waited for nor asked whether it takes presses; it just
  // has to be on a shown screen.
  const Target To = Find(ToID);
  if (To.Component == nullptr) return ToID + " is on no shown screen";
  Drag(TapPoint(FromID, {0.5, 0.5}), TapPoint(ToID, ToFraction), DragMoves);
  return "";
}

std::string Player::DragOffset(const std::string& ComponentID, Vec2 ScreenFraction) {
  if (std::string Problem = WaitUntilUsable(ComponentID); !Problem.empty()) return Problem;
  const Base2D* Screen = Find(ComponentID).Screen;
  const Vec2 From = TapPoint(ComponentID, {0.5, 0.5});
  // The component's own screen turns the fraction into a distance, so the same table works at
  // another window size.
  Drag(From,
       From + Vec2{Screen->GetAbsWidthForRelWidth(ScreenFraction.x), Screen->GetAbsHeightForRelHeight(ScreenFraction.y)},
       DragMoves);
  return "";
}

// Returns a place on the visible strip from 0 to InventorySize - 1, not an index into the held
// items. -1 means not shown at the moment, which covers both scrolled away and not held; ShowItem
// tells these apart.
int Player::FindItemSlot(const std::string& ItemName) const {
  const InGameUIManager* UI = Interface();
  const InventoryUI* Inventory = UI != nullptr ? UI->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) return -1;
  for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
    const int Index = Inventory->ConvertToGlobalInventoryIndex(Slot);
    if (Index >= 0 && Inventory->GetItemNameAtIndex(Index) == ItemName) return Slot;
  }
  return -1;
}

std::string Player::ShowItem(const std::string& ItemName) {
  const std::vector<std::string> Items = HeldItems();
  if (std::find(Items.begin(), Items.end(), ItemName) == Items.end()) return ItemName + " is not held";
  // Scrolls one way as far as it goes, then the other, as a player looking for it does.
  for (const char* Arrow : {"InventoryArrowDown", "InventoryArrowUp"}) {
    // Tests the slot first, so an item already shown causes no scrolling. The count limits each
    // direction to one press more than there are items, which ends the search even if an arrow
    // stays usable.
    for (size_t Scrolls = 0; Scrolls <= Items.size() && FindItemSlot(ItemName) < 0; ++Scrolls) {
      // An arrow that cannot be pressed now is taken as the end of that direction, so there is no
      // waiting for it.
      if (!WhyNotUsable(Arrow).empty()) break;
      TapComponent(Arrow);
      StepSeconds(WindowFadeWait);
    }
  }
  return FindItemSlot(ItemName) >= 0 ? "" : ItemName + " never showed in the inventory";
}

std::string Player::DropItem(const std::string& ItemName, const std::string& TargetID, Vec2 ToFraction) {
  if (std::string Problem = ShowItem(ItemName); !Problem.empty()) return Problem;
  // The slot is read after ShowItem, since scrolling changes which slot shows the item.
  const std::string SlotID = "ItemButton_" + std::to_string(FindItemSlot(ItemName));
  // DragBetween does not wait for its target, so it is done here: an item is dropped on something
  // that can be used.
  if (std::string Problem = WaitUntilUsable(TargetID); !Problem.empty()) return Problem;
  return DragBetween(SlotID, TargetID, ToFraction);
}

std::string Player::SelectItem(const std::string& ItemName) {
  // Once this succeeds, the interface and its inventory are known to exist, which is why they are
  // used below without a test.
  if (std::string Problem = ShowItem(ItemName); !Problem.empty()) return Problem;
  // A tap on the item already picked would put it down again; the player sees it highlighted.
  const InventoryUI* Inventory = Interface()->InventoryUINode.Get();
  if (Inventory->GetSelectedItemString() == ItemName) return "";
  return TapComponent("ItemButton_" + std::to_string(FindItemSlot(ItemName)));
}

std::string Player::CombineItems(const std::string& FirstItem, const std::string& SecondItem) {
  const CombineUI* Window = Interface() != nullptr ? Interface()->CombineUINode.Get() : nullptr;
  if (Window == nullptr) return "there is no combine window";
  if (std::string Problem = TapComponent("CombineButton"); !Problem.empty()) return Problem;
  // Both flags are needed: the window can count as open while it is still fading in.
  if (!StepUntil([Window] { return Window->bIsWindowOpen && !Window->bIsAnimatingWindow; }, CheckTimeout)) {
    return "the combine window did not open";
  }
  // Each item is shown and its slot looked up in its own turn, because scrolling to the second can
  // move the first to another slot.
  for (const std::string& Item : {FirstItem, SecondItem}) {
    if (std::string Problem = ShowItem(Item); !Problem.empty()) return Problem;
    if (std::string Problem = TapComponent("ItemButton_" + std::to_string(FindItemSlot(Item))); !Problem.empty()) {
      return Problem;
    }
    StepSeconds(WindowFadeWait);
  }
  if (std::string Problem = TapComponent("HammerImage"); !Problem.empty()) return Problem;
  const InventoryUI* Inventory = Interface()->InventoryUINode.Get();
  // The result flies into the inventory, which stays locked until it lands.
  if (!StepUntil([&] { return !Window->bIsAnimatingWindow && !Inventory->IsInventoryLocked(); }, CheckTimeout)) {
    return "the combined item never arrived";
  }
  // The same button that opened the window shuts it. Leaving it open would put it above the scene
  // for the steps that follow.
  if (std::string Problem = TapComponent("CombineButton"); !Problem.empty()) return Problem;
  if (!StepUntil([Window] { return !Window->bIsWindowOpen && !Window->bIsAnimatingWindow; }, CheckTimeout)) {
    return "the combine window did not close";
  }
  return "";
}

// The hint button leads either to the puzzle skip prompt, where a single press is enough, or to
// the hint window with its pictures. The wait after the tap gives whichever comes time to show
// before it is looked for.
std::string Player::TakeHint() {
  if (std::string Problem = TapComponent("HintButton"); !Problem.empty()) return Problem;
  StepSeconds(WindowFadeWait);
  const InGameUIManager* UI = Interface();
  if (const PromptPuzzleSkipUI* Prompt = UI->PromptPuzzleSkipUINode.Get(); Prompt != nullptr && Prompt->IsVisible()) {
    return TapComponent("PromptButton1");
  }
  const HintUI* Window = UI->HintUINode.Get();
  // Through the pictures to the last one, whose right (or only) button solves.
  for (int Picture = 0; Window != nullptr && Window->bIsWindowOpen && Picture < Window->NumberOfHints; ++Picture) {
    // Asked without waiting: the middle button is used when it can be pressed now, and otherwise
    // the right one, for which TapComponent then waits.
    const char* Button = WhyNotUsable("MiddleButton").empty() ? "MiddleButton" : "RightButton";
    if (std::string Problem = TapComponent(Button); !Problem.empty()) return Problem;
    StepSeconds(WindowFadeWait);
  }
  if (Window != nullptr && Window->bIsWindowOpen) return "the hint window stayed open after its last picture";
  return "";
}

// Cinematics

std::string Player::SkipTheCinematic() {
  const CinematicUI* Screen = Interface() != nullptr ? Interface()->CinematicUINode.Get() : nullptr;
  if (Screen == nullptr) return "there is no cinematic screen";
  // The film has to be faded in as well as playing before the taps begin; watching it needs no
  // more than playing.
  if (!StepUntil([Screen] { return Screen->bIsPlayingCinematic && Screen->bCinematicIsFadedIn; }, ActionTimeout)) {
    return "no cinematic started";
  }
  // Skipping takes two taps: one on the film, then one on the skip button, which TapComponent
  // waits for until it can be pressed.
  if (std::string Problem = TapComponent("TapOnCinematicBackground"); !Problem.empty()) return Problem;
  return TapComponent("TapOnSkip");
}

std::string Player::WatchTheCinematic() {
  const CinematicUI* Screen = Interface() != nullptr ? Interface()->CinematicUINode.Get() : nullptr;
  if (Screen == nullptr) return "there is no cinematic screen";
  if (!StepUntil([Screen] { return Screen->bIsPlayingCinematic; }, ActionTimeout)) return "no cinematic started";
  // Nothing to do while it plays: the longest frames the loop allows.
  const bool bEnded = StepUntil(
      [this] {
        // Fetched anew each frame instead of using Screen, because the level may change when the
        // film ends and take its screen along. An interface that is gone counts as ended.
        const InGameUIManager* UI = Interface();
        return UI == nullptr || UI->CinematicUINode.Get() == nullptr || !UI->CinematicUINode->bIsPlayingCinematic;
      },
      600.0, platform::FrameLoop::MaxFrameDelta);
  return bEnded ? "" : "the cinematic did not end within 10 minutes";
}

std::string Player::WaitUntilScene(int SceneNum, double Timeout) {
  const Check Arrived = InScene(SceneNum);
  // Polls the InScene check, so it returns once the scene both is current and takes taps.
  if (StepUntil([&] { return Arrived.Holds(*this); }, Timeout)) return "";
  return "scene " + std::to_string(SceneNum) + " did not come";
}

}  // namespace playthrough
