#pragma once

#include <string>

class Base2D;
class BaseComponent;
class BaseLevel;

// The soft-lock check's look at the in-game screen: which way out a player could take now.
namespace Monkey {

// Tap buttons (rectangles, pictures, shapes) and drag buttons: the components that answer input.
bool IsTapButton(const BaseComponent& Component);
bool IsDragButton(const BaseComponent& Component);
// Whether a press on the component reaches it now: shown and unlocked, on a shown screen that
// takes taps, with its box's centre on the window.
bool TakesTaps(const Base2D& Screen, const BaseComponent& Component);

struct WayOut {
  // The way that takes taps now ("the home icon", "exit Scene13To14", "HintUI's RightButton");
  // empty when there is none.
  std::string Found;
  // Otherwise what holds the player, for the report.
  std::string Holding;
};

// The ways out of the in-game level, from the top of the screen down: a cinematic's skip, or its
// own end when it cannot be skipped; a shown prompt's or open window's own buttons, one of which
// closes it; else, with the black cover lifted and transitions accepted, the home icon, the back
// arrow or an exit hotspot of the scene (an ID "Scene<N>To<M>").
WayOut FindWayOut(const BaseLevel& Level);

}  // namespace Monkey
