#pragma once

#include <string>
#include <string_view>

#include "Platform/Display/Nodes/Buttons.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"

// The visible image button of interface icons and windows. It taps like the tap rectangle, but
// with any finger, shows its pressed image while held, its hover image under the mouse and its
// disabled image while locked. Its node names are fixed at creation.
class ButtonRectTextureComponent : public RectComponent {
 public:
  static constexpr const char* NodePrefix = "TextureButtonNode_";
  static constexpr const char* InnerPrefix = "Button_";

  ButtonRectTextureComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID);

  // Each loads the image at the asset path for one look; a missing file logs one line.
  void SetNormalTexture(std::string_view Path);
  void SetPressedTexture(std::string_view Path);
  void SetHoverTexture(std::string_view Path);
  void SetDisabledTexture(std::string_view Path);
  // The inner button's own tint becomes (v, v, v, 1): 1.0 is normal, lower darkens.
  void SetComponentBrightness(double Brightness);

  // Also show and leave the disabled image.
  void LockInteraction() override;
  void UnlockInteraction() override;

  platform::TextureButton* GetInnerButton() const;

  TapHandler FunctionRefSave;
  bool bIsTappingOnButton = false;

 protected:
  void Input(platform::InputEvent& Event) override;

 private:
  void LoadFace(platform::TextureButton::Face Face, std::string_view Path, std::string_view Operation);
};
