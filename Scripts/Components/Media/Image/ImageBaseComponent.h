#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/General/ShaderParam.h"
#include "Scripts/Components/Media/MediaComponent.h"

// A component that draws one texture, its image node, fitted to a pixel box about a pivot. The
// component's node stands on the box's left-top corner; the image is shifted by minus its drawn
// size times PositionOffset, and the component's own rotation and scale act about that point.
class ImageBaseComponent : public MediaComponent {
 public:
  static constexpr const char* BlendModeShaderFolder = "Scripts/Shaders/BlendModes/";

  // Fits one frame of the texture to the box; without a texture it logs and changes nothing.
  void SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition = true,
                          bool bShouldUpdateScale = true, double SizeMultX = 1.0, double SizeMultY = 1.0,
                          bool bMoveTethered = true) override;
  // Fits the image scale to a pixel size; the position stays.
  void SetSizeOfRect(platform::Vec2 ImageWidthHeight, double SizeMultX = 1.0, double SizeMultY = 1.0);
  // Moves the component and its followers there and re-applies the pivot.
  void SetPositionOfRect(platform::Vec2 Position);
  // The node stays, so the drawn image moves.
  void SetPositionOffset(platform::Vec2 PassedPositionOffset) override;
  void UpdatePositionOfComponent() override;
  // The drawn box in window pixels. The full transform already holds the component's own scale,
  // which therefore counts twice unless bIgnoreGlobalTransform.
  Vector4QVL GetComponentDimension(bool bIgnoreGlobalTransform = false) const override;
  platform::Vec2 GetComponentSize() const override;
  // The image's tint (v, v, v, 1); the component's alpha stays.
  void SetComponentBrightness(double BrightnessVal);
  void FlipImageComponent(bool bShouldFlipHorizontally, bool bShouldFlipVertically);
  void SetMaskValue(int MaskValueInt);
  // Replaces any blend-mode shader.
  void SetShader(std::string_view ShaderPath);
  void SetShaderParam(std::string_view ParamName, const ShaderParamValue& ParamValue);
  void RemoveShader();
  // "divide", "dodge", "linearburn", "overlay", "screen", "softlight", "vividlight", "multiply",
  // "add", "subtract"; another name leaves the material without a program.
  void SetCustomBlendMode(std::string_view BlendModeName);
  // The component follows the image's position, rotation, tint and scale, fitting scale included.
  void AddChildComponent(platform::Ref<BaseComponent> Component) override;

  // The program of a blend mode, or empty for a name outside the table.
  static std::string GetBlendModeShaderPath(std::string_view BlendModeName);

  // The image node; screens read and write it directly.
  platform::Ref<platform::ImageNode> BaseImage;
  // A sprite sheet's (HFrames, VFrames): one frame (texture size / this) fills the box.
  platform::Vec2 AdditionalScale{1.0, 1.0};
  // Which 2D light layers affect the image.
  int LightMaskBits = 1;

 protected:
  using MediaComponent::MediaComponent;

  template <class T>
  T* AttachBaseImage(std::unique_ptr<T> Image) {
    T* Node = AddChild(std::move(Image));
    BaseImage = Node;
    return Node;
  }
  // A missing file gives null without any log line; the callers decide what to report.
  static std::shared_ptr<platform::Texture> LoadTextureIfPresent(std::string_view ImagePath);
  platform::ImageNode* RequireBaseImage(std::string_view Operation) const;
  // The image's texture, or null with "ERROR: BaseImage.texture is null!".
  const platform::Texture* RequireTexture() const;
  mutable bool bReportedMissingTexture = false;
  // Divides out the parent's scale for children placed in window coordinates.
  platform::Vec2 ParentScaleForGlobalTransform() const;
  void ApplyPivotToImage(const platform::Texture& Texture);
};
