#include "tools/NewcomerCheck/ScreenPictures.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace NewcomerCheck {

namespace {

// A mask's lowest set bit, so that any visual's channel layout reads right.
int ShiftOf(unsigned long Mask) {
  int Shift = 0;
  while (Mask != 0 && (Mask & 1UL) == 0) {
    Mask >>= 1;
    ++Shift;
  }
  return Shift;
}

ScreenBox Clamped(const ScreenBox& Box, const platform::Image& Picture) {
  return {std::max(Box.Left, 0), std::max(Box.Top, 0), std::min(Box.Right, Picture.Width),
          std::min(Box.Bottom, Picture.Height)};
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
  return Total > 0 ? static_cast<double>(Counted) / static_cast<double>(Total) : 0.0;
}

}  // namespace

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
        const int Red = ShiftOf(Picture->red_mask), Green = ShiftOf(Picture->green_mask),
                  Blue = ShiftOf(Picture->blue_mask);
        for (int Row = 0; Row < Shot->Height; ++Row) {
          for (int Column = 0; Column < Shot->Width; ++Column) {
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
  dlclose(X11);
  return Shot;
}

Colour MostCommonColour(const platform::Image& Picture) {
  std::map<Colour, long> Counts;
  for (int Y = 0; Y < Picture.Height; ++Y) {
    for (int X = 0; X < Picture.Width; ++X) {
      const uint8_t* Pixel = Picture.PixelAt(X, Y);
      ++Counts[{Pixel[0], Pixel[1], Pixel[2]}];
    }
  }
  const auto Most = std::max_element(Counts.begin(), Counts.end(),
                                     [](const auto& A, const auto& B) { return A.second < B.second; });
  return Most == Counts.end() ? Colour{} : Most->first;
}

double ShareOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance, const ScreenBox& Box) {
  return ShareOf(Clamped(Box, Shot), [&](int X, int Y) {
    const uint8_t* Pixel = Shot.PixelAt(X, Y);
    for (int Channel = 0; Channel < 3; ++Channel) {
      if (std::abs(Pixel[Channel] - Wanted[static_cast<size_t>(Channel)]) > Tolerance) return false;
    }
    return true;
  });
}

double ShareChanged(const platform::Image& Before, const platform::Image& After, int Tolerance, const ScreenBox& Box) {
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

}  // namespace NewcomerCheck
