#pragma once

#include "tests/Playthrough/Playthrough.h"

// The intended route through each act, as a player plays it; each ends at the act's boundary
// with the store checked and the game restarted from its save files.
namespace playthrough {

// From the end of the opening cinematic to the arrival at the ranger station.
Walkthrough Act0Walkthrough();
// From the station's car park through the station, the blackout and the tunnel to the drive away
// in the ranger truck.
Walkthrough Act1Walkthrough();

}  // namespace playthrough
