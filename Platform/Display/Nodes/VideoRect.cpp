#include "Platform/Display/Nodes/VideoRect.h"

#include <cmath>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Canvas.h"
#include "Platform/Core/Log.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Video/TheoraStream.h"
#include "Platform/Display/Video/VideoDecodeThread.h"

namespace platform {

VideoRect::VideoRect(std::string name) : Control(std::move(name)) { SetProcess(true); }

VideoRect::~VideoRect() = default;

bool VideoRect::Load(std::string_view assetPath) {
  bPlaying = false;
  Decoder.reset();
  Current.reset();
  Frame.reset();
  Path = assetPath;
  std::optional<std::string> bytes = AssetTree::ReadBytes(assetPath);
  auto shared = bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
  // Opened here only to refuse what holds no video at once; each playback opens its own.
  std::unique_ptr<TheoraStream> stream = shared ? TheoraStream::Open(shared) : nullptr;
  if (!stream) {
    Log::Line("ERROR: Can't load video " + Path);
    Bytes.reset();
    FrameRate = 0.0;
    bLoadFailed = true;
    return false;
  }
  bLoadFailed = false;
  Bytes = std::move(shared);
  FrameRate = stream->GetFrameRate();
  Position = 0.0;
  bStreamEnded = false;
  return true;
}

void VideoRect::Restart() {
  Position = 0.0;
  bStreamEnded = false;
  Decoder.reset();
  if (!Bytes) {
    // A video that cannot be decoded has no frame to wait for: it ends on the next frame.
    Current.reset();
    bStreamEnded = true;
    return;
  }
  // Reading from the start again is cheaper than keeping every frame.
  Decoder = std::make_unique<VideoDecodeThread>(Bytes);
  Decoder->GiveBack(std::move(Current));
  ShowDue(0);  // the first frame shows at once
}

void VideoRect::Play() {
  if (!Bytes && !bLoadFailed) {
    Log::Line("ERROR: Video stream is null");
    return;
  }
  Restart();
  bPlaying = true;
}

void VideoRect::Stop() {
  bPlaying = false;
  Position = 0.0;
  Decoder.reset();  // the frame showing stays drawn
}

void VideoRect::ShowDue(int64_t due) {
  VideoDecodeThread::Taken taken = Decoder->TakeDue(due);
  if (taken.Frame) {
    Decoder->GiveBack(std::move(Current));
    Current = std::move(taken.Frame);
    Shown.Show(Current->Planes, Current->Serial);
  }
  if (!taken.bEnded) return;
  if (!taken.Failure.empty()) Log::Line("ERROR: Can't decode video " + Path + ": " + taken.Failure);
  bStreamEnded = true;
  Decoder.reset();  // its worker has finished
}

void VideoRect::Process(double delta) {
  if (!bPlaying) return;
  Position += delta;
  // The time at which the frame showing stops showing.
  double shownUntil = 0.0;
  if (FrameRate > 0.0) {
    const double frameTime = 1.0 / FrameRate;
    const auto due = static_cast<int64_t>(std::floor(Position / frameTime + 1e-9));
    if (Decoder && due > GetFrameIndex()) ShowDue(due);
    shownUntil = static_cast<double>(GetFrameIndex() + 1) * frameTime;
  }
  if (bStreamEnded && Position >= shownUntil) {
    bPlaying = false;
    if (OnFinished) {
      auto notice = OnFinished;  // the handler may replace it or free this node
      notice();
    }
  }
}

int64_t VideoRect::GetFrameIndex() const { return Current ? Current->Index : -1; }

double VideoRect::GetFrameRate() const { return FrameRate; }

std::shared_ptr<Texture> VideoRect::GetFrameTexture() const {
  if (!Current) return nullptr;
  if (ConvertedSerial != Current->Serial) {
    if (Frame) {
      Frame->SetImage(Current->Planes.ToImage());
    } else {
      Frame = Texture::FromImage(Current->Planes.ToImage());
    }
    ConvertedSerial = Current->Serial;
  }
  return Frame;
}

void VideoRect::Draw(Canvas& canvas) const {
  if (Current && !Current->Planes.IsEmpty()) canvas.DrawVideoFrame(Shown, {{0, 0}, GetSize()}, Color());
}

}  // namespace platform
