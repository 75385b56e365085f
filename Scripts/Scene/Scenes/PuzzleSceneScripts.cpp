/*
 * Ties seven scene numbers to factories that build the matching puzzle scene. Registering
 * constructs no scene: SceneScripts receives a lambda per number, and a scene object comes into
 * being when that lambda is called, owned by the unique_ptr it returns.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene119.h"
#include "Scripts/Scene/Scenes/Scene120.h"
#include "Scripts/Scene/Scenes/Scene136.h"
#include "Scripts/Scene/Scenes/Scene19.h"
#include "Scripts/Scene/Scenes/Scene140.h"
#include "Scripts/Scene/Scenes/Scene20.h"
#include "Scripts/Scene/Scenes/Scene21.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

void RegisterPuzzleSceneScripts() {
  SceneScripts::Register(19, [] { return std::make_unique<Scene19>(); });
  SceneScripts::Register(20, [] { return std::make_unique<Scene20>(); });
  SceneScripts::Register(21, [] { return std::make_unique<Scene21>(); });
  SceneScripts::Register(119, [] { return std::make_unique<Scene119>(); });
  SceneScripts::Register(120, [] { return std::make_unique<Scene120>(); });
  SceneScripts::Register(136, [] { return std::make_unique<Scene136>(); });
  SceneScripts::Register(140, [] { return std::make_unique<Scene140>(); });
}
