/*
 * Turns one picture back and forth by setting its rotation from the clock. Ready makes the empty
 * image component and keeps a reference to it; Process is switched on in the constructor but does
 * nothing until bShouldProcess is set.
 */
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"

#include <cmath>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"

using platform::Log;

SkeletonScene::SkeletonScene(const std::string& SkeletonID, const std::string& PassedWhichSkeleton)
    : BaseAnimationScene(SkeletonID), WhichSkeleton(PassedWhichSkeleton) {
  // StartingOffset still has its default of -1 here, so the phase is drawn at random; an owner
  // that wants a fixed phase assigns it after construction.
  if (StartingOffset < 0.0) StartingOffset = platform::Random::Global().Real(0.0, 100.0);
  SetProcess(true);
}

bool SkeletonScene::IsClass(std::string_view Name) const {
  return Name == "SkeletonScene" || BaseAnimationScene::IsClass(Name);
}

std::string SkeletonScene::GetClass() const { return "SkeletonScene"; }

void SkeletonScene::Ready() {
  BaseAnimationScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no picture to sway");
    return;
  }
  SkeletonTreeInstance = Factory->LoadEmptyImageWithCustomPosition(platform::Ref<Base2D>(this), FlatImageID);
}

double SkeletonScene::GetSwayAngle(double Seconds) const {
  const double Wave = std::sin(Seconds / RotationPeriod + StartingOffset);
  // Breath maps the slower sine from [-1, 1] to [0, 1]. With the defaults Mult runs from 0.5 to 1,
  // so the sway reaches between 0.0525 and 0.105 degrees to either side.
  const double Breath = (std::sin(Seconds / MacroRotationPeriod + StartingOffset) + 1.0) * 0.5;
  const double Mult = MacroRotationMinMult + (MacroRotationMaxMult - MacroRotationMinMult) * Breath;
  return Wave * RotationMult * Mult;
}

void SkeletonScene::Process(double /*Delta*/) {
  if (!bShouldProcess) return;
  ImageComponent* Flat = SkeletonTreeInstance.Get();
  if (Flat == nullptr) {
    // Said once: without its picture the sway has nothing left to do.
    Log::Line("WARNING: SkeletonTreeInstance == null");
    bShouldProcess = false;
    return;
  }
  Flat->SetComponentRotation(GetSwayAngle(static_cast<double>(platform::Clock::Msec()) / 1000.0));
}
