/*
 * Checks the album's data side without starting a level: parsing a record's text, the layout
 * tables, and reading and deleting records together with their photo files. The first two tests
 * call static functions only. The others fill an InventoryManager, call AlbumRecords on it and
 * then compare the store, the log and the files. Where they open a second InventoryManager, they
 * look at what reached the save file and not at what the first one holds in memory.
 */
#include "Scripts/Scene/InGameUI/AlbumRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoRecord.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::Variant;

TEST(AlbumPhotoRecordTest, OnlyThreeNumericFieldsWithoutSpacesAreRead) {
  struct Case {
    const char* Text;
    std::optional<AlbumPhotoInfo> Info;
  };
  // An accepted text is a tilt and two whole numbers, and "0,4,1" shows that the tilt needs no
  // decimal point. The refused ones have a field too few or too many, a space, a tilt that is not
  // finite (1e999 overflows a double), a letter, or a number too large for an int.
  const std::vector<Case> Cases = {
      {"0.3,7,2", AlbumPhotoInfo{0.3, 7, 2}},
      {"-0.5,1,1", AlbumPhotoInfo{-0.5, 1, 1}},
      {"0,4,1", AlbumPhotoInfo{0.0, 4, 1}},
      // The page decides what an unknown attachment or frame number shows.
      {"0.2,9,3", AlbumPhotoInfo{0.2, 9, 3}},
      {"0.1,2,4", AlbumPhotoInfo{0.1, 2, 4}},
      {"", std::nullopt},
      {"0.3,7", std::nullopt},
      {"0.3,7,2,", std::nullopt},
      {"0.1, 2, 3", std::nullopt},
      {"0.3,7,2 ", std::nullopt},
      {"nan,1,1", std::nullopt},
      {"inf,1,1", std::nullopt},
      {"1e999,1,1", std::nullopt},
      {"0.3,x,2", std::nullopt},
      {"0.3,7,99999999999", std::nullopt},
  };
  for (const Case& Each : Cases) {
    EXPECT_EQ(AlbumPhotoRecord::ParseData(Each.Text), Each.Info) << Each.Text;
  }
  // Only the number of fields counts here, so "a,b,c" passes although ParseData would refuse it.
  // ReadInfo logs a different line for each of the two failures.
  EXPECT_TRUE(AlbumPhotoRecord::HasThreeFields("a,b,c"));
  EXPECT_FALSE(AlbumPhotoRecord::HasThreeFields("0.3,7"));
  EXPECT_EQ(AlbumPhotoRecord::DataKey(23), "S23Data");
  EXPECT_EQ(AlbumPhotoRecord::HashKey(0), "S0Hash");
}

TEST(AlbumPhotoLayoutTest, SlotsWarpsAndAttachmentsFollowTheirTables) {
  using Layout = AlbumPhotoLayout;
  // The columns move right by 0.004 a page: page 5 sits 0.02 further right than page 0.
  EXPECT_NEAR(Layout::GetPositionForIndex(20, 0).x - Layout::GetPositionForIndex(0, 0).x, 0.02, 1e-12);
  // Index 7 lies on page 7 / 4 = 1, so slot 3 stands at 0.71 plus one page step of 0.004.
  EXPECT_NEAR(Layout::GetPositionForIndex(7, 3).x, 0.714, 1e-12);
  EXPECT_NEAR(Layout::GetPositionForIndex(7, 3).y, 0.68, 1e-12);

  // The slot comes first and the page second: these are the values of slot 2 on page 4.
  const Layout::WarpParams Warp = Layout::GetShaderParamParamsByIndexAndPage(2, 4);
  EXPECT_DOUBLE_EQ(Warp.X2, 0.035);
  EXPECT_DOUBLE_EQ(Warp.X1, -0.02);
  EXPECT_DOUBLE_EQ(Warp.YMin, 0.06);
  EXPECT_DOUBLE_EQ(Warp.YMax, 0.94);
  // A slight turn the other way is written as a positive angle, here 358.2 for -1.8 degrees.
  EXPECT_DOUBLE_EQ(Layout::GetShaderParamParamsByIndexAndPage(0, 2).Rotation, 358.2);
  EXPECT_DOUBLE_EQ(Layout::GetShaderParamParamsByIndexAndPage(1, 5).Rotation, 359.0);
  platform::Log::SetCapture(true);
  // Drops earlier lines, so the match below can come only from the call with the bad slot.
  platform::Log::ClearCaptured();
  // Slots run from 0 to 3, so slot 4 has no entry. It yields zeros and a logged error instead of a
  // neighbour's values.
  const Layout::WarpParams Outside = Layout::GetShaderParamParamsByIndexAndPage(4, 0);
  EXPECT_EQ(Outside.X2 + Outside.X1 + Outside.Rotation + Outside.YMin + Outside.YMax, 0.0);
  EXPECT_TRUE(platform::Log::ContainsCaptured("ERROR: Returning default from GetShaderParamParamsByIndexAndPage"));
  platform::Log::SetCapture(false);

  EXPECT_DOUBLE_EQ(Layout::GetVignetteParamsByNum(2).Y, 0.62);
  // A number without an entry falls back to 0.5.
  EXPECT_DOUBLE_EQ(Layout::GetVignetteParamsByNum(9).Y, 0.5);

  // Indexed by type. Types 1 to 7 have attachments, while 0 and 8 lie just outside and yield none;
  // showing type 6 in place of an unknown one is left to the album page.
  const std::vector<int> Counts{0, 3, 2, 2, 2, 2, 3, 1, 0};
  for (int Type = 0; Type <= 8; ++Type) EXPECT_EQ(Layout::GetNumAttachmentsForType(Type), Counts[Type]) << Type;
  const std::vector<Layout::Attachment> Clip = Layout::GetAttachments(7, 4, 2);
  ASSERT_EQ(Clip.size(), 1u);
  EXPECT_EQ(Clip[0].Image, "Album/PaperClip_02.png");
  EXPECT_DOUBLE_EQ(Clip[0].Centre.x, 0.215);
  EXPECT_DOUBLE_EQ(Clip[0].Centre.y, 0.8925);
  EXPECT_DOUBLE_EQ(Clip[0].SizeFactors.x, 0.99);
  EXPECT_DOUBLE_EQ(Clip[0].Alpha, 1.0);
  // The same clip sits at 0.748 or 0.741 across depending on the second argument.
  EXPECT_DOUBLE_EQ(Layout::GetAttachments(7, 0, 0)[0].Centre.x, 0.748);
  EXPECT_DOUBLE_EQ(Layout::GetAttachments(7, 3, 0)[0].Centre.x, 0.741);
  EXPECT_EQ(Layout::GetAttachments(7, 3, 1)[0].Image, "Album/PaperClip_01.png");
  EXPECT_EQ(Layout::GetAttachments(5, 0, 0)[1].Image, "Album/Tape_08.png");
  // Tape is partly see-through, unlike the clip with its alpha of 1.
  EXPECT_DOUBLE_EQ(Layout::GetAttachments(5, 0, 0)[1].Alpha, 0.775);
}

// The records in the main store and the photo files beside them.
class AlbumRecordsTest : public testing_support::HeadlessTest {
 protected:
  // A fatal assertion needs a function that returns void, and on failure it leaves only this
  // helper, not the test that called it.
  static void WriteFile(const std::string& Name) { ASSERT_TRUE(platform::UserData::WriteText(Name, "png")); }
  // Photo i is "h<i>" with its file.
  static void FillPhotos(InventoryManager& Store, int Count) {
    for (int Index = 0; Index < Count; ++Index) {
      Store.SetValueInMain(AlbumPhotoRecord::DataKey(Index), "0." + std::to_string(Index) + ",2,3");
      Store.SetValueInMain(AlbumPhotoRecord::HashKey(Index), "h" + std::to_string(Index));
      WriteFile("Screenshot-h" + std::to_string(Index) + ".png");
    }
    Store.SetValueInMain("NumberOfScreenshots", Count);
  }
};

TEST_F(AlbumRecordsTest, AnUnsetRecordIsStoredAsTheDefaultAndAnUnreadableOneIsOnlyReadAsIt) {
  InventoryManager Store;
  // Index 0 stays unset. Index 1 has too few fields, index 2 has three that are no numbers, and
  // index 3 holds a number instead of text.
  Store.SetValueInMain("S1Data", "0.3,7");
  Store.SetValueInMain("S2Data", "a,b,c");
  Store.SetValueInMain("S3Data", 12);
  platform::Log::ClearCaptured();
  EXPECT_EQ(AlbumRecords::ReadInfo(Store, 0), AlbumPhotoInfo{});
  EXPECT_TRUE(LogContains("ERROR: CachedScreenshotInfo is null at index 0"));
  EXPECT_EQ(InventoryManager().GetValueFromMain("S0Data"), Variant("0.0,1,1")) << "written to the save file";
  const std::vector<std::pair<int, std::string>> Unreadable = {
      {1, "ERROR: len(SplitString) != 3"},
      {2, "ERROR: S2Data has a field that is not a number; read as 0.0,1,1"},
      {3, "ERROR: len(SplitString) != 3"}};
  for (const auto& [Index, Line] : Unreadable) {
    platform::Log::ClearCaptured();
    EXPECT_EQ(AlbumRecords::ReadInfo(Store, Index), AlbumPhotoInfo{}) << Index;
    // Compares the whole captured log, so an additional line fails as well as a wrong one. This is
    // why the log is cleared before each read.
    EXPECT_EQ(platform::Log::Captured(), std::vector<std::string>{Line}) << Index;
  }
  // Only an unset record is replaced by the default. An unreadable one keeps its text in the
  // store.
  EXPECT_EQ(Store.GetValueFromMain("S1Data"), Variant("0.3,7")) << "left as it is";
  EXPECT_EQ(Store.GetValueFromMain("S2Data"), Variant("a,b,c"));
}

TEST_F(AlbumRecordsTest, DeletingShiftsTheLaterRecordsDownAndWritesTheSaveFileOnce) {
  InventoryManager Store;
  FillPhotos(Store, 4);
  // The arguments are the store, the index and the current count, and the result is the new count.
  // Records 2 and 3 move to 1 and 2, and index 3 is cleared.
  EXPECT_EQ(AlbumRecords::DeletePhoto(Store, 1, 4), 3);
  // Autosave has to be on again when the call returns, so that later changes still reach the save
  // file.
  EXPECT_TRUE(Store.IsAutosaveEnabled());
  const InventoryManager Saved;
  EXPECT_EQ(Saved.GetValueFromMain("NumberOfScreenshots"), Variant(3));
  const std::vector<std::string> Hashes{"h0", "h2", "h3"};
  for (int Index = 0; Index < 3; ++Index) {
    EXPECT_EQ(Saved.GetValueFromMain(AlbumPhotoRecord::HashKey(Index)), Variant(Hashes[Index])) << Index;
  }
  // Data and hash must move together, or a photo would get another one's tilt and frame.
  EXPECT_EQ(Saved.GetValueFromMain("S1Data"), Variant("0.2,2,3"));
  EXPECT_TRUE(Saved.GetValueFromMain("S3Data").IsNull());
  EXPECT_TRUE(Saved.GetValueFromMain("S3Hash").IsNull());
  EXPECT_FALSE(platform::UserData::Exists("Screenshot-h1.png"));
  EXPECT_TRUE(platform::UserData::Exists("Screenshot-h2.png"));
  // With three photos the valid indices are 0 to 2. Index 3 leaves the count as it was.
  EXPECT_EQ(AlbumRecords::DeletePhoto(Store, 3, 3), 3) << "no such photo";
}

TEST_F(AlbumRecordsTest, ARecordNeverRemovesAFileOutsideTheScreenshotsYetThePhotoGoes) {
  // A file beside the user data folder and one inside it that is no screenshot.
  const std::filesystem::path Outside = std::filesystem::path(DataFolder()).parent_path() /
                                        (std::filesystem::path(DataFolder()).filename().string() + "-outside.png");
  std::ofstream(Outside) << "keep";
  WriteFile("MainSave.save.png");
  // The hash is a Variant because a record can also hold null or a number.
  struct Case {
    Variant Hash;
    const char* Line;
  };
  // Null has a log line of its own, and the next four are refused before a file is touched. The
  // last is a proper name whose file does not exist, so the removal itself fails.
  const std::vector<Case> Cases = {
      {Variant(), "ERROR: DelImageHashID == null"},
      {Variant("../" + std::filesystem::path(DataFolder()).filename().string() + "-outside"), "is not a screenshot"},
      {Variant("x/../../MainSave.save"), "is not a screenshot"},
      {Variant(""), "is not a screenshot"},
      {Variant(int64_t{5}), "is not a screenshot"},
      {Variant("gone"), "ERROR: Can't remove file: "},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Line);
    InventoryManager Store;
    // Each pass shifts the records down, so the next one has to fill them afresh before it sets
    // its hash.
    FillPhotos(Store, 2);
    Store.SetValueInMain("S0Hash", Each.Hash);
    platform::Log::ClearCaptured();
    // Whatever the hash holds, the photo leaves the records: "h1" moves to index 0 and the count
    // drops to 1.
    EXPECT_EQ(AlbumRecords::DeletePhoto(Store, 0, 2), 1);
    EXPECT_TRUE(LogContains(Each.Line)) << LogText();
    EXPECT_EQ(InventoryManager().GetValueFromMain("S0Hash"), Variant("h1"));
    EXPECT_EQ(InventoryManager().GetValueFromMain("NumberOfScreenshots"), Variant(1));
  }
  EXPECT_TRUE(std::filesystem::exists(Outside));
  EXPECT_TRUE(platform::UserData::Exists("MainSave.save.png"));
  // It lies outside the user data folder, so the test removes it itself.
  std::filesystem::remove(Outside);
}

TEST_F(AlbumRecordsTest, AFileThatAnotherPhotoStillNamesIsKept) {
  InventoryManager Store;
  FillPhotos(Store, 3);
  // Photos 0 and 2 now name the same file. Deleting photo 0 must leave that file for the other,
  // which has moved to index 1 by then.
  Store.SetValueInMain("S2Hash", "h0");
  AlbumRecords::DeletePhoto(Store, 0, 3);
  EXPECT_TRUE(platform::UserData::Exists("Screenshot-h0.png"));
  EXPECT_EQ(Store.GetValueFromMain("S1Hash"), Variant("h0"));
}

}  // namespace
