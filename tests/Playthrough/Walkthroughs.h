#pragma once

#include "tests/Playthrough/Playthrough.h"

// The intended route through each act, as a player plays it; each ends at the act's boundary
// with the store checked and the game restarted from its save files.
namespace playthrough {

// From the end of the opening cinematic to the arrival at the ranger station.
Walkthrough Act0Walkthrough();

}  // namespace playthrough
