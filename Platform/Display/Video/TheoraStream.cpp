#include "Platform/Display/Video/TheoraStream.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>

namespace platform {

namespace {

constexpr size_t FeedChunk = 64 * 1024;

uint64_t NextFrameSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

struct TheoraStream::State {
  std::shared_ptr<const std::string> Bytes;
  size_t Fed = 0;
  ogg_sync_state Sync{};
  ogg_stream_state Stream{};
  bool bStreamChosen = false;
  th_info Info{};
  th_comment Comment{};
  th_setup_info* Setup = nullptr;
  th_dec_ctx* Decoder = nullptr;
  ogg_packet Packet{};
  std::deque<std::vector<unsigned char>> Ahead;  // data packets read but not decoded, in order

  State() {
    ogg_sync_init(&Sync);
    th_info_init(&Info);
    th_comment_init(&Comment);
  }
  ~State() {
    if (Decoder != nullptr) th_decode_free(Decoder);
    if (Setup != nullptr) th_setup_free(Setup);
    th_comment_clear(&Comment);
    th_info_clear(&Info);
    if (bStreamChosen) ogg_stream_clear(&Stream);
    ogg_sync_clear(&Sync);
  }

  // Hands the sync layer more of the file; false when it is all in.
  bool Feed() {
    if (Fed >= Bytes->size()) return false;
    const size_t size = std::min(FeedChunk, Bytes->size() - Fed);
    char* buffer = ogg_sync_buffer(&Sync, static_cast<long>(size));
    if (buffer == nullptr) return false;
    std::memcpy(buffer, Bytes->data() + Fed, size);
    ogg_sync_wrote(&Sync, static_cast<long>(size));
    Fed += size;
    return true;
  }
};

TheoraStream::TheoraStream(std::unique_ptr<State> state) : Data(std::move(state)) {}

TheoraStream::~TheoraStream() = default;

// Reads pages up to the first one that begins a Theora stream; the pages of other streams
// (sound, text) are dropped. Its first header is read into the stream information.
bool TheoraStream::ChooseStream() {
  State& s = *Data;
  for (;;) {
    ogg_page page;
    const int pageResult = ogg_sync_pageout(&s.Sync, &page);
    if (pageResult == 0) {
      if (!s.Feed()) return false;
      continue;
    }
    if (pageResult < 0 || !ogg_page_bos(&page)) continue;
    ogg_stream_state candidate;
    ogg_stream_init(&candidate, ogg_page_serialno(&page));
    ogg_stream_pagein(&candidate, &page);
    ogg_packet first;
    if (ogg_stream_packetout(&candidate, &first) == 1 &&
        th_decode_headerin(&s.Info, &s.Comment, &s.Setup, &first) > 0) {
      s.Stream = candidate;  // the state now belongs to us
      s.bStreamChosen = true;
      return true;
    }
    ogg_stream_clear(&candidate);
  }
}

// The next packet of the chosen stream.
bool TheoraStream::NextPacket() {
  State& s = *Data;
  for (;;) {
    // -1 marks a gap in the data: the decoder copes with a lost packet, so read on.
    if (ogg_stream_packetout(&s.Stream, &s.Packet) == 1) return true;
    ogg_page page;
    const int pageResult = ogg_sync_pageout(&s.Sync, &page);
    if (pageResult == 0) {
      if (!s.Feed()) return false;
      continue;
    }
    if (pageResult > 0 && ogg_page_serialno(&page) == s.Stream.serialno) ogg_stream_pagein(&s.Stream, &page);
  }
}

std::unique_ptr<TheoraStream> TheoraStream::Open(std::shared_ptr<const std::string> bytes) {
  if (!bytes || bytes->empty()) return nullptr;
  auto state = std::make_unique<State>();
  state->Bytes = std::move(bytes);
  std::unique_ptr<TheoraStream> stream(new TheoraStream(std::move(state)));
  State& s = *stream->Data;
  if (!stream->ChooseStream()) return nullptr;
  for (;;) {
    if (!stream->NextPacket()) return nullptr;
    const int result = th_decode_headerin(&s.Info, &s.Comment, &s.Setup, &s.Packet);
    if (result == 0) {  // the first video data packet: the headers are complete
      s.Ahead.emplace_back(s.Packet.packet, s.Packet.packet + s.Packet.bytes);
      break;
    }
    if (result < 0) return nullptr;
  }
  if (s.Info.frame_width == 0 || s.Info.fps_numerator == 0 || s.Info.fps_denominator == 0) return nullptr;
  s.Decoder = th_decode_alloc(&s.Info, s.Setup);
  if (s.Decoder == nullptr) return nullptr;
  return stream;
}

int TheoraStream::GetWidth() const { return static_cast<int>(Data->Info.pic_width); }
int TheoraStream::GetHeight() const { return static_cast<int>(Data->Info.pic_height); }
double TheoraStream::GetFrameRate() const {
  return static_cast<double>(Data->Info.fps_numerator) / Data->Info.fps_denominator;
}

// Reads data packets until `count` wait ahead; false when the stream has fewer left.
bool TheoraStream::FillAhead(size_t count) {
  State& s = *Data;
  while (s.Ahead.size() < count) {
    if (!NextPacket()) return false;
    if (s.Packet.bytes > 0 && (s.Packet.packet[0] & 0x80) != 0) continue;  // a stray header
    s.Ahead.emplace_back(s.Packet.packet, s.Packet.packet + s.Packet.bytes);
  }
  return true;
}

// Every data packet is one frame (an empty one repeats the frame before), so frames are counted
// rather than taken from granule positions, which skipped packets would leave wrong.
// A packet the decoder refuses leaves the last picture; the next key frame repairs it.
void TheoraStream::DecodePacket(const std::vector<unsigned char>& bytes) {
  ogg_packet packet{};
  packet.packet = const_cast<unsigned char*>(bytes.data());
  packet.bytes = static_cast<long>(bytes.size());
  packet.granulepos = -1;
  ++FrameIndex;
  FrameSerial = NextFrameSerial();
  th_decode_packetin(Data->Decoder, &packet, nullptr);
}

bool TheoraStream::DecodeNextFrame() {
  if (!FillAhead(1)) return false;
  std::vector<unsigned char> bytes = std::move(Data->Ahead.front());
  Data->Ahead.pop_front();
  DecodePacket(bytes);
  return true;
}

void TheoraStream::SkipTowards(int64_t target) {
  if (target <= FrameIndex + 1) return;
  FillAhead(static_cast<size_t>(target - FrameIndex));
  auto& ahead = Data->Ahead;
  const size_t due = std::min(static_cast<size_t>(target - FrameIndex), ahead.size());
  for (size_t i = due; i-- > 1;) {
    ogg_packet packet{};
    packet.packet = ahead[i].data();
    packet.bytes = static_cast<long>(ahead[i].size());
    if (th_packet_iskeyframe(&packet) == 1) {
      FrameIndex += static_cast<int64_t>(i);
      Skipped += static_cast<int64_t>(i);
      ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

bool TheoraStream::DecodeUntil(int64_t target) {
  SkipTowards(target);
  while (FrameIndex < target) {
    if (!DecodeNextFrame()) return false;
  }
  return true;
}

VideoPlanes TheoraStream::GetPlanes() const {
  const th_info& info = Data->Info;
  th_ycbcr_buffer planes;
  VideoPlanes out;
  out.PictureWidth = static_cast<int>(info.pic_width);
  out.PictureHeight = static_cast<int>(info.pic_height);
  // The decoder writes its pictures top-down; a picture it would not give stays empty.
  if (FrameIndex < 0 || th_decode_ycbcr_out(Data->Decoder, planes) != 0 || planes[0].stride <= 0) return out;
  VideoPlanes::Plane* targets[3] = {&out.Luma, &out.Cb, &out.Cr};
  for (int i = 0; i < 3; ++i) *targets[i] = {planes[i].data, planes[i].width, planes[i].height, planes[i].stride};
  out.PictureX = static_cast<int>(info.pic_x);
  out.PictureY = static_cast<int>(info.pic_y);
  return out;
}

}  // namespace platform
