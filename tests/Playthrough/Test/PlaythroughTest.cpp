#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/Playthrough/Route/Walkthroughs.h"

namespace playthrough {

namespace {

namespace fs = std::filesystem;

// With a tree named here the route plays on that whole asset tree and fails on each picture,
// sound, video or font it asks for that the tree lacks (the placeholder tree's check).
constexpr const char* TreeVariable = "RANGER_PLAYTHROUGH_TREE";

class PlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (fs::temp_directory_path() / "ranger-playthrough-XXXXXX").string();
    ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
    Folder = Pattern;
    const char* Tree = std::getenv(TreeVariable);
    bOnWholeTree = Tree != nullptr && *Tree != '\0';
    if (bOnWholeTree) {
      ASSERT_TRUE(fs::is_directory(Tree)) << TreeVariable << " names no folder: " << Tree;
    }
    Game = std::make_unique<Player>(bOnWholeTree ? WholeTreeSetup(Folder, Tree) : StandInSetup(Folder));
  }

  void TearDown() override {
    if (Game != nullptr && bOnWholeTree) {
      for (const std::string& Line : Game->MissingAssetLines()) {
        ADD_FAILURE() << "the route asked for something the tree lacks: " << Line;
      }
    }
    Game.reset();
    std::error_code Ignored;
    fs::remove_all(Folder, Ignored);
  }

  // A failing table is one failure; the tables after it are still played.
  void Play(const RoutePart& Part) {
    if (const std::string Failure = Game->Play(Part.Name, Part.Steps); !Failure.empty()) ADD_FAILURE() << Failure;
  }

  std::string Folder;
  bool bOnWholeTree = false;
  std::unique_ptr<Player> Game;
};

TEST_F(PlaythroughTest, ANewGamePlaysThroughTheActsByInputAlone) {
  ASSERT_EQ(Game->StartNewGame(), "");
  for (const RoutePart& Part : IntendedRoute()) Play(Part);
}

}  // namespace

}  // namespace playthrough
