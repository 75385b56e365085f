/*
 * Binds eleven scene numbers, 121 to 128 and 130 to 132, to factories for the matching scene
 * classes. Each factory returns a newly made object in a unique_ptr, so no scene instance is
 * shared between calls. RegisterAllSceneScripts runs this group last.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene121.h"
#include "Scripts/Scene/Scenes/Scene122.h"
#include "Scripts/Scene/Scenes/Scene123.h"
#include "Scripts/Scene/Scenes/Scene124.h"
#include "Scripts/Scene/Scenes/Scene125.h"
#include "Scripts/Scene/Scenes/Scene126.h"
#include "Scripts/Scene/Scenes/Scene127.h"
#include "Scripts/Scene/Scenes/Scene128.h"
#include "Scripts/Scene/Scenes/Scene130.h"
#include "Scripts/Scene/Scenes/Scene131.h"
#include "Scripts/Scene/Scenes/Scene132.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The washroom of Act 3 (hall, washbasin, dispenser, stalls, sign, pipe and the opening beneath
// it) and the tool shed's interior and shelf.
void RegisterAct3IndoorSceneScripts() {
  // The include and the entry belong together: make_unique needs the complete class, not just a
  // forward declaration.
  SceneScripts::Register(121, [] { return std::make_unique<Scene121>(); });
  SceneScripts::Register(122, [] { return std::make_unique<Scene122>(); });
  SceneScripts::Register(123, [] { return std::make_unique<Scene123>(); });
  SceneScripts::Register(124, [] { return std::make_unique<Scene124>(); });
  SceneScripts::Register(125, [] { return std::make_unique<Scene125>(); });
  SceneScripts::Register(126, [] { return std::make_unique<Scene126>(); });
  SceneScripts::Register(127, [] { return std::make_unique<Scene127>(); });
  SceneScripts::Register(128, [] { return std::make_unique<Scene128>(); });
  // Number 129 gets no entry in this group, so the list does not run on without a break.
  SceneScripts::Register(130, [] { return std::make_unique<Scene130>(); });
  SceneScripts::Register(131, [] { return std::make_unique<Scene131>(); });
  SceneScripts::Register(132, [] { return std::make_unique<Scene132>(); });
}
