#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Node.h"

// The drag events a drag handler receives, in this order for each finger.
namespace DragEvent {
inline constexpr const char* Start = "start";
inline constexpr const char* Moved = "moved";
inline constexpr const char* End = "end";
}  // namespace DragEvent

// What a drag handler receives with an event: a movement in pixels, the five values of a
// multi-touch drag, or a change of angle in radians for a rotating drag.
struct DragPayload {
  enum class Kind { Movement, Multitouch, Angle };

  static DragPayload FromMovement(platform::Vec2 PassedMovement);
  static DragPayload FromMultitouch(platform::Vec2 PassedMovement, platform::Vec2 PassedMidpoint,
                                    double PassedScaleFactor, int PassedFingerIndex, int PassedNumFingers);
  static DragPayload FromAngle(double PassedAngle);

  bool IsMultitouch() const { return PayloadKind == Kind::Multitouch; }

  Kind PayloadKind = Kind::Movement;
  // Movement, and the first value of a multi-touch payload.
  platform::Vec2 Movement;
  // Multi-touch only: the fingers' midpoint (the release position at "end"), the pinch factor
  // (0.0 at "start", -1.0 at "end", 1.0 while not scaling), the finger and the fingers now down.
  platform::Vec2 Midpoint;
  double ScaleFactor = 1.0;
  int FingerIndex = 0;
  int NumFingers = 0;
  // Rotating drags: radians.
  double Angle = 0.0;
};

// Tap buttons call this with their component ID.
using TapHandler = std::function<void(const std::string& ComponentID)>;
// Drag buttons call this with their component ID, a DragEvent name and the payload.
using DragHandler =
    std::function<void(const std::string& ComponentID, const std::string& Event, const DragPayload& Payload)>;

// Runs a handler that may free the button calling it, or the button's whole screen: the handler
// and its arguments are copies, and the answer tells whether the caller still lives, so the caller
// touches nothing of itself when it does not. A button without a handler logs one line.
template <class Handler, class... Args>
bool InvokeHandler(const platform::Node& Caller, const Handler& Function, Args... Arguments) {
  if (!Function) {
    platform::Log::Line("ERROR: FunctionRefSave is null for " + Caller.GetName());
    return true;
  }
  const std::weak_ptr<void> Life = Caller.LifeToken();
  const Handler Copy = Function;
  Copy(Arguments...);
  return !Life.expired();
}
