/*
 * Keeps a sound's place as window fractions and has the screen manager place it from them at a
 * resize. SetupPosition must come first: until then ResizeComponent returns early and places
 * nothing.
 */
#include "Scripts/Components/Audio/PositionalSFXComponent.h"

#include "Scripts/Manager/ScreenManager.h"

PositionalSFXComponent::PositionalSFXComponent(const std::string& NodeID, const std::string& PassedComponentID)
    : AudioComponent("PositionalSFXComponent_" + NodeID) {
  // Player2D() casts AudioPlayer down without a check, so the object made here must stay an
  // AudioPlayer2D.
  AudioPlayer = std::make_unique<platform::AudioPlayer2D>("SFX2DPlayer");
  SetComponentName(PassedComponentID);
}

void PositionalSFXComponent::SetupPosition(platform::Vec2 Position) {
  bUsesConstraints = false;
  bDoesUsePosition = true;
  ComponentPosition = Position;
}

void PositionalSFXComponent::ResizeComponent(bool /*bShouldUpdatePosition*/, bool /*bShouldUpdateScale*/) {
  if (!bDoesUsePosition) return;
  const ScreenManager* Screen = RequireScreenManager("PositionalSFXComponent::ResizeComponent");
  if (Screen == nullptr) return;
  // Window fractions, not the virtual screen: the sound pans against the window itself.
  Screen->SetGlobalPositionOfNodeFromPosition(*this, ComponentPosition);
}

void PositionalSFXComponent::SetPositionOfNodeFromPosition(platform::Vec2 Position) {
  SetPosition(Position);
  Player2D().SetPosition(Position);
}
