#pragma once

#include <string_view>
#include <vector>

// How each of the five cinematics plays and how the game goes on after it.
struct CinematicEntry {
  // Share of the cinematic sound level at which the sound track plays.
  double SoundFactor;
  // How long the black cover takes to close over the game when the cinematic starts.
  double CoverFadeTime;
  bool bCanSkip;
  // The scene the game continues in; 0 keeps the scene already current (the opening of a new
  // game, whose stored scene is the first one).
  int NextScene;
  // The end of the game: the scene and the interface are cleared while it plays, and the
  // credits level follows it.
  bool bEndsGame;
};

namespace CinematicTable {

// Null for a name that is not one of the cinematics.
const CinematicEntry* Find(std::string_view CinematicName);
// The five names, in story order.
std::vector<std::string_view> Names();

}  // namespace CinematicTable
