/*
 * Keeps a process-wide table from scene number to creating function and makes scenes from it.
 * Scripts must be registered before the first Create that needs them. Lookups go through
 * GetFactory, so HasScript and Create agree on what is registered.
 */
#include "Scripts/Scene/Scenes/SceneScripts.h"

#include <map>
#include <string>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

namespace {

// The map is built on the first call, so registering works even while other static objects are
// still being set up.
std::map<int64_t, SceneScripts::Factory>& Factories() {
  static std::map<int64_t, SceneScripts::Factory> Registered;
  return Registered;
}

bool IsSceneNumber(int64_t SceneNum) {
  return SceneNum >= SceneScripts::FirstSceneNum && SceneNum <= SceneScripts::LastSceneNum;
}

}  // namespace

// Empty functions are refused here, so an entry in the table can be called.
bool SceneScripts::Register(int SceneNum, Factory MakeScene) {
  if (!IsSceneNumber(SceneNum) || !MakeScene) {
    platform::Log::Line("ERROR: Scene script " + std::to_string(SceneNum) + " cannot be registered");
    return false;
  }
  Factories()[SceneNum] = std::move(MakeScene);
  return true;
}

void SceneScripts::Unregister(int SceneNum) { Factories().erase(SceneNum); }

// Returns a copy, so a later change to the table does not affect a function already fetched.
// Numbers out of range are simply not found.
SceneScripts::Factory SceneScripts::GetFactory(int64_t SceneNum) {
  const auto Found = Factories().find(SceneNum);
  return Found == Factories().end() ? Factory{} : Found->second;
}

bool SceneScripts::HasScript(int64_t SceneNum) { return static_cast<bool>(GetFactory(SceneNum)); }

// The error line also covers a registered function that itself returns null.
std::unique_ptr<BaseGameScene> SceneScripts::Create(int64_t SceneNum) {
  const Factory MakeScene = GetFactory(SceneNum);
  std::unique_ptr<BaseGameScene> Scene = MakeScene ? MakeScene() : nullptr;
  if (!Scene) platform::Log::Line("ERROR: There is no scene script Scene" + std::to_string(SceneNum));
  return Scene;
}
