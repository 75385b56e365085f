#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Object.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Scripts/Components/General/ShaderParam.h"
#include "Scripts/Components/Media/MediaComponent.h"

// A video player: the cinematic screen shows each cinematic through one, full screen on the
// largest box of the video's aspect that fits the window. The player holds its stream; it waits
// for PlayVideo and lets pointer input pass through.
class VideoComponent : public MediaComponent {
 public:
  static constexpr const char* NodePrefix = "VideoNode_";
  static constexpr const char* PlayerPrefix = "Video_";
  // The path of a player that gets its file later (LoadVideo).
  static constexpr const char* NoVideoPath = "none";

  VideoComponent(const std::string& MoviePath, const std::string& MovieID, bool bPassedIsLooping);

  void SetComponentName(const std::string& Name) override;

  // Gives the player the file; does not play. A file without a Theora video logs one line.
  void LoadVideo(const std::string& MoviePath);
  // Never given a file, it logs and does nothing; a file that failed to load ends on the next
  // frame with the player's end notice.
  void PlayVideo();
  void StopVideo();
  void ClearVideo();
  // A linear factor, applied as 20 x log10(value) dB; 0 silences the player.
  void SetVolume(double VideoVolume);
  void SetVideoVolume(double NewVolumeDB);

  // The player takes the box's size (with scale); the component moves to the box's left-top and
  // the player is laid about the pivot (with position). There are no size multipliers for videos.
  void SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true,
                          double SizeMultX = 1.0, double SizeMultY = 1.0, bool bMoveTethered = true) override;
  // Stores the pivot and lays the player about it at its present size.
  void SetPositionOffset(platform::Vec2 PassedPositionOffset) override;
  // A full-screen video only: fits it to the screen manager's full-screen box of VideoAR.
  void UpdatePositonOfFullScreenVideo();
  // A full-screen video is fitted to the window again; any other is re-placed from its placement.
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // A moved video does not write its place back.
  void UpdatePositionOfComponent() override;
  // The player's box in window pixels; the flag has no effect.
  Vector4QVL GetComponentDimension(bool bIgnoreGlobalTransform = false) const override;
  platform::Vec2 GetComponentSize() const override;
  // The component moves under the player.
  void AddChildComponent(platform::Ref<BaseComponent> Component) override;
  void SetShader(std::string_view ShaderPath);
  void SetShaderParam(std::string_view ParamName, const ShaderParamValue& ParamValue);
  // Starts the player again when looping.
  void VideoOnFinished();

  // The player; the cinematic screen reads its end notice, whether it plays and its position.
  platform::Ref<platform::VideoRect> BaseVideo;
  double VideoAR = 1.7777777;
  bool bIsLooping = false;
  bool bIsFullScreenVideo = false;

 private:
  platform::VideoRect* RequireBaseVideo(std::string_view Operation) const;
  void LayPlayerAboutPivot(platform::VideoRect& Player) const;
};
