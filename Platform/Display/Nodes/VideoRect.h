#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Display/Video/VideoFrame.h"

namespace platform {

class Texture;
class TheoraStream;

// A rectangle that plays an Ogg Theora video stretched over its size. A loaded video waits for
// Play; the playing position follows the frame time, so a slow machine shows fewer frames but
// never runs the video slower. The end notice comes once when a video plays to its end; Stop
// gives none. A file that could not be read or decoded plays as an empty video, so whatever waits
// for its end goes on. Any sound in the file is ignored (the game plays its sound tracks
// separately).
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
  bool Restart();

  std::shared_ptr<const std::string> Bytes;
  std::unique_ptr<TheoraStream> Stream;
  bool bPlaying = false;
  bool bStreamEnded = false;
  // The last Load was refused (and logged), so Play ends at once instead of waiting for nothing.
  bool bLoadFailed = false;
  double Position = 0.0;
  double VolumeDb = 0.0;
  std::function<void()> OnFinished;
  mutable std::shared_ptr<Texture> Frame;
  mutable int64_t ConvertedIndex = -1;
  mutable VideoFrame Shown;
};

}  // namespace platform
