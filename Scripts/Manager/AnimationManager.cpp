/*
 * Moves, rotates and scales components through tweens and keeps count of those under way, so that
 * the screen manager can hold back resizes meanwhile. The public starters check their input, work
 * out a duration where needed and end in StartComponentTween, which records the tween in
 * RunningTweens and raises the count. A completion comes back by serial number and is passed to
 * the screen, which clears the flags and lowers the count. Tweens that never complete are released
 * by Process or OnComponentRemoved instead. A component has at most one unreplaced tween for each
 * key.
 */
#include "Scripts/Manager/AnimationManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/Base2D.h"

using platform::Log;
using platform::Ref;
using platform::TweenCurve;
using platform::TweenEase;
using platform::TweenValue;
using platform::Vec2;

namespace {

// These keys name the animated property in the tween, in RunningTweens and in the completion
// calls; ClearAnimationFlags picks the flags to clear by them.
constexpr const char* PositionKey = ":position";
constexpr const char* RotationKey = ":rotation";
constexpr const char* ScaleKey = ":scale";

// Logs what a starter is missing; true when it can start.
bool CanStart(const platform::Node& Manager, const Ref<Base2D>& Screen, const Ref<BaseComponent>& Component,
              std::string_view Operation) {
  // The component is checked first, because the later messages use its name.
  if (!Component) {
    Log::Line("ERROR: Component is null in " + std::string(Operation));
    return false;
  }
  if (!Screen) {
    Log::Line("ERROR: Base2DSceneRef is null in " + std::string(Operation) + " for " + Component->GetName());
    return false;
  }
  if (!Manager.IsInsideTree()) {
    Log::Line("ERROR: AnimationManager is not in the scene tree in " + std::string(Operation) + " for " +
              Component->GetName());
    return false;
  }
  return true;
}

// The duration at X on the line through (X0, T0) and (X1, T1); ends that coincide give T0
// rather than a division by zero.
double DurationOnLine(double X, double X0, double X1, double T0, double T1) {
  return X0 == X1 ? T0 : Math::LinearInterp(X, X0, X1, T0, T1);
}

// Collects followers depth first, each ahead of its own followers: with A tethering B and C, and B
// tethering D, the order is B, D, C. The recursion ends at components without followers, so
// tethers must not form a loop.
void CollectTethered(BaseComponent& Parent, std::vector<BaseComponent*>& Out) {
  bool bFoundFreed = false;
  for (const Ref<BaseComponent>& Each : Parent.TetheredComponents) {
    BaseComponent* Follower = Each.Get();
    if (Follower == nullptr) {
      bFoundFreed = true;
      continue;
    }
    Out.push_back(Follower);
    CollectTethered(*Follower, Out);
  }
  // Freed entries are removed only after the walk, since erasing during it would invalidate the
  // loop's iterators.
  if (!bFoundFreed) return;
  Log::Line("ERROR: TetheredComponent no longer exists in GetAllTetheredChildrenFromParent for " + Parent.GetName());
  std::erase_if(Parent.TetheredComponents, [](const Ref<BaseComponent>& Each) { return !Each.IsValid(); });
}

}  // namespace

AnimationManager::AnimationManager() : SpawnableManager("AnimationManager") { SetProcess(true); }

void AnimationManager::EnterTree() {
  const BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) {
    Log::Line("ERROR: RootNode is null for AnimationManager");
    return;
  }
  // Read once here, so the level has to fill ScreenManagerNode before it attaches this manager.
  // While the reference is null, count changes are not reported and the interpolated moves do not
  // start.
  ScreenManagerRef = Level->ScreenManagerNode;
}

void AnimationManager::Process(double /*Delta*/) {
  // Tweens whose component was freed, or that were stopped from outside, never report; their
  // count must not keep resizes waiting for ever.
  std::vector<RunningTween> Silent;
  // An entry is dropped when its component is gone or its handle no longer runs. The entries are
  // only collected here and released after the erase, because a release can reach the screen
  // manager, and nothing it sets off may touch RunningTweens during this walk.
  std::erase_if(RunningTweens, [&Silent](const RunningTween& Tween) {
    if (Tween.Component.IsValid() && Tween.Handle.IsRunning()) return false;
    Silent.push_back(Tween);
    return true;
  });
  for (const RunningTween& Tween : Silent) ReleaseTween(Tween);
}

// Reports at each start, not only on the step from 0 to 1.
void AnimationManager::IncrementAnimationCounter() {
  ++NumAnimatingItems;
  if (NumAnimatingItems > 0 && ScreenManagerRef) ScreenManagerRef->OnAnimationCountAboveZero();
}

void AnimationManager::DecrementAnimationCounter() {
  --NumAnimatingItems;
  // Going from 2 to 1 reports nothing; going from 1 to 0 does. One call too many would give -1, so
  // the count is set back to 0, and zero is reported again.
  if (NumAnimatingItems > 0) return;
  NumAnimatingItems = 0;
  if (ScreenManagerRef) ScreenManagerRef->OnAnimationCountReachedZero();
}

std::vector<BaseComponent*> AnimationManager::GetAllTetheredChildrenFromParent(Ref<BaseComponent> Component) {
  std::vector<BaseComponent*> Followers;
  // A component that has been freed gives an empty list.
  if (BaseComponent* Parent = Component.Get()) CollectTethered(*Parent, Followers);
  return Followers;
}

// Ends the tweens of a component that leaves, in three steps: take its entries out of
// RunningTweens, clear its flags, then stop the tweens and give back their counts. With the
// entries gone first, a completion arriving for one of them finds no serial and is ignored.
void AnimationManager::OnComponentRemoved(Ref<BaseComponent> Component) {
  BaseComponent* Removed = Component.Get();
  if (Removed == nullptr) return;
  std::vector<RunningTween> Stopped;
  std::erase_if(RunningTweens, [&](const RunningTween& Tween) {
    if (Tween.Component != Removed) return false;
    Stopped.push_back(Tween);
    return true;
  });
  // The flags are down before the count can reach zero, so whatever the screen manager does then
  // no longer sees this component as animating.
  for (const char* Key : {PositionKey, RotationKey, ScaleKey}) ClearAnimationFlags(*Removed, Key);
  for (RunningTween& Tween : Stopped) {
    Tween.Handle.Stop();
    // A replaced tween gave its count back when its successor started. If a scale tween was
    // replaced once, two entries may be stopped here, but only the newer one lowers the count.
    if (Tween.bCounted && !*Tween.bReplaced) DecrementAnimationCounter();
  }
}

// Position has four flags, among them the interaction lock that MoveNodeToXY sets on the mover;
// rotation and scale have one each. Another key changes nothing.
void AnimationManager::ClearAnimationFlags(BaseComponent& Component, const std::string& Key) {
  if (Key == PositionKey) {
    Component.bDisableInteraction = false;
    Component.bIsAnimatingPosition = false;
    Component.bDidInitiatePositionAnimation = false;
    Component.bIsPositionAnimating = false;
  } else if (Key == RotationKey) {
    Component.bIsRotationAnimating = false;
  } else if (Key == ScaleKey) {
    Component.bIsScaleAnimating = false;
  }
}

void AnimationManager::ReleaseTween(const RunningTween& Tween) {
  // After a replacement the flags belong to the newer tween and the older count is already
  // returned, so there is nothing left to release.
  if (*Tween.bReplaced) return;
  if (BaseComponent* Component = Tween.Component.Get()) ClearAnimationFlags(*Component, Tween.Key);
  if (Tween.bCounted) DecrementAnimationCounter();
}

// Common end of the position, rotation and scale starters. It replaces the running tween of the
// same component and key, if there is one, records the new tween and counts it. The caller sets
// the component's flags beforehand, because the count can drop to zero in here.
void AnimationManager::StartComponentTween(Ref<Base2D> Screen, BaseComponent& Component, const std::string& Key,
                                           TweenValue From, TweenValue To, double Duration, TweenCurve Transition,
                                           TweenEase Easing,
                                           std::function<void(BaseComponent&, const TweenValue&)> Apply) {
  // Entries already marked as replaced are passed over: they may still be in the list, and marking
  // one again would lower the count twice.
  const auto Running = std::find_if(RunningTweens.begin(), RunningTweens.end(), [&](const RunningTween& Tween) {
    return Tween.Component == &Component && Tween.Key == Key && !*Tween.bReplaced;
  });
  if (Running != RunningTweens.end()) {
    *Running->bReplaced = true;
    // Given back before the new tween counts: a resize waiting on this tween alone runs now, and
    // skips the component, whose flags stay set.
    if (Running->bCounted) DecrementAnimationCounter();
  }

  // Whether the tween counts is copied from the component now. Changing
  // bShouldChangeAnimationCounter during the animation therefore cannot make the decrement differ
  // from the increment.
  RunningTween Started{NextSerial++, Ref<BaseComponent>(&Component), Key, {}, Component.bShouldChangeAnimationCounter};
  platform::TweenSpec Spec;
  Spec.Target = &Component;
  Spec.Key = Key;
  Spec.From = std::move(From);
  Spec.To = std::move(To);
  Spec.Duration = Duration;
  Spec.Curve = Transition;
  Spec.Ease = Easing;
  // The callback holds the same bReplaced pointer as the entry, so marking the entry also silences
  // the older tween's updates, and two tweens never write one property in turn. The component is
  // looked up at each update, which skips one that has been freed.
  Spec.Apply = [ComponentRef = Started.Component, bReplaced = Started.bReplaced,
                Apply = std::move(Apply)](const TweenValue& Value) {
    if (*bReplaced) return;
    if (BaseComponent* Animated = ComponentRef.Get()) Apply(*Animated, Value);
  };
  Spec.Receiver = this;
  // Carries the serial, not a pointer to the entry, since RunningTweens moves its entries as it
  // grows and shrinks.
  Spec.OnComplete = [this, Serial = Started.Serial, Screen](platform::Object*, const std::string&) {
    OnComponentTweenComplete(Serial, Screen);
  };
  Started.Handle = GetTree()->Tweens().Start(std::move(Spec));
  RunningTweens.push_back(Started);
  if (Started.bCounted) IncrementAnimationCounter();
}

void AnimationManager::OnComponentTweenComplete(uint64_t Serial, const Ref<Base2D>& Screen) {
  auto Found = std::find_if(RunningTweens.begin(), RunningTweens.end(),
                            [Serial](const RunningTween& Tween) { return Tween.Serial == Serial; });
  // The entry is missing when Process or OnComponentRemoved has already dropped the tween; its
  // count was settled there.
  if (Found == RunningTweens.end()) return;
  // Copied and erased before the screen is called, because the screen may start a new tween from
  // its handler, and that would invalidate Found.
  const RunningTween Finished = *Found;
  RunningTweens.erase(Found);
  if (Base2D* Receiver = Screen.Get()) {
    // The screen learns of a replaced tween through a separate call, since flags and count now
    // belong to the tween that took over.
    if (*Finished.bReplaced) {
      Receiver->OnReplacedTweenComplete(Finished.Component.Get(), Finished.Key);
    } else {
      // The screen clears the flags and lowers the count.
      Receiver->OnTweenComplete(Finished.Component.Get(), Finished.Key);
    }
    return;
  }
  Log::Line("WARNING: The screen of an animation is gone; its " + Finished.Key + " completion is dropped");
  // Without a screen to do it, flags and count are given back here; otherwise the count would stay
  // up and keep resizes waiting.
  ReleaseTween(Finished);
}

void AnimationManager::PositionTween(Ref<Base2D> Screen, BaseComponent& Component, Vec2 Target,
                                     bool bUseGlobalPosition, double Duration, TweenCurve Transition,
                                     TweenEase Easing) {
  // Start, target and the setter below must share one space, so Target has to be global exactly
  // when bUseGlobalPosition is true.
  const Vec2 From = bUseGlobalPosition ? Component.GetGlobalPosition() : Component.GetPosition();
  StartComponentTween(std::move(Screen), Component, PositionKey, From, Target, Duration, Transition, Easing,
                      [bUseGlobalPosition](BaseComponent& Moved, const TweenValue& Value) {
                        // Both ends were passed as Vec2, so the value holds a Vec2. The rotation
                        // tween relies on double in the same way.
                        const Vec2 Position = std::get<Vec2>(Value);
                        if (bUseGlobalPosition) {
                          Moved.SetGlobalPosition(Position);
                        } else {
                          Moved.SetPosition(Position);
                        }
                      });
}

void AnimationManager::RotationTween(Ref<Base2D> Screen, BaseComponent& Component, double TargetDegrees,
                                     double Duration, TweenCurve Transition, TweenEase Easing) {
  // ComponentRotation takes the final angle in degrees at once, while the node's own rotation gets
  // there gradually in radians: a target of 90 is tweened to about 1.571.
  Component.ComponentRotation = TargetDegrees;
  Component.bIsRotationAnimating = true;
  StartComponentTween(std::move(Screen), Component, RotationKey, Component.GetRotation(),
                      platform::DegToRad(TargetDegrees), Duration, Transition, Easing,
                      [](BaseComponent& Turned, const TweenValue& Value) {
                        Turned.SetRotation(std::get<double>(Value));
                      });
}

void AnimationManager::ScaleTween(Ref<Base2D> Screen, BaseComponent& Component, Vec2 TargetScale, double Duration,
                                  TweenCurve Transition, TweenEase Easing) {
  // As with rotation, the component records its final scale at the start and only the node's scale
  // is animated. The flag goes up before the tween starts, for the same reason as in MoveNodeToXY.
  Component.ComponentScale = TargetScale;
  Component.bIsScaleAnimating = true;
  StartComponentTween(std::move(Screen), Component, ScaleKey, Component.GetScale(), TargetScale, Duration,
                      Transition, Easing,
                      [](BaseComponent& Scaled, const TweenValue& Value) { Scaled.SetScale(std::get<Vec2>(Value)); });
}

// Moves a component, its followers or both. With bShouldMoveComponent false the followers still
// travel by the distance from the component to the target, while the component stays where it is.
void AnimationManager::MoveNodeToXY(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> Component, Vec2 TargetPosition,
                                    double Duration, bool bShouldMoveComponent, bool bShouldMoveTethered,
                                    TweenCurve Transition, TweenEase Easing) {
  if (!CanStart(*this, Base2DSceneRef, Component, "MoveNodeToXY")) return;
  BaseComponent& Mover = *Component;
  const bool bUseGlobalPosition = Mover.bIsGlobalTransform;
  // Followers keep their distance to the mover, so they all travel by its displacement.
  const Vec2 Displacement = Mover.GetComponentPosition() - TargetPosition;
  if (bShouldMoveComponent) {
    Mover.bDidInitiatePositionAnimation = true;
    Mover.bDisableInteraction = true;
    // Set before the tween starts: a resize that this start lets run must skip the mover.
    Mover.bIsAnimatingPosition = true;
    Mover.bIsPositionAnimating = true;
    PositionTween(Base2DSceneRef, Mover, TargetPosition, bUseGlobalPosition, Duration, Transition, Easing);
  }
  if (!bShouldMoveTethered) return;
  // Followers of followers are included, so the whole group keeps its shape.
  for (BaseComponent* Follower : GetAllTetheredChildrenFromParent(Component)) {
    Follower->bIsAnimatingPosition = true;
    Follower->bIsPositionAnimating = true;
    // The mover's choice of space is used for its followers too. If the mover goes from (100, 50)
    // to (300, 50), Displacement is (-200, 0), and a follower at (120, 80) ends at (320, 80).
    const Vec2 From = bUseGlobalPosition ? Follower->GetGlobalPosition() : Follower->GetPosition();
    PositionTween(Base2DSceneRef, *Follower, From - Displacement, bUseGlobalPosition, Duration, Transition, Easing);
  }
}

// Picks the duration from the distance to travel and passes the move on to MoveNodeToXY. It
// answers that duration, or -1 when nothing could be started, so a caller that waits for the move
// must check for the negative value.
double AnimationManager::MoveNodeToXYUsingLinearInterp(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> Component,
                                                       Vec2 TargetPosition, double DurationAtMinDistance,
                                                       double DurationAtMaxDistance, double AddedDuration,
                                                       double MinDistance, double MaxDistance,
                                                       bool bShouldMoveComponent, bool bShouldMoveTethered,
                                                       TweenCurve Transition, TweenEase Easing) {
  if (!CanStart(*this, Base2DSceneRef, Component, "MoveNodeToXYUsingLinearInterp")) return -1.0;
  if (!ScreenManagerRef) {
    Log::Line("ERROR: ScreenManagerRef is null in MoveNodeToXYUsingLinearInterp for " + Component->GetName());
    return -1.0;
  }
  // The limits come as relative widths and are converted first, since the distance they are
  // compared with is absolute.
  const double MinPixels = ScreenManagerRef->GetAbsWidthForRelWidth(MinDistance);
  const double MaxPixels = ScreenManagerRef->GetAbsWidthForRelWidth(MaxDistance);
  const double Distance =
      std::max(MinPixels, std::min(Component->GetComponentPosition().DistanceTo(TargetPosition), MaxPixels));
  // With limits of 100 and 500 pixels and durations of 0.2 and 1.0 seconds, 300 pixels take 0.6
  // seconds and 800 pixels, held to 500, take 1.0. AddedDuration comes on top and is not limited.
  const double Duration =
      DurationOnLine(Distance, MinPixels, MaxPixels, DurationAtMinDistance, DurationAtMaxDistance) + AddedDuration;
  MoveNodeToXY(Base2DSceneRef, Component, TargetPosition, Duration, bShouldMoveComponent, bShouldMoveTethered,
               Transition, Easing);
  return Duration;
}

void AnimationManager::MoveNodeToLeadingTopUsingLinearInterp(Ref<Base2D> Base2DSceneRef,
                                                             Ref<BaseComponent> Component, Vec2 TargetLeadingTop,
                                                             double DurationAtMinDistance,
                                                             double DurationAtMaxDistance, double AddedDuration,
                                                             double MinDistance, double MaxDistance,
                                                             bool bShouldMoveComponent, bool bShouldMoveTethered,
                                                             TweenCurve Transition) {
  if (!CanStart(*this, Base2DSceneRef, Component, "MoveNodeToLeadingTopUsingLinearInterp")) return;
  if (!ScreenManagerRef) {
    Log::Line("ERROR: ScreenManagerRef is null in MoveNodeToLeadingTopUsingLinearInterp for " + Component->GetName());
    return;
  }
  const Base2D& Screen = *Base2DSceneRef;
  // The target depends on the screen's offsets and shifts and on whether the component belongs to
  // the interface, so it is worked out at the call; later changes to those values do not redirect
  // the tween.
  const Vec2 Target = ScreenManagerRef->GetXYForLeadingTop(TargetLeadingTop, Component->bIsUIComponent,
                                                           Screen.ScreenOffsetXBias, Screen.ScreenOffsetYBias,
                                                           Screen.ScreenGlobalShiftX, Screen.ScreenGlobalShiftY);
  MoveNodeToXYUsingLinearInterp(Base2DSceneRef, Component, Target, DurationAtMinDistance, DurationAtMaxDistance,
                                AddedDuration, MinDistance, MaxDistance, bShouldMoveComponent, bShouldMoveTethered,
                                Transition, TweenEase::InOut);
}

// Followers turn to the same absolute angle, not by the same amount: with a target of 90 degrees,
// a follower at 30 ends at 90, not at 120. Their positions stay as they are.
void AnimationManager::RotateNode(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> Component, double TargetDegrees,
                                  double Duration, bool bShouldRotateComponent, bool bShouldRotateTethered,
                                  TweenCurve Transition, TweenEase Easing) {
  if (!CanStart(*this, Base2DSceneRef, Component, "RotateNode")) return;
  if (bShouldRotateComponent) RotationTween(Base2DSceneRef, *Component, TargetDegrees, Duration, Transition, Easing);
  if (!bShouldRotateTethered) return;
  for (BaseComponent* Follower : GetAllTetheredChildrenFromParent(Component)) {
    RotationTween(Base2DSceneRef, *Follower, TargetDegrees, Duration, Transition, Easing);
  }
}

void AnimationManager::ScaleNode(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> Component, Vec2 TargetScale,
                                 double Duration, bool bShouldScaleComponent, bool bShouldScaleTethered,
                                 TweenCurve Transition, TweenEase Easing) {
  if (!CanStart(*this, Base2DSceneRef, Component, "ScaleNode")) return;
  if (bShouldScaleComponent) ScaleTween(Base2DSceneRef, *Component, TargetScale, Duration, Transition, Easing);
  if (!bShouldScaleTethered) return;
  // Followers also take TargetScale itself, whatever their scale relative to the component was.
  for (BaseComponent* Follower : GetAllTetheredChildrenFromParent(Component)) {
    ScaleTween(Base2DSceneRef, *Follower, TargetScale, Duration, Transition, Easing);
  }
}

// The duration follows from the scale the component has now, not from the size of the change, and
// only the x part counts. As with the interpolated move, -1 means that nothing was started.
double AnimationManager::ScaleNodeUsingLinearInterp(Ref<Base2D> Base2DSceneRef, Ref<BaseComponent> Component,
                                                    Vec2 TargetScale, double DurationAtFirstScale,
                                                    double DurationAtSecondScale, double AddedDuration,
                                                    double FirstScale, double SecondScale, bool bShouldScaleComponent,
                                                    bool bShouldScaleTethered, TweenCurve Transition,
                                                    TweenEase Easing) {
  if (!CanStart(*this, Base2DSceneRef, Component, "ScaleNodeUsingLinearInterp")) return -1.0;
  // With scales 1.0 and 2.0 and durations 0.2 and 0.6, a component at 1.5 takes 0.4 seconds plus
  // AddedDuration. Equal scales give DurationAtFirstScale. Unlike the distance of a move, the
  // scale is not held between the two limits here.
  const double Duration = DurationOnLine(Component->GetComponentScale().x, FirstScale, SecondScale,
                                         DurationAtFirstScale, DurationAtSecondScale) +
                          AddedDuration;
  ScaleNode(Base2DSceneRef, Component, TargetScale, Duration, bShouldScaleComponent, bShouldScaleTethered, Transition,
            Easing);
  return Duration;
}

// Adds a dust animation to a screen. Only a BaseContainerScene is accepted; a null or other screen
// is logged and gives an empty reference, which the caller has to check.
Ref<DustParticleAnimationScene> AnimationManager::LoadDustParticleAnimationScene(const std::string& AnimationName,
                                                                                 Ref<Base2D> NodeRef,
                                                                                 const std::string& WhichNode) {
  const Base2D* Screen = NodeRef.Get();
  if (Screen == nullptr) {
    Log::Line("ERROR: NodeRef == null in LoadDustParticleAnimationScene for " + AnimationName);
    return {};
  }
  if (!Screen->IsClass("BaseContainerScene")) {
    Log::Line("ERROR: !NodeRef.IsClass(BaseContainerScene) for " + Screen->GetName());
    return {};
  }
  auto Dust = std::make_unique<DustParticleAnimationScene>(AnimationName);
  // Its particles are placed as the screen's own content.
  Dust->ScreenOffsetXBias = Screen->ScreenOffsetXBias;
  Dust->ScreenGlobalShiftX = Screen->ScreenGlobalShiftX;
  Dust->ScreenOffsetYBias = Screen->ScreenOffsetYBias;
  Dust->ScreenGlobalShiftY = Screen->ScreenGlobalShiftY;
  // Handed over last: the move gives up ownership of Dust, so its offsets have to be set before
  // this call.
  return AddObjectToNodeRef(std::move(Dust), NodeRef, AnimationName, WhichNode, "animation");
}
