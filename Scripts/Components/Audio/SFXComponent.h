#pragma once

#include <string>

#include "Scripts/Components/Audio/AudioComponent.h"

// A plain sound-effect player of the sound controller (named "SFXPlayer").
class SFXComponent : public AudioComponent {
 public:
  SFXComponent(const std::string& NodeID, const std::string& PassedComponentID);
};
