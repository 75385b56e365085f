#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "tests/Support/HeadlessTest.h"

class ButtonRectTapComponent;
class SceneManager;
class SoundController;

namespace scene_tests {

// What a fixture scene does when it enters, after the location base's own set-up.
template <class Scene>
using SceneBuild = std::function<void(Scene&)>;

// A location of the tests: no picture of its own, an optional exit button, a count of its leave
// hook runs.
class FixtureLocation : public BaseGameScene {
 public:
  FixtureLocation(int Number, int BackNumber, SceneBuild<FixtureLocation> Build);

  void ExecuteOnLeaveScene() override;
  // An exit hotspot over a box of the virtual screen (constraints) that leads to DestScene.
  ButtonRectTapComponent* AddExit(const std::string& ID, const Vector4QVL& Constraints, int DestScene);
  // An item target that counts the drops and taps it receives under its ID.
  ButtonRectTapComponent* AddItemTarget(const std::string& ID, const Vector4QVL& Constraints);

  int LeaveCount = 0;
  std::vector<std::string> ItemTargetCalls;

 protected:
  void Ready() override;

 private:
  SceneBuild<FixtureLocation> OnBuild;
};

// A puzzle of the tests.
class FixturePuzzle : public BasePuzzleGameScene {
 public:
  explicit FixturePuzzle(int Number);
  void SolvePuzzle() override;
  int SolveCount = 0;
};

// The in-game level built in the game's order (device, save store, screen, animation, component
// and effect managers, the in-game UI manager, sound and music controllers, scene manager), with
// the scene manager's and UI manager's members set before they are attached.
class InGameTestLevel : public BaseLevel {
 public:
  InGameTestLevel();

 protected:
  void EnterTree() override;
};

// The headless harness with a private asset tree, silent audio, a 1920 x 1080 window and the
// scene scripts the test registers (removed again at the end of the test).
class SceneTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Values put into the main store before the level reads the save files.
  void StoreInMain(const std::map<std::string, platform::Variant>& Values);
  // A continued game at the scene (the default for tests), or a new game.
  void PrepareContinuedGame(int SceneNum);
  void PrepareNewGame();

  // The script for the number during this test.
  void RegisterScene(int Number, SceneScripts::Factory MakeScene);
  void RegisterLocation(int Number, int BackNumber = 0, SceneBuild<FixtureLocation> Build = {});
  void RegisterPuzzle(int Number);

  // The in-game level, which loads the stored scene (or starts the cinematic) at once.
  void StartInGameLevel();
  // A level with only the common managers and a component factory; no scene manager.
  void StartPlainLevel();
  // Removes the level and everything in it, as a change of level does.
  void StopLevel();
  // The main store as the save file on disk holds it now.
  platform::Variant ReadMainFromDisk(const std::string& Key) const;

  void AddSound(const std::string& AssetPath, double Seconds = 2.0);
  // A tiny Theora clip of about that length (whole seconds, one frame each).
  void AddVideo(const std::string& AssetPath, double Seconds);
  // Clips for the five cinematics, long enough that none ends by itself during a test.
  void AddCinematicVideos();
  void AddPicture(const std::string& AssetPath, int Width = 16, int Height = 9);

  BaseLevel& Level() const { return *LevelNode; }
  SceneManager& Scenes() const;
  SoundController& Sounds() const;
  InventoryManager& Store() const { return *LevelNode->InventoryManagerNode; }
  BaseGameScene* Current() const;
  // The live scene scripts under the viewport, in drawing order.
  std::vector<BaseGameScene*> LoadedScenes() const;
  // The centre of a box of the virtual screen in window pixels (no biases: a 16:9 window).
  platform::Vec2 CentreOf(const Vector4QVL& Constraints) const;
  size_t CountLog(const std::string& Fragment) const;

 private:
  std::string AssetRoot;
  std::map<int, SceneScripts::Factory> Replaced;
  BaseLevel* LevelNode = nullptr;
};

}  // namespace scene_tests
