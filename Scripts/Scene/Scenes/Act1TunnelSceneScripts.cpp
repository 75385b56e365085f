/*
 * Binds scene numbers 40 to 44, 46 to 48 and 52 to small factories, one per scene class. A factory
 * creates a new scene object on every call and hands it over as a unique_ptr, so the caller owns
 * it. The factories capture nothing and share no state.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene40.h"
#include "Scripts/Scene/Scenes/Scene41.h"
#include "Scripts/Scene/Scenes/Scene42.h"
#include "Scripts/Scene/Scenes/Scene43.h"
#include "Scripts/Scene/Scenes/Scene44.h"
#include "Scripts/Scene/Scenes/Scene46.h"
#include "Scripts/Scene/Scenes/Scene47.h"
#include "Scripts/Scene/Scenes/Scene48.h"
#include "Scripts/Scene/Scenes/Scene52.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

void RegisterAct1TunnelSceneScripts() {
  SceneScripts::Register(40, [] { return std::make_unique<Scene40>(); });
  SceneScripts::Register(41, [] { return std::make_unique<Scene41>(); });
  SceneScripts::Register(42, [] { return std::make_unique<Scene42>(); });
  SceneScripts::Register(43, [] { return std::make_unique<Scene43>(); });
  SceneScripts::Register(44, [] { return std::make_unique<Scene44>(); });
  // The numbering has gaps: 45 and 49 to 51 get no entry in this function.
  SceneScripts::Register(46, [] { return std::make_unique<Scene46>(); });
  SceneScripts::Register(47, [] { return std::make_unique<Scene47>(); });
  SceneScripts::Register(48, [] { return std::make_unique<Scene48>(); });
  SceneScripts::Register(52, [] { return std::make_unique<Scene52>(); });
}
