#pragma once

#include "Scripts/Controller/Audio/MusicController.h"

// The four in-game songs in a shuffled order, over and over, with 30 to 60 seconds of silence
// after each.
class InGameMusicController : public MusicController {
 public:
  InGameMusicController();
};
