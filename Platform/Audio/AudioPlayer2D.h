#pragma once

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/PanLaw.h"
#include "Platform/Core/Math.h"

namespace platform {

// A player placed at a window point: panned by its horizontal offset from the window's centre
// and a little softer farther out (ComputePanGain). A change of the window size the audio system
// is given re-pans it from the same point.
class AudioPlayer2D : public AudioPlayer {
 public:
  explicit AudioPlayer2D(std::string name = "AudioPlayer2D");

  void SetPosition(Vec2 windowPoint);
  Vec2 GetPosition() const;
  double GetPan() const { return Placement.Pan; }
  double GetDistanceGain() const { return Placement.Gain; }

 private:
  void AttachVoice(std::unique_ptr<AudioVoice> voice) override;
  void OnWindowResized() override;
  void Place();

  Vec2 Point;
  bool bHasPoint = false;  // until placed it sits in the centre, whatever the window's size
  PanGain Placement;
};

}  // namespace platform
