/*
 * Checks how a stored record becomes a picture on an album page: its frame, tilt, tapes or clip,
 * and the warp and vignette values given to the shader. The tests seed records, let the level
 * build the page and then read texture names and material values from the image components through
 * the helpers below. They also cover records that are unset, hold an unknown type or name no
 * loadable file, and a page reached by a turn instead of built at the start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Material.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "tests/Scripts/Scene/InGameUI/AlbumTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

class AlbumPhotoTest : public AlbumTest {
 protected:
  // Null when the part does not exist and also when it is no image, so callers can probe for parts
  // that may be absent.
  ImageComponent* Image(const std::string& ID) const { return dynamic_cast<ImageComponent*>(Part(ID)); }
  // Gives the file name without its folders, or an empty string when the image has no texture. A
  // path without a slash comes back whole, since npos + 1 is 0.
  static std::string PictureOf(const ImageComponent* Component) {
    const platform::Texture* Picture = Component->BaseImage->GetTexture().get();
    if (Picture == nullptr) return "";
    const std::string& Path = Picture->GetAssetPath();
    return Path.substr(Path.find_last_of('/') + 1);
  }
  static const platform::Material* MaterialOf(const ImageComponent* Component) {
    return Component->BaseImage->GetMaterial().get();
  }
  // Empty both for an image without a material and for a material without that value.
  static std::optional<double> Param(const ImageComponent* Component, const char* Name) {
    const platform::Material* Shader = MaterialOf(Component);
    return Shader != nullptr ? Shader->GetFloat(Name) : std::nullopt;
  }
  // Collects the names in index order and skips missing parts. The layout gives at most three
  // attachments, so the fourth probe would expose one too many.
  std::vector<std::string> AttachmentPictures(int Photo) const {
    std::vector<std::string> Pictures;
    for (int Index = 0; Index < 4; ++Index) {
      const ImageComponent* Each = Image("PolImage" + std::to_string(Photo) + "_Attachment" + std::to_string(Index));
      if (Each != nullptr) Pictures.push_back(PictureOf(Each));
    }
    return Pictures;
  }
};

TEST_F(AlbumPhotoTest, EachRecordDecidesFrameTiltAndTapesAndAnUnsetOneIsStoredAsTheDefault) {
  // Page 4 starts at photo 16, so its three photos carry the three cases: an unknown attachment
  // type, an unset record and a valid one. The fields of a record are tilt, attachment type and
  // frame number.
  StartWithPhotos(19, 4, {{"S16Data", "0.2,9,3"}, {"S17Data", Variant()}, {"S18Data", "0.3,7,2"}});
  // Photo 18: page 4, slot 2, frame 2, one paper clip at the bottom left.
  const ImageComponent* Clipped = Frame(18);
  ASSERT_NE(Clipped, nullptr);
  EXPECT_EQ(PictureOf(Clipped), "ImageFrame_02.png");
  EXPECT_EQ(AttachmentPictures(18), std::vector<std::string>{"PaperClip_02.png"});
  const ImageComponent* Clip = Image("PolImage18_Attachment0");
  EXPECT_DOUBLE_EQ(Clip->GetComponentAlpha(), 1.0);
  const Vector4QVL Box = Clipped->GetComponentDimension();
  const Vector4QVL ClipBox = Clip->GetComponentDimension();
  const Vec2 Size = Box.GetSize();
  // The clip is placed by fractions of the frame's box, 0.215 across and 0.8925 down, so it keeps
  // its place on the frame at whatever size the frame has.
  ExpectPointNear(ClipBox.GetCenter(), {Box.X + 0.215 * Size.x, Box.Y + 0.8925 * Size.y}, 2.0, "the clip's centre");
  EXPECT_NEAR(ClipBox.GetSize().x, 0.99 * 0.215 * Size.x, 0.5);
  EXPECT_NEAR(ClipBox.GetSize().y, 1.95 * 0.265 * Size.y, 0.5);
  EXPECT_DOUBLE_EQ(Album().CachedPolImageBaseRots.at(18), 0.3);
  // This slot adds no turn of its own, so the rotation equals the recorded tilt.
  EXPECT_DOUBLE_EQ(Rotation(18), 0.3);
  const ImageComponent* Photo = Image("ScreenshotImage18");
  // The layout's 0.035 for this slot and page is scaled by 1.25, which gives 0.04375 in the
  // shader.
  EXPECT_DOUBLE_EQ(*Param(Photo, "x2_Constant"), 1.25 * 0.035);
  EXPECT_DOUBLE_EQ(*Param(Photo, "x1_Constant"), 1.25 * -0.02);
  EXPECT_DOUBLE_EQ(*Param(Clipped, "x2_Constant"), 1.25 * 0.035) << "the frame bends with the photo";
  EXPECT_DOUBLE_EQ(*Param(Photo, "y_Max"), 0.94);
  EXPECT_DOUBLE_EQ(*Param(Photo, "vignette_y"), 0.62);
  EXPECT_DOUBLE_EQ(*Param(Photo, "filter_alpha"), 0.225);
  // With a shared material, the warp set for one photo would also bend the others.
  EXPECT_NE(MaterialOf(Photo), MaterialOf(Image("ScreenshotImage17"))) << "a material of its own";
  EXPECT_EQ(MaterialOf(Photo)->GetProgram().substr(MaterialOf(Photo)->GetProgram().find_last_of('/') + 1),
            "vintageimageeffect_01");

  // An unknown attachment type shows the three tapes of type 6, with one line.
  EXPECT_EQ(PictureOf(Frame(16)), "ImageFrame_03.png");
  EXPECT_EQ(AttachmentPictures(16), (std::vector<std::string>{"Tape_03.png", "Tape_04.png", "Tape_03.png"}));
  // The album keeps the type it really shows, not the 9 from the record.
  EXPECT_EQ(Album().ImageAttachments.at(16), 6);
  EXPECT_EQ(CountLog("ERROR: SetTapeAndPinForImageByType has wrong type passed: 9"), 1u);
  EXPECT_NEAR(TapeAlpha(16), 0.775, 1e-9);

  // An unset record: frame 1, three tapes of type 1, no tilt, and the default is stored.
  EXPECT_EQ(PictureOf(Frame(17)), "ImageFrame_01.png");
  EXPECT_EQ(AttachmentPictures(17), (std::vector<std::string>{"Tape_01.png", "Tape_05.png", "Tape_04.png"}));
  EXPECT_DOUBLE_EQ(Rotation(17), 0.0);
  EXPECT_EQ(ReadMainFromDisk("S17Data"), Variant("0.0,1,1"));
  EXPECT_TRUE(LogContains("ERROR: CachedScreenshotInfo is null at index 17"));
}

TEST_F(AlbumPhotoTest, APhotoWithoutAReadableFileShowsAPlainFrameThatCannotBeOpened) {
  // The hash of photo 0 is no identifier, though the file it would name exists; photo 1's file is
  // missing.
  WritePhotoFile("../escaped");
  // Photo 0 has a readable record with a tilt of 0.5 and tapes of type 2. The bare, untilted frame
  // below therefore shows that the record is not applied when the picture cannot be loaded.
  StartWithPhotos(3, 0, {{"S0Hash", "../escaped"}, {"S0Data", "0.5,2,1"}, {"S1Hash", "missing"}});
  for (int Photo : {0, 1}) {
    SCOPED_TRACE(Photo);
    ASSERT_NE(Frame(Photo), nullptr);
    EXPECT_EQ(PictureOf(Image("ScreenshotImage" + std::to_string(Photo))), "");
    EXPECT_EQ(Part("ScreenshotButton_" + std::to_string(Photo)), nullptr);
    EXPECT_TRUE(AttachmentPictures(Photo).empty());
    EXPECT_DOUBLE_EQ(Rotation(Photo), 0.0) << "untilted";
    EXPECT_EQ(MaterialOf(Frame(Photo)), nullptr) << "no warp";
    ExpectPointNear(At(Photo), RestingCentre(Photo), 0.01, "placed like any other");
  }
  EXPECT_TRUE(LogContains("ERROR: Couldn't load screenshot at GlobalIndex 0 with hash ../escaped"));
  EXPECT_TRUE(LogContains("ERROR: Couldn't load screenshot at GlobalIndex 1 with hash missing"));
  EXPECT_EQ(AttachmentPictures(2).size(), 3u) << "the page builds its other photos";
  OpenAlbum();
  EXPECT_TRUE(LogContains("WARNING: ScreenshotButton == null for 0"));
  // There is no button to name for this photo, so the click goes to its position. The focus must
  // stay at -1.
  Click(At(0));
  StepSeconds(0.5);
  EXPECT_EQ(Album().FocusedPolImageInt, -1);
  // The two plain frames must not keep a good photo on the same page from opening.
  ClickPart("ScreenshotButton_2");
  StepSeconds(0.5);
  EXPECT_EQ(Album().FocusedPolImageInt, 2);
}

TEST_F(AlbumPhotoTest, APageBuiltByATurnLooksAsOneBuiltWithTheAlbumAndAndroidGetsNoWarpValues) {
  // The first pass starts on page 1 and reaches page 2 by a turn. The Android pass starts on page
  // 2 and so has it built with the album.
  for (const bool bAndroid : {false, true}) {
    SCOPED_TRACE(bAndroid);
    // Set before the level starts, because the materials are chosen while the page is built.
    if (bAndroid) platform::SystemInfo::Get().PlatformName = "Android";
    // Photo 8 lies in slot 0 of page 2, whose slot turns by 358.2 degrees.
    StartWithPhotos(9, bAndroid ? 2 : 1, {{"S8Data", "-0.5,1,1"}});
    if (!bAndroid) {
      OpenAlbum();
      ClickPart("AlbumArrowRightButton");
      StepSeconds(0.5);
    }
    ASSERT_NE(Frame(8), nullptr);
    // The slot's turn and the photo's tilt add up: 358.2 - 0.5 = 357.7.
    EXPECT_NEAR(Rotation(8), 357.7, 1e-9);
    EXPECT_NEAR(Album().CachedPolImageBaseRots.at(8), 357.7, 1e-9);
    EXPECT_EQ(AttachmentPictures(8).size(), 3u);
    const ImageComponent* Photo = Image("ScreenshotImage8");
    const std::string Program = MaterialOf(Photo)->GetProgram();
    EXPECT_EQ(Program.substr(Program.find_last_of('/') + 1),
              bAndroid ? "vintageimageeffect_01_const" : "vintageimageeffect_01");
    // The Android program is a different one and its material holds no warp values, so the
    // parameter must be absent there and not merely zero.
    EXPECT_EQ(Param(Photo, "x2_Constant"), bAndroid ? std::nullopt : std::optional<double>(1.25 * -0.03));
    EXPECT_EQ(Param(Frame(8), "x1_Constant"), bAndroid ? std::nullopt : std::optional<double>(1.25 * 0.02));
    EXPECT_EQ(Param(Photo, "vignette_x").has_value(), !bAndroid);
    StopLevel();
  }
}

}  // namespace
}  // namespace scene_tests
