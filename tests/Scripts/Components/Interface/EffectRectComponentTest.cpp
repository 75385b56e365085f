/*
 * Checks the rectangles that draw through a shader: blur, blend and lookup table, and the base
 * class they share. Each test attaches a rectangle to the fixture's screen, changes it through its
 * public methods and reads the program and parameters back from the material on its inner nodes.
 * Blur materials are shared between rectangles while blend materials belong to one rectangle, so a
 * change to one has a different reach in each case. The window has to be measured before a blur
 * rectangle is attached, because the strengths are computed on entering the tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Scripts/Components/Interface/Rect/BlendRectComponent.h"
#include "Scripts/Components/Interface/Rect/BlurRectComponent.h"
#include "Scripts/Components/Interface/Rect/EffectRectComponent.h"
#include "Scripts/Components/Interface/Rect/LUTRectComponent.h"
#include "tests/Scripts/Components/ComponentTest.h"

using component_tests::ExpectPoint;
using platform::Vec2;

namespace {

class EffectRectTest : public component_tests::ComponentTest {
 protected:
  // Puts the fixture's screen in front as the owner, so the tests pass only the arguments that
  // follow it.
  template <class T, class... Args>
  T* AddRect(Args&&... args) {
    return Make<T>(platform::Ref<Base2D>(Screen), std::forward<Args>(args)...);
  }

  static const platform::Material& MaterialOf(const platform::CanvasItem& Item) {
    EXPECT_NE(Item.GetMaterial(), nullptr);
    return *Item.GetMaterial();
  }
};

TEST_F(EffectRectTest, BlurPassesFollowTheVirtualScreenWidth) {
  // The expected strengths fit the given strength times the window width over 1280. Here that is
  // 2.0 * 640 / 1280 = 1.0, and after the change to 1280 it is 2.0.
  MeasureWindow(640, 360);
  BlurRectComponent* Blur = AddRect<BlurRectComponent>("Fog", 2.0);
  const platform::Material& Vertical = MaterialOf(*Blur->InnerControl);
  const platform::Material& Horizontal = MaterialOf(*Blur->HorizontalFilter);
  EXPECT_EQ(Vertical.GetProgram(), BlurRectComponent::VerticalShaderPath);
  EXPECT_EQ(Horizontal.GetProgram(), BlurRectComponent::HorizontalShaderPath);
  // Set on entering the tree.
  EXPECT_DOUBLE_EQ(Vertical.GetFloat("v").value_or(-1), 1.0);
  EXPECT_DOUBLE_EQ(Horizontal.GetFloat("h").value_or(-1), 1.0);

  // Every placement sets them again for the window of that moment.
  MeasureWindow(1280, 720);
  Blur->SetupConstraints({0, 1, 0, 1}, {0, 0});
  Blur->ResizeComponent();
  // Vertical and Horizontal are references taken before the resize, so seeing the new values
  // through them also shows that the materials are updated in place and not replaced.
  EXPECT_DOUBLE_EQ(Vertical.GetFloat("v").value_or(-1), 2.0);
  EXPECT_DOUBLE_EQ(Horizontal.GetFloat("h").value_or(-1), 2.0);
}

TEST_F(EffectRectTest, BlurMaterialsAreSharedSoTheLastStrengthAppliesToAll) {
  MeasureWindow(1280, 720);
  BlurRectComponent* First = AddRect<BlurRectComponent>("First", 1.0);
  BlurRectComponent* Second = AddRect<BlurRectComponent>("Second", 3.0);
  EXPECT_EQ(First->InnerControl->GetMaterial(), Second->InnerControl->GetMaterial());
  EXPECT_EQ(First->HorizontalFilter->GetMaterial(), Second->HorizontalFilter->GetMaterial());
  // The value is read through First, which was made with 1.0, and gives the 3.0 of Second. At a
  // width of 1280 the strength arrives unscaled.
  EXPECT_DOUBLE_EQ(MaterialOf(*First->InnerControl).GetFloat("v").value_or(-1), 3.0);
}

TEST_F(EffectRectTest, HorizontalPassLiesExactlyOverTheVerticalPass) {
  BlurRectComponent* Blur = AddRect<BlurRectComponent>("Fog", 1.0);
  Blur->SetPositionOffset({0.5, 0.5});
  // A side under the 20-pixel layout minimum is scaled: the horizontal pass takes the scale too.
  Blur->SetDimensionOfRect({200, 100, 210, 150});
  const platform::Control& Vertical = *Blur->InnerControl;
  const platform::ColorRect& Horizontal = *Blur->HorizontalFilter;
  // The rectangle runs from (200, 100) to (210, 150), so it is 10 wide and 50 high. The width is
  // laid out at the minimum of 20 and scaled by 10 / 20 = 0.5, while the height needs no scaling.
  ExpectPoint(Vertical.GetSize(), {20, 50});
  ExpectPoint(Horizontal.GetSize(), Vertical.GetSize());
  ExpectPoint(Horizontal.GetScale(), {0.5, 1.0});
  ExpectPoint(Horizontal.GetPivotOffset(), Vertical.GetPivotOffset());
  ExpectPoint(Horizontal.GetPosition(), Vertical.GetPosition());
  // The window rectangles are compared as well, because equal local values would not match on
  // screen if the two nodes had differently placed parents.
  EXPECT_EQ(Horizontal.GetGlobalRect().position, Vertical.GetGlobalRect().position);
  EXPECT_EQ(Horizontal.GetGlobalRect().size, Vertical.GetGlobalRect().size);

  // A placement of the position only leaves the horizontal pass's size alone.
  Blur->SetDimensionOfRect({0, 0, 400, 400}, true, false);
  ExpectPoint(Horizontal.GetSize(), {20, 50});
  ExpectPoint(Horizontal.GetPosition(), Vertical.GetPosition());
}

TEST_F(EffectRectTest, BlendModesChooseTheirProgramAndOthersChangeNothing) {
  BlendRectComponent* Blend = AddRect<BlendRectComponent>("Tint");
  const platform::CanvasItem& Inner = *Blend->InnerControl;
  EXPECT_FALSE(MaterialOf(Inner).HasProgram());

  struct Step {
    const char* Mode;
    std::string Expected;
  };
  // The steps build on each other. The first multiply finds no program and leaves none, the later
  // one leaves overlay in place, and Divide with a capital is not recognised, so the names are
  // case-sensitive.
  const Step Steps[] = {
      {"multiply", ""},
      {"overlay", BlendRectComponent::OverlayShaderPath},
      {"multiply", BlendRectComponent::OverlayShaderPath},
      {"Divide", BlendRectComponent::OverlayShaderPath},
      {"divide", BlendRectComponent::DivideShaderPath},
  };
  for (const Step& Each : Steps) {
    SCOPED_TRACE(Each.Mode);
    Blend->SetBlendMode(Each.Mode);
    EXPECT_EQ(MaterialOf(Inner).GetProgram(), Each.Expected);
  }
  // The component's canvas blend is not what this class changes.
  EXPECT_FALSE(Blend->CanvasBlendMode.has_value());

  Blend->SetBlendStrength(0.4);
  EXPECT_DOUBLE_EQ(MaterialOf(Inner).GetFloat("BlendStrength").value_or(-1), 0.4);
}

TEST_F(EffectRectTest, MaterialsAreOwnedPerRectangle) {
  BlendRectComponent* First = AddRect<BlendRectComponent>("First");
  BlendRectComponent* Second = AddRect<BlendRectComponent>("Second");
  // Only First is given a mode, so a program on Second would mean that the two share one material.
  First->SetBlendMode("overlay");
  EXPECT_FALSE(MaterialOf(*Second->InnerControl).HasProgram());

  // A screen that took the material away gets a working one back.
  Second->InnerControl->SetMaterial(nullptr);
  Second->SetBlendStrength(0.5);
  EXPECT_DOUBLE_EQ(MaterialOf(*Second->InnerControl).GetFloat("BlendStrength").value_or(-1), 0.5);
}

TEST_F(EffectRectTest, LookupTableIsLoadedIntoTheShader) {
  // The picture has to exist before the rectangle is made, since the table is expected in the
  // shader right after attaching. The width of 64 then shows that this picture was loaded.
  WritePicture("Assets/Misc/lut.png", 64, 8);
  LUTRectComponent* Graded = AddRect<LUTRectComponent>("Grade", "Assets/Misc/lut.png");
  const platform::Material& Shader = MaterialOf(*Graded->InnerControl);
  EXPECT_EQ(Shader.GetProgram(), LUTRectComponent::ShaderPath);
  ASSERT_NE(Shader.GetTexture(LUTRectComponent::LookupParam), nullptr);
  EXPECT_EQ(Shader.GetTexture(LUTRectComponent::LookupParam)->GetWidth(), 64);

  platform::Log::ClearCaptured();
  // A table that cannot be loaded costs one log line. The material is still there, and the lookup
  // parameter is left unset rather than set to null.
  LUTRectComponent* Missing = AddRect<LUTRectComponent>("NoTable", "Assets/Misc/none.png");
  EXPECT_FALSE(MaterialOf(*Missing->InnerControl).HasParameter(LUTRectComponent::LookupParam));
  EXPECT_EQ(platform::Log::Captured().size(), 1u) << LogText();
}

TEST_F(EffectRectTest, NodesAreNamedAfterTheIdAndFollowARename) {
  BlendRectComponent* Blend = AddRect<BlendRectComponent>("A");
  // The missing table file does not matter here, as the names depend only on the ID.
  LUTRectComponent* Graded = AddRect<LUTRectComponent>("B", "Assets/none.png");
  BlurRectComponent* Blur = AddRect<BlurRectComponent>("C", 1.0);
  EXPECT_EQ(Blend->GetName(), "Blend_A");
  EXPECT_EQ(Blend->InnerControl->GetName(), "BlendImage_A");
  EXPECT_EQ(Graded->GetName(), "LUT_B");
  EXPECT_EQ(Graded->InnerControl->GetName(), "LUTImage_B");
  EXPECT_EQ(Blur->GetName(), "BlurRectNode_C");
  EXPECT_EQ(Blur->InnerControl->GetName(), "BlurVFilter_C");
  EXPECT_EQ(Blur->HorizontalFilter->GetName(), "BlurHFilter_C");
  // The vertical pass is drawn first, the horizontal one above it.
  EXPECT_LT(Blur->InnerControl->GetIndex(), Blur->HorizontalFilter->GetIndex());

  // Renaming has to reach the horizontal pass too, which is a second node beside InnerControl.
  Blur->SetComponentName("D");
  EXPECT_EQ(Blur->ComponentID, "D");
  EXPECT_EQ(Blur->HorizontalFilter->GetName(), "BlurHFilter_D");
  EXPECT_EQ(Blend->ParentNodeRef.Get(), Screen);
}

TEST_F(EffectRectTest, BareBaseCannotBePlacedAndSaysSo) {
  // The base class creates no inner control of its own, so there is nothing to size. Placing it
  // logs one line and leaves the position at (0, 0).
  EffectRectComponent* Bare = AddRect<EffectRectComponent>("Bare");
  EXPECT_EQ(Bare->ComponentID, "Bare");
  EXPECT_FALSE(Bare->InnerControl.IsValid());
  platform::Log::ClearCaptured();
  Bare->SetDimensionOfRect({0, 0, 100, 100});
  EXPECT_EQ(platform::Log::Captured().size(), 1u) << LogText();
  ExpectPoint(Bare->GetPosition(), {0, 0});
}

}  // namespace
