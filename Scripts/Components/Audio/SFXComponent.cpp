/*
 * Gives the shared audio component base a plain player and the caller's component ID.
 */
#include "Scripts/Components/Audio/SFXComponent.h"

SFXComponent::SFXComponent(const std::string& NodeID, const std::string& PassedComponentID)
    : AudioComponent("SFXComponent_" + NodeID) {
  AudioPlayer = std::make_unique<platform::AudioPlayer>("SFXPlayer");
  SetComponentName(PassedComponentID);
}
