#pragma once

// Registers every numbered scene script with the scene-script registry. Called once at start-up,
// before the first level that loads scenes; tests call it to drive the real scenes.
void RegisterAllSceneScripts();

// The puzzle screens.
void RegisterPuzzleSceneScripts();
