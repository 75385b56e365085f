/*
 * Ties the scene numbers 1 to 14 to factories that build the matching scene classes, so that a
 * scene can be made from its number alone.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene1.h"
#include "Scripts/Scene/Scenes/Scene10.h"
#include "Scripts/Scene/Scenes/Scene11.h"
#include "Scripts/Scene/Scenes/Scene12.h"
#include "Scripts/Scene/Scenes/Scene13.h"
#include "Scripts/Scene/Scenes/Scene14.h"
#include "Scripts/Scene/Scenes/Scene2.h"
#include "Scripts/Scene/Scenes/Scene3.h"
#include "Scripts/Scene/Scenes/Scene4.h"
#include "Scripts/Scene/Scenes/Scene5.h"
#include "Scripts/Scene/Scenes/Scene6.h"
#include "Scripts/Scene/Scenes/Scene7.h"
#include "Scripts/Scene/Scenes/Scene8.h"
#include "Scripts/Scene/Scenes/Scene9.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// Registering builds no scene: each lambda captures nothing and makes a new object whenever it is
// called, handing its ownership to the caller. The number and the class are paired by hand, so 7
// has to stand beside Scene7; a wrong pair would still compile and open another room. A new scene
// of this group needs both its include and its line here, and this function has to run before one
// of these numbers is asked for.
void RegisterAct0SceneScripts() {
  SceneScripts::Register(1, [] { return std::make_unique<Scene1>(); });
  SceneScripts::Register(2, [] { return std::make_unique<Scene2>(); });
  SceneScripts::Register(3, [] { return std::make_unique<Scene3>(); });
  SceneScripts::Register(4, [] { return std::make_unique<Scene4>(); });
  SceneScripts::Register(5, [] { return std::make_unique<Scene5>(); });
  SceneScripts::Register(6, [] { return std::make_unique<Scene6>(); });
  SceneScripts::Register(7, [] { return std::make_unique<Scene7>(); });
  SceneScripts::Register(8, [] { return std::make_unique<Scene8>(); });
  SceneScripts::Register(9, [] { return std::make_unique<Scene9>(); });
  SceneScripts::Register(10, [] { return std::make_unique<Scene10>(); });
  SceneScripts::Register(11, [] { return std::make_unique<Scene11>(); });
  SceneScripts::Register(12, [] { return std::make_unique<Scene12>(); });
  SceneScripts::Register(13, [] { return std::make_unique<Scene13>(); });
  SceneScripts::Register(14, [] { return std::make_unique<Scene14>(); });
}
