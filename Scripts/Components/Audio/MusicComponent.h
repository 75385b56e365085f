#pragma once

#include <string>

#include "Scripts/Components/Audio/AudioComponent.h"

// The player of a music controller (a plain player named "MusicPlayer").
class MusicComponent : public AudioComponent {
 public:
  explicit MusicComponent(const std::string& NodeID);

  void StopMusic() { StopAudio(); }
};
