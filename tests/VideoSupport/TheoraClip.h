#pragma once

#include <array>
#include <functional>
#include <string>

namespace test_video {

// What a test clip looks like: flat grey frames, each frame's luma given by FrameLuma.
struct TheoraClipShape {
  int Width = 16;
  int Height = 16;
  // The visible part; 0 shows the whole frame.
  int PictureHeight = 0;
  int Fps = 10;
  int Quality = 32;
  // 0 keeps the encoder's own keyframe spacing.
  int KeyframeGranuleShift = 0;
  std::function<int(int Frame)> FrameLuma = [](int) { return 90; };
  // When set, each pixel's own luma, Cb and Cr instead of the flat grey (chroma taken at the top
  // left pixel of each 2 x 2 block).
  std::function<std::array<int, 3>(int Frame, int X, int Y)> FramePixel = nullptr;
};

// A small Ogg Theora file in memory, a page per frame as muxers interleaving sound write them;
// empty when the encoder refuses the shape.
std::string EncodeTheoraClip(int Frames, const TheoraClipShape& Shape = {});

}  // namespace test_video
