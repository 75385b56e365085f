#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene57.h"
#include "Scripts/Scene/Scenes/Scene58.h"
#include "Scripts/Scene/Scenes/Scene59.h"
#include "Scripts/Scene/Scenes/Scene60.h"
#include "Scripts/Scene/Scenes/Scene61.h"
#include "Scripts/Scene/Scenes/Scene62.h"
#include "Scripts/Scene/Scenes/Scene63.h"
#include "Scripts/Scene/Scenes/Scene92.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

// The visitor centre of Act 2: entrance hall, front desk with its cabinet and display case,
// hallway, rabbit display case, office door and office.
void RegisterAct2VisitorSceneScripts() {
  SceneScripts::Register(57, [] { return std::make_unique<Scene57>(); });
  SceneScripts::Register(58, [] { return std::make_unique<Scene58>(); });
  SceneScripts::Register(59, [] { return std::make_unique<Scene59>(); });
  SceneScripts::Register(60, [] { return std::make_unique<Scene60>(); });
  SceneScripts::Register(61, [] { return std::make_unique<Scene61>(); });
  SceneScripts::Register(62, [] { return std::make_unique<Scene62>(); });
  SceneScripts::Register(63, [] { return std::make_unique<Scene63>(); });
  SceneScripts::Register(92, [] { return std::make_unique<Scene92>(); });
}
