/*
 * Gives the shared audio component base a plain, non-positional player for music.
 */
#include "Scripts/Components/Audio/MusicComponent.h"

MusicComponent::MusicComponent(const std::string& NodeID) : AudioComponent("MusicComponent_" + NodeID) {
  AudioPlayer = std::make_unique<platform::AudioPlayer>("MusicPlayer");
}
