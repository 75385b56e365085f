#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "tools/PlaceholderTree/HotspotMarks.h"

// Plays the game headless and records what it asks for: every asset path, every sound name, and
// the size each picture is drawn at. The tour visits every scene under every developer preset,
// tapping each hotspot (and coming back after one that leads away), and shows every hint picture;
// then it plays the play-through's intended route by input, and the album. On arriving in a scene
// it also records the tap and drop areas standing on its ground, and which of them lead away. It
// runs on trees of stand-in pictures made as the game asks for them, so the layout places every
// picture as it would with the real tree; sounds, fonts and (but for the route's clips) videos
// stay missing, so the game takes the same path on every run.
namespace PlaceholderTree {

// How the game draws a picture: the largest size seen on a 1920 x 1080 window, in pixels of one
// frame of its grid (a sprite sheet is cut into HFrames x VFrames frames).
struct PictureUse {
  double FrameWidth = 0.0;
  double FrameHeight = 0.0;
  int HFrames = 1;
  int VFrames = 1;
};

enum class SceneKind { Location, CloseUp };

// A tap or drop area standing on a scene's ground picture with no picture of its own, as the
// tour found it on arriving in the scene.
struct GroundArea {
  std::string ID;
  int Scene = 0;
  bool bItemTarget = false;
  // A rectangle's corners, a polygon's or a circle's vertices, in fractions of the picture.
  std::vector<platform::Vec2> Outline;
};

struct TourRecord {
  std::set<std::string> AssetPaths;
  std::set<std::string> SoundNames;
  // Only the pictures seen drawn; the others were loaded but never shown.
  std::map<std::string, PictureUse> DrawnPictures;
  // The pictures seen as the lowest of a screen's pictures covering the whole window: a screen's
  // ground, where the others that cover it are layers over it.
  std::set<std::string> GroundPictures;
  // The pictures seen laid over most of another of about their size on the same screen (an arrow
  // on its button's plate, a page on its shadow): their names must go where the one beneath does
  // not put its own.
  std::set<std::string> LaidOverPictures;
  std::map<int, SceneKind> SceneKinds;
  // The areas on each location's and close-up's ground picture in every state the tour met,
  // each ID at each place once.
  std::map<std::string, std::vector<GroundArea>> GroundAreas;
  // The boxes of the pictures laid over each of those grounds (fractions of the ground), which
  // write their names there: the scene's in any state, the interface's in every visit (its
  // windows come and go, its icon bar and inventory stay).
  std::map<std::string, std::vector<PictureOver>> PicturesOverGround;
  std::map<std::string, std::vector<PictureOver>> InterfaceOverGround;
  // The areas of each scene that a tap of the tour reached, and those whose tap showed another
  // scene.
  std::map<int, std::set<std::string>> ReachedAreas;
  std::map<int, std::set<std::string>> ExitsOfScene;
  // The pictures a location opens over the whole screen as its close-up (a newspaper to read).
  std::set<std::string> CloseUpPictures;
  // Where a part of the tour could not go on, in words: what it would have shown is missing.
  std::vector<std::string> Problems;
};

// Told the first time the game asks for an asset path or a sound name, while the tour goes on,
// so that files which need nothing more from the tour can be written meanwhile.
struct TourListener {
  std::function<void(const std::string& AssetPath)> OnAssetPath;
  std::function<void(const std::string& SoundName)> OnSoundName;
};

inline constexpr int TourWindowWidth = 1920;
inline constexpr int TourWindowHeight = 1080;
// A picture drawn over at least this share of the window's width and height covers the window.
inline constexpr double CoversWindowShare = 0.9;

// WorkFolder holds the tour's user data and its stand-in tree; the caller removes it.
TourRecord TourTheGame(const std::string& WorkFolder, const TourListener& Listener = {});

}  // namespace PlaceholderTree
