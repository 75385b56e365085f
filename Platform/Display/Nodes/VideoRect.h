#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Display/Video/VideoFrame.h"

namespace platform {

class Texture;
class VideoDecodeThread;

// A rectangle that plays an Ogg Theora video stretched over its size. A loaded video waits for
// Play; the playing position follows the frame time, so a slow machine shows fewer frames but
// never runs the video slower. Each playback decodes on a worker thread of its own, ahead of the
// frame due; the node shows the frame due at each step and joins its worker when the playback
// stops, ends or restarts and when the node goes. The end notice comes once when a video plays to
// its end; Stop gives none. A file that could not be read or decoded plays as an empty video, so
// whatever waits for its end goes on. Any sound in the file is ignored (the game plays its sound
// tracks separately).
class VideoRect : public Control {
 public:
  explicit VideoRect(std::string name = "VideoRect");
  ~VideoRect() override;

  // Reads the file from the asset tree; false, with one log line, when it holds no Theora video.
  bool Load(std::string_view assetPath);
  bool HasStream() const { return Bytes != nullptr; }
  // From the start. After a failed Load the end notice comes on the next frame; a player never
  // given a file logs and does nothing.
  void Play();
  void Stop();   // back to the start, no end notice
  bool IsPlaying() const { return bPlaying; }
  double GetStreamPosition() const { return Position; }  // seconds since Play
  void SetOnFinished(std::function<void()> onFinished) { OnFinished = std::move(onFinished); }

  // The player's own volume; kept for the game, as the sound of the file is not played.
  void SetVolumeDb(double volumeDb) { VolumeDb = volumeDb; }
  double GetVolumeDb() const { return VolumeDb; }

  // The frame showing now: its index in the stream (-1 before the first) and its picture,
  // converted on the CPU (drawing hands the renderer the decoded planes instead).
  int64_t GetFrameIndex() const;
  std::shared_ptr<Texture> GetFrameTexture() const;
  double GetFrameRate() const;

  void Draw(Canvas& canvas) const override;

 protected:
  void Process(double delta) override;

 private:
  void Restart();
  void ShowDue(int64_t due);

  std::string Path;
  std::shared_ptr<const std::string> Bytes;
  double FrameRate = 0.0;
  std::unique_ptr<VideoDecodeThread> Decoder;  // while a playback decodes
  std::unique_ptr<DecodedVideoFrame> Current;  // the frame showing
  bool bPlaying = false;
  bool bStreamEnded = false;
  // The last Load was refused (and logged), so Play ends at once instead of waiting for nothing.
  bool bLoadFailed = false;
  double Position = 0.0;
  double VolumeDb = 0.0;
  std::function<void()> OnFinished;
  mutable std::shared_ptr<Texture> Frame;
  mutable uint64_t ConvertedSerial = 0;
  VideoFrame Shown;
};

}  // namespace platform
