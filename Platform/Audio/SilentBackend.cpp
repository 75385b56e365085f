#include "Platform/Audio/SilentBackend.h"

#include <cmath>

namespace platform {

namespace {
// Frame deltas summed up miss a round length by rounding; that much short of the end is the end.
constexpr double EndTolerance = 1e-9;
}  // namespace

void SilentVoice::Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) {
  Length = stream->GetLength();
  Position = fromSeconds;
  bLooping = bLoop;
  bPaused = false;
  bActive = true;
}

void SilentVoice::Stop() { Reset(); }

void SilentVoice::Reset() {
  bActive = false;
  bPaused = false;
  Position = 0.0;
}

bool SilentVoice::Update(double delta) {
  if (!bActive || bPaused) return false;
  Position += delta * Pitch;
  if (Position < Length - EndTolerance) return false;
  if (bLooping) {
    Position = std::fmod(Position, Length);
    if (Position > Length - EndTolerance) Position = 0.0;
    return false;
  }
  Reset();
  return true;
}

std::unique_ptr<AudioVoice> SilentBackend::CreateVoice(const VoiceInfo&) { return std::make_unique<SilentVoice>(); }

}  // namespace platform
