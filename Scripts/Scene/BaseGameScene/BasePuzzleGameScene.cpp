#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"

#include <utility>

#include "Platform/Core/Log.h"

BasePuzzleGameScene::BasePuzzleGameScene(std::string NodeName) : BaseGameScene(std::move(NodeName)) {
  bUseMaxFPS = false;
}

bool BasePuzzleGameScene::IsClass(std::string_view Name) const {
  return Name == "BasePuzzleGameScene" || BaseGameScene::IsClass(Name);
}

std::string BasePuzzleGameScene::GetClass() const { return "BasePuzzleGameScene"; }

void BasePuzzleGameScene::SolvePuzzle() { platform::Log::Line("Solve puzzle called on " + GetName()); }
