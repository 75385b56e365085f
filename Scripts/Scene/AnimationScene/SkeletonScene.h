#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/AnimationScene/BaseAnimationScene.h"

class ImageComponent;

// The sway of one picture in the wind (trees, branches, grass), an animation screen that belongs
// to a skeleton component. It turns a flat picture back and forth about its pivot: a slow sine
// whose amplitude breathes with a second, slower sine. The angle depends on the clock alone, so
// it is the same at any frame rate.
//
// The flat picture is the image component "BaseSkeleton" that this screen makes when it enters
// the tree; the skeleton component gives it its texture and places it on its own box. It is
// custom-placed, so this screen's own re-layout never moves it.
class SkeletonScene : public BaseAnimationScene {
 public:
  static constexpr const char* FlatImageID = "BaseSkeleton";

  SkeletonScene(const std::string& SkeletonID, const std::string& WhichSkeleton);

  bool IsClass(std::string_view Name) const override;
  std::string GetClass() const override;

  // The angle in degrees at a moment of the program clock: w x A x m with w = sin(t / P + phase)
  // and m running from MacroRotationMinMult to MacroRotationMaxMult with sin(t / Q + phase).
  double GetSwayAngle(double Seconds) const;

  platform::Ref<ImageComponent> SkeletonTreeInstance;
  std::string WhichSkeleton;
  // The sway runs only while set; the skeleton component sets it when it starts the animation.
  bool bShouldProcess = false;
  // Amplitude A, degrees.
  double RotationMult = 0.105;
  // Time scale P: the sine's argument grows by 1 / P per second.
  double RotationPeriod = 1.0;
  // Time scale Q of the breathing sine.
  double MacroRotationPeriod = 2.5;
  double MacroRotationMinMult = 0.5;
  double MacroRotationMaxMult = 1.0;
  // Owners set these for bone rigs and gusts; the flat sway reads neither.
  double BoneHierarchalRigidity = 1.5;
  bool bShouldGust = true;
  // The phase; a negative value is replaced by a random one in [0, 100) on creation, so
  // neighbouring pictures do not swing in step.
  double StartingOffset = -1.0;

 protected:
  void Ready() override;
  void Process(double Delta) override;
};
