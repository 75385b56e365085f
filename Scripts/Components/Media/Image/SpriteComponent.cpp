/*
 * Shows one cell of a sprite sheet at a time and animates it through a child
 * SpriteAnimationPlayer. The constructor cuts the sheet into a grid, derives the extra scale from
 * it and registers the "normal" animation, but starts nothing; PlayAnim does that. The player and
 * SetFrame write to the same image node, so a running animation replaces a frame set by hand at
 * its next step. Animation names get the library prefix on their way to the player.
 */
#include "Scripts/Components/Media/Image/SpriteComponent.h"

#include <algorithm>
#include <memory>

#include "Platform/Core/Log.h"

using platform::Log;

SpriteComponent::SpriteComponent(const std::string& PassedImagePath, int PassedHFrames, int PassedVFrames,
                                 int PassedNumFrames, double PassedAnimLength, const std::string& ImageID,
                                 bool bIsLoopingPassed)
    : ImageBaseComponent(NodePrefix + ImageID),
      HFrames(PassedHFrames),
      VFrames(PassedVFrames),
      NumFrames(PassedNumFrames),
      AnimLength(PassedAnimLength) {
  platform::ImageNode* Image = AttachBaseImage(std::make_unique<platform::ImageNode>(InnerPrefix + ImageID));
  Image->SetTexture(LoadTextureIfPresent(PassedImagePath));
  if (!Image->GetTexture()) {
    Log::Line("ERROR: BaseImage.texture == null for " + ImageID + " with path " + PassedImagePath);
  }
  // The grid comes before the scale, which is read back from the node. A sheet of 4 x 2 cells
  // gives a scale of 4 and 2, which makes a single cell as large as the box.
  Image->SetFrameGrid(HFrames, VFrames);
  AdditionalScale = {static_cast<double>(Image->GetHFrames()), static_cast<double>(Image->GetVFrames())};
  // The player is given BaseImage, so the image must be attached by now.
  AnimationPlayer = AddChild(std::make_unique<SpriteAnimationPlayer>(PlayerPrefix + ImageID, BaseImage));
  // The last key holds the last frame number, and NumFrames of 0 gives frame 0. Because frames are
  // rounded, the first and last are shown half as long as the others: 8 frames over 0.7 seconds
  // change every 0.1 seconds, but frame 0 gives way after 0.05.
  AnimationPlayer->AddAnimation(std::string(LibraryName) + "/normal",
                                {AnimLength, bIsLoopingPassed, {{0.0, 0}, {AnimLength, std::max(NumFrames - 1, 0)}}});
  // Comes last so that the image and the player both exist and are named along with the component.
  SetComponentName(ImageID);
}

void SpriteComponent::SetComponentName(const std::string& Name) {
  ImageBaseComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::ImageNode* Image = BaseImage.Get()) Image->SetName(InnerPrefix + Name);
  if (SpriteAnimationPlayer* Player = AnimationPlayer.Get()) Player->SetName(PlayerPrefix + Name);
}

SpriteAnimationPlayer* SpriteComponent::RequirePlayer(std::string_view Operation) const {
  SpriteAnimationPlayer* Player = AnimationPlayer.Get();
  if (Player == nullptr) Log::Line("ERROR: AnimationPlayer is null in " + std::string(Operation) + " for " + GetName());
  return Player;
}

void SpriteComponent::SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition,
                                         bool bShouldUpdateScale, double SizeMultX, double SizeMultY,
                                         bool bMoveTethered) {
  // Read from the node again before the base class places the image, so that a grid changed since
  // the last placement counts.
  if (const platform::ImageNode* Image = BaseImage.Get()) {
    AdditionalScale = {static_cast<double>(Image->GetHFrames()), static_cast<double>(Image->GetVFrames())};
  }
  ImageBaseComponent::SetDimensionOfRect(Position, bShouldUpdatePosition, bShouldUpdateScale, SizeMultX, SizeMultY,
                                         bMoveTethered);
}

void SpriteComponent::PlayAnim(const std::string& AnimName, bool bPlayFoward) {
  SpriteAnimationPlayer* Player = RequirePlayer("PlayAnim");
  if (Player == nullptr) return;
  const std::string FullName = std::string(LibraryName) + "/" + AnimName;
  // On an unknown name only the line is logged; whatever was playing keeps playing.
  if (!Player->Play(FullName, bPlayFoward)) Log::Line("ERROR: No animation " + FullName + " on Sprite " + GetName());
}

void SpriteComponent::StopAnim(bool bShouldReset) {
  Log::Line("StopAnim called on Sprite " + GetName());
  if (SpriteAnimationPlayer* Player = RequirePlayer("StopAnim")) Player->Stop(bShouldReset);
}

bool SpriteComponent::IsAnimPlaying() const {
  const SpriteAnimationPlayer* Player = AnimationPlayer.Get();
  return Player != nullptr && Player->IsPlaying();
}

void SpriteComponent::SetFrame(int Frame) {
  platform::ImageNode* Image = RequireBaseImage("SetFrame");
  if (Image == nullptr) return;
  // Guards the modulo below against division by zero.
  if (NumFrames <= 0) {
    Log::Line("ERROR: NumFrames " + std::to_string(NumFrames) + " is not positive in SetFrame for " + GetName());
    return;
  }
  // The remainder takes the sign of Frame, hence the correction. With 8 frames, 9 shows frame 1
  // and -1 shows frame 7.
  int Shown = Frame % NumFrames;
  if (Shown < 0) Shown += NumFrames;
  Image->SetFrame(Shown);
}

void SpriteComponent::SeekAnimationToFrame(int NewFrame) {
  SpriteAnimationPlayer* Player = RequirePlayer("SeekAnimationToFrame");
  if (Player == nullptr) return;
  // The clamp below needs an upper bound of at least 1, and the division a count other than 0.
  if (NumFrames <= 0) {
    Log::Line("ERROR: NumFrames " + std::to_string(NumFrames) + " is not positive in SeekAnimationToFrame for " +
              GetName());
    return;
  }
  // NewFrame counts from 1 here, unlike in SetFrame. With 8 frames over 2.0 seconds, 4 seeks to
  // 1.0, 8 to the end at 2.0, and 0 is raised to 1 and seeks to 0.25. The cast comes first to
  // avoid an integer division.
  const double Seconds = static_cast<double>(std::clamp(NewFrame, 1, NumFrames)) / NumFrames * AnimLength;
  // The seek fails until PlayAnim has succeeded once, since only that sets a current animation.
  if (!Player->Seek(Seconds)) Log::Line("ERROR: No current animation to seek on Sprite " + GetName());
}

void SpriteComponent::AddCustomTrack(const std::string& AnimName, double StartTime, int StartFrame, double EndTime,
                                     int EndFrame) {
  if (SpriteAnimationPlayer* Player = RequirePlayer("AddCustomTrack")) {
    // Playback starts at time 0, so StartFrame is held until StartTime. Keys (0.5, 3) and (1.5, 8)
    // show frame 3 for the first half second and frame 6 at 1.0. A name already in use, "normal"
    // included, is replaced.
    Player->AddAnimation(std::string(LibraryName) + "/" + AnimName,
                         {EndTime, false, {{StartTime, StartFrame}, {EndTime, EndFrame}}});
  }
}

void SpriteComponent::SetBlendMode(std::string_view BlendMode, bool /*bSetChildToUseParentMaterial*/) {
  // The caller's flag is ignored and false is passed on; the line below then switches just the
  // sprite's own image to the parent's material.
  ImageBaseComponent::SetBlendMode(BlendMode, false);
  if (platform::ImageNode* Image = RequireBaseImage("SetBlendMode")) Image->SetUseParentMaterial(true);
}
