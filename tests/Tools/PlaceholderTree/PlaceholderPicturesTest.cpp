#include "tools/PlaceholderTree/PlaceholderPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Platform/Core/Math.h"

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

// The pixel as the screen shows it over a ground of one colour, after the game's tint.
Pixel Shown(const Pixel& Top, const Pixel& Ground, const platform::Color& Tint = {1.0, 1.0, 1.0, 1.0}) {
  const double Alpha = Top.A / 255.0 * Tint.a;
  const auto Mix = [Alpha](uint8_t Over, double Scale, uint8_t Under) {
    return static_cast<uint8_t>(std::lround(Over * Scale * Alpha + Under * (1.0 - Alpha)));
  };
  return {Mix(Top.R, Tint.r, Ground.R), Mix(Top.G, Tint.g, Ground.G), Mix(Top.B, Tint.b, Ground.B), 255};
}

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
      EXPECT_EQ(At(Sheet, Left, Top).A, 255) << "frame of cell " << Row * 3 + Column;
      EXPECT_LT(At(Sheet, Left + 5, Top + 5).A, 255) << "inside of cell " << Row * 3 + Column;
      EXPECT_GT(LightShare(Sheet, Left, Top, Left + 60, Top + 44), 0.02) << "index of cell " << Row * 3 + Column;
    }
  }
}

// A frame drawn over its slots, a lower layer over a pin: what lies beneath shows through the
// inside, never through the border or the name.
TEST_F(PlaceholderPicturesTest, WhatLiesBeneathShowsThroughTheInsideOfAllButAGround) {
  const Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
  struct Case {
    Opacity Cover;
    int LeastRedShown, MostRedShown;
  };
  for (const Case& Each : {Case{Opacity::Solid, 0, 0}, Case{Opacity::SeeThrough, 80, 180}, Case{Opacity::Veil, 150, 220}}) {
    PictureOrder Order{"Assets/UI/InGame/Combine/combine_base_main.png", PictureKind::Interface, 960, 540};
    Order.Cover = Each.Cover;
    const platform::Image Frame = DrawPicture(Order, Font);
    // The red beneath, as far as it shows through the inside: between the border and the name.
    const Pixel Inside = At(Frame, 12, 528);
    const int RedShown = Shown(Inside, Red).R - Shown(Inside, Blue).R;
    EXPECT_GE(RedShown, Each.LeastRedShown) << static_cast<int>(Each.Cover);
    EXPECT_LE(RedShown, Each.MostRedShown) << static_cast<int>(Each.Cover);
    EXPECT_EQ(At(Frame, 0, 0).A, 255) << "the border of " << static_cast<int>(Each.Cover);
    // The letters' bodies let nothing through, only their smoothed edges do.
    int OpaqueLetters = 0;
    for (int Y = 0; Y < Frame.Height; ++Y) {
      for (int X = 0; X < Frame.Width; ++X) OpaqueLetters += IsLight(At(Frame, X, Y)) && At(Frame, X, Y).A == 255;
    }
    EXPECT_GT(OpaqueLetters, 100) << "the name of " << static_cast<int>(Each.Cover);
  }
}

// The home menu's back arrows are tinted black at 0.55: the name must still read against what
// shows through the button.
TEST_F(PlaceholderPicturesTest, ALayerTintedDarkStillShowsItsName) {
  const platform::Image Arrow = DrawPicture({"Assets/UI/General/arrow_02.png", PictureKind::Interface, 240, 90}, Font);
  const Pixel Label{200, 190, 170, 255};
  const platform::Color DarkTint{0.0, 0.0, 0.0, 0.55};
  std::vector<int> Name, Inside;
  for (int Y = 10; Y < Arrow.Height - 10; ++Y) {
    for (int X = 10; X < Arrow.Width - 10; ++X) {
      const Pixel Each = At(Arrow, X, Y);
      const Pixel OnScreen = Shown(Each, Label, DarkTint);
      (IsLight(Each) ? Name : Inside).push_back(OnScreen.R + OnScreen.G + OnScreen.B);
    }
  }
  ASSERT_FALSE(Name.empty());
  const auto Mean = [](const std::vector<int>& Values) {
    double Sum = 0;
    for (const int Value : Values) Sum += Value;
    return Sum / static_cast<double>(Values.size());
  };
  EXPECT_LT(Mean(Name), Mean(Inside) - 3 * 40) << "the letters are darker than the button around them";
}

// An arrow on its button's plate: both are panels, whose names go in a band at the top, so the
// one laid over writes its name at its foot instead.
TEST_F(PlaceholderPicturesTest, APanelLaidOverAnotherWritesItsNameClearOfTheNameBeneath) {
  PictureOrder Plate{"Assets/UI/General/button_label_01.png", PictureKind::Interface, 300, 140};
  PictureOrder Arrow{"Assets/UI/General/arrow_02.png", PictureKind::Interface, 300, 140};
  Arrow.bLaidOver = true;
  const auto RowsOfName = [&](const PictureOrder& Order) {
    const platform::Image Picture = DrawPicture(Order, Font);
    std::set<int> Rows;
    for (int Y = 0; Y < Picture.Height; ++Y) {
      for (int X = 0; X < Picture.Width; ++X) {
        if (IsLight(At(Picture, X, Y))) Rows.insert(Y);
      }
    }
    return Rows;
  };
  const std::set<int> PlateRows = RowsOfName(Plate), ArrowRows = RowsOfName(Arrow);
  ASSERT_FALSE(PlateRows.empty());
  ASSERT_FALSE(ArrowRows.empty());
  EXPECT_LT(*PlateRows.rbegin(), 140 / 3) << "the plate's name in its top band";
  EXPECT_GT(*ArrowRows.begin(), 140 * 2 / 3) << "the arrow's name at its foot";
}

// The newspaper opened over scene 9's dark room: a border that reads on any ground, and a name
// across the picture, as large as a ground's, where a veil (a light) keeps its name small.
TEST_F(PlaceholderPicturesTest, ACloseUpOverTheWholeLocationHasABroadLightBorderAndALargeName) {
  PictureOrder Order{"Assets/SceneAssets/InGameScene/Scene9/scene9_storyelement_English.png", PictureKind::CloseUp,
                     1033, 581};
  const auto NameHeight = [&](Opacity Cover) {
    Order.Cover = Cover;
    const platform::Image Picture = DrawPicture(Order, Font);
    int Top = Picture.Height, Bottom = 0;
    for (int Y = 20; Y < Picture.Height - 20; ++Y) {
      for (int X = 20; X < Picture.Width - 20; ++X) {
        if (IsLight(At(Picture, X, Y)) && At(Picture, X, Y).A == 255) {
          Top = std::min(Top, Y);
          Bottom = std::max(Bottom, Y);
        }
      }
    }
    return Bottom - Top;
  };
  EXPECT_GT(NameHeight(Opacity::CloseUp), 40);
  EXPECT_LT(NameHeight(Opacity::Veil), 30);

  Order.Cover = Opacity::CloseUp;
  const platform::Image CloseUp = DrawPicture(Order, Font);
  const Pixel Dark{10, 10, 12, 255};
  for (const int Inward : {0, 8, 15}) {
    const Pixel Border = At(CloseUp, Inward, 290);
    EXPECT_EQ(Border.A, 255) << Inward;
    EXPECT_GT(Border.R + Border.G + Border.B, 3 * 150) << "light, " << Inward << " pixels in";
  }
  EXPECT_GT(Shown(At(CloseUp, 100, 100), Dark).B, 40) << "its inside shows over a dark room";
}

// The credits scroll 5.7 windows' heights: every window's worth of them carries the name.
TEST_F(PlaceholderPicturesTest, ATallPictureWritesItsNameDownItsWholeLength) {
  PictureOrder Credits{"Assets/Misc/credits.png", PictureKind::Interface, 434, 1383};
  Credits.NameRepeats = 6;
  const platform::Image Picture = DrawPicture(Credits, Font);
  for (int Slice = 0; Slice < 6; ++Slice) {
    const int Top = Picture.Height * Slice / 6, Bottom = Picture.Height * (Slice + 1) / 6;
    EXPECT_GT(LightShare(Picture, 0, Top, Picture.Width, Bottom), 0.002) << "window " << Slice;
  }
}

// A shader reads a colour table, so white would grade every photo white: the placeholder table
// gives back each colour it is asked for.
TEST_F(PlaceholderPicturesTest, AColourTableLeavesColoursAsTheyAre) {
  const platform::Image Table = DrawPicture({"Assets/LUT/AlbumPhotoLUT.png", PictureKind::ColourTable, 1, 1}, Font);
  constexpr int Side = ColourTableSide;
  ASSERT_EQ(Table.Width, Side * Side);
  ASSERT_EQ(Table.Height, Side);
  struct Step {
    int Red, Green, Blue;  // 0 to Side - 1
  };
  for (const Step& Each : {Step{0, 0, 0}, Step{Side - 1, Side - 1, Side - 1}, Step{Side - 1, 0, 0}, Step{0, Side - 1, 0},
                           Step{0, 0, Side - 1}, Step{3, 9, 12}}) {
    // Where the shader looks: the blue's tile, the red across it, the green down it.
    const Pixel Found = At(Table, Each.Blue * Side + Each.Red, Each.Green);
    const auto Level = [](int StepOf) { return static_cast<uint8_t>(std::lround(StepOf * 255.0 / (Side - 1))); };
    EXPECT_EQ(Found.R, Level(Each.Red));
    EXPECT_EQ(Found.G, Level(Each.Green));
    EXPECT_EQ(Found.B, Level(Each.Blue));
    EXPECT_EQ(Found.A, 255);
  }
}

TEST_F(PlaceholderPicturesTest, ShaderDataIsPlainWhite) {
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

// A ground's IDs keep clear of the names that pictures over it write, found without drawing
// them: every letter drawn lies in a box found, for a single picture, a tall one and a sheet.
TEST_F(PlaceholderPicturesTest, TheNameBoxesFoundHoldEveryLetterDrawn) {
  PictureOrder Tall{"Assets/Misc/credits.png", PictureKind::Interface, 434, 1383};
  Tall.NameRepeats = 3;
  PictureOrder Sheet{"Assets/SceneAssets/InGameScene/Scene136/scene136_dial1_sheet.png", PictureKind::CloseUp, 120, 90, 3};
  for (const PictureOrder& Order : {PictureOrder{"Assets/SceneAssets/InGameScene/Scene9/scene9_couchnormal.png",
                                                 PictureKind::LocationObject, 1100, 560},
                                    Tall, Sheet}) {
    SCOPED_TRACE(Order.AssetPath);
    const platform::Image Picture = DrawPicture(Order, Font);
    const std::vector<platform::Rect2> Boxes = NameBoxesOf(Order, Font);
    ASSERT_EQ(Boxes.size(), Order.HFrames > 1 ? 2u : static_cast<size_t>(Order.NameRepeats));
    int Letters = 0, Outside = 0;
    for (int Y = 0; Y < Order.FrameHeight; ++Y) {
      for (int X = 0; X < Order.FrameWidth; ++X) {
        if (!IsLight(At(Picture, X, Y)) || At(Picture, X, Y).A != 255) continue;
        ++Letters;
        const platform::Vec2 Middle{(X + 0.5) / Order.FrameWidth, (Y + 0.5) / Order.FrameHeight};
        Outside += std::none_of(Boxes.begin(), Boxes.end(), [&](const platform::Rect2& Box) {
          return Middle.x >= Box.position.x && Middle.y >= Box.position.y && Middle.x <= Box.End().x &&
                 Middle.y <= Box.End().y;
        });
      }
    }
    EXPECT_GT(Letters, 100);
    EXPECT_EQ(Outside, 0);
  }
}

}  // namespace
}  // namespace placeholder_tests
