#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Scripts/Controller/Audio/BaseController.h"

class AudioComponent;
class SFXComponent;
class PositionalSFXComponent;
class ScrubbableSFXComponent;

// Plays every sound effect and ambience loop of a level from fixed pools of players, and keeps
// the sounds that can later be stopped by key. Volumes are linear factors, applied in decibels.
class SoundController : public BaseController {
 public:
  static constexpr double GlobalSoundVolumeMult = 1.525;
  static constexpr int NumSoundPlayers = 10;
  static constexpr int NumPositionalSoundPlayers = 4;
  static constexpr int NumRandomRepeatedDelayedSounds = 5;
  // A fade ending at or below this leaves the player silent, so the player is stopped.
  static constexpr double StopFadeDb = -79.0;
  // Fade-ins this short are not worth a tween.
  static constexpr double ShortestFadeIn = 0.01;
  static constexpr const char* SFXFolder = "Audio/Sound/SFX/";
  static constexpr const char* AmbienceFolder = "Audio/Sound/Ambience/";

  // The nine values of a random repeated sound request.
  struct RandomRepeatedDelayedSoundData {
    std::vector<std::string> RandomSounds;
    double DelayTimeMin = 0.0;
    double DelayTimeMax = 0.0;
    std::vector<double> VolumeAdjustArr;
    std::vector<double> RelPosXMin;
    std::vector<double> RelPosXMax;
    double FadeInTime = 0.0;
    double PitchScale = 1.0;
    double VolumeVariance = 0.5;
  };

  // A registered sound: the player and the one playback it was given. The key lets go of the
  // player as soon as that playback is over, so a reused player is never stopped by an old key.
  struct SoundRegistration {
    platform::Ref<AudioComponent> Player;
    uint64_t Playback = 0;
  };
  using SoundRegistry = std::map<std::string, SoundRegistration>;

  // Loads the catalogue at once; the players are made when the controller enters the tree.
  explicit SoundController(double PassedSoundVolume = 0.5);

  // The player used, or null when the sound cannot play (no free player, the loop already
  // playing, an unknown sound). With bPlaySound false the player is only prepared.
  AudioComponent* PlaySound(const std::string& SoundName, double VolumeMult = 1.0, bool bShouldLoop = false,
                            double FadeInTime = 0.0, double PitchScale = 1.0, bool bPlaySound = true,
                            bool bIsPositionSound = false, int WhichScene = -1,
                            bool bShouldAddSoundToPlayingSounds = false, bool bIsAmbientSound = false);
  // A sound placed at a relative window point (x, y as fractions of the window).
  PositionalSFXComponent* PlayPositionSound(const std::string& SoundName, platform::Vec2 SoundLeadingTop,
                                            double VolumeMult = 1.0, bool bShouldLoop = false,
                                            double FadeInTime = 0.0, double PitchScale = 1.0, int WhichScene = -1,
                                            bool bShouldAddSoundToPlayingSounds = false);
  // An ambience loop keyed by its bare name; asking again while it plays does nothing.
  void PlayAmbientSound(const std::string& SoundName, double VolumeAdjust = 0.0, double FadeInTime = 0.0,
                        double PitchScale = 1.0);
  // The sounds one after another, each start one delay after the previous start. Sequences do
  // not loop; the flag is accepted for the callers that pass it.
  void PlaySoundSequence(const std::vector<std::string>& SoundNames, double MinDelay = 0.5, double MaxDelay = 0.5,
                         bool bShouldRandomizeSounds = false, double VolumeMult = 1.0, bool bShouldLoop = false,
                         double FadeInTime = 0.0, double PitchScale = 1.0);
  // A named endless sequence: one of the sounds at a random place across the screen after each
  // random wait. The three lists run parallel to RandomSounds.
  void PlayRandomRepeatedDelayedSound(const std::string& RandomSequenceName,
                                      const std::vector<std::string>& RandomSounds, double DelayTimeMin,
                                      double DelayTimeMax, const std::vector<double>& VolumeAdjustArr,
                                      const std::vector<double>& RelPosXMin, const std::vector<double>& RelPosXMax,
                                      double FadeInTime = 0.0, double PitchScale = 1.0, double VolumeVariance = 0.5);
  void CancelRandomRepeatedDelayedSound(const std::string& SoundName);
  void ContinueRandomRepeatedDelayedSound(int Slot);

  // The sound played slice by slice while something is dragged.
  void SetupScrubbableSound(const std::string& SoundName, platform::Vec2 SoundLeadingTop, double VolumeMult = 1.0,
                            double PitchScale = 1.0, double AudioFadeTime = 0.2, double LowestAudioFadeVolume = 0.0);
  void PlayScrubbableAudio(double PlayTime = 0.5);

  // Stop a registered sound at once (time 0) or by a fade to silence; false when the key is not
  // registered. The key is dropped at once either way.
  bool StopSoundNamed(const std::string& SoundName, double FadeOutTime = 0.0);
  bool StopAmbientSoundNamed(const std::string& SoundName, double FadeOutTime = 0.0);
  bool StopLoopingSoundNamed(const std::string& SoundName, double TransitionTime);

  void ResizeAllPositionalAudioComponents();

  // The loaded sound of that name, or null (logged).
  std::shared_ptr<const platform::AudioStream> GetSoundData(const std::string& SoundName) const;
  // Told every sound name looked up, found or not (the placeholder tree is made of what a tour of
  // the game asks for); an empty function stops it.
  static void SetLookupObserver(std::function<void(const std::string& SoundName)> Observer);
  // Sets the player's volume from the configured volume and the multiplier; answers the dB.
  double SetSoundPlayerVolume(AudioComponent* SoundPlayer, double SoundMultiplier);
  double GetVolumeDb(double SoundMultiplier) const;

  void FadeAudioNode(AudioComponent* Player, double TransitionTime, double TargetDB, bool bFadeIn = true);
  void FadeInAudioNode(AudioComponent* Player, double TransitionTime, double TargetDB = 0.0);
  void FadeOutAudioNode(AudioComponent* Player, double TransitionTime);
  void OnSFXTweenComplete(AudioComponent* Obj, const std::string& Key);

  AudioComponent* GetPlayingSound(const std::string& Key);
  AudioComponent* GetPlayingLoopSound(const std::string& Key);
  AudioComponent* GetPlayingAmbientSound(const std::string& Name);
  bool CheckIfLoopSoundIsPlaying(const std::string& Key);
  bool CheckIfAmbientLoopSoundIsPlaying(const std::string& Name);

  // "<name>_<scene>" for a scene number above 0, else the bare name.
  static std::string GetSoundNameKey(const std::string& SoundName, int WhichScene);

  double SoundVolume = 0.5;

  std::map<std::string, platform::Ref<SFXComponent>> SoundPlayers;
  std::map<std::string, platform::Ref<PositionalSFXComponent>> SoundPositionPlayers;
  platform::Ref<ScrubbableSFXComponent> SoundPlayerScrubbable;

  std::map<std::string, std::shared_ptr<const platform::AudioStream>> SoundDataOGG;
  std::map<std::string, std::shared_ptr<const platform::AudioStream>> SoundDataMP3;
  std::map<std::string, std::shared_ptr<const platform::AudioStream>> SoundDataWAV;

  SoundRegistry PlayingSounds;
  SoundRegistry PlayingLoopSounds;
  SoundRegistry PlayingAmbientSounds;

  std::array<std::string, NumRandomRepeatedDelayedSounds> RandomRepeatedDelayedSoundNames;
  std::array<std::optional<RandomRepeatedDelayedSoundData>, NumRandomRepeatedDelayedSounds>
      RandomRepeatedDelayedSoundsData;
  std::array<platform::Ref<platform::Timer>, NumRandomRepeatedDelayedSounds> RandomDelayTimers;

 protected:
  void Ready() override;

 private:
  void LoadSoundFolder(const std::string& Folder);
  AudioComponent* FindFreePlayer(bool bIsPositionSound) const;
  void StartPlayer(AudioComponent* Player, double VolumeDb, double FadeInTime);
  void Register(SoundRegistry& Registry, const std::string& Key, AudioComponent* Player);
  // The player still playing the registered playback; a finished registration is dropped.
  AudioComponent* FindRegistered(SoundRegistry& Registry, const std::string& Key);
  void DropFinishedRegistrations();
  bool StopRegistered(SoundRegistry& Registry, const std::string& Key, double FadeOutTime, const char* Warning);
  void PlaySoundSequenceStep(std::vector<std::string> Order, size_t Step, double MinDelay, double MaxDelay,
                             double VolumeMult, double FadeInTime, double PitchScale);
  static void StartTimer(platform::Timer& Timer, double Seconds);
};
