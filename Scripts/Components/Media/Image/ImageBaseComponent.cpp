/*
 * Fits a texture to a pixel box by scaling an image node, and offsets the image so that its pivot
 * lies on the component's point. The sizing and placing methods get the picture from
 * RequireTexture and leave the image node alone without a usable one. UpdatePositionOfComponent
 * goes the other way, from the node's place and the image's scale back to relative values.
 * AdditionalScale ties these together: it divides the texture size to give one frame and
 * multiplies the scale that fits it. The shader methods work on the image node's material.
 */
#include "Scripts/Components/Media/Image/ImageBaseComponent.h"

#include <array>
#include <cmath>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"

using platform::Log;
using platform::Vec2;

namespace {

// Lengths of the two axis vectors, so rotation does not change the result: a scale of (2, 3)
// turned by 90 degrees still gives (2, 3). The sign of a mirrored axis is lost.
Vec2 ScaleOf(const platform::Transform2D& Transform) {
  return {std::hypot(Transform.a, Transform.b), std::hypot(Transform.c, Transform.d)};
}

constexpr std::array<std::string_view, 10> BlendModeNames{
    "divide", "dodge", "linearburn", "overlay", "screen", "softlight", "vividlight", "multiply", "add", "subtract",
};

}  // namespace

// "add" gives the folder followed by "add_blendmode". The match is exact, including case.
std::string ImageBaseComponent::GetBlendModeShaderPath(std::string_view BlendModeName) {
  for (std::string_view Each : BlendModeNames) {
    if (Each == BlendModeName) return std::string(BlendModeShaderFolder) + std::string(Each) + "_blendmode";
  }
  return {};
}

std::shared_ptr<platform::Texture> ImageBaseComponent::LoadTextureIfPresent(std::string_view ImagePath) {
  if (!platform::AssetTree::Exists(ImagePath)) return nullptr;
  return platform::Texture::Load(ImagePath);
}

platform::ImageNode* ImageBaseComponent::RequireBaseImage(std::string_view Operation) const {
  platform::ImageNode* Image = BaseImage.Get();
  if (Image == nullptr) Log::Line("ERROR: BaseImage is null in " + std::string(Operation) + " for " + GetName());
  return Image;
}

// A non-null result also proves that BaseImage is set, which is why callers use BaseImage
// afterwards without a check. The pointer is borrowed from the image node, so it must not be kept
// across a texture change.
const platform::Texture* ImageBaseComponent::RequireTexture() const {
  const platform::ImageNode* Image = BaseImage.Get();
  const platform::Texture* Picture = Image ? Image->GetTexture().get() : nullptr;
  // A picture without pixels has no size to fit either.
  if (Picture == nullptr || Picture->GetWidth() <= 0 || Picture->GetHeight() <= 0) {
    // Layouts ask for the size many times a second; one line per component is enough to tell
    // the missing picture, and a player's log must not fill up with it.
    if (!bReportedMissingTexture) Log::Line("ERROR: BaseImage.texture is null!");
    bReportedMissingTexture = true;
    return nullptr;
  }
  return Picture;
}

// A parent that is not a canvas item gives (1, 1), so dividing by the result changes nothing.
Vec2 ImageBaseComponent::ParentScaleForGlobalTransform() const {
  const auto* Parent = dynamic_cast<const platform::CanvasItem*>(GetParent());
  return Parent ? ScaleOf(Parent->GetGlobalTransform()) : Vec2{1.0, 1.0};
}

// The offset is in texture pixels, before the image's scale. A 400 x 100 sheet with
// AdditionalScale (4, 1) has 100 x 100 frames, so a pivot of (0.5, 0.5) gives (-50, -50).
void ImageBaseComponent::ApplyPivotToImage(const platform::Texture& Texture) {
  const Vec2 Frame{Texture.GetSize().x / AdditionalScale.x, Texture.GetSize().y / AdditionalScale.y};
  BaseImage->SetOffset(-(Frame * PositionOffset));
}

void ImageBaseComponent::SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition,
                                            bool bShouldUpdateScale, double SizeMultX, double SizeMultY,
                                            bool bMoveTethered) {
  const platform::Texture* Picture = RequireTexture();
  if (Picture == nullptr) return;
  const Vec2 Box = Position.GetSize();
  Vec2 Factor{Box.x / Picture->GetWidth(), Box.y / Picture->GetHeight()};
  // The parent's scale is applied again when drawing, so it is divided out here: under a parent
  // scaled by 2 the factor is halved. A parent scale of zero on an axis would make this a division
  // by zero.
  if (bIsGlobalTransform) {
    const Vec2 ParentScale = ParentScaleForGlobalTransform();
    Factor = {Factor.x / ParentScale.x, Factor.y / ParentScale.y};
  }
  if (bShouldUpdatePosition) {
    SetComponentToPosition({Position.X, Position.Y}, bMoveTethered);
    ApplyPivotToImage(*Picture);
  }
  // For a 400 x 100 sheet of four frames and a 200 x 200 box, the factor (0.5, 2) times
  // AdditionalScale (4, 1) is (2, 2), which draws a 100 x 100 frame at 200 x 200.
  if (bShouldUpdateScale) BaseImage->SetScale(Factor * AdditionalScale * Vec2{SizeMultX, SizeMultY});
}

// Uses the same scale formula as SetDimensionOfRect, but leaves the pivot offset alone too; that
// offset is in texture pixels and does not depend on the scale.
void ImageBaseComponent::SetSizeOfRect(Vec2 ImageWidthHeight, double SizeMultX, double SizeMultY) {
  const platform::Texture* Picture = RequireTexture();
  if (Picture == nullptr) return;
  Vec2 Scale{ImageWidthHeight.x / Picture->GetWidth() * AdditionalScale.x * SizeMultX,
             ImageWidthHeight.y / Picture->GetHeight() * AdditionalScale.y * SizeMultY};
  if (bIsGlobalTransform) {
    const Vec2 ParentScale = ParentScaleForGlobalTransform();
    Scale = {Scale.x / ParentScale.x, Scale.y / ParentScale.y};
  }
  BaseImage->SetScale(Scale);
}

void ImageBaseComponent::SetPositionOfRect(Vec2 Position) {
  const platform::Texture* Picture = RequireTexture();
  if (Picture == nullptr) return;
  SetComponentToPosition(Position, true);
  // The offset depends on the frame size, so this also corrects it after a texture of another size
  // was set.
  ApplyPivotToImage(*Picture);
}

// Stored before the texture check, so an offset given to a component without a picture takes
// effect when it is next positioned with one.
void ImageBaseComponent::SetPositionOffset(Vec2 PassedPositionOffset) {
  PositionOffset = PassedPositionOffset;
  const platform::Texture* Picture = RequireTexture();
  if (Picture == nullptr) return;
  ApplyPivotToImage(*Picture);
}

void ImageBaseComponent::UpdatePositionOfComponent() {
  const platform::Texture* Picture = RequireTexture();
  if (Picture == nullptr) return;
  const Vec2 Frame{Picture->GetSize().x / AdditionalScale.x, Picture->GetSize().y / AdditionalScale.y};
  // Frame size times image scale is the drawn size before the component's own scale: a 100 x 100
  // frame at scale (2, 2) is written back as 200 x 200, with any size multiplier included.
  WritePlaceBack(GetComponentPosition(), BaseImage->GetScale() * Frame, ComponentConstraints, ComponentPosition,
                 "UpdatePositionOfComponent");
}

Vector4QVL ImageBaseComponent::GetComponentDimension(bool bIgnoreGlobalTransform) const {
  const platform::Transform2D Full = GetGlobalTransform();
  const Vec2 Origin = Full.Origin();
  const platform::ImageNode* Image = BaseImage.Get();
  const platform::Texture* Picture = Image ? Image->GetTexture().get() : nullptr;
  // Without a picture the box is empty and lies on the component's point. This query does not go
  // through RequireTexture, so nothing is logged.
  if (Picture == nullptr) return {Origin.x, Origin.y, Origin.x, Origin.y};
  const Vec2 Frame{Picture->GetSize().x / AdditionalScale.x, Picture->GetSize().y / AdditionalScale.y};
  Vec2 Size = Frame * Image->GetScale() * GetScale();
  // A 100-pixel frame with image scale 2 and own scale 1.5 is 300 wide when the transform is
  // ignored. With it, and an unscaled parent, the width is 450, and a pivot of 0.5 puts the left
  // edge 225 before the origin. Rotation does not widen the box.
  if (!bIgnoreGlobalTransform) Size = Size * ScaleOf(Full);
  const Vec2 LeftTop = Origin - Size * PositionOffset;
  return {LeftTop.x, LeftTop.y, LeftTop.x + Size.x, LeftTop.y + Size.y};
}

Vec2 ImageBaseComponent::GetComponentSize() const { return GetComponentDimension().GetSize(); }

// Replaces any tint the image had, and its alpha becomes 1.
void ImageBaseComponent::SetComponentBrightness(double BrightnessVal) {
  if (platform::ImageNode* Image = RequireBaseImage("SetComponentBrightness")) {
    Image->SetModulate({BrightnessVal, BrightnessVal, BrightnessVal, 1.0});
  }
}

// The flags are absolute, not toggles: passing false twice restores the unflipped picture.
void ImageBaseComponent::FlipImageComponent(bool bShouldFlipHorizontally, bool bShouldFlipVertically) {
  platform::ImageNode* Image = RequireBaseImage("FlipImageComponent");
  if (Image == nullptr) return;
  Image->SetFlipH(bShouldFlipHorizontally);
  Image->SetFlipV(bShouldFlipVertically);
}

void ImageBaseComponent::SetMaskValue(int MaskValueInt) { LightMaskBits = MaskValueInt; }

void ImageBaseComponent::SetShader(std::string_view ShaderPath) {
  platform::ImageNode* Image = RequireBaseImage("SetShader");
  if (Image == nullptr) return;
  // An existing material is kept and just its program changes; a new one is made when there is
  // none.
  if (!Image->GetMaterial()) Image->SetMaterial(std::make_shared<platform::Material>());
  Image->GetMaterial()->SetProgram(std::string(ShaderPath));
}

// Needs a material with a program, so SetShader or SetCustomBlendMode has to come first. Otherwise
// the value is logged as an error and dropped, not kept for a later shader.
void ImageBaseComponent::SetShaderParam(std::string_view ParamName, const ShaderParamValue& ParamValue) {
  platform::ImageNode* Image = RequireBaseImage("SetShaderParam");
  if (Image == nullptr) return;
  platform::Material* Shader = Image->GetMaterial().get();
  if (Shader == nullptr) {
    Log::Line("ERROR: BaseImage.material == null for SetShaderParam on name " + GetName());
    return;
  }
  if (!Shader->HasProgram()) {
    Log::Line("ERROR: BaseImage.material.shader == null for SetShaderParam on name " + GetName());
    return;
  }
  SetMaterialParam(*Shader, ParamName, ParamValue);
}

// The whole material goes, not just its program, so parameters are refused until a shader is set
// again.
void ImageBaseComponent::RemoveShader() {
  if (platform::ImageNode* Image = RequireBaseImage("RemoveShader")) Image->SetMaterial(nullptr);
}

void ImageBaseComponent::SetCustomBlendMode(std::string_view BlendModeName) {
  platform::ImageNode* Image = RequireBaseImage("SetCustomBlendMode");
  if (Image == nullptr) return;
  // A missing material is logged here, unlike in SetShader, but the call still creates one and
  // carries on.
  if (!Image->GetMaterial()) {
    Log::Line("ERROR: Tried to set blend mode on null image instance " + GetName());
    Image->SetMaterial(std::make_shared<platform::Material>());
  }
  Image->GetMaterial()->SetProgram(GetBlendModeShaderPath(BlendModeName));
}

void ImageBaseComponent::AddChildComponent(platform::Ref<BaseComponent> Component) {
  platform::ImageNode* Image = RequireBaseImage("AddChildComponent");
  if (Image == nullptr) return;
  ReparentComponentUnder(*Image, std::move(Component), "AddChildComponent");
}
