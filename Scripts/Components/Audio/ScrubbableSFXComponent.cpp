#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"

#include "Platform/Core/Log.h"

ScrubbableSFXComponent::ScrubbableSFXComponent(const std::string& NodeID, const std::string& PassedComponentID)
    : PositionalSFXComponent(NodeID, PassedComponentID) {
  SetProcess(true);
}

void ScrubbableSFXComponent::PlayAudio() { StartPlayerAt(CurrPlaybackTime); }

void ScrubbableSFXComponent::PlayScrubbableAudio(double PlayTime) {
  if (bAudioPlayerIsPlaying) return;
  NextPlayTime = PlayTime;
  bAudioPlayerIsPlaying = true;
  bReportedMissingSound = false;
  PlayAudio();
}

void ScrubbableSFXComponent::EndSlice() {
  StopAudio();
  bAudioPlayerIsPlaying = false;
}

void ScrubbableSFXComponent::Process(double /*Delta*/) {
  if (!bAudioPlayerIsPlaying) return;
  if (!AudioPlayer || !AudioPlayer->GetStream()) {
    // The slice waits for a sound that may never come; one line tells it, a line a frame would
    // fill the player's log for the rest of the session.
    if (!bReportedMissingSound) platform::Log::Line("ERROR: AudioPlayer.stream == null for scrubbable!");
    bReportedMissingSound = true;
    return;
  }
  const double SliceEnd = CurrPlaybackTime + NextPlayTime;
  if (SliceEnd >= AudioPlayer->GetStream()->GetLength()) {
    // A slice that would run past the end is cut at once; the next one starts from the top.
    CurrPlaybackTime = 0.0;
    EndSlice();
    return;
  }
  // A player that stopped early (a long frame ran it to the end, or its sound was replaced)
  // counts as having played the slice, so that requests are never refused for good.
  if (!AudioPlayer->IsPlaying() || AudioPlayer->GetPlaybackPosition() >= SliceEnd) {
    CurrPlaybackTime = SliceEnd;
    EndSlice();
  }
}
