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
// From the car park through the kiosk, the visitor centre, the mailbox, the storm drain and the gift
// shop to the office note, and up the hiking trail to Act 3.
Walkthrough Act2Walkthrough();
// From the viewpoint at the head of the trail to the forest, the last film, the credits and the
// home menu's reset after a finished game, in the two orders the rooms allow: the shed's shelf
// emptied first (the hex key from inside, the crowbar on the water hatch before the washroom's
// pipe), or the washroom's pipe first (the hex key through the shed's window, the crowbar on the
// pipe before the hatch). The first keeps the save folder it starts from, the second starts again
// from it.
Walkthrough Act3ShedShelfFirstWalkthrough();
Walkthrough Act3WashroomPipeFirstWalkthrough();

}  // namespace playthrough
