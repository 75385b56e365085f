#include "tools/PlaceholderTree/RouteTour.h"

#include <filesystem>
#include <vector>

#include "Platform/Core/SceneTree.h"
#include "tests/Playthrough/Route/Walkthroughs.h"
#include "tools/PlaceholderTree/StandInPictures.h"

namespace PlaceholderTree {

namespace {

// A look at the pictures on screen every tenth of a second of game time: often enough for the
// shortest-lived ones (a combine slot's remove button), rare enough to cost little.
constexpr int FramesBetweenLooks = 6;

}  // namespace

void PlayTheRoute(const std::string& Folder, TourRecorder& Recorder) {
  const StandInPictures Pictures(Folder);
  playthrough::PlayerSetup Setup;
  Setup.DataFolder = Folder + "/data";
  Setup.AssetFolder = Pictures.Folder().string();
  std::error_code Error;
  std::filesystem::create_directories(Setup.DataFolder, Error);
  // The route watches and skips cinematics, so they must play and end.
  playthrough::WriteCinematicClips(Setup.AssetFolder);
  Setup.OnAssetPath = [&](std::string_view AssetPath) {
    Pictures.Provide(AssetPath);
    Recorder.AskedAsset(AssetPath);
  };
  int Frames = 0;
  Setup.OnFrame = [&](platform::SceneTree& Tree) {
    if (++Frames % FramesBetweenLooks == 0) Recorder.LookAtPictures(*Tree.GetRoot());
  };

  playthrough::Player Game(std::move(Setup));
  std::vector<std::string>& Problems = Recorder.Record().Problems;
  if (const std::string Problem = Game.StartNewGame(); !Problem.empty()) {
    Problems.push_back("the route's new game: " + Problem);
    return;
  }
  std::vector<playthrough::RoutePart> Parts = playthrough::IntendedRoute();
  Parts.push_back({"The album", AlbumWalkthrough()});
  for (const playthrough::RoutePart& Part : Parts) {
    if (const std::string Failure = Game.Play(Part.Name, Part.Steps); !Failure.empty()) {
      Problems.push_back(Failure);
      return;
    }
  }
}

}  // namespace PlaceholderTree
