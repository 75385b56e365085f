/*
 * Plays songs one at a time on a single player and chains them through callbacks. StartMusic
 * shuffles and plays; when the player reports the end, OnMusicComplete picks the next index and
 * starts the wait timer, whose timeout calls PlaySong. StopMusic sets a flag that breaks this
 * chain, starts a fade and leaves the actual stop to a second timer. Ready must run before
 * StartMusic, since it makes the player, the timers and SongOrder.
 */
#include "Scripts/Controller/Audio/MusicController.h"

#include <algorithm>
#include <numeric>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Audio/MusicComponent.h"

using platform::Log;

MusicController::MusicController(std::string NodeName) : BaseController(std::move(NodeName)) {}

void MusicController::Ready() {
  auto* WaitTimer = MakeChild<platform::Timer>("MusicWaitTimer");
  WaitTimer->SetOnTimeout([this] { MusicWaitTimerFinished(); });
  MusicWaitTimer = WaitTimer;
  auto* CancelTimer = MakeChild<platform::Timer>("MusicCancelTimer");
  CancelTimer->SetOnTimeout([this] { CancelMusic(); });
  MusicCancelTimer = CancelTimer;

  SongOrder.resize(AllSongs.size());
  // SongOrder holds indices into AllSongs, so the list must be filled before Ready and must not
  // shrink later, or the at() in PlaySong throws.
  std::iota(SongOrder.begin(), SongOrder.end(), 0);

  auto* Player = MakeChild<MusicComponent>("MusicPlayer");
  Player->AudioPlayer->SetOnFinished(this, [this] { OnMusicComplete(); });
  MusicPlayer = Player;
}

void MusicController::StartMusic() {
  bIsMusicStopped = false;
  // A stop still pending from StopMusic would otherwise cut off the new song.
  if (MusicCancelTimer) MusicCancelTimer->Stop();
  platform::Random::Global().Shuffle(SongOrder);
  CurrentSongIndex = 0;
  PlaySong(CurrentSongIndex);
}

void MusicController::PlaySong(int SongInt) {
  if (SongOrder.empty() || !MusicPlayer) {
    Log::Line("ERROR: MusicController has no songs or no player to play song " + std::to_string(SongInt));
    return;
  }
  const int Count = static_cast<int>(SongOrder.size());
  // The second modulo handles negative numbers: with 4 songs, -1 becomes 3, and 5 becomes 1.
  const int Position = ((SongInt % Count) + Count) % Count;
  const std::string& SongName = AllSongs.at(static_cast<size_t>(SongOrder[static_cast<size_t>(Position)]));
  Log::Line("Playing song: " + SongName);
  PlayingSong = SongName;
  MusicPlayer->AudioPlayer->SetStream(platform::AudioStream::Load(MusicPath + SongName));
  // A looping stream would not come to an end, and OnMusicComplete could not move on.
  MusicPlayer->AudioPlayer->SetLooping(false);
  // The level first: the device must not start the song at the previous song's volume.
  UpdateMusicPlayerVolume();
  MusicPlayer->PlayAudio();
}

void MusicController::SetMusicVolumeFromConfig(double NewVolumeFromConfig) {
  MusicVolumeFromConfig = NewVolumeFromConfig;
  UpdateMusicPlayerVolume();
}

double MusicController::CalculateMusicVolume() const {
  if (MusicVolumeFromConfig == 0.0) return 0.0;
  const auto Found = VolumeMultPerSong.find(PlayingSong);
  // Songs without an entry get factor 1.0. With a configured volume of 0.5, a song factor of 0.165
  // and a global factor of 1.275 the result is about 0.105.
  const double SongMult = Found != VolumeMultPerSong.end() ? Found->second : 1.0;
  return MusicVolumeFromConfig * SongMult * GlobalVolumeMult;
}

void MusicController::UpdateMusicPlayerVolume() {
  if (MusicPlayer) MusicPlayer->SetVolume(platform::LinearToDb(CalculateMusicVolume()));
}

void MusicController::OnMusicComplete() {
  if (bIsMusicStopped) return;
  ++CurrentSongIndex;
  if (CurrentSongIndex >= static_cast<int>(SongOrder.size())) {
    if (!bShouldLoopSongList) return;
    CurrentSongIndex = 0;
  }
  if (!MusicWaitTimer) return;
  // The default bounds of -1.0 draw -1.0, which is raised to 0, so the next song follows without a
  // pause.
  MusicWaitTimer->SetWaitTime(
      std::max(platform::Random::Global().Real(RandomWaitTimeMin, RandomWaitTimeMax), 0.0));
  MusicWaitTimer->Start();
}

void MusicController::MusicWaitTimerFinished() { PlaySong(CurrentSongIndex); }

void MusicController::StopMusic(double FadeOutTime) {
  bIsMusicStopped = true;
  // A song waiting for its turn must be withdrawn too, as MusicWaitTimerFinished does not look at
  // bIsMusicStopped.
  if (MusicWaitTimer) MusicWaitTimer->Stop();
  if (!MusicPlayer || !IsInsideTree()) return;
  // Only a playing song needs the fade; a fade on an idle player would wait for the next song.
  if (MusicPlayer->IsAudioPlaying()) {
    MusicPlayer->AudioPlayer->FadeVolumeDb(GetTree()->Tweens(),
                                           platform::LinearToDb(CalculateMusicVolume() * StopFadeFactor),
                                           FadeOutTime, platform::TweenCurve::Sine, platform::TweenEase::Out);
  }
  if (MusicCancelTimer) {
    // The default fade of 1.0 gives a wait of 1.1 seconds, so the stop comes after the fade has
    // ended.
    MusicCancelTimer->SetWaitTime(std::max(FadeOutTime, 0.0) + CancelAfterFade);
    MusicCancelTimer->Start();
  }
}

void MusicController::CancelMusic() {
  if (MusicPlayer) MusicPlayer->StopMusic();
}
