#include "tools/PlaceholderTree/PictureOrders.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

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
  Record.DrawnPictures["Assets/UI/InGame/Items/item_carkeys.png"] = {150.4, 99.6, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png"] = {13.4, 25.9, 10, 4};
  const PictureOrder Item = OrderFor("Assets/UI/InGame/Items/item_carkeys.png", Record);
  EXPECT_EQ(Item.FrameWidth, 150);
  EXPECT_EQ(Item.FrameHeight, 100);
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
  EXPECT_NEAR(static_cast<double>(Credits.FrameHeight) / Credits.FrameWidth, 6121.0 / 1920.0, 0.02);
  const PictureOrder Background = OrderFor("Assets/SceneAssets/InGameScene/Scene1/scene1.png", Record);
  EXPECT_NEAR(static_cast<double>(Background.FrameWidth) / Background.FrameHeight, 16.0 / 9.0, 0.01);
  EXPECT_LE(Background.FrameWidth * Background.FrameHeight, 601000) << "about 0.6 million pixels at most";

  const PictureOrder UnseenBase = OrderFor("Assets/SceneAssets/InGameScene/Scene2/scene2.png", Record);
  EXPECT_NEAR(static_cast<double>(UnseenBase.FrameWidth) / UnseenBase.FrameHeight, 16.0 / 9.0, 0.01);
  const PictureOrder UnseenIcon = OrderFor("Assets/UI/InGame/Icons/home_icon.png", Record);
  EXPECT_EQ(UnseenIcon.FrameWidth, 256);
  EXPECT_EQ(UnseenIcon.FrameHeight, 256);
}

TEST(PictureOrdersTest, OnlyALayerOverAScreensGroundIsSeeThrough) {
  TourRecord Record = RecordWithCloseUp136();
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen_vignette.png"] = {1920.0, 1080.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png"] = {1920.0, 1080.0, 1, 1};
  Record.GroundPictures.insert("Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png");
  EXPECT_FALSE(OrderFor("Assets/SceneAssets/InGameScene/Scene35/scene35_lightson.png", Record).bTranslucent);
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen.png"] = {1920.0, 1080.0, 1, 1};
  Record.DrawnPictures["Assets/SceneAssets/HomeScene/homescreen_tree.png"] = {720.0, 810.0, 1, 1};
  EXPECT_TRUE(OrderFor("Assets/SceneAssets/HomeScene/homescreen_vignette.png", Record).bTranslucent);
  EXPECT_FALSE(OrderFor("Assets/SceneAssets/HomeScene/homescreen.png", Record).bTranslucent);
  EXPECT_FALSE(OrderFor("Assets/SceneAssets/HomeScene/homescreen_tree.png", Record).bTranslucent);
}

}  // namespace
}  // namespace placeholder_tests
