#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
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
  // Every picture in the tree below Root, visible or not, at the size its node draws it now; the
  // lowest visible one of each screen that covers the window (tree order is drawing order within
  // a screen); and the visible ones laid over another of the same screen that does not.
  void LookAtPictures(platform::Node& Root);

  TourRecord& Record() { return Gathered; }

 private:
  const TourListener& Listener;
  TourRecord Gathered;
};

// Whether a picture drawn in the box Upper after one in the box Lower lies over it: most of Upper
// is within Lower, and Upper is not much smaller (a button on a large panel is not).
bool LiesOver(const platform::Rect2& Upper, const platform::Rect2& Lower);

}  // namespace PlaceholderTree
