#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace platform {

using TweenValue = std::variant<double, Vec2, Color>;

enum class TweenCurve { Linear, Quad, Sine };
enum class TweenEase { In, Out, InOut, OutIn };

// The eased fraction of a tween at linear progress t in [0, 1].
double TweenEasing(TweenCurve curve, TweenEase ease, double t);
// Interpolates component-wise; values of different kinds answer `from`.
TweenValue TweenLerp(const TweenValue& from, const TweenValue& to, double fraction);

// One property of one object, from a start value to a target over a duration. `Apply` writes each
// step's value; it is never called once the target is gone. The completion runs once, after the
// last step, only while its receiver lives.
struct TweenSpec {
  const Object* Target = nullptr;
  std::string Key;  // ":position", ":rotation", ":scale", ":modulate", ":volume_db", ...
  TweenValue From = 0.0;
  TweenValue To = 0.0;
  double Duration = 0.0;
  TweenCurve Curve = TweenCurve::Linear;
  TweenEase Ease = TweenEase::InOut;
  std::function<void(const TweenValue&)> Apply;
  const Object* Receiver = nullptr;
  std::function<void(Object* target, const std::string& key)> OnComplete;
};

class TweenEngine;

// A handle to a started tween. Stopping it drops the tween without its completion.
class TweenHandle {
 public:
  TweenHandle() = default;
  bool IsRunning() const;
  void Stop();

 private:
  friend class TweenEngine;
  struct State;
  explicit TweenHandle(std::weak_ptr<State> state) : Tween(std::move(state)) {}
  std::weak_ptr<State> Tween;
};

class TweenEngine {
 public:
  TweenHandle Start(TweenSpec spec);
  // Advances every tween by one frame. A tween started during the current frame (see BeginFrame)
  // takes its first step in the next one, so it ends its duration after it was started.
  void Step(double delta);
  // Called by the tree at the start of each frame (numbered from 1), before anything can start a
  // tween in it. An engine that is never told of frames steps every tween it has.
  void BeginFrame(uint64_t frame) { CurrentFrame = frame; }
  // Stops the running tweens of a target (of one key, or of every key when the key is empty).
  void StopAll(const Object* target, std::string_view key = {});
  bool IsRunning(const Object* target, std::string_view key) const;
  size_t RunningCount() const;
  void Clear();

 private:
  std::vector<std::shared_ptr<TweenHandle::State>> Running;
  uint64_t CurrentFrame = 0;
};

}  // namespace platform
