/*
 * Binds fifteen scene numbers, 109 to 118, 133 to 135, 137 and 138, to factories that each build
 * one scene class. RegisterAllSceneScripts calls the function below after the trail group and
 * before the indoor group. The number in an entry is what ties it to a room, so it has to agree
 * with the numbers used as destinations by exits such as LoadWalkingExit.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene109.h"
#include "Scripts/Scene/Scenes/Scene110.h"
#include "Scripts/Scene/Scenes/Scene111.h"
#include "Scripts/Scene/Scenes/Scene112.h"
#include "Scripts/Scene/Scenes/Scene113.h"
#include "Scripts/Scene/Scenes/Scene114.h"
#include "Scripts/Scene/Scenes/Scene115.h"
#include "Scripts/Scene/Scenes/Scene116.h"
#include "Scripts/Scene/Scenes/Scene117.h"
#include "Scripts/Scene/Scenes/Scene118.h"
#include "Scripts/Scene/Scenes/Scene133.h"
#include "Scripts/Scene/Scenes/Scene134.h"
#include "Scripts/Scene/Scenes/Scene135.h"
#include "Scripts/Scene/Scenes/Scene137.h"
#include "Scripts/Scene/Scenes/Scene138.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The Act 3 side trail with the trail sign and the pump, the washroom grounds with the padlocked
// door and the water hatch, and the tool shed with the way into the forest that ends the game.
void RegisterAct3GroundsSceneScripts() {
  // make_unique gets no arguments, so every class listed here needs a default constructor. A new
  // scene needs its include above as well as a line here.
  SceneScripts::Register(109, [] { return std::make_unique<Scene109>(); });
  SceneScripts::Register(110, [] { return std::make_unique<Scene110>(); });
  SceneScripts::Register(111, [] { return std::make_unique<Scene111>(); });
  SceneScripts::Register(112, [] { return std::make_unique<Scene112>(); });
  SceneScripts::Register(113, [] { return std::make_unique<Scene113>(); });
  SceneScripts::Register(114, [] { return std::make_unique<Scene114>(); });
  SceneScripts::Register(115, [] { return std::make_unique<Scene115>(); });
  SceneScripts::Register(116, [] { return std::make_unique<Scene116>(); });
  SceneScripts::Register(117, [] { return std::make_unique<Scene117>(); });
  SceneScripts::Register(118, [] { return std::make_unique<Scene118>(); });
  // The numbers jump from 118 to 133; the indoor group registers numbers in between, from 121 to
  // 132.
  SceneScripts::Register(133, [] { return std::make_unique<Scene133>(); });
  SceneScripts::Register(134, [] { return std::make_unique<Scene134>(); });
  SceneScripts::Register(135, [] { return std::make_unique<Scene135>(); });
  // Number 136 gets no entry in this group.
  SceneScripts::Register(137, [] { return std::make_unique<Scene137>(); });
  SceneScripts::Register(138, [] { return std::make_unique<Scene138>(); });
}
