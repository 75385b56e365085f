#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/AudioStream.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Tween.h"

namespace platform {

// A plain (not positioned) player of one sound at a time. It registers with the audio system,
// whose Update, once per frame on the frame thread, keeps its time and delivers its end notice.
//
// Looping is a property of this player's playback, never of the sound: one player looping a
// sound and another playing it once never disturb each other.
class AudioPlayer : public Object {
 public:
  static constexpr const char* VolumeKey = ":volume_db";
  static constexpr double LowestPitch = 0.01;
  static constexpr double HighestPitch = 4.0;

  explicit AudioPlayer(std::string name = "AudioPlayer");
  ~AudioPlayer() override;

  const std::string& GetName() const { return Name; }

  // A new sound (or null) ends the playback in progress and its volume fade, with no end notice.
  void SetStream(std::shared_ptr<const AudioStream> stream);
  const std::shared_ptr<const AudioStream>& GetStream() const { return Stream; }

  // Also changes the playback in progress: a loop switched off ends at the end of its pass.
  void SetLooping(bool bLoop);
  bool IsLooping() const { return bLooping; }

  // Starts (or restarts) the sound at `fromSeconds` (negative or NaN: the start; a loop wraps
  // the time into the sound; past the end of a one-shot the sound ends at the next Update).
  // Without a sound it logs one line and does nothing.
  void Play(double fromSeconds = 0.0);
  // Ends the playback and its volume fade at once, with no end notice.
  void Stop();
  // A paused playback keeps its position and still counts as playing (the player is busy).
  void SetPaused(bool bPause);
  bool IsPaused() const { return bPaused; }
  bool IsPlaying() const { return bPlaying; }
  // Seconds into the sound; 0 without a playback.
  double GetPlaybackPosition() const;

  // Clamped to [SilenceDb, LoudestDb]; NaN is silence.
  void SetVolumeDb(double db);
  double GetVolumeDb() const { return VolumeDb; }
  // Clamped to [LowestPitch, HighestPitch]; NaN is 1.
  void SetPitchScale(double pitch);
  double GetPitchScale() const { return Pitch; }

  // Called from the audio system's Update when a sound ends by itself, never from inside Play,
  // Stop or SetStream, and never when the owner is gone (a null owner: for the player's life).
  void SetOnFinished(const Object* owner, std::function<void()> onFinished);

  // Tweens this player's volume (key ":volume_db") from its present value. The fade lives as
  // long as the playback: Stop, a new sound and the natural end kill it, so an old fade never
  // writes into the next sound of a reused player; a fade started on an idle player belongs to
  // the playback that follows. A new fade replaces the running one. The completion runs when the
  // fade reaches its target, while `receiver` lives (none without a receiver).
  TweenHandle FadeVolumeDb(TweenEngine& engine, double toDb, double seconds, TweenCurve curve, TweenEase ease,
                           const Object* receiver = nullptr,
                           std::function<void(Object* target, const std::string& key)> onComplete = {});

 protected:
  AudioPlayer(std::string name, bool bPositional);
  AudioVoice& Voice() { return *VoicePtr; }
  // After a change of backend: a fresh voice with this player's settings; the playback is gone.
  virtual void AttachVoice(std::unique_ptr<AudioVoice> voice);
  virtual void OnWindowResized() {}

 private:
  friend class AudioSystem;

  void DetachVoice();
  bool Advance(double delta);  // true when the playback ended by itself during this frame
  void NotifyFinished();
  void EndPlayback();

  std::string Name;
  bool bIsPositional;
  std::unique_ptr<AudioVoice> VoicePtr;
  std::shared_ptr<const AudioStream> Stream;
  double VolumeDb = 0.0;
  double Pitch = 1.0;
  bool bLooping = false;
  bool bPlaying = false;
  bool bPaused = false;
  TweenHandle VolumeTween;

  std::function<void()> OnFinished;
  std::weak_ptr<void> FinishedOwnerLife;
  bool bFinishedHasOwner = false;
};

}  // namespace platform
