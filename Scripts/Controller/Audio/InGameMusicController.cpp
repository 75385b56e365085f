/*
 * Fills in the settings that MusicController works from, the song list being needed before Ready
 * sizes the play order from it.
 */
#include "Scripts/Controller/Audio/InGameMusicController.h"

InGameMusicController::InGameMusicController() : MusicController("InGameMusicController") {
  AllSongs = {"TZ_ch1_ingamesong1.mp3", "TZ_ch1_ingamesong2.mp3", "TZ_ch1_ingamesong3.mp3",
              "TZ_ch1_ingamesong4.mp3"};
  // Keys must match the names in AllSongs exactly; a song without a match plays at factor 1.0.
  VolumeMultPerSong = {{"TZ_ch1_ingamesong1.mp3", 0.165},
                       {"TZ_ch1_ingamesong2.mp3", 0.21},
                       {"TZ_ch1_ingamesong3.mp3", 0.23},
                       {"TZ_ch1_ingamesong4.mp3", 0.21}};
  GlobalVolumeMult = 1.275;
  bShouldLoopSongList = true;
  RandomWaitTimeMin = 30.0;
  RandomWaitTimeMax = 60.0;
}
