/*
 * Grabs the X root window into an RGBA image and measures such images: the commonest fill, the
 * blend of stacked fills, the share of a box that shows a colour or has changed, and the boxes of
 * drawn outlines. The two share measurements cut the caller's box down to the picture and then
 * count through one template, so no pixel outside the picture is read. Colour matching goes
 * through one per-channel test that ignores alpha. No state is kept between calls, and a
 * screenshot opens and closes its own display connection.
 */
#include "tools/NewcomerCheck/ScreenPictures.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "tools/PlaceholderTree/HotspotMarks.h"

namespace NewcomerCheck {

namespace {

// A mask's lowest set bit, so that any visual's channel layout reads right.
int ShiftOf(unsigned long Mask) {
  // A mask of 0xFF00 is shifted eight times and gives 8. A zero mask has no set bit to stop at, so
  // it is tested for first and gives 0.
  int Shift = 0;
  while (Mask != 0 && (Mask & 1UL) == 0) {
    Mask >>= 1;
    ++Shift;
  }
  return Shift;
}

// A box wholly outside the picture comes back with Left at or past Right, or Top at or past
// Bottom, and ShareOf then visits no pixel of it.
ScreenBox Clamped(const ScreenBox& Box, const platform::Image& Picture) {
  return {std::max(Box.Left, 0), std::max(Box.Top, 0), std::min(Box.Right, Picture.Width),
          std::min(Box.Bottom, Picture.Height)};
}

// Pixels of another colour a line may lose and still join up: a speck of dust over it.
constexpr int BridgedGap = 8;
// The band along each side of a box where that side's line lies, and how much of its length the
// line must cover.
constexpr int SideBand = 6;
// On a side 100 pixels long, at least 80 places must hold a pixel of the line.
constexpr double DrawnSideShare = 0.8;
// The most of the box's inside, its side bands left out, that may have the colour.
constexpr double MostFilledShare = 0.2;

// The bytes are widened to int before the subtraction, so a negative difference reaches abs
// intact. A difference equal to Tolerance still matches.
bool IsColour(const platform::Image& Shot, int X, int Y, const Colour& Wanted, int Tolerance) {
  const uint8_t* Pixel = Shot.PixelAt(X, Y);
  for (int Channel = 0; Channel < 3; ++Channel) {
    if (std::abs(Pixel[Channel] - Wanted[static_cast<size_t>(Channel)]) > Tolerance) return false;
  }
  return true;
}

// Whether each side of the pixels' box is drawn along most of its length, and little within.
bool IsClosedOutline(const std::vector<std::pair<int, int>>& Pixels, const ScreenBox& Box, int LeastSide) {
  const int Width = Box.Right - Box.Left, Height = Box.Bottom - Box.Top;
  if (Width < LeastSide || Height < LeastSide) return false;
  // One flag per column for top and bottom and one per row for left and right, so a line several
  // pixels thick counts once at each place along its length.
  std::vector<bool> Top(Width), Bottom(Width), Left(Height), Right(Height);
  long Within = 0;
  for (const auto& [X, Y] : Pixels) {
    if (Y < Box.Top + SideBand) Top[X - Box.Left] = true;
    if (Y >= Box.Bottom - SideBand) Bottom[X - Box.Left] = true;
    if (X < Box.Left + SideBand) Left[Y - Box.Top] = true;
    if (X >= Box.Right - SideBand) Right[Y - Box.Top] = true;
    const bool bNearASide =
        X < Box.Left + SideBand || X >= Box.Right - SideBand || Y < Box.Top + SideBand || Y >= Box.Bottom - SideBand;
    // In a box of 112 by 62 the inside is 100 by 50, so more than 1000 pixels of the colour there
    // rule it out.
    if (!bNearASide) ++Within;
  }
  // A patch filled with the colour is no outline.
  if (Within >
      MostFilledShare * static_cast<double>(Width - 2 * SideBand) * static_cast<double>(Height - 2 * SideBand)) {
    return false;
  }
  const auto Drawn = [](const std::vector<bool>& Side) {
    return std::count(Side.begin(), Side.end(), true) >= DrawnSideShare * static_cast<double>(Side.size());
  };
  return Drawn(Top) && Drawn(Bottom) && Drawn(Left) && Drawn(Right);
}

template <class CountPixel>
double ShareOf(const ScreenBox& Box, CountPixel&& Counts) {
  long Total = 0, Counted = 0;
  for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
    for (int X = Box.Left; X < Box.Right; ++X) {
      ++Total;
      if (Counts(X, Y)) ++Counted;
    }
  }
  // An empty box gives 0 instead of dividing by zero.
  return Total > 0 ? static_cast<double>(Counted) / static_cast<double>(Total) : 0.0;
}

}  // namespace

// Gives nullopt when the library or one of its functions is missing, the display does not open, or
// no image comes back; whatever was opened by then is still closed.
std::optional<platform::Image> ScreenshotOfDisplay() {
  void* X11 = dlopen("libX11.so.6", RTLD_NOW);
  if (X11 == nullptr) return std::nullopt;
  using OpenDisplay = Display* (*)(const char*);
  using CloseDisplay = int (*)(Display*);
  using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  auto Open = reinterpret_cast<OpenDisplay>(dlsym(X11, "XOpenDisplay"));
  auto Close = reinterpret_cast<CloseDisplay>(dlsym(X11, "XCloseDisplay"));
  auto Get = reinterpret_cast<GetImage>(dlsym(X11, "XGetImage"));
  auto Geometry = reinterpret_cast<GetGeometry>(dlsym(X11, "XGetGeometry"));
  std::optional<platform::Image> Shot;
  Display* Screen = Open != nullptr && Close != nullptr && Get != nullptr && Geometry != nullptr ? Open(nullptr) : nullptr;
  if (Screen != nullptr) {
    const Window Root = DefaultRootWindow(Screen);
    Window Parent;
    int X = 0, Y = 0;
    unsigned Width = 0, Height = 0, Border = 0, Depth = 0;
    if (Geometry(Screen, Root, &Parent, &X, &Y, &Width, &Height, &Border, &Depth) != 0) {
      if (XImage* Picture = Get(Screen, Root, 0, 0, Width, Height, AllPlanes, ZPixmap)) {
        Shot = platform::Image(static_cast<int>(Width), static_cast<int>(Height));
        // The masks tell where each channel sits: a red mask of 0xFF0000 gives a shift of 16, and
        // pixel 0x336699 then yields red 0x33.
        const int Red = ShiftOf(Picture->red_mask), Green = ShiftOf(Picture->green_mask),
                  Blue = ShiftOf(Picture->blue_mask);
        for (int Row = 0; Row < Shot->Height; ++Row) {
          for (int Column = 0; Column < Shot->Width; ++Column) {
            // XGetPixel and XDestroyImage are macros that call through the image's own function
            // pointers, so they need no dlsym lookup.
            const unsigned long Pixel = XGetPixel(Picture, Column, Row);
            uint8_t* Out = Shot->PixelAt(Column, Row);
            Out[0] = static_cast<uint8_t>((Pixel & Picture->red_mask) >> Red);
            Out[1] = static_cast<uint8_t>((Pixel & Picture->green_mask) >> Green);
            Out[2] = static_cast<uint8_t>((Pixel & Picture->blue_mask) >> Blue);
            Out[3] = 255;
          }
        }
        XDestroyImage(Picture);
      }
    }
    Close(Screen);
  }
  // Released last, because destroying the image and closing the display both run code inside the
  // library.
  dlclose(X11);
  return Shot;
}

// Counts exact RGBA values, so shades one step apart are separate entries. On a tie the lowest
// value in R, G, B, A order wins, since the map is sorted and max_element keeps the first.
Fill MostCommonFill(const platform::Image& Picture) {
  std::map<std::array<uint8_t, 4>, long> Counts;
  for (int Y = 0; Y < Picture.Height; ++Y) {
    for (int X = 0; X < Picture.Width; ++X) {
      const uint8_t* Pixel = Picture.PixelAt(X, Y);
      ++Counts[{Pixel[0], Pixel[1], Pixel[2], Pixel[3]}];
    }
  }
  const auto Most = std::max_element(Counts.begin(), Counts.end(),
                                     [](const auto& A, const auto& B) { return A.second < B.second; });
  // A picture without pixels gives the default Fill, black at alpha 255.
  if (Most == Counts.end()) return {};
  const auto& [R, G, B, A] = Most->first;
  return {{R, G, B}, A};
}

Colour StackedColour(const std::vector<Fill>& Fills) {
  std::array<double, 3> Shown{0.0, 0.0, 0.0};
  for (const Fill& Each : Fills) {
    const double Share = Each.Alpha / 255.0;
    for (size_t Channel = 0; Channel < 3; ++Channel) {
      // A channel of 255 at alpha 51 over black shows 255 * 0.2 = 51; a 0 at alpha 51 on top
      // leaves 51 * 0.8 = 40.8, which becomes 41. Rounding waits until the last fill, so errors do
      // not add up.
      Shown[Channel] = Each.Rgb[Channel] * Share + Shown[Channel] * (1.0 - Share);
    }
  }
  Colour Result{};
  for (size_t Channel = 0; Channel < 3; ++Channel) {
    Result[Channel] = static_cast<uint8_t>(std::lround(std::clamp(Shown[Channel], 0.0, 255.0)));
  }
  return Result;
}

double ShareOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance, const ScreenBox& Box) {
  return ShareOf(Clamped(Box, Shot), [&](int X, int Y) { return IsColour(Shot, X, Y, Wanted, Tolerance); });
}

double ShareChanged(const platform::Image& Before, const platform::Image& After, int Tolerance, const ScreenBox& Box) {
  // Pictures of different sizes cannot be matched pixel by pixel and count as wholly changed,
  // whatever the box.
  if (Before.Width != After.Width || Before.Height != After.Height) return 1.0;
  return ShareOf(Clamped(Box, Before), [&](int X, int Y) {
    const uint8_t* Old = Before.PixelAt(X, Y);
    const uint8_t* New = After.PixelAt(X, Y);
    for (int Channel = 0; Channel < 3; ++Channel) {
      if (std::abs(Old[Channel] - New[Channel]) > Tolerance) return true;
    }
    return false;
  });
}

ScreenBox WholeOf(const platform::Image& Picture) { return {0, 0, Picture.Width, Picture.Height}; }

// Marks the pixels of the colour, then floods out from each one not yet claimed to gather its
// whole run. The scan goes row by row, so boxes come out in the order of their runs' topmost, then
// leftmost, pixels.
std::vector<ScreenBox> OutlinesOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance) {
  const int Width = Shot.Width, Height = Shot.Height;
  // Holds 1 for a pixel of the colour that no run has claimed yet.
  std::vector<uint8_t> Left(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0);
  const auto At = [Width](int X, int Y) {
    return static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X);
  };
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) Left[At(X, Y)] = IsColour(Shot, X, Y, Wanted, Tolerance) ? 1 : 0;
  }
  std::vector<ScreenBox> Outlines;
  std::vector<std::pair<int, int>> Pixels;
  for (int StartY = 0; StartY < Height; ++StartY) {
    for (int StartX = 0; StartX < Width; ++StartX) {
      if (Left[At(StartX, StartY)] == 0) continue;
      // Every pixel of the colour joined to this one.
      Pixels.assign(1, {StartX, StartY});
      Left[At(StartX, StartY)] = 0;
      ScreenBox Box{StartX, StartY, StartX + 1, StartY + 1};
      // Pixels is both the queue and the finished run: it grows while Next walks it, and the loop
      // ends when nothing unclaimed is within reach.
      for (size_t Next = 0; Next < Pixels.size(); ++Next) {
        // Copied, not bound by reference, because emplace_back below can move the vector's
        // storage.
        const auto [X, Y] = Pixels[Next];
        Box = {std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1), std::max(Box.Bottom, Y + 1)};
        // The reach is 1 + 8 = 9 pixels each way, so columns 10 and 19, with eight others between
        // them, still join.
        for (int NearY = std::max(0, Y - 1 - BridgedGap); NearY <= std::min(Height - 1, Y + 1 + BridgedGap); ++NearY) {
          for (int NearX = std::max(0, X - 1 - BridgedGap); NearX <= std::min(Width - 1, X + 1 + BridgedGap); ++NearX) {
            if (Left[At(NearX, NearY)] == 0) continue;
            // Cleared on being queued, not on being visited, so no pixel enters the run twice.
            Left[At(NearX, NearY)] = 0;
            Pixels.emplace_back(NearX, NearY);
          }
        }
      }
      // An outline is larger than a label's letters: an "o" draws a closed ring too.
      if (IsClosedOutline(Pixels, Box, Height / PlaceholderTree::PictureHeightsPerLabel)) Outlines.push_back(Box);
    }
  }
  return Outlines;
}

}  // namespace NewcomerCheck
