#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"
#include "Scripts/Scene/Scenes/SceneScripts.h"
#include "tests/Support/HeadlessTest.h"

namespace {

class AllSceneScriptsTest : public testing_support::HeadlessTest {};

// Every number the scene manager can be asked for has its script, and the seventeen puzzles are
// exactly the scenes the hint window and the skip prompt may solve.
TEST_F(AllSceneScriptsTest, EveryNumberHasItsScriptAndOnlyThePuzzlesAnswerAsPuzzles) {
  RegisterAllSceneScripts();
  const std::set<int> Puzzles = {19, 20, 21, 22, 23, 24, 45, 53, 54, 55, 56, 94, 99, 119, 120, 136, 140};
  for (int SceneNum = SceneScripts::FirstSceneNum; SceneNum <= SceneScripts::LastSceneNum; ++SceneNum) {
    SCOPED_TRACE(SceneNum);
    const std::unique_ptr<BaseGameScene> Scene = SceneScripts::Create(SceneNum);
    ASSERT_NE(Scene, nullptr);
    EXPECT_EQ(Scene->IsClass("BasePuzzleGameScene"), Puzzles.contains(SceneNum));
  }
}

}  // namespace
