#pragma once

#include "Scripts/Controller/Audio/MusicController.h"

// The home screen's one song, played once.
class HomeScreenMusicController : public MusicController {
 public:
  HomeScreenMusicController();
};
