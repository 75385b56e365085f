/*
 * Encodes frames with libtheora and collects the packets as Ogg pages in one string. The order
 * matters: the header packets come first, on pages of their own, then each frame is turned into
 * planes, encoded and written out before the next. The planes are reused from frame to frame and
 * hold either a drawn picture or a flat luma over neutral chroma.
 */
#include "tools/TheoraClip/TheoraClip.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace theora_clip {

namespace {

// Flushing forces out a page even when it is not full, which is what gives each frame its own. The
// page points into the stream's memory, so its bytes are copied before the next call.
void AppendPages(ogg_stream_state& Stream, std::string& Out) {
  ogg_page Page;
  while (ogg_stream_flush(&Stream, &Page) != 0) {
    Out.append(reinterpret_cast<const char*>(Page.header), static_cast<size_t>(Page.header_len));
    Out.append(reinterpret_cast<const char*>(Page.body), static_cast<size_t>(Page.body_len));
  }
}

// Adding a half makes the cast round instead of truncate. The clamp has to come before the cast,
// since converting a double outside the type's range is undefined.
uint8_t Clamped(double Value) { return static_cast<uint8_t>(std::clamp(Value + 0.5, 0.0, 255.0)); }

// BT.601 studio range, as the decoder reads it; chroma is the mean of each 2 x 2 block.
void PictureToPlanes(const platform::Image& Picture, int Width, int Height, std::vector<unsigned char>& Luma,
                     std::vector<unsigned char>& Blue, std::vector<unsigned char>& Red) {
  const auto Channel = [&](int X, int Y, int C) {
    // A picture smaller than the frame is filled up with black to the right and below.
    if (X >= Picture.Width || Y >= Picture.Height) return 0.0;
    return static_cast<double>(Picture.PixelAt(X, Y)[C]);
  };
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      // White gives 16 + 0.859 * 255 = 235.0, stored as 235; black gives 16.
      Luma[static_cast<size_t>(Y * Width + X)] =
          Clamped(16.0 + 0.257 * Channel(X, Y, 0) + 0.504 * Channel(X, Y, 1) + 0.098 * Channel(X, Y, 2));
    }
  }
  const int ChromaWidth = Width / 2;
  for (int Y = 0; Y < Height / 2; ++Y) {
    for (int X = 0; X < ChromaWidth; ++X) {
      double R = 0.0, G = 0.0, B = 0.0;
      for (const auto& [DX, DY] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        R += Channel(2 * X + DX, 2 * Y + DY, 0) / 4.0;
        G += Channel(2 * X + DX, 2 * Y + DY, 1) / 4.0;
        B += Channel(2 * X + DX, 2 * Y + DY, 2) / 4.0;
      }
      // In both chroma rows the three weights sum to zero, so any grey comes out as the neutral
      // 128.
      Blue[static_cast<size_t>(Y * ChromaWidth + X)] = Clamped(128.0 - 0.148 * R - 0.291 * G + 0.439 * B);
      Red[static_cast<size_t>(Y * ChromaWidth + X)] = Clamped(128.0 + 0.439 * R - 0.368 * G - 0.071 * B);
    }
  }
}

}  // namespace

std::string EncodeTheoraClip(int Frames, const TheoraClipShape& Shape) {
  th_info Info;
  th_info_init(&Info);
  Info.frame_width = static_cast<ogg_uint32_t>(Shape.Width);
  Info.frame_height = static_cast<ogg_uint32_t>(Shape.Height);
  Info.pic_width = static_cast<ogg_uint32_t>(Shape.Width);
  Info.pic_height = static_cast<ogg_uint32_t>(Shape.PictureHeight > 0 ? Shape.PictureHeight : Shape.Height);
  Info.fps_numerator = static_cast<ogg_uint32_t>(Shape.Fps);
  Info.fps_denominator = 1;
  Info.pixel_fmt = TH_PF_420;
  Info.quality = Shape.Quality;
  if (Shape.KeyframeGranuleShift > 0) Info.keyframe_granule_shift = Shape.KeyframeGranuleShift;
  th_enc_ctx* Encoder = th_encode_alloc(&Info);
  // The encoder keeps its own copy of the settings, so they are released here, ahead of the early
  // return.
  th_info_clear(&Info);
  if (Encoder == nullptr) return {};
  // The fastest search: these clips are plain pictures, and longer ones are written per run.
  int Fastest = 0;
  // When the query fails, the encoder's default speed stays.
  if (th_encode_ctl(Encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &Fastest, sizeof Fastest) == 0) {
    th_encode_ctl(Encoder, TH_ENCCTL_SET_SPLEVEL, &Fastest, sizeof Fastest);
  }

  ogg_stream_state Stream;
  ogg_stream_init(&Stream, 7);
  std::string Out;
  th_comment Comment;
  th_comment_init(&Comment);
  ogg_packet Packet;
  while (th_encode_flushheader(Encoder, &Comment, &Packet) > 0) ogg_stream_packetin(&Stream, &Packet);
  th_comment_clear(&Comment);
  // Written out before any frame goes in, as the headers may not share a page with picture data.
  AppendPages(Stream, Out);

  const int ChromaWidth = Shape.Width / 2;
  const int ChromaHeight = Shape.Height / 2;
  std::vector<unsigned char> Luma(static_cast<size_t>(Shape.Width * Shape.Height));
  // 128 is chroma without colour; flat clips never touch these planes again.
  std::vector<unsigned char> Blue(static_cast<size_t>(ChromaWidth * ChromaHeight), 128);
  std::vector<unsigned char> Red = Blue;
  for (int Frame = 0; Frame < Frames; ++Frame) {
    if (Shape.FramePicture) {
      PictureToPlanes(Shape.FramePicture(Frame), Shape.Width, Shape.Height, Luma, Blue, Red);
    } else {
      // Clamped so that a luma of 300 becomes 255 rather than wrapping round to 44.
      std::fill(Luma.begin(), Luma.end(), static_cast<unsigned char>(std::clamp(Shape.FrameLuma(Frame), 0, 255)));
    }
    th_ycbcr_buffer Planes = {{Shape.Width, Shape.Height, Shape.Width, Luma.data()},
                              {ChromaWidth, ChromaHeight, ChromaWidth, Blue.data()},
                              {ChromaWidth, ChromaHeight, ChromaWidth, Red.data()}};
    th_encode_ycbcr_in(Encoder, Planes);
    // The flag is set for the last frame only, so that its packet carries the end-of-stream mark.
    while (th_encode_packetout(Encoder, Frame == Frames - 1 ? 1 : 0, &Packet) > 0) {
      ogg_stream_packetin(&Stream, &Packet);
    }
    AppendPages(Stream, Out);
  }
  ogg_stream_clear(&Stream);
  th_encode_free(Encoder);
  return Out;
}

}  // namespace theora_clip
