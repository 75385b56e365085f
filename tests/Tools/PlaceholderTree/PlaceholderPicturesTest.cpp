#include "tools/PlaceholderTree/PlaceholderPictures.h"

#include <gtest/gtest.h>

#include <set>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

struct Pixel {
  uint8_t R, G, B, A;
  bool operator<(const Pixel& Other) const {
    return std::tie(R, G, B, A) < std::tie(Other.R, Other.G, Other.B, Other.A);
  }
};

Pixel At(const platform::Image& Picture, int X, int Y) {
  const uint8_t* P = Picture.PixelAt(X, Y);
  return {P[0], P[1], P[2], P[3]};
}

bool IsLight(const Pixel& P) { return P.R > 200 && P.G > 200 && P.B > 200; }

// The share of the box's pixels that show the light colour of the names.
double LightShare(const platform::Image& Picture, int Left, int Top, int Right, int Bottom) {
  int Light = 0;
  for (int Y = Top; Y < Bottom; ++Y) {
    for (int X = Left; X < Right; ++X) Light += IsLight(At(Picture, X, Y)) ? 1 : 0;
  }
  return static_cast<double>(Light) / ((Right - Left) * (Bottom - Top));
}

class PlaceholderPicturesTest : public ::testing::Test {
 protected:
  LabelFont Font;
};

TEST_F(PlaceholderPicturesTest, APictureIsItsKindsColourInsideAFrameWithItsNameInIt) {
  ASSERT_TRUE(Font.IsLoaded()) << "fonts-dejavu-core is installed by tools/install-deps.sh";
  const platform::Image Item = DrawPicture({"Assets/UI/InGame/Items/item_carkeys.png", PictureKind::Item, 200, 120}, Font);
  ASSERT_EQ(Item.Width, 200);
  ASSERT_EQ(Item.Height, 120);
  const Pixel Fill = At(Item, 10, 10);
  const Pixel Frame = At(Item, 0, 0);
  EXPECT_EQ(Fill.A, 255);
  EXPECT_GT(Fill.R, Fill.B) << "items are orange";
  EXPECT_LT(Frame.R, Fill.R) << "the frame is darker";
  EXPECT_GT(LightShare(Item, 0, 0, 200, 120), 0.02) << "the name is written";

  const platform::Image Background = DrawPicture(
      {"Assets/SceneAssets/InGameScene/Scene1/scene1.png", PictureKind::Background, 200, 120}, Font);
  EXPECT_GT(At(Background, 10, 10).B, At(Background, 10, 10).R) << "backgrounds are blue";
}

TEST_F(PlaceholderPicturesTest, ASheetKeepsItsGridAndEachCellShowsItsIndex) {
  const platform::Image Sheet =
      DrawPicture({"Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", PictureKind::CloseUp, 60, 80, 3, 2},
                  Font);
  ASSERT_EQ(Sheet.Width, 180);
  ASSERT_EQ(Sheet.Height, 160);
  // Neighbouring cells differ in shade, each has its frame, and each writes in its upper half.
  EXPECT_NE(At(Sheet, 5, 5).R, At(Sheet, 65, 5).R);
  for (int Row = 0; Row < 2; ++Row) {
    for (int Column = 0; Column < 3; ++Column) {
      const int Left = Column * 60, Top = Row * 80;
      EXPECT_LT(At(Sheet, Left, Top).R, At(Sheet, Left + 5, Top + 5).R) << "frame of cell " << Row * 3 + Column;
      EXPECT_GT(LightShare(Sheet, Left, Top, Left + 60, Top + 44), 0.02) << "index of cell " << Row * 3 + Column;
    }
  }
}

TEST_F(PlaceholderPicturesTest, SeeThroughPicturesLetWhatLiesBelowShowAndShaderDataIsPlainWhite) {
  const platform::Image Vignette = DrawPicture(
      {"Assets/SceneAssets/HomeScene/homescreen_vignette.png", PictureKind::LocationObject, 320, 180, 1, 1, true}, Font);
  EXPECT_LT(At(Vignette, 160, 60).A, 128);
  EXPECT_EQ(At(Vignette, 0, 0).A, 255) << "its frame still shows where it lies";

  const platform::Image White = DrawPicture({"Assets/UI/Shaders/white_image.png", PictureKind::ShaderData, 16, 16}, Font);
  std::set<Pixel> Colours;
  for (int Y = 0; Y < White.Height; ++Y) {
    for (int X = 0; X < White.Width; ++X) Colours.insert(At(White, X, Y));
  }
  ASSERT_EQ(Colours.size(), 1u);
  EXPECT_EQ(Colours.begin()->R, 255);
  EXPECT_EQ(Colours.begin()->A, 255);
}

TEST_F(PlaceholderPicturesTest, TinyPicturesAreDrawnWithoutTheirName) {
  for (const auto& [Width, Height] : {std::pair{1, 1}, std::pair{8, 8}, std::pair{300, 6}}) {
    const platform::Image Tiny = DrawPicture({"Assets/UI/a_long_name_of_a_tiny_icon.png", PictureKind::Interface, Width, Height}, Font);
    EXPECT_EQ(Tiny.Width, Width);
    EXPECT_EQ(Tiny.Height, Height);
  }
}

}  // namespace
}  // namespace placeholder_tests
