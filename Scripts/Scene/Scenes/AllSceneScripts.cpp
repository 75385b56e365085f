#include "Scripts/Scene/Scenes/AllSceneScripts.h"

// Each group of scenes registers its own numbers; one line per group.
void RegisterAllSceneScripts() {
  RegisterPuzzleSceneScripts();
  RegisterAct0SceneScripts();
  RegisterAct1OfficeSceneScripts();
  RegisterAct1BackSceneScripts();
  RegisterAct2VisitorSceneScripts();
  RegisterAct1TunnelSceneScripts();
  RegisterStoryCloseUpSceneScripts();
  RegisterLaterPuzzleSceneScripts();
  RegisterAct2GroundsSceneScripts();
  RegisterAct2ShopSceneScripts();
  RegisterAct3TrailSceneScripts();
  RegisterAct3GroundsSceneScripts();
  RegisterAct3IndoorSceneScripts();
}
