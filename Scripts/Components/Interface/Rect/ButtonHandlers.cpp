/*
 * Builds the three kinds of drag payload. Each starts from the defaults and fills in only its own
 * fields, so a receiver should check PayloadKind before it reads values that belong to one kind.
 */
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"

DragPayload DragPayload::FromMovement(platform::Vec2 PassedMovement) {
  // PayloadKind is not set here because its default is already Kind::Movement.
  DragPayload Payload;
  Payload.Movement = PassedMovement;
  return Payload;
}

DragPayload DragPayload::FromMultitouch(platform::Vec2 PassedMovement, platform::Vec2 PassedMidpoint,
                                        double PassedScaleFactor, int PassedFingerIndex, int PassedNumFingers) {
  DragPayload Payload;
  Payload.PayloadKind = Kind::Multitouch;
  Payload.Movement = PassedMovement;
  Payload.Midpoint = PassedMidpoint;
  Payload.ScaleFactor = PassedScaleFactor;
  Payload.FingerIndex = PassedFingerIndex;
  Payload.NumFingers = PassedNumFingers;
  return Payload;
}

DragPayload DragPayload::FromAngle(double PassedAngle) {
  DragPayload Payload;
  Payload.PayloadKind = Kind::Angle;
  Payload.Angle = PassedAngle;
  return Payload;
}
