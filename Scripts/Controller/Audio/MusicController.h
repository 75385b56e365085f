#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/Timer.h"
#include "Scripts/Controller/Audio/BaseController.h"

class MusicComponent;

// Plays a level's song list through one music player: a shuffled order, each song at its own
// factor times a global factor times the configured music volume, random pauses between songs,
// and a stop that fades out. The subclasses only fill in the list and its settings.
class MusicController : public BaseController {
 public:
  static constexpr double StopFadeFactor = 0.05;   // a stop fades to 26 dB below the song
  static constexpr double CancelAfterFade = 0.1;   // the player stops this long after the fade

  explicit MusicController(std::string NodeName = "MusicController");

  // A fresh shuffle, then the first song of it at once.
  void StartMusic();
  // The song at that position of the order (modulo its length).
  void PlaySong(int SongInt = 0);
  // Stores the configured volume and applies it at once to the playing song.
  void SetMusicVolumeFromConfig(double NewVolumeFromConfig = 0.5);
  double CalculateMusicVolume() const;
  void UpdateMusicPlayerVolume();
  void OnMusicComplete();
  void MusicWaitTimerFinished();
  // Fades the song down and stops it FadeOutTime + 0.1 seconds later; no song follows by itself
  // until the next StartMusic.
  void StopMusic(double FadeOutTime = 1.0);
  void CancelMusic();

  bool IsMusicStopped() const { return bIsMusicStopped; }

  std::vector<std::string> AllSongs;
  std::map<std::string, double> VolumeMultPerSong;
  double GlobalVolumeMult = 1.25;
  std::vector<int> SongOrder;
  int CurrentSongIndex = 0;
  std::string PlayingSong;
  double MusicVolumeFromConfig = 0.5;
  double RandomWaitTimeMin = -1.0;
  double RandomWaitTimeMax = -1.0;
  bool bShouldLoopSongList = true;
  std::string MusicPath = "Audio/Music/";
  platform::Ref<MusicComponent> MusicPlayer;
  platform::Ref<platform::Timer> MusicWaitTimer;
  // The delayed stop of StopMusic; StartMusic withdraws it.
  platform::Ref<platform::Timer> MusicCancelTimer;

 protected:
  void Ready() override;

 private:
  // Set by StopMusic, cleared by StartMusic: a song that ends during the fade brings no other.
  bool bIsMusicStopped = false;
};
