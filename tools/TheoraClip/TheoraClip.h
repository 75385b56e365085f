#pragma once

#include <functional>
#include <string>

#include "Platform/Display/Image/Image.h"

namespace theora_clip {

// What a clip looks like: flat grey frames whose luma FrameLuma gives, or, when FramePicture is
// set, the pictures it draws (Width x Height, straight RGBA).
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
  std::function<platform::Image(int Frame)> FramePicture = nullptr;
};

// An Ogg Theora file in memory, a page per frame as muxers interleaving sound write them; empty
// when the encoder refuses the shape. Width and Height are multiples of 16 for the encoder.
std::string EncodeTheoraClip(int Frames, const TheoraClipShape& Shape = {});

}  // namespace theora_clip
