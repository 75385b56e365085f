#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene70.h"
#include "Scripts/Scene/Scenes/Scene71.h"
#include "Scripts/Scene/Scenes/Scene72.h"
#include "Scripts/Scene/Scenes/Scene73.h"
#include "Scripts/Scene/Scenes/Scene74.h"
#include "Scripts/Scene/Scenes/Scene75.h"
#include "Scripts/Scene/Scenes/Scene76.h"
#include "Scripts/Scene/Scenes/Scene86.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The gift shop of the visitor centre (sales room, shelf, fish, cash register, books and
// viewfinder) and the storm drain outside that holds its key.
void RegisterAct2ShopSceneScripts() {
  SceneScripts::Register(70, [] { return std::make_unique<Scene70>(); });
  SceneScripts::Register(71, [] { return std::make_unique<Scene71>(); });
  SceneScripts::Register(72, [] { return std::make_unique<Scene72>(); });
  SceneScripts::Register(73, [] { return std::make_unique<Scene73>(); });
  SceneScripts::Register(74, [] { return std::make_unique<Scene74>(); });
  SceneScripts::Register(75, [] { return std::make_unique<Scene75>(); });
  SceneScripts::Register(76, [] { return std::make_unique<Scene76>(); });
  SceneScripts::Register(86, [] { return std::make_unique<Scene86>(); });
}
