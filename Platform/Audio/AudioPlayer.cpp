/*
 * Keeps the game-side state of one player and passes cleaned values on to its voice. The voice
 * comes from AudioSystem::Register; on a change of backend the system calls DetachVoice and then
 * AttachVoice, and in between VoicePtr is null, so nothing that uses the voice may run. Each frame
 * the system calls Advance, and NotifyFinished only later. SetStream, Stop, AttachVoice and a
 * natural end all go through EndPlayback, which clears the flags and kills the fade.
 */
#include "Platform/Audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"

namespace platform {

AudioPlayer::AudioPlayer(std::string name) : AudioPlayer(std::move(name), false) {}

AudioPlayer::AudioPlayer(std::string name, bool bPositional) : Name(std::move(name)), bIsPositional(bPositional) {
  VoicePtr = AudioSystem::Register(this, VoiceInfo{this, Name, bPositional});
}

AudioPlayer::~AudioPlayer() {
  // A fade step writes through VoicePtr, so the fade must end before the voice goes.
  VolumeTween.Stop();
  VoicePtr.reset();
  AudioSystem::Unregister(this);
}

void AudioPlayer::SetStream(std::shared_ptr<const AudioStream> stream) {
  if (bPlaying) VoicePtr->Stop();
  EndPlayback();
  Stream = std::move(stream);
}

void AudioPlayer::SetLooping(bool bLoop) {
  bLooping = bLoop;
  if (bPlaying) VoicePtr->SetLooping(bLoop);
}

void AudioPlayer::Play(double fromSeconds) {
  if (!Stream) {
    Log::Line("ERROR: AudioPlayer has no sound to play: " + Name);
    return;
  }
  double from = std::isfinite(fromSeconds) ? std::max(fromSeconds, 0.0) : 0.0;
  // Starting at 7.5 s in a looping 3 s sound begins at 1.5 s. A one-shot keeps the late time, and
  // the voice turns it into an end.
  if (bLooping) from = std::fmod(from, Stream->GetLength());
  VoicePtr->Play(Stream, from, bLooping);
  bPlaying = true;
  bPaused = false;
}

void AudioPlayer::Stop() {
  VoicePtr->Stop();
  EndPlayback();
}

void AudioPlayer::SetPaused(bool bPause) {
  if (!bPlaying || bPause == bPaused) return;
  bPaused = bPause;
  VoicePtr->SetPaused(bPause);
}

double AudioPlayer::GetPlaybackPosition() const { return bPlaying ? VoicePtr->GetPosition() : 0.0; }

void AudioPlayer::SetVolumeDb(double db) {
  VolumeDb = ClampDb(db);
  VoicePtr->SetVolumeDb(VolumeDb);
}

void AudioPlayer::SetPitchScale(double pitch) {
  // std::clamp would let NaN through, hence the separate test.
  Pitch = std::isnan(pitch) ? 1.0 : std::clamp(pitch, LowestPitch, HighestPitch);
  VoicePtr->SetPitchScale(Pitch);
}

void AudioPlayer::SetOnFinished(const Object* owner, std::function<void()> onFinished) {
  OnFinished = std::move(onFinished);
  // No owner and a dead owner both leave an expired token; this flag tells them apart.
  bFinishedHasOwner = owner != nullptr;
  FinishedOwnerLife = owner != nullptr ? owner->LifeToken() : std::weak_ptr<void>();
}

TweenHandle AudioPlayer::FadeVolumeDb(TweenEngine& engine, double toDb, double seconds, TweenCurve curve,
                                      TweenEase ease, const Object* receiver,
                                      std::function<void(Object* target, const std::string& key)> onComplete) {
  VolumeTween.Stop();
  TweenSpec spec;
  spec.Target = this;
  spec.Key = VolumeKey;
  // Starting from the volume reached so far keeps a replaced fade from jumping.
  spec.From = VolumeDb;
  spec.To = ClampDb(toDb);
  spec.Duration = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
  spec.Curve = curve;
  spec.Ease = ease;
  // The engine never applies a step once this player is gone.
  spec.Apply = [this](const TweenValue& value) { SetVolumeDb(std::get<double>(value)); };
  spec.Receiver = receiver;
  spec.OnComplete = std::move(onComplete);
  VolumeTween = engine.Start(std::move(spec));
  return VolumeTween;
}

void AudioPlayer::AttachVoice(std::unique_ptr<AudioVoice> voice) {
  // The new voice is idle, so the flags must say so too. Looping is not handed over here because
  // Play passes it each time.
  EndPlayback();
  VoicePtr = std::move(voice);
  VoicePtr->SetVolumeDb(VolumeDb);
  VoicePtr->SetPitchScale(Pitch);
}

void AudioPlayer::DetachVoice() { VoicePtr.reset(); }

bool AudioPlayer::Advance(double delta) {
  if (!bPlaying || !VoicePtr->Update(delta)) return false;
  // The state is cleared before the notice runs, so a callback sees an idle player and may call
  // Play again.
  EndPlayback();
  return true;
}

void AudioPlayer::NotifyFinished() {
  if (!OnFinished || (bFinishedHasOwner && FinishedOwnerLife.expired())) return;
  // A copy: the notice may replace the callback or free this player.
  std::function<void()> notice = OnFinished;
  notice();
}

void AudioPlayer::EndPlayback() {
  bPlaying = false;
  bPaused = false;
  VolumeTween.Stop();
}

}  // namespace platform
