/*
 * Enters four scenes into the SceneScripts table with functions that build a new scene at each
 * call. It must run before one of these numbers is created.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene129.h"
#include "Scripts/Scene/Scenes/Scene69.h"
#include "Scripts/Scene/Scenes/Scene90.h"
#include "Scripts/Scene/Scenes/Scene93.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

void RegisterStoryCloseUpSceneScripts() {
  SceneScripts::Register(69, [] { return std::make_unique<Scene69>(); });
  SceneScripts::Register(90, [] { return std::make_unique<Scene90>(); });
  SceneScripts::Register(93, [] { return std::make_unique<Scene93>(); });
  SceneScripts::Register(129, [] { return std::make_unique<Scene129>(); });
}
