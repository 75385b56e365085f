/*
 * Encodes a short Theora video in memory and returns it as the bytes of an Ogg file. Packets pass
 * from the encoder into an Ogg stream, and AppendPages moves them from there to the output string,
 * first for the headers and then after each frame. The headers must be flushed before the first
 * frame goes in, so that no video data shares a page with them.
 */
#include "tests/VideoSupport/TheoraClip.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <vector>

namespace test_video {

namespace {

// Flushing forces out a page even when it is far from full, and returns 0 once no packet is
// waiting. The page points into the stream's own memory, so its bytes are copied before the next
// call.
void AppendPages(ogg_stream_state& Stream, std::string& Out) {
  ogg_page Page;
  while (ogg_stream_flush(&Stream, &Page) != 0) {
    Out.append(reinterpret_cast<const char*>(Page.header), static_cast<size_t>(Page.header_len));
    Out.append(reinterpret_cast<const char*>(Page.body), static_cast<size_t>(Page.body_len));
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
  th_info_clear(&Info);
  // Theora needs frame sides that are multiples of 16; a width of 20, for example, ends here with
  // an empty string.
  if (Encoder == nullptr) return {};

  ogg_stream_state Stream;
  ogg_stream_init(&Stream, 7);
  std::string Out;
  th_comment Comment;
  th_comment_init(&Comment);
  ogg_packet Packet;
  while (th_encode_flushheader(Encoder, &Comment, &Packet) > 0) ogg_stream_packetin(&Stream, &Packet);
  th_comment_clear(&Comment);
  AppendPages(Stream, Out);

  const int ChromaWidth = Shape.Width / 2;
  const int ChromaHeight = Shape.Height / 2;
  std::vector<unsigned char> Luma(static_cast<size_t>(Shape.Width * Shape.Height));
  // 128 is neutral chroma, so without FramePixel these planes stay untouched and the picture is
  // grey.
  std::vector<unsigned char> Cb(static_cast<size_t>(ChromaWidth * ChromaHeight), 128);
  std::vector<unsigned char> Cr = Cb;
  const auto Byte = [](int Value) { return static_cast<unsigned char>(std::clamp(Value, 0, 255)); };
  for (int Frame = 0; Frame < Frames; ++Frame) {
    if (Shape.FramePixel) {
      for (int Y = 0; Y < Shape.Height; ++Y) {
        for (int X = 0; X < Shape.Width; ++X) {
          const std::array<int, 3> Pixel = Shape.FramePixel(Frame, X, Y);
          Luma[static_cast<size_t>(Y * Shape.Width + X)] = Byte(Pixel[0]);
          if (X % 2 == 0 && Y % 2 == 0) {
            // Chroma planes have half the width and height: in a frame 16 wide, the pixel at X 6,
            // Y 4 lands at 2 * 8 + 3 = 19.
            const auto At = static_cast<size_t>(Y / 2 * ChromaWidth + X / 2);
            Cb[At] = Byte(Pixel[1]);
            Cr[At] = Byte(Pixel[2]);
          }
        }
      }
    } else {
      std::fill(Luma.begin(), Luma.end(), Byte(Shape.FrameLuma(Frame)));
    }
    th_ycbcr_buffer Planes = {{Shape.Width, Shape.Height, Shape.Width, Luma.data()},
                              {ChromaWidth, ChromaHeight, ChromaWidth, Cb.data()},
                              {ChromaWidth, ChromaHeight, ChromaWidth, Cr.data()}};
    th_encode_ycbcr_in(Encoder, Planes);
    // The flag on the last frame makes the encoder mark its packet as the end of the stream.
    while (th_encode_packetout(Encoder, Frame == Frames - 1 ? 1 : 0, &Packet) > 0) {
      ogg_stream_packetin(&Stream, &Packet);
    }
    AppendPages(Stream, Out);
  }
  ogg_stream_clear(&Stream);
  th_encode_free(Encoder);
  return Out;
}

}  // namespace test_video
