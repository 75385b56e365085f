/*
 * Checks how an image component fits a picture to a box by scaling its inner image node, and how
 * placement, textures, materials, children and names behave around that. The component's node
 * takes the position and its own scale, while BaseImage takes the fitting scale, brightness, flips
 * and material. A placement is either given directly as a box or stored as constraints or a
 * position and applied by ResizeComponent. The tests share the window measurements and the
 * screen's biases, which must be set before the layout that is to use them. Log lines are drained
 * before they are counted, since several tests demand an exact number of reports.
 */
#include "Scripts/Components/Media/Image/ImageComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Material.h"
#include "Scripts/Components/General/EmptyComponent.h"
#include "Scripts/Components/Media/Image/MaskComponent.h"
#include "tests/Scripts/Components/ComponentTest.h"

namespace component_tests {
namespace {

using platform::Vec2;

class ImageComponentTest : public ComponentTest {
 protected:
  // The base set-up runs first because the pictures and the log belong to the environment it
  // prepares. The last call throws away lines logged so far, so tests that count lines start from
  // none.
  void SetUp() override {
    ComponentTest::SetUp();
    // Both pictures are 2:1 and the second is twice the first, so swapping them at an unchanged
    // scale exactly doubles the drawn size.
    WritePicture(PicturePath, 50, 25);
    WritePicture(LargePicturePath, 100, 50);
    TakeLogLines();
  }

  ImageComponent* MakeImage(const std::string& ID = "Picture") { return Make<ImageComponent>(PicturePath, ID); }

  const std::string PicturePath = "Assets/Test/picture.png";
  const std::string LargePicturePath = "Assets/Test/picture_large.png";
};

TEST_F(ImageComponentTest, APlacedImageFillsTheBoxAboutItsPivot) {
  struct Case {
    Vec2 Pivot;
    Vector4QVL Drawn;
  };
  // The box is 200 x 100 and its left-top corner is where the node stands. The pivot shifts only
  // the drawing: at 0.5 it moves by 100 left and 50 up, from {100, 50} to {0, 0}.
  const Case Cases[] = {
      {{0, 0}, {100, 50, 300, 150}},
      {{0.5, 0.5}, {0, 0, 200, 100}},
      {{1, 1}, {-100, -50, 100, 50}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << Each.Pivot.x);
    ImageComponent* Image = MakeImage();
    Image->PositionOffset = Each.Pivot;
    Image->SetDimensionOfRect({100, 50, 300, 150});
    ExpectPoint(Image->GetPosition(), {100, 50});
    // Box over picture: 200 / 50 and 100 / 25.
    ExpectPoint(Image->BaseImage->GetScale(), {4, 4});
    ExpectBox(Image->GetComponentDimension(), Each.Drawn);
    ExpectPoint(Image->GetComponentSize(), {200, 100});
    Image->QueueFree();
    StepFrames(1);
  }
}

TEST_F(ImageComponentTest, TheOwnScaleCountsTwiceInTheFullBoxAndOnceWithoutTheTransform) {
  ImageComponent* Image = MakeImage();
  Image->SetDimensionOfRect({100, 50, 300, 150});
  Image->SetComponentScale({2, 2});
  // The fitted size is 200 x 100. The full box applies the own scale of 2 twice, giving 800 x 400;
  // passing true leaves one factor out, giving 400 x 200.
  ExpectBox(Image->GetComponentDimension(), {100, 50, 900, 450});
  ExpectBox(Image->GetComponentDimension(true), {100, 50, 500, 250});
  // Placement leaves the component's own scale alone.
  Image->SetDimensionOfRect({100, 50, 300, 150});
  ExpectPoint(Image->GetComponentScale(), {2, 2});
}

TEST_F(ImageComponentTest, AnotherTextureKeepsTheScaleUntilTheNextPlacement) {
  ImageComponent* Image = MakeImage();
  // Edges are shares of the screen, with the right and bottom ones passed as reciprocals: from 0.1
  // to 0.2 of 1920 x 1080 is 192 x 108.
  Image->SetupConstraints({0.1, 1 / 0.2, 0.1, 1 / 0.2}, {0, 0});
  Image->ResizeComponent();
  ExpectPoint(Image->GetComponentSize(), {192, 108}, 0.01);
  Image->SetImageTexture(LargePicturePath);
  // The fitting scale still belongs to the 50 x 25 picture, so the 100 x 50 one is drawn at twice
  // the size until the next layout computes the scale afresh.
  ExpectPoint(Image->GetComponentSize(), {384, 216}, 0.01);
  Image->ResizeComponent();
  ExpectPoint(Image->GetComponentSize(), {192, 108}, 0.01);
  EXPECT_TRUE(TakeLogLines().empty());
}

TEST_F(ImageComponentTest, AMissingPictureLogsOneLineAndLeavesTheImageUnplaced) {
  ImageComponent* Image = Make<ImageComponent>("Assets/Test/missing.png", "Ghost");
  std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR: BaseImage.texture == null for Ghost with path Assets/Test/missing.png");
  EXPECT_EQ(Screen->FindChild("ImageNode_Ghost"), Image);

  // Gives the node a recognisable position, so that the refused placement below can be told from
  // one that moved it to {100, 50}.
  Image->SetComponentToPosition({7, 8});
  Image->SetDimensionOfRect({100, 50, 300, 150});
  Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR: BaseImage.texture is null!");
  ExpectPoint(Image->GetPosition(), {7, 8});
  ExpectPoint(Image->BaseImage->GetScale(), {1, 1});
  for (int Resize = 0; Resize < 20; ++Resize) Image->SetDimensionOfRect({100, 50, 300, 150});
  EXPECT_TRUE(TakeLogLines().empty()) << "a missing picture is told once per image, not at every layout";

  ImageComponent* Shown = MakeImage("Shown");
  Shown->SetImageTexture("Assets/Test/missing.png");
  Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR:  BaseImage.texture == null for Assets/Test/missing.png");
  // The failed load does not keep the earlier picture: the texture is null afterwards.
  EXPECT_EQ(Shown->BaseImage->GetTexture(), nullptr);

  // Both of these ways are quiet about a missing picture: UpdateImageTexture, and creation with
  // the last argument set to true.
  Shown->UpdateImageTexture("Assets/Test/missing.png");
  Make<ImageComponent>("", "Hint", true);
  EXPECT_TRUE(TakeLogLines().empty());
}

TEST_F(ImageComponentTest, TheLayoutUsesTheStoredPlacement) {
  struct Case {
    std::string Name;
    bool bConstraints;
    bool bInterface;
    double TargetAR;
    Vector4QVL Expected;
  };
  // The first and last boxes fit a 2112 x 1188 area centred in the window and shifted by 0.035 x
  // 2112 = 73.92: left is 144 + 0.25 x 2112 + 73.92 = 745.92. The interface boxes fit a centred
  // 2160 x 1215 area without the shift: left is 120 + 0.25 x 2160 = 660. In the locked case the
  // bottom is 1215 / 1.08 - 67.5 = 1057.5, the top comes out at 0, and the width is 1.3 x 1057.5 =
  // 1374.75.
  const Case Cases[] = {
      {"scene constraints with biases", true, false, -1, {745.92, 64.8, 1801.92, 1015.2}},
      {"interface constraints", true, true, -1, {660, 54, 1740, 1026}},
      {"aspect-locked interface", true, true, 1.3, {519.6, 0.0, 1894.35, 1057.5}},
      {"position with biases", false, true, -1, {1273.92, 540.0, 1801.92, 837.0}},
  };
  MeasureWindow(2400, 1080);
  Screen->ScreenOffsetYBias = 0.8;
  Screen->ScreenGlobalShiftX = 0.035;
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    ImageComponent* Image = MakeImage();
    if (!Each.bConstraints) {
      Image->SetupPosition({0.5, 0.5}, {0.25, 0.25}, {0, 0});
    } else if (Each.TargetAR > 0) {
      // The free right edge leaves the width to be derived from the height and TargetAR.
      Image->SetupConstraints({0.185, Vector4QVL::FreeEdge, 0.05, 1.08}, {0, 0});
    } else {
      Image->SetupConstraints({0.25, 1 / 0.75, 0.1, 1 / 0.9}, {0, 0});
    }
    Image->bIsUIComponent = Each.bInterface;
    Image->TargetAR = Each.TargetAR;
    Image->ResizeComponent();
    ExpectBox(Image->GetComponentDimension(), Each.Expected, 0.01);
    Image->QueueFree();
    StepFrames(1);
  }
}

TEST_F(ImageComponentTest, AMovedImageKeepsItsNewPlaceAndACustomOneStaysPut) {
  ImageComponent* Image = MakeImage("Moved");
  Image->SetupConstraints({0.1, 1 / 0.3, 0.1, 1 / 0.3}, {0, 0});
  Image->ResizeComponent();
  Image->SetComponentToPosition({960, 540});
  // Writes the node's new place back into the stored placement; the layout after the window change
  // works from that.
  Image->UpdatePositionOfComponent();

  ImageComponent* Custom = MakeImage("Custom");
  Custom->bDoesUseCustomPlacement = true;
  Custom->SetDimensionOfRect({10, 20, 60, 45});

  MeasureWindow(2400, 1080);
  Image->ResizeComponent();
  Custom->ResizeComponent();
  // The place {960, 540}, the middle of the old window, becomes the middle of the new one. The
  // size still follows the constraints and grows from 384 x 216 to 432 x 243.
  ExpectBox(Image->GetComponentDimension(), {1200, 540, 1632, 783}, 0.01);
  ExpectBox(Custom->GetComponentDimension(), {10, 20, 60, 45});
}

TEST_F(ImageComponentTest, WritingBackWithoutAScreenUsesNeutralBiases) {
  // Set apart from the neutral bias on purpose; with equal biases the two images would store the
  // same place and the last check could not tell them apart.
  Screen->ScreenOffsetYBias = 0.0;
  ImageComponent* Owned = MakeImage("Owned");
  // Added straight to the node tree instead of through Make, so it has a parent node but no owning
  // screen to take biases from.
  ImageComponent* Orphan = Screen->AddChild(std::make_unique<ImageComponent>(PicturePath, "Orphan"));
  MeasureWindow(2400, 1080);
  for (ImageComponent* Image : {Owned, Orphan}) {
    Image->SetupPosition({0, 0}, {0.1, 0.1}, {0, 0});
    Image->SetComponentToPosition({1200, 100});
    Image->UpdatePositionOfComponent();
  }
  ExpectPoint(Orphan->ComponentPosition, Screens().GetLeadingTopForXY({1200, 100}), 1e-9);
  ExpectPoint(Owned->ComponentPosition, Screens().GetLeadingTopForXY({1200, 100}, false, 1.0, 0.0), 1e-9);
  EXPECT_NE(Owned->ComponentPosition.y, Orphan->ComponentPosition.y);
}

TEST_F(ImageComponentTest, BrightnessAndFlipsActOnTheImageNodeOnly) {
  ImageComponent* Image = MakeImage();
  Image->SetComponentAlpha(0.5);
  Image->SetComponentBrightness(0.3);
  // Brightness fills the three colour channels and leaves alpha at 1, because the transparency is
  // kept on the component and survives the change.
  EXPECT_EQ(Image->BaseImage->GetModulate(), platform::Color(0.3, 0.3, 0.3, 1.0));
  EXPECT_DOUBLE_EQ(Image->GetComponentAlpha(), 0.5);

  Image->SetDimensionOfRect({0, 0, 100, 50});
  Image->FlipImageComponent(true, false);
  EXPECT_TRUE(Image->BaseImage->IsFlippedH());
  EXPECT_FALSE(Image->BaseImage->IsFlippedV());
  // Flipping mirrors the picture inside its box, so the reported box is unchanged.
  ExpectBox(Image->GetComponentDimension(), {0, 0, 100, 50});
}

TEST_F(ImageComponentTest, BlendModesAndShadersGoThroughTheImageMaterial) {
  ImageComponent* Image = MakeImage("Glow");
  // An unknown mode still leaves a material behind, but one without a program. That is why setting
  // a parameter next reports a missing shader and not a missing material.
  Image->SetCustomBlendMode("sparkle");
  ASSERT_NE(Image->BaseImage->GetMaterial(), nullptr);
  EXPECT_FALSE(Image->BaseImage->GetMaterial()->HasProgram());
  Image->SetShaderParam("StartX", 0.25);
  std::vector<std::string> Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "ERROR: Tried to set blend mode on null image instance ImageNode_Glow");
  EXPECT_EQ(Lines[1], "ERROR: BaseImage.material.shader == null for SetShaderParam on name ImageNode_Glow");

  Image->SetCustomBlendMode("add");
  EXPECT_EQ(Image->BaseImage->GetMaterial()->GetProgram(), "Scripts/Shaders/BlendModes/add_blendmode");
  EXPECT_TRUE(TakeLogLines().empty());

  Image->SetShader("Scripts/Shaders/YarnMask");
  Image->SetShaderParam("StartX", 0.25);
  Image->SetShaderParam("Centre", Vec2{0.5, 0.5});
  EXPECT_EQ(Image->BaseImage->GetMaterial()->GetProgram(), "Scripts/Shaders/YarnMask");
  EXPECT_EQ(Image->BaseImage->GetMaterial()->GetFloat("StartX"), 0.25);

  // Drops the whole material, not just its program, so the next parameter takes the other error
  // path.
  Image->RemoveShader();
  EXPECT_EQ(Image->BaseImage->GetMaterial(), nullptr);
  Image->SetShaderParam("StartX", 0.5);
  Lines = TakeLogLines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "ERROR: BaseImage.material == null for SetShaderParam on name ImageNode_Glow");

  for (const char* Mode : {"divide", "dodge", "linearburn", "overlay", "screen", "softlight", "vividlight",
                           "multiply", "add", "subtract"}) {
    EXPECT_EQ(ImageBaseComponent::GetBlendModeShaderPath(Mode),
              std::string("Scripts/Shaders/BlendModes/") + Mode + "_blendmode");
  }
  // The name must match in full; a mere beginning of "multiply" yields no path.
  EXPECT_EQ(ImageBaseComponent::GetBlendModeShaderPath("mult"), "");
}

TEST_F(ImageComponentTest, ChildrenFollowTheImageIncludingItsFittingScale) {
  ImageComponent* Image = MakeImage();
  Image->SetDimensionOfRect({100, 100, 300, 200});
  EmptyComponent* Badge = Make<EmptyComponent>("Badge");
  Badge->SetPosition({10, 5});
  Image->AddChildComponent(Badge);
  // Children hang under the inner image node, so they inherit the fitting scale of 4 x 4: {10, 5}
  // lands at 100 + 40 and 100 + 20.
  EXPECT_EQ(Badge->GetParent(), Image->BaseImage.Get());
  ExpectPoint(Badge->GetGlobalPosition(), {140, 120});
}

TEST_F(ImageComponentTest, AMaskPlacesItsChildrenInWindowCoordinates) {
  MaskComponent* Mask = Make<MaskComponent>(PicturePath, "Window");
  Mask->SetDimensionOfRect({100, 100, 300, 200});
  ImageComponent* Inside = MakeImage("Inside");
  // From a quarter to a half of the 1920 x 1080 screen, that is {480, 270, 960, 540}, laid out
  // before the mask becomes its parent.
  Inside->SetupConstraints({0.25, 1 / 0.5, 0.25, 1 / 0.5}, {0, 0});
  Inside->ResizeComponent();
  Mask->AddChildComponent(Inside);
  EXPECT_TRUE(Inside->bIsGlobalTransform);
  EXPECT_EQ(Inside->GetParent(), Mask->BaseImage.Get());
  // The same window box as before, the mask's fitting scale divided out.
  ExpectBox(Inside->GetComponentDimension(), {480, 270, 960, 540}, 0.01);

  ImageComponent* Local = MakeImage("Local");
  Local->SetPosition({1, 1});
  // Passing false keeps the child's position as local to the mask instead of holding its place in
  // the window.
  Mask->AddChildComponent(Local, false);
  EXPECT_FALSE(Local->bIsGlobalTransform);
  ExpectPoint(Local->GetPosition(), {1, 1});
}

TEST_F(ImageComponentTest, ImagesAreNamedAfterTheirIDAndAMissingMaskIsQuiet) {
  ImageComponent* Image = MakeImage("Piece_4");
  EXPECT_EQ(Image->GetName(), "ImageNode_Piece_4");
  EXPECT_EQ(Image->BaseImage->GetName(), "Image_Piece_4");
  Image->SetComponentName("Piece_5");
  // Renaming an image reaches both the component's node and the inner image node.
  EXPECT_EQ(Image->GetName(), "ImageNode_Piece_5");
  EXPECT_EQ(Image->BaseImage->GetName(), "Image_Piece_5");

  MaskComponent* Mask = Make<MaskComponent>("Assets/Test/missing_mask.png", "Yarn");
  EXPECT_EQ(Mask->GetName(), "MaskNode_Yarn");
  EXPECT_EQ(Mask->BaseImage->GetName(), "Mask_Yarn");
  // The cast proves that the mask's inner node is of the masking type and not a plain image node.
  EXPECT_NE(dynamic_cast<platform::AlphaMask*>(Mask->BaseImage.Get()), nullptr);
  EXPECT_TRUE(TakeLogLines().empty());
}

}  // namespace
}  // namespace component_tests
