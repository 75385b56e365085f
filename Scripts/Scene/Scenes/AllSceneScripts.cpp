#include "Scripts/Scene/Scenes/AllSceneScripts.h"

// Each group of scenes registers its own numbers; one line per group.
void RegisterAllSceneScripts() {
  RegisterPuzzleSceneScripts();
}
