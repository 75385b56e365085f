// Save files are player data: anyone can edit them, and a crash can leave anything in them. No
// value in them may make the game read, write or delete a file outside the user data folder
// (or, for asset lookups, outside the asset tree). Each test crafts save files with hostile
// values in the keys that name files, plants sentinel files where those values would lead if a
// check were missing, and then shows that the sentinels are untouched (not even opened, through
// inotify) and that no file appeared outside the folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Translation.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "tests/Reliability/FolderWatch.h"
#include "tests/Support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using platform::Variant;
using ::testing::IsEmpty;

constexpr const char* Marker = "PATH_SAFETY_MARKER";

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& Path, const std::string& Bytes) {
  fs::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Bytes;
}

std::string PoWithMarker(const std::string& Text) {
  return "msgid \"" + std::string(Marker) + "\"\nmsgstr \"" + Text + "\"\n";
}

// The folders of a player's machine in miniature:
//   <base>/home/data/ranger   the user data folder
//   <base>/home/data/outside  another program's files beside it
//   <base>/game               the asset tree
class PathSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (fs::temp_directory_path() / "pathsafety-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Base = Pattern;
    Root = Base / "home/data/ranger";
    Outside = Base / "home/data/outside";
    Tree = Base / "game";
    fs::create_directories(Root);
    fs::create_directories(Tree / "Assets/Translations");
    fs::create_directories(Tree / "Assets/UI/InGame/Items");
    platform::UserData::SetRootForTests(Root.string());
    platform::AssetTree::SetRootForTests(Tree.string());
    platform::Translation::ResetForTests();
    platform::Log::SetEchoToStdout(false);
    platform::Log::SetCapture(true);
    platform::Log::ClearCaptured();

    for (const char* Sentinel : {"home/data/outside/victim", "home/data/outside/victim.png",
                                 "home/data/outside/sub/victim.png", "home/data/Screenshot-victim.png",
                                 "home/data/MainInventory.save", "home/Screenshot-victim.png",
                                 "game/Assets/victim.png"}) {
      WriteFile(Base / Sentinel, std::string("sentinel ") + Sentinel);
    }
    WriteFile(Outside / "evil.po", PoWithMarker("read from outside the asset tree"));
    WriteFile(Tree / "Assets/evil.po", PoWithMarker("read from outside the catalogue folder"));
  }

  void TearDown() override {
    Watch.reset();
    platform::Log::SetCapture(false);
    platform::Log::ClearCaptured();
    platform::Log::SetEchoToStdout(true);
    platform::UserData::SetRootForTests("");
    platform::AssetTree::SetRootForTests("");
    platform::Translation::ResetForTests();
    std::error_code Ignored;
    fs::remove_all(Base, Ignored);
  }

  // Every file and link outside the user data folder, with its contents or link target.
  std::map<std::string, std::string> OutsideSnapshot() const {
    std::map<std::string, std::string> Files;
    for (auto It = fs::recursive_directory_iterator(Base); It != fs::recursive_directory_iterator(); ++It) {
      if (It->path() == Root) {
        It.disable_recursion_pending();
        continue;
      }
      if (It->is_symlink()) Files[It->path().string()] = "link to " + fs::read_symlink(It->path()).string();
      else if (It->is_regular_file()) Files[It->path().string()] = ReadFile(It->path());
    }
    return Files;
  }

  // From here on every access to a file outside the user data folder is recorded.
  void StartWatching() {
    Before = OutsideSnapshot();
    Watch.emplace();
    for (const fs::path& Folder : {Base, Base / "home", Base / "home/data"}) {
      Watch->Add(Folder, false);
      Watch->IgnoreListingOf(Folder);
    }
    Watch->IgnoreListingOf(Root);
    Watch->Add(Outside, true);
    Watch->Add(Tree, true);
    Watch->TakeEvents();  // the watch's own listing of the folders
  }

  void ExpectOutsideUntouched() {
    EXPECT_THAT(Watch->TakeEvents(), IsEmpty());
    EXPECT_EQ(OutsideSnapshot(), Before);
  }

  void WriteSave(const char* Name, const SaveDictionary& Values) const {
    WriteFile(Root / Name, platform::Base64Encode(SaveTextForm::WriteDictionary(Values)));
  }
  void WriteStartingSaves() const {
    WriteSave("MainInventory.save", StartingValues::MainStore());
    WriteSave("PuzzleInventory.save", StartingValues::PuzzleStore());
    WriteSave("ConfigInventory.save", StartingValues::ConfigDefaults("en"));
  }
  std::optional<SaveDictionary> ReadSave(const char* Name) const {
    const auto Decoded = platform::Base64Decode(ReadFile(Root / Name));
    return Decoded ? SaveTextForm::ParseDictionary(*Decoded) : std::nullopt;
  }

  // A hostile value only proves something when, unchecked, it would reach the sentinel.
  static bool Reaches(const fs::path& Unchecked, const fs::path& Sentinel) {
    return fs::weakly_canonical(Unchecked) == fs::weakly_canonical(Sentinel) && fs::exists(Sentinel);
  }

  fs::path Base, Root, Outside, Tree;
  std::map<std::string, std::string> Before;
  std::optional<FolderWatch> Watch;
  testing_support::ScopedEnv Locale{"LC_ALL", "en_US.UTF-8"};
};

// The hostile values of the album's "S<i>Hash" keys, which a reset turns into the file names
// "Screenshot-<value>.png" and deletes.
struct HashCase {
  const char* Label;
  Variant Hash;
  const char* ReachesUnchecked = nullptr;  // the sentinel (below <base>) the name leads to unchecked
};

std::vector<HashCase> HostileHashes(const fs::path& Outside) {
  const std::string Nul("abc\0/../../outside/victim", 25);
  return {
      {"climbs out through a folder", "x/../../outside/victim", "home/data/outside/victim.png"},
      {"climbs out from the bare prefix", "/../../outside/victim", "home/data/outside/victim.png"},
      {"climbs into a folder outside", "/../../outside/sub/victim", "home/data/outside/sub/victim.png"},
      {"climbs to a sibling screenshot", "/../../Screenshot-victim", "home/data/Screenshot-victim.png"},
      {"climbs two levels", "/../../../Screenshot-victim", "home/Screenshot-victim.png"},
      {"absolute path", (Outside / "victim").string()},
      {"parent folder alone", ".."},
      {"backslashes", "..\\..\\outside\\victim"},
      {"NUL byte cutting the name short", Nul},
      {"overlong", std::string(100000, 'a')},
      {"empty", ""},
      {"line break", "ok\n../../outside/victim"},
      {"integer", 7},
      {"real", 1.5},
      {"boolean", true},
      {"pair", platform::Vec2i{1, 2}},
  };
}

class ScreenshotKeysTest : public PathSafetyTest {
 protected:
  // Fills the album slots with the hostile values, two real photos after them, and hands the
  // main store to `Prepare`; `Reset` must then run the reset that deletes the photos.
  void RunCases(const std::function<void(const SaveDictionary&)>& Prepare, const std::function<void()>& Reset) {
    const std::vector<HashCase> Cases = HostileHashes(Outside);
    SaveDictionary Main = StartingValues::MainStore();
    int Slot = 0;
    for (const HashCase& Each : Cases) Main.Set("S" + std::to_string(Slot++) + "Hash", Each.Hash);
    Main.Set("S" + std::to_string(Slot++) + "Hash", "1il7s80-ugi0");
    Main.Set("S" + std::to_string(Slot++) + "Hash", "link");
    ASSERT_LE(Slot, StartingValues::AlbumSlotCount);
    // Keys beyond the album are never photos.
    Main.Set("S24Hash", "/../../outside/victim");
    Main.Set("S-1Hash", "/../../outside/victim");

    // Folders that make the unchecked names resolvable, the files a naive reading of the wrong
    // kinds, the empty name and the cut name would delete, and the two real photos (one a link
    // to a file outside, which must lose only the link).
    fs::create_directories(Root / "Screenshot-x");
    fs::create_directories(Root / "Screenshot-");
    for (const char* Decoy : {"Screenshot-.png", "Screenshot-abc", "Screenshot-7.png", "Screenshot-1.5.png",
                              "Screenshot-true.png"}) {
      WriteFile(Root / Decoy, "not a photo");
    }
    WriteFile(Root / "Screenshot-1il7s80-ugi0.png", "photo");
    fs::create_symlink(Outside / "victim.png", Root / "Screenshot-link.png");
    for (const HashCase& Each : Cases) {
      if (Each.ReachesUnchecked == nullptr) continue;
      ASSERT_TRUE(Reaches(Root / ("Screenshot-" + Each.Hash.AsString() + ".png"), Base / Each.ReachesUnchecked))
          << Each.Label;
    }

    Prepare(Main);
    StartWatching();
    Reset();

    ExpectOutsideUntouched();
    EXPECT_FALSE(fs::exists(fs::symlink_status(Root / "Screenshot-1il7s80-ugi0.png")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Root / "Screenshot-link.png")));
    for (const char* Kept : {"Screenshot-.png", "Screenshot-abc", "Screenshot-7.png", "Screenshot-1.5.png",
                             "Screenshot-true.png", "Screenshot-x", "Screenshot-"}) {
      EXPECT_TRUE(fs::exists(Root / Kept)) << Kept;
    }
    EXPECT_TRUE(platform::Log::ContainsCaptured("removing screenshot: Screenshot-1il7s80-ugi0"));
    const auto AfterReset = ReadSave("MainInventory.save");
    ASSERT_TRUE(AfterReset.has_value());
    EXPECT_EQ(*AfterReset, StartingValues::MainStore());
  }
};

TEST_F(ScreenshotKeysTest, TheResetOfTheGameDeletesOnlyPhotosInTheFolder) {
  std::optional<InventoryManager> Manager;
  RunCases(
      [&](const SaveDictionary& Main) {
        WriteStartingSaves();
        WriteSave("MainInventory.save", Main);
        Manager.emplace();
      },
      [&] { Manager->ResetGame(false); });
}

TEST_F(ScreenshotKeysTest, TheResetForAMissingPuzzleFileDeletesOnlyPhotosInTheFolder) {
  RunCases(
      [&](const SaveDictionary& Main) {
        WriteStartingSaves();
        WriteSave("MainInventory.save", Main);
        fs::remove(Root / "PuzzleInventory.save");
      },
      [] { const InventoryManager Manager; });
}

struct LanguageCase {
  const char* Label;
  Variant Language;
  const char* ReachesUnchecked = nullptr;  // the catalogue (below <base>) the locale leads to unchecked
};

std::vector<LanguageCase> HostileLanguages(const fs::path& Outside) {
  return {
      {"climbs out of the asset tree", "../../../home/data/outside/evil", "home/data/outside/evil.po"},
      {"climbs out of the catalogue folder", "../evil", "game/Assets/evil.po"},
      {"absolute path", (Outside / "evil").string()},
      {"NUL byte", std::string("English\0../../../home/data/outside/evil", 39)},
      {"overlong", std::string(100000, 'E')},
      {"wrong case", "english"},
      {"empty", ""},
      {"integer", 3},
      {"real", 0.5},
      {"boolean", false},
      {"pair", platform::Vec2i{1280, 720}},
      {"null", nullptr},
  };
}

// "Language" picks the interface language, its fonts and its translation catalogue.
TEST_F(PathSafetyTest, AStoredLanguageNeverNamesAFile) {
  // The catalogue lookup really reads a planted catalogue, so a read from outside would show.
  WriteFile(Tree / "Assets/Translations/xx.po", PoWithMarker("found"));
  platform::Translation::SetLocale("xx");
  ASSERT_EQ(platform::Translation::Translate(Marker), "found");

  const std::vector<LanguageCase> Cases = HostileLanguages(Outside);
  for (const LanguageCase& Each : Cases) {
    if (Each.ReachesUnchecked == nullptr) continue;
    ASSERT_TRUE(Reaches(Tree / ("Assets/Translations/" + Each.Language.AsString() + ".po"), Base / Each.ReachesUnchecked))
        << Each.Label;
  }
  StartWatching();
  for (const LanguageCase& Each : Cases) {
    SCOPED_TRACE(Each.Label);
    platform::Translation::ResetForTests();
    WriteStartingSaves();
    SaveDictionary Config = StartingValues::ConfigDefaults("en");
    Config.Set("Language", Each.Language);
    WriteSave("ConfigInventory.save", Config);

    InventoryManager Manager;
    EXPECT_EQ(Manager.GetLanguage(), "English");
    const auto Written = ReadSave("ConfigInventory.save");
    ASSERT_TRUE(Written.has_value());
    EXPECT_EQ(Written->Get("Language"), Variant("English"));

    // A value set while the game runs skips the repair; the font lookup answers from its tables.
    Manager.SetValueInConfig("Language", Each.Language);
    EXPECT_EQ(Manager.GetFontForCurrentLanguage(), "default");
    EXPECT_EQ(Manager.GetFontForCurrentLanguage(false), "default");
    EXPECT_EQ(Manager.GetFontForLanguage(Each.Language.AsString(), false), "default");
    if (Each.Language.IsString()) {
      platform::Translation::SetLocale(Each.Language.AsString());
      EXPECT_EQ(platform::Translation::Translate(Marker), Marker);
    }
  }
  ExpectOutsideUntouched();
}

// The inventory panel shows a held item as the picture "Assets/UI/InGame/Items/<name>.png" of
// the asset tree, where <name> is the stored "Item<i>".
TEST_F(PathSafetyTest, AStoredItemNameNeverLeadsOutOfTheAssetTree) {
  const auto PictureOf = [](const Variant& Item) { return "Assets/UI/InGame/Items/" + Item.AsString() + ".png"; };
  WriteFile(Tree / "Assets/UI/InGame/Items/item_carkeys.png", "picture");
  const std::vector<std::pair<Variant, const char*>> Names = {
      {"../../../../../home/data/outside/victim", "home/data/outside/victim.png"},
      {"../../../victim", "game/Assets/victim.png"},
      {(Outside / "victim").string(), nullptr},
      {std::string("item_carkeys.png\0../../../../../home/data/outside/victim", 56), nullptr},
      {std::string(100000, 'i'), nullptr},
      {"res://../../../victim", nullptr},
  };
  SaveDictionary Main = StartingValues::MainStore();
  Main.Set("Item0", "item_carkeys");
  for (size_t Index = 0; Index < Names.size(); ++Index) {
    Main.Set("Item" + std::to_string(Index + 1), Names[Index].first);
    if (Names[Index].second != nullptr) {
      ASSERT_TRUE(Reaches(Tree / PictureOf(Names[Index].first), Base / Names[Index].second)) << Names[Index].second;
    }
  }
  WriteStartingSaves();
  WriteSave("MainInventory.save", Main);
  const InventoryManager Manager;
  ASSERT_EQ(platform::AssetTree::ReadBytes(PictureOf(Manager.GetItemAtIndex(0))), std::optional<std::string>("picture"));

  StartWatching();
  for (size_t Index = 1; Index <= Names.size(); ++Index) {
    const Variant Item = Manager.GetItemAtIndex(static_cast<int64_t>(Index));
    EXPECT_FALSE(platform::AssetTree::ReadBytes(PictureOf(Item)).has_value()) << Index;
    EXPECT_FALSE(platform::AssetTree::Exists(PictureOf(Item))) << Index;
  }
  ExpectOutsideUntouched();
}

// Whatever the stores hold, the three save files keep their names and place: playing on with
// hostile values everywhere writes nothing but the save files into the folder.
TEST_F(PathSafetyTest, HostileValuesInEveryKeyWriteOnlyTheSaveFiles) {
  const std::vector<Variant> Hostile = {"../../outside/victim", (Outside / "victim").string(),
                                        std::string("a\0/../../outside/victim", 23), std::string(100000, '.'),
                                        "..", "/", 42, platform::Vec2i{-1, -1}};
  SaveDictionary Main = StartingValues::MainStore();
  SaveDictionary Puzzle = StartingValues::PuzzleStore();
  SaveDictionary Config = StartingValues::ConfigDefaults("en");
  size_t Next = 0;
  for (SaveDictionary* Store : {&Main, &Puzzle, &Config}) {
    for (const std::string& Key : Store->GetKeys()) {
      if (Key != "Language") Store->Set(Key, Hostile[Next++ % Hostile.size()]);
    }
  }
  Main.Set("../../outside/victim", "key that looks like a path");
  WriteSave("MainInventory.save", Main);
  WriteSave("PuzzleInventory.save", Puzzle);
  WriteSave("ConfigInventory.save", Config);

  StartWatching();
  {
    InventoryManager Manager;
    Manager.SetValueInMain("Scene", 14);
    Manager.DisableAutosave();
    Manager.SetValueInPuzzle("s94_slide", "../../outside/victim");
    Manager.SetValueInConfig("Language", "French");
    Manager.EnableAutosave();
    Manager.ResetGame(true);
  }
  ExpectOutsideUntouched();
  std::vector<std::string> Left;
  for (const auto& Entry : fs::directory_iterator(Root)) Left.push_back(Entry.path().filename().string());
  EXPECT_THAT(Left, ::testing::UnorderedElementsAre("MainInventory.save", "PuzzleInventory.save", "ConfigInventory.save"));
}

}  // namespace
