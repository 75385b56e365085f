/*
 * Turns a window point into pan and gain and keeps the result in Placement, so that it can be
 * given again to a new voice.
 */
#include "Platform/Audio/AudioPlayer2D.h"

#include "Platform/Audio/AudioSystem.h"

namespace platform {

AudioPlayer2D::AudioPlayer2D(std::string name) : AudioPlayer(std::move(name), true) {}

void AudioPlayer2D::SetPosition(Vec2 windowPoint) {
  Point = windowPoint;
  bHasPoint = true;
  Place();
}

Vec2 AudioPlayer2D::GetPosition() const { return bHasPoint ? Point : AudioSystem::GetWindowSize() / 2.0; }

void AudioPlayer2D::AttachVoice(std::unique_ptr<AudioVoice> voice) {
  AudioPlayer::AttachVoice(std::move(voice));
  Voice().SetPan(Placement.Pan, Placement.Gain);
}

void AudioPlayer2D::OnWindowResized() {
  // Without a point Placement keeps its initial value, which does not depend on the window's size.
  if (bHasPoint) Place();
}

void AudioPlayer2D::Place() {
  Placement = ComputePanGain(Point, AudioSystem::GetWindowSize());
  Voice().SetPan(Placement.Pan, Placement.Gain);
}

}  // namespace platform
