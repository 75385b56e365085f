/*
 * Plays the game's opening without a window or sound backend and records where a newcomer clicks
 * and what should follow. A first game goes from the home screen through Start and Go to the first
 * location, declines the tutorial if it is offered, and lists the location's tap buttons. Each
 * button is then tapped in a fresh game that repeats the same opening, and the outcome is sorted
 * into exits and the first remark. Waiting is done by stepping the frame loop, so the times
 * recorded are game time.
 */
#include "tools/NewcomerCheck/NewcomerPath.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"

namespace NewcomerCheck {

namespace {

namespace fs = std::filesystem;

constexpr double FrameTime = 1.0 / 60.0;
constexpr double HomeSettleSeconds = 3.0;
constexpr double PageFadeSeconds = 1.0;
constexpr double MostSecondsToFirstLocation = 60.0;
// One wait serves both outcomes of a tap: when it ends, a remark must be showing or another scene
// must be the current one to be noticed.
constexpr double RemarkSeconds = 0.6;
// The first location opens with remarks of its own and, on a first playthrough, the tutorial's
// question; a newcomer declines it before looking around.
constexpr double MostSecondsToTutorialQuestion = 20.0;
constexpr double QuestionFadeSeconds = 1.0;

// Returns false so that a failing step of a bool function can report and leave in one statement.
bool Fail(const char* Step) {
  std::fprintf(stderr, "newcomer path: %s\n", Step);
  return false;
}

// Boxes hold left, top, right and bottom, not a width and height: {100, 50, 300, 90} has its
// centre at (200, 70).
platform::Vec2 CentreOf(const Vector4QVL& Box) { return {(Box.X + Box.Z) / 2.0, (Box.Y + Box.W) / 2.0}; }

// One newcomer's game from the home screen, in its own user data folder.
class Newcomer {
 public:
  // The user data root belongs to the whole process, so the Newcomer built last decides the
  // folder. Games must therefore follow one another, not overlap.
  explicit Newcomer(const std::string& DataFolder) { platform::UserData::SetRootForTests(DataFolder); }

  // Looked up at every call instead of being kept, since the level changes during play. It is null
  // when no such node exists or it is not a BaseLevel, and the methods below pass that on as null
  // or an empty text.
  BaseLevel* Level() const { return dynamic_cast<BaseLevel*>(Tree.GetRoot()->FindChild("RootNode")); }
  void Step(double Seconds) { Loop.StepSeconds(Seconds, FrameTime); }
  // No frame is stepped here; callers step the loop afterwards to let the click take effect.
  void Click(platform::Vec2 Point) {
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MousePress, Point));
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MouseRelease, Point));
  }

  HomeScreenUI* Home() const {
    const auto* Front = dynamic_cast<const HomeScreenLevel*>(Level());
    return Front != nullptr && Front->HomeScreenManagerNode != nullptr ? Front->HomeScreenManagerNode->HomeScreenUINode.Get()
                                                                       : nullptr;
  }
  BaseGameScene* Location() const {
    BaseLevel* Current = Level();
    return Current != nullptr && Current->SceneManagerNode != nullptr
               ? Current->SceneManagerNode->GetCurrentLoadedScene()
               : nullptr;
  }
  PromptTooltipUI* TutorialQuestion() const {
    BaseLevel* Current = Level();
    return Current != nullptr && Current->InGameUIManagerNode != nullptr
               ? Current->InGameUIManagerNode->PromptTooltipUINode.Get()
               : nullptr;
  }
  std::string Remark() const {
    BaseLevel* Current = Level();
    if (Current == nullptr || Current->InGameUIManagerNode == nullptr) return {};
    const LabelUI* Label = Current->InGameUIManagerNode->LabelUINode.Get();
    // Text on a fully transparent label counts as no remark, because the label can hold text that
    // the player does not see.
    return Label != nullptr && Label->MainLabelText != nullptr && Label->MainLabelText->GetComponentAlpha() > 0.0
               ? Label->MainLabelText->GetText()
               : std::string();
  }

  platform::SceneTree Tree;
  // Built from Tree, so it has to stay declared after it.
  platform::FrameLoop Loop{Tree};
};

std::optional<platform::Vec2> CentreOfButton(const HomeScreenUI* Home, const char* ID) {
  const BaseComponent* Button = Home != nullptr ? Home->GetComponentByName(ID) : nullptr;
  if (Button == nullptr) return std::nullopt;
  return CentreOf(Button->GetComponentDimension());
}

// Start, then Go, as a newcomer clicks them; then the wait until the first location takes taps.
bool PlayToFirstLocation(Newcomer& Player, NewcomerPath& Path) {
  if (!Player.Tree.SetLevelNow(LevelNames::Home)) return Fail("the home screen does not start");
  Player.Step(HomeSettleSeconds);
  const auto Start = CentreOfButton(Player.Home(), "MainButtonTapRect0");
  if (!Start) return Fail("the home screen has no Start button");
  Path.Start = *Start;
  Player.Click(Path.Start);
  Player.Step(PageFadeSeconds);
  // Go is looked up only after the page has had time to fade in, as its position is read from the
  // page then shown.
  const auto Go = CentreOfButton(Player.Home(), "StartButtonGoTapRect");
  if (!Go) return Fail("the start page has no Go button");
  Path.Go = *Go;
  Player.Click(Path.Go);
  for (double Waited = 0.0; Waited < MostSecondsToFirstLocation; Waited += 0.1) {
    Player.Step(0.1);
    const BaseGameScene* Shown = Player.Location();
    // A location counts as reached once it takes taps and its fade-in is complete; a tap sent
    // earlier could be lost.
    if (Shown != nullptr && Shown->bCanInteractWithTapComponents && Shown->GetModulate().a >= 1.0) {
      // Waited still excludes the step just made: success at the first look, with Waited at 0, is
      // recorded as 0.1 seconds. The count starts at the click on Go.
      Path.SecondsToFirstLocation = Waited + 0.1;
      Path.FirstLocation = Shown->SceneNum;
      return true;
    }
  }
  return Fail("the opening cinematic does not give way to a location within a minute");
}

// The tutorial's "no", once its question is fully shown; nullopt when no question comes.
std::optional<platform::Vec2> DeclineTutorial(Newcomer& Player, double* SecondsToQuestion = nullptr) {
  // Counted from the moment the location takes taps. If no question comes, the full twenty seconds
  // of game time pass before the caller goes on.
  for (double Waited = 0.0; Waited < MostSecondsToTutorialQuestion; Waited += 0.1) {
    Player.Step(0.1);
    const PromptTooltipUI* Question = Player.TutorialQuestion();
    const BaseComponent* No = Question != nullptr ? Question->PromptButton2.Get() : nullptr;
    if (No != nullptr && !Question->bIsPromptFading && No->GetComponentAlpha() >= 1.0 && Question->IsVisible()) {
      const platform::Vec2 Point = CentreOf(No->GetComponentDimension());
      if (SecondsToQuestion != nullptr) *SecondsToQuestion = Waited + 0.1;
      Player.Click(Point);
      Player.Step(QuestionFadeSeconds);
      return Point;
    }
  }
  return std::nullopt;
}

// The boxes are copied out because they are used after the game they came from has ended.
// Components of other kinds fail the cast and are skipped.
std::vector<Vector4QVL> TapButtonsOf(const BaseGameScene& Scene) {
  std::vector<Vector4QVL> Buttons;
  for (const auto& [ID, Component] : Scene.Components) {
    if (const auto* Button = dynamic_cast<const ButtonRectTapComponent*>(Component.Get())) {
      Buttons.push_back(Button->GetComponentDimension());
    }
  }
  return Buttons;
}

}  // namespace

std::optional<NewcomerPath> PlayNewcomerPath(const std::string& TreeFolder, int WindowWidth, int WindowHeight) {
  // The settings down to the scene scripts are process-wide and must be in place before the first
  // Newcomer starts a level. Silencing the log keeps standard output for the path that the caller
  // prints.
  platform::Log::SetEchoToStdout(false);
  platform::Clock::UseFakeClock(true);
  platform::AssetTree::SetRootForTests(TreeFolder);
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetSize({WindowWidth, WindowHeight});
  RegisterAllLevels();
  RegisterAllSceneScripts();
  const fs::path Scratch = fs::temp_directory_path() / ("newcomer-path-" + std::to_string(::getpid()));

  NewcomerPath Path;
  std::vector<Vector4QVL> Candidates;
  {
    // The inner block ends this game before the trials begin; its folder name cannot clash with
    // theirs, which are numbers.
    Newcomer First((Scratch / "first").string());
    platform::AudioSystem::AttachTo(First.Tree);
    if (!PlayToFirstLocation(First, Path)) return std::nullopt;
    Path.DeclineTutorial = DeclineTutorial(First, &Path.SecondsToTutorialQuestion);
    Candidates = TapButtonsOf(*First.Location());
  }
  // Each hotspot is tried in a game of its own, so that no tap changes what the next one finds.
  bool bFoundRemark = false;
  for (size_t Index = 0; Index < Candidates.size(); ++Index) {
    Newcomer Player((Scratch / std::to_string(Index)).string());
    platform::AudioSystem::AttachTo(Player.Tree);
    NewcomerPath Again;
    // A failed opening ends the trials but keeps what earlier ones found. Again is thrown away, so
    // the points and times in Path stay those of the first game.
    if (!PlayToFirstLocation(Player, Again)) break;
    DeclineTutorial(Player);
    Player.Click(CentreOf(Candidates[Index]));
    Player.Step(RemarkSeconds);
    const BaseGameScene* Shown = Player.Location();
    // A different scene number after the tap makes the button an exit: if the first location is 1
    // and 2 is now shown, its box is stored with scene 2.
    if (Shown != nullptr && Shown->SceneNum != Path.FirstLocation) {
      Path.Exits.push_back({Shown->SceneNum, Candidates[Index]});
    }
    // The first remark wins, while later buttons are still tried for exits. The scene must be
    // unchanged, so that words shown on arriving elsewhere are not credited to this button.
    if (!bFoundRemark && !Player.Remark().empty() && Shown != nullptr && Shown->SceneNum == Path.FirstLocation) {
      bFoundRemark = true;
      Path.Hotspot = CentreOf(Candidates[Index]);
      Path.Remark = Player.Remark();
      // A remark that is not empty proves that the level, its manager, the label and its text
      // exist, so this chain needs no checks of its own.
      Path.RemarkBox = Player.Level()->InGameUIManagerNode->LabelUINode->MainLabelText->GetComponentDimension();
    }
  }
  // With an error code the removal does not throw, so a folder that cannot be deleted does not
  // cost the result.
  std::error_code Error;
  fs::remove_all(Scratch, Error);
  platform::UserData::SetRootForTests("");
  // Exits alone are not enough: without a remark there is no hotspot to report, and the whole path
  // is given up.
  if (!bFoundRemark) {
    Fail("no hotspot of the first location gives a remark");
    return std::nullopt;
  }
  return Path;
}

}  // namespace NewcomerCheck
