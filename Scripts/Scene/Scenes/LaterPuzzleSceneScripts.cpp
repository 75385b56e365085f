/*
 * Ties ten scene numbers to factories for the scene classes of the same number.
 * RegisterLaterPuzzleSceneScripts hands SceneScripts one small function per number, and a call of
 * that function makes a new scene object.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene22.h"
#include "Scripts/Scene/Scenes/Scene23.h"
#include "Scripts/Scene/Scenes/Scene24.h"
#include "Scripts/Scene/Scenes/Scene45.h"
#include "Scripts/Scene/Scenes/Scene53.h"
#include "Scripts/Scene/Scenes/Scene54.h"
#include "Scripts/Scene/Scenes/Scene55.h"
#include "Scripts/Scene/Scenes/Scene56.h"
#include "Scripts/Scene/Scenes/Scene94.h"
#include "Scripts/Scene/Scenes/Scene99.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// One line per puzzle screen.
void RegisterLaterPuzzleSceneScripts() {
  // The compiler does not compare the number with the class, so a new line must name the same
  // scene in both places. The object is made inside the lambda, so writing the lambda builds no
  // scene by itself.
  SceneScripts::Register(22, [] { return std::make_unique<Scene22>(); });
  SceneScripts::Register(23, [] { return std::make_unique<Scene23>(); });
  SceneScripts::Register(24, [] { return std::make_unique<Scene24>(); });
  SceneScripts::Register(45, [] { return std::make_unique<Scene45>(); });
  SceneScripts::Register(53, [] { return std::make_unique<Scene53>(); });
  SceneScripts::Register(54, [] { return std::make_unique<Scene54>(); });
  SceneScripts::Register(55, [] { return std::make_unique<Scene55>(); });
  SceneScripts::Register(56, [] { return std::make_unique<Scene56>(); });
  SceneScripts::Register(94, [] { return std::make_unique<Scene94>(); });
  SceneScripts::Register(99, [] { return std::make_unique<Scene99>(); });
}
