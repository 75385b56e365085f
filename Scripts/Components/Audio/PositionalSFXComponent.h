#pragma once

#include <string>

#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Core/Math.h"
#include "Scripts/Components/Audio/AudioComponent.h"

// A sound-effect player placed on the window, so that its place pans the sound (named
// "SFX2DPlayer"). It keeps its place as fractions of the window and re-places itself from them.
class PositionalSFXComponent : public AudioComponent {
 public:
  PositionalSFXComponent(const std::string& NodeID, const std::string& PassedComponentID);

  // Stores the relative position; the player moves at the next ResizeComponent.
  void SetupPosition(platform::Vec2 Position);
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // Moves the node and the sound to a window point in pixels.
  void SetPositionOfNodeFromPosition(platform::Vec2 Position);

  // x and y as fractions of the window's width and height.
  platform::Vec2 ComponentPosition{0.0, 0.0};

 protected:
  platform::AudioPlayer2D& Player2D() const { return static_cast<platform::AudioPlayer2D&>(*AudioPlayer); }
};
