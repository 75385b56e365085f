#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Text/Font.h"
#include "tools/PlaceholderTree/HotspotMarks.h"
#include "tools/PlaceholderTree/PictureLabel.h"

// Placeholder pictures: a frame in a colour of its kind's family, holding the picture's own name;
// a sprite sheet keeps its grid and shows each cell's index. A picture drawn over others lets them
// show through its inside, as the real art shows what lies around its shapes. A scene's ground
// outlines the areas standing on it and writes their IDs, which the real art shows by what it
// draws there. Nothing else is drawn: no art.
namespace PlaceholderTree {

enum class PictureKind {
  Background,      // a location's or the home screen's base picture
  LocationObject,  // everything else a location shows: doors, hotspot pictures, states
  CloseUp,         // the pictures of close-ups and puzzles
  Item,            // inventory items
  Interface,       // icons, windows, the logo and the credits
  ShaderData,      // read by a shader, not shown as a picture: plain white
  ColourTable,     // a shader's colour grading table: the table that leaves colours as they are
};

// How much of what lies beneath a picture shows through it. Its border and its name never let
// anything through, so it reads wherever it lies and however it is tinted.
enum class Opacity {
  Solid,       // a screen's ground: nothing lies beneath
  SeeThrough,  // drawn over something: the layers below show through its inside
  Veil,        // laid over the whole screen (a vignette, a light): faint, its name out of the way
  // A close-up opened over the whole location: see-through as a layer, with a light, broad border
  // and a large name, so it reads at once that it opened, over however dark a location.
  CloseUp,
};

// A colour table's side n: n x n x n colours in n tiles of n x n side by side, red across a tile,
// green down it, blue from tile to tile.
inline constexpr int ColourTableSide = 16;

struct PictureOrder {
  std::string AssetPath;
  PictureKind Kind = PictureKind::Interface;
  int FrameWidth = 256;
  int FrameHeight = 256;
  int HFrames = 1;
  int VFrames = 1;
  Opacity Cover = Opacity::SeeThrough;
  // Drawn over another picture of about its size (an arrow on its button's plate): its name keeps
  // clear of the name of the one beneath.
  bool bLaidOver = false;
  // Drawn taller than the window (the scrolling credits): its name is written once for each
  // window's height, so every part of it shows the name.
  int NameRepeats = 1;
  // A ground's areas, the pictures laid over it, and the boxes (fractions of the ground) where
  // those write their names, which the areas' IDs keep clear of.
  std::vector<HotspotMark> Hotspots{};
  std::vector<PictureOver> PicturesOver{};
  std::vector<platform::Rect2> NamesOver{};
};

// The installed font the names are drawn in, shared by the writing threads one at a time.
class LabelFont {
 public:
  LabelFont();
  bool IsLoaded() const { return Typeface != nullptr; }
  TextMeasure Measure() const;
  // Coverage of the line in the alpha of `Target`, its top-left corner at (X, Y).
  void Rasterise(std::string_view Line, int PixelSize, platform::Image& Target, int X, int Y) const;

 private:
  std::shared_ptr<platform::Font> Typeface;
  mutable std::mutex Lock;
};

// The smallest letters a label is written in.
inline constexpr int LeastLabelSize = 9;

// Colour channels from 0 to 1.
struct Rgb {
  double R, G, B;
};

std::string StemOf(std::string_view AssetPath);

void Fill(platform::Image& Picture, const PixelBox& Area, const Rgb& Colour, uint8_t Alpha = 255);
void Outline(platform::Image& Picture, const PixelBox& Area, int Thickness, const Rgb& Colour);
// The fitted lines centred in the box, in the colour on a dark shadow. Answers the box that the
// letters and their shadow cover.
PixelBox DrawLines(platform::Image& Picture, const LabelLayout& Layout, const PixelBox& Area, const Rgb& Colour,
                   const LabelFont& Font);
// The words as large as they fit the box, up to MostSize pixels, centred in it, light on a dark
// shadow; shortened when they do not fit at all.
PixelBox DrawWords(platform::Image& Picture, const std::vector<std::string>& Words, const PixelBox& Area, int MostSize,
                   const LabelFont& Font);

platform::Image DrawPicture(const PictureOrder& Order, const LabelFont& Font);
// Where the picture writes its name, in fractions of one frame: the boxes its letters and their
// shadow cover, as DrawPicture draws them.
std::vector<platform::Rect2> NameBoxesOf(const PictureOrder& Order, const LabelFont& Font);

}  // namespace PlaceholderTree
