#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene64.h"
#include "Scripts/Scene/Scenes/Scene65.h"
#include "Scripts/Scene/Scenes/Scene66.h"
#include "Scripts/Scene/Scenes/Scene67.h"
#include "Scripts/Scene/Scenes/Scene68.h"
#include "Scripts/Scene/Scenes/Scene81.h"
#include "Scripts/Scene/Scenes/Scene82.h"
#include "Scripts/Scene/Scenes/Scene83.h"
#include "Scripts/Scene/Scenes/Scene84.h"
#include "Scripts/Scene/Scenes/Scene85.h"
#include "Scripts/Scene/Scenes/Scene87.h"
#include "Scripts/Scene/Scenes/Scene88.h"
#include "Scripts/Scene/Scenes/Scene89.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The gift-shop hall with the furnace, the display and the back room, and the Act 2 grounds: the
// car park, the approach, the entrance with the mailbox and its parcel, the trailhead and the
// kiosk.
void RegisterAct2GroundsSceneScripts() {
  SceneScripts::Register(64, [] { return std::make_unique<Scene64>(); });
  SceneScripts::Register(65, [] { return std::make_unique<Scene65>(); });
  SceneScripts::Register(66, [] { return std::make_unique<Scene66>(); });
  SceneScripts::Register(67, [] { return std::make_unique<Scene67>(); });
  SceneScripts::Register(68, [] { return std::make_unique<Scene68>(); });
  SceneScripts::Register(81, [] { return std::make_unique<Scene81>(); });
  SceneScripts::Register(82, [] { return std::make_unique<Scene82>(); });
  SceneScripts::Register(83, [] { return std::make_unique<Scene83>(); });
  SceneScripts::Register(84, [] { return std::make_unique<Scene84>(); });
  SceneScripts::Register(85, [] { return std::make_unique<Scene85>(); });
  SceneScripts::Register(87, [] { return std::make_unique<Scene87>(); });
  SceneScripts::Register(88, [] { return std::make_unique<Scene88>(); });
  SceneScripts::Register(89, [] { return std::make_unique<Scene89>(); });
}
