/*
 * Builds the world the scene tests run in: a temporary asset folder, a recording audio backend, a
 * fixed window size and random seed, and a level with its managers. A test registers scene
 * factories and writes save values first, then starts a level, which loads its scene while it is
 * being attached. The accessors read through LevelNode, so they need a started level. TearDown
 * puts back the scene factories that the test replaced and deletes the asset folder.
 */
#include "tests/Scripts/Scene/SceneTestFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Image.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Controller/Audio/InGameMusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "tests/Scripts/Controller/Audio/SoundTestFixture.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace scene_tests {

using platform::Ref;
using platform::Vec2;

// Fixture scenes

FixtureLocation::FixtureLocation(int Number, int BackNumber, SceneBuild<FixtureLocation> Build)
    : OnBuild(std::move(Build)) {
  // These members belong to base classes, so they are assigned in the body and cannot go into the
  // initialiser list.
  SceneNum = Number;
  BackSceneNum = BackNumber;
  // The tests have no pictures unless they write one.
  bShouldAutoLoadImage = false;
}

void FixtureLocation::Ready() {
  BaseGameScene::Ready();
  // RegisterLocation passes an empty callback by default, and calling an empty std::function
  // throws, hence the test.
  if (OnBuild) OnBuild(*this);
}

void FixtureLocation::ExecuteOnLeaveScene() {
  // Counts runs of the hook, so a test can tell a refused request (still 0) from an accepted one
  // (1).
  ++LeaveCount;
  BaseGameScene::ExecuteOnLeaveScene();
}

// The exit goes through TransitionToScene like any other request, so the lock and the leave hook
// apply to it. DestScene is captured by value because the tap comes long after this call has
// returned.
ButtonRectTapComponent* FixtureLocation::AddExit(const std::string& ID, const Vector4QVL& Constraints,
                                                 int DestScene) {
  return ComponentManagerRef
      ->LoadTapRectButtonFromConstraints(
          Constraints, Ref<Base2D>(this), [this, DestScene](const std::string&) { TransitionToScene(DestScene); }, ID)
      .Get();
}

ButtonRectTapComponent* FixtureLocation::AddItemTarget(const std::string& ID, const Vector4QVL& Constraints) {
  // Each call appends the ID it receives, so the list shows both the number of calls and their
  // order.
  return ComponentManagerRef
      ->LoadItemRectButtonFromConstraints(
          Constraints, Ref<Base2D>(this), [this](const std::string& Target) { ItemTargetCalls.push_back(Target); },
          ID)
      .Get();
}

FixturePuzzle::FixturePuzzle(int Number) {
  SceneNum = Number;
  bShouldAutoLoadImage = false;
}

// Counts and does not call the base version, so the base trace stays out of the log.
void FixturePuzzle::SolvePuzzle() { ++SolveCount; }

// The in-game level

InGameTestLevel::InGameTestLevel() { bShouldParentClassLoadManagers = false; }

void InGameTestLevel::EnterTree() {
  // The constructor has already cleared bShouldParentClassLoadManagers, so the managers are
  // created below in a fixed order.
  BaseLevel::EnterTree();
  UINode = MakeChild<platform::Node2D>("UINode");
  DeviceManagerNode = AttachManager(std::make_unique<DeviceManager>());
  InventoryManagerNode = AttachManager(std::make_unique<InventoryManager>());
  ScreenManagerNode = AttachManager(std::make_unique<ScreenManager>(GetFullscreenFromConfig()));
  ScreenManagerNode->SetReferencesToRootSceneNodes();
  AnimationManagerNode = AttachManager(std::make_unique<AnimationManager>());
  ComponentManagerNode = AttachManager(std::make_unique<ComponentManager>());
  EffectManagerNode = AttachManager(std::make_unique<EffectManager>());
  auto Interface = std::make_unique<InGameUIManager>();
  // The level's member is set before the manager is attached, so code that runs during attachment
  // already finds it. The music controller and the scene manager follow the same pattern.
  InGameUIManagerNode = Ref<InGameUIManager>(Interface.get());
  AttachManager(std::move(Interface));
  SoundControllerNode = AttachManager(std::make_unique<SoundController>(0.5));
  auto Music = std::make_unique<InGameMusicController>();
  MusicControllerNode = Ref<MusicController>(Music.get());
  AttachManager(std::move(Music))->SetMusicVolumeFromConfig(0.5);
  ScreenManagerNode->SetNodeReferences();
  // Comes last because attaching it loads the stored scene or starts the cinematic at once, and by
  // then the other managers must be in place.
  auto Scenes = std::make_unique<SceneManager>();
  SceneManagerNode = Ref<SceneManager>(Scenes.get());
  AttachManager(std::move(Scenes));
}

// The harness

void SceneTest::SetUp() {
  // The base set-up comes first, since the data folder and the tree used below come from it.
  HeadlessTest::SetUp();
  AssetRoot = DataFolder() + "-assets";
  std::filesystem::create_directories(AssetRoot);
  platform::AssetTree::SetRootForTests(AssetRoot);
  platform::AudioSystem::SetBackend(std::make_unique<platform::RecordingBackend>());
  // Sounds end and free their players with the frames, as in the game.
  platform::AudioSystem::AttachTo(Tree());
  platform::AudioSystem::SetWindowSize({1920.0, 1080.0});
  // A fixed seed makes random choices repeat from run to run.
  platform::Random::SeedGlobal(20260102);
  platform::Window::SetSize({1920, 1080});
}

void SceneTest::TearDown() {
  HeadlessTest::TearDown();
  // An empty factory means the number had no script before the test, so it is unregistered;
  // otherwise the earlier factory goes back in.
  for (const auto& [Number, Factory] : Replaced) {
    if (Factory) {
      SceneScripts::Register(Number, Factory);
    } else {
      SceneScripts::Unregister(Number);
    }
  }
  platform::AudioSystem::SetBackend(nullptr);
  platform::AssetTree::SetRootForTests("");
  std::error_code Ignored;
  // The overload with an error code does not throw, so a folder that cannot be deleted does not
  // fail the test.
  std::filesystem::remove_all(AssetRoot, Ignored);
}

void SceneTest::StoreInMain(const std::map<std::string, platform::Variant>& Values) {
  // A temporary store writes the values, and the level's own store reads them later, so this must
  // run before the level starts. Clearing the log keeps messages from this step out of the test's
  // checks.
  InventoryManager Saved;
  for (const auto& [Key, Value] : Values) Saved.SetValueInMain(Key, Value);
  platform::Log::ClearCaptured();
}

void SceneTest::PrepareContinuedGame(int SceneNum) { StoreInMain({{"Starting", false}, {"Scene", SceneNum}}); }

void SceneTest::PrepareNewGame() { StoreInMain({{"Starting", true}, {"Scene", 1}}); }

void SceneTest::RegisterScene(int Number, SceneScripts::Factory MakeScene) {
  // try_emplace keeps the first entry for a number. If a test registers 14 again after SetUp did,
  // the factory from before the test is still the one that TearDown restores.
  Replaced.try_emplace(Number, SceneScripts::GetFactory(Number));
  SceneScripts::Register(Number, std::move(MakeScene));
}

void SceneTest::RegisterLocation(int Number, int BackNumber, SceneBuild<FixtureLocation> Build) {
  // The captures are copies because the factory outlives this call and may run once for each load
  // of the scene.
  RegisterScene(Number, [Number, BackNumber, Build] {
    return std::make_unique<FixtureLocation>(Number, BackNumber, Build);
  });
}

void SceneTest::RegisterPuzzle(int Number) {
  RegisterScene(Number, [Number] { return std::make_unique<FixturePuzzle>(Number); });
}

void SceneTest::StartInGameLevel() {
  // The root owns the level and LevelNode merely points to it. The scene manager is attached while
  // the level enters the tree, so the check on the next line can follow directly.
  LevelNode = Root().MakeChild<InGameTestLevel>();
  ASSERT_TRUE(LevelNode->SceneManagerNode.IsValid());
}

void SceneTest::StartPlainLevel() {
  LevelNode = Root().MakeChild<BaseLevel>();
  ASSERT_TRUE(LevelNode->ScreenManagerNode.IsValid());
  // Adds a component manager just when the level has not made one itself, so there are never two
  // from here.
  if (!LevelNode->ComponentManagerNode) {
    LevelNode->ComponentManagerNode =
        LevelNode->ManagerNode->AddChild(std::make_unique<ComponentManager>());
  }
}

void SceneTest::StopLevel() {
  // Does nothing when no level is running. After it LevelNode is null, so the accessors must wait
  // for the next start.
  if (LevelNode != nullptr) Root().RemoveChild(LevelNode);
  LevelNode = nullptr;
}

platform::Variant SceneTest::ReadMainFromDisk(const std::string& Key) const {
  // A new store reads the save file, so a value that the running level holds merely in memory does
  // not show up here.
  const InventoryManager Saved;
  return Saved.GetValueFromMain(Key);
}

void SceneTest::AddSound(const std::string& AssetPath, double Seconds) {
  const std::filesystem::path File = std::filesystem::path(AssetRoot) / AssetPath;
  std::filesystem::create_directories(File.parent_path());
  sound_test::WriteWav(File.string(), Seconds);
}

void SceneTest::AddVideo(const std::string& AssetPath, double Seconds) {
  const std::filesystem::path File = std::filesystem::path(AssetRoot) / AssetPath;
  std::filesystem::create_directories(File.parent_path());
  // At one frame per second the frame count equals the length, rounded up: 2.3 seconds give 3
  // frames. The stream is a temporary, so the file is closed when the statement ends.
  std::ofstream(File, std::ios::binary) << theora_clip::EncodeTheoraClip(static_cast<int>(std::ceil(Seconds)),
                                                                        {.Fps = 1});
}

void SceneTest::AddCinematicVideos() {
  for (int Number = 1; Number <= 5; ++Number) {
    AddVideo("Assets/Videos/cinematic_0" + std::to_string(Number) + ".ogv", 120.0);
  }
}

void SceneTest::AddPicture(const std::string& AssetPath, int Width, int Height) {
  const std::filesystem::path File = std::filesystem::path(AssetRoot) / AssetPath;
  std::filesystem::create_directories(File.parent_path());
  platform::Image Picture(Width, Height);
  // Sets the fourth byte of each four-byte pixel (3, 7, 11 and so on), the alpha value, to 255 so
  // that the picture is opaque.
  for (size_t Index = 3; Index < Picture.Pixels.size(); Index += 4) Picture.Pixels[Index] = 255;
  ASSERT_TRUE(platform::ImageCodec::SavePngFile(Picture, File.string()));
}

SceneManager& SceneTest::Scenes() const { return *LevelNode->SceneManagerNode; }

SoundController& SceneTest::Sounds() const { return *LevelNode->SoundControllerNode; }

// Null when no scene is loaded, for example after an unload or during the opening cinematic.
BaseGameScene* SceneTest::Current() const { return Scenes().GetCurrentLoadedScene(); }

std::vector<BaseGameScene*> SceneTest::LoadedScenes() const {
  std::vector<BaseGameScene*> Loaded;
  const platform::Viewport* Viewport = LevelNode->RootSceneNode.Get();
  for (size_t Index = 0; Index < Viewport->GetChildCount(); ++Index) {
    auto* Scene = dynamic_cast<BaseGameScene*>(Viewport->GetChild(Index));
    // A scene that is still fading out is included, so 13 and 14 both appear during a cross-fade.
    // One that is queued for deletion is left out although it is still a child.
    if (Scene != nullptr && !Scene->IsQueuedForDeletion()) Loaded.push_back(Scene);
  }
  return Loaded;
}

Vec2 SceneTest::CentreOf(const Vector4QVL& Constraints) const {
  return LevelNode->ScreenManagerNode->GetBoundingBoxForConstraints(Constraints).GetCenter();
}

size_t SceneTest::CountLog(const std::string& Fragment) const {
  size_t Count = 0;
  // Adds 1 for a line that contains the fragment, however often it occurs there, so the result
  // counts lines.
  for (const std::string& Line : platform::Log::Captured()) Count += Line.find(Fragment) != std::string::npos;
  return Count;
}

}  // namespace scene_tests
