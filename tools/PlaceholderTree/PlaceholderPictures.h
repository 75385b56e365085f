#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Text/Font.h"
#include "tools/PlaceholderTree/PictureLabel.h"

// Placeholder pictures: a frame in a colour of its kind's family, holding the picture's own name;
// a sprite sheet keeps its grid and shows each cell's index. Nothing else is drawn: no art.
namespace PlaceholderTree {

enum class PictureKind {
  Background,      // a location's or the home screen's base picture
  LocationObject,  // everything else a location shows: doors, hotspot pictures, states
  CloseUp,         // the pictures of close-ups and puzzles
  Item,            // inventory items
  Interface,       // icons, windows, the logo and the credits
  ShaderData,      // read by a shader, not shown as a picture: plain white
};

struct PictureOrder {
  std::string AssetPath;
  PictureKind Kind = PictureKind::Interface;
  int FrameWidth = 256;
  int FrameHeight = 256;
  int HFrames = 1;
  int VFrames = 1;
  // Laid over the whole screen (a vignette, a light): see-through, so what lies below shows.
  bool bTranslucent = false;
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

struct PixelBox {
  int X, Y, Width, Height;
};

// Colour channels from 0 to 1.
struct Rgb {
  double R, G, B;
};

std::string StemOf(std::string_view AssetPath);

void Fill(platform::Image& Picture, const PixelBox& Area, const Rgb& Colour, uint8_t Alpha = 255);
void Outline(platform::Image& Picture, const PixelBox& Area, int Thickness, const Rgb& Colour);
// The words as large as they fit the box, up to MostSize pixels, centred in it, light on a dark
// shadow; shortened when they do not fit at all.
void DrawWords(platform::Image& Picture, const std::vector<std::string>& Words, const PixelBox& Area, int MostSize,
               const LabelFont& Font);

platform::Image DrawPicture(const PictureOrder& Order, const LabelFont& Font);

}  // namespace PlaceholderTree
