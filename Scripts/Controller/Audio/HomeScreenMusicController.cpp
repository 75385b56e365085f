/*
 * Sets the music controller up with a single song, that song's volume factor, an overall factor
 * and no looping.
 */
#include "Scripts/Controller/Audio/HomeScreenMusicController.h"

HomeScreenMusicController::HomeScreenMusicController() : MusicController("HomeScreenMusicController") {
  AllSongs = {"TZ_ch1_homescreensong.mp3"};
  VolumeMultPerSong = {{"TZ_ch1_homescreensong.mp3", 0.125}};
  GlobalVolumeMult = 1.25;
  bShouldLoopSongList = false;
}
