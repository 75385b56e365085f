#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Node.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"

// What the parts of a tour learn, gathered in one record: the tour of every scene and the play of
// the intended route tell it each asset path and sound name the game asks for, and show it the
// pictures on screen.
namespace PlaceholderTree {

class TourRecorder {
 public:
  explicit TourRecorder(const TourListener& Listener) : Listener(Listener) {}

  // The listener hears each path and name the first time.
  void AskedAsset(std::string_view AssetPath);
  void AskedSound(const std::string& SoundName);
  // Every picture in the tree below Root, visible or not, at the size its node draws it now; and
  // the lowest visible one of each screen that covers the window (tree order is drawing order
  // within a screen).
  void LookAtPictures(platform::Node& Root);

  TourRecord& Record() { return Gathered; }

 private:
  const TourListener& Listener;
  TourRecord Gathered;
};

}  // namespace PlaceholderTree
