#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Node.h"
#include "tools/PlaceholderTree/GroundAreas.h"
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
  // a screen); the visible ones laid over another of the same screen that does not; and the
  // close-up pictures that story scenes have opened.
  void LookAtPictures(platform::Node& Root);
  // The areas of a scene just arrived in that stand on its ground with no picture of their own,
  // and the pictures over the ground, the interface's among them.
  void LookAtGround(const Base2D& Scene, int SceneNum, const std::vector<TapArea>& Areas,
                    const platform::Node* Interface);

  TourRecord& Record() { return Gathered; }

 private:
  const TourListener& Listener;
  TourRecord Gathered;
};

// What one arrival showed of a ground, added to what other states and visits showed of it: each
// area once at each of its places (a drop target in one state is one), the scene's pictures over
// it in any state, the interface's pictures of every visit.
void KeepReading(TourRecord& Record, GroundReading Reading);

// Whether a picture drawn in the box Upper after one in the box Lower lies over it: most of Upper
// is within Lower, and Upper is not much smaller (a button on a large panel is not).
bool LiesOver(const platform::Rect2& Upper, const platform::Rect2& Lower);

}  // namespace PlaceholderTree
