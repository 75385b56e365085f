/*
 * Draws small node trees through the GL renderer, reads the window back and compares single pixels
 * with values worked out by hand. A test builds nodes under Root(), renders, and probes points
 * that lie clear of edges; PixelNear accepts small rounding differences, with a tolerance that can
 * be given. A changed node shows only in the next rendered frame, so tests render again after each
 * change. Several later tests also follow upload counts and GPU bytes, to pin down when a picture
 * is sent, dropped from memory or sent again.
 */
#include <gtest/gtest.h>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Image/DecoderPool.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Platform/Display/Render/Gl/GlTextures.h"
#include "tests/Platform/Display/GlTest.h"

namespace display_tests {
namespace {

using namespace platform;

constexpr Color Grey(double v) { return {v, v, v, 1.0}; }

// Rect adds a coloured rectangle to a parent and answers it for further settings. Among rectangles
// of equal z, the order of the calls is therefore the drawing order.
class GlPixelTest : public GlTest {
 protected:
  ColorRect* Rect(Node& parent, Rect2 rect, Color color) {
    auto* node = parent.MakeChild<ColorRect>();
    node->SetPosition(rect.position);
    node->SetSize(rect.size);
    node->SetColor(color);
    return node;
  }
};

TEST_F(GlPixelTest, LaterItemsDrawAboveUnlessZSaysOtherwise) {
  auto* red = Rect(Root(), {{0, 0}, {40, 40}}, {1, 0, 0, 1});
  // The rectangles overlap from 20 to 39 on both axes, so the pixel at (30, 30) tells which one is
  // on top.
  Rect(Root(), {{20, 20}, {40, 28}}, {0, 1, 0, 1});
  Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 5, 5, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 30, 30, {0, 255, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 62, 2, {0, 0, 0, 255}));
  // Red was added first, so only the higher z can bring it above green. The pixel at (50, 40) lies
  // in green alone and must not change.
  red->SetZIndex(1);
  frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 30, 30, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 50, 40, {0, 255, 0, 255}));
}

TEST_F(GlPixelTest, ButtonFaceAlphaMultipliesWithTheComponentAlpha) {
  auto* component = Root().MakeChild<Node2D>();
  component->SetModulate({1, 1, 1, 0.5});
  auto* button = component->MakeChild<TextureButton>();
  button->SetSize({32, 32});
  button->SetFaceTexture(TextureButton::Face::Normal, Texture::FromImage(SolidImage(2, 2, 255, 255, 255)));
  button->SetSelfModulate({1, 1, 1, 0.5});
  // A tinted child: the component's alpha reaches it, the button's own tint does not.
  auto* child = Rect(*button, {{0, 16}, {16, 16}}, {1, 1, 1, 1});
  // The child's alpha is 0.5, from the component only: red is 255 x 0.5 + 64 x 0.5 = 160 and the
  // other channels are 32. If the button's own tint reached the child, its alpha would be 0.25 and
  // red about 112.
  child->SetSelfModulate({1, 0, 0, 1});
  const Image frame = RenderWindow();
  // The two alphas multiply to 0.25, and white at a quarter over black is 64.
  EXPECT_TRUE(PixelNear(frame, 24, 8, {64, 64, 64, 255}));
  // Red at alpha 0.5 over the face's quarter-white grey (64).
  EXPECT_TRUE(PixelNear(frame, 8, 24, {160, 32, 32, 255}));
}

TEST_F(GlPixelTest, AddAndMultiplyBlendWithWhatLiesBeneath) {
  Rect(Root(), {{0, 0}, {64, 48}}, Grey(100 / 255.0));
  auto* add = Rect(Root(), {{0, 0}, {32, 48}}, {50 / 255.0, 0, 0, 1});
  add->SetBlendMode(BlendModeFromName("add"));
  auto* mul = Rect(Root(), {{32, 0}, {32, 48}}, {1, 0.5, 0, 1});
  mul->SetBlendMode(BlendModeFromName("mult"));
  // This square lies over the column that was already added to, so it starts from (150, 100, 100);
  // only green loses 50.
  auto* sub = Rect(Root(), {{0, 40}, {8, 8}}, {0, 50 / 255.0, 0, 1});
  sub->SetBlendMode(BlendModeFromName("sub"));
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 10, 10, {150, 100, 100, 255}));
  EXPECT_TRUE(PixelNear(frame, 50, 10, {100, 50, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 4, 44, {150, 50, 100, 255}));
}

TEST_F(GlPixelTest, FullyTransparentItemsChangeNothingAndUploadNothing) {
  Rect(Root(), {{0, 0}, {64, 48}}, Grey(100 / 255.0));
  // The count is taken before the pictures exist, so finding it unchanged after the render shows
  // that none of the four was uploaded.
  const int uploads = Gl().GetTextureUploadCount();
  struct Case {
    const char* Blend;
    int X;
  };
  // Each blend in its own column: a see-through picture (its component at alpha 0) and a
  // see-through colour rectangle.
  for (const Case& blend : std::initializer_list<Case>{{"mix", 0}, {"add", 16}, {"sub", 32}, {"mult", 48}}) {
    auto* component = Root().MakeChild<Node2D>();
    component->SetModulate({1, 1, 1, 0});
    auto* image = component->MakeChild<ImageNode>();
    image->SetTexture(Texture::FromImage(SolidImage(16, 24, 250, 10, 10)));
    image->SetPosition({double(blend.X), 0});
    image->SetBlendMode(BlendModeFromName(blend.Blend));
    // The "mult" column is the telling one: multiplying by the bare colour would darken red from
    // 100 to 20, although its alpha is 0.
    Rect(Root(), {{double(blend.X), 24}, {16, 24}}, {0.2, 1, 0.2, 0})->SetBlendMode(BlendModeFromName(blend.Blend));
  }
  const Image frame = RenderWindow();
  for (int x : {8, 24, 40, 56}) {
    EXPECT_TRUE(PixelNear(frame, x, 10, {100, 100, 100, 255})) << x;
    EXPECT_TRUE(PixelNear(frame, x, 36, {100, 100, 100, 255})) << x;
  }
  EXPECT_EQ(Gl().GetTextureUploadCount(), uploads);

  // A premultiplied colour adds itself whatever its alpha.
  auto* premultiplied = Rect(Root(), {{0, 0}, {8, 8}}, {50 / 255.0, 0, 0, 0});
  // The colour is added without being scaled by alpha, and alpha 0 keeps all of the background:
  // 100 + 50 = 150. Alpha 0 alone is therefore no reason to skip an item; the blend mode matters
  // too.
  premultiplied->SetBlendMode(BlendModeFromName("premult_alpha"));
  EXPECT_TRUE(PixelNear(RenderWindow(), 4, 4, {150, 100, 100, 255}));
}

TEST_F(GlPixelTest, ClipControlCutsItsChildrenAtItsRectangle) {
  auto* clip = Root().MakeChild<ClipControl>();
  clip->SetPosition({10, 10});
  clip->SetSize({20, 20});
  // The child is larger than the clip and starts at the window's corner. Only the part from 10 to
  // 29 on each axis may show, so 28 is inside and 31 is outside.
  Rect(*clip, {{-10, -10}, {64, 64}}, {1, 1, 1, 1});
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 11, 11, {255, 255, 255, 255}));
  EXPECT_TRUE(PixelNear(frame, 28, 28, {255, 255, 255, 255}));
  EXPECT_TRUE(PixelNear(frame, 31, 20, {0, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 5, 5, {0, 0, 0, 255}));
}

TEST_F(GlPixelTest, AlphaMaskShowsChildrenOnlyWhereItIsOpaque) {
  // The picture starts fully transparent, and its two left columns are then made opaque. Its
  // colour is white throughout, so only alpha can decide what shows.
  Image maskPicture = SolidImage(4, 4, 255, 255, 255, 0);
  for (int y = 0; y < 4; ++y) SetPixel(maskPicture, 0, y, 255, 255, 255, 255), SetPixel(maskPicture, 1, y, 255, 255, 255, 255);
  auto* mask = Root().MakeChild<AlphaMask>();
  mask->SetTexture(Texture::FromImage(maskPicture));
  mask->SetPosition({8, 8});
  mask->SetScale({8, 8});  // 32 x 32 pixels on screen, its left half opaque
  auto* child = mask->MakeChild<ColorRect>();
  // The child reaches past the mask on every side, from 0 to 48 on screen against the mask's 8 to
  // 40. The pixel at (4, 20) is thus covered by the child and hidden only because the mask ends
  // there.
  child->SetPosition({-1, -1});
  child->SetSize({6, 6});
  child->SetColor({0, 0, 1, 1});
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 12, 20, {0, 0, 255, 255}));
  EXPECT_TRUE(PixelNear(frame, 32, 20, {0, 0, 0, 255}));  // right half of the mask: transparent
  EXPECT_TRUE(PixelNear(frame, 4, 20, {0, 0, 0, 255}));   // outside the mask entirely
}

// A sheet whose every cell has its own colour: red from the column, green from the row.
Image SheetPicture(int columns, int rows, int cell) {
  Image sheet(columns * cell, rows * cell);
  for (int y = 0; y < sheet.Height; ++y) {
    for (int x = 0; x < sheet.Width; ++x) {
      // The products must fit in a byte. The sheets used here reach 5 x 49 = 245 for 50 columns
      // and 10 x 24 = 240 for 25 rows.
      SetPixel(sheet, x, y, static_cast<uint8_t>(5 * (x / cell)), static_cast<uint8_t>(10 * (y / cell)), 200);
    }
  }
  return sheet;
}

void ExpectFrame(const Image& frame, int column, int row) {
  // Three points along the diagonal of the 20 x 20 cell show a frame that is shifted or mixed with
  // its neighbour. The tolerance of 3 stays below the step of 5 between columns.
  for (const auto& [x, y] : {std::pair{4, 4}, std::pair{10, 10}, std::pair{16, 16}}) {
    EXPECT_TRUE(PixelNear(frame, x, y, {5 * column, 10 * row, 200, 255}, 3)) << "cell " << column << ", " << row;
  }
}

TEST_F(GlPixelTest, SpriteShowsOneFrameOfItsSheet) {
  auto* sprite = Root().MakeChild<ImageNode>();
  sprite->SetTexture(Texture::FromImage(SheetPicture(12, 25, 5)));
  sprite->SetFrameGrid(12, 25);
  sprite->SetScale({4, 4});  // one 5 x 5 cell over 20 x 20 pixels
  // Frames count along the rows: 17 is column 5 of row 1, and the last, 299, is column 11 of row
  // 24.
  for (int frame : {0, 17, 12 * 25 - 1}) {
    sprite->SetFrame(frame);
    ExpectFrame(RenderWindow(), frame % 12, frame / 12);
  }
}

TEST_F(GlPixelTest, SheetsLargerThanTheGpuAllowsAreSplit) {
  // A renderer limited to textures of 32 pixels forces the split, whatever the real GPU would
  // allow.
  auto [window, renderer] = MakeRenderer(32);
  ASSERT_TRUE(renderer);
  ASSERT_EQ(renderer->GetMaxTextureSize(), 32);
  auto* sprite = Root().MakeChild<ImageNode>();
  // 50 x 6 cells of 5 pixels: 250 x 30, eight parts wide; cells straddle the parts' edges.
  sprite->SetTexture(Texture::FromImage(SheetPicture(50, 6, 5)));
  sprite->SetFrameGrid(50, 6);
  sprite->SetScale({4, 4});
  // Frame 6 covers texels 30 to 34 and crosses the edge at 32. Frame 62 is column 12 of row 1,
  // texels 60 to 64, and crosses the edge at 64. Frame 299 is the last cell and lies in the last,
  // narrower part.
  for (int frame : {6, 50 + 12, 5 * 50 + 49}) {
    sprite->SetFrame(frame);
    renderer->Render(Tree());
    ExpectFrame(renderer->ReadWindowPixels(), frame % 50, frame / 50);
  }
}

TEST_F(GlPixelTest, FlippedImagesAreMirrored) {
  Image picture(2, 2);
  // Four different colours, one to a texel: red and green above, blue and white below. Three
  // corners are enough to tell both flips from the plain picture.
  SetPixel(picture, 0, 0, 255, 0, 0), SetPixel(picture, 1, 0, 0, 255, 0);
  SetPixel(picture, 0, 1, 0, 0, 255), SetPixel(picture, 1, 1, 255, 255, 255);
  auto* image = Root().MakeChild<ImageNode>();
  image->SetTexture(Texture::FromImage(picture));
  image->SetScale({16, 16});
  // Each call renders a new frame, so it sees the flip that was set just before it. One texel
  // covers 16 x 16 pixels, which puts 4 and 28 well inside their texels.
  auto corners = [&] {
    const Image frame = RenderWindow();
    return std::array{PixelOf(frame, 4, 4), PixelOf(frame, 28, 4), PixelOf(frame, 4, 28)};
  };
  using P = std::array<int, 4>;
  EXPECT_EQ(corners(), (std::array{P{255, 0, 0, 255}, P{0, 255, 0, 255}, P{0, 0, 255, 255}}));
  image->SetFlipH(true);
  EXPECT_EQ(corners(), (std::array{P{0, 255, 0, 255}, P{255, 0, 0, 255}, P{255, 255, 255, 255}}));
  // The horizontal flip is taken back first, so that the next check sees the vertical flip alone.
  image->SetFlipH(false);
  image->SetFlipV(true);
  EXPECT_EQ(corners(), (std::array{P{0, 0, 255, 255}, P{255, 255, 255, 255}, P{255, 0, 0, 255}}));
}

TEST_F(GlPixelTest, DivideAndSoftLightProgramsReadWhatLiesBeneath) {
  // This grey must be drawn before the two rectangles whose programs read it; 64 / 255 is about
  // 0.25.
  Rect(Root(), {{0, 0}, {64, 48}}, Grey(64 / 255.0));
  auto* divide = Rect(Root(), {{0, 0}, {32, 48}}, Grey(128 / 255.0));
  divide->SetMaterial(std::make_shared<Material>("Scripts/Shaders/BlendModes/divide_blendmode"));
  // 191 / 255 is about 0.75. Soft light turns that into a weight of 2 x 0.75 - 1 = 0.5, and the
  // result 0.375 is 96 in a byte.
  auto* soft = Rect(Root(), {{32, 0}, {32, 48}}, Grey(191 / 255.0));
  soft->SetMaterial(std::make_shared<Material>("Scripts/Shaders/BlendModes/softlight_blendmode"));
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 10, 10, {128, 128, 128, 255}));  // 0.25 / 0.5 = 0.5
  EXPECT_TRUE(PixelNear(frame, 50, 10, {96, 96, 96, 255}));     // 0.25 + 0.5 x (0.5 - 0.25)

  // Half strength lays the result half over the background.
  auto material = std::make_shared<Material>("Scripts/Shaders/BlendModes/divide_blendmode");
  // Halfway between the divided value 128 and the background 64 lies 96.
  material->SetFloat("BlendStrength", 0.5);
  divide->SetMaterial(material);
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {96, 96, 96, 255}));
}

TEST_F(GlPixelTest, MaterialWithoutProgramOrWithAnUnknownOneDrawsPlainly) {
  auto* rect = Rect(Root(), {{0, 0}, {64, 48}}, {0, 1, 0, 1});
  // A material that names no program is no error and logs nothing, so the single log line counted
  // at the end belongs to the unknown program.
  rect->SetMaterial(std::make_shared<Material>());
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {0, 255, 0, 255}));
  rect->SetMaterial(std::make_shared<Material>("Scripts/Shaders/Nothing/none"));
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {0, 255, 0, 255}));
  // One more frame with the unknown program gives a repeated message its chance to appear.
  RenderWindow();
  EXPECT_EQ(Log::Captured().size(), 1u) << LogText();  // said once, not every frame
}

TEST_F(GlPixelTest, RectMaskHidesBeyondStartX) {
  auto* image = Root().MakeChild<ImageNode>();
  image->SetTexture(Texture::FromImage(SolidImage(4, 4, 255, 255, 255)));
  image->SetScale({10, 10});
  auto material = std::make_shared<Material>("Scripts/Shaders/Mask/rect_mask");
  // The image is 40 pixels wide on screen, so 0.25 puts the limit at x = 10: 5 is shown and 20 is
  // hidden.
  material->SetFloat("StartX", 0.25);
  image->SetMaterial(material);
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 5, 20, {255, 255, 255, 255}));
  EXPECT_TRUE(PixelNear(frame, 20, 20, {0, 0, 0, 255}));
}

TEST_F(GlPixelTest, LookupTableGradesWhatLiesBeneath) {
  // A 4-level table (16 x 4) that turns every colour into pure red.
  WriteAssetPng("Assets/LUT/red.png", SolidImage(16, 4, 255, 0, 0));
  Rect(Root(), {{0, 0}, {64, 48}}, Grey(0.5));
  // Grading covers the left half only. The right half keeps the plain grey and shows that the
  // table reaches no further than its rectangle.
  auto* grading = Rect(Root(), {{0, 0}, {32, 48}}, {1, 1, 1, 1});
  auto material = std::make_shared<Material>("Scripts/Shaders/LUT/lut_rect");
  material->SetTexture("lut", Texture::Load("Assets/LUT/red.png"));
  grading->SetMaterial(material);
  const Image frame = RenderWindow();
  EXPECT_TRUE(PixelNear(frame, 10, 10, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(frame, 50, 10, {128, 128, 128, 255}));
}

TEST_F(GlPixelTest, VerticalBlurSpreadsALineUpAndDown) {
  Rect(Root(), {{0, 23}, {64, 2}}, {1, 1, 1, 1});
  // The blurring rectangle is itself black, so any light in the result has to come from the line
  // beneath it.
  auto* blur = Rect(Root(), {{0, 0}, {64, 48}}, {0, 0, 0, 1});
  auto material = std::make_shared<Material>("Scripts/Shaders/Blur/shader30_filter_V");
  material->SetFloat("v", 8.0);
  blur->SetMaterial(material);
  const Image frame = RenderWindow();
  // The line fills rows 23 and 24. Blurring must brighten row 20, dim row 24 and leave row 2, more
  // than 20 rows away, black.
  EXPECT_GT(PixelOf(frame, 10, 20)[0], 10);
  EXPECT_LT(PixelOf(frame, 10, 24)[0], 200);
  EXPECT_TRUE(PixelNear(frame, 10, 2, {0, 0, 0, 255}));
}

TEST_F(GlPixelTest, TextIsDrawnInItsColour) {
  auto* label = Root().MakeChild<TextLabel>();
  label->SetSize({64, 48});
  label->SetFontSize(30);
  label->SetText("W");
  label->SetColor({1, 1, 0, 1});
  const Image frame = RenderWindow();
  // Soft letter edges fade from yellow to black and contain no blue at any strength. Blue above 30
  // therefore means a wrong colour, while the yellow count takes in only pixels that are nearly
  // fully covered.
  int yellow = 0, other = 0;
  for (int y = 0; y < frame.Height; ++y) {
    for (int x = 0; x < frame.Width; ++x) {
      const auto p = PixelOf(frame, x, y);
      if (p[0] > 200 && p[1] > 200 && p[2] < 30) ++yellow;
      if (p[2] > 30) ++other;
    }
  }
  EXPECT_GT(yellow, 20);
  EXPECT_EQ(other, 0);
}

TEST_F(GlPixelTest, ViewportPictureIsCapturedWithoutTheInterfaceAbove) {
  auto* container = Root().MakeChild<ViewportContainer>("RootSceneContainer");
  container->SetSize({64, 48});
  auto* viewport = container->MakeChild<Viewport>("RootSceneNode");
  viewport->SetSize({64, 48});
  Rect(*viewport, {{0, 0}, {16, 8}}, {1, 0, 0, 1});       // top-left corner of the scene
  Rect(*viewport, {{48, 40}, {16, 8}}, {0, 0, 1, 1});     // bottom-right corner
  Rect(Root(), {{24, 16}, {16, 16}}, {0, 1, 0, 1});       // interface drawn above the viewport

  // In the window the interface square covers the scene. The capture taken next must show black at
  // the same point.
  const Image window = RenderWindow();
  EXPECT_TRUE(PixelNear(window, 2, 2, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(window, 30, 20, {0, 255, 0, 255}));
  const Image picture = Gl().CaptureViewport(*viewport);
  ASSERT_EQ(picture.Width, 64);
  ASSERT_EQ(picture.Height, 48);
  EXPECT_TRUE(PixelNear(picture, 2, 2, {255, 0, 0, 255}));     // rows top to bottom
  EXPECT_TRUE(PixelNear(picture, 60, 45, {0, 0, 255, 255}));
  EXPECT_TRUE(PixelNear(picture, 30, 20, {0, 0, 0, 255}));     // no interface in the photo

  // A box reaching beyond the picture keeps zeros there; it is scaled and written as a PNG.
  const Image region = picture.CopyRegion(-8, -4, 80, 50);
  // The box starts at (-8, -4), so scene pixel (0, 0) lands at (8, 4). Point (2, 2) lies outside
  // the scene and keeps even its alpha at 0, while (10, 6) is scene pixel (2, 2).
  EXPECT_TRUE(PixelNear(region, 2, 2, {0, 0, 0, 0}, 0));
  EXPECT_TRUE(PixelNear(region, 10, 6, {255, 0, 0, 255}));
  const Image photo = region.ScaledBilinear(60, 38);
  ASSERT_TRUE(ImageCodec::SaveUserPng(photo, "Screenshot-test.png"));
  const auto saved = ImageCodec::LoadUserPng("Screenshot-test.png");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Width, 60);
  // PNG loses nothing, so every byte must come back equal, including the transparent border.
  EXPECT_EQ(saved->Pixels, photo.Pixels);
  EXPECT_EQ(PixelOf(*saved, 0, 0)[3], 0);

  // A smaller viewport is stretched over its container.
  viewport->SetSize({32, 24});
  // Half the size in the same container doubles everything: the 16 x 8 red corner now covers 32 x
  // 16, which takes in (20, 10). The capture keeps the viewport's own width of 32.
  const Image stretched = RenderWindow();
  EXPECT_TRUE(PixelNear(stretched, 20, 10, {255, 0, 0, 255}));
  EXPECT_EQ(Gl().CaptureViewport(*viewport).Width, 32);
}

TEST_F(GlPixelTest, PoolDecodedPicturesDrawInTheirFirstFrameAndHiddenOnesUploadAhead) {
  DecoderPool pool(2);
  WriteAssetPng("Assets/shown.png", SolidImage(4, 4, 250, 10, 10));
  WriteAssetPng("Assets/hidden.png", SolidImage(300, 200, 10, 250, 10));
  auto* image = Root().MakeChild<ImageNode>();
  ASSERT_TRUE(image->LoadTexture("Assets/shown.png"));
  image->SetScale({8, 8});
  const auto hidden = Texture::Load("Assets/hidden.png");
  ASSERT_NE(hidden, nullptr);
  // The workers may not have finished yet, but a picture that is drawn must not be left out of its
  // first frame.
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {250, 10, 10, 255}));
  // Not drawn, yet on the GPU without its CPU copy once decoded.
  for (int frame = 0; frame < 100 && hidden->HasPixelsInMemory(); ++frame) RenderWindow();
  // When a worker finishes is not fixed, hence the allowance of up to 100 frames. The loss of the
  // CPU copy is the sign that the upload has happened.
  EXPECT_FALSE(hidden->HasPixelsInMemory());
  image->SetTexture(hidden);
  image->SetScale({1, 1});
  // Taken before the hidden picture is first drawn: an equal count afterwards proves that the
  // texture uploaded ahead is the one used.
  const int uploads = Gl().GetTextureUploadCount();
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {10, 250, 10, 255}));
  EXPECT_EQ(Gl().GetTextureUploadCount(), uploads);
}

TEST_F(GlPixelTest, AFrameWaitingForADecodeUploadsTheDecodedPicturesMeanwhile) {
  // No workers: the drawn picture's decode is held back until the frame takes it.
  DecoderPool pool(0);
  WriteAssetPng("Assets/ready.png", SolidImage(8, 8, 10, 10, 250));
  WriteAssetPng("Assets/background.png", SolidImage(1600, 1400, 250, 10, 10));
  const auto ready = Texture::Load("Assets/ready.png");
  // Asking for the pixels decodes them on this thread, as there are no workers. The picture is now
  // decoded but not yet uploaded, and no node draws it.
  ASSERT_NE(ready->GetPixels(), nullptr);
  auto* image = Root().MakeChild<ImageNode>();
  ASSERT_TRUE(image->LoadTexture("Assets/background.png"));
  ASSERT_FALSE(image->GetTexture()->IsDecoded());
  // The background alone is over the frame's budget for uploads ahead, so the decoded picture
  // can only have been uploaded while the frame waited for the background.
  ASSERT_GT(1600u * 1400 * 4, gl::TextureStore::AheadBytesPerFrame);
  // The background takes 1600 x 1400 x 4 = 8,960,000 bytes. The frame must decode it, show it, and
  // leave neither picture with a copy in memory.
  EXPECT_TRUE(PixelNear(RenderWindow(), 10, 10, {250, 10, 10, 255}));
  EXPECT_FALSE(ready->HasPixelsInMemory());
  EXPECT_FALSE(image->GetTexture()->HasPixelsInMemory());
}

TEST_F(GlPixelTest, AnAwaitedPictureUploadedDuringItsWaitIsNeitherUploadedNorDecodedAgain) {
  DecoderPool pool(0);
  WriteAssetPng("Assets/other.png", SolidImage(4, 4, 10, 250, 10));
  WriteAssetPng("Assets/awaited.png", SolidImage(8, 8, 250, 10, 10));
  // A store of its own starts with no uploads, so the count at the end covers just these two
  // pictures.
  gl::TextureStore store(Gl().GetMaxTextureSize());
  const auto other = Texture::Load("Assets/other.png");
  const auto awaited = Texture::Load("Assets/awaited.png");
  // The other picture is decoded and waits for its upload, which reads its file again.
  ASSERT_NE(other->GetPixels(), nullptr);
  // Dropping the pixels makes the store read this file during the wait, and that read is what sets
  // off the observer below.
  other->DropPixelsIfReloadable();
  // When the awaited decode ends inside the wait is up to the workers; this read stands in for
  // that moment: the awaited picture is decoded and uploaded then, as the wait's own upload of
  // it does.
  std::vector<std::string> reads;
  // The observer captures local variables by reference, so it has to be removed before they go out
  // of scope. It also calls the store while the outer TilesOf is still running.
  AssetTree::SetLookupObserver([&](std::string_view path) {
    reads.emplace_back(path);
    if (path == "Assets/other.png") store.TilesOf(*awaited);
  });
  // The outer call waits for the awaited picture and uploads the other one meanwhile. Reading the
  // other's file triggers the inner call, which decodes and uploads the awaited picture. Back in
  // the outer call, that upload must be found and used.
  const std::vector<gl::Tile> tiles = store.TilesOf(*awaited);
  AssetTree::SetLookupObserver({});
  // A second decode of the awaited picture would add its path to this list, and a second upload
  // would make the count 3.
  EXPECT_EQ(reads, std::vector<std::string>{"Assets/other.png"});
  EXPECT_EQ(store.GetUploadCount(), 2);
  EXPECT_EQ(tiles.size(), 1u);
}

TEST_F(GlPixelTest, GpuBytesFollowUploadsFreesAndALostContext) {
  // A first frame lets the renderer create its own objects, so they are already in the starting
  // figure.
  RenderWindow();
  const uint64_t before = Gl().GetGpuBytes();
  auto* image = Root().MakeChild<ImageNode>();
  image->SetTexture(Texture::FromImage(SolidImage(10, 5, 1, 2, 3)));
  RenderWindow();
  // Four bytes a pixel: 10 x 5 x 4 = 200.
  EXPECT_EQ(Gl().GetGpuBytes(), before + 10 * 5 * 4);
  // The lost context's objects count no more; the picture is uploaded again.
  Gl().RecoverLostContext();
  EXPECT_EQ(Gl().GetGpuBytes(), 0u);
  RenderWindow();
  const uint64_t recovered = Gl().GetGpuBytes();
  // This is a lower bound because the renderer's own objects may count again as well.
  EXPECT_GE(recovered, 10u * 5 * 4);
  image->SetTexture(nullptr);
  // The node held the last reference to the picture, so the bytes go down as soon as it lets go,
  // without another frame.
  EXPECT_EQ(Gl().GetGpuBytes(), recovered - 10 * 5 * 4);
}

TEST_F(GlPixelTest, PicturesComeBackAfterALostContext) {
  WriteAssetPng("Assets/a.png", SolidImage(2, 2, 0, 200, 100));
  auto* image = Root().MakeChild<ImageNode>();
  ASSERT_TRUE(image->LoadTexture("Assets/a.png"));
  image->SetScale({10, 10});
  const Image before = RenderWindow();
  // With no copy in memory, the picture can only come back by being read from its file again.
  EXPECT_FALSE(image->GetTexture()->HasPixelsInMemory());  // dropped once uploaded
  const int uploads = Gl().GetTextureUploadCount();
  Gl().RecoverLostContext();
  const Image after = RenderWindow();
  // The whole frame is compared, not single points, so anything else lost with the context would
  // show too.
  EXPECT_EQ(before.Pixels, after.Pixels);
  EXPECT_GT(Gl().GetTextureUploadCount(), uploads);
  EXPECT_TRUE(PixelNear(after, 5, 5, {0, 200, 100, 255}));
}

}  // namespace
}  // namespace display_tests
