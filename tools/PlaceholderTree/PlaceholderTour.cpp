#include "tools/PlaceholderTree/PlaceholderTour.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/InGameUI/CinematicTable.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/HintDecisionLists.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "tools/PlaceholderTree/GroundAreas.h"
#include "tools/PlaceholderTree/RouteTour.h"
#include "tools/PlaceholderTree/StandInPictures.h"
#include "tools/PlaceholderTree/TourRecorder.h"

namespace PlaceholderTree {

namespace {

constexpr double FrameTime = 1.0 / 60.0;
// Long enough for a location to fade in and build itself, and for the transition lock to clear.
constexpr double SceneVisitSeconds = 1.0;
constexpr double HotspotTapSeconds = 0.4;
// Long enough for a popup window to fade in.
constexpr double WindowOpenSeconds = 0.5;
constexpr uint64_t TourSeed = 1;

template <class... Bases>
bool DerivesFromAny(const BaseGameScene& Scene) {
  return (... || (dynamic_cast<const Bases*>(&Scene) != nullptr));
}

// A location's act, from its act's base; -1 for a close-up or puzzle, which has none.
int ActOfLocation(const BaseGameScene& Scene) {
  if (DerivesFromAny<BaseAct0ExteriorScenes, BaseAct0InteriorScenes>(Scene)) return 0;
  if (DerivesFromAny<BaseAct1ExteriorScenes, BaseAct1InteriorScenes, BaseAct1TunnelScenes>(Scene)) return 1;
  if (DerivesFromAny<BaseAct2ExteriorScenes, BaseAct2GiftShopScenes, BaseAct2InteriorScenes>(Scene)) return 2;
  if (DerivesFromAny<BaseAct3ExteriorScenes, BaseAct3InteriorScenes>(Scene)) return 3;
  return -1;
}

bool IsCloseUp(const BaseGameScene& Scene) {
  return DerivesFromAny<BaseStoryElementScene, BasePuzzleGameScene>(Scene);
}

// Every set of hint pictures the acts' hint lists can give, once.
std::vector<HintResult> EveryHintSet() {
  std::vector<HintResult> Sets;
  std::set<std::tuple<std::string, int, bool>> Seen;
  const auto Collect = [&](const auto& Self, const std::vector<HintRow>& Rows) -> void {
    for (const HintRow& Row : Rows) {
      const HintResult& Result = Row.Result;
      if (Result.HintKind == HintResult::Kind::Hints &&
          Seen.emplace(Result.HintImagePrefix, Result.NumberOfHints, Result.bIsColorBlindHint).second) {
        Sets.push_back(Result);
      }
      Self(Self, Row.SubRows);
    }
  };
  for (int Act = 0; Act <= 3; ++Act) Collect(Collect, HintDecisionLists::GetRowsForAct(Act));
  return Sets;
}

class Tour {
 public:
  Tour(const std::string& WorkFolder, TourRecorder& Recorder) : Pictures(WorkFolder), Recorder(Recorder) {}

  void Run();

 private:
  BaseLevel* Level() { return dynamic_cast<BaseLevel*>(Tree.GetRoot()->FindChild("RootNode")); }

  // Pictures are looked at every second, so those of a screen that lives only a few seconds (the
  // logo) are seen too.
  void Step(double Seconds) {
    for (double Left = Seconds; Left > 0.0; Left -= 1.0) {
      Loop.StepSeconds(std::min(Left, 1.0), FrameTime);
      Recorder.LookAtPictures(*Tree.GetRoot());
    }
  }
  bool Enter(const std::string& LevelName, double Seconds) {
    if (!Tree.SetLevelNow(LevelName)) return false;
    Step(Seconds);
    return true;
  }

  void Asked(std::string_view Path) {
    Pictures.Provide(Path);
    Recorder.AskedAsset(Path);
  }

  void VisitFrontEnd();
  void VisitEveryLanguage();
  void PlayEverySong();
  void PlayEveryCinematic();
  void ShowEveryHint();
  BaseGameScene* Shown();
  void Visit(int Scene);
  void TapEveryHotspot(const BaseGameScene& Scene);
  bool Shows(int Scene) {
    const BaseGameScene* Now = Shown();
    return Now != nullptr && Now->SceneNum == Scene;
  }
  // Whether the scene manager refuses a change of scene now (or there is none).
  bool Locked();
  void WaitUntilUnlocked();
  bool ComeBackTo(int Scene);
  void Click(platform::Vec2 Point) {
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MousePress, Point));
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MouseRelease, Point));
  }
  void VisitEveryScene();
  void LearnActsOfCloseUps();
  void VisitEveryPreset();

  StandInPictures Pictures;
  TourRecorder& Recorder;
  // Scene number to act; a close-up takes the act of the scene its back arrow leads to.
  std::map<int, int> ActOfScene;
  std::map<int, int> BackSceneOf;
  platform::SceneTree Tree;
  platform::FrameLoop Loop{Tree};
};

void Tour::VisitFrontEnd() {
  Enter(LevelNames::CompanyLogo, 6.0);
  if (Enter(LevelNames::Home, 4.0)) PlayEverySong();
}

// Each language has its own fonts; the home screen and the game show them.
void Tour::VisitEveryLanguage() {
  for (const auto& [Language, Font] : StartingValues::GlobalLanguagesFonts()) {
    if (BaseLevel* Current = Level(); Current != nullptr && Current->InventoryManagerNode != nullptr) {
      Current->InventoryManagerNode->SetValueInConfig("Language", std::string(Language));
    }
    Enter(LevelNames::Home, 1.0);
    Enter(LevelNames::InGame, 1.0);
  }
  if (BaseLevel* Current = Level(); Current != nullptr && Current->InventoryManagerNode != nullptr) {
    Current->InventoryManagerNode->SetValueInConfig("Language", std::string("English"));
  }
}

// Songs play one at a time, the next after the last has ended; each is asked for here.
void Tour::PlayEverySong() {
  BaseLevel* Current = Level();
  if (Current == nullptr || Current->MusicControllerNode == nullptr) return;
  MusicController& Music = *Current->MusicControllerNode;
  for (size_t Song = 0; Song < Music.SongOrder.size(); ++Song) Music.PlaySong(static_cast<int>(Song));
  Music.CancelMusic();
}

void Tour::PlayEveryCinematic() {
  for (const std::string_view Name : CinematicTable::Names()) {
    BaseLevel* Current = Level();
    if (Current == nullptr || Current->InGameUIManagerNode == nullptr) return;
    if (CinematicUI* Cinematic = Current->InGameUIManagerNode->CinematicUINode.Get()) {
      Cinematic->LoadCinematic(std::string(Name));
      Step(0.5);
    }
  }
}

// The hint lists decide by states of the game that no tour reaches all of, so each set is shown
// in the hint window picture by picture, in both colour modes where it has its own pictures.
void Tour::ShowEveryHint() {
  BaseLevel* Current = Level();
  if (Current == nullptr || Current->InGameUIManagerNode == nullptr || Current->InventoryManagerNode == nullptr) return;
  const platform::Ref<HintUI> Window = Current->InGameUIManagerNode->HintUINode;
  const platform::Ref<InventoryManager> Store = Current->InventoryManagerNode;
  for (const bool bColourBlind : {false, true}) {
    if (Store) Store->SetValueInConfig("ColorBlindMode", bColourBlind);
    for (const HintResult& Set : EveryHintSet()) {
      if (bColourBlind && !Set.bIsColorBlindHint) continue;
      if (!Window) return;
      Window->LoadHint(Set.HintImagePrefix, Set.NumberOfHints, Set.bSolveOnEnd, Set.bIsColorBlindHint);
      Step(WindowOpenSeconds);
      for (int Picture = 2; Window && Picture <= Set.NumberOfHints; ++Picture) {
        Window->TapOnHintButton("RightButton");
        Recorder.LookAtPictures(*Tree.GetRoot());
      }
    }
  }
  if (Store) Store->SetValueInConfig("ColorBlindMode", false);
}

// The scene on show, or null when the current level is not the game (a tap can leave it).
BaseGameScene* Tour::Shown() {
  BaseLevel* Current = Level();
  return Current != nullptr && Current->SceneManagerNode != nullptr
             ? Current->SceneManagerNode->GetCurrentLoadedScene()
             : nullptr;
}

void Tour::Visit(int Scene) {
  BaseLevel* Current = Level();
  if (Current == nullptr || Current->SceneManagerNode == nullptr) return;
  Current->SceneManagerNode->TransitionScenes(Scene);
  Step(SceneVisitSeconds);
  const BaseGameScene* Visited = Shown();
  if (Visited == nullptr || Visited->SceneNum != Scene) return;
  Recorder.Record().SceneKinds.emplace(Scene, IsCloseUp(*Visited) ? SceneKind::CloseUp : SceneKind::Location);
  if (const int Act = ActOfLocation(*Visited); Act >= 0) {
    ActOfScene.emplace(Scene, Act);
  } else {
    BackSceneOf.emplace(Scene, Visited->BackSceneNum);
  }
  TapEveryHotspot(*Visited);
}

// What a tap gives (a remark's sound, a picked-up item, an opened door) is asked for too. The
// areas standing on the ground are recorded as the scene shows them on arrival; a tap that shows
// another scene marks its area as an exit, and the tour comes back for the areas left. A tap may
// lead even out of the game: the tour then comes back to its scenes.
void Tour::TapEveryHotspot(const BaseGameScene& Scene) {
  const int SceneNum = Scene.SceneNum;
  const std::vector<TapArea> Areas = TapAreasOf(Scene);
  const BaseLevel* Current = Level();
  Recorder.LookAtGround(Scene, SceneNum, Areas, Current != nullptr ? Current->UINode.Get() : nullptr);
  for (const TapArea& Area : Areas) {
    if (!Shows(SceneNum) && !ComeBackTo(SceneNum)) break;
    const platform::Ref<BaseComponent> Live(Shown()->GetComponentByName(Area.ID));
    // An exit's handler changes the scene as the tap lands; a puzzle solved by a tap leaves only
    // after its completion sequence.
    Click(Area.Centre);
    if (!Shows(SceneNum)) Recorder.Record().ExitsOfScene[SceneNum].insert(Area.ID);
    // Interface drawn over the area (the inventory's button) may have taken the tap instead.
    const auto* Button = dynamic_cast<const ButtonRectComponent*>(Live.Get());
    if (Button == nullptr || Button->GetLastEventLocation() == Area.Centre) {
      Recorder.Record().ReachedAreas[SceneNum].insert(Area.ID);
    }
    Step(HotspotTapSeconds);
  }
  WaitUntilUnlocked();
}

bool Tour::Locked() {
  const BaseLevel* Current = Level();
  return Current == nullptr || Current->SceneManagerNode == nullptr || Current->SceneManagerNode->bLockTransition;
}

// Out of the game, or held by a sequence that a tour does not finish (a cinematic without its
// video): the level starts again from the stored state.
void Tour::WaitUntilUnlocked() {
  if (Locked()) Step(SceneVisitSeconds);
  if (Locked()) Enter(LevelNames::InGame, 2.0);
}

bool Tour::ComeBackTo(int Scene) {
  WaitUntilUnlocked();
  BaseLevel* Current = Level();
  if (Current == nullptr || Current->SceneManagerNode == nullptr) return false;
  Current->SceneManagerNode->TransitionScenes(Scene);
  Step(SceneVisitSeconds);
  return Shows(Scene);
}

// Every scene with a script, one after the other, each long enough to fade in and build itself.
void Tour::VisitEveryScene() {
  for (int Scene = SceneScripts::FirstSceneNum; Scene <= SceneScripts::LastSceneNum; ++Scene) {
    if (SceneScripts::HasScript(Scene)) Visit(Scene);
  }
}

void Tour::LearnActsOfCloseUps() {
  for (bool bLearned = true; bLearned;) {
    bLearned = false;
    for (const auto& [Scene, Back] : BackSceneOf) {
      const auto Found = ActOfScene.find(Back);
      if (Found != ActOfScene.end() && ActOfScene.emplace(Scene, Found->second).second) bLearned = true;
    }
  }
}

// The developer presets put the game into later states of each act, with that act's items: the
// scenes of the act are visited in each, so the inventory's items and the later pictures of its
// scenes are asked for. Scenes of no known act are visited in every preset.
void Tour::VisitEveryPreset() {
  LearnActsOfCloseUps();
  const std::vector<DeveloperPresetColumn>& Columns = GetDeveloperPresetColumns();
  for (size_t Act = 0; Act < Columns.size(); ++Act) {
    for (const DeveloperPresetRow& Row : Columns[Act].Rows) {
      BaseLevel* Current = Level();
      if (Current == nullptr || Current->InventoryManagerNode == nullptr) return;
      ApplyDeveloperPreset(*Current->InventoryManagerNode, Row.RowID);
      if (!Enter(LevelNames::InGame, 2.0)) continue;
      for (int Scene = SceneScripts::FirstSceneNum; Scene <= SceneScripts::LastSceneNum; ++Scene) {
        const auto Found = ActOfScene.find(Scene);
        const bool bOfThisAct = Found == ActOfScene.end() || Found->second == static_cast<int>(Act);
        if (SceneScripts::HasScript(Scene) && bOfThisAct) Visit(Scene);
      }
    }
  }
}

void Tour::Run() {
  platform::AssetTree::SetRootForTests(Pictures.Folder().string());
  platform::AssetTree::SetLookupObserver([this](std::string_view Path) { Asked(Path); });
  platform::AudioSystem::AttachTo(Tree);
  // The game's random choices (which bird sings) follow one seed, so every tour asks the same.
  platform::Random::SeedGlobal(TourSeed);

  VisitFrontEnd();
  VisitEveryLanguage();
  // A new game opens with the first cinematic; the others are started here one after the other.
  if (Enter(LevelNames::InGame, 3.0)) {
    PlayEveryCinematic();
    if (BaseLevel* Current = Level(); Current != nullptr && Current->InventoryManagerNode != nullptr) {
      Current->InventoryManagerNode->SetValueInMain("Starting", false);
    }
  }
  if (Enter(LevelNames::InGame, 2.0)) {
    PlayEverySong();
    ShowEveryHint();
    VisitEveryScene();
  }
  VisitEveryPreset();
  Enter(LevelNames::Credits, 4.0);
  platform::AssetTree::SetLookupObserver(nullptr);
}

}  // namespace

TourRecord TourTheGame(const std::string& WorkFolder, const TourListener& Listener) {
  platform::Log::SetEchoToStdout(false);
  platform::Clock::UseFakeClock(true);
  platform::UserData::SetRootForTests(WorkFolder + "/data");
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetSize({TourWindowWidth, TourWindowHeight});
  RegisterAllLevels();
  RegisterAllSceneScripts();

  TourRecorder Recorder(Listener);
  SoundController::SetLookupObserver([&Recorder](const std::string& Name) { Recorder.AskedSound(Name); });
  Tour(WorkFolder, Recorder).Run();
  // After the tour, whose tree is gone by then: one game at a time.
  PlayTheRoute(WorkFolder + "/route", Recorder);
  SoundController::SetLookupObserver(nullptr);

  platform::AudioSystem::SetBackend(nullptr);
  platform::AssetTree::SetRootForTests("");
  platform::UserData::SetRootForTests("");
  platform::Log::SetEchoToStdout(true);
  return std::move(Recorder.Record());
}

}  // namespace PlaceholderTree
