/*
 * Deletes photos through the close-up's trash button and checks the result in the album's own
 * state, in the main records read back from disk and in the screenshot files. Each test seeds
 * photos, opens the album and one close-up, presses the button and then steps time. Expectations
 * placed between the press and the next step cover what must happen at once, while those after it
 * cover the state once the animation has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Material.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "tests/Scripts/Scene/InGameUI/AlbumTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;

class AlbumDeletionTest : public AlbumTest {
 protected:
  void Trash() { ClickPart("AlbumCloseUpTrashButton"); }
  // Takes the number a photo started with. Files are named by hash, so this number still finds the
  // right file after the records have moved down.
  static bool HasFile(int Photo) { return platform::UserData::Exists("Screenshot-" + HashOf(Photo) + ".png"); }
  // The camera UI holds a photo count of its own, which has to follow the album's when a photo
  // goes.
  int CameraCount() const { return Level().InGameUIManagerNode->CameraUINode->NumberOfScreenshots; }
};

TEST_F(AlbumDeletionTest, ThrowingTheOnlyPhotoAwayEndsTheCloseUpOnAnEmptyAlbum) {
  StartWithPhotos(1);
  OpenAlbum();
  OpenCloseUp(0);
  Trash();
  EXPECT_EQ(Album().NumberOfScreenshots, 0);
  EXPECT_EQ(CameraCount(), 0);
  // The count is stored as 0, while the photo's own two records are null afterwards.
  EXPECT_EQ(ReadMainFromDisk("NumberOfScreenshots"), Variant(0));
  EXPECT_TRUE(ReadMainFromDisk("S0Data").IsNull());
  EXPECT_TRUE(ReadMainFromDisk("S0Hash").IsNull());
  EXPECT_FALSE(HasFile(0));
  // With no photo left to move to, the focus falls to -1, the value for no close-up.
  EXPECT_EQ(Album().FocusedPolImageInt, -1);
  ASSERT_NE(Part("PolImage0TEMP"), nullptr) << "it leaves upwards first";
  StepSeconds(0.1);
  EXPECT_EQ(Played("sfx_paper_crumple_03"), 1);
  // This press lands 0.1 seconds into the animation, and the end state below has to hold in spite
  // of it.
  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.8);
  EXPECT_FALSE(Album().bIsAnimatingAlbum);
  EXPECT_EQ(Part("PolImage0TEMP"), nullptr);
  EXPECT_EQ(Part("ScreenshotImage0TEMP"), nullptr);
  for (const char* Control : {"AlbumCloseUpRightArrowButton", "AlbumCloseUpLeftArrowButton", "AlbumCloseUpXButton",
                              "AlbumCloseUpTrashButton", "AlbumCloseUpZoomButton"}) {
    EXPECT_FALSE(Part(Control)->IsVisible()) << Control;
    EXPECT_DOUBLE_EQ(Part(Control)->GetComponentAlpha(), 0.0) << Control;
  }
  EXPECT_DOUBLE_EQ(Album().CloseUpCover->GetComponentAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(Part("AlbumArrowLeftButton")->GetComponentAlpha(), 1.0);
  // The arrows are shown again but stay locked, as an empty album has no page to turn to.
  EXPECT_TRUE(IsLocked("AlbumArrowLeftButton"));
  EXPECT_TRUE(IsLocked("AlbumArrowRightButton"));
  EXPECT_TRUE(IsLocked("WindowBackgroundCloseUp"));
  EXPECT_TRUE(Album().bIsWindowOpen);
}

TEST_F(AlbumDeletionTest, ThrowingTheLastPhotoAwayAloneOnItsPageTurnsBackAtOnce) {
  // A page holds four photos, so photo 8 is on page 8 / 4 = 2, in slot 0, with no neighbour. The
  // eight photos left fill pages 0 and 1.
  StartWithPhotos(9, 2);
  OpenAlbum();
  OpenCloseUp(8);
  Trash();
  EXPECT_EQ(Album().CurrentPage, 1);
  EXPECT_EQ(ReadMainFromDisk("AlbumPosition"), Variant(1));
  EXPECT_EQ(ReadMainFromDisk("NumberOfScreenshots"), Variant(8));
  // No later photo can move into index 8, so the focus goes back to 7, the new last one.
  EXPECT_EQ(Album().FocusedPolImageInt, 7);
  EXPECT_EQ(Part("AlbumImage2"), nullptr);
  EXPECT_FALSE(HasFile(8));
  StepSeconds(0.9);
  EXPECT_FALSE(Album().bIsAnimatingAlbum);
  EXPECT_EQ(Part("PolImage8TEMP"), nullptr);
  EXPECT_DOUBLE_EQ(Scale(7), 3.1);
  ExpectPointNear(At(7), Centre(), 0.01, "photo 7 came in from the left");
  EXPECT_TRUE(IsLocked("AlbumCloseUpRightArrowButton"));
  EXPECT_FALSE(IsLocked("AlbumCloseUpLeftArrowButton"));
}

TEST_F(AlbumDeletionTest, TheLaterPhotosMoveDownOnePlaceOnScreenAndInTheRecords) {
  // Photo 2 has a successor on its own page. Photo 3 fills the last slot of page 0, so its
  // successor has to come over from page 1.
  for (const int Deleted : {2, 3}) {
    SCOPED_TRACE(Deleted);
    // Photo 4 alone gets a chosen record, so it can be recognised at index 3 in both passes.
    StartWithPhotos(6, 0, {{"S4Data", "0.4,7,2"}});
    OpenAlbum();
    OpenCloseUp(Deleted);
    Trash();
    StepSeconds(0.9);
    EXPECT_EQ(Album().NumberOfScreenshots, 5);
    EXPECT_EQ(Album().FocusedPolImageInt, Deleted);
    ExpectPointNear(At(Deleted), Centre(), 0.01, "the next photo took its place in the close-up");
    // The first photo of the next page moved into slot 3 with the look of page 0, slot 3.
    const ImageComponent* Moved = Frame(3);
    ASSERT_NE(Moved, nullptr);
    // When photo 3 was deleted, slot 3 is the one in the close-up, so its resting place and scale
    // can be checked only in the other pass.
    if (Deleted == 2) {
      ExpectPointNear(At(3), RestingCentre(3), 0.01, "old photo 4 in slot 3");
      EXPECT_DOUBLE_EQ(Scale(3), 1.0);
    }
    EXPECT_DOUBLE_EQ(*Moved->BaseImage->GetMaterial()->GetFloat("x2_Constant"), 1.25 * 0.04);
    // The tilt travels with the photo's record, whereas the warp above belongs to the slot.
    EXPECT_DOUBLE_EQ(Album().CachedPolImageBaseRots.at(3), 0.4);
    // Index 4 is the first of page 1, which is not the page on show.
    EXPECT_EQ(Frame(4), nullptr);
    EXPECT_EQ(Part("PolImage" + std::to_string(Deleted) + "TEMP"), nullptr);
    const std::vector<std::string> Hashes = Deleted == 2
                                                ? std::vector<std::string>{"photo-0", "photo-1", "photo-3", "photo-4", "photo-5"}
                                                : std::vector<std::string>{"photo-0", "photo-1", "photo-2", "photo-4", "photo-5"};
    for (int Index = 0; Index < 5; ++Index) {
      EXPECT_EQ(ReadMainFromDisk("S" + std::to_string(Index) + "Hash"), Variant(Hashes[Index])) << Index;
    }
    EXPECT_EQ(ReadMainFromDisk("S3Data"), Variant("0.4,7,2"));
    // Five photos use the indices 0 to 4, so the old last records must be cleared or they would
    // outlive their photo.
    EXPECT_TRUE(ReadMainFromDisk("S5Data").IsNull());
    EXPECT_TRUE(ReadMainFromDisk("S5Hash").IsNull());
    EXPECT_FALSE(HasFile(Deleted));

    // Put back, each photo rests in its new slot.
    ClickPart("AlbumCloseUpXButton");
    StepSeconds(0.6);
    for (int Photo = 0; Photo < 4; ++Photo) {
      ExpectPointNear(At(Photo), RestingCentre(Photo), 0.01, "photo " + std::to_string(Photo));
      EXPECT_DOUBLE_EQ(Scale(Photo), 1.0);
    }
    EXPECT_EQ(Part("PolImage3_Attachment0")->GetComponentAlpha(), 1.0) << "a clip";
    StopLevel();
  }
}

TEST_F(AlbumDeletionTest, TapsDuringADeletionAreDroppedAndAMissingFileStillLetsThePhotoGo) {
  StartWithPhotos(3);
  OpenAlbum();
  OpenCloseUp(1);
  // With the file gone beforehand, the deletion's own attempt to remove it fails. That is logged
  // but must not stop the records from moving.
  ASSERT_TRUE(platform::UserData::Remove("Screenshot-" + HashOf(1) + ".png"));
  Trash();
  EXPECT_TRUE(LogContains("ERROR: Can't remove file: "));
  StepSeconds(0.2);
  // These three presses come while the deletion still runs. A second deletion would leave one
  // photo instead of two, and a closed close-up would set the focus to -1.
  Trash();
  ClickPart("AlbumCloseUpRightArrowButton");
  ClickPart("AlbumCloseUpXButton");
  StepSeconds(0.8);
  EXPECT_EQ(Album().NumberOfScreenshots, 2);
  EXPECT_EQ(Album().FocusedPolImageInt, 1);
  EXPECT_EQ(ReadMainFromDisk("S1Hash"), Variant("photo-2"));
  EXPECT_TRUE(HasFile(0));
  EXPECT_TRUE(HasFile(2));
}

}  // namespace
}  // namespace scene_tests
