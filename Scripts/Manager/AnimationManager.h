#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Manager/SpawnableManager.h"

class Base2D;
class BaseComponent;
class DustParticleAnimationScene;
class ScreenManager;

// Starts every tweened move, turn and scaling of a component; the component's tethered
// followers (depth first) get tweens of their own. Each tween reports its end to
// OnTweenComplete of the screen it was started for, with ":position", ":rotation" or ":scale".
//
// The manager also keeps the count of running counted tweens (components whose
// bShouldChangeAnimationCounter is set): while it is above zero the screen manager defers window
// resizes. The count always equals the number of such tweens that still run: a new tween of a
// kind replaces the one running on the component, whose count is given back before the new one
// is counted (so a resize waiting on that tween alone runs at the restart), and tweens that can
// no longer report (their component or screen freed, or stopped from outside) give their count
// back by themselves. A replaced tween no longer moves the component but still reports its end,
// at the time it would have ended, through the screen's OnReplacedTweenComplete, which leaves
// the flags and the count of the tween now running alone.
//
// Positions are pixels, angles degrees, scales pairs of factors. The two flags of each starter
// say whether the component itself and whether its tethered followers are animated.
class AnimationManager : public SpawnableManager {
 public:
  AnimationManager();

  void MoveNodeToXY(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<BaseComponent> Component,
                    platform::Vec2 TargetPosition, double Duration, bool bShouldMoveComponent = true,
                    bool bShouldMoveTethered = true, platform::TweenCurve Transition = platform::TweenCurve::Linear,
                    platform::TweenEase Easing = platform::TweenEase::InOut);
  // The duration grows linearly with the distance, clamped between the two distances given in
  // fractions of the virtual width. Answers the duration used, or -1 when nothing started.
  double MoveNodeToXYUsingLinearInterp(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<BaseComponent> Component,
                                       platform::Vec2 TargetPosition, double DurationAtMinDistance,
                                       double DurationAtMaxDistance, double AddedDuration, double MinDistance,
                                       double MaxDistance, bool bShouldMoveComponent = true,
                                       bool bShouldMoveTethered = true,
                                       platform::TweenCurve Transition = platform::TweenCurve::Linear,
                                       platform::TweenEase Easing = platform::TweenEase::InOut);
  // The target is a point in fractions, placed as the component is placed (scene placement with
  // the screen's biases and shifts, or interface placement).
  void MoveNodeToLeadingTopUsingLinearInterp(platform::Ref<Base2D> Base2DSceneRef,
                                             platform::Ref<BaseComponent> Component, platform::Vec2 TargetLeadingTop,
                                             double DurationAtMinDistance, double DurationAtMaxDistance,
                                             double AddedDuration, double MinDistance, double MaxDistance,
                                             bool bShouldMoveComponent = true, bool bShouldMoveTethered = true,
                                             platform::TweenCurve Transition = platform::TweenCurve::Linear);
  // Turns the plain numeric way: from 350 to 10 degrees it goes back through 340 degrees.
  // Followers turn to the same angle about their own pivots.
  void RotateNode(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<BaseComponent> Component, double TargetDegrees,
                  double Duration, bool bShouldRotateComponent = true, bool bShouldRotateTethered = true,
                  platform::TweenCurve Transition = platform::TweenCurve::Linear,
                  platform::TweenEase Easing = platform::TweenEase::InOut);
  // Followers take the same absolute scale about their own pivots.
  void ScaleNode(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<BaseComponent> Component,
                 platform::Vec2 TargetScale, double Duration, bool bShouldScaleComponent = true,
                 bool bShouldScaleTethered = true, platform::TweenCurve Transition = platform::TweenCurve::Linear,
                 platform::TweenEase Easing = platform::TweenEase::InOut);
  // The duration follows the present x scale linearly through the two given points, unclamped.
  // Answers the duration used, or -1 when nothing started.
  double ScaleNodeUsingLinearInterp(platform::Ref<Base2D> Base2DSceneRef, platform::Ref<BaseComponent> Component,
                                    platform::Vec2 TargetScale, double DurationAtFirstScale,
                                    double DurationAtSecondScale, double AddedDuration, double FirstScale,
                                    double SecondScale, bool bShouldScaleComponent = true,
                                    bool bShouldScaleTethered = true,
                                    platform::TweenCurve Transition = platform::TweenCurve::Linear,
                                    platform::TweenEase Easing = platform::TweenEase::InOut);

  // A dust screen for a location: it takes the screen's biases and shifts once, goes into the
  // layer given and is registered in the screen's Animations under the name. The caller sets its
  // parameters and starts it. Null, with an error line, for a screen outside the container base.
  platform::Ref<DustParticleAnimationScene> LoadDustParticleAnimationScene(const std::string& AnimationName,
                                                                           platform::Ref<Base2D> NodeRef,
                                                                           const std::string& WhichNode = "main");

  void IncrementAnimationCounter();
  // Never below zero; reaching zero lets a deferred window resize run.
  void DecrementAnimationCounter();

  // The followers of a component, each followed by its own followers, depth first in the order
  // of tethering. Freed followers are skipped and dropped from their lists.
  static std::vector<BaseComponent*> GetAllTetheredChildrenFromParent(platform::Ref<BaseComponent> Component);

  // A screen calls this when it removes a component: its running tweens stop without reporting,
  // their count is given back once, and its animation flags are cleared.
  void OnComponentRemoved(platform::Ref<BaseComponent> Component);

  int NumAnimatingItems = 0;
  platform::Ref<ScreenManager> ScreenManagerRef;

 protected:
  void EnterTree() override;
  void Process(double Delta) override;

 private:
  // A tween started here that has not reported yet.
  struct RunningTween {
    uint64_t Serial = 0;
    platform::Ref<BaseComponent> Component;
    std::string Key;
    platform::TweenHandle Handle;
    bool bCounted = false;
    // Set when a newer tween of its kind took the component over: this one writes nothing more
    // and has given its count back; only its completion is still due. Shared with its steps.
    std::shared_ptr<bool> bReplaced = std::make_shared<bool>(false);
  };

  // Starts one tween of a component's property, replacing the running one of the same key.
  void StartComponentTween(platform::Ref<Base2D> Screen, BaseComponent& Component, const std::string& Key,
                           platform::TweenValue From, platform::TweenValue To, double Duration,
                           platform::TweenCurve Transition, platform::TweenEase Easing,
                           std::function<void(BaseComponent&, const platform::TweenValue&)> Apply);
  void OnComponentTweenComplete(uint64_t Serial, const platform::Ref<Base2D>& Screen);
  // Takes a tween out of the running list and gives its count back, clearing the flags of its
  // kind on a live component as the screen's completion would. A replaced tween has nothing left
  // to give back.
  void ReleaseTween(const RunningTween& Tween);
  static void ClearAnimationFlags(BaseComponent& Component, const std::string& Key);
  void PositionTween(platform::Ref<Base2D> Screen, BaseComponent& Component, platform::Vec2 Target,
                     bool bUseGlobalPosition, double Duration, platform::TweenCurve Transition,
                     platform::TweenEase Easing);
  void RotationTween(platform::Ref<Base2D> Screen, BaseComponent& Component, double TargetDegrees, double Duration,
                     platform::TweenCurve Transition, platform::TweenEase Easing);
  void ScaleTween(platform::Ref<Base2D> Screen, BaseComponent& Component, platform::Vec2 TargetScale,
                  double Duration, platform::TweenCurve Transition, platform::TweenEase Easing);

  std::vector<RunningTween> RunningTweens;
  uint64_t NextSerial = 1;
};
