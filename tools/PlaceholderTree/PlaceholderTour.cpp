#include "tools/PlaceholderTree/PlaceholderTour.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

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
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Scene/Base2D.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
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
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "Scripts/Scene/HomeScreen/DeveloperPresets.h"
#include "Scripts/Scene/InGameUI/CinematicTable.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

namespace PlaceholderTree {

namespace {

namespace fs = std::filesystem;

constexpr double FrameTime = 1.0 / 60.0;
// Long enough for a location to fade in and build itself, and for the transition lock to clear.
constexpr double SceneVisitSeconds = 1.0;
constexpr double HotspotTapSeconds = 0.4;
// Tiny, as it is decoded at every load; its pixel size does not change where the layout puts it.
constexpr int StandInSide = 8;
constexpr uint64_t TourSeed = 1;

bool IsPicture(std::string_view Path) { return Path.ends_with(".png"); }

// Stand-in pictures: one small file, linked at every picture path the game asks for, so that
// images have a size and the layout places them.
class StandInPictures {
 public:
  explicit StandInPictures(const std::string& WorkFolder)
      : Tree(fs::path(WorkFolder) / "tree"), Original(fs::path(WorkFolder) / "stand-in.png") {
    platform::Image Picture(StandInSide, StandInSide);
    std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), uint8_t{128});
    platform::ImageCodec::SavePngFile(Picture, Original.string());
  }

  const fs::path& Folder() const { return Tree; }

  void Provide(std::string_view AssetPath) {
    const fs::path Target = Tree / AssetPath;
    std::error_code Error;
    fs::create_directories(Target.parent_path(), Error);
    fs::create_hard_link(Original, Target, Error);
    if (Error && !fs::exists(Target)) fs::copy_file(Original, Target, Error);
  }

 private:
  fs::path Tree;
  fs::path Original;
};

platform::Vec2 ScaleOf(const platform::Transform2D& Transform) {
  return {std::hypot(Transform.a, Transform.b), std::hypot(Transform.c, Transform.d)};
}

void KeepLargest(std::map<std::string, PictureUse>& Drawn, const std::string& Path, PictureUse Use) {
  if (Path.empty() || Use.FrameWidth <= 0.0 || Use.FrameHeight <= 0.0) return;
  PictureUse& Kept = Drawn[Path];
  if (Use.FrameWidth * Use.FrameHeight > Kept.FrameWidth * Kept.FrameHeight) Kept = Use;
}

bool CoversWindow(const PictureUse& Use) {
  return Use.FrameWidth * Use.HFrames >= CoversWindowShare * TourWindowWidth &&
         Use.FrameHeight * Use.VFrames >= CoversWindowShare * TourWindowHeight;
}

// The screen a picture belongs to: its nearest screen ancestor.
const platform::Node* ScreenOf(const platform::Node& Picture) {
  const platform::Node* Each = Picture.GetParent();
  while (Each != nullptr && dynamic_cast<const Base2D*>(Each) == nullptr) Each = Each->GetParent();
  return Each;
}

// Every picture in the tree, visible or not, at the size its node draws it now; and the lowest
// visible one of each screen that covers the window (tree order is drawing order within a screen).
void RecordDrawnPictures(platform::Node& Root, TourRecord& Record) {
  std::set<const platform::Node*> ScreensWithGround;
  const auto Seen = [&](const platform::CanvasItem& Node, const platform::Texture* Picture, PictureUse Use) {
    if (Picture == nullptr) return;
    KeepLargest(Record.DrawnPictures, Picture->GetAssetPath(), Use);
    if (Node.IsVisibleInTree() && CoversWindow(Use) && ScreensWithGround.insert(ScreenOf(Node)).second) {
      Record.GroundPictures.insert(Picture->GetAssetPath());
    }
  };
  Root.Walk([&](platform::Node& Each) {
    if (const auto* Image = dynamic_cast<const platform::ImageNode*>(&Each)) {
      const platform::Vec2 Scale = ScaleOf(Image->GetGlobalTransform());
      const platform::Vec2 Frame = Image->GetFrameSize();
      Seen(*Image, Image->GetTexture().get(),
           {Frame.x * Scale.x, Frame.y * Scale.y, Image->GetHFrames(), Image->GetVFrames()});
    } else if (const auto* Button = dynamic_cast<const platform::TextureButton*>(&Each)) {
      const platform::Vec2 Scale = ScaleOf(Button->GetGlobalTransform());
      const platform::Vec2 Size = Button->GetSize();
      for (const auto Face : {platform::TextureButton::Face::Normal, platform::TextureButton::Face::Pressed,
                              platform::TextureButton::Face::Hover, platform::TextureButton::Face::Disabled}) {
        Seen(*Button, Button->GetFaceTexture(Face).get(), {Size.x * Scale.x, Size.y * Scale.y, 1, 1});
      }
    }
  });
}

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

class Tour {
 public:
  Tour(const std::string& WorkFolder, const TourListener& Listener) : Pictures(WorkFolder), Listener(Listener) {}

  TourRecord Run();

 private:
  BaseLevel* Level() { return dynamic_cast<BaseLevel*>(Tree.GetRoot()->FindChild("RootNode")); }

  // Pictures are looked at every second, so those of a screen that lives only a few seconds (the
  // logo) are seen too.
  void Step(double Seconds) {
    for (double Left = Seconds; Left > 0.0; Left -= 1.0) {
      Loop.StepSeconds(std::min(Left, 1.0), FrameTime);
      RecordDrawnPictures(*Tree.GetRoot(), Record);
    }
  }
  bool Enter(const std::string& LevelName, double Seconds) {
    if (!Tree.SetLevelNow(LevelName)) return false;
    Step(Seconds);
    return true;
  }

  void Asked(std::string_view Path);
  void AskedSound(const std::string& Name);

  void VisitFrontEnd();
  void VisitEveryLanguage();
  void PlayEverySong();
  void PlayEveryCinematic();
  BaseGameScene* Shown();
  void Visit(int Scene);
  void TapEveryHotspot(const BaseGameScene& Scene);
  void Click(platform::Vec2 Point) {
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MousePress, Point));
    Tree.PushInput(platform::InputEvent::Mouse(platform::InputKind::MouseRelease, Point));
  }
  void VisitEveryScene();
  void LearnActsOfCloseUps();
  void VisitEveryPreset();

  StandInPictures Pictures;
  const TourListener& Listener;
  TourRecord Record;
  // Scene number to act; a close-up takes the act of the scene its back arrow leads to.
  std::map<int, int> ActOfScene;
  std::map<int, int> BackSceneOf;
  platform::SceneTree Tree;
  platform::FrameLoop Loop{Tree};
};

void Tour::Asked(std::string_view Path) {
  if (Record.AssetPaths.contains(std::string(Path))) return;
  Record.AssetPaths.emplace(Path);
  if (IsPicture(Path)) Pictures.Provide(Path);
  if (Listener.OnAssetPath) Listener.OnAssetPath(std::string(Path));
}

void Tour::AskedSound(const std::string& Name) {
  if (!Record.SoundNames.insert(Name).second) return;
  if (Listener.OnSoundName) Listener.OnSoundName(Name);
}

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
  Record.SceneKinds.emplace(Scene, IsCloseUp(*Visited) ? SceneKind::CloseUp : SceneKind::Location);
  if (const int Act = ActOfLocation(*Visited); Act >= 0) {
    ActOfScene.emplace(Scene, Act);
  } else {
    BackSceneOf.emplace(Scene, Visited->BackSceneNum);
  }
  TapEveryHotspot(*Visited);
}

// What a tap gives (a remark's sound, a picked-up item, an opened door) is asked for too. A tap
// may lead elsewhere, even out of the game: the tour then comes back to its scenes.
void Tour::TapEveryHotspot(const BaseGameScene& Scene) {
  const int SceneNum = Scene.SceneNum;
  std::vector<platform::Vec2> Hotspots;
  for (const auto& [ID, Component] : Scene.Components) {
    if (const auto* Button = dynamic_cast<const ButtonRectTapComponent*>(Component.Get())) {
      const Vector4QVL Box = Button->GetComponentDimension();
      Hotspots.push_back({(Box.X + Box.Z) / 2.0, (Box.Y + Box.W) / 2.0});
    }
  }
  for (const platform::Vec2 Point : Hotspots) {
    Click(Point);
    Step(HotspotTapSeconds);
    if (const BaseGameScene* Now = Shown(); Now == nullptr || Now->SceneNum != SceneNum) break;
  }
  const auto Locked = [this] {
    const BaseLevel* Current = Level();
    return Current == nullptr || Current->SceneManagerNode == nullptr || Current->SceneManagerNode->bLockTransition;
  };
  if (Locked()) Step(SceneVisitSeconds);
  // Out of the game, or held by a sequence that a tour does not finish (a cinematic without its
  // video): the level starts again from the stored state.
  if (Locked()) Enter(LevelNames::InGame, 2.0);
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

TourRecord Tour::Run() {
  platform::AssetTree::SetRootForTests(Pictures.Folder().string());
  platform::AssetTree::SetLookupObserver([this](std::string_view Path) { Asked(Path); });
  SoundController::SetLookupObserver([this](const std::string& Name) { AskedSound(Name); });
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
    VisitEveryScene();
  }
  VisitEveryPreset();
  Enter(LevelNames::Credits, 4.0);

  SoundController::SetLookupObserver(nullptr);
  platform::AssetTree::SetLookupObserver(nullptr);
  return std::move(Record);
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

  TourRecord Record = Tour(WorkFolder, Listener).Run();

  platform::AudioSystem::SetBackend(nullptr);
  platform::AssetTree::SetRootForTests("");
  platform::UserData::SetRootForTests("");
  platform::Log::SetEchoToStdout(true);
  return Record;
}

}  // namespace PlaceholderTree
