/*
 * Ties each level name to a factory, so that levels can be entered by name alone. It has to run
 * before the first SetLevelNow, as it does in main. Each factory call builds a new level.
 */
#include "Scripts/Level/Levels.h"

#include <memory>

#include "Platform/Core/SceneTree.h"
#include "Scripts/Level/CompanyLogoLevel.h"
#include "Scripts/Level/CreditsLevel.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Level/InGameLevel.h"
#include "Scripts/Level/LevelNames.h"

void RegisterAllLevels() {
  using platform::SceneTree;
  SceneTree::RegisterLevel(LevelNames::CompanyLogo, [] { return std::make_unique<CompanyLogoLevel>(); });
  SceneTree::RegisterLevel(LevelNames::Home, [] { return std::make_unique<HomeScreenLevel>(); });
  SceneTree::RegisterLevel(LevelNames::InGame, [] { return std::make_unique<InGameLevel>(); });
  SceneTree::RegisterLevel(LevelNames::Credits, [] { return std::make_unique<CreditsLevel>(); });
}
