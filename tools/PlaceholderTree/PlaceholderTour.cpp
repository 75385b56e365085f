#include "tools/PlaceholderTree/PlaceholderTour.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

namespace PlaceholderTree {

namespace {

constexpr double FrameTime = 1.0 / 60.0;

BaseLevel* CurrentLevel(platform::SceneTree& Tree) {
  return dynamic_cast<BaseLevel*>(Tree.GetRoot()->FindChild("RootNode"));
}

// Every scene with a script, one after the other, each long enough to fade in and build itself.
void VisitEveryScene(platform::SceneTree& Tree, platform::FrameLoop& Loop) {
  BaseLevel* Level = CurrentLevel(Tree);
  if (Level == nullptr || Level->InventoryManagerNode == nullptr) return;
  Level->InventoryManagerNode->SetValueInMain("Starting", false);
  for (int Scene = SceneScripts::FirstSceneNum; Scene <= SceneScripts::LastSceneNum; ++Scene) {
    if (!SceneScripts::HasScript(Scene) || Level->SceneManagerNode == nullptr) continue;
    Level->SceneManagerNode->TransitionScenes(Scene);
    Loop.StepSeconds(2.0, FrameTime);
  }
}

}  // namespace

std::set<std::string> TourTheGame(const std::string& WorkFolder) {
  std::set<std::string> Asked;
  platform::Log::SetEchoToStdout(false);
  platform::Clock::UseFakeClock(true);
  platform::UserData::SetRootForTests(WorkFolder + "/data");
  platform::AssetTree::SetRootForTests(WorkFolder + "/no-assets");
  platform::Window::SetBackend(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::Window::SetSize({1920, 1080});
  platform::AssetTree::SetLookupObserver([&Asked](std::string_view Path) { Asked.emplace(Path); });

  RegisterAllLevels();
  RegisterAllSceneScripts();
  {
    platform::SceneTree Tree;
    platform::AudioSystem::AttachTo(Tree);
    platform::FrameLoop Loop(Tree);
    if (Tree.SetLevelNow(LevelNames::CompanyLogo)) Loop.StepSeconds(6.0, FrameTime);
    if (Tree.SetLevelNow(LevelNames::Home)) Loop.StepSeconds(4.0, FrameTime);
    if (Tree.SetLevelNow(LevelNames::InGame)) {
      Loop.StepSeconds(3.0, FrameTime);
      VisitEveryScene(Tree, Loop);
    }
    if (Tree.SetLevelNow(LevelNames::Credits)) Loop.StepSeconds(4.0, FrameTime);
  }
  platform::AssetTree::SetLookupObserver(nullptr);
  platform::AudioSystem::SetBackend(nullptr);
  platform::AssetTree::SetRootForTests("");
  platform::UserData::SetRootForTests("");
  platform::Log::SetEchoToStdout(true);
  return Asked;
}

}  // namespace PlaceholderTree
