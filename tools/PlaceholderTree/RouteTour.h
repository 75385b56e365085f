#pragma once

#include <string>

#include "tests/Playthrough/Route/Playthrough.h"
#include "tools/PlaceholderTree/TourRecorder.h"

// The second part of the tour: the play-through's intended route played by input, then what the
// route leaves unseen of the album, on stand-in pictures. The recorder hears every asset path the
// game asks for on the way and is shown the pictures on screen; where the play stops, the record
// says why in its Problems.
namespace PlaceholderTree {

// Folder holds the play's user data and its asset tree; the caller removes it.
void PlayTheRoute(const std::string& Folder, TourRecorder& Recorder);

// The album as the route leaves it unseen, from the save folder the route keeps at the start of
// Act 3: a photo taken, every page filled with it in each of the camera's frames and ways of
// holding it, the pages turned, a photo lifted into its close-up and zoomed.
playthrough::Walkthrough AlbumWalkthrough();

}  // namespace PlaceholderTree
