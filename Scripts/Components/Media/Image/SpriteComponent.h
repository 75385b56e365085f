#pragma once

#include <string>
#include <string_view>

#include "Scripts/Components/Media/Image/ImageBaseComponent.h"
#include "Scripts/Components/Media/Image/SpriteAnimationPlayer.h"

// A sprite sheet of HFrames x VFrames cells (numbered row by row from 0) with frame animations.
// The animation "normal" runs from frame 0 to NumFrames - 1 over AnimLength seconds, repeating
// when the sprite was made looping.
class SpriteComponent : public ImageBaseComponent {
 public:
  static constexpr const char* NodePrefix = "SpriteNode_";
  static constexpr const char* InnerPrefix = "Sprite_";
  static constexpr const char* PlayerPrefix = "AnimPlayer_";
  static constexpr const char* LibraryName = "MainLibrary";

  SpriteComponent(const std::string& PassedImagePath, int PassedHFrames, int PassedVFrames, int PassedNumFrames,
                  double PassedAnimLength, const std::string& ImageID, bool bIsLoopingPassed);

  void SetComponentName(const std::string& Name) override;
  // One frame, not the whole sheet, fills the box.
  void SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition = true,
                          bool bShouldUpdateScale = true, double SizeMultX = 1.0, double SizeMultY = 1.0,
                          bool bMoveTethered = true) override;
  // Plays "MainLibrary/" + the name, backwards when bPlayFoward is false.
  void PlayAnim(const std::string& AnimName = "normal", bool bPlayFoward = true);
  void StopAnim(bool bShouldReset = false);
  bool IsAnimPlaying() const;
  // Frame modulo NumFrames; a negative remainder counts from the end.
  void SetFrame(int Frame);
  // To clamp(NewFrame, 1, NumFrames) / NumFrames x AnimLength seconds of the current animation.
  void SeekAnimationToFrame(int NewFrame);
  // A non-repeating animation of length EndTime with the two keys.
  void AddCustomTrack(const std::string& AnimName, double StartTime, int StartFrame, double EndTime, int EndFrame);
  // The canvas blend of the component, not handed to its children; the image draws with it.
  void SetBlendMode(std::string_view BlendMode, bool bSetChildToUseParentMaterial = true) override;

  int HFrames;
  int VFrames;
  int NumFrames;
  double AnimLength;
  platform::Ref<SpriteAnimationPlayer> AnimationPlayer;

 private:
  SpriteAnimationPlayer* RequirePlayer(std::string_view Operation) const;
};
