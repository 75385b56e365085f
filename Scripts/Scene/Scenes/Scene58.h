#pragma once

#include <array>
#include <string>
#include <vector>

#include "Scripts/Scene/Scenes/Act2VisitorRooms.h"

// Behind the front desk of the visitor centre: the six-drawer cabinet as its close-up left it,
// the glass display case and the ticking wall clock.
class Scene58 : public act2visitor::ClockRoom {
 public:
  Scene58();

  // The cabinet's pictures in creation order (the first lies lowest) for the open state of
  // drawers 1 to 6: an open upper drawer lies over the drawer below it, and the middle one also
  // over the closed fronts on its left.
  static std::vector<std::string> DrawerOrder(const std::array<bool, 6>& bIsOpen);

 protected:
  void Ready() override;
};
