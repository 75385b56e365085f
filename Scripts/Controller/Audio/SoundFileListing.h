#pragma once

#include <string>
#include <vector>

#include "Platform/Core/AssetTree.h"

// One sound file that a folder listing stands for.
struct SoundFileEntry {
  std::string FileName;   // "sfx_door_carunlock_01.wav", also when the listing held its descriptor
  std::string SoundName;  // everything before the first dot: "sfx_door_carunlock_01"
  std::string Kind;       // the part after the first dot: "wav"
};

// The sound files of a folder listing, in listing order. Hidden names and folders are skipped;
// files ending in "mp3", "wav" or "ogg" are kept, and so are the "<file>.import" descriptors that
// a packaged asset tree lists in place of its sound files, standing for the file they describe.
// A file listed both ways is kept once.
std::vector<SoundFileEntry> GetSoundFilesOfListing(const std::vector<platform::AssetTree::Entry>& Listing);
