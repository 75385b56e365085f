/*
 * Draws an image button and recognises taps on it. The constructor attaches the inner texture
 * button, the four setters load its images through LoadFace, and Input drives its pressed look
 * next to the tap state. The inner button only shows the state; whether a tap counts is decided in
 * Input from the component's own box.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"

#include <memory>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/TapGate.h"

using platform::TextureButton;

ButtonRectTextureComponent::ButtonRectTextureComponent(platform::Ref<Base2D> Screen, TapHandler Handler,
                                                       const std::string& ID)
    : RectComponent(NodePrefix + ID), FunctionRefSave(std::move(Handler)) {
  AttachInnerControl(std::make_unique<TextureButton>(InnerPrefix + ID));
  RectComponent::SetComponentName(ID);
  SetParentReference(std::move(Screen));
  SetProcessInput(true);
}

// Gives null when the inner control is gone or is of another type, so callers test the result
// before use.
TextureButton* ButtonRectTextureComponent::GetInnerButton() const {
  return dynamic_cast<TextureButton*>(InnerControl.Get());
}

// Operation serves the log line alone, naming the setter that was called.
void ButtonRectTextureComponent::LoadFace(TextureButton::Face Face, std::string_view Path,
                                          std::string_view Operation) {
  TextureButton* Inner = GetInnerButton();
  if (Inner == nullptr) {
    platform::Log::Line("ERROR: BaseComponent is null in " + std::string(Operation) + " for " + GetName());
    return;
  }
  Inner->LoadFaceTexture(Face, Path);
}

void ButtonRectTextureComponent::SetNormalTexture(std::string_view Path) {
  LoadFace(TextureButton::Face::Normal, Path, "SetNormalTexture");
}

void ButtonRectTextureComponent::SetPressedTexture(std::string_view Path) {
  LoadFace(TextureButton::Face::Pressed, Path, "SetPressedTexture");
}

void ButtonRectTextureComponent::SetHoverTexture(std::string_view Path) {
  LoadFace(TextureButton::Face::Hover, Path, "SetHoverTexture");
}

void ButtonRectTextureComponent::SetDisabledTexture(std::string_view Path) {
  LoadFace(TextureButton::Face::Disabled, Path, "SetDisabledTexture");
}

void ButtonRectTextureComponent::SetComponentBrightness(double Brightness) {
  platform::Control* Inner = RequireInnerControl("SetComponentBrightness");
  if (Inner == nullptr) return;
  // Alpha stays at 1, so brightness does not change how opaque the image is.
  Inner->SetSelfModulate({Brightness, Brightness, Brightness, 1.0});
}

void ButtonRectTextureComponent::LockInteraction() {
  RectComponent::LockInteraction();
  if (TextureButton* Inner = GetInnerButton()) Inner->SetDisabled(true);
}

void ButtonRectTextureComponent::UnlockInteraction() {
  RectComponent::UnlockInteraction();
  if (TextureButton* Inner = GetInnerButton()) Inner->SetDisabled(false);
}

void ButtonRectTextureComponent::Input(platform::InputEvent& Event) {
  if (bLockInteraction || bDisableInteraction || IsHiddenForTaps(*this)) return;

  TextureButton* Inner = GetInnerButton();
  const bool bIsInside = GetComponentDimension().IsPointInside(Event.Position);
  if (!bIsTappingOnButton) {
    if (CheckIfEventWasPressed(Event) && bIsInside) {
      bIsTappingOnButton = true;
      if (Inner != nullptr) Inner->SetPressed(true);
      Event.bHandled = true;
    }
    return;
  }
  if (!CheckIfEventWasReleased(Event)) return;
  bIsTappingOnButton = false;
  // The pressed look ends with the release wherever it falls; behind the inside test, a pointer
  // that slid off would leave the button drawn as held.
  if (Inner != nullptr) Inner->SetPressed(false);
  if (!bIsInside) return;
  Event.bHandled = true;
  // The screen's consent is asked at the release, not at the press. The event is already marked
  // handled, so a refused tap does not reach what lies behind the button.
  if (CanInteractWithTapComponent()) InvokeHandler(*this, FunctionRefSave, ComponentID);
}
