/*
 * Wraps a platform video player in a component that can be placed, resized and given a shader. The
 * component's own position marks the pivot, and the player is laid around it with a negative
 * offset, so size, pivot and position have to be kept in step. Full-screen videos skip the stored
 * placement and take their box from the screen manager. Operations on the player fetch it through
 * RequireBaseVideo, which logs and returns null when it is gone.
 */
#include "Scripts/Components/Media/Video/VideoComponent.h"

#include <memory>
#include <utility>

#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Material.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::Log;
using platform::Vec2;

VideoComponent::VideoComponent(const std::string& MoviePath, const std::string& MovieID, bool bPassedIsLooping)
    : MediaComponent(NodePrefix + MovieID), bIsLooping(bPassedIsLooping) {
  BaseVideo = MakeChild<platform::VideoRect>(PlayerPrefix + MovieID);
  if (MoviePath != NoVideoPath) BaseVideo->Load(MoviePath);
  SetComponentName(MovieID);
  if (bIsLooping) {
    // The handler holds a reference and checks it, rather than using a bare this, because the
    // player's notice could arrive when the component no longer exists.
    const platform::Ref<VideoComponent> Self(this);
    BaseVideo->SetOnFinished([Self] {
      if (VideoComponent* Video = Self.Get()) Video->VideoOnFinished();
    });
  }
}

void VideoComponent::SetComponentName(const std::string& Name) {
  MediaComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::VideoRect* Player = BaseVideo.Get()) Player->SetName(PlayerPrefix + Name);
}

platform::VideoRect* VideoComponent::RequireBaseVideo(std::string_view Operation) const {
  platform::VideoRect* Player = BaseVideo.Get();
  if (Player == nullptr) Log::Line("ERROR: BaseVideo is null in " + std::string(Operation) + " for " + GetName());
  return Player;
}

void VideoComponent::LoadVideo(const std::string& MoviePath) {
  if (platform::VideoRect* Player = RequireBaseVideo("LoadVideo")) Player->Load(MoviePath);
}

void VideoComponent::PlayVideo() {
  if (platform::VideoRect* Player = RequireBaseVideo("PlayVideo")) Player->Play();
}

void VideoComponent::StopVideo() {
  if (platform::VideoRect* Player = RequireBaseVideo("StopVideo")) Player->Stop();
}

void VideoComponent::ClearVideo() {
  // Does the same as StopVideo; the file is not unloaded here.
  if (platform::VideoRect* Player = RequireBaseVideo("ClearVideo")) Player->Stop();
}

void VideoComponent::SetVolume(double VideoVolume) { SetVideoVolume(platform::LinearToDb(VideoVolume)); }

void VideoComponent::SetVideoVolume(double NewVolumeDB) {
  if (platform::VideoRect* Player = RequireBaseVideo("SetVideoVolume")) Player->SetVolumeDb(NewVolumeDB);
}

// Puts the pivot point of the picture on the component's origin. A player of 800 x 450 with
// PositionOffset (0.5, 0.5) has its pivot at (400, 225) and is placed at (-400, -225). The result
// depends on the present size, so it has to be worked out again after a size change.
void VideoComponent::LayPlayerAboutPivot(platform::VideoRect& Player) const {
  const Vec2 Pivot = Player.GetSize() * PositionOffset;
  Player.SetPosition(-Pivot);
  Player.SetPivotOffset(Pivot);
}

void VideoComponent::SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition, bool bShouldUpdateScale,
                                        double /*SizeMultX*/, double /*SizeMultY*/, bool bMoveTethered) {
  platform::VideoRect* Player = RequireBaseVideo("SetDimensionOfRect");
  if (Player == nullptr) return;
  // The size is set first because LayPlayerAboutPivot reads it. When only the scale is updated,
  // the player keeps its former offset and pivot.
  if (bShouldUpdateScale) Player->SetSize(Position.GetSize());
  if (!bShouldUpdatePosition) return;
  // The box's left-top corner becomes the component's position, so the pivot, not the picture's
  // corner, lands there.
  SetComponentToPosition({Position.X, Position.Y}, bMoveTethered);
  LayPlayerAboutPivot(*Player);
}

void VideoComponent::SetPositionOffset(Vec2 PassedPositionOffset) {
  PositionOffset = PassedPositionOffset;
  if (platform::VideoRect* Player = RequireBaseVideo("SetPositionOffset")) LayPlayerAboutPivot(*Player);
}

void VideoComponent::UpdatePositonOfFullScreenVideo() {
  if (!bIsFullScreenVideo) {
    Log::Line("WARNING: UpdatePositonOfFullScreenVideo called on " + GetName() + " but its not a full screen video!");
    return;
  }
  const ScreenManager* Manager = RequireScreenManager("UpdatePositonOfFullScreenVideo");
  if (Manager == nullptr) return;
  // Both update flags keep their default of true, so size and position are always fitted together.
  SetDimensionOfRect(Manager->GetBoundingBoxForFullscreenComponent(VideoAR));
}

void VideoComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  // The caller's flags do not apply to a full-screen video, which is fitted as a whole.
  if (bIsFullScreenVideo) {
    UpdatePositonOfFullScreenVideo();
    return;
  }
  MediaComponent::ResizeComponent(bShouldUpdatePosition, bShouldUpdateScale);
}

void VideoComponent::UpdatePositionOfComponent() {}

Vector4QVL VideoComponent::GetComponentDimension(bool /*bIgnoreGlobalTransform*/) const {
  const platform::VideoRect* Player = RequireBaseVideo("GetComponentDimension");
  if (Player == nullptr) return {};
  // The player's position is relative to the component and is negative for a pivot inside the
  // picture. A component at (100, 50) with a centred 800 x 450 player gives the box (-300, -175,
  // 500, 275).
  const Vec2 LeftTop = GetComponentPosition() + Player->GetPosition();
  const Vec2 RightBottom = LeftTop + Player->GetSize();
  return {LeftTop.x, LeftTop.y, RightBottom.x, RightBottom.y};
}

Vec2 VideoComponent::GetComponentSize() const {
  const platform::VideoRect* Player = RequireBaseVideo("GetComponentSize");
  return Player == nullptr ? Vec2{} : Player->GetSize();
}

void VideoComponent::AddChildComponent(platform::Ref<BaseComponent> Component) {
  platform::VideoRect* Player = RequireBaseVideo("AddChildComponent");
  if (Player == nullptr) return;
  // The last use of Component, so the reference can be moved on.
  ReparentComponentUnder(*Player, std::move(Component), "AddChildComponent");
}

void VideoComponent::SetShader(std::string_view ShaderPath) {
  platform::VideoRect* Player = RequireBaseVideo("SetShader");
  if (Player == nullptr) return;
  // The material is created on first use. One that is already there is kept and only its program
  // is replaced.
  if (!Player->GetMaterial()) Player->SetMaterial(std::make_shared<platform::Material>());
  Player->GetMaterial()->SetProgram(std::string(ShaderPath));
}

void VideoComponent::SetShaderParam(std::string_view ParamName, const ShaderParamValue& ParamValue) {
  platform::VideoRect* Player = RequireBaseVideo("SetShaderParam");
  if (Player == nullptr) return;
  platform::Material* Shader = Player->GetMaterial().get();
  // A parameter needs a material with a program, so SetShader has to come first. Otherwise the
  // value is dropped with a log line that tells which of the two is lacking.
  if (Shader == nullptr) {
    Log::Line("ERROR: BaseVideo.material == null for SetShaderParam on name " + GetName());
    return;
  }
  if (!Shader->HasProgram()) {
    Log::Line("ERROR: BaseVideo.material.shader == null for SetShaderParam on name " + GetName());
    return;
  }
  SetMaterialParam(*Shader, ParamName, ParamValue);
}

void VideoComponent::VideoOnFinished() {
  // Tested again although the handler is set only for a looping video, because bIsLooping is
  // public: clearing it later ends the repeats.
  if (!bIsLooping) return;
  // A file that failed to load ends at once; playing it again would end it again every frame.
  platform::VideoRect* Player = RequireBaseVideo("VideoOnFinished");
  if (Player != nullptr && Player->HasStream()) Player->Play();
}
