/*
 * Makes the front rooms, grounds and desk close-ups of the Act 1 station available by scene
 * number, through one template that writes the factory for each class.
 */
#include <memory>

#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/Scene139.h"
#include "Scripts/Scene/Scenes/Scene141.h"
#include "Scripts/Scene/Scenes/Scene15.h"
#include "Scripts/Scene/Scenes/Scene16.h"
#include "Scripts/Scene/Scenes/Scene17.h"
#include "Scripts/Scene/Scenes/Scene18.h"
#include "Scripts/Scene/Scenes/Scene25.h"
#include "Scripts/Scene/Scenes/Scene26.h"
#include "Scripts/Scene/Scenes/Scene27.h"
#include "Scripts/Scene/Scenes/Scene28.h"
#include "Scripts/Scene/Scenes/Scene29.h"
#include "Scripts/Scene/Scenes/Scene30.h"
#include "Scripts/Scene/Scenes/Scene31.h"
#include "Scripts/Scene/Scenes/Scene51.h"
#include "Scripts/Scene/Scenes/Scene77.h"
#include "Scripts/Scene/Scenes/Scene78.h"
#include "Scripts/Scene/Scenes/Scene79.h"
#include "Scripts/Scene/Scenes/Scene80.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"

namespace {

// The class reaches the lambda as a template argument, so nothing is captured and no scene exists
// until the factory is called. The number is passed separately because it cannot be derived from
// the class.
template <class Scene>
void RegisterScene(int SceneNum) {
  SceneScripts::Register(SceneNum, [] { return std::make_unique<Scene>(); });
}

}  // namespace

// The class and the number on a line must agree, as in RegisterScene<Scene51>(51); a mismatch
// compiles and opens the wrong room. The numbers do not run in order, so look through the whole
// list before adding one.
void RegisterAct1OfficeSceneScripts() {
  RegisterScene<Scene15>(15);
  RegisterScene<Scene16>(16);
  RegisterScene<Scene17>(17);
  RegisterScene<Scene18>(18);
  RegisterScene<Scene51>(51);
  RegisterScene<Scene77>(77);
  RegisterScene<Scene78>(78);
  RegisterScene<Scene79>(79);
  RegisterScene<Scene80>(80);
  RegisterScene<Scene25>(25);
  RegisterScene<Scene26>(26);
  RegisterScene<Scene27>(27);
  RegisterScene<Scene28>(28);
  RegisterScene<Scene29>(29);
  RegisterScene<Scene30>(30);
  RegisterScene<Scene31>(31);
  RegisterScene<Scene139>(139);
  RegisterScene<Scene141>(141);
}
