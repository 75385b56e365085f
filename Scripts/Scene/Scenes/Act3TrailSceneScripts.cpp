/*
 * Binds thirteen scene numbers, 95 to 98 and 100 to 108, to factories for the trail scenes.
 * Calling a factory makes a new scene and passes its ownership to the caller. The includes are
 * sorted as text, which puts Scene100 before Scene95, whereas the entries below run in numeric
 * order.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene100.h"
#include "Scripts/Scene/Scenes/Scene101.h"
#include "Scripts/Scene/Scenes/Scene102.h"
#include "Scripts/Scene/Scenes/Scene103.h"
#include "Scripts/Scene/Scenes/Scene104.h"
#include "Scripts/Scene/Scenes/Scene105.h"
#include "Scripts/Scene/Scenes/Scene106.h"
#include "Scripts/Scene/Scenes/Scene107.h"
#include "Scripts/Scene/Scenes/Scene108.h"
#include "Scripts/Scene/Scenes/Scene95.h"
#include "Scripts/Scene/Scenes/Scene96.h"
#include "Scripts/Scene/Scenes/Scene97.h"
#include "Scripts/Scene/Scenes/Scene98.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The Act 3 trail: the trailhead and the trash bin, the way to the picnic area, and the
// construction site with the toolbox and the insect zapper.
void RegisterAct3TrailSceneScripts() {
  // The number and the class name must be changed together: nothing in the types would catch an
  // entry that pairs 95 with another scene's class.
  SceneScripts::Register(95, [] { return std::make_unique<Scene95>(); });
  SceneScripts::Register(96, [] { return std::make_unique<Scene96>(); });
  SceneScripts::Register(97, [] { return std::make_unique<Scene97>(); });
  SceneScripts::Register(98, [] { return std::make_unique<Scene98>(); });
  // Number 99 gets no entry in this group; the list goes from 98 straight to 100.
  SceneScripts::Register(100, [] { return std::make_unique<Scene100>(); });
  SceneScripts::Register(101, [] { return std::make_unique<Scene101>(); });
  SceneScripts::Register(102, [] { return std::make_unique<Scene102>(); });
  SceneScripts::Register(103, [] { return std::make_unique<Scene103>(); });
  SceneScripts::Register(104, [] { return std::make_unique<Scene104>(); });
  SceneScripts::Register(105, [] { return std::make_unique<Scene105>(); });
  SceneScripts::Register(106, [] { return std::make_unique<Scene106>(); });
  SceneScripts::Register(107, [] { return std::make_unique<Scene107>(); });
  SceneScripts::Register(108, [] { return std::make_unique<Scene108>(); });
}
