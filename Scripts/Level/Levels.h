#pragma once

// Registers the factories of the four levels under their scene-file names (LevelNames).
void RegisterAllLevels();
