/*
 * Runs timed changes of values. Start puts a shared state into the engine's list and hands out a
 * weak handle to it; Step then advances each state, passes the eased value to Apply and finally
 * calls the completion. Stopping only sets a flag, and Step removes flagged states after its loop,
 * so callbacks may start or stop tweens while the list is being walked.
 */
#include "Platform/Core/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

struct TweenHandle::State {
  TweenSpec Spec;
  std::weak_ptr<void> TargetLife;
  std::weak_ptr<void> ReceiverLife;
  double Elapsed = 0.0;
  uint64_t StartFrame = 0;
  bool bStopped = false;
};

namespace {

double EaseIn(TweenCurve curve, double t) {
  switch (curve) {
    case TweenCurve::Linear: return t;
    case TweenCurve::Quad: return t * t;
    case TweenCurve::Sine: return 1.0 - std::cos(t * Pi / 2.0);
  }
  return t;
}

// The ease-in curve turned by half a turn: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double EaseOut(TweenCurve curve, double t) { return 1.0 - EaseIn(curve, 1.0 - t); }

}  // namespace

double TweenEasing(TweenCurve curve, TweenEase ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case TweenEase::In: return EaseIn(curve, t);
    case TweenEase::Out: return EaseOut(curve, t);
    case TweenEase::InOut:
      // Each half runs a whole curve at double speed and half height, meeting at 0.5. Quad at 0.25
      // gives 0.5 * 0.5 / 2 = 0.125.
      return t < 0.5 ? EaseIn(curve, t * 2.0) / 2.0 : 0.5 + EaseOut(curve, t * 2.0 - 1.0) / 2.0;
    case TweenEase::OutIn:
      return t < 0.5 ? EaseOut(curve, t * 2.0) / 2.0 : 0.5 + EaseIn(curve, t * 2.0 - 1.0) / 2.0;
  }
  return t;
}

TweenValue TweenLerp(const TweenValue& from, const TweenValue& to, double f) {
  if (from.index() != to.index()) return from;
  if (auto* a = std::get_if<double>(&from)) {
    const double b = std::get<double>(to);
    return *a + (b - *a) * f;
  }
  if (auto* a = std::get_if<Vec2>(&from)) {
    const Vec2 b = std::get<Vec2>(to);
    return *a + (b - *a) * f;
  }
  const Color a = std::get<Color>(from), b = std::get<Color>(to);
  return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

bool TweenHandle::IsRunning() const {
  auto state = Tween.lock();
  return state && !state->bStopped;
}

void TweenHandle::Stop() {
  if (auto state = Tween.lock()) state->bStopped = true;
}

TweenHandle TweenEngine::Start(TweenSpec spec) {
  auto state = std::make_shared<TweenHandle::State>();
  if (spec.Target != nullptr) state->TargetLife = spec.Target->LifeToken();
  if (spec.Receiver != nullptr) state->ReceiverLife = spec.Receiver->LifeToken();
  state->Spec = std::move(spec);
  state->StartFrame = CurrentFrame;
  Running.push_back(state);
  return TweenHandle(state);
}

void TweenEngine::Step(double delta) {
  const size_t count = Running.size();
  // The count is taken beforehand so tweens started by callbacks wait for the next step; the
  // second bound covers a callback that clears the list.
  for (size_t i = 0; i < count && i < Running.size(); ++i) {
    // Keep the state alive through callbacks that may clear the engine.
    std::shared_ptr<TweenHandle::State> state = Running[i];
    if (state->bStopped || (CurrentFrame != 0 && state->StartFrame == CurrentFrame)) continue;
    // A tween without a target has an empty life token, so it ends here before any Apply.
    if (state->TargetLife.expired()) {
      state->bStopped = true;
      continue;
    }
    TweenSpec& spec = state->Spec;
    state->Elapsed += delta;
    // Frame deltas do not add up exactly: 30 frames of 1/60 s must end a 0.5 s tween.
    constexpr double epsilon = 1e-9;
    const double progress =
        spec.Duration > 0.0 && state->Elapsed < spec.Duration - epsilon ? state->Elapsed / spec.Duration : 1.0;
    if (spec.Apply) spec.Apply(TweenLerp(spec.From, spec.To, TweenEasing(spec.Curve, spec.Ease, progress)));
    if (progress < 1.0 || state->bStopped) continue;
    // Set before the completion runs, so that IsRunning already answers false there. Without a
    // receiver the completion is skipped.
    state->bStopped = true;
    if (spec.OnComplete && !state->ReceiverLife.expired() && !state->TargetLife.expired()) {
      spec.OnComplete(const_cast<Object*>(spec.Target), spec.Key);
    }
  }
  std::erase_if(Running, [](const auto& s) { return s->bStopped; });
}

void TweenEngine::StopAll(const Object* target, std::string_view key) {
  for (auto& state : Running) {
    // A new object may get the address of a freed target, so the pointer alone does not identify
    // it.
    if (state->Spec.Target == target && !state->TargetLife.expired() && (key.empty() || state->Spec.Key == key)) {
      state->bStopped = true;
    }
  }
}

bool TweenEngine::IsRunning(const Object* target, std::string_view key) const {
  return std::any_of(Running.begin(), Running.end(), [&](const auto& s) {
    return !s->bStopped && s->Spec.Target == target && !s->TargetLife.expired() && s->Spec.Key == key;
  });
}

size_t TweenEngine::RunningCount() const {
  return static_cast<size_t>(std::count_if(Running.begin(), Running.end(),
                                           [](const auto& s) { return !s->bStopped && !s->TargetLife.expired(); }));
}

void TweenEngine::Clear() {
  // Handles, and a Step that is still under way, hold on to the flag and not to the list.
  for (auto& state : Running) state->bStopped = true;
  Running.clear();
}

}  // namespace platform
