/*
 * Runs an inventory manager against real save files in a scratch folder and compares three things:
 * the stores in memory, the files on disk and the captured log. Construction is the step under
 * test in many cases, because it reads the main, puzzle and config files and repairs what it can't
 * use. So a test plants its files first, clears the log next and creates the manager last. A
 * second manager in the same test plays the next level and shows what really reached the disk. The
 * log capture and the armed rename failure are shared by the whole process, which is why the order
 * of these calls matters.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"
#include "SaveTestFixture.h"
#include "tests/Support/FifoRelease.h"

using platform::Variant;
using platform::Vec2i;

namespace {

constexpr const char* MainFile = "MainInventory.save";
constexpr const char* PuzzleFile = "PuzzleInventory.save";
constexpr const char* ConfigFile = "ConfigInventory.save";

class InventoryManagerTest : public SaveFilesTest {
 protected:
  // Three complete files whose stores differ from the starting values in one marked key each.
  void WriteMarkedFiles() const {
    // The marks have to differ from the starting values, where Scene is 1, s94_slide is 1 and
    // NumberOfPlaythroughs is 0. Reading 77, 4 or 3 later proves that a store came from its file,
    // while 1, 1 or 0 proves a reset.
    SaveDictionary Main = StartingValues::MainStore();
    Main.Set("Scene", 77);
    SaveDictionary Puzzle = StartingValues::PuzzleStore();
    Puzzle.Set("s94_slide", 4);
    // German is a second mark for this store: a config rebuilt in the repair test reads English.
    SaveDictionary Config = StartingValues::ConfigDefaults("de");
    Config.Set("NumberOfPlaythroughs", 3);
    WriteSave(MainFile, Main);
    WriteSave(PuzzleFile, Puzzle);
    WriteSave(ConfigFile, Config);
  }

  // Each file on disk holds exactly what the manager holds in memory.
  void ExpectFilesMatch(const InventoryManager& Manager) const {
    // The store is wrapped in an optional so that a file which gives no dictionary fails the
    // comparison; dereferencing an empty result would be undefined.
    EXPECT_EQ(ReadSave(MainFile), std::optional(Manager.GetMainInventory()));
    EXPECT_EQ(ReadSave(PuzzleFile), std::optional(Manager.GetPuzzleInventory()));
    EXPECT_EQ(ReadSave(ConfigFile), std::optional(Manager.GetConfigInventory()));
  }
};

TEST_F(InventoryManagerTest, FirstStartCreatesTheThreeFilesWithTheStartingValues) {
  // Has to be set before the manager exists, since the language is picked during construction.
  // LC_ALL overrides LANG and the other LC_ variables, so fr_FR.UTF-8 gives "fr", and the store
  // then holds "French".
  ScopedEnv French("LC_ALL", "fr_FR.UTF-8");
  {
    InventoryManager Manager;
    EXPECT_EQ(Manager.GetName(), "InventoryManager");
    EXPECT_TRUE(Logged("Resetting Inventory"));
    EXPECT_TRUE(Logged("User language is: fr"));

    // Read while the manager is still alive, which shows that construction itself writes the files
    // and that nothing waits for the destructor.
    const auto Main = ReadSave(MainFile);
    const auto Puzzle = ReadSave(PuzzleFile);
    const auto Config = ReadSave(ConfigFile);
    ASSERT_TRUE(Main && Puzzle && Config);
    EXPECT_EQ(Main->Size(), 202u);
    EXPECT_EQ(Puzzle->Size(), 142u);
    EXPECT_EQ(Config->Size(), 11u);
    EXPECT_EQ(*Main, StartingValues::MainStore());
    EXPECT_EQ(*Puzzle, StartingValues::PuzzleStore());
    EXPECT_EQ(*Config, StartingValues::ConfigDefaults("fr"));
    EXPECT_EQ(Main->GetKeys(), StartingValues::MainStore().GetKeys());
    ExpectFilesMatch(Manager);

    EXPECT_EQ(Manager.GetLanguage(), "French");
    EXPECT_EQ(Manager.GetValueFromMain("Starting"), Variant(true));
    // The kind counts as well as the number: a real 1.0 doesn't match an int 1 in the value
    // queries, so a starting value of the wrong kind would break later comparisons.
    EXPECT_TRUE(Manager.GetValueFromMain("3_Dispenser").IsInt());
    EXPECT_TRUE(Manager.GetValueFromConfig("SoundVolume").IsReal());
    EXPECT_TRUE(Manager.GetValueFromConfig("ScreenResolution").IsNull());
    EXPECT_EQ(Manager.GetValueFromPuzzle("s55_image1"), Variant("0.29_0.59"));
  }
  // Each file is one line of Base64 and nothing else.
  for (const char* Name : {MainFile, PuzzleFile, ConfigFile}) {
    const std::string Raw = ReadRaw(Name);
    EXPECT_EQ(Raw.find_first_of("\r\n "), std::string::npos) << Name;
    // Text that can't be decoded becomes an empty string here and fails the comparison, so the
    // loop still goes on to the next file.
    EXPECT_EQ(platform::Base64Decode(Raw).value_or("").substr(0, 2), "{\n") << Name;
  }
  // The next level reads them back without any repair.
  platform::Log::ClearCaptured();
  InventoryManager Next;
  EXPECT_FALSE(LoggedContaining("Resetting"));
  EXPECT_FALSE(LoggedContaining("WARNING"));
  EXPECT_FALSE(LoggedContaining("ERROR"));
  EXPECT_EQ(Next.GetMainInventory(), StartingValues::MainStore());
}

// One damaged or missing file and its expected outcome. The other two files keep their marked
// content, so the three reset flags tell exactly which stores fell back to starting values. The
// last flag expects the damaged bytes to survive under the file's name plus ".bad".
struct RepairCase {
  const char* Name;
  const char* File;
  std::optional<std::string> Content;  // nullopt: the file is removed
  const char* LogLine;
  bool bMainReset;
  bool bPuzzleReset;
  bool bConfigReset;
  bool bKeptAsBad;
};

std::string Encoded(std::string_view Text) { return platform::Base64Encode(Text); }

TEST_F(InventoryManagerTest, EachMissingOrDamagedFileIsRepairedAsItsStoreRequires) {
  // The text is cut before it is encoded, so the Base64 layer decodes without trouble and the
  // damage shows up only when the dictionary is parsed.
  const std::string Truncated =
      Encoded(SaveTextForm::WriteDictionary(StartingValues::MainStore()).substr(0, 500));
  // The table spells out how far a repair reaches. Any trouble with the main file resets all three
  // stores, and so does a missing puzzle file. A puzzle file that exists but is empty or
  // unreadable costs the puzzle store alone, and config trouble stays within config. Empty files
  // aren't kept as ".bad", unreadable ones are; two line breaks make a file of size 2, so that
  // case counts as unreadable and not as empty.
  const RepairCase Cases[] = {
      {"main missing", MainFile, std::nullopt, "Resetting Inventory", true, true, true, false},
      {"main empty", MainFile, "", "WARNING: File size is 0!!! (ReadMainInventoryFromDisk)", true, true, true, false},
      {"main not Base64", MainFile, "this is not Base64!",
       "WARNING: File is not a readable save, kept as MainInventory.save.bad (ReadMainInventoryFromDisk)", true, true,
       true, true},
      {"main cut short", MainFile, Truncated,
       "WARNING: File is not a readable save, kept as MainInventory.save.bad (ReadMainInventoryFromDisk)", true, true,
       true, true},
      {"puzzle missing", PuzzleFile, std::nullopt, "Resetting Inventory", true, true, true, false},
      {"puzzle empty", PuzzleFile, "", "WARNING: File size is 0!!! (ReadPuzzleInventoryFromDisk)", false, true, false,
       false},
      {"puzzle not a dictionary", PuzzleFile, Encoded("[1, 2]"),
       "WARNING: File is not a readable save, kept as PuzzleInventory.save.bad (ReadPuzzleInventoryFromDisk)", false,
       true, false, true},
      {"puzzle only line breaks", PuzzleFile, "\n\n",
       "WARNING: File is not a readable save, kept as PuzzleInventory.save.bad (ReadPuzzleInventoryFromDisk)", false,
       true, false, true},
      {"config missing", ConfigFile, std::nullopt, "Setting config values", false, false, true, false},
      {"config empty", ConfigFile, "", "WARNING: File size is 0!!! (ReadConfigInventoryFromDisk)", false, false, true,
       false},
      {"config with a nested value", ConfigFile, Encoded("{\n\"Language\": {}\n}"),
       "WARNING: File is not a readable save, kept as ConfigInventory.save.bad (ReadConfigInventoryFromDisk)", false,
       false, true, true},
  };
  for (const RepairCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The whole folder goes, not just the three files, because a ".bad" file left by one case
    // could pass for the result of the next.
    std::filesystem::remove_all(Root);
    std::filesystem::create_directories(Root);
    WriteMarkedFiles();
    if (Case.Content) {
      WriteRaw(Case.File, *Case.Content);
    } else {
      std::filesystem::remove(PathOf(Case.File));
    }
    platform::Log::ClearCaptured();

    InventoryManager Manager;
    EXPECT_TRUE(Logged(Case.LogLine));
    // For "puzzle empty" the expected values are 77, 1, 3 and German: the main and config marks
    // survive and only the puzzle mark is gone.
    EXPECT_EQ(Manager.GetValueFromMain("Scene"), Case.bMainReset ? Variant(1) : Variant(77));
    EXPECT_EQ(Manager.GetValueFromPuzzle("s94_slide"), Case.bPuzzleReset ? Variant(1) : Variant(4));
    EXPECT_EQ(Manager.GetValueFromConfig("NumberOfPlaythroughs"), Case.bConfigReset ? Variant(0) : Variant(3));
    EXPECT_EQ(Manager.GetLanguage(), Case.bConfigReset ? "English" : "German");
    // The sizes hold for kept and reset stores alike, since each mark replaces the value of an
    // existing key and adds none.
    EXPECT_EQ(Manager.GetMainInventory().Size(), 202u);
    EXPECT_EQ(Manager.GetPuzzleInventory().Size(), 142u);
    EXPECT_EQ(Manager.GetConfigInventory().Size(), 11u);
    ExpectFilesMatch(Manager);
    const std::string Bad = std::string(Case.File) + ".bad";
    EXPECT_EQ(FileExists(Bad), Case.bKeptAsBad);
    if (Case.bKeptAsBad) {
      // Content can be dereferenced because the cases that expect a ".bad" file all supply bytes;
      // those that remove the file expect none.
      EXPECT_EQ(ReadRaw(Bad), *Case.Content);
    }
  }
}

TEST_F(InventoryManagerTest, ASaveFileThatIsNotARegularFileIsKeptAsBadUnopened) {
  // Make puts something other than a regular file at the path it is given, so the path has to be
  // free when it runs. Kind is what must later be found under the ".bad" name.
  struct Case {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    std::filesystem::file_type Kind;
    bool bWatchOpens;  // not the system's device: anyone may open that one meanwhile
  };
  const Case Cases[] = {
      {"a FIFO", [](const auto& Path) { ASSERT_EQ(::mkfifo(Path.c_str(), 0644), 0); },
       std::filesystem::file_type::fifo, true},
      {"a folder", [](const auto& Path) { std::filesystem::create_directories(Path / "inside"); },
       std::filesystem::file_type::directory, true},
      {"a device", [](const auto& Path) { std::filesystem::create_symlink("/dev/zero", Path); },
       std::filesystem::file_type::character, false},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    std::filesystem::remove_all(Root);
    std::filesystem::create_directories(Root);
    WriteMarkedFiles();
    std::filesystem::remove(PathOf(MainFile));
    Each.Make(PathOf(MainFile));
    // Sees every open of this very file, under any name; looking it up is not seen.
    const int Watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Added only after Make has run: a watch belongs to the file object that exists at that
    // moment, and it stays with that object through a rename.
    if (Each.bWatchOpens) {
      ASSERT_GE(inotify_add_watch(Watch, PathOf(MainFile).c_str(), IN_OPEN), 0);
    }
    // Opening a FIFO for reading blocks until a writer arrives, so this must be in place before
    // the constructor runs. Set up afterwards, it would come too late for a start that is already
    // stuck.
    testing_support::FifoRelease Release(PathOf(MainFile));  // a start stuck on the FIFO
    platform::Log::ClearCaptured();

    const auto Start = std::chrono::steady_clock::now();
    InventoryManager Manager;
    // The limit catches a start that waits on the FIFO or keeps reading /dev/zero, which has no
    // end.
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(1));
    // Room for one event with the longest possible file name and its terminator, aligned because
    // the kernel writes inotify_event structures into it.
    alignas(inotify_event) char Event[sizeof(inotify_event) + NAME_MAX + 1];
    // The descriptor is non-blocking, so with no event queued the read fails at once with a
    // negative result. A positive count would mean that the file was opened.
    EXPECT_LT(read(Watch, Event, sizeof Event), 0) << "opened";
    close(Watch);
    EXPECT_TRUE(Logged("WARNING: File is not a readable save, kept as MainInventory.save.bad (ReadMainInventoryFromDisk)"));
    // status() follows links, so the symlink to /dev/zero reports a character device and not a
    // link.
    EXPECT_EQ(std::filesystem::status(PathOf("MainInventory.save.bad")).type(), Each.Kind);
    EXPECT_EQ(Manager.GetValueFromMain("Scene"), Variant(1));
    ExpectFilesMatch(Manager);
  }
}

TEST_F(InventoryManagerTest, AStoredLanguageOutsideTheNineBecomesEnglishAndIsWritten) {
  struct Case {
    Variant Language;
    const char* LogLine;
  };
  // Null has a log line of its own; other wrong values share the second one. The lower-case
  // "english" shows that names must match in case, and the 5 that a value of another kind is
  // repaired as well.
  const Case Cases[] = {
      {Variant(), "ERROR: CurrLanguage == null, default to english"},
      {Variant("Klingon"), "ERROR: language not set correctly, default to english"},
      {Variant("english"), "ERROR: language not set correctly, default to english"},
      {Variant(5), "ERROR: language not set correctly, default to english"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.LogLine);
    // Written anew on each pass, because the manager of the previous pass has already replaced the
    // bad language on disk.
    WriteMarkedFiles();
    SaveDictionary Config = *ReadSave(ConfigFile);
    Config.Set("Language", Each.Language);
    WriteSave(ConfigFile, Config);
    platform::Log::ClearCaptured();

    InventoryManager Manager;
    EXPECT_TRUE(Logged(Each.LogLine));
    EXPECT_EQ(Manager.GetLanguage(), "English");
    EXPECT_EQ(ReadSave(ConfigFile)->Get("Language"), Variant("English"));
    // The mark of 3 is still there, so the repair changed the language alone and didn't reset the
    // config store.
    EXPECT_EQ(Manager.GetValueFromConfig("NumberOfPlaythroughs"), Variant(3));
  }
  // Without any "Language" key the store reads null and is repaired the same way.
  SaveDictionary Config = StartingValues::ConfigDefaults("de");
  SaveDictionary WithoutLanguage;
  for (const auto& [Key, Val] : Config.GetEntries()) {
    if (Key != "Language") WithoutLanguage.Set(Key, Val);
  }
  // The main and puzzle files from the last pass are still in place, so the language is all that
  // this start has to repair.
  WriteSave(ConfigFile, WithoutLanguage);
  platform::Log::ClearCaptured();
  InventoryManager Manager;
  EXPECT_TRUE(Logged("ERROR: CurrLanguage == null, default to english"));
  EXPECT_EQ(ReadSave(ConfigFile)->Get("Language"), Variant("English"));
}

TEST_F(InventoryManagerTest, ReadersThatMayNotRepairLeaveEverythingAlone) {
  InventoryManager Manager;
  // 12 differs from the starting value 1, so finding it after the reads proves that the store in
  // memory was neither reloaded nor reset.
  Manager.SetValueInMain("Scene", 12);
  std::filesystem::remove(PathOf(MainFile));
  // Together with the removed main file this covers the three kinds of trouble: missing, empty and
  // unreadable. At a normal start they would lead to a full reset, a puzzle reset and a ".bad"
  // copy.
  WriteRaw(PuzzleFile, "");
  WriteRaw(ConfigFile, "garbage");
  platform::Log::ClearCaptured();

  // Passing true forbids the repair: the reader has to return without logging, writing or
  // renaming, and must leave the store in memory as it was.
  Manager.ReadMainInventoryFromDisk(true);
  Manager.ReadPuzzleInventoryFromDisk(true);
  Manager.ReadConfigInventoryFromDisk(true);
  EXPECT_TRUE(platform::Log::Captured().empty());
  EXPECT_EQ(Manager.GetValueFromMain("Scene"), Variant(12));
  EXPECT_FALSE(FileExists(MainFile));
  EXPECT_EQ(ReadRaw(PuzzleFile), "");
  EXPECT_EQ(ReadRaw(ConfigFile), "garbage");
  EXPECT_FALSE(FileExists("ConfigInventory.save.bad"));
}

TEST_F(InventoryManagerTest, AFailedRepairWriteEndsTheRepairAndIsRetriedByTheNextSave) {
  WriteMarkedFiles();
  WriteRaw(MainFile, "");
  // Armed as the last step before construction and good for one rename, so it hits the first file
  // that the reset writes.
  platform::UserData::FailNextAtomicRenameForTests();  // the reset's write of the main file
  platform::Log::ClearCaptured();

  InventoryManager Manager;
  EXPECT_TRUE(Logged("ERROR: Could not write MainInventory.save: stopped before the rename (SaveToDisk)"));
  EXPECT_EQ(Manager.GetMainInventory(), StartingValues::MainStore());
  EXPECT_EQ(ReadRaw(MainFile), "");
  // The failed main write doesn't stop the rest of the reset: the mark of 4 is gone from the
  // puzzle file too.
  EXPECT_EQ(ReadSave(PuzzleFile), std::optional(StartingValues::PuzzleStore()));

  // Changing a puzzle value also saves the main store, which is still marked as changed after its
  // failed write. That is why the main file matches again although no main value was set.
  Manager.SetValueInPuzzle("s94_slide", 2);
  ExpectFilesMatch(Manager);
}

TEST_F(InventoryManagerTest, AnInterruptedWriteKeepsThePreviousFileReadable) {
  {
    InventoryManager Manager;
    Manager.SetValueInMain("Scene", 5);
    platform::UserData::FailNextAtomicRenameForTests();
    platform::Log::ClearCaptured();
    // Memory now holds 6 and the disk still 5, because the failure comes before the rename that
    // would replace the old file. The 6 is gone with this manager, as its destructor doesn't
    // write, and the next one reads 5.
    Manager.SetValueInMain("Scene", 6);
    EXPECT_TRUE(Logged("ERROR: Could not write MainInventory.save: stopped before the rename (SaveToDisk)"));
    EXPECT_EQ(ReadSave(MainFile)->Get("Scene"), Variant(5));
  }
  platform::Log::ClearCaptured();
  InventoryManager Next;
  EXPECT_FALSE(LoggedContaining("WARNING"));
  EXPECT_EQ(Next.GetValueFromMain("Scene"), Variant(5));

  // The store stays marked changed, so the next save writes it after all.
  platform::UserData::FailNextAtomicRenameForTests();
  // This save fails, so Act reaches the disk only through the config change that follows.
  Next.SetValueInMain("Act", 2);
  Next.SetValueInConfig("Brightness", 0.25);
  EXPECT_EQ(ReadSave(MainFile)->Get("Act"), Variant(2));
  ExpectFilesMatch(Next);
}

TEST_F(InventoryManagerTest, ABatchIsWrittenOnceWhenAutosaveReturns) {
  InventoryManager Manager;
  // The files are removed after the start has created them, so from here on a file that exists
  // proves a write.
  std::filesystem::remove(PathOf(MainFile));
  std::filesystem::remove(PathOf(PuzzleFile));
  std::filesystem::remove(PathOf(ConfigFile));

  Manager.DisableAutosave();
  EXPECT_FALSE(Manager.IsAutosaveEnabled());
  for (int Piece = 1; Piece <= 19; ++Piece) Manager.SetValueInPuzzle("s119_piece" + std::to_string(Piece), Piece);
  EXPECT_FALSE(FileExists(PuzzleFile));
  // Turning autosave back on is itself the save: the 19 pieces set so far exist only in memory
  // until this call.
  Manager.EnableAutosave();

  EXPECT_TRUE(Manager.IsAutosaveEnabled());
  ASSERT_TRUE(FileExists(PuzzleFile));
  EXPECT_EQ(ReadSave(PuzzleFile)->Get("s119_piece19"), Variant(19));
  EXPECT_EQ(*ReadSave(PuzzleFile), Manager.GetPuzzleInventory());
  // Only the changed store is written.
  EXPECT_FALSE(FileExists(MainFile));
  EXPECT_FALSE(FileExists(ConfigFile));
}

TEST_F(InventoryManagerTest, AValueSetWhileAutosaveIsOffIsLostWithTheLevel) {
  {
    InventoryManager Manager;
    // With autosave off the change stays in memory, and destroying the manager doesn't flush it.
    // The next one finds the 1 written by the first start.
    Manager.DisableAutosave();
    Manager.SetValueInMain("Scene", 40);
  }
  InventoryManager Next;
  EXPECT_EQ(Next.GetValueFromMain("Scene"), Variant(1));
}

TEST_F(InventoryManagerTest, ResetGameRestoresStartingValuesAndWritesEvenWithAutosaveOff) {
  InventoryManager Manager;
  Manager.SetValueInConfig("Language", "Japanese");
  Manager.SetValueInConfig("NumberOfPlaythroughs", 2);
  Manager.SetValueInConfig("Extra", "kept");
  // The config changes above are on disk already; the main and puzzle changes below aren't, so the
  // files can match after the reset only if the reset writes by itself.
  Manager.DisableAutosave();
  Manager.SetValueInMain("Scene", 30);
  Manager.SetValueInMain("Item24", "item_knife");
  Manager.SetValueInPuzzle("s94_slide", 6);

  Manager.ResetGame();
  EXPECT_EQ(Manager.GetMainInventory(), StartingValues::MainStore());
  EXPECT_EQ(Manager.GetPuzzleInventory(), StartingValues::PuzzleStore());
  EXPECT_EQ(Manager.GetLanguage(), "Japanese");
  EXPECT_EQ(Manager.GetValueFromConfig("NumberOfPlaythroughs"), Variant(2));
  ExpectFilesMatch(Manager);

  // Without the argument the config store is left alone; with true its starting keys get their
  // defaults back. A key that isn't among them survives, which makes 11 + 1 = 12 entries.
  Manager.ResetGame(true);
  EXPECT_EQ(Manager.GetLanguage(), "English");
  EXPECT_EQ(Manager.GetValueFromConfig("NumberOfPlaythroughs"), Variant(0));
  EXPECT_EQ(Manager.GetValueFromConfig("Extra"), Variant("kept"));
  EXPECT_EQ(Manager.GetConfigInventory().Size(), 12u);
  ExpectFilesMatch(Manager);
  // The reset writes in spite of the setting but doesn't turn autosave back on.
  EXPECT_FALSE(Manager.IsAutosaveEnabled());
}

class ScreenshotResetTest : public InventoryManagerTest {
 protected:
  // Creates the file a hash would name if it were joined to the folder unchecked.
  std::filesystem::path PlantFileNamedBy(const std::string& Hash) const {
    // The hash is pasted in as plain text, so "a/b" gives the folder "Screenshot-a" with "b.png"
    // inside. The parent folders are created first for that reason.
    const std::filesystem::path Target = Root.string() + "/Screenshot-" + Hash + ".png";
    std::error_code Ignored;
    std::filesystem::create_directories(Target.parent_path(), Ignored);
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before a manager starts.
    std::ofstream(Target) << "picture";
    return Target;
  }
};

TEST_F(ScreenshotResetTest, OnlyPlainIdentifiersNameScreenshotsToDelete) {
  // The two sides of the length limit: 64 characters are accepted and 65 refused.
  const std::string Longest(64, 'b');
  const std::string TooLong(65, 'c');
  struct Case {
    Variant Hash;
    bool bDeleted;
  };
  // The accepted cases use letters, digits, underscore and hyphen. Separators, dots, spaces, an
  // empty string and values that aren't strings are refused. The string with a NUL is built with
  // its length of 7, since without it the text would end after "ok".
  const std::vector<Case> Cases = {
      {Variant("20240611_153012-ab"), true},
      {Variant(Longest), true},
      {Variant("../x"), false},
      {Variant("/../../outside"), false},
      {Variant("/etc/passwd"), false},
      {Variant("a/b"), false},
      {Variant(".."), false},
      {Variant("..\\x"), false},
      {Variant("a b"), false},
      {Variant("a.png"), false},
      {Variant(TooLong), false},
      {Variant(""), false},
      {Variant(std::string("ok\0../x", 7)), false},
      {Variant(5), false},
      {Variant(true), false},
      {Variant(1.5), false},
      {Variant(Vec2i{1, 2}), false},
  };
  // Case number N goes into slot "S<N>Hash". At most 23 cases use S0 to S22 and leave S23Hash null
  // for the check at the end.
  ASSERT_LE(Cases.size(), 23u);
  SaveDictionary Main = StartingValues::MainStore();
  std::vector<std::optional<std::filesystem::path>> Planted;
  for (size_t Index = 0; Index < Cases.size(); ++Index) {
    Main.Set("S" + std::to_string(Index) + "Hash", Cases[Index].Hash);
    // Runs parallel to Cases, one entry per index. Values that aren't strings and the one with a
    // NUL get no file, because no file name can contain a NUL.
    Planted.push_back(Cases[Index].Hash.IsString() && Cases[Index].Hash.AsString().find('\0') == std::string::npos
                          ? std::optional(PlantFileNamedBy(Cases[Index].Hash.AsString()))
                          : std::nullopt);
  }
  // No slot refers to this file, so it shows that the reset goes by the stored hashes and doesn't
  // clear out whatever looks like a screenshot.
  const std::filesystem::path Unrelated = PlantFileNamedBy("unrelated");
  WriteSave(MainFile, Main);
  // The puzzle file has to exist: without it construction would run a full reset and delete the
  // screenshots before the log is cleared. The check for "Resetting" below guards this.
  WriteSave(PuzzleFile, StartingValues::PuzzleStore());
  WriteSave(ConfigFile, StartingValues::ConfigDefaults("en"));
  std::ofstream(Outside / "outside.png") << "not ours";
  InventoryManager Manager;
  EXPECT_FALSE(LoggedContaining("Resetting"));
  platform::Log::ClearCaptured();
  Manager.ResetGame();

  for (size_t Index = 0; Index < Cases.size(); ++Index) {
    SCOPED_TRACE(Cases[Index].Hash.ToDisplayString());
    const std::string Key = "S" + std::to_string(Index) + "Hash";
    if (Cases[Index].bDeleted) {
      EXPECT_TRUE(Logged("removing screenshot: Screenshot-" + Cases[Index].Hash.AsString()));
      EXPECT_FALSE(std::filesystem::exists(*Planted[Index]));
    } else {
      // The warning names the slot and not the refused value; for "../x" at index 2 the key is
      // S2Hash.
      EXPECT_TRUE(Logged("WARNING: " + Key + " is not a screenshot identifier, no file removed"));
      if (Planted[Index]) {
        EXPECT_TRUE(std::filesystem::exists(*Planted[Index]));
      }
    }
  }
  EXPECT_TRUE(std::filesystem::exists(Outside / "outside.png"));
  EXPECT_TRUE(std::filesystem::exists(Unrelated));
  // Null slots are quiet; nothing else was removed.
  EXPECT_FALSE(LoggedContaining("S23Hash"));
  EXPECT_EQ(Manager.GetValueFromMain("S0Hash"), Variant());
}

TEST_F(ScreenshotResetTest, AMissingPuzzleFileDeletesTheAlbumScreenshots) {
  SaveDictionary Main = StartingValues::MainStore();
  Main.Set("S0Hash", "photo_1");
  SaveDictionary Partial;
  // Copies everything except S7Hash, so the reset meets one slot that is absent, which is logged,
  // unlike one that holds null.
  for (const auto& [Key, Val] : Main.GetEntries()) {
    if (Key != "S7Hash") Partial.Set(Key, Val);
  }
  WriteSave(MainFile, Partial);
  const std::filesystem::path Photo = PlantFileNamedBy("photo_1");

  // The missing puzzle file triggers a full reset. It has to go through the hashes of the main
  // store just loaded before the starting values replace them; in the other order photo_1 would be
  // forgotten and its picture would stay.
  InventoryManager Manager;
  EXPECT_TRUE(Logged("WARNING: HashID not in MainInventory! S7Hash"));
  EXPECT_TRUE(Logged("removing screenshot: Screenshot-photo_1"));
  EXPECT_FALSE(std::filesystem::exists(Photo));
  EXPECT_EQ(Manager.GetMainInventory(), StartingValues::MainStore());
  ExpectFilesMatch(Manager);
}

TEST_F(InventoryManagerTest, SettersRefuseNonFiniteReals) {
  InventoryManager Manager;
  Manager.SetValueInConfig("SoundVolume", 0.75);
  using Setter = void (InventoryManager::*)(std::string_view, Variant);
  // Pairs a member function pointer with the name expected in the log, so one loop can drive the
  // three setters.
  struct Case {
    Setter Set;
    const char* Name;
  };
  const Case Setters[] = {{&InventoryManager::SetValueInMain, "SetValueInMain"},
                          {&InventoryManager::SetValueInPuzzle, "SetValueInPuzzle"},
                          {&InventoryManager::SetValueInConfig, "SetValueInConfig"}};
  for (const Case& Each : Setters) {
    for (const double Bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
      platform::Log::ClearCaptured();
      (Manager.*Each.Set)("SoundVolume", Bad);
      EXPECT_TRUE(Logged("ERROR: Refusing a real that is not finite for key SoundVolume (" + std::string(Each.Name) +
                         ")"));
    }
  }
  // The earlier 0.75 is still there, and the main and puzzle stores, which have no such key, must
  // not have gained one from a refused call.
  EXPECT_EQ(Manager.GetValueFromConfig("SoundVolume"), Variant(0.75));
  EXPECT_FALSE(Manager.GetMainInventory().Contains("SoundVolume"));
  EXPECT_FALSE(Manager.GetPuzzleInventory().Contains("SoundVolume"));
  ExpectFilesMatch(Manager);
}

TEST_F(InventoryManagerTest, StoredKindsSurviveTheNextLevel) {
  // Values whose kind or text is easily lost when written out: 1.0 beside 1, a small exponent, and
  // a string with quotes, a backslash and a line break.
  const std::vector<std::pair<const char*, Variant>> Values = {
      {"ScreenResolution", Variant(Vec2i{1280, 720})},
      {"Brightness", Variant(1.0)},
      {"Small", Variant(1e-05)},
      {"Negative", Variant(-0.0)},
      {"Count", Variant(1)},
      {"Quote", Variant("a \"b\" \\ c\nd")},
      {"Bloom", Variant(false)},
  };
  {
    InventoryManager Manager;
    for (const auto& [Key, Val] : Values) Manager.SetValueInConfig(Key, Val);
  }
  InventoryManager Next;
  for (const auto& [Key, Val] : Values) {
    // The kind is compared beside the value, so a real 1.0 that came back as an int would be
    // reported as such.
    EXPECT_EQ(Next.GetValueFromConfig(Key).GetKind(), Val.GetKind()) << Key;
    EXPECT_EQ(Next.GetValueFromConfig(Key), Val) << Key;
  }
}

TEST_F(InventoryManagerTest, ItemsAndValueQueries) {
  InventoryManager Manager;
  EXPECT_TRUE(Manager.GetItemAtIndex(0).IsNull());
  EXPECT_TRUE(Manager.GetItemAtIndex(23).IsNull());
  EXPECT_TRUE(Manager.GetItemAtIndex(24).IsNull());
  // Index N reads the key "ItemN". Index 24 gave null above and works as soon as a value is stored
  // under its key.
  Manager.SetValueInMain("Item3", "item_carkeys");
  Manager.SetValueInMain("Item24", "item_knife");
  EXPECT_EQ(Manager.GetItemAtIndex(3), Variant("item_carkeys"));
  EXPECT_EQ(Manager.GetItemAtIndex(24), Variant("item_knife"));
  platform::Log::ClearCaptured();
  EXPECT_TRUE(Manager.GetItemAtIndex(-1).IsNull());
  EXPECT_TRUE(Logged("ERROR: Negative index -1 (GetItemAtIndex)"));

  // The starting value here is "no": it matches the first list and not the second.
  EXPECT_TRUE(Manager.IsKeyEqualToAnyValuesFromMain("1_CarKeys", {"yes", "no"}));
  EXPECT_FALSE(Manager.IsKeyEqualToAnyValuesFromMain("1_CarKeys", {"yes", "used"}));
  // An absent key reads as null, so it matches a list that contains null and no other. An empty
  // list matches nothing.
  EXPECT_TRUE(Manager.IsKeyEqualToAnyValuesFromMain("Absent", {"yes", nullptr}));
  EXPECT_FALSE(Manager.IsKeyEqualToAnyValuesFromMain("Absent", {"yes"}));
  EXPECT_FALSE(Manager.IsKeyEqualToAnyValuesFromMain("Scene", {1.0}));
  EXPECT_TRUE(Manager.IsKeyEqualToAnyValuesFromMain("Scene", {1}));
  EXPECT_FALSE(Manager.IsKeyEqualToAnyValuesFromMain("Scene", {}));

  EXPECT_FALSE(Manager.IsColorBlindEnable());
  Manager.SetValueInConfig("ColorBlindMode", true);
  EXPECT_TRUE(Manager.IsColorBlindEnable());
}

TEST_F(InventoryManagerTest, FontLookup) {
  InventoryManager Manager;
  // A null LogLine is a check too: the lookup must then leave the log empty.
  struct Case {
    const char* Language;
    bool bUseDynamicFont;
    const char* Font;
    const char* LogLine;  // null: no line
  };
  // Dynamic and bitmap fonts are looked up separately. Russian has a dynamic font but no bitmap
  // one, so the second lookup warns and gives "default", while English gets "default" both ways
  // without a warning.
  const Case Cases[] = {
      {"English", true, "default", nullptr},
      {"English", false, "default", nullptr},
      {"Russian", true, "kraskario.regular.ttf", nullptr},
      {"Russian", false, "default", "WARNING: Russian not in GlobalLanguagesBitmapFonts"},
      {"Japanese", true, "NotoSerifSC-Medium_subset.ttf", nullptr},
      {"Japanese", false, "Harenosora.fnt", "Using bitmap font Harenosora.fnt for language Japanese"},
      {"Chinese", false, "Harenosora.fnt", "Using bitmap font Harenosora.fnt for language Chinese"},
      {"Klingon", true, "default", "WARNING: Klingon not in GlobalLanguagesFonts"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Language);
    platform::Log::ClearCaptured();
    EXPECT_EQ(Manager.GetFontForLanguage(Each.Language, Each.bUseDynamicFont), Each.Font);
    if (Each.LogLine) {
      EXPECT_TRUE(Logged(Each.LogLine));
    } else {
      EXPECT_TRUE(platform::Log::Captured().empty());
    }
  }
  // Leaving out the flag means the dynamic font.
  EXPECT_EQ(Manager.GetFontForLanguage("Japanese"), "NotoSerifSC-Medium_subset.ttf");

  Manager.SetValueInConfig("Language", "Chinese");
  EXPECT_EQ(Manager.GetFontForCurrentLanguage(), "NotoSerifSC-Medium_subset.ttf");
  EXPECT_EQ(Manager.GetFontForCurrentLanguage(false), "Harenosora.fnt");
  // The setter stores an unknown language as it is; the replacement by English belongs to loading.
  // The font lookup therefore has to cope with such a name, and it falls back to "default" with a
  // warning.
  Manager.SetValueInConfig("Language", "Elvish");
  platform::Log::ClearCaptured();
  EXPECT_EQ(Manager.GetFontForCurrentLanguage(), "default");
  EXPECT_TRUE(Logged("WARNING: Elvish not in GlobalLanguagesFonts"));
}

}  // namespace
