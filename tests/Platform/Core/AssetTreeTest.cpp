/*
 * Checks how asset paths turn into files: resolving, reading, listing, refusing paths that lead
 * outside, and finding the root folder. Each test builds real files in a temporary folder and
 * picks the root either with SetRootForTests or by changing the working folder. The root, the
 * working folder and the log capture are shared by the whole process, so TearDown puts them back.
 * Captured log lines tell a refused path, which is an error, from a missing asset, which is not.
 */
#include "Platform/Core/AssetTree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetTree;
using platform::Log;

// A small tree "<base>/tree" with one image, and a secret file beside (outside) the tree.
class AssetTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ranger-assets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Expected paths are compared as plain strings, so symbolic links in the temporary folder's
    // path are resolved once, here.
    Base = fs::canonical(pattern).string();
    Tree = Base + "/tree";
    fs::create_directories(Tree + "/Assets/UI");
    fs::create_directories(Tree + "/Audio/Sound/SFX");
    // The length is given because the bytes contain a zero, where a plain C string would end.
    // Reading must return all nine bytes.
    Write(Tree + "/Assets/UI/x.png", std::string("\x89PNG\0data", 9));
    Write(Tree + "/Assets/UI/a.png", "a");
    Write(Base + "/secret.txt", "secret");
    Log::SetEchoToStdout(false);
    Log::SetCapture(true);
    Log::ClearCaptured();
    OldWorkingFolder = fs::current_path();
  }
  void TearDown() override {
    // The process leaves the temporary folder first, since a test may have made it the working
    // folder and it is deleted below.
    fs::current_path(OldWorkingFolder);
    AssetTree::SetRootForTests("");
    Log::SetCapture(false);
    Log::ClearCaptured();
    Log::SetEchoToStdout(true);
    std::error_code ignored;
    fs::remove_all(Base, ignored);
  }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string Base;
  std::string Tree;
  fs::path OldWorkingFolder;
};

TEST_F(AssetTreeTest, ResolvesPathsWithOrWithoutTheResourcePrefix) {
  // The trailing slash must be dropped, or the joined paths below would contain two.
  AssetTree::SetRootForTests(Tree + "/");
  EXPECT_EQ(AssetTree::Root(), Tree);
  EXPECT_EQ(AssetTree::Resolve("Assets/UI/x.png"), Tree + "/Assets/UI/x.png");
  EXPECT_EQ(AssetTree::Resolve("res://Assets/UI/x.png"), Tree + "/Assets/UI/x.png");
  EXPECT_EQ(AssetTree::ReadBytes("res://Assets/UI/x.png"), std::string("\x89PNG\0data", 9));
  EXPECT_TRUE(AssetTree::Exists("Assets/UI/a.png"));
  EXPECT_TRUE(AssetTree::Exists("Audio/Sound/SFX"));
  // A folder exists but has no bytes; a missing asset is normal and logs nothing here.
  EXPECT_EQ(AssetTree::ReadBytes("Assets/UI"), std::nullopt);
  EXPECT_EQ(AssetTree::Resolve("Assets/UI/missing.png"), std::nullopt);
  EXPECT_FALSE(AssetTree::Exists("Assets/UI/missing.png"));
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AssetTreeTest, RefusesPathsThatLeaveTheTree) {
  AssetTree::SetRootForTests(Tree);
  // Proves that the file outside exists, so the refusals below cannot come from it merely being
  // missing.
  ASSERT_TRUE(fs::exists(Tree + "/../secret.txt"));
  // The cases cover parent steps, a path that ends at the root itself, absolute paths, empty ones,
  // a backslash and an embedded zero byte. The last has length 20: 15 for the image path, 1 for
  // the zero and 4 for the ending. Cut at the zero, it would name an existing file.
  const std::vector<std::string> refused = {
      "../secret.txt", "Assets/../../secret.txt", "res://../secret.txt", "Assets/..",
      Base + "/secret.txt", "res:///etc/passwd", "", "res://", "..\\secret.txt",
      std::string("Assets/UI/x.png\0.txt", 20),
  };
  for (const auto& path : refused) {
    Log::ClearCaptured();
    EXPECT_EQ(AssetTree::Resolve(path), std::nullopt) << path;
    EXPECT_EQ(AssetTree::ReadBytes(path), std::nullopt) << path;
    EXPECT_TRUE(AssetTree::List(path).empty()) << path;
    // Resolve, ReadBytes and List must each log exactly one line, so a call that reports twice or
    // stays silent fails here.
    ASSERT_EQ(Log::Captured().size(), 3u) << path;
    EXPECT_EQ(Log::Captured()[0].rfind("ERROR: ", 0), 0u);
    EXPECT_NE(Log::Captured()[0].find("(Resolve)"), std::string::npos) << Log::Captured()[0];
  }
  // Dots inside a name are no parent reference.
  Write(Tree + "/Assets/UI/..x.png", "dots");
  EXPECT_EQ(AssetTree::ReadBytes("Assets/UI/..x.png"), "dots");
}

TEST_F(AssetTreeTest, ListsSortedAndTellsFilesFromFolders) {
  AssetTree::SetRootForTests(Tree);
  // Adds a folder beside the two images from SetUp, so the listing has both kinds of entry.
  fs::create_directories(Tree + "/Assets/UI/Icons");
  const auto entries = AssetTree::List("Assets/UI/");
  std::vector<std::string> names;
  // Marking folders with a slash lets one comparison check the order, the names and the kind of
  // each entry.
  for (const auto& entry : entries) names.push_back(entry.Name + (entry.bIsFolder ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Icons/", "a.png", "x.png"}));
  EXPECT_TRUE(AssetTree::List("Assets/Missing").empty());
  // Listing a file gives an empty result, the same as listing a missing folder.
  EXPECT_TRUE(AssetTree::List("Assets/UI/a.png").empty());
}

TEST_F(AssetTreeTest, LooksUpTheWorkingFolderAndNeedsATreeFolderInIt) {
  // The working folder holds a tree only when one of the three folders is there.
  const std::string notATree = Base + "/not-a-tree";
  fs::create_directories(notATree);
  // A plain file with a marker name must not count, so the check has to test for a folder and not
  // just for existence.
  Write(notATree + "/Assets", "a file, not a folder");
  Write(notATree + "/readme.txt", "text");
  fs::current_path(notATree);
  // The override is cleared after the folder change, so the next lookup starts from the new
  // working folder.
  AssetTree::SetRootForTests("");
  // Beside the test executable there is no tree either, so every lookup fails.
  ASSERT_FALSE(fs::exists(fs::canonical("/proc/self/exe").parent_path() / "Scenes"));
  EXPECT_EQ(AssetTree::Root(), ".");
  EXPECT_EQ(AssetTree::Resolve("readme.txt"), std::nullopt);
  EXPECT_FALSE(AssetTree::Exists("Assets"));

  // Each folder holds just one of the markers, which shows that any single one is enough.
  for (const char* marker : {"Assets", "Audio", "Scenes"}) {
    const std::string folder = Base + "/with-" + marker;
    fs::create_directories(folder + "/" + marker);
    Write(folder + "/readme.txt", marker);
    fs::current_path(folder);
    AssetTree::SetRootForTests("");
    EXPECT_EQ(AssetTree::Root(), folder);
    EXPECT_EQ(AssetTree::ReadBytes("readme.txt"), marker);
  }
  // A test root wins over the lookup until it is cleared again.
  AssetTree::SetRootForTests(Tree);
  EXPECT_EQ(AssetTree::Root(), Tree);
  AssetTree::SetRootForTests("");
  // The working folder is still the one from the last pass of the loop, so the lookup finds it
  // again.
  EXPECT_EQ(AssetTree::Root(), Base + "/with-Scenes");
}

}  // namespace
