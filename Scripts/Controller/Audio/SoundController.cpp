/*
 * Loads the sound catalogue, lends pooled players to sound requests and remembers the stoppable
 * playbacks under keys. A request goes from PlaySound to FindFreePlayer, GetSoundData and
 * StartPlayer, then into one of three registries chosen by the loop and ambience flags;
 * PlayPositionSound lets PlaySound only prepare the player, places it and does the last two steps
 * itself. Keys are looked up through FindRegistered, which discards an entry once its playback is
 * over, while finished players and fades to silence trigger a sweep of the registries. Ready has
 * to run before sounds can play, because the pools are empty until then.
 */
#include "Scripts/Controller/Audio/SoundController.h"

#include <string_view>
#include <utility>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Audio/PositionalSFXComponent.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Audio/ScrubbableSFXComponent.h"
#include "Scripts/Controller/Audio/SoundFileListing.h"

using platform::Log;

namespace {

// One observer serves all controllers, because this variable belongs to the file rather than to an
// instance.
std::function<void(const std::string&)> SoundLookupObserver;

}  // namespace

SoundController::SoundController(double PassedSoundVolume) : BaseController("SoundController") {
  SoundVolume = PassedSoundVolume;
  LoadSoundFolder(SFXFolder);
  LoadSoundFolder(AmbienceFolder);
}

// Files each sound by its name without the folder. The constructor loads the ambience folder last,
// so a sound there replaces an SFX sound of the same name and kind.
void SoundController::LoadSoundFolder(const std::string& Folder) {
  for (const SoundFileEntry& File : GetSoundFilesOfListing(platform::AssetTree::List(Folder))) {
    std::shared_ptr<const platform::AudioStream> NewSound = platform::AudioStream::Load(Folder + File.FileName);
    if (!NewSound) {
      Log::Line("WARNING: NewSound == null for " + Folder + File.FileName);
      continue;
    }
    if (File.Kind == "wav") {
      SoundDataWAV[File.SoundName] = std::move(NewSound);
    } else if (File.Kind == "ogg") {
      SoundDataOGG[File.SoundName] = std::move(NewSound);
    } else {
      SoundDataMP3[File.SoundName] = std::move(NewSound);
    }
  }
}

void SoundController::Ready() {
  for (int Slot = 0; Slot < NumRandomRepeatedDelayedSounds; ++Slot) {
    auto* SlotTimer = MakeChild<platform::Timer>("RandomDelayTimer" + std::to_string(Slot));
    // Slot is captured by value, since the loop variable is gone when the timer fires.
    SlotTimer->SetOnTimeout([this, Slot] { ContinueRandomRepeatedDelayedSound(Slot); });
    RandomDelayTimers[Slot] = SlotTimer;
    RandomRepeatedDelayedSoundNames[Slot].clear();
    RandomRepeatedDelayedSoundsData[Slot].reset();
  }
  // A sound that ends by itself gives its player back: its registration goes with it.
  const auto WatchEnd = [this](AudioComponent* Player) {
    Player->AudioPlayer->SetOnFinished(this, [this] { DropFinishedRegistrations(); });
  };
  for (int Index = 0; Index < NumSoundPlayers; ++Index) {
    const std::string Number = std::to_string(Index);
    auto* Player = MakeChild<SFXComponent>("SoundPlayer" + Number, "SFXPlayer" + Number);
    WatchEnd(Player);
    SoundPlayers["SoundPlayer" + Number] = Player;
  }
  for (int Index = 0; Index < NumPositionalSoundPlayers; ++Index) {
    const std::string Number = std::to_string(Index);
    auto* Player = MakeChild<PositionalSFXComponent>("SoundPositionPlayer" + Number, "PositionalSFXPlayer" + Number);
    WatchEnd(Player);
    SoundPositionPlayers["SoundPositionPlayer" + Number] = Player;
  }
  // Kept outside both pools and without WatchEnd: FindFreePlayer never hands it out, so no
  // registry entry depends on its end.
  SoundPlayerScrubbable = MakeChild<ScrubbableSFXComponent>("SoundScrubbablePlayer", "SFXScrubbablePlayer");
}

// With scene 2 a sound named door gets the key door_2; with 0 or -1 it stays door. The Stop and
// Get methods expect this finished key, not the bare name of a sound started for a scene.
std::string SoundController::GetSoundNameKey(const std::string& SoundName, int WhichScene) {
  return WhichScene > 0 ? SoundName + "_" + std::to_string(WhichScene) : SoundName;
}

// The names are rebuilt exactly as Ready made them; a prefix changed in one place only would make
// the whole pool look taken. Before Ready the maps are empty and the answer is null.
AudioComponent* SoundController::FindFreePlayer(bool bIsPositionSound) const {
  // Index order, so that the lowest free player is taken; a fading player still counts as busy.
  if (bIsPositionSound) {
    for (int Index = 0; Index < NumPositionalSoundPlayers; ++Index) {
      const auto Found = SoundPositionPlayers.find("SoundPositionPlayer" + std::to_string(Index));
      if (Found != SoundPositionPlayers.end() && Found->second && !Found->second->IsAudioPlaying()) {
        return Found->second.Get();
      }
    }
    return nullptr;
  }
  for (int Index = 0; Index < NumSoundPlayers; ++Index) {
    const auto Found = SoundPlayers.find("SoundPlayer" + std::to_string(Index));
    if (Found != SoundPlayers.end() && Found->second && !Found->second->IsAudioPlaying()) return Found->second.Get();
  }
  return nullptr;
}

// At a SoundVolume of 0.5 and a multiplier of 1.0 the linear level is 0.5 * 1.0 * 1.525 = 0.7625,
// about -2.4 dB. The product is not capped here, so larger factors can go above 1.0, which means
// above 0 dB.
double SoundController::GetVolumeDb(double SoundMultiplier) const {
  return platform::LinearToDb(SoundVolume * SoundMultiplier * GlobalSoundVolumeMult);
}

double SoundController::SetSoundPlayerVolume(AudioComponent* SoundPlayer, double SoundMultiplier) {
  const double VolumeDb = GetVolumeDb(SoundMultiplier);
  if (SoundPlayer != nullptr) SoundPlayer->SetVolume(VolumeDb);
  return VolumeDb;
}

void SoundController::SetLookupObserver(std::function<void(const std::string& SoundName)> Observer) {
  SoundLookupObserver = std::move(Observer);
}

std::shared_ptr<const platform::AudioStream> SoundController::GetSoundData(const std::string& SoundName) const {
  if (SoundLookupObserver) SoundLookupObserver(SoundName);
  // The first table that has the name wins: a sound present as both ogg and wav is taken from ogg.
  for (const auto* Table : {&SoundDataOGG, &SoundDataMP3, &SoundDataWAV}) {
    const auto Found = Table->find(SoundName);
    if (Found != Table->end()) return Found->second;
  }
  Log::Line("ERROR: " + SoundName + " not in sound data!");
  return nullptr;
}

// Nothing reserves the player: with bPlaySound false it is returned idle and unregistered, so the
// next request may be given the same one. The caller has to start it before asking for another
// sound, as PlayPositionSound does.
AudioComponent* SoundController::PlaySound(const std::string& SoundName, double VolumeMult, bool bShouldLoop,
                                           double FadeInTime, double PitchScale, bool bPlaySound,
                                           bool bIsPositionSound, int WhichScene,
                                           bool bShouldAddSoundToPlayingSounds, bool bIsAmbientSound) {
  AudioComponent* NewSoundPlayer = FindFreePlayer(bIsPositionSound);
  if (NewSoundPlayer == nullptr) {
    Log::Line("ERROR: no sound players to play sound!");
    return nullptr;
  }
  const std::string SoundNameKey = GetSoundNameKey(SoundName, WhichScene);
  // Only loops are refused while their key is in use; one-shots of the same sound may overlap on
  // different players.
  if (bShouldLoop && FindRegistered(PlayingLoopSounds, SoundNameKey) != nullptr) {
    Log::Line("WARNING: Loop sound named " + SoundNameKey + " is already playing");
    return nullptr;
  }
  const double VolumeDb = SetSoundPlayerVolume(NewSoundPlayer, VolumeMult);
  NewSoundPlayer->AudioPlayer->SetPitchScale(PitchScale);
  std::shared_ptr<const platform::AudioStream> SoundData = GetSoundData(SoundName);
  if (!SoundData) {
    Log::Line("ERROR: SoundData is null!");
    return nullptr;
  }
  NewSoundPlayer->AudioPlayer->SetStream(std::move(SoundData));
  // Looping belongs to this playback only: a one-shot of the same sound elsewhere never ends it.
  NewSoundPlayer->AudioPlayer->SetLooping(bShouldLoop);
  if (!bPlaySound) return NewSoundPlayer;

  StartPlayer(NewSoundPlayer, VolumeDb, FadeInTime);
  if (bShouldLoop) {
    Register(bIsAmbientSound ? PlayingAmbientSounds : PlayingLoopSounds, SoundNameKey, NewSoundPlayer);
  } else if (bShouldAddSoundToPlayingSounds) {
    Register(PlayingSounds, SoundNameKey, NewSoundPlayer);
  }
  return NewSoundPlayer;
}

PositionalSFXComponent* SoundController::PlayPositionSound(const std::string& SoundName,
                                                           platform::Vec2 SoundLeadingTop, double VolumeMult,
                                                           bool bShouldLoop, double FadeInTime, double PitchScale,
                                                           int WhichScene, bool bShouldAddSoundToPlayingSounds) {
  // With bPlaySound false, PlaySound returns before its own start and registration, so the
  // position can be set before anything is heard. The cast passes a null result on, so one check
  // covers every failed request.
  auto* NewSoundPlayer = dynamic_cast<PositionalSFXComponent*>(
      PlaySound(SoundName, VolumeMult, bShouldLoop, FadeInTime, PitchScale, false, true, WhichScene));
  if (NewSoundPlayer == nullptr) {
    Log::Line("ERROR: NewSoundPlayer is null for PlayPositionSound");
    return nullptr;
  }
  NewSoundPlayer->SetupPosition(SoundLeadingTop);
  NewSoundPlayer->ResizeComponent();
  const double VolumeDb = SetSoundPlayerVolume(NewSoundPlayer, VolumeMult);
  StartPlayer(NewSoundPlayer, VolumeDb, FadeInTime);
  const std::string SoundNameKey = GetSoundNameKey(SoundName, WhichScene);
  if (bShouldLoop) {
    Register(PlayingLoopSounds, SoundNameKey, NewSoundPlayer);
  } else if (bShouldAddSoundToPlayingSounds) {
    Register(PlayingSounds, SoundNameKey, NewSoundPlayer);
  }
  return NewSoundPlayer;
}

// Expects the player's volume to be set already: a fade-in of 0.01 seconds or less is skipped and
// the sound starts at that level. A longer one drops to silence before PlayAudio, otherwise the
// start would be heard at full level.
void SoundController::StartPlayer(AudioComponent* Player, double VolumeDb, double FadeInTime) {
  if (FadeInTime > ShortestFadeIn) {
    Player->SetVolume(platform::SilenceDb);
    FadeInAudioNode(Player, FadeInTime, VolumeDb);
  }
  Player->PlayAudio();
}

void SoundController::PlayAmbientSound(const std::string& SoundName, double VolumeAdjust, double FadeInTime,
                                       double PitchScale) {
  // Checked here so that a repeated request ends quietly; PlaySound looks for running loops in
  // PlayingLoopSounds, not among the ambient sounds.
  if (FindRegistered(PlayingAmbientSounds, SoundName) != nullptr) return;
  PlaySound(SoundName, VolumeAdjust, true, FadeInTime, PitchScale, true, false, -1, true, true);
}

// Must follow PlayAudio, so that the number stored is that of the playback just started. An entry
// already under the key is replaced, and the key then refers to the newer playback alone.
void SoundController::Register(SoundRegistry& Registry, const std::string& Key, AudioComponent* Player) {
  Registry[Key] = SoundRegistration{Player, Player->GetPlaybackNumber()};
}

AudioComponent* SoundController::FindRegistered(SoundRegistry& Registry, const std::string& Key) {
  const auto Found = Registry.find(Key);
  if (Found == Registry.end()) return nullptr;
  AudioComponent* Player = Found->second.Player.Get();
  // A player since reused for another sound fails this test even though it is playing, so an old
  // key cannot reach the new sound.
  if (Player != nullptr && Player->IsPlayingPlayback(Found->second.Playback)) return Player;
  Registry.erase(Found);
  return nullptr;
}

void SoundController::DropFinishedRegistrations() {
  for (SoundRegistry* Registry : {&PlayingSounds, &PlayingLoopSounds, &PlayingAmbientSounds}) {
    // The keys are copied first, because FindRegistered may erase the entry and so invalidate the
    // iterator of a loop over the map.
    std::vector<std::string> Keys;
    for (const auto& Entry : *Registry) Keys.push_back(Entry.first);
    for (const std::string& Key : Keys) FindRegistered(*Registry, Key);
  }
}

bool SoundController::StopRegistered(SoundRegistry& Registry, const std::string& Key, double FadeOutTime,
                                     const char* Warning) {
  AudioComponent* Player = FindRegistered(Registry, Key);
  if (Player == nullptr) {
    Log::Line(std::string(Warning) + Key);
    return false;
  }
  // Dropped before the fade has ended, so the same key can start again at once on another player
  // while this one fades.
  Registry.erase(Key);
  if (FadeOutTime == 0.0) {
    Player->StopAudio();
  } else {
    FadeOutAudioNode(Player, FadeOutTime);
  }
  return true;
}

bool SoundController::StopSoundNamed(const std::string& SoundName, double FadeOutTime) {
  return StopRegistered(PlayingSounds, SoundName, FadeOutTime, "WARNING: sound isn't playing in sound controller: ");
}

bool SoundController::StopAmbientSoundNamed(const std::string& SoundName, double FadeOutTime) {
  return StopRegistered(PlayingAmbientSounds, SoundName, FadeOutTime,
                        "WARNING: ambient sound isn't playing in sound controller: ");
}

bool SoundController::StopLoopingSoundNamed(const std::string& SoundName, double TransitionTime) {
  return StopRegistered(PlayingLoopSounds, SoundName, TransitionTime,
                        "WARNING: Loop sound isn't playing in sound controller: ");
}

void SoundController::ResizeAllPositionalAudioComponents() {
  for (const auto& Entry : SoundPositionPlayers) {
    if (Entry.second) Entry.second->ResizeComponent();
  }
}

void SoundController::FadeAudioNode(AudioComponent* Player, double TransitionTime, double TargetDB, bool bFadeIn) {
  if (Player == nullptr || !IsInsideTree()) {
    Log::Line("ERROR: FadeAudioNode needs a player and the scene tree");
    return;
  }
  // The callback holds a Ref instead of the raw pointer, and OnSFXTweenComplete returns on a null
  // one.
  platform::Ref<AudioComponent> PlayerRef(Player);
  Player->AudioPlayer->FadeVolumeDb(
      GetTree()->Tweens(), TargetDB, TransitionTime, platform::TweenCurve::Sine,
      bFadeIn ? platform::TweenEase::Out : platform::TweenEase::In, this,
      [this, PlayerRef](platform::Object*, const std::string& Key) { OnSFXTweenComplete(PlayerRef.Get(), Key); });
}

void SoundController::FadeInAudioNode(AudioComponent* Player, double TransitionTime, double TargetDB) {
  FadeAudioNode(Player, TransitionTime, TargetDB, true);
}

void SoundController::FadeOutAudioNode(AudioComponent* Player, double TransitionTime) {
  FadeAudioNode(Player, TransitionTime, platform::SilenceDb, false);
}

// Runs after fade-ins as well as fade-outs, and the level reached decides. A fade-in ending at
// -2.4 dB plays on, while one whose target is -79 dB or lower is stopped just like a fade-out.
void SoundController::OnSFXTweenComplete(AudioComponent* Obj, const std::string& Key) {
  if (Obj == nullptr || Key != platform::AudioPlayer::VolumeKey) return;
  if (Obj->AudioPlayer->GetVolumeDb() <= StopFadeDb) {
    Obj->StopAudio();
    DropFinishedRegistrations();
  }
}

// Not a plain read: the lookup removes an entry whose playback is over. The Get and Check methods
// are therefore not const and must not be called while iterating over a registry.
AudioComponent* SoundController::GetPlayingSound(const std::string& Key) { return FindRegistered(PlayingSounds, Key); }

AudioComponent* SoundController::GetPlayingLoopSound(const std::string& Key) {
  return FindRegistered(PlayingLoopSounds, Key);
}

AudioComponent* SoundController::GetPlayingAmbientSound(const std::string& Name) {
  return FindRegistered(PlayingAmbientSounds, Name);
}

bool SoundController::CheckIfLoopSoundIsPlaying(const std::string& Key) { return GetPlayingLoopSound(Key) != nullptr; }

bool SoundController::CheckIfAmbientLoopSoundIsPlaying(const std::string& Name) {
  return GetPlayingAmbientSound(Name) != nullptr;
}
