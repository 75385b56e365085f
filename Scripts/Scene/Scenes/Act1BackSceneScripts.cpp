/*
 * Makes the back rooms of Act 1 available by scene number, each through a factory that builds its
 * class on demand.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene32.h"
#include "Scripts/Scene/Scenes/Scene33.h"
#include "Scripts/Scene/Scenes/Scene34.h"
#include "Scripts/Scene/Scenes/Scene35.h"
#include "Scripts/Scene/Scenes/Scene36.h"
#include "Scripts/Scene/Scenes/Scene37.h"
#include "Scripts/Scene/Scenes/Scene38.h"
#include "Scripts/Scene/Scenes/Scene39.h"
#include "Scripts/Scene/Scenes/Scene49.h"
#include "Scripts/Scene/Scenes/Scene50.h"
#include "Scripts/Scene/Scenes/Scene91.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The numbers have gaps: 32 to 39 are followed by 49, 50 and 91, so 40 to 48 are not registered
// here. Each number must match the class beside it, as in 91 and Scene91, because the compiler
// accepts any scene class with any number. No scene is built until its lambda is called.
void RegisterAct1BackSceneScripts() {
  SceneScripts::Register(32, [] { return std::make_unique<Scene32>(); });
  SceneScripts::Register(33, [] { return std::make_unique<Scene33>(); });
  SceneScripts::Register(34, [] { return std::make_unique<Scene34>(); });
  SceneScripts::Register(35, [] { return std::make_unique<Scene35>(); });
  SceneScripts::Register(36, [] { return std::make_unique<Scene36>(); });
  SceneScripts::Register(37, [] { return std::make_unique<Scene37>(); });
  SceneScripts::Register(38, [] { return std::make_unique<Scene38>(); });
  SceneScripts::Register(39, [] { return std::make_unique<Scene39>(); });
  SceneScripts::Register(49, [] { return std::make_unique<Scene49>(); });
  SceneScripts::Register(50, [] { return std::make_unique<Scene50>(); });
  SceneScripts::Register(91, [] { return std::make_unique<Scene91>(); });
}
