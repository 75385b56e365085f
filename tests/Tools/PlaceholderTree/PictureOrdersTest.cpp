/*
 * Checks how OrderFor turns a picture's path and the tour's record into an order for drawing its
 * placeholder: kind, size, sheet grid, cover, name repeats and areas. The tests fill a TourRecord
 * by hand with what the rule at hand needs, under the same path that they then pass to OrderFor.
 * Folder and file name settle much of the order, and the record adds what was seen on screen.
 * Pictures missing from the record must still get a usable order, so several cases leave them out
 * on purpose.
 */
#include "tools/PlaceholderTree/PictureOrders.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

// Returned by value, so a test can add to its record without touching another's. Scenes other than
// 1 and 136 have no kind in it, which some cases below rely on.
TourRecord RecordWithCloseUp136() {
  TourRecord Record;
  Record.SceneKinds = {{1, SceneKind::Location}, {136, SceneKind::CloseUp}};
  return Record;
}

TEST(PictureOrdersTest, TheKindComesFromWhereThePictureLives) {
  const TourRecord Record = RecordWithCloseUp136();
  struct Case {
    const char* Path;
    PictureKind Kind;
  };
  // In a location, the picture named like its folder is the background and a longer name is an
  // object on it; in a close-up scene both are CloseUp. The home scene follows the location's rule
  // though the record gives it no kind.
  for (const Case& Each : {
           Case{"Assets/SceneAssets/InGameScene/Scene1/scene1.png", PictureKind::Background},
           Case{"Assets/SceneAssets/InGameScene/Scene1/scene1_polaroid.png", PictureKind::LocationObject},
           Case{"Assets/SceneAssets/InGameScene/Scene136/scene136.png", PictureKind::CloseUp},
           Case{"Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", PictureKind::CloseUp},
           Case{"Assets/SceneAssets/HomeScene/homescreen.png", PictureKind::Background},
           Case{"Assets/SceneAssets/HomeScene/homescreen_tree.png", PictureKind::LocationObject},
           Case{"Assets/UI/InGame/Items/item_carkeys.png", PictureKind::Item},
           Case{"Assets/UI/InGame/Icons/home_icon.png", PictureKind::Interface},
           Case{"Assets/Misc/quorvel_logo.png", PictureKind::Interface},
           Case{"Assets/UI/Shaders/white_image.png", PictureKind::ShaderData},
           // "Scene10" is not scene 1's folder.
           Case{"Assets/SceneAssets/InGameScene/Scene10/scene1.png", PictureKind::LocationObject},
       }) {
    EXPECT_EQ(OrderFor(Each.Path, Record).Kind, Each.Kind) << Each.Path;
  }
}

TEST(PictureOrdersTest, APictureIsWrittenAtTheSizeItIsDrawnAndASheetKeepsItsGrid) {
  TourRecord Record = RecordWithCloseUp136();
  // The four values are the drawn width and height, then the columns and rows of the sheet. Sizes
  // round to the nearest pixel: 150.4 becomes 150 and 99.6 becomes 100.
  Record.DrawnPictures["Assets/UI/InGame/Items/item_carkeys.png"] = {150.4, 99.6, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png"] = {13.4, 25.9, 10, 4};
  const PictureOrder Item = OrderFor("Assets/UI/InGame/Items/item_carkeys.png", Record);
  EXPECT_EQ(Item.FrameWidth, 150);
  EXPECT_EQ(Item.FrameHeight, 100);
  // The drawn size is that of one cell, so 13.4 x 25.9 gives cells of 13 x 26 and a whole sheet of
  // 130 x 104.
  const PictureOrder Sheet = OrderFor("Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", Record);
  EXPECT_EQ(Sheet.HFrames, 10);
  EXPECT_EQ(Sheet.VFrames, 4);
  EXPECT_EQ(Sheet.FrameWidth, 13);
  EXPECT_EQ(Sheet.FrameHeight, 26);
}

TEST(PictureOrdersTest, LargePicturesAreWrittenSmallerInShapeAndUnseenOnesGetADefault) {
  TourRecord Record = RecordWithCloseUp136();
  Record.DrawnPictures["Assets/Misc/credits.png"] = {1920.0, 6121.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene1/scene1.png"] = {1920.0, 1080.0, 1, 1};
  const PictureOrder Credits = OrderFor("Assets/Misc/credits.png", Record);
  EXPECT_LE(std::max(Credits.FrameWidth, Credits.FrameHeight), 2048);
  // Both sides are rounded to whole pixels after shrinking, so the shape can match only nearly.
  EXPECT_NEAR(static_cast<double>(Credits.FrameHeight) / Credits.FrameWidth, 6121.0 / 1920.0, 0.02);
  const PictureOrder Background = OrderFor("Assets/SceneAssets/InGameScene/Scene1/scene1.png", Record);
  EXPECT_NEAR(static_cast<double>(Background.FrameWidth) / Background.FrameHeight, 16.0 / 9.0, 0.01);
  // 1920 x 1080 is over 2 million pixels and has to shrink. The extra 1000 allow for rounding:
  // 1033 x 581, for instance, has the right shape and comes to 600173.
  EXPECT_LE(Background.FrameWidth * Background.FrameHeight, 601000) << "about 0.6 million pixels at most";

  // Scene 2 is neither drawn nor given a kind in the record, so its screen shape has to follow
  // from the path.
  const PictureOrder UnseenBase = OrderFor("Assets/SceneAssets/InGameScene/Scene2/scene2.png", Record);
  EXPECT_NEAR(static_cast<double>(UnseenBase.FrameWidth) / UnseenBase.FrameHeight, 16.0 / 9.0, 0.01);
  const PictureOrder UnseenIcon = OrderFor("Assets/UI/InGame/Icons/home_icon.png", Record);
  EXPECT_EQ(UnseenIcon.FrameWidth, 256);
  EXPECT_EQ(UnseenIcon.FrameHeight, 256);
}

TEST(PictureOrdersTest, OnlyAScreensGroundIsSolidAndALayerOverTheWholeScreenIsAVeil) {
  TourRecord Record = RecordWithCloseUp136();
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen.png"] = {1920.0, 1080.0, 1, 1};
  // As large as the home screen's ground but not named as a base picture nor recorded as a ground,
  // which makes it a veil.
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen_vignette.png"] = {1920.0, 1080.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen_tree.png"] = {720.0, 810.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png"] = {1920.0, 1080.0, 1, 1};
  // By its name this would be an object of scene 35; the entry in GroundPictures is what makes it
  // solid.
  Record.GroundPictures.insert("Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png");
  Record.DrawnPictures["Assets/UI/InGame/Combine/combine_base_main.png"] = {1070.0, 638.0, 1, 1};
  // The newspaper that scene 9 opens over the whole location.
  const std::string Newspaper = "Assets/SceneAssets/InGameScene/Scene9/scene9_storyelement_English.png";
  Record.DrawnPictures[Newspaper] = {1920.0, 1080.0, 1, 1};
  // Without this entry the newspaper would be one more layer of the full screen's size, like the
  // vignette.
  Record.CloseUpPictures.insert(Newspaper);
  struct Case {
    const char* Path;
    Opacity Cover;
  };
  // The dial sheet, the hairpin and the white image were never recorded as drawn, so their cover
  // rests on the path: an unknown size must not pass for a whole screen.
  for (const Case& Each : {
           Case{"Assets/SceneAssets/HomeScene/homescreen.png", Opacity::Solid},
           Case{"Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png", Opacity::Solid},
           // A base picture is a ground even where the tour never saw it drawn.
           Case{"Assets/SceneAssets/InGameScene/Scene136/scene136.png", Opacity::Solid},
           Case{"Assets/SceneAssets/HomeScene/homescreen_vignette.png", Opacity::Veil},
           Case{Newspaper.c_str(), Opacity::CloseUp},
           Case{"Assets/SceneAssets/HomeScene/homescreen_tree.png", Opacity::SeeThrough},
           Case{"Assets/UI/InGame/Combine/combine_base_main.png", Opacity::SeeThrough},
           Case{"Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", Opacity::SeeThrough},
           Case{"Assets/UI/InGame/Items/item_hairpin.png", Opacity::SeeThrough},
           Case{"Assets/UI/Shaders/white_image.png", Opacity::Solid},
       }) {
    EXPECT_EQ(OrderFor(Each.Path, Record).Cover, Each.Cover) << Each.Path;
  }
}

TEST(PictureOrdersTest, APictureDrawnTallerThanTheWindowWritesItsNameForEachWindowsHeight) {
  TourRecord Record = RecordWithCloseUp136();
  // 6121 / 1080 is about 5.7 windows, rounded up to 6 names so that the last part has one too.
  Record.DrawnPictures["Assets/Misc/credits.png"] = {1920.0, 6121.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene1/scene1.png"] = {1920.0, 1080.0, 1, 1};
  // A cell of 1400 is taller than the window and would call for two names if this were a single
  // picture.
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png"] = {96.0, 1400.0, 10, 4};
  EXPECT_EQ(OrderFor("Assets/Misc/credits.png", Record).NameRepeats, 6);
  EXPECT_EQ(OrderFor("Assets/SceneAssets/InGameScene/Scene1/scene1.png", Record).NameRepeats, 1);
  EXPECT_EQ(OrderFor("Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", Record).NameRepeats, 1)
      << "a sheet names each of its cells";
}

// An item target is one whatever its tap does; an exit is what the tour's tap showed to lead
// away, and only where no tap reached the area (interface lay over it) does its ID tell.
TEST(PictureOrdersTest, AGroundCarriesItsAreasEachOfTheKindTheTourFoundItToBe) {
  TourRecord Record = RecordWithCloseUp136();
  const std::string Ground = "Assets/SceneAssets/InGameScene/Scene6/scene6.png";
  const std::vector<platform::Vec2> Box{{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2}};
  struct Case {
    const char* ID;
    bool bItemTarget, bReached, bLedAway;
    HotspotKind Kind;
  };
  // The flags are item target, reached, led away. Scene6To8 was reached and led nowhere, so its ID
  // does not make it an exit, while the unreached Scene6To7 is judged by its ID. Scene6Totem also
  // begins with "Scene6To", but no scene number follows. Scene6Car led away and still stays an
  // item target.
  const std::vector<Case> Cases{
      {"Scene6To10", false, true, true, HotspotKind::Exit},
      {"Scene6Door", false, true, true, HotspotKind::Exit},
      {"Scene6To7", false, false, false, HotspotKind::Exit},
      {"Scene6To8", false, true, false, HotspotKind::Other},
      {"Scene6Lamp", false, false, false, HotspotKind::Other},
      {"Scene6Car", true, true, true, HotspotKind::ItemTarget},
      {"Scene6Totem", false, false, false, HotspotKind::Other},
  };
  for (const Case& Each : Cases) {
    // Areas are filed under the ground's path, taps under the scene's number, so the 6 stored in
    // the area has to match the key used for the taps.
    Record.GroundAreas[Ground].push_back({Each.ID, 6, Each.bItemTarget, Box});
    if (Each.bReached) Record.ReachedAreas[6].insert(Each.ID);
    if (Each.bLedAway) Record.ExitsOfScene[6].insert(Each.ID);
  }
  Record.PicturesOverGround[Ground] = {{{{0.5, 0.5}, {0.1, 0.1}}, "Assets/SceneAssets/InGameScene/Scene6/scene6_lamp.png"}};
  const PictureOrder Order = OrderFor(Ground, Record);
  // Stops the test on a wrong count, since the loop below indexes both lists together and expects
  // the areas in the order they were recorded.
  ASSERT_EQ(Order.Hotspots.size(), Cases.size());
  for (size_t Index = 0; Index < Cases.size(); ++Index) {
    EXPECT_EQ(Order.Hotspots[Index].ID, Cases[Index].ID);
    EXPECT_EQ(Order.Hotspots[Index].Kind, Cases[Index].Kind) << Cases[Index].ID;
    EXPECT_EQ(Order.Hotspots[Index].Outline, Box);
  }
  EXPECT_EQ(Order.PicturesOver.size(), 1u);
  // Only a ground shows them: a picture laid over it does not repeat them.
  Record.GroundAreas["Assets/SceneAssets/InGameScene/Scene6/scene6_lamp.png"] = Record.GroundAreas[Ground];
  // The lamp was given the same areas in the record, so an empty list shows that they were held
  // back because it is no ground, not because none were known.
  EXPECT_TRUE(OrderFor("Assets/SceneAssets/InGameScene/Scene6/scene6_lamp.png", Record).Hotspots.empty());
}

TEST(PictureOrdersTest, AColourTableIsATableOfItsOwnSizeWhereverItIsUsed) {
  // The table is absent from the record, yet gets no default picture size: a shader finds colours
  // in it by position, as a row of ColourTableSide square tiles.
  const PictureOrder Table = OrderFor("Assets/LUT/AlbumPhotoLUT.png", RecordWithCloseUp136());
  EXPECT_EQ(Table.Kind, PictureKind::ColourTable);
  EXPECT_EQ(Table.FrameWidth, ColourTableSide * ColourTableSide);
  EXPECT_EQ(Table.FrameHeight, ColourTableSide);
}

}  // namespace
}  // namespace placeholder_tests
