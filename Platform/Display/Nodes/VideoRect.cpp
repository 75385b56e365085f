#include "Platform/Display/Nodes/VideoRect.h"

#include <cmath>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Canvas.h"
#include "Platform/Core/Log.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Video/TheoraStream.h"

namespace platform {

VideoRect::VideoRect(std::string name) : Control(std::move(name)) { SetProcess(true); }

VideoRect::~VideoRect() = default;

bool VideoRect::Load(std::string_view assetPath) {
  bPlaying = false;
  std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  auto shared = bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
  std::unique_ptr<TheoraStream> stream = shared ? TheoraStream::Open(shared) : nullptr;
  if (!stream) {
    Log::Line("ERROR: Can't load video " + std::string(assetPath));
    Bytes.reset();
    Stream.reset();
    bLoadFailed = true;
    return false;
  }
  bLoadFailed = false;
  Bytes = std::move(shared);
  Stream = std::move(stream);
  Position = 0.0;
  bStreamEnded = false;
  ConvertedIndex = -1;
  Frame.reset();
  return true;
}

bool VideoRect::Restart() {
  Position = 0.0;
  bStreamEnded = false;
  ConvertedIndex = -1;
  if (!Bytes) return false;
  // Reading from the start again is cheaper than keeping every frame.
  if (!Stream || Stream->GetFrameIndex() >= 0) Stream = TheoraStream::Open(Bytes);
  if (Stream && !Stream->DecodeNextFrame()) bStreamEnded = true;
  return Stream != nullptr;
}

void VideoRect::Play() {
  if (!Bytes && !bLoadFailed) {
    Log::Line("ERROR: Video stream is null");
    return;
  }
  // A video that cannot be decoded has no frame to wait for: it ends on the next frame.
  if (!Restart()) bStreamEnded = true;
  bPlaying = true;
}

void VideoRect::Stop() {
  bPlaying = false;
  Position = 0.0;
}

void VideoRect::Process(double delta) {
  if (!bPlaying) return;
  Position += delta;
  // The time at which the last decoded frame stops showing.
  double shownUntil = 0.0;
  if (Stream) {
    // The frame due now is decoded, skipping what a late key frame makes unneeded; only the
    // frame drawn is turned into a picture.
    const double frameTime = 1.0 / Stream->GetFrameRate();
    const auto due = static_cast<int64_t>(std::floor(Position / frameTime + 1e-9));
    if (!bStreamEnded && !Stream->DecodeUntil(due)) bStreamEnded = true;
    shownUntil = (Stream->GetFrameIndex() + 1) * frameTime;
  }
  if (bStreamEnded && Position >= shownUntil) {
    bPlaying = false;
    if (OnFinished) {
      auto notice = OnFinished;  // the handler may replace it or free this node
      notice();
    }
  }
}

int64_t VideoRect::GetFrameIndex() const { return Stream ? Stream->GetFrameIndex() : -1; }

double VideoRect::GetFrameRate() const { return Stream ? Stream->GetFrameRate() : 0.0; }

std::shared_ptr<Texture> VideoRect::GetFrameTexture() const {
  if (!Stream || Stream->GetFrameIndex() < 0) return nullptr;
  if (ConvertedIndex != Stream->GetFrameIndex()) {
    if (Frame) {
      Frame->SetImage(Stream->ConvertFrame());
    } else {
      Frame = Texture::FromImage(Stream->ConvertFrame());
    }
    ConvertedIndex = Stream->GetFrameIndex();
  }
  return Frame;
}

void VideoRect::Draw(Canvas& canvas) const {
  if (!Stream || Stream->GetFrameIndex() < 0) return;
  // The planes are looked up at every draw: they move whenever the stream decodes or restarts.
  Shown.Show(Stream->GetPlanes(), Stream->GetFrameSerial());
  if (!Shown.GetPlanes().IsEmpty()) canvas.DrawVideoFrame(Shown, {{0, 0}, GetSize()}, Color());
}

}  // namespace platform
